// The rental window: the items out and due back with the return panel and the items below
// par (tab 1), the hourly, daily and inventory items with their check-out or issue (tabs 2
// to 4, frame index 4 to 6, equal to the item kind), the archive search (tab 5) and the
// default confirmation text with the receipt options (tab 6). Controls that stand once per
// frame are arrays indexed by the frame index; lblIndex names the frame on show.
#pragma once
#include "rentals/RentalLoans.h"
#include "security/DeclaredRights.h"

#include <QDialog>
#include <QString>
#include <array>
#include <map>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QTabBar;
class QTextEdit;
class QToolButton;

namespace brv {

class FlexGrid;
struct RentalListPrint;
class RentalOutPage;
class RentalItemPage;
class RentalSearchPage;
class RentalDefaultsPage;

class frmRental1 : public QDialog {
    Q_OBJECT
public:
    explicit frmRental1(QWidget* parent = nullptr);

    // The frame.
    void tsTab_Click(int tab);
    int currentTab() const { return m_currentTab; }
    void picDropDown_Click(int index);
    void cmdClose_Click(int index);

    // Item maintenance (k = 4, 5, 6).
    void cmdSave_Click(int k);
    void cmdSaveR_Click(int k);
    void cmdDelete_Click(int k);
    void cmdClear_Click(int k);
    void cmdOther_Click(int k);
    void cboCategory_Click(int k);
    void grdItems_Click(int k, int row, int col);
    void txtQuantity_Change();

    // Lending.
    void cmdCheckOut_Click(int i);
    void cmdUseLast_Click(int i);
    void imgProfile_DblClick(int i);
    void guestField_Change(int i);
    void cmdHistory_Click(int i);
    void grdSchedule_DblClick(int row, int col);
    void cmdChangeDate_Click();
    void cmdCheckIn_Click();
    void chkShowAll_Click();
    void cboTime_Click(int i);
    void txtSelect_Change(int i);

    // Search, texts, prints.
    void cmdSearch_Click();
    void optSearchBy_Click();
    void imgExtract_Click();
    void cmdRentText_Click(int n);
    void cmdCloseR_Click(int n);
    void cmdSaveRText_Click(int index);
    void imgPrint_DblClick(int index);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend class RentalOutPage;
    friend class RentalItemPage;
    friend class RentalSearchPage;
    friend class RentalDefaultsPage;

    void Form_Load();
    void selectTab(int tab);
    void enterFrame(int index);
    void SetGridHeaders();
    void SetTimeCombos();
    void ClearItemFields(int index);
    void ClearGuestFields(int index);
    void GetRentalItems1(int k);
    void GetReStockItems();
    void GetItemsRented();
    void fillCategories(int index);
    void sortItems(int k, int col);
    void composeReturnTime(int i);
    void checkOutEnabled(int k);
    bool allowed(Right right) const;
    bool saveItem(int k, bool repeat);
    void dailyCharge();
    void quantityCharge();
    void requestReceipt(int index);
    void applyOffered();
    void hideCommands();
    RentalListPrint listPrintValue(int index) const;
    qint32 categoryId(const QString& name) const;

    // The frame.
    QTabBar* tsTab;
    QStackedWidget* frames;
    std::map<int, QWidget*> picFrame;
    QLabel* lblIndex;
    QLabel* lblTime;
    QToolButton* imgIcon;
    std::array<QPushButton*, 6> cmdClose{};  // 1 the window's, 4 and 5 the history panels'

    // Indexed by frame index (0 .. 7).
    std::array<QLineEdit*, 8> txtSelect{};
    std::array<QToolButton*, 8> picDropDown{};
    std::array<QComboBox*, 8> cboCategory{};
    std::array<QComboBox*, 6> cboTime{};
    std::array<QLineEdit*, 7> txtName{}, txtRoomNumber{}, txtGuestCharge{};
    std::array<QLineEdit*, 7> txtItem{}, txtItemNumber{}, txtRentalPeriod{}, txtCharge{}, txtPar{}, txtOnHand{};
    std::array<QLabel*, 7> lblStuffID{}, lblRentalDays{}, lblOutTime{}, lblReturnTime{};
    std::array<FlexGrid*, 7> grdItems{}, grdHistory{};
    std::array<QPushButton*, 7> cmdSave{}, cmdSaveR{}, cmdDelete{}, cmdClear{}, cmdHistory{}, cmdCheckOut{},
        cmdUseLast{}, cmdRentText{}, cmdSaveRText{}, cmdCloseR{};
    std::array<QToolButton*, 7> cmdOther{}, imgProfile{};
    std::array<QGroupBox*, 7> picHistory{}, picConfirm{};
    std::array<QTextEdit*, 7> txtConfirmation{};
    std::array<QToolButton*, 7> imgPrint{};
    QLineEdit* txtQuantity;

    // Tab 1.
    FlexGrid* grdSchedule;
    FlexGrid* grdParCheck;
    QCheckBox* chkShowAll;
    QGroupBox* fraRental;
    QLabel* lblCheckoutDate;
    QLabel* lblCheckoutTime;
    QLabel* lblStuffType;
    QLabel* lblPeriodRate;
    QLabel* lblGuestCharge;
    QLabel* lblReturnDate;
    QPushButton* cmdChangeDate;
    QPushButton* cmdCheckIn;

    // Tab 5.
    std::array<QRadioButton*, 2> optSearchBy{};
    QPushButton* cmdSearch;
    FlexGrid* grdSearch;
    QToolButton* imgExtract;

    // Tab 6.
    QCheckBox* chkPrintCheckOut;
    QCheckBox* chkPrintCheckIn;

    // Window state.
    int m_currentTab = 1;
    int m_currentIndex = 0;
    bool FillingFields = false;
    bool m_tabBusy = false, m_searchBusy = false, m_printBusy = false;
    bool m_quiet = false;
    QString LastGuestName, LastGuestRoom;
    std::array<int, 7> m_chosenRow{};      // the item row chosen in each item grid (0 none)
    std::array<bool, 7> m_chosenOut{};     // and whether that item is out
    ShownLoan m_shownLoan;                 // the loan the return panel shows
    // A return or return-info update found the loan shown no longer open: says so and lists
    // the items out again.
    void loanMovedMeanwhile();
};

} // namespace brv
