/*
 * Connects other windows to the main window's controls through one registry keyed by enums: the
 * register and set methods fill it, and the readers and writers look a control up on each call.
 * MainListCursor builds on those lookups to move a grid's current row and copy the record's ID to
 * its label. GridNavigator wraps a cursor as a ListRowNavigator and adds row rewriting and
 * removal; a removal ends in countListedRows, which updates the status text kept in App().User. A
 * control that was not registered or has been destroyed is treated as absent.
 */
#include "requests/MainWindowListsUi.h"

#include "app/AppState.h"
#include "app/HandoverState.h"
#include "app/UserState.h"
#include "platform/FlexGrid.h"
#include "platform/ProcessWide.h"
#include "platform/Vb.h"

#include <QAbstractButton>
#include <QLabel>
#include <QPointer>
#include <algorithm>
#include <map>

namespace brv {

namespace {

// The QPointers own nothing and turn null when their control is deleted, so an entry can outlive
// its widget.
struct Registry {
    std::map<MainWindowGrid, QPointer<FlexGrid>> grids;
    std::map<MainIdLabel, QPointer<QLabel>> labels;
    std::map<MainCheckBox, QPointer<QAbstractButton>> boxes;
    std::function<void(const QString&)> status;
    std::function<void()> toCurrentLogbook;
};

Registry& registry() {
    static ProcessWide<Registry> r;
    return *r;
}

// The control registered under a key; null when none is (or it is gone).
template <typename Key, typename Control>
Control* registered(const std::map<Key, QPointer<Control>>& controls, Key key) {
    const auto it = controls.find(key);
    return it == controls.end() ? nullptr : it->second.data();
}

} // namespace

QString MainIdLabelName(MainIdLabel label) {
    switch (label) {
    case MainIdLabel::Contact:
        return QStringLiteral("lblContactID");
    case MainIdLabel::Event:
        return QStringLiteral("lblEventID");
    case MainIdLabel::Logbook:
        return QStringLiteral("lblLogBookID");
    case MainIdLabel::Profile:
        return QStringLiteral("lblProfileID");
    case MainIdLabel::Keyword:
        return QStringLiteral("lblKeywordID");
    }
    return QString();
}

FlexGrid* MainWindowLists::listGrid(MainGrid which) { return grid(which); }

FlexGrid* MainWindowLists::currentListGrid() {
    const std::optional<MainGrid> shown = SearchGridOf(CurrentMainList());
    return shown ? listGrid(*shown) : nullptr;
}

FlexGrid* MainWindowLists::grid(MainWindowGrid which) { return registered(registry().grids, which); }

QString MainWindowLists::idLabel(MainIdLabel which) {
    const QLabel* label = registered(registry().labels, which);
    return label ? label->text() : QString();
}

void MainWindowLists::setIdLabel(MainIdLabel which, const QString& value) {
    if (QLabel* label = registered(registry().labels, which)) label->setText(value);
}

bool MainWindowLists::isChecked(MainCheckBox which) {
    const QAbstractButton* box = registered(registry().boxes, which);
    return box && box->isChecked();
}

void MainWindowLists::ClearCurrentList() {
    // A current list index that names no grid leaves everything as it is.
    FlexGrid* grid = currentListGrid();
    if (!grid) return;
    grid->setRows(grid->fixedRows());
    grid->setHighLight(false);
}

void MainWindowLists::showStatus(const QString& text) {
    if (registry().status) registry().status(text);
}

void MainWindowLists::countListedRows(MainList list) {
    // The remembered texts' places: contacts, events, logbook, profiles.
    static const MainList counted[] = {MainList::Contacts, MainList::Events, MainList::Logbook, MainList::Profiles};
    // The position found here is also the index into SearchStatusTexts: Logbook is found at 2, so
    // its text goes to SearchStatusTexts[2]. Reordering the array would mix up the lists' texts.
    const auto at = std::find(std::begin(counted), std::end(counted), list);
    if (at == std::end(counted)) return;
    const std::optional<MainGrid> searchGrid = SearchGridOf(list);
    FlexGrid* g = searchGrid ? listGrid(*searchGrid) : grid(MainPageGrid::Profiles);
    if (!g) return;
    const int rows = std::max(0, g->listedRows());
    // A reference, so the assignment below changes the remembered text even while another list is
    // on show.
    QString& text = App().User.SearchStatusTexts[size_t(at - std::begin(counted))];
    text = QLatin1Char(' ') + vb::formatNumber(double(rows), QStringLiteral("###,##0")) + QStringLiteral(" Entries were selected.");
    if (IsCurrentMainList(list)) showStatus(text);
}

void MainWindowLists::showCurrentLogbook() {
    App().Handover.LogbookArchive = false;
    if (registry().toCurrentLogbook) registry().toCurrentLogbook();
}

void MainWindowLists::registerGrid(MainWindowGrid which, FlexGrid* grid) { registry().grids.insert_or_assign(which, grid); }

void MainWindowLists::registerIdLabel(MainIdLabel which, QLabel* label) { registry().labels.insert_or_assign(which, label); }

void MainWindowLists::registerCheckBox(MainCheckBox which, QAbstractButton* box) {
    registry().boxes.insert_or_assign(which, box);
}

void MainWindowLists::setStatusPane(std::function<void(const QString&)> show) { registry().status = std::move(show); }

void MainWindowLists::setCurrentLogbookSwitch(std::function<void()> toCurrent) {
    registry().toCurrentLogbook = std::move(toCurrent);
}

void MainWindowLists::reset() { registry() = Registry(); }

bool MainListCursor::hasNext() const {
    FlexGrid* g = MainWindowLists::grid(grid);
    // A long list's next row may be still to read.
    return g && g->row() >= 1 && (g->row() + 1 < g->rows() || g->hasMoreRows());
}

bool MainListCursor::hasPrevious() const {
    FlexGrid* g = MainWindowLists::grid(grid);
    return g && g->row() > 1;
}

qint32 MainListCursor::step(int by) const {
    FlexGrid* g = MainWindowLists::grid(grid);
    if (!g || (by > 0 ? !hasNext() : !hasPrevious())) return 0;
    // Going forward, the next row must be read in before the move, as hasNext also says yes for a
    // row not yet loaded. This stands before setRedraw(false), so a failed fetch returns without
    // leaving drawing switched off.
    if (by > 0 && !g->fetchRowsUpTo(g->row() + 1)) return 0;
    g->setRedraw(false);
    // The column is kept across the row change and set again after it, so that only the row moves;
    // setRowSel then ends the selection on that same row.
    const int col = g->col();
    g->setRow(g->row() + by);
    g->setCol(col);
    g->setRowSel(g->row());
    g->setColSel(lastColumn);
    const QString id = g->textMatrix(g->row(), idColumn);
    MainWindowLists::setIdLabel(idLabel, id);
    g->setRedraw(true);
    return id.trimmed().toInt();
}

namespace {

class GridNavigator : public ListRowNavigator {
public:
    GridNavigator(MainList list, MainListCursor cursor) : m_list(list), m_cursor(std::move(cursor)) {}
    bool hasNext() const override { return m_cursor.hasNext(); }
    bool hasPrevious() const override { return m_cursor.hasPrevious(); }
    qint32 next() override { return m_cursor.step(+1); }
    qint32 previous() override { return m_cursor.step(-1); }
    void rewriteRow(qint32 id, const QMap<int, QString>& cells) override {
        FlexGrid* g = MainWindowLists::grid(m_cursor.grid);
        if (!holds(g, id)) return;
        // The keys are column numbers; a column past the grid's last is skipped, so with 5 columns
        // a text for key 5 is dropped.
        for (auto it = cells.begin(); it != cells.end(); ++it)
            if (it.key() < g->cols()) g->setTextMatrix(g->row(), it.key(), it.value());
    }
    void removeRow(qint32 id) override {
        FlexGrid* g = MainWindowLists::grid(m_cursor.grid);
        if (!holds(g, id)) return;
        // Two rows with nothing left to read are the heading and one record: that record goes by
        // cutting the grid to one row. With more rows, or more to read, the row itself is taken
        // out.
        if (g->rows() == 2 && !g->hasMoreRows())
            g->setRows(1);
        else
            g->removeItem(g->row());
        MainWindowLists::countListedRows(m_list);
    }

private:
    MainList m_list;
    MainListCursor m_cursor;
    // The current row may have changed since the caller got its ID, so the cell is compared again
    // before a row is touched. An id of 0 is refused because an empty cell also reads as 0 and
    // would match; the bounds are checked before textMatrix reads the cell.
    bool holds(FlexGrid* g, qint32 id) const {
        const int c = m_cursor.idColumn;
        return g && id > 0 && g->row() >= 1 && g->row() < g->rows() && g->cols() > c &&
               g->textMatrix(g->row(), c).trimmed().toInt() == id;
    }
};

} // namespace

std::shared_ptr<ListRowNavigator> MainListNavigator(MainList list, const MainListCursor& cursor) {
    return std::make_shared<GridNavigator>(list, cursor);
}

std::shared_ptr<ListRowNavigator> MainListContactNavigator() {
    // The ID stands in column 8, past the selection's last column 6, so the selection does not
    // reach it.
    return MainListNavigator(MainList::Contacts, {MainGrid::Contacts, 8, 6, MainIdLabel::Contact});
}

std::shared_ptr<ListRowNavigator> MainListEventNavigator() {
    return MainListNavigator(MainList::Events, {MainGrid::Events, 11, 10, MainIdLabel::Event});
}

} // namespace brv
