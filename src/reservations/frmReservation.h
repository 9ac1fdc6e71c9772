// The reservation window: the booking grid of one list on one date with its bookings (tab 1)
// and the definition of list types and their items with the purge of old reservation data
// (tab 5). Its tab strip guards each tab with the user's Others right n + 15.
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
class QTabBar;
class QToolButton;

namespace brv {

class FlexGrid;
class ReservationBookingPage;
class ReservationSetupPage;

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

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend class ReservationBookingPage;
    friend class ReservationSetupPage;

    void Form_Load(const ReservationRequest& request);
    void selectTab(int n);
    void FillBookingGrid();
    void placeBookings(const std::vector<BookingRow>& rows, bool empty);
    void emptyGrid();
    void hideRowFigures();
    void showRowFigures();
    void refillAvailTypes();
    bool book();
    void unbook();
    void fillItems(qint32 resTypeId);
    void clearItem();
    void fillResTypes();
    qint32 number(const QLabel* label) const;
    int calendarColumn(const QString& item) const;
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
    std::array<QPushButton*, 2> cmdSave{};
    std::array<QPushButton*, 2> cmdDelete{};
    std::array<QPushButton*, 2> cmdClear{};
    FlexGrid* grdItems;
    QLineEdit* txtSequence;
    QLineEdit* txtItemName;
    QLabel* lblItemLimit;  // "(Max 20 Characters)"
    QPushButton* cmdResequence;
    QLabel* lblResTypeID;
    QLabel* lblResItemID;
    QPushButton* cmdDeleteRes;

    // Window state.
    int m_currentTab = 1;
    int m_setupListKind = 0;
    int m_setupInterval = 3;
    QString m_bookingListName;
    bool m_tabSwitchBusy = false;
    bool m_quiet = false;  // filling boxes in code: their handlers stay still
    std::vector<int> m_tabNumbers;
    std::optional<ResTypeSetup> m_list;  // the list loaded on tab 1
    qint32 m_shownAvailable = 0;
};

} // namespace brv
