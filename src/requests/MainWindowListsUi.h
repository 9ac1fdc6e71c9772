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

class MainWindowLists {
public:
    // The list grids ("grdSearch(0)" .. "grdSearch(4)"); null while its tab is not placed.
    static FlexGrid* listGrid(MainGrid grid);
    // The searchable grid of the current list (CurrentMainList(), SearchGridOf); null on the
    // Others, Profiles and Administration tabs.
    static FlexGrid* currentListGrid();
    // Any grid of the main window by name: "grdSearch(n)", "grdProfiler", "grdEvents",
    // "grdNews", "grdMessages", "grdWBViewer".
    static FlexGrid* grid(const QString& name);

    // The hidden ID labels: "lblContactID", "lblEventID", "lblLogBookID", "lblProfileID",
    // "lblKeywordID". An unknown name reads as an empty text.
    static QString idLabel(const QString& name);
    static void setIdLabel(const QString& name, const QString& value);

    // Whether a check box of the main window is ticked: "chkAuthorized" (the category page's
    // "Authorized Users Only"). False for a box not registered.
    static bool isChecked(const QString& name);

    // Empties the current list: only its header row stays, nothing is highlighted and its
    // selected row is 0, which tells the record windows to start a new record.
    static void ClearCurrentList();
    // Writes a text into the first pane of the main window's status bar.
    static void showStatus(const QString& text);
    // Counts the rows a list shows below its heading into the list's remembered status text
    // (" 0 Entries were selected.", " 12 Entries were selected.") after a row came or went,
    // and shows it while that list is on show. The contacts, events, logbook ("grdSearch(n)")
    // and profiles ("grdProfiler") lists; any other does nothing.
    static void countListedRows(MainList list);
    // Puts the logbook tab's switch on "Current": the next logbook search reads the current
    // logbook, where a new entry is stored. Without a main window only the hand-over value
    // (App().Handover.LogbookArchive) changes.
    static void showCurrentLogbook();

    // Registration by the main window.
    static void registerGrid(const QString& name, FlexGrid* grid);
    static void registerIdLabel(const QString& name, QLabel* label);
    static void registerCheckBox(const QString& name, QAbstractButton* box);
    static void setStatusPane(std::function<void(const QString&)> show);
    static void setCurrentLogbookSwitch(std::function<void()> toCurrent);
    // Forgets every registration (tests, and the main window when it goes).
    static void reset();
};

// The current row of one of the main window's lists as a record window opened from it steps
// through it: the row moves (the selection spans columns 0 to lastColumn), the record's ID
// goes to the list's ID label and is returned. The list is found by name at each step, so a
// cursor outliving the main window answers "none".
struct MainListCursor {
    QString gridName;   // "grdSearch(0)", "grdProfiler", …
    int idColumn = 0;   // the column holding the record's ID
    int lastColumn = 0; // the selection's last column
    QString idLabel;    // "lblContactID", "lblProfileID", …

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
