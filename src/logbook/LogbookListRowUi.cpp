/*
 * Keeps rows already shown in the main window's lists in step with a saved, taken-over or removed
 * entry. A change starts from a list and a LogID: the list's grid is looked up, then the row
 * carrying that LogID, and its cells are written by fixed column numbers. Appending differs, as it
 * goes straight to the logbook grid and reads the list to its end first. After an append or a
 * removal the status is brought up to date from the new rows.
 */
#include "logbook/LogbookListRowUi.h"

#include "platform/FlexGrid.h"
#include "platform/Vb.h"
#include "requests/MainWindowListsUi.h"

namespace brv {

namespace {

// The column that holds an entry's LogID in a list.
int logIdColumn(MainList list) { return list == MainList::Logbook ? 10 : 9; }

// The searchable grid of a list; null for a list without one, or not placed.
FlexGrid* entryListGrid(MainList list) {
    const std::optional<MainGrid> grid = SearchGridOf(list);
    return grid ? MainWindowLists::listGrid(*grid) : nullptr;
}

// Gives -1 for no grid, an ID of 0 or less, a grid too narrow for the LogID column, or no match.
// The search covers the rows the grid holds now and does not read on through a long list, so an
// entry further down counts as not found.
int rowOfEntry(FlexGrid* grid, MainList list, qint32 logId) {
    if (!grid || logId <= 0) return -1;
    const QString id = QString::number(logId);
    const int column = logIdColumn(list);
    if (column >= grid->cols()) return -1;
    for (int r = grid->fixedRows(); r < grid->rows(); ++r)
        if (grid->textMatrix(r, column).trimmed() == id) return r;
    return -1;
}

// The status colour on the row's text, columns 0 to 9.
void colorRow(FlexGrid* grid, int r, const EntryListRow& row) {
    if (!row.color) return;
    const QColor color = vb::colorFromNumber(*row.color);
    for (int c = 0; c <= 9 && c < grid->cols(); ++c) grid->setCellForeColor(r, c, color);
}

// Skips a column the grid does not have, so callers can use fixed column numbers on a narrower
// list.
void set(FlexGrid* grid, int r, int c, const QString& text) {
    if (c < grid->cols()) grid->setTextMatrix(r, c, text);
}

QString cancelMark(const EntryListRow& row) { return row.cancelled ? QStringLiteral("  (CXL)") : QString(); }

} // namespace

bool RewriteEntryListRow(MainList list, const EntryListRow& row) {
    FlexGrid* grid = entryListGrid(list);
    const int r = rowOfEntry(grid, list, row.logId);
    if (r < 0) return false;
    if (list == MainList::Logbook) {
        // The profile mark goes last: a cancelled Adams with the mark (V) reads "Adams  (CXL)
        // (V)", and the logbook page takes the last bracket as the profile mark when it opens the
        // row.
        QString name = row.lastName + cancelMark(row);
        if (row.profiled && !row.profileType.isEmpty()) name += QLatin1Char(' ') + row.profileType;
        set(grid, r, 0, name);
        set(grid, r, 1, row.firstName);
        set(grid, r, 2, row.roomNumber);
        set(grid, r, 3, row.category);
        set(grid, r, 4, row.guestIdOrNotified);
        set(grid, r, 5, row.referDate);
        set(grid, r, 6, row.referTime);
        // Initials already in the row stay when the entry is saved again; SetEntryListRowInitials
        // is the way to overwrite them.
        if (grid->textMatrix(r, 7).trimmed().isEmpty()) set(grid, r, 7, row.initials);
        set(grid, r, 8, row.history);
        set(grid, r, 12, row.concierge);
        set(grid, r, 15, row.referDate);
        set(grid, r, 16, row.referTime);
    } else if (list == MainList::Messages) {
        set(grid, r, 3, (row.firstName + QLatin1Char(' ') + row.lastName).trimmed() + cancelMark(row));
        set(grid, r, 4, row.roomNumber);
        set(grid, r, 5, row.category);
        set(grid, r, 6, row.referDateTyped);
        set(grid, r, 8, row.history);
    }
    colorRow(grid, r, row);
    return true;
}

bool AppendEntryListRow(const EntryListRow& row) {
    FlexGrid* grid = MainWindowLists::listGrid(MainGrid::Logbook);
    if (!grid) return false;
    // The new entry follows the whole list.
    grid->fetchAllRows();
    // Rows count from 0, heading included, so the old row count is the new row's index: with one
    // heading and 20 entries, rows() is 21 and the entry goes into row 21.
    const int r = grid->rows();
    grid->setRows(r + 1);
    set(grid, r, 0, row.lastName + cancelMark(row) + (row.profiled ? QStringLiteral(" (P)") : QString()));
    set(grid, r, 1, row.firstName);
    set(grid, r, 2, row.roomNumber);
    set(grid, r, 3, row.category);
    set(grid, r, 4, row.guestIdOrNotified);
    set(grid, r, 5, row.referDate);
    set(grid, r, 6, row.referTime);
    set(grid, r, 7, row.initials);
    set(grid, r, 8, row.history);
    set(grid, r, 10, QString::number(row.logId));
    set(grid, r, 11, row.referDate);
    set(grid, r, 12, row.concierge);
    set(grid, r, 13, row.complete ? QStringLiteral("True") : QStringLiteral("False"));
    set(grid, r, 14, row.arrivalShort);
    set(grid, r, 15, row.referDate);
    set(grid, r, 16, row.referTime);
    colorRow(grid, r, row);
    grid->setRow(r);
    MainWindowLists::countListedRows(MainList::Logbook);
    return true;
}

void SetEntryListRowInitials(MainList list, qint32 logId, const QString& initials) {
    FlexGrid* grid = entryListGrid(list);
    const int r = rowOfEntry(grid, list, logId);
    if (r >= 0) set(grid, r, 7, initials);
}

int RemoveEntryListRow(MainList list, qint32 logId) {
    FlexGrid* grid = entryListGrid(list);
    const int r = rowOfEntry(grid, list, logId);
    if (r < 0) return -1;
    // The one data row of a fully read list goes by cutting the grid back to its fixed rows; in
    // any other case the row is taken out by itself.
    if (grid->rows() - grid->fixedRows() == 1 && !grid->hasMoreRows()) grid->setRows(grid->fixedRows());
    else grid->removeItem(r);
    const int left = grid->rows() - grid->fixedRows();
    if (list == MainList::Logbook) MainWindowLists::countListedRows(MainList::Logbook);
    else MainWindowLists::showStatus(QLatin1Char(' ') + QString::number(left) + QStringLiteral(" Entries were selected."));
    if (list == MainList::Logbook) grid->setHighLight(false);
    return left;
}

void CutEntryListToHeading(MainList list) {
    FlexGrid* grid = entryListGrid(list);
    if (grid && grid->rows() > grid->fixedRows()) grid->setRows(grid->fixedRows());
}

} // namespace brv
