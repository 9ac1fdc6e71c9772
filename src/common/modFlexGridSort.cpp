#include "common/modFlexGridSort.h"

#include "platform/FlexGrid.h"
#include "platform/Vb.h"
#include "platform/VbError.h"

#include <QString>

namespace brv {

namespace {

// A data row's key texts with its place in the grid.
struct Row {
    int index;
    std::vector<QString> cells;
};
using Table = std::vector<Row>;

struct SortKey {
    int column;
    bool descending;
    bool numeric;
};

double numberOf(const QString& text) {
    if (!vb::isNumeric(text)) throw typeMismatchError();
    return text.trimmed().remove(',').toDouble();
}

// Whether row a's key cell is greater than row b's.
bool greater(const Row& a, const Row& b, const SortKey& key) {
    const QString& left = a.cells[size_t(key.column)];
    const QString& right = b.cells[size_t(key.column)];
    if (key.numeric) return numberOf(left) > numberOf(right);
    return QString::compare(left, right, Qt::CaseSensitive) > 0;
}

// Merge sort of rows start..end (inclusive). Both directions are stable, so a later pass
// keeps the order an earlier pass gave to rows it finds equal.
void mergeSort(Table& rows, int start, int end, const SortKey& key) {
    if (start >= end) return;
    const int mid = (start + end) / 2;
    mergeSort(rows, start, mid, key);
    mergeSort(rows, mid + 1, end, key);
    Table copy(rows.begin() + start, rows.begin() + end + 1);
    const int leftEnd = mid - start;
    const int rightEnd = end - start;
    int l = 0;
    int r = leftEnd + 1;
    for (int out = start; out <= end; ++out) {
        bool takeLeft;
        if (r > rightEnd)
            takeLeft = true;
        else if (l > leftEnd)
            takeLeft = false;
        else if (key.descending)
            takeLeft = !greater(copy[size_t(r)], copy[size_t(l)], key);
        else
            takeLeft = !greater(copy[size_t(l)], copy[size_t(r)], key);
        rows[size_t(out)] = std::move(copy[size_t(takeLeft ? l++ : r++)]);
    }
}

} // namespace

void SortFlexGrid(FlexGrid& grid, const std::vector<int>& keyColumns, const std::vector<bool>& descending,
                  const std::vector<bool>& numeric) {
    grid.fetchAllRows();
    const int first = grid.fixedRows();
    const int rowCount = grid.rows() - first;
    const int cols = grid.cols();
    if (rowCount <= 0) return;

    std::vector<SortKey> keys;
    for (size_t k = 0; k < keyColumns.size(); ++k) {
        const int column = keyColumns[k];
        if (column < 0 || column >= cols) throw ProcError(9, QStringLiteral("Subscript out of range"));
        keys.push_back({column, k < descending.size() && descending[k], k < numeric.size() && numeric[k]});
    }

    // Only the key columns are read; the rows themselves move in the grid.
    Table table(static_cast<size_t>(rowCount));
    for (int r = 0; r < rowCount; ++r) {
        table[size_t(r)].index = r;
        table[size_t(r)].cells.resize(static_cast<size_t>(cols));
        for (const SortKey& key : keys) table[size_t(r)].cells[size_t(key.column)] = grid.textMatrix(first + r, key.column);
    }

    // Least significant key first; a failing numeric key leaves the grid as it was.
    for (auto it = keys.rbegin(); it != keys.rend(); ++it) mergeSort(table, 0, rowCount - 1, *it);

    std::vector<int> order(static_cast<size_t>(rowCount));
    for (int r = 0; r < rowCount; ++r) order[size_t(r)] = table[size_t(r)].index;
    grid.reorderRows(order);
}

} // namespace brv
