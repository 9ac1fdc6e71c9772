// The main window's tabs and lists by name. A tab is named by its list (MainList), which is
// also its place in the desk's order and its position of the "Tabs" rights; a list grid of
// the searchable lists by MainGrid ("grdSearch(n)"), the other grids of its pages by
// MainPageGrid, and any of them by MainWindowGrid. The numbers the desk has always stored
// (the current list of the hand-over values, the search status texts) and the grids' names
// are converted here and nowhere else.
#pragma once
#include <QString>
#include <compare>
#include <optional>

namespace brv {

// The tabs in the desk's order.
enum class MainList {
    Contacts,
    Events,
    Logbook,
    Messages,       // the logbook messages and the staff messages presented to the user
    Others,         // the launch pad
    Profiles,
    Administration,
};
constexpr int kMainListCount = 7;

// The list grids named "grdSearch(n)".
enum class MainGrid {
    Contacts,
    Events,
    Logbook,
    LogbookMessages,  // the Messages tab's messages about logbook entries
    StaffMessages,    // the Messages tab's plain staff messages
};
constexpr int kMainGridCount = 5;

// The other grids of the main window's pages.
enum class MainPageGrid {
    Profiles,         // "grdProfiler": the Profiles tab's list
    GuestEvents,      // "grdEvents": the Events tab's hidden work grid of the guest events lists
    Whiteboard,       // "grdNews": the Administration tab's whiteboard
    WhiteboardUsage,  // "grdWBViewer": who viewed the whiteboard last
    ManagedMessages,  // "grdMessages": the message manager's list
};

// Any grid of the main window, a list grid or another page's grid: what the main window
// registers, other windows reach and the grid layouts name.
class MainWindowGrid {
public:
    constexpr MainWindowGrid(MainGrid grid) : m_page(false), m_number(static_cast<int>(grid)) {}
    constexpr MainWindowGrid(MainPageGrid grid) : m_page(true), m_number(static_cast<int>(grid)) {}
    // Its object name ("grdSearch(2)", "grdProfiler").
    QString name() const;
    friend constexpr bool operator==(const MainWindowGrid&, const MainWindowGrid&) = default;
    friend constexpr auto operator<=>(const MainWindowGrid&, const MainWindowGrid&) = default;

private:
    bool m_page;
    int m_number;
};

// The list's number: its tab's place, the search status text's index.
constexpr int MainListNumber(MainList list) { return static_cast<int>(list); }
// The list of a number; nothing for a number out of range.
std::optional<MainList> MainListOfNumber(int number);
// The position of the list's tab among the "Tabs" rights (1 for Contacts).
constexpr int MainListRightPosition(MainList list) { return MainListNumber(list) + 1; }

// The grid's number in its name, and its name ("grdSearch(2)").
constexpr int MainGridNumber(MainGrid grid) { return static_cast<int>(grid); }
QString MainGridName(MainGrid grid);
// The grid of a number; nothing for a number out of range.
std::optional<MainGrid> MainGridOfNumber(int number);
// The grid a list shows as its searchable list; nothing for the Others, Profiles and
// Administration tabs (the Messages tab: its logbook messages).
std::optional<MainGrid> SearchGridOf(MainList list);

// The list on show in the main window (App().Handover.CurrentListIndex); Contacts while the
// stored number names none.
MainList CurrentMainList();
void SetCurrentMainList(MainList list);
inline bool IsCurrentMainList(MainList list) { return CurrentMainList() == list; }

} // namespace brv
