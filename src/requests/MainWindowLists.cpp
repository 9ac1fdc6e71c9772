/*
 * Lets other code reach the main window's grids, ID labels, check boxes and two callbacks by name,
 * through one registry filled by the register and set methods. Lookups give null for an
 * unregistered name or a destroyed control, and the methods then fall back to an empty text, false
 * or no action. MainListCursor looks its grid up by name on each call, moves the current row and
 * passes the record's ID on to its label.
 */
#include "requests/MainWindowLists.h"

#include "app/AppState.h"
#include "app/HandoverState.h"
#include "platform/FlexGrid.h"
#include "platform/ProcessWide.h"

#include <QHash>
#include <QAbstractButton>
#include <QLabel>
#include <QPointer>

namespace brv {

namespace {

// QPointer turns null when its control is deleted, so an entry may outlive its widget; the
// registry owns none of the controls.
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

FlexGrid* MainWindowLists::listGrid(int index) {
    if (index < 0 || index > 4) return nullptr;
    return grid(QStringLiteral("grdSearch(%1)").arg(index));
}

FlexGrid* MainWindowLists::currentListGrid() {
    const int index = App().Handover.CurrentListIndex;
    // Narrower than listGrid: index 4 is a valid grid there but does not count as a current list,
    // so it gives null here.
    return index >= 0 && index <= 3 ? listGrid(index) : nullptr;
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
    // Rows count from 0 with the heading first: with rows() 3, row 1 has a next one (2 < 3) and
    // row 2 has none (3 < 3 fails).
    return g && g->row() >= 1 && g->row() + 1 < g->rows();
}

bool MainListCursor::hasPrevious() const {
    FlexGrid* g = MainWindowLists::grid(gridName);
    return g && g->row() > 1;
}

qint32 MainListCursor::step(int by) const {
    FlexGrid* g = MainWindowLists::grid(gridName);
    if (!g || (by > 0 ? !hasNext() : !hasPrevious())) return 0;
    g->setRedraw(false);
    const int col = g->col();
    g->setRow(g->row() + by);
    g->setCol(col);
    g->setRowSel(g->row());
    g->setColSel(lastColumn);
    // The label gets the cell's text as it stands, while the caller gets the number in it; text
    // that is no number returns 0, the same answer as no row.
    const QString id = g->textMatrix(g->row(), idColumn);
    MainWindowLists::setIdLabel(idLabel, id);
    g->setRedraw(true);
    return id.trimmed().toInt();
}

} // namespace brv
