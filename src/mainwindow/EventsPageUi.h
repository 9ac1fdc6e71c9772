// The Events tab: the event list with its "Select by" options, the name and date entries,
// the event type and sort choices, the search, add and import buttons, and the work grid of
// the guest-list printing.
#pragma once
#include "mainwindow/MainTabPageUi.h"

#include <array>
#include <map>

namespace brv {

class EventsPage : public MainTabPage {
    Q_OBJECT
public:
    explicit EventsPage(frmSearch& form);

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

    void Prepare() override;
    // Fills the type filter with every event type (at start and after the types change).
    void loadTypes();
    // A "Select by" option (20 to 24): shows the entry it reads.
    void selectByChanged(int index);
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
    // The words of the search the list shows, its print's subtitle.
    QString SearchDescription;

private:
    bool m_printingGL = false;
};

} // namespace brv
