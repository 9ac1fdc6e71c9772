/*
 * Finds a row by ID in a grid that fills page by page, and copies the texts of the rows a grid
 * holds, with row 0 as the headings.
 */
#include "common/ListPages.h"

#include <algorithm>

namespace brv {

int ListRowOf(FlexGrid& grid, int column, qint32 id) {
    // A blank cell also converts to 0, so looking for 0 would match one.
    if (id == 0) return 0;
    // Kept across fetches, so rows already searched are not read again: after rows 1 to 100 the
    // search resumes at 101.
    int r = grid.fixedRows();
    for (;;) {
        for (; r < grid.rows(); ++r)
            if (grid.textMatrix(r, column).trimmed().toInt() == id) return r;
        if (!grid.fetchMoreRows(1000)) return 0;
    }
}

MainListPrint ListPrintOf(const FlexGrid& grid, const QString& criteria, const std::function<bool(int row)>& closed) {
    MainListPrint list;
    list.criteria = criteria;
    for (int c = 0; c < grid.cols(); ++c) list.headings << grid.textMatrix(0, c);
    list.rows.reserve(size_t(std::max(0, grid.rows() - 1)));
    for (int r = 1; r < grid.rows(); ++r) {
        MainListRow row;
        for (int c = 0; c < grid.cols(); ++c) row.cells << grid.textMatrix(r, c);
        // Without a test no row is closed.
        row.closed = closed && closed(r);
        list.rows.push_back(std::move(row));
    }
    return list;
}

void GridTexts(const FlexGrid& grid, QStringList& headings, std::vector<QStringList>& rows) {
    for (int c = 0; c < grid.cols(); ++c) headings << grid.textMatrix(0, c);
    rows.reserve(size_t(std::max(0, grid.rows() - 1)));
    for (int r = 1; r < grid.rows(); ++r) {
        QStringList cells;
        for (int c = 0; c < grid.cols(); ++c) cells << grid.textMatrix(r, c);
        rows.push_back(std::move(cells));
    }
}

} // namespace brv
