#include "requests/MainWindowListsUi.h"

#include "app/AppState.h"
#include "app/HandoverState.h"
#include "app/UserState.h"
#include "platform/FlexGrid.h"
#include "platform/ProcessWide.h"
#include "platform/Vb.h"

#include <QHash>
#include <QAbstractButton>
#include <QLabel>
#include <QPointer>
#include <algorithm>

namespace brv {

namespace {

struct Registry {
    QHash<QString, QPointer<FlexGrid>> grids;
    QHash<QString, QPointer<QLabel>> labels;
    QHash<QString, QPointer<QAbstractButton>> boxes;
    std::function<void(const QString&)> status;
    std::function<void()> toCurrentLogbook;
};

Registry& registry() {
    static ProcessWide<Registry> r;
    return *r;
}

} // namespace

FlexGrid* MainWindowLists::listGrid(MainGrid which) { return grid(MainGridName(which)); }

FlexGrid* MainWindowLists::currentListGrid() {
    const std::optional<MainGrid> shown = SearchGridOf(CurrentMainList());
    return shown ? listGrid(*shown) : nullptr;
}

FlexGrid* MainWindowLists::grid(const QString& name) { return registry().grids.value(name); }

QString MainWindowLists::idLabel(const QString& name) {
    const QLabel* label = registry().labels.value(name);
    return label ? label->text() : QString();
}

void MainWindowLists::setIdLabel(const QString& name, const QString& value) {
    if (QLabel* label = registry().labels.value(name)) label->setText(value);
}

bool MainWindowLists::isChecked(const QString& name) {
    const QAbstractButton* box = registry().boxes.value(name);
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
    const auto at = std::find(std::begin(counted), std::end(counted), list);
    if (at == std::end(counted)) return;
    const std::optional<MainGrid> searchGrid = SearchGridOf(list);
    FlexGrid* g = searchGrid ? listGrid(*searchGrid) : grid(QStringLiteral("grdProfiler"));
    if (!g) return;
    const int rows = std::max(0, g->listedRows());
    QString& text = App().User.SearchStatusTexts[size_t(at - std::begin(counted))];
    text = QLatin1Char(' ') + vb::formatNumber(double(rows), QStringLiteral("###,##0")) + QStringLiteral(" Entries were selected.");
    if (IsCurrentMainList(list)) showStatus(text);
}

void MainWindowLists::showCurrentLogbook() {
    App().Handover.LogbookArchive = false;
    if (registry().toCurrentLogbook) registry().toCurrentLogbook();
}

void MainWindowLists::registerGrid(const QString& name, FlexGrid* grid) { registry().grids.insert(name, grid); }

void MainWindowLists::registerIdLabel(const QString& name, QLabel* label) { registry().labels.insert(name, label); }

void MainWindowLists::registerCheckBox(const QString& name, QAbstractButton* box) { registry().boxes.insert(name, box); }

void MainWindowLists::setStatusPane(std::function<void(const QString&)> show) { registry().status = std::move(show); }

void MainWindowLists::setCurrentLogbookSwitch(std::function<void()> toCurrent) {
    registry().toCurrentLogbook = std::move(toCurrent);
}

void MainWindowLists::reset() { registry() = Registry(); }

bool MainListCursor::hasNext() const {
    FlexGrid* g = MainWindowLists::grid(gridName);
    // A long list's next row may be still to read.
    return g && g->row() >= 1 && (g->row() + 1 < g->rows() || g->hasMoreRows());
}

bool MainListCursor::hasPrevious() const {
    FlexGrid* g = MainWindowLists::grid(gridName);
    return g && g->row() > 1;
}

qint32 MainListCursor::step(int by) const {
    FlexGrid* g = MainWindowLists::grid(gridName);
    if (!g || (by > 0 ? !hasNext() : !hasPrevious())) return 0;
    if (by > 0 && !g->fetchRowsUpTo(g->row() + 1)) return 0;
    g->setRedraw(false);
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
        FlexGrid* g = MainWindowLists::grid(m_cursor.gridName);
        if (!holds(g, id)) return;
        for (auto it = cells.begin(); it != cells.end(); ++it)
            if (it.key() < g->cols()) g->setTextMatrix(g->row(), it.key(), it.value());
    }
    void removeRow(qint32 id) override {
        FlexGrid* g = MainWindowLists::grid(m_cursor.gridName);
        if (!holds(g, id)) return;
        if (g->rows() == 2 && !g->hasMoreRows())
            g->setRows(1);
        else
            g->removeItem(g->row());
        MainWindowLists::countListedRows(m_list);
    }

private:
    MainList m_list;
    MainListCursor m_cursor;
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
    return MainListNavigator(MainList::Contacts, {MainGridName(MainGrid::Contacts), 8, 6, QStringLiteral("lblContactID")});
}

std::shared_ptr<ListRowNavigator> MainListEventNavigator() {
    return MainListNavigator(MainList::Events, {MainGridName(MainGrid::Events), 11, 10, QStringLiteral("lblEventID")});
}

} // namespace brv
