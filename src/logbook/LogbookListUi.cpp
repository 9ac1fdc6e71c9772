/*
 * Moves search results into the logbook grid and collects rows back out of it for the guest
 * arrivals print. Results come either as a complete list or as pages; both are converted to the
 * grid's own row form and set in one step, and with pages a row source goes along from which the
 * grid draws the rest. After the rows are in, the count text is stored in the user state, a row is
 * selected, and the current list's status is shown. The print goes the other way: LogIDs are read
 * from the grid and matched with the stored entries.
 */
#include "logbook/LogbookListUi.h"

#include "app/AppState.h"
#include "app/Options.h"
#include "app/UserState.h"
#include "common/modCommon.h"
#include "logbook/LogbookSearch.h"
#include "platform/FlexGrid.h"
#include "platform/Vb.h"
#include "requests/MainList.h"

#include <QPalette>
#include <QPointer>
#include <algorithm>

namespace brv {

namespace {

// A row's cells in the grid's form: as separate texts, or packed as a page hands them over.
void takeCells(FlexGridRow& out, LogbookListRow& in) {
    out.cells.assign(std::make_move_iterator(in.cells.begin()), std::make_move_iterator(in.cells.end()));
}
void takeCells(FlexGridRow& out, LogbookPagedRow& in) { out.packedCells = std::move(in.cells); }

// The rows in the grid's form.
template <typename Row>
std::vector<FlexGridRow> gridRows(std::vector<Row>&& list) {
    std::vector<FlexGridRow> rows(list.size());
    for (size_t i = 0; i < list.size(); ++i) {
        takeCells(rows[i], list[i]);
        rows[i].fore = vb::colorFromNumber(list[i].foreColor);
        rows[i].back = vb::colorFromNumber(list[i].backColor);
        rows[i].lookColumns = LogbookListRow::ColouredColumns;
    }
    list = {};
    return rows;
}

// The rows into the grid, in one step; with `more` the rest of the list follows from it.
template <typename Row>
void setLogbookRows(FlexGrid& grid, std::vector<Row> list, std::unique_ptr<FlexGridRowSource> more = nullptr) {
    // Read before the list is moved from, as it is empty afterwards.
    const bool any = !list.empty();
    grid.setDataRows(gridRows(std::move(list)), std::move(more));
    if (any) {
        // The heading cells of columns 0 to 7 get the palette's normal text colour once the rows
        // are in; an empty result leaves them alone.
        const QColor headerText = grid.palette().color(QPalette::WindowText);
        for (int c = 0; c <= 7; ++c) grid.setCellForeColor(0, c, headerText);
    }
}

// The rest of a long list, read as the grid asks.
class PagesSource : public FlexGridRowSource {
public:
    explicit PagesSource(std::unique_ptr<LogbookPages> pages) : m_pages(std::move(pages)) {}
    std::vector<FlexGridRow> nextRows(int count) override { return gridRows(m_pages->next(count)); }
    bool atEnd() const override { return m_pages->atEnd(); }
    // With a total of 500 and 60 rows handed over this gives 440. It also gives 0 while the total
    // is not known, so 0 does not mean the end of the list; atEnd tells that.
    int rowsLeft() const override {
        const std::optional<qint32> total = m_pages->countIfKnown();
        return total ? std::max(0, *total - m_pages->rowsHandedOver()) : 0;
    }

private:
    std::unique_ptr<LogbookPages> m_pages;
};

// The grid row of an entry, reading on through the list until it comes; 0 when it is not listed.
int rowOfEntryLogbookList(FlexGrid& grid, qint32 logId) {
    if (logId == 0) return 0;
    const QString id = QString::number(logId);
    int r = grid.fixedRows();
    // The row index carries over from one round to the next, so rows already compared are not
    // compared again after the next 1000 are read. An entry that is not listed therefore costs
    // reading the whole list. 0 can stand for "not found" because data rows start after the
    // heading.
    for (;;) {
        for (; r < grid.rows(); ++r)
            if (grid.textMatrix(r, 10) == id) return r;
        if (!grid.fetchMoreRows(1000)) return 0;
    }
}

void selectListRow(FlexGrid& grid, int row) {
    grid.setRow(row);
    grid.setCol(0);
    grid.setRowSel(row);
    grid.setColSel(7);
}

} // namespace

// The rows are copied into the grid, so the reader that is still collecting the list keeps its
// own. No row is selected and no status is set here; FillLogbookGrid does both.
void ShowFirstLogbookRows(FlexGrid& grid, const std::vector<LogbookListRow>& rows) {
    grid.setRedraw(false);
    grid.setHighLight(false);
    setLogbookRows(grid, rows);
    grid.setRedraw(true);
    grid.paintNow();
}

bool ShowLogbookPages(FlexGrid& grid, std::unique_ptr<LogbookPages> pages, qint32 shownLogId,
                      const std::function<void(const QString&)>& showStatus) {
    // Two screens: the first is shown whole, and scrolling starts without a wait.
    std::vector<LogbookPagedRow> first = pages->next(2 * grid.rowsOnScreen());
    // Checked before the first change to the grid, so the former list stays on screen after a
    // failure.
    if (pages->failed()) return false;
    // Taken before the pages move into the grid's row source, which owns them from then on. It is
    // used below only while the grid has more rows to come.
    LogbookPages& list = *pages;
    grid.setRedraw(false);
    grid.setHighLight(false);
    setLogbookRows(grid, std::move(first), std::make_unique<PagesSource>(std::move(pages)));
    grid.setRedraw(true);
    grid.paintNow();
    // Counted once the first screen shows; a list read to its end counts itself.
    const qint32 count = grid.hasMoreRows() ? list.count().value_or(grid.rows() - grid.fixedRows())
                                            : grid.rows() - grid.fixedRows();
    App().User.SearchStatusTexts[2] = LogbookPages::statusText(count);
    // A missing entry or a shownLogId of 0 gives row 0, which the maximum turns into the first
    // data row. The search may read further pages, so the count is settled before it.
    if (grid.rows() > grid.fixedRows()) selectListRow(grid, std::max(rowOfEntryLogbookList(grid, shownLogId), grid.fixedRows()));
    SetSearchStatus(QString::number(MainListNumber(CurrentMainList())), false, showStatus, App().User);
    return true;
}

void FillLogbookGrid(FlexGrid& grid, const LogbookList& list, const std::function<void(const QString&)>& showStatus) {
    grid.setRedraw(false);
    grid.setHighLight(false);
    const int count = int(list.rows.size());
    setLogbookRows(grid, list.rows);
    grid.setRedraw(true);
    App().User.SearchStatusTexts[2] = list.statusText;
    // The list brings its current row as a grid row number; with no rows there is nothing to
    // select.
    if (count > 0) selectListRow(grid, list.currentRow);
    SetSearchStatus(QString::number(MainListNumber(CurrentMainList())), false, showStatus, App().User);
}

std::optional<GuestArrivalsPrint> GuestArrivalsOfList(FlexGrid& grid, bool currentRowOnly, bool archive) {
    constexpr int kLastName = 0, kFirstName = 1, kRoom = 2, kNotify = 4, kLogId = 10;
    std::vector<int> listed;
    // A current row on the heading or outside the grid leaves the print without rows, which is not
    // the same as the empty result of a failed read.
    if (currentRowOnly) {
        if (grid.row() >= grid.fixedRows() && grid.row() < grid.rows()) listed.push_back(grid.row());
    } else {
        grid.fetchAllRows();
        for (int r = grid.fixedRows(); r < grid.rows(); ++r) listed.push_back(r);
    }
    // Runs parallel to the listed rows: ids[i] belongs to listed[i], which the loop below relies
    // on. All entries are then read in one call.
    std::vector<qint32> ids;
    for (int r : listed) ids.push_back(grid.textMatrix(r, kLogId).toInt());
    const std::optional<QHash<qint32, ListedEntry>> entries = GetListedEntries(ids, archive);
    if (!entries) return std::nullopt;

    GuestArrivalsPrint value;
    value.currentRowOnly = currentRowOnly;
    value.archive = archive;
    for (size_t i = 0; i < listed.size(); ++i) {
        GuestArrivalRow row;
        row.logId = ids[i];
        row.lastName = grid.textMatrix(listed[i], kLastName);
        row.firstName = grid.textMatrix(listed[i], kFirstName);
        row.roomNumber = grid.textMatrix(listed[i], kRoom);
        if (const auto found = entries->find(ids[i]); found != entries->end()) {
            const ListedEntry& e = *found;
            // The guest as the entry stores it: the list's cells carry marks (a linked profile's).
            row.lastName = e.lastName;
            row.firstName = e.firstName;
            row.roomNumber = e.roomNumber;
            row.category = e.category;
            row.referDate = e.referDate;
            row.referTime = e.referTime;
            row.arrivalDate = e.arrivalDate;
            row.note = e.note;
            row.blockStart = e.blockStart;
            row.blockLength = e.blockLength;
            row.enteredBy = e.enteredBy;
            row.cancelled = e.cancelled;
            row.complete = e.complete;
            row.onHold = e.onHold;
            row.pending = e.pending;
            row.notified = e.notified;
            row.guestId = e.guestId;
        }
        value.rows.push_back(row);
    }
    // The column shows what the list's search put there: guest IDs stay.
    if (!GetOption(opt::UseGuestID)) {
        // The callback may run after the grid is gone, so it holds a guarded pointer and does
        // nothing then. It looks the row up by LogID at that moment instead of keeping a row
        // number, since rows can be added or removed in between.
        value.marked = [list = QPointer<FlexGrid>(&grid)](qint32 logId, const QString& notified) {
            if (!list) return;
            const QString id = QString::number(logId);
            for (int r = list->fixedRows(); r < list->rows(); ++r)
                if (list->textMatrix(r, kLogId) == id) list->setTextMatrix(r, kNotify, notified);
        };
    }
    return value;
}

} // namespace brv
