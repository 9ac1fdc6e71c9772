// The main window's side of the placed tabs' lists: what a click, double-click, pointer move or
// right click does on their list grids (what is the list's own, the list's page decides) and
// the box that shows a cell's whole text over a list.
#include "mainwindow/frmSearch.h"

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

// Turns mouse events on the list grids into row selection, sorting, menus and text boxes, and asks
// the page that owns the grid for whatever depends on the list. A click selects a cell and may
// open a text box over it, the next pointer move over a grid hides the box, and a double-click on
// the box goes back to the grid or page that opened it. OverlayGrid and m_textBoxOwner carry that
// origin from the showing to the double-click. Positions are worked out in twips and become pixels
// only when a box is placed.
constexpr int kTwipsSearchLists = FlexGrid::TwipsPerPixel;
void stampActivitySearchLists() { App().LastActivityTime = Clock::now(); }
bool isGuestViewerSearchLists() { return App().User.CurrentConcierge == QLatin1String("Guest Viewer"); }
QRect toPixels(const QPoint& twips, const QSize& size) {
    return QRect(twips.x() / kTwipsSearchLists, twips.y() / kTwipsSearchLists, size.width() / kTwipsSearchLists, size.height() / kTwipsSearchLists);
}

} // namespace

// ---- Grids -----------------------------------------------------------------------------------------

void frmSearch::grdSearch_Click(int index) {
    // Set by grdSearch_MouseUp once a menu has been shown. One click is swallowed, so it neither
    // moves the selection nor opens a text box.
    if (SkipNextGridClick) {
        SkipNextGridClick = false;
        return;
    }
    stampActivitySearchLists();
    const std::optional<MainGrid> which = MainGridOfNumber(index);
    MainTab* page = pageOfGrid(index);
    // An index that names no grid leaves this null, so grdSearch is not indexed with it.
    FlexGrid* grid = which ? grdSearch[size_t(index)] : nullptr;
    if (!grid || !page || grid->rows() <= grid->fixedRows()) return;
    const int r = grid->mouseRow(), c = grid->mouseCol();
    if (c < 0) return;
    if (r == 0) {
        if (!page->headerSorts(*which, c)) return;
        // A sort orders the whole list, not only the rows read so far.
        grid->fetchAllRows();
        // The range runs from row 1 to the last row in the clicked column. The row count is read
        // after the fetch, so it takes in the rows just read.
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

void frmSearch::showCellText(FlexGrid& gridShown, int r, int c, const CellTextBox& how) {
    FlexGrid* grid = &gridShown;
    const QString text = grid->textMatrix(r, c);
    OverlayInput in;
    in.textWidth = QFontMetrics(font()).horizontalAdvance(text) * kTwipsSearchLists;
    in.columnWidth = grid->colWidth(c);
    in.wholeNote = how.wholeNote;
    in.alwaysShown = how.messageText;
    const OverlaySize size = OverlaySizeOf(in);
    // Nothing has been touched yet, so a box already on show keeps its text and its origin.
    if (!size.shown) return;
    // A pointerPosition callback must answer in twips relative to this window, since its result is
    // used unscaled.
    const QPoint pointer = pointerPosition ? pointerPosition() : mapFromGlobal(QCursor::pos()) * kTwipsSearchLists;
    const QRect gridRect(grid->mapTo(this, QPoint(0, 0)) * kTwipsSearchLists, grid->size() * kTwipsSearchLists);
    if (how.messageText) {
        txtOverlay->hide();
        txtLogBookMsg->setText(text);
        const QSize box(size.width, 1400);
        txtLogBookMsg->setGeometry(toPixels(OverlayPlace(pointer, box, gridRect.right(), std::nullopt), box));
        txtLogBookMsg->raise();
        txtLogBookMsg->show();
        return;
    }
    txtLogBookMsg->hide();
    QString shown = text;
    // Set afresh at each showing. A grid that is not in grdSearch leaves -1 with no owner, and a
    // double-click on the box then does nothing.
    OverlayGrid = -1;
    m_textBoxOwner = nullptr;
    for (int i = 0; i < int(grdSearch.size()); ++i)
        if (grdSearch[size_t(i)] == grid) OverlayGrid = i;
    txtOverlay->setProperty("Tag", how.tag);
    // Stays the box's corner when the text is neither a whole note nor shown beside its cell.
    QPoint place = pointer;
    const QSize box(size.width, size.height);
    if (how.wholeNote) {
        // Called only once the box is sure to be shown. The box was sized from the cell's text
        // alone, so the added text counts only in the scroll bar test below.
        if (how.more) shown += how.more();
        const int bottom = (centralWidget()->mapTo(this, QPoint(0, 0)).y() + centralWidget()->height()) * kTwipsSearchLists;
        place = OverlayPlace(pointer, box, gridRect.right(), bottom);
    } else if (how.besideCell) {
        // Beside the cell, a little above it.
        const QRect cell = grid->cellRect(r, c);
        // With the grid at 300 and the cell at 1500 twips, the left edge comes to 1920.
        place = QPoint(gridRect.left() + cell.left() + 120, gridRect.top() + cell.top() - 30);
    }
    txtOverlay->setPlainText(shown);
    txtOverlay->setGeometry(toPixels(place, box));
    txtOverlay->raise();
    txtOverlay->moveCursor(QTextCursor::Start);
    txtOverlay->show();
    txtOverlay->setVerticalScrollBarPolicy(TextFitInView(shown, box.width(), font()) ? Qt::ScrollBarAlwaysOff
                                                                                        : Qt::ScrollBarAlwaysOn);
}

// The place is in pixels, unlike the twips of showCellText. The owner is kept as a plain pointer,
// and txtOverlay_DblClick compares it with the current list's tab before using it.
void frmSearch::showTextBox(const QString& text, const QRect& place, MainTab& owner) {
    OverlayGrid = -1;
    m_textBoxOwner = &owner;
    txtOverlay->setPlainText(text);
    txtOverlay->setGeometry(place);
    txtOverlay->raise();
    txtOverlay->moveCursor(QTextCursor::Start);
    txtOverlay->show();
}

void frmSearch::hideCellText() {
    if (txtOverlay->isVisible()) txtOverlay->hide();
    if (txtLogBookMsg->isVisible()) txtLogBookMsg->hide();
}

void frmSearch::showMessageText(const QString& text) {
    txtLogBookMsg->setText(text);
    txtLogBookMsg->raise();
    txtLogBookMsg->show();
}

// A popupMenu callback, when set, replaces the real menu. Otherwise exec returns only after the
// menu has closed.
void frmSearch::showPopupMenu(QMenu* menu, QAction* defaultItem) {
    if (popupMenu) {
        popupMenu(menu, defaultItem);
    } else {
        menu->setDefaultAction(defaultItem);
        menu->exec(QCursor::pos());
    }
}

void frmSearch::grdSearch_MouseMove(int) { hideCellText(); }

void frmSearch::grdSearch_DblClick(int index) {
    const std::optional<MainGrid> which = MainGridOfNumber(index);
    MainTab* page = pageOfGrid(index);
    FlexGrid* grid = which ? grdSearch[size_t(index)] : nullptr;
    if (!grid || !page || grid->rows() < 2) return;
    // The row read is the clicked grid's: the Messages tab holds two grids under one list.
    const int row = grid->row();
    grid->setCol(0);
    // Column 0 through the last column marks the whole row before the page opens it.
    grid->setRowSel(row);
    grid->setColSel(grid->cols() - 1);
    // A searched list shows the row opened.
    if (*which == MainGrid::Contacts || *which == MainGrid::Events || *which == MainGrid::Logbook) grid->setHighLight(true);
    page->listDoubleClicked(*which, row);
    stampActivitySearchLists();
}

void frmSearch::grdSearch_MouseUp(int index, Qt::MouseButton button) {
    if (isGuestViewerSearchLists() || button != Qt::RightButton) return;
    // The clicked grid, which on the Messages tab is not always the current list's.
    const std::optional<MainGrid> which = MainGridOfNumber(index);
    MainTab* page = pageOfGrid(index);
    FlexGrid* grid = which ? grdSearch[size_t(index)] : nullptr;
    if (!grid || !page) return;
    const int r = grid->mouseRow();
    // The row under the pointer is selected before the page is asked for its menu, so menu and
    // selection concern the same row.
    if (grid->rows() > grid->fixedRows() && r >= grid->fixedRows()) {
        grid->setRow(r);
        grid->setCol(0);
        grid->setRowSel(r);
        grid->setColSel(grid->cols() - 1);
    }
    // Row 0 and a pointer outside the rows get no menu.
    if (r <= 0 || grid->rows() <= grid->fixedRows()) return;
    const auto [menu, defaultItem] = page->listMenu(*which, r);
    // Leaving here keeps SkipNextGridClick unset, so the next click works as usual.
    if (!menu) return;
    showPopupMenu(menu, defaultItem);
    SkipNextGridClick = true;
}

void frmSearch::txtOverlay_DblClick() {
    // The overlay acts on the grid it was shown over, while that grid's list is on show.
    const MainList list = CurrentMainList();
    const int grid = OverlayGrid;
    // A negative number means the text came from showTextBox, so the double-click belongs to the
    // owning page, and only while its tab is the current one.
    if (grid < 0) {
        if (m_textBoxOwner && m_textBoxOwner == tab(list)) m_textBoxOwner->textBoxDoubleClicked();
        return;
    }
    const std::optional<MainGrid> which = MainGridOfNumber(grid);
    MainTab* page = pageOfGrid(grid);
    if (!which || !page || page != tab(list)) return;
    // The tag stored by showCellText tells the page which text was clicked. If the page does not
    // handle it, the grid's current row opens as if double-clicked.
    if (!page->cellTextDoubleClicked(*which, txtOverlay->property("Tag").toString())) grdSearch_DblClick(grid);
}

} // namespace brv
