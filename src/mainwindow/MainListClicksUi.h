// The main window's side of the placed tabs' lists: what a click, double-click, pointer move or
// right click does on their list grids (grdSearch(n); what is the list's own, the list's page
// decides), the box that shows a cell's whole text over a list (txtOverlay) and the one-line
// box of a staff message's text (txtLogBookMsg). The window keeps the two boxes and hands
// them over; the part reaches the window only through MainListsHost.
#pragma once
#include "requests/MainList.h"
#include "requests/MainTabsUi.h"

#include <QPoint>
#include <QPointer>
#include <functional>

class QAction;
class QLineEdit;
class QMenu;
class QPlainTextEdit;

namespace brv {

class FlexGrid;

// What the lists' part reaches of the main window.
class MainListsHost {
public:
    virtual ~MainListsHost() = default;
    // The window the boxes stand in (its font, its places).
    virtual QWidget* window() = 0;
    // The window's central area (the tab control), in the window's pixels.
    virtual QRect listsArea() const = 0;
    // The page of a placed tab; null while it is not placed.
    virtual MainTab* tab(MainList list) const = 0;
    // The list grid grdSearch(index) and the page that placed it; null while none did.
    virtual FlexGrid* listGrid(int index) const = 0;
    virtual MainTab* pageOfGrid(int index) const = 0;
};

class MainListClicks {
public:
    struct Controls {
        QPlainTextEdit* txtOverlay;  // the whole text of a list cell
        QLineEdit* txtLogBookMsg;    // the whole text of a staff message
    };
    explicit MainListClicks(MainListsHost& host) : m_host(host) {}
    // The window hands its two boxes over once it has made them.
    void setControls(Controls controls) { m_c = controls; }

    bool SkipNextGridClick = false;  // a list's pop-up menu was shown: its click is passed over
    int OverlayGrid = -1;            // the list grid whose cell txtOverlay shows (MainGrid's number; -1 a page's own text)
    // The pointer's place in the window, in twips (tests set their own).
    std::function<QPoint()> pointerPosition;
    // The pop-up menus of the lists; tests replace the showing.
    std::function<void(QMenu* menu, QAction* defaultItem)> popupMenu;

    // The clicks on a placed tab's list grid (grdSearch(n)), each told which grid raised it.
    void grdSearch_Click(int index);
    void grdSearch_DblClick(int index);
    void grdSearch_MouseMove(int index);
    void grdSearch_MouseUp(int index, Qt::MouseButton button);
    void txtOverlay_DblClick();

    // What the tabs' pages ask of the window (MainWindowHost), done here.
    void showCellText(FlexGrid& grid, int row, int col, const CellTextBox& how);
    void showTextBox(const QString& text, const QRect& place, MainTab& owner);
    void hideCellText();
    void showMessageText(const QString& text);
    void showPopupMenu(QMenu* menu, QAction* defaultItem);

private:
    MainListsHost& m_host;
    Controls m_c{};
    QPointer<MainTab> m_textBoxOwner;  // the page whose own text txtOverlay shows
};

} // namespace brv
