// The main window's lists and record labels as the windows of every area reach them: the
// main window registers its grids, its hidden ID labels and its status pane here when it is
// made; another window reads the current record of a list, or sets an ID label, without
// knowing the main window. While no main window is registered every reader answers null or
// an empty text and every writer does nothing.
#pragma once
#include "requests/ListRowNavigator.h"
#include "requests/MainList.h"

#include <QMap>
#include <QString>
#include <QtGlobal>
#include <functional>
#include <memory>

class QAbstractButton;
class QLabel;

namespace brv {

class FlexGrid;

// The main window's hidden ID labels: the record of a list's current row ("0": none).
enum class MainIdLabel {
    Contact,  // "lblContactID"
    Event,    // "lblEventID"
    Logbook,  // "lblLogBookID"
    Profile,  // "lblProfileID"
    Keyword,  // "lblKeywordID"
};
// The label's object name ("lblContactID").
QString MainIdLabelName(MainIdLabel label);

// The main window's check boxes that other windows read.
enum class MainCheckBox {
    AuthorizedUsersOnly,  // "chkAuthorized": the logbook categories page's "Authorized Users Only"
};

class MainWindowLists {
public:
    // The list grids ("grdSearch(0)" .. "grdSearch(4)"); null while its tab is not placed.
    static FlexGrid* listGrid(MainGrid grid);
    // The searchable grid of the current list (CurrentMainList(), SearchGridOf); null on the
    // Others, Profiles and Administration tabs.
    static FlexGrid* currentListGrid();
    // Any grid of the main window, a list grid or another page's ("grdProfiler", "grdNews"...);
    // null while its page is not placed.
    static FlexGrid* grid(MainWindowGrid grid);

    // The text of a hidden ID label; empty while no main window registered it.
    static QString idLabel(MainIdLabel label);
    static void setIdLabel(MainIdLabel label, const QString& value);

    // Whether a check box of the main window is ticked; false while it is not registered.
    static bool isChecked(MainCheckBox box);

    // Empties the current list: only its header row stays, nothing is highlighted and its
    // selected row is 0, which tells the record windows to start a new record.
    static void ClearCurrentList();
    // Writes a text into the first pane of the main window's status bar.
    static void showStatus(const QString& text);
    // Counts the rows a list shows below its heading into the list's remembered status text
    // (" 0 Entries were selected.", " 12 Entries were selected.") after a row came or went,
    // and shows it while that list is on show. The contacts, events, logbook (their list grids)
    // and profiles (MainPageGrid::Profiles) lists; any other does nothing.
    static void countListedRows(MainList list);
    // Puts the logbook tab's switch on "Current": the next logbook search reads the current
    // logbook, where a new entry is stored. Without a main window only the hand-over value
    // (App().Handover.LogbookArchive) changes.
    static void showCurrentLogbook();

    // Registration by the main window.
    static void registerGrid(MainWindowGrid which, FlexGrid* grid);
    static void registerIdLabel(MainIdLabel which, QLabel* label);
    static void registerCheckBox(MainCheckBox which, QAbstractButton* box);
    static void setStatusPane(std::function<void(const QString&)> show);
    static void setCurrentLogbookSwitch(std::function<void()> toCurrent);
    // Forgets every registration (tests, and the main window when it goes).
    static void reset();
};

// The current row of one of the main window's lists as a record window opened from it steps
// through it: the row moves (the selection spans columns 0 to lastColumn), the record's ID
// goes to the list's ID label and is returned. The grid is looked up at each step, so a
// cursor outliving the main window answers "none".
struct MainListCursor {
    MainWindowGrid grid;    // MainGrid::Contacts, MainPageGrid::Profiles, …
    int idColumn = 0;       // the column holding the record's ID
    int lastColumn = 0;     // the selection's last column
    MainIdLabel idLabel;    // the label the record's ID goes to

    bool hasNext() const;
    bool hasPrevious() const;
    // Moves by one row (+1 next, -1 previous) and returns the ID there; 0 when there is none.
    qint32 step(int by) const;
};

// A navigator over one of the main window's list grids through its cursor: a row is rewritten
// or removed only while the current row's ID column holds that record.
std::shared_ptr<ListRowNavigator> MainListNavigator(MainList list, const MainListCursor& cursor);
// The navigators the main window hands the contact editor (its contact list) and the event
// editor (its event list).
std::shared_ptr<ListRowNavigator> MainListContactNavigator();
std::shared_ptr<ListRowNavigator> MainListEventNavigator();

} // namespace brv
