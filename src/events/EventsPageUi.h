// The Events tab: the event list with its "Select by" options, the name and date entries,
// the event type and sort choices, the search, add and import buttons, and the work grid of
// the guest-list printing. The events area registers it (InstallEvent); the page keeps the
// list's choices, its search, its double-click into the event editor and its print.
#pragma once
#include "common/MainTabPage.h"

#include <array>
#include <map>

namespace brv {

class EventsPage : public MainTabPage {
    Q_OBJECT
public:
    explicit EventsPage(MainWindowHost& host);

    QGroupBox* fraSelectBy;                 // fraOneOfMany(4)
    std::map<int, QRadioButton*> optAccess; // 20 to 24
    QLabel* lblSelect1;
    QLineEdit* txtEventSearch;
    QDateEdit* datepickEventsFrom;
    QPushButton* pbThrough0;
    QDateEdit* datepickEventsTo;
    QPushButton* imgClearEvent;
    QComboBox* cboSelect1;
    QLabel* lblType;
    QComboBox* cboEventType;
    QLabel* lblSort;
    QComboBox* cboEventSort;
    QPushButton* pbSearch1;
    QPushButton* pbNewEvent;                // the list's add button
    QPushButton* pbImportEvents;
    FlexGrid* grdSearch1;
    FlexGrid* grdEvents;                    // hidden work grid
    QGroupBox* fraGuestLists;               // fraOneOfMany(8)
    std::array<QPushButton*, 3> cmdPrintGL; // Continuous, Limited Dates, Future Events
    std::array<QRadioButton*, 2> optPaper;  // Plain Paper, Letterhead

    // The list's choices, kept for its next search.
    int SelectBy = 24;
    int SortCode = 20;
    QString SortText = QStringLiteral("Event Name");
    // The words of the search the list shows, its print's subtitle.
    QString SearchDescription;

    void Prepare() override;
    void ApplyOffered() override;
    void Loaded() override;
    void Emptied() override;
    void FiltersChanged() override { loadTypes(); }
    std::vector<std::pair<MainGrid, FlexGrid*>> listGrids() const override { return {{MainGrid::Events, grdSearch1}}; }
    void listDoubleClicked(MainGrid grid, int row) override;
    bool listPrintOffered() const override;
    void printList() override;

    // Fills the type filter with every event type (at start and after the types change).
    void loadTypes();
    // A "Select by" option (20 to 24): the list empties and the option shows the entry it reads.
    void optAccess_Click(int index);
    void selectByChanged(int index);
    // The search button: a logon first while nobody is logged on, then the search.
    void pbSearch_Click();
    // "Add an Event": the editor on a new event, for who may maintain events.
    void pbNewEvent_Click();
    // "Through": the end date takes the start date.
    void pbThrough_Click();
    // A date changed: Enter runs the search; a start past the end moves the end with it.
    void datepickEventsFrom_Change();
    void datepickEventsTo_Change();
    // Runs the event search into the list.
    void search();
    // A sort order chosen: kept for the next search, the listed rows re-sorted at once.
    void sortChanged();
    // The import's rights check (events are not imported).
    void pbImportEvents_Click();
    // A guest handout: the rows of its list into the work grid, then its print window.
    void cmdPrintGL_Click(int index);
    // The handouts' buttons show while their reports are offered.
    void offerGuestLists();

private:
    bool m_printingGL = false;
};

} // namespace brv
