// The tabs of the main window as the areas place them, and what a tab's page reaches of the
// main window. An area registers its tab in its install file (AddMainTab: its list id, caption,
// image, right and the factory of its page), as it registers its Administration pages and
// launch-pad entries; the main window places the registered tabs in the desk's order
// (MainList) and nothing where nothing is registered. A page reaches the main window only
// through MainWindowHost, never through the window's header.
#pragma once
#include "requests/MainList.h"

#include <QIcon>
#include <QRect>
#include <QString>
#include <QWidget>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

class QAbstractButton;
class QAction;
class QMenu;

namespace brv {

class FlexGrid;
class MainTab;

// How the box that shows a list cell's whole text is shown over a list.
struct CellTextBox {
    bool wholeNote = false;   // a long note: placed to fit above the window's bottom
    bool messageText = false; // the staff message's text: the one-line message box, shown always
    bool besideCell = false;  // placed beside the cell, not at the pointer
    std::function<QString()> more; // read once the box shows: text added after the cell's own
    QString tag;              // what a double-click on the box reads back (the entry's number)
};

// What a page of a tab needs of the main window.
class MainWindowHost {
public:
    virtual ~MainWindowHost() = default;
    // The main window: the owner of the windows a page opens.
    virtual QWidget* window() = 0;
    // Writes a text into the first pane of the status bar.
    virtual void showStatus(const QString& text) = 0;
    // The default button: Enter in a one-line box or combo of the window presses it.
    virtual void setDefaultButton(QAbstractButton* button) = 0;
    // The load is presetting the lists' choices: the pages' change handlers do nothing.
    virtual bool presettingLists() const = 0;
    // Asks for a logon (a search while nobody is logged on).
    virtual void logOn() = 0;
    // The box with a cell's whole text over a list, and its hiding.
    virtual void showCellText(FlexGrid& grid, int row, int col, const CellTextBox& how) = 0;
    virtual void hideCellText() = 0;
    // The same box with a text of the page's own at a place of the window (pixels).
    virtual void showTextBox(const QString& text, const QRect& place, MainTab& owner) = 0;
    // Shows a list's pop-up menu at the pointer; the next click on the list is passed over.
    virtual void showPopupMenu(QMenu* menu, QAction* defaultItem) = 0;
    // The page of another placed tab; null while that tab is not placed.
    virtual MainTab* tab(MainList list) const = 0;
    // Brings the window to a placed tab through its right check; true when it shows now.
    virtual bool selectTab(MainList list) = 0;
    // Shows a staff message's whole text in the window's one-line message box.
    virtual void showMessageText(const QString& text) = 0;
};

// A page of the main window's tab control: its preparation each time its tab is chosen, its
// controls that depend on who is logged on or on what is registered, and its lists.
class MainTab : public QWidget {
public:
    MainTab(MainWindowHost& host, const QString& objectName, const QString& caption);

    // The tab's caption as designed ("Contacts" ...).
    QString designCaption() const { return m_caption; }
    // Runs each time the page's tab becomes the selected one.
    virtual void Prepare() {}
    // Another tab was prepared (its Prepare ran).
    virtual void OtherTabPrepared(MainList /*other*/) {}
    // The main window was activated.
    virtual void WindowActivated() {}
    // Sets the controls that depend on who is logged on, for the user now in App().User
    // (nobody included); called after every logon and log-off.
    virtual void ApplyUser() {}
    // Shows or hides the controls whose windows or reports are registered (or not).
    virtual void ApplyOffered() {}
    // The window's load: the page's start values (dates, filters, sort orders); the window
    // presets the lists meanwhile (MainWindowHost::presettingLists).
    virtual void Loaded() {}
    // A log-off: what the last user typed or chose goes (the window empties the grids).
    virtual void Emptied() {}
    // A user has logged on: the page fills what is the user's (before the controls are dressed).
    virtual void LoggedOn() {}
    // The logon's questions are done: a page may bring its tab forward.
    virtual void LogonFinished() {}
    // What the page's filters are filled from has changed (the event types): it refills them.
    virtual void FiltersChanged() {}

    // The page's list grids ("grdSearch(n)"), whose clicks the window hands to the page.
    virtual std::vector<std::pair<MainGrid, FlexGrid*>> listGrids() const { return {}; }
    // A click on a list's header: whether the list sorts by that column.
    virtual bool headerSorts(MainGrid, int /*col*/) const { return false; }
    // A click on a list's cell: how the cell's whole text shows.
    virtual CellTextBox cellTextBox(MainGrid, int /*row*/, int /*col*/) const { return {}; }
    // A double-click on a list's row (the window has chosen the row).
    virtual void listDoubleClicked(MainGrid, int /*row*/) {}
    // A double-click on the cell text box shown over a list, with the box's tag; false: it
    // counts as a double-click on the list's current row.
    virtual bool cellTextDoubleClicked(MainGrid, const QString& /*tag*/) { return false; }
    // A double-click on the text box the page showed (MainWindowHost::showTextBox).
    virtual void textBoxDoubleClicked() {}
    // A right click on a list's row: the pop-up menu and its default item; none: no menu.
    virtual std::pair<QMenu*, QAction*> listMenu(MainGrid, int /*row*/) { return {nullptr, nullptr}; }

    // The words of the list's last search (a print's subtitle).
    virtual QString searchDescription() const { return {}; }
    // The list's print: whether its report is offered, and the print of the list as shown.
    virtual bool listPrintOffered() const { return false; }
    virtual void printList() {}

protected:
    MainWindowHost& host;

private:
    QString m_caption;
};

struct MainTabEntry {
    MainList list = MainList::Contacts;   // its place in the order, its list, its rights position
    QString caption;
    QIcon image;
    std::function<MainTab*(MainWindowHost& host)> make;
};

// Registers (or replaces) the tab of a list.
void AddMainTab(MainTabEntry tab);
std::optional<MainTabEntry> FindMainTab(MainList list);
// The registered tabs in the desk's order.
std::vector<MainTabEntry> MainTabs();

} // namespace brv
