// The pages of the timed services window, one part each (see frmTimedService.h).
#pragma once
#include "requests/frmTSCalendar.h"
#include "timedservices/WeekSchedule.h"

#include <QDate>
#include <QString>
#include <QWidget>
#include <array>
#include <functional>

class QCheckBox;
class QHBoxLayout;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QRadioButton;
class QPushButton;
class QTextEdit;
class QToolButton;

namespace brv {

class FlexGrid;
class frmTimedService;
class TSWeekEditor;

// Lays out a grid of the timed services windows by its name (headers, widths, alignment, the
// week grids' day names); other grids are left alone.
void FormatTimedServiceGrid(FlexGrid* grid);

// A date box with its drop-down button, named by their index, in a row of their own.
QHBoxLayout* TSDateBoxRow(QWidget* page, QLineEdit*& box, QToolButton*& button, int index);

// Fills a list box again (fill adds the entries to the emptied box) and chooses again the
// entry of the ID chosen before, while there is one; no handler of the box runs. True when
// the choice was kept (or there was none).
bool RefillKeepingChoice(QComboBox* box, const std::function<void()>& fill);

// The booking page: a provider's day in 10-minute rows for a date, category and service,
// with the meal break and the day's bookings painted in; a free row starts a booking, a
// booked row opens it. The page keeps its state in its controls.
class TSBookingPage : public QWidget {
    Q_OBJECT
public:
    TSBookingPage(frmTimedService& w, QWidget* parent);

    QLineEdit* dateBox() const { return txtSelect11; }
    QToolButton* dropDown() const { return picDropDown11; }

    void txtSelect11_Change();
    void cboCategorySS_Click();
    void cboServiceSS_Click();
    void cboProviderSS_Click();
    // A click on a grid row (row 0 the header).
    void grdSAvail_Click(int row);
    // Save 0, Clear 2, Delete 3.
    void cmdBookSS_Click(int index);
    void cmdUseLG_Click();
    void cmdCheckCal_Click();
    void imgProfile_DblClick();
    void imgLogbook_DblClick();
    void ClearBooking();
    // The category, service and provider lists filled again as the page is shown, keeping
    // what was chosen, so that what the other pages added is offered; a choice that is gone
    // empties the lists below it and the day's grid.
    void refillLists();

    // The calendar's way back: the slot's date, category, service and provider are chosen
    // through this page's own handlers, then its row; false after a refusal (message shown).
    bool SelectFromCalendar(const TimedServiceSlot& slot);
    // Opens a booking picked on the calendar; false when it is gone.
    bool OpenFromCalendar(qint32 bookingId);

private:
    // The guest remembered from the page for "Use Last Guest Info".
    struct LastGuest {
        QString firstName, lastName, instructions;
        qint32 profileId = 0;
    };

    void captureLastGuest();
    void captureLastGuest(const QString& first, const QString& last, qint32 profileId, const QString& instructions);
    QDate referenceDate() const;
    bool dateIsValid() const;
    qint32 chosenId(const QComboBox* box) const;
    void emptyCombo(QComboBox* box);
    bool chooseById(QComboBox* box, qint32 id);
    void cutGrid();
    // Lays out the provider's rows for the date and paints the day's bookings onto them;
    // the service time is emptied and the highlight turned off.
    void paintGrid();
    int findTimeRow(const QString& time) const;
    // The row checks of a click: true when the row may be chosen (a message otherwise).
    bool rowAvailable(int row);
    void startNewBooking();
    void loadBooking(qint32 id);
    void save();
    void deleteBooking();
    void fieldChanged();

    frmTimedService& w;
    LastGuest m_last;
    bool m_quiet = false;

    QLineEdit* txtSelect11;
    QToolButton* picDropDown11;
    QComboBox *cboCategorySS, *cboServiceSS, *cboProviderSS;
    QLabel *lblDurationSS, *lblPriceSS, *lblLocationName, *lblGenderSS, *lblServiceTime;
    FlexGrid* grdSAvail;
    QLineEdit *txtLastName, *txtFirstName, *txtGratuity, *txtConfirmation, *txtPOSNumber;
    QTextEdit* txtInstructions;
    std::array<QCheckBox*, 3> chkStuff{};
    QToolButton *imgProfile, *imgLogbook;
    std::array<QPushButton*, 4> cmdBookSS{};
    QPushButton *cmdCheckCal, *cmdUseLG;
    QLabel *lblTimedServiceID, *lblProfileID, *lblLogLinkID, *lblLocationID, *lblDuration, *lblCommission;
    QLabel *lblStartDate, *lblEndDate, *lblStartDateSM, *lblEndDateSM;
};

// The provider and location sheets page: the two sheet dates (today as the tab is entered)
// and their print buttons, offered once the sheet reports are registered.
class TSSheetsPage : public QWidget {
    Q_OBJECT
public:
    TSSheetsPage(frmTimedService& w, QWidget* parent);
    // Shows the buttons of the reports on offer; false when neither is.
    bool offerPrints();
    // 0: provider sheets, 1: location sheets.
    void cmdPrintPS_Click(int index);

    QLineEdit* txtSelect10;
    QLineEdit* txtSelect13;
    QToolButton* picDropDown10;
    QToolButton* picDropDown13;

private:
    frmTimedService& w;
    std::array<QPushButton*, 2> cmdPrintPS{};
};

// The administration page: bookings dated before its date are purged.
class TSPurgePage : public QWidget {
    Q_OBJECT
public:
    TSPurgePage(frmTimedService& w, QWidget* parent);
    void cmdDeleteTS_Click();
    QLineEdit* txtSelect12;
    QToolButton* picDropDown12;

private:
    QPushButton* cmdDeleteTS;
};

// The services page: the catalogue of bookable services, a grid of all of them and the
// fields of the one open ("0": a new one).
class TSServicesPage : public QWidget {
    Q_OBJECT
public:
    TSServicesPage(frmTimedService& w, QWidget* parent);
    // As the tab is entered: the grid and the lists, each only when empty.
    void prepare();
    // A data row opens its service; the header (col: the column clicked, -1 the mouse's)
    // sorts the rows.
    void grdServices_Click(int row, int col = -1);
    void cmdSaveS_Click();
    void cmdDeleteS_Click();
    void cmdClear_Click();
    // 0: the category list, 1: the location list.
    void cmdOther_Click(int index);

private:
    void loadGrid();
    static void chooseText(QComboBox* box, const QString& text);

    frmTimedService& w;
    QLineEdit *txtNameS, *txtPriceS;
    QComboBox *cboCategoryS, *cboVenueS, *cboDurationS;
    std::array<QPushButton*, 2> cmdOther{};
    FlexGrid* grdServices;
    QPushButton *cmdSaveS, *cmdDeleteS, *cmdClear4;
    QLabel* lblServiceID;
};

// The providers page: a provider's name, gender, commission and default week (set a day or
// every working day from the chosen times), its dated exceptions with a preview of each, and
// the schedule exceptions window.
class TSProvidersPage : public QWidget {
    Q_OBJECT
public:
    TSProvidersPage(frmTimedService& w, QWidget* parent);
    void prepare();
    // 0 Set Day, 1 Set All, 2 Save, 3 Set Schedule Exceptions.
    void cmdSaveP_Click(int index);
    void cmdDeleteP_Click();
    void cmdClear_Click();
    void lstProvider_Click();
    void grdSchedule_Click(int row);
    void grdScheduleDates_Click(int row);
    // Rereads the open provider's dated exceptions.
    void BuildScheduleGrids();

private:
    void loadProviders();
    void showWeek(FlexGrid* grid, const WeekGrid& week);

    frmTimedService& w;
    QListWidget* lstProvider;
    QLineEdit *txtNameP, *txtCommission;
    std::array<QRadioButton*, 2> optGender{};
    TSWeekEditor* m_week; // the default week
    QLabel* lblProviderID;
    FlexGrid *grdScheduleDates, *grdCalSchedule;
    std::array<QPushButton*, 4> cmdSaveP{};
    QPushButton *cmdDeleteP, *cmdClear3;
    bool m_quiet = false;
};

// The provider services page: the services a provider performs, all or those listed.
class TSProviderServicesPage : public QWidget {
    Q_OBJECT
public:
    TSProviderServicesPage(frmTimedService& w, QWidget* parent);
    void prepare();
    void cboProvider_Click();
    void chkAll_Click();
    void lstCategories_DblClick();
    void lstSelected_DblClick();
    void cmdSave_Click();

private:
    frmTimedService& w;
    QComboBox* cboProvider;
    QListWidget *lstCategories, *lstSelected;
    QCheckBox* chkAll;
    QPushButton* cmdSave3;
    QLabel* lblProvidersID;
    bool m_quiet = false;
};

// The logbook links page: for a timed-service category, the logbook category its bookings
// are entered in and the data-entry caption that takes each booking value. The loaded link's
// key is this page's own.
class TSLogLinkPage : public QWidget {
    Q_OBJECT
public:
    TSLogLinkPage(frmTimedService& w, QWidget* parent);
    void prepare();
    void cboCategoryTS_Click();
    void cboCategoryLS_Click();
    void cmdSave_Click();

private:
    void fillElements();

    frmTimedService& w;
    QComboBox *cboCategoryTS, *cboCategoryLS;
    std::array<QLabel*, 10> lblTSLink{};
    std::array<QComboBox*, 10> cboDEElement{};
    QPushButton* cmdSave4;
    QLabel* lblTSLinkID;
    bool m_quiet = false;
};

} // namespace brv
