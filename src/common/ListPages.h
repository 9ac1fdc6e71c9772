// A long list of the main window read a page at a time as the user scrolls: the grid holds
// the first page at once and asks the list for the next as the user reaches its end; the
// list's count comes from the data, and a row looked for by its ID is read on to.
#pragma once
#include "platform/FlexGrid.h"
#include "platform/KeysetPages.h"
#include "platform/Vb.h"
#include "requests/MainListPrints.h"

#include <QStringList>

#include <QtGlobal>
#include <algorithm>
#include <functional>
#include <iterator>
#include <type_traits>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace brv {

// A listed row as a grid row: its cells, and its fore and back colour numbers on its coloured
// columns (a fore colour below 0: the grid's own).
template <typename ListRow>
FlexGridRow ColouredGridRow(ListRow&& row) {
    FlexGridRow r;
    r.cells.assign(std::make_move_iterator(row.cells.begin()), std::make_move_iterator(row.cells.end()));
    r.fore = row.foreColor < 0 ? QColor() : vb::colorFromNumber(row.foreColor);
    r.back = vb::colorFromNumber(row.backColor);
    r.lookColumns = std::remove_reference_t<ListRow>::ColouredColumns;
    return r;
}

// The rest of a list, read as the grid asks, each item made into a grid row.
template <typename Item>
class ListPagesSource : public FlexGridRowSource {
public:
    using GridRow = std::function<FlexGridRow(Item&&)>;
    ListPagesSource(std::unique_ptr<db::ListPages<Item>> pages, GridRow gridRow)
        : m_pages(std::move(pages)), m_gridRow(std::move(gridRow)) {}
    std::vector<FlexGridRow> nextRows(int count) override { return gridRows(m_pages->next(count)); }
    bool atEnd() const override { return m_pages->atEnd(); }
    int rowsLeft() const override {
        const std::optional<qint64> total = m_pages->countIfKnown();
        return total ? int(std::max<qint64>(0, *total - m_pages->rowsHandedOver())) : 0;
    }
    std::vector<FlexGridRow> gridRows(std::vector<Item>&& items) const {
        std::vector<FlexGridRow> rows;
        rows.reserve(items.size());
        for (Item& item : items) rows.push_back(m_gridRow(std::move(item)));
        return rows;
    }

private:
    std::unique_ptr<db::ListPages<Item>> m_pages;
    GridRow m_gridRow;
};

// The rows of a list's first page: two screens (the first shown whole, scrolling starts
// without a wait), and a hundred at least, so that a grid not laid out yet starts with more
// than its one row.
inline int FirstPageRows(const FlexGrid& grid) { return std::max(2 * grid.rowsOnScreen(), 100); }

// Shows a list's first page in the grid, painted at once, with the rest to follow as the user
// scrolls; then counts the whole list. The count; nothing when the first page failed (its box
// shown), the grid then holding the rows that came.
template <typename Item>
std::optional<qint64> ShowListPages(FlexGrid& grid, std::unique_ptr<db::ListPages<Item>> pages,
                                    typename ListPagesSource<Item>::GridRow gridRow) {
    db::ListPages<Item>& list = *pages;
    auto source = std::make_unique<ListPagesSource<Item>>(std::move(pages), std::move(gridRow));
    std::vector<FlexGridRow> first = source->gridRows(list.next(FirstPageRows(grid)));
    const bool failed = list.failed();
    const bool wasDrawn = grid.redraw();
    grid.setRedraw(false);
    grid.setDataRows(std::move(first), failed ? nullptr : std::move(source));
    grid.setRedraw(wasDrawn);
    grid.paintNow();
    const qint64 read = grid.rows() - grid.fixedRows();
    if (failed) return std::nullopt;
    // A list read to its end counts itself.
    return grid.hasMoreRows() ? list.count().value_or(read) : read;
}

// The grid row whose column holds the ID, reading on through the list until it comes; 0 when
// it is not listed.
int ListRowOf(FlexGrid& grid, int column, qint32 id);

// A list as it prints: the grid's header row and every data row, whole; a row is closed when
// the closed test says so.
MainListPrint ListPrintOf(const FlexGrid& grid, const QString& criteria, const std::function<bool(int row)>& closed = {});
// A grid's header row and data rows, every column as shown.
void GridTexts(const FlexGrid& grid, QStringList& headings, std::vector<QStringList>& rows);

} // namespace brv
