// The pages of the timed services window, one part each (see frmTimedService.h).
#pragma once
#include "requests/frmTSCalendar.h"

#include <QDate>
#include <QString>
#include <QWidget>
#include <array>

class QCheckBox;
class QHBoxLayout;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTextEdit;
class QToolButton;

namespace brv {

class FlexGrid;
class frmTimedService;

// A date box with its drop-down button, named by their index, in a row of their own.
QHBoxLayout* TSDateBoxRow(QWidget* page, QLineEdit*& box, QToolButton*& button, int index);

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

// The provider and location sheets page: the two sheet dates (today as the tab is entered).
class TSSheetsPage : public QWidget {
    Q_OBJECT
public:
    TSSheetsPage(frmTimedService& w, QWidget* parent);
    QLineEdit* txtSelect10;
    QLineEdit* txtSelect13;
    QToolButton* picDropDown10;
    QToolButton* picDropDown13;
};

// The administration page: bookings dated before its date are purged.
class TSPurgePage : public QWidget {
    Q_OBJECT
public:
    TSPurgePage(frmTimedService& w, QWidget* parent);
    QLineEdit* txtSelect12;
    QToolButton* picDropDown12;
};

} // namespace brv
