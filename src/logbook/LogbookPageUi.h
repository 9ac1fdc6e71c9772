// The Logbook tab: the logbook list with its "Select by" options, the entered-date frame,
// the status and sort choices, the category (or profile-type) filter, the current/archive
// switch, the ready-made lists and the search and add buttons. Its preparation refills the
// filters for the user each time the tab is chosen.
#pragma once
#include "common/MainTabPage.h"

#include "logbook/LogbookSearch.h"
#include "logbook/LogbookSelection.h"

#include <array>
#include <map>

class QHBoxLayout;
class QMenu;
class QAction;

namespace brv {


// The sort orders of the logbook list: the list's text and the code the search orders by.
struct LogbookSort {
    QString text;
    int code;
};
const std::vector<LogbookSort>& LogbookSorts();

class LogbookPage : public MainTabPage {
    Q_OBJECT
public:
    explicit LogbookPage(MainWindowHost& host);

    QGroupBox* fraSelectBy;                 // fraOneOfMany(1)
    std::map<int, QRadioButton*> optAccess; // 0 to 9 and 19
    QLabel* lblSelect2;
    QDateEdit* datepickLogFrom;
    QPushButton* pbThrough1;
    QDateEdit* datepickLogTo;
    QComboBox* cboSelect2;
    QLabel* Label2;                         // "Quick Search:"
    QLineEdit* txtLogSearch;
    QPushButton* cmdItinerary;
    QWidget* fraDateFrame;                  // fraOneOfMany(0)
    std::array<QRadioButton*, 3> optSelectDate{};
    QWidget* fraStatus;                     // fraOneOfMany(7)
    std::array<QRadioButton*, 3> optStatus{};
    QLabel* Label5;                         // "Sort Selection By:"
    QComboBox* cboLogSort;
    QLabel* lblCaption4;                    // the filter's caption
    QComboBox* cboCategory;
    QComboBox* cboSearchProfileTypes;
    QCheckBox* chkElement;
    QCheckBox* chkNoCancels;
    QPushButton* cmdWhich;                  // "Current" or "Archive"
    QLabel* lblToday;
    QLabel* lblUpToday;
    QPushButton* cmdGetToday;
    QPushButton* pbSearch2;
    QPushButton* pbNewLogEntry;             // the list's add button, cmdAdd(2)
    FlexGrid* grdSearch2;
    QPushButton* cmdAorD;                   // toggles optAccess(0): Arrival Date / Departure
    QPushButton* cmdEorU;                   // toggles optAccess(5): Entry Date / Update Date
    QPushButton* cmdCorP;                   // toggles the filter: category / profile type
    QLabel* imgClear;                       // click: no category, no profile type
    QLabel* imgPrintConfirmations;          // click: confirmations of the listed entries
    QMenu* mnuContext;                      // the logbook rows' pop-up menu
    QAction* mnuContextPrintConfirmation;

    // The list's choices and last search, kept for its next search and its print.
    QString LogListKind = QStringLiteral("Search");  // "Search" or "DueAndOver", the ready-made list
    QString LogDateFrameText = QStringLiteral("All Dates");
    int LogDateFrame = 2;
    int LogSelectBy = 7;
    QString LogSortText = QStringLiteral("Reference Date, Name");
    int LogSortCode = 2;
    int LogStatusIndex = 2;
    QString SelectionDescription;   // the words of the last search, the list report's subtitle
    QString DataElementCaption;     // a data-entry caption whose value the list shows as category
    LogbookCriteria LastLogbookCriteria;

    // The search button: a logon first while nobody is logged on, the count guard of an
    // unfiltered list, the tab's selection, then the search.
    void SearchList();
    // The tab's selection: "Oops" (refused, after the warning), " " (everything) or the
    // criteria, which LastLogbookCriteria then holds; SelectionDescription describes it.
    QString BuildSelectionString();
    // The logbook search with the switch's logbook and the opened entry; fills the list.
    void RunLogbookSearch(int sortCode, int dateFrame, const LogbookCriteria& criteria);
    // "New Logbook Entry": the entry window on a new entry of the current logbook.
    void pbNewLogEntry_Click();
    void pbThrough_Click();
    void cboSelect2_Click();
    void cboSelect2_GotFocus();

    void Prepare() override;
    void Loaded() override;
    void Emptied() override;
    void LoggedOn() override;
    void LogonFinished() override;
    std::vector<std::pair<MainGrid, FlexGrid*>> listGrids() const override { return {{MainGrid::Logbook, grdSearch2}}; }
    bool headerSorts(MainGrid grid, int col) const override;
    CellTextBox cellTextBox(MainGrid grid, int row, int col) const override;
    void listDoubleClicked(MainGrid grid, int row) override;
    bool cellTextDoubleClicked(MainGrid grid, const QString& tag) override;
    std::pair<QMenu*, QAction*> listMenu(MainGrid grid, int row) override;
    QString searchDescription() const override;
    bool listPrintOffered() const override;
    void printList() override;
    void ApplyUser() override;
    void ApplyOffered() override;

    // The tab's values for the selection builder.
    LogbookTabValues TabValues() const;
    // A "Select by" option: the list empties and the option shows the controls it reads.
    void optAccess_Click(int index);
    void selectByChanged(int index);

    // ---- Handlers of the tab's controls ----
    void cboLogSort_Click();
    void lblToday_Click();
    void lblUpToday_Click();
    void cmdGetToday_Click();
    void cmdWhich_Click();
    void cmdCorP_Click();
    void chkElement_Click();
    void cmdAorD_Click();
    void cmdEorU_Click();
    void cmdItinerary_Click();
    void imgPrintConfirmations_DblClick();
    void mnuContextPrintConfirmation_Click();
    void imgClear_DblClick();
    void cboCategory_Click();
    // Typed keys complete the box's text from its list (the key itself is not typed); the
    // list empties.
    void cboCategory_KeyPress(int& key);
    void cboSelect2_KeyPress(int& key);
    void chkNoCancels_Click();
    void cboSearchProfileTypes_Click();
    void optSelectDate_Click(int index);
    void optStatus_Click(int index);
    void txtLogSearch_Change();
    void txtLogSearch_KeyPress(int key);
    void datepickLogFrom_Change();
    void datepickLogTo_Change();
    // Whether the confirmation print is offered: its report and print windows are registered.
    bool ConfirmationsOffered() const;

    // Fills the profile-type filter from the lookup list, "No Filter" first, keeping the
    // chosen type when it is still listed (else "No Filter").
    void RefillProfileTypes(bool keepChoice);
    // Shows the switch's caption for the logbook the lists read.
    void ShowWhich();
    // Sets the switch's caption to "Current" (only the caption, as the ready-made lists do)
    // and the lists read the current logbook.
    void backToCurrent();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Opens the entry of a list row (0: a new entry) in the entry window.
    void openEntry(int row);
    // The window presets the choices, or the page does (the due list's status).
    bool presetting() const { return m_presetting || host.presettingLists(); }
    bool m_presetting = false;
    // The steps of the builder, each one group of controls, in the order the page tabs
    // through them; the time frames' step returns their row for the page's layout.
    void buildSelectBy();
    QHBoxLayout* buildTimeFrames();
    void buildFiltersAndList();
    void connectHandlers();
    // Checks an option button from code so that its click handler runs.
    void choose(QRadioButton* option);
    // Shows the confirmations report in the print window of the confirmation style.
    void showConfirmations(bool direct);
    bool m_confirmationsBusy = false;
    bool m_contextPrintBusy = false;
};

} // namespace brv
