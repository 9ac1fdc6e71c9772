// The reservation window: the booking grid of one list on one date with its bookings (tab 1),
// searches by list and dates (tab 2) and by name (tab 3), the turned-away counts and waiting
// requests (tab 4), the definition of list types and their items with the purge of old
// reservation data (tab 5), row limits (tab 6) and sign-up sheets (tab 7). Its tab strip
// guards each tab with the user's Others right n + 15.
#pragma once
#include "requests/frmReservation.h"
#include "reservations/ReservationBookings.h"

#include <QDialog>
#include <array>
#include <map>
#include <optional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QTextEdit;
class QTabBar;
class QToolButton;

namespace brv {

class FlexGrid;
struct ReservationListPrint;
class ReservationBookingPage;
class ReservationSetupPage;
class ReservationSearchPage;
class ReservationSheetPage;

// The role of a list's stored name beside its text in the list of the day's lists.
inline constexpr int kListNameRole = Qt::UserRole + 1;

class frmReservation : public QDialog {
    Q_OBJECT
public:
    explicit frmReservation(const ReservationRequest& request, QWidget* parent = nullptr);

    // The tab strip: n is the tab's number (1 the booking grid, 5 the list set-up).
    void tsTab_Click(int n);
    int currentTab() const { return m_currentTab; }
    // True when no place of the booking grid is free.
    bool WaitListed() const;
    void cmdClose_Click();

    // Tab 1.
    void txtSelect_Change(int index);
    void picDropDown_Click(int index);
    void cboAvailType_Click();
    void grdCalendar_DblClick(int row, int col);
    void cboFrom_Click();
    void optPM_Click(int k);
    void cmdBook_Click();
    void cmdClearRes_Click();

    // Tab 5.
    void optType_Click(int k);
    void optMinutes_Click(int k);
    void cboTime_Click(int index);
    void chkOption_Click(int k);
    void lstResType_Click();
    void grdItems_Click(int row);
    void cmdSave_Click(int index);
    void cmdDelete_Click(int index);
    void cmdClear_Click(int index);
    void cmdResequence_Click();
    void cmdDeleteRes_Click();
    void cmdSUS_Click();

    // Tab 1: the wait list and the turned-away counter.
    void cmdWaitList_Click();
    void cmdIU_Click();

    // Tabs 2, 3 and 4: index 0 the list search, 1 the counts and wait list, 2 the name search.
    void cmdSearch_Click(int index);
    void cboCategory_Click();
    void grdSearch_Click(int col);
    void grdUnavailable_Click(int col);
    void cmdExport_Click();
    void imgPrint_DblClick(int index);

    // Tab 6.
    void ResetRowLimits();
    void cboRowType_Click();
    void grdRowLimits_Click(int row, int col);

    // Tab 7.
    void lstCorrespondence_Click();
    void cmdSaveSU_Click();
    void cmdPrint_Click();
    void cmdDocLink_Click();
    void grdDocument_DblClick(int row);

protected:

private:
    friend class ReservationBookingPage;
    friend class ReservationSetupPage;
    friend class ReservationSearchPage;
    friend class ReservationSheetPage;

    void Form_Load(const ReservationRequest& request);
    void selectTab(int n);
    void FillBookingGrid();
    void placeBookings(const std::vector<BookingRow>& rows, bool empty);
    void emptyGrid();
    void hideRowFigures();
    void showRowFigures();
    // The booking tab's lists offered on its date, filled quietly with none chosen; false when
    // they could not be read (its box shown).
    bool fillAvailTypes();
    void refillAvailTypes();
    // A list type or its items changed on the set-up tab: the other tabs' lists of list types
    // are filled again, each keeping its choice while that is still there; the booking grid
    // is read again when its list is the one changed (changedList, 0 for any).
    void listTypesChanged(qint32 changedList);
    bool book();
    void unbook();
    void fillItems(qint32 resTypeId);
    void clearItem();
    void fillResTypes();
    qint32 number(const QLabel* label) const;
    void enterTab(int n);
    void fillAllLists(QComboBox* box);
    void clearResults(int tab);
    // The search's From and Through; nothing after the message (dates required) or when the
    // dates are to be ignored (the name search).
    struct Range {
        QDate from, through;
    };
    std::optional<Range> searchRange(int fromIndex, int throughIndex, bool required);
    void weekdayCheck();
    void FillRowLimitGrid();
    void selectRowLimit(int row);
    void saveRowLimit();
    void fillSheets();
    void clearSheet();
    void deleteSheet();
    void fillDocuments();
    void applyOffered();
    ReservationListPrint listPrintValue(int index) const;
    int calendarColumn(const QString& item) const;
    int calendarRow(const QString& place) const;
    QString storedItemName(qint32 itemId) const;
    bool isTimedList() const;
    bool option(ResOption o) const;

    // The frame.
    QLabel* lblCaption9;
    QTabBar* tsTab;
    QStackedWidget* frames;
    std::map<int, QWidget*> picFrame;  // by tab number
    QPushButton* cmdClose;
    QToolButton* imgLogbook;
    QToolButton* imgIcon;
    std::array<QLineEdit*, 11> txtSelect{};
    std::array<QToolButton*, 11> picDropDown{};

    // Tab 1.
    QComboBox* cboAvailType;
    QLineEdit* txtReservation;
    QLabel* lblFrom;  // the from row's label: the column header and ":"
    QComboBox* cboFrom;
    QLabel* lblThrough;
    QComboBox* cboThrough;
    QLabel* lblVenue;
    QComboBox* cboVenue;
    QLabel* lblThroughDate;
    QLineEdit* txtCost;
    std::array<QLabel*, 22> lblCaption{};  // 3 the price caption, 16 .. 21 the row figures
    QGroupBox* fraMultiplier;
    std::array<QRadioButton*, 5> optPM{};  // 1 .. 4
    QPushButton* cmdBook;
    QPushButton* cmdClearRes;
    QPushButton* cmdWaitList;
    QPushButton* cmdIU;
    FlexGrid* grdCalendar;
    QLabel* lblReservationID;
    QLabel* lblWaitListID;
    QLabel* lblCost;

    // Tab 5.
    QListWidget* lstResType;
    QLineEdit* txtResType;
    std::array<QRadioButton*, 2> optType{};
    QGroupBox* fraMinutes;
    std::array<QRadioButton*, 5> optMinutes{};
    std::array<QComboBox*, 12> cboTime{};  // 6 .. 11
    QLabel* lblStartTime;
    QLabel* lblEndTime;
    QLabel* lblPrice;  // "Price per Unit:" or "Default Row Total:"
    QLineEdit* txtPrice;
    QLabel* lblColumnHeaderCaption;
    QLineEdit* txtColumnHeader;
    std::array<QCheckBox*, 7> chkWorkSchedule{};
    QLabel* lblWorkSchedule;
    std::array<QCheckBox*, 5> chkOption{};
    std::array<QPushButton*, 3> cmdSave{};    // 2 the row limit
    std::array<QPushButton*, 3> cmdDelete{};  // 2 the sign-up sheet
    std::array<QPushButton*, 3> cmdClear{};   // 2 the sign-up sheet
    FlexGrid* grdItems;
    QLineEdit* txtSequence;
    QLineEdit* txtItemName;
    QLabel* lblItemLimit;  // "(Max 20 Characters)"
    QPushButton* cmdResequence;
    QLabel* lblResTypeID;
    QLabel* lblResItemID;
    QPushButton* cmdDeleteRes;
    QPushButton* cmdSUS;

    // Tabs 2, 3 and 4.
    QComboBox* cboCategory;
    FlexGrid* grdSearch;
    QLabel* lblHeader;
    QPushButton* cmdExport;
    QLineEdit* txtName;
    FlexGrid* grdByName;
    QLabel* lblHeaderN;
    QComboBox* cboCategoryU;
    FlexGrid* grdUnavailable;
    FlexGrid* grdWaitList;
    std::array<QPushButton*, 3> cmdSearch{};
    std::array<QPushButton*, 5> imgPrint{};

    // Tab 6.
    QComboBox* cboRowType;
    QLabel* lblDoW;
    FlexGrid* grdRowLimits;
    QLineEdit* txtRowLimit;
    QLabel* lblRowTime;
    QLabel* lblResRowID;

    // Tab 7.
    QListWidget* lstCorrespondence;
    QLineEdit* txtCorrespondenceName;
    QTextEdit* txtCorrespondence;
    QLineEdit* txtAttendees;
    QPushButton* cmdSaveSU;
    QPushButton* cmdPrint;
    FlexGrid* grdDocument;
    QPushButton* cmdDocLink;
    QLabel* lblCorrespondenceID;

    // Window state.
    int m_currentTab = 1;
    int m_setupListKind = 0;
    int m_setupInterval = 3;
    qint32 m_bookingListId = 0;  // the list chosen on the booking tab, chosen again after a date change
    // The booking grid's keys, never read back from what its cells show: the place of each row
    // (a slot, or an item of an item list), the item of each column of a timed list (from 1),
    // and the booking in each taken cell.
    QStringList m_rowPlaces;
    QStringList m_columnItems;
    std::map<std::pair<int, int>, qint32> m_cellBooking;
    bool m_tabSwitchBusy = false;
    bool m_quiet = false;  // filling boxes in code: their handlers stay still
    std::vector<int> m_tabNumbers;
    std::optional<ResTypeSetup> m_list;  // the list loaded on tab 1
    qint32 m_shownAvailable = 0;
    std::optional<ResTypeValue> m_rowType;  // the list chosen on tab 6
    QDate m_rowLimitDate;                   // the date tab 6's grid was built for
    qint32 m_rowLimitList = 0;              // and its list
    bool m_printBusy = false;
};

} // namespace brv
