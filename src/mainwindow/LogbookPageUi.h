// The Logbook tab: the logbook list with its "Select by" options, the entered-date frame,
// the status and sort choices, the category (or profile-type) filter, the current/archive
// switch, the ready-made lists and the search and add buttons. Its preparation refills the
// filters for the user each time the tab is chosen.
#pragma once
#include "common/MainTabPage.h"

#include "mainwindow/LogbookSelection.h"

#include <array>
#include <map>

class QHBoxLayout;
class QMenu;
class QAction;

namespace brv {

class frmSearch;

// The sort orders of the logbook list: the list's text and the code the search orders by.
struct LogbookSort {
    QString text;
    int code;
};
const std::vector<LogbookSort>& LogbookSorts();

class LogbookPage : public MainTabPage {
    Q_OBJECT
public:
    explicit LogbookPage(frmSearch& form);

    frmSearch& form;  // the window the page is made for (until the page is its area's)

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

    void Prepare() override;
    std::vector<std::pair<MainGrid, FlexGrid*>> listGrids() const override { return {{MainGrid::Logbook, grdSearch2}}; }
    bool headerSorts(MainGrid grid, int col) const override;
    CellTextBox cellTextBox(MainGrid grid, int row, int col) const override;
    void listDoubleClicked(MainGrid grid, int row) override;
    bool cellTextDoubleClicked(MainGrid grid, const QString& tag) override;
    std::pair<QMenu*, QAction*> listMenu(MainGrid grid, int row) override;
    bool listPrintOffered() const override;
    void printList() override;
    void ApplyUser() override;
    void ApplyOffered() override;

    // The tab's values for the selection builder.
    LogbookTabValues TabValues() const;
    // The logbook branch of the "Select by" options.
    void optAccess_Click(int index);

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
