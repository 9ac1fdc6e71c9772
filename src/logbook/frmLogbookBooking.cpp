// The entry's restaurant booking at the partner: the booking icon checks the entry, the
// user's and the hotel's partner numbers and the booking rows, opens the booking window and
// saves the booking into the entry; the booked marker releases an entry from its booking.
#include "logbook/frmLogbook.h"

#include "app/AppState.h"
#include "app/HandoverState.h"
#include "app/OptionKeys.h"
#include "app/Options.h"
#include "app/UserState.h"
#include "common/modCommon.h"
#include "platform/UiService.h"
#include "platform/Vb.h"
#include "requests/frmOpenTable.h"
#include "staff/StaffMaintenance.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <cmath>

namespace brv {

namespace {

// The first row in use whose caption is the option's text; -1 when there is none.
int bookingRow(const frmLogbook& w, const TextOption& option) {
    const QString caption = GetOption(option);
    if (caption.isEmpty()) return -1;
    for (int i = 0; i < frmLogbook::kRows; ++i)
        if (!w.lblLabel[size_t(i)]->isHidden() && w.lblLabel[size_t(i)]->text() == caption) return i;
    return -1;
}

std::optional<QString> rowValue(const frmLogbook& w, const TextOption& option) {
    const int row = bookingRow(w, option);
    if (row < 0) return std::nullopt;
    return w.txtTextBox[size_t(row)]->note();
}

void setBookingRowValue(frmLogbook& w, const TextOption& option, const QString& value) {
    const int row = bookingRow(w, option);
    if (row >= 0) w.txtTextBox[size_t(row)]->setNote(value);
}

} // namespace

// Says why the entry cannot be booked now, puts the focus on the row at fault, and answers
// false; rewrites a typed time into the partner's form on the way.
bool frmLogbook::mayBookTable() {
    auto refuse = [](const QString& text) {
        Ui().msgBox(text);
        return false;
    };
    auto refuseRow = [this](int row, const QString& text) {
        Ui().msgBox(text);
        txtTextBox[size_t(row)]->setFocus();
        return false;
    };
    if (chkCancelled->isChecked()) return refuse(QStringLiteral("This Reservation has been cancelled.  Cannot go to Open Table."));
    // A second booking would replace the number of the first, the only record of a booking
    // still held at the partner.
    if (lblOpenTableID->text() > QStringLiteral("0"))
        return refuse(QStringLiteral("This entry already holds the Open Table reservation #") + lblOpenTableID->text() +
                      QStringLiteral(".  Please cancel that reservation or release this entry from it before making ") +
                      QStringLiteral("another.  Thank you."));
    if (GetOpenTableConciergeID(App().User) == 0)
        return refuse(QStringLiteral("Your Open Table ID has not been recorded.  Please use the Administration/Concierge "
                                     "Staff feature to add your Open Table ID and try again."));
    if (GetOption(opt::OTHotelID) == 0)
        return refuse(QStringLiteral("Your Property is not configured as a Open Table member.  Please use the "
                                     "Administration/Interface Options panel to add your Hotel Open Table ID and try again."));
    if (GetOption(opt::OTAreaID) == 0)
        return refuse(QStringLiteral("Your Property is not configured as a Open Table member.  Please use the "
                                     "Administration/Interface Options panel to add your Metropolitan Area Number and try "
                                     "again."));
    const int name = bookingRow(*this, opt::OTName);
    if (name < 0)
        return refuse(QStringLiteral("There is no data entry element defined for the Restaurant Name.  Please use the "
                                     "Configuration Options panel to define how we will interface with Open Table."));
    if (txtTextBox[size_t(name)]->note().trimmed().isEmpty())
        return refuseRow(name, QStringLiteral("Please enter the name of the Restaurant."));
    if (const int party = bookingRow(*this, opt::OTNumber); party >= 0) {
        const QString value = txtTextBox[size_t(party)]->note().trimmed();
        if (value.isEmpty()) return refuseRow(party, QStringLiteral("Please enter the number of persons in the party."));
        bool numeric = false;
        const double n = value.toDouble(&numeric);
        if (!numeric) return refuseRow(party, QStringLiteral("The number of persons in the party must be Numbers ONLY."));
        const double persons = std::nearbyint(n);
        if (persons < 1 || persons > 20)
            return refuseRow(party, QStringLiteral("The number of persons in the party must be in the range of from 1 through 20."));
    }
    if (const int time = bookingRow(*this, opt::OTTime); time >= 0) {
        const QString value = txtTextBox[size_t(time)]->note();
        if (value.trimmed().isEmpty()) return refuseRow(time, QStringLiteral("Please enter the requested reservation time."));
        const QString formatted = FormatTimeText(value);
        if (formatted == QLatin1String("Oops"))
            return refuseRow(time, QStringLiteral("Please enter a valid time for the reservation.  The preferred format is "
                                                  "HH:MM am/pm.  Thank you."));
        txtTextBox[size_t(time)]->setNote(formatted);
    }
    return true;
}

void frmLogbook::imgOpenTable_DblClick() {
    if (!mayBookTable()) return;
    auto request = std::make_shared<OpenTableRequest>();
    request->firstName = txtFirstName->text();
    request->lastName = txtLastName->text();
    request->referenceDate = txtSelect[0]->text();
    request->restaurant = rowValue(*this, opt::OTName);
    request->partySize = rowValue(*this, opt::OTNumber);
    request->time = rowValue(*this, opt::OTTime);
    request->phone = rowValue(*this, opt::OTPhone);
    request->notes = rowValue(*this, opt::OTNotes);
    if (!OpenModal(win::frmOpenTable, this, request) || !request->booking) return;

    // The restaurant's contact data first, then the booking over the rows it filled.
    const OpenTableBooking& booked = *request->booking;
    App().Handover.CurrentContactID = booked.contactId;
    ShowContactPane();
    cmdSendAll_Click();
    App().Handover.CurrentContactID = 0;
    setBookingRowValue(*this, opt::OTConfirmation, booked.number);
    setBookingRowValue(*this, opt::OTTime, booked.time);
    setBookingRowValue(*this, opt::OTName, booked.restaurantName);
    setBookingRowValue(*this, opt::OTNumber, QString::number(booked.partySize));
    setBookingRowValue(*this, opt::OTNotes, booked.notes);
    txtSelect[0]->setText(booked.date);
    lblOpenTableID->setText(booked.number);
    lblOTRestaurantID->setText(QString::number(booked.restaurantId));
    DataChanged = true;
    // The booking is made: a save refused here (a status message to acknowledge, a field to
    // mend) leaves it in the window for the concierge's next save.
    cmdSave_Click(2);
    cmdSave_Click(0);
    const bool held = lblOpenTableID->text() == booked.number;
    if (held) imgOTEntry->show();
    // The partner holds the booking whatever became of the save: one that the entry has not
    // stored (or no longer shows, after a reload) is told with its number, never lost.
    if (!LastSaveStored || !held)
        Ui().msgBox(QStringLiteral("The table is booked at Open Table, confirmation #") + booked.number +
                        QStringLiteral(", but this entry has not been saved with it.") +
                        (held ? QStringLiteral("  The booking stays on the screen: please save the entry.")
                              : QStringLiteral("  The entry on the screen no longer shows it: please write the "
                                               "confirmation number into the entry by hand.")) +
                        QStringLiteral("\r\n\r\nPlease note the confirmation number before you go on."),
                    vb::vbExclamation, QStringLiteral("Reservation Not Saved"));
}

void frmLogbook::imgOTEntry_DblClick() {
    const int answer = Ui().msgBox(
        QStringLiteral("If you have contacted Open Table to change this reservation you may respond to this message with a "
                       "<Yes> to remove the Open table restrictions from this entry.  This entry will no longer be "
                       "considered to be an Open Table reservation.  Press <No> to leave the entry as it is.  Thank you."),
        vb::vbYesNo);
    if (answer != vb::vbYes) return;
    lblOTRestaurantID->setText(QStringLiteral("0"));
    lblOpenTableID->setText(QStringLiteral("0"));
    DEClearRowPending = true;
    DEClearRowCaption = GetOption(opt::OTConfirmation);
    imgOTEntry->hide();
    imgOpenTable->hide();
    imgShowForm_Click();
    DEClearRowPending = false;
    DataChanged = true;
    cmdSave_Click(2);
    cmdSave_Click(0);
}

} // namespace brv
