/*
 * Turns mouse events on the list grids into sorting, row selection, pop-up menus and text boxes,
 * leaving to the grid's page what depends on the list. A click on a cell may open a box with its
 * text, and the next pointer move over a grid hides it. OverlayGrid and m_textBoxOwner remember
 * where the text in txtOverlay came from, so that a double-click on it can be passed back there.
 * The controls must be set before any of these handlers runs.
 */
#include "mainwindow/MainListClicksUi.h"

#include "app/AppState.h"
#include "app/ErrorBoxes.h"
#include "app/UserState.h"
#include "common/modCommon.h"
#include "mainwindow/CellTextRules.h"
#include "platform/Clock.h"
#include "platform/FlexGrid.h"
#include "platform/UiService.h"
#include "platform/Vb.h"
#include "requests/MainList.h"
#include "requests/MainTabsUi.h"
#include "requests/MainWindowListsUi.h"

#include <QCursor>
#include <QFontMetrics>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScrollBar>

namespace brv {

namespace {

constexpr int kTwipsSearchLists = FlexGrid::TwipsPerPixel;
void stampActivitySearchLists() { App().LastActivityTime = Clock::now(); }
bool isGuestViewerSearchLists() { return App().User.CurrentConcierge == QLatin1String("Guest Viewer"); }
// Grid measures and box places are reckoned in twips, widget geometry in pixels. The division
// drops fractions: at 15 twips a pixel, a height of 1400 becomes 93.
QRect toPixels(const QPoint& twips, const QSize& size) {
    return QRect(twips.x() / kTwipsSearchLists, twips.y() / kTwipsSearchLists, size.width() / kTwipsSearchLists, size.height() / kTwipsSearchLists);
}

} // namespace

// ---- Grids -----------------------------------------------------------------------------------------

void MainListClicks::grdSearch_Click(int index) {
    // One flag serves all the grids: the first click after a pop-up menu clears it and does
    // nothing else, whichever grid it lands on.
    if (SkipNextGridClick) {
        SkipNextGridClick = false;
        return;
    }
    stampActivitySearchLists();
    const std::optional<MainGrid> which = MainGridOfNumber(index);
    MainTab* page = m_host.pageOfGrid(index);
    FlexGrid* grid = which ? m_host.listGrid(index) : nullptr;
    // A grid with nothing but its fixed rows has neither anything to sort nor a cell to show.
    if (!grid || !page || grid->rows() <= grid->fixedRows()) return;
    const int r = grid->mouseRow(), c = grid->mouseCol();
    if (c < 0) return;
    if (r == 0) {
        if (!page->headerSorts(*which, c)) return;
        // A sort orders the whole list, not only the rows read so far.
        grid->fetchAllRows();
        // The selection runs over the clicked column from row 1 to the last. It is set after the
        // fetch, so that rows() - 1 also counts the rows just read.
        grid->setRow(1);
        grid->setCol(c);
        grid->setRowSel(grid->rows() - 1);
        grid->setColSel(c);
        grid->sortByColumn(c);
        RedrawRowColors(*grid);
        return;
    }
    if (r < 0) return;
    grid->setRow(r);
    grid->setRowSel(r);
    grid->setCol(c);
    grid->setColSel(c);
    showCellText(*grid, r, c, page->cellTextBox(*which, r, c));
    stampActivitySearchLists();
}

// Measures the cell's text in the window's font, lets OverlaySizeOf decide whether a box is
// needed, then fills one of the two boxes and hides the other.
void MainListClicks::showCellText(FlexGrid& gridShown, int r, int c, const CellTextBox& how) {
    FlexGrid* grid = &gridShown;
    const QString text = grid->textMatrix(r, c);
    OverlayInput in;
    in.textWidth = QFontMetrics(m_host.window()->font()).horizontalAdvance(text) * kTwipsSearchLists;
    in.columnWidth = grid->colWidth(c);
    in.wholeNote = how.wholeNote;
    in.alwaysShown = how.messageText;
    const OverlaySize size = OverlaySizeOf(in);
    // A box that is already up stays as it is here.
    if (!size.shown) return;
    const QPoint pointer = pointerPosition ? pointerPosition() : m_host.window()->mapFromGlobal(QCursor::pos()) * kTwipsSearchLists;
    const QRect gridRect(grid->mapTo(m_host.window(), QPoint(0, 0)) * kTwipsSearchLists, grid->size() * kTwipsSearchLists);
    if (how.messageText) {
        m_c.txtOverlay->hide();
        m_c.txtLogBookMsg->setText(text);
        const QSize box(size.width, 1400);
        m_c.txtLogBookMsg->setGeometry(toPixels(OverlayPlace(pointer, box, gridRect.right(), std::nullopt), box));
        m_c.txtLogBookMsg->raise();
        m_c.txtLogBookMsg->show();
        return;
    }
    m_c.txtLogBookMsg->hide();
    QString shown = text;
    // Forgets the previous source before looking for this one. If no listed grid matches,
    // OverlayGrid stays -1 with no owner, and a double-click on the box does nothing.
    OverlayGrid = -1;
    m_textBoxOwner = nullptr;
    for (int i = 0; i < kMainGridCount; ++i)
        if (m_host.listGrid(i) == grid) OverlayGrid = i;
    // Kept on the box itself, so that txtOverlay_DblClick can hand it to the page later.
    m_c.txtOverlay->setProperty("Tag", how.tag);
    QPoint place = pointer;
    const QSize box(size.width, size.height);
    if (how.wholeNote) {
        // The box was sized from the cell's own text, before this addition.
        if (how.more) shown += how.more();
        const QRect area = m_host.listsArea();
        const int bottom = (area.y() + area.height()) * kTwipsSearchLists;
        place = OverlayPlace(pointer, box, gridRect.right(), bottom);
    } else if (how.besideCell) {
        // Beside the cell, a little above it.
        const QRect cell = grid->cellRect(r, c);
        // With the grid at 3000, 1500 and the cell at 600, 450 inside it, the box goes to 3720,
        // 1920. If neither flag is set, the box stays at the pointer.
        place = QPoint(gridRect.left() + cell.left() + 120, gridRect.top() + cell.top() - 30);
    }
    m_c.txtOverlay->setPlainText(shown);
    m_c.txtOverlay->setGeometry(toPixels(place, box));
    m_c.txtOverlay->raise();
    m_c.txtOverlay->moveCursor(QTextCursor::Start);
    m_c.txtOverlay->show();
    // Tested on the text as shown, with any addition, so a note that outgrows the box can be
    // scrolled.
    m_c.txtOverlay->setVerticalScrollBarPolicy(TextFitInView(shown, box.width(), m_host.window()->font()) ? Qt::ScrollBarAlwaysOff
                                                                                        : Qt::ScrollBarAlwaysOn);
}

// Here the place is already in pixels, unlike the places worked out in showCellText. OverlayGrid
// is set to -1 so that a double-click goes to the owner and not to a grid.
void MainListClicks::showTextBox(const QString& text, const QRect& place, MainTab& owner) {
    OverlayGrid = -1;
    m_textBoxOwner = &owner;
    m_c.txtOverlay->setPlainText(text);
    m_c.txtOverlay->setGeometry(place);
    m_c.txtOverlay->raise();
    m_c.txtOverlay->moveCursor(QTextCursor::Start);
    m_c.txtOverlay->show();
}

void MainListClicks::hideCellText() {
    if (m_c.txtOverlay->isVisible()) m_c.txtOverlay->hide();
    if (m_c.txtLogBookMsg->isVisible()) m_c.txtLogBookMsg->hide();
}

// Sets no geometry: the box appears where it was last placed.
void MainListClicks::showMessageText(const QString& text) {
    m_c.txtLogBookMsg->setText(text);
    m_c.txtLogBookMsg->raise();
    m_c.txtLogBookMsg->show();
}

void MainListClicks::showPopupMenu(QMenu* menu, QAction* defaultItem) {
    if (popupMenu) {
        popupMenu(menu, defaultItem);
    } else {
        menu->setDefaultAction(defaultItem);
        // Blocks until the menu is closed, so what a caller does next happens after the user's
        // choice.
        menu->exec(QCursor::pos());
    }
}

void MainListClicks::grdSearch_MouseMove(int) { hideCellText(); }

void MainListClicks::grdSearch_DblClick(int index) {
    const std::optional<MainGrid> which = MainGridOfNumber(index);
    MainTab* page = m_host.pageOfGrid(index);
    FlexGrid* grid = which ? m_host.listGrid(index) : nullptr;
    if (!grid || !page || grid->rows() < 2) return;
    // The row read is the clicked grid's: the Messages tab holds two grids under one list.
    const int row = grid->row();
    grid->setCol(0);
    // Selects the whole row, from column 0 to the last, before the page acts on it.
    grid->setRowSel(row);
    grid->setColSel(grid->cols() - 1);
    // A searched list shows the row opened.
    if (*which == MainGrid::Contacts || *which == MainGrid::Events || *which == MainGrid::Logbook) grid->setHighLight(true);
    page->listDoubleClicked(*which, row);
    // Stamped once the page is done, so the time spent in its handler does not count as idle.
    stampActivitySearchLists();
}

void MainListClicks::grdSearch_MouseUp(int index, Qt::MouseButton button) {
    if (isGuestViewerSearchLists() || button != Qt::RightButton) return;
    // The clicked grid, which on the Messages tab is not always the current list's.
    const std::optional<MainGrid> which = MainGridOfNumber(index);
    MainTab* page = m_host.pageOfGrid(index);
    FlexGrid* grid = which ? m_host.listGrid(index) : nullptr;
    if (!grid || !page) return;
    const int r = grid->mouseRow();
    if (grid->rows() > grid->fixedRows() && r >= grid->fixedRows()) {
        grid->setRow(r);
        grid->setCol(0);
        grid->setRowSel(r);
        grid->setColSel(grid->cols() - 1);
    }
    // The header and the space outside the rows have no menu.
    if (r <= 0 || grid->rows() <= grid->fixedRows()) return;
    const auto [menu, defaultItem] = page->listMenu(*which, r);
    if (!menu) return;
    showPopupMenu(menu, defaultItem);
    // Set only when a menu was really shown; otherwise the next ordinary click would be lost.
    SkipNextGridClick = true;
}

void MainListClicks::txtOverlay_DblClick() {
    // The overlay acts on the grid it was shown over, while that grid's list is on show.
    const MainList list = CurrentMainList();
    // A copy, because the page's handler below may show another text and change OverlayGrid.
    const int grid = OverlayGrid;
    if (grid < 0) {
        if (m_textBoxOwner && m_textBoxOwner == m_host.tab(list)) m_textBoxOwner->textBoxDoubleClicked();
        return;
    }
    const std::optional<MainGrid> which = MainGridOfNumber(grid);
    MainTab* page = m_host.pageOfGrid(grid);
    if (!which || !page || page != m_host.tab(list)) return;
    // If the page does not take the double-click, it counts as one on the grid, whose current row
    // is still the one clicked unless something has moved it since.
    if (!page->cellTextDoubleClicked(*which, m_c.txtOverlay->property("Tag").toString())) grdSearch_DblClick(grid);
}

} // namespace brv
