// The logbook entry window's bookings with partners (EntryBookingLinksUi.h).
#include "logbook/EntryBookingLinksUi.h"
#include "logbook/EntryWindowHostUi.h"
#include "logbook/EntryWindowTextsUi.h"
#include "logbook/LimousineDispatch.h"
#include "logbook/LogbookEntries.h"

#include "app/AppState.h"
#include "app/ErrorBoxes.h"
#include "app/OptionKeys.h"
#include "app/Options.h"
#include "app/UserState.h"
#include "common/DeskPictures.h"
#include "common/frmCalendar.h"
#include "common/modCommon.h"
#include "contacts/ContactStore.h"
#include "platform/Clock.h"
#include "platform/Launcher.h"
#include "platform/RunningHandlers.h"
#include "platform/UiService.h"
#include "platform/Vb.h"
#include "requests/frmOTCancel.h"
#include "requests/frmOpenTable.h"
#include "requests/frmReservation.h"
#include "security/Rights.h"
#include "staff/StaffMaintenance.h"

#include <QDateTime>
#include <QLabel>
#include <QPointer>
#include <QToolButton>
#include <QWidget>
#include <cmath>

namespace brv {

using namespace entry_window;

namespace {

// The desk's own saves of what came of a request are not the user's doing: the idle log-off
// counts the user idle as before them. Unless an idle warning came and was answered inside one
// (a box the save showed stood that long): the user is at the desk, and the stamp that answer
// made stays; put back, the stamp the warning was shown for would log a present user off on the
// next tick without a warning.
class IdleTimeKept {
public:
    IdleTimeKept() : m_stamp(App().LastActivityTime), m_warnedFor(App().IdleWarningShownFor) {}
    ~IdleTimeKept() {
        if (App().IdleWarningShownFor == m_warnedFor) App().LastActivityTime = m_stamp;
    }
    IdleTimeKept(const IdleTimeKept&) = delete;
    IdleTimeKept& operator=(const IdleTimeKept&) = delete;

private:
    QDateTime m_stamp, m_warnedFor;
};

} // namespace

EntryBookingLinks::EntryBookingLinks(EntryWindowHost& host, const Controls& controls) : m_host(host), m_c(controls) {
    // The pictures act on a click, and on a double-click once.
    OnPictureClick(m_c.imgODS, [this] { imgODS_DblClick(); });
    OnPictureClick(m_c.imgOpenTable, [this] { imgOpenTable_DblClick(); });
    OnPictureClick(m_c.imgOTEntry, [this] { imgOTEntry_DblClick(); });
    QObject::connect(m_c.imgResCheck, &QToolButton::clicked, m_c.imgResCheck, [this] { imgResCheck_Click(); });
}

// ---- The restaurant booking ----------------------------------------------------------------

int EntryBookingLinks::bookingRow(const TextOption& option) const {
    const QString caption = GetOption(option);
    if (caption.isEmpty()) return -1;
    for (int i = 0; i < EntryPrint::kFields; ++i)
        if (m_host.rowInUse(i) && m_host.rowCaption(i) == caption) return i;
    return -1;
}

std::optional<QString> EntryBookingLinks::bookingRowValue(const TextOption& option) const {
    const int row = bookingRow(option);
    if (row < 0) return std::nullopt;
    return m_host.rowValue(row);
}

void EntryBookingLinks::setBookingRowValue(const TextOption& option, const QString& value) {
    const int row = bookingRow(option);
    if (row >= 0) m_host.setRowValue(row, value);
}

// Says why the entry cannot be booked now, puts the focus on the row at fault, and answers
// false; rewrites a typed time into the partner's form on the way.
bool EntryBookingLinks::mayBookTable() {
    auto refuse = [](const QString& text) {
        Ui().msgBox(text);
        return false;
    };
    auto refuseRow = [this](int row, const QString& text) {
        const QPointer<QWidget> entry = m_host.entryWindow();
        Ui().msgBox(text);
        if (entry) m_host.focusRow(row);
        return false;
    };
    if (m_host.editedEntry().shown.cancelled) return refuse(QStringLiteral("This Reservation has been cancelled.  Cannot go to Open Table."));
    // The booking's rows are found by the captions the design gives them now.
    if (m_host.followDesign()) return false;
    // A second booking would replace the number of the first, the only record of a booking
    // still held at the partner.
    if (m_c.lblOpenTableID->text() > QStringLiteral("0"))
        return refuse(QStringLiteral("This entry already holds the Open Table reservation #") + m_c.lblOpenTableID->text() +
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
    const int name = bookingRow(opt::OTName);
    if (name < 0)
        return refuse(QStringLiteral("There is no data entry element defined for the Restaurant Name.  Please use the "
                                     "Configuration Options panel to define how we will interface with Open Table."));
    if (m_host.rowValue(name).trimmed().isEmpty())
        return refuseRow(name, QStringLiteral("Please enter the name of the Restaurant."));
    if (const int party = bookingRow(opt::OTNumber); party >= 0) {
        const QString value = m_host.rowValue(party).trimmed();
        if (value.isEmpty()) return refuseRow(party, QStringLiteral("Please enter the number of persons in the party."));
        bool numeric = false;
        const double n = value.toDouble(&numeric);
        if (!numeric) return refuseRow(party, QStringLiteral("The number of persons in the party must be Numbers ONLY."));
        const double persons = std::nearbyint(n);
        if (persons < 1 || persons > 20)
            return refuseRow(party, QStringLiteral("The number of persons in the party must be in the range of from 1 through 20."));
    }
    const int time = bookingRow(opt::OTTime);
    QString formatted;
    if (time >= 0) {
        const QString value = m_host.rowValue(time);
        if (value.trimmed().isEmpty()) return refuseRow(time, QStringLiteral("Please enter the requested reservation time."));
        formatted = FormatTimeText(value);
        if (formatted == QLatin1String("Oops"))
            return refuseRow(time, QStringLiteral("Please enter a valid time for the reservation.  The preferred format is "
                                                  "HH:MM am/pm.  Thank you."));
    }
    m_agreedBeside.clear();
    // A booking not made leaves the entry as it was: the time is written as booked only then.
    if (!mayBookBesideStored()) return false;
    if (time >= 0) m_host.setRowValue(time, formatted);
    return true;
}

bool EntryBookingLinks::mayBookBesideStored() {
    // Another workstation may have booked the entry since this window read it: the booking as
    // stored now is said before a second table is asked of the partner.
    if (m_host.logId() <= 0) return true;
    const StoredBooking read = StoredOpenTableID(m_host.logId());
    // Unread, the booking as stored is not known: nothing is asked of the partner now.
    if (!read.read) {
        Ui().msgBox(QStringLiteral("The entry's booking as stored could not be read just now, so no table was asked of "
                                   "Open Table.  Please try again in a moment."),
                    vb::vbExclamation, QStringLiteral("Not Booked"));
        return false;
    }
    const QString& stored = read.number;
    if (!HoldsBooking(stored) || stored == m_c.lblOpenTableID->text() || stored == m_host.bookingAsRead() ||
        stored == m_agreedBeside)
        return true;
    const QPointer<QWidget> entry = m_host.entryWindow();
    const int answer = Ui().msgBox(
        QStringLiteral("This entry was booked at Open Table at another workstation after you opened it: reservation #") + stored +
            QStringLiteral(".  A new booking would hold a second table for the guest, stored in an entry of its own.\r\n\r\n"
                           "Book a second table all the same?"),
        vb::vbYesNo | vb::vbExclamation | vb::vbDefaultButton2, QStringLiteral("Already Booked"));
    // The question is a wait the window, or the session, may not outlive.
    if (answer != vb::vbYes || !entry || HandlerOfEndedSession()) return false;
    m_agreedBeside = stored;
    return true;
}

void EntryBookingLinks::imgOpenTable_DblClick() {
    if (!mayBookTable()) return;
    auto request = std::make_shared<OpenTableRequest>();
    const EntryPrint shown = m_host.editedEntry().shown;
    request->firstName = shown.firstName;
    request->lastName = shown.lastName;
    request->referenceDate = shown.reference;
    request->restaurant = bookingRowValue(opt::OTName);
    request->restaurantId = m_c.lblOTRestaurantID->text().toInt();
    request->partySize = bookingRowValue(opt::OTNumber);
    request->time = bookingRowValue(opt::OTTime);
    request->phone = bookingRowValue(opt::OTPhone);
    request->notes = bookingRowValue(opt::OTNotes);
    // The window may be ended while the booking waits for the partner, or while a box stands
    // after it (the idle log-off ends windows then): what came of the booking is kept in the
    // entry as soon as the partner has answered, and a booking that the entry could not take is
    // told, never lost. Nothing of the entry is read once it has gone.
    const QPointer<QWidget> entry = m_host.entryWindow();
    request->keep = [this, entry](const OpenTableRequest& answered) {
        if (!entry) return BookingKept::EntryGone;
        return answered.booking ? keepBooking(*answered.booking) : keepWarning(answered);
    };
    // The booking window may stand a while: as the user books, the entry's booking is read as
    // stored once more, and another workstation's said before the partner is asked.
    request->mayBook = [this, entry] { return entry && mayBookBesideStored(); };
    OpenModal(win::frmOpenTable, entry, request);
    // A log-off came meanwhile: the entry, held for its owner, keeps what it shows; nothing more
    // is said or saved for whoever is at the desk now.
    if (HandlerOfEndedSession()) return;
    const bool savedNow =
        entry &&
        (request->kept == BookingKept::OnScreen || request->kept == BookingKept::Recorded || request->kept == BookingKept::Copied) &&
        saveAfterTheHold();
    // The save's own boxes are waits: a log-off may have come in them too.
    if (!request->booking || HandlerOfEndedSession()) return; // a warning: its box has told it, and the entry holds it
    const QString number = request->booking->number;
    const QString lead = QStringLiteral("The table is booked at Open Table, confirmation #") + number;
    const QString noteIt = QStringLiteral("\r\n\r\nPlease note the confirmation number before you go on.");
    BookingKept kept = request->kept;
    // Nothing of an entry gone during the save's wait is read.
    if (kept == BookingKept::OnScreen && !entry) kept = BookingKept::EntryGone;
    if ((kept == BookingKept::OnScreen || kept == BookingKept::Copied) && m_c.lblOpenTableID->text() != number)
        kept = BookingKept::NoLongerShown;
    QString told;
    switch (kept) {
    case BookingKept::NotAsked:
    case BookingKept::Stored: return;
    case BookingKept::EntryGone:
        told = lead + QStringLiteral(", but its entry was closed before it could be saved with it.  Please write the "
                                     "confirmation number into the entry by hand.");
        break;
    case BookingKept::OnScreen:
        if (savedNow) return;
        if (m_host.logId() > 0 && !LogEntryStored(m_host.logId())) {
            // Its save cannot succeed: the number must find another home.
            told = lead + QStringLiteral(", but its entry was deleted at another workstation, so it could not be saved "
                                         "with it.  Please write the confirmation number into a new entry for the "
                                         "guest, or cancel the reservation with Open Table.");
            break;
        }
        told = lead + QStringLiteral(", but this entry has not been saved with it.  The booking stays on the screen: "
                                     "please save the entry.");
        break;
    case BookingKept::Recorded:
        // Saved, or reloaded as stored (the number with it): nothing waits on the screen.
        if (savedNow || !entry->property("hasUnsavedChanges").toBool()) return;
        told = lead + QStringLiteral(", and the number is stored with the entry, but the entry's other changes have not "
                                     "been saved: they are still on the screen.");
        break;
    case BookingKept::NoLongerShown:
        told = lead + QStringLiteral(", but this entry has not been saved with it.  The entry on the screen no longer "
                                     "shows it: please write the confirmation number into the entry by hand.");
        break;
    case BookingKept::Copied:
        told = lead + QStringLiteral(".  Another workstation booked this entry meanwhile (Open Table reservation #") +
               m_otherBooking +
               QStringLiteral("), so the new reservation is stored in an entry of its own, a copy of this one, which this "
                              "window now shows.  Open Table holds both tables: please cancel the one not wanted from its "
                              "entry.");
        break;
    }
    Ui().msgBox(told + noteIt, vb::vbExclamation,
                kept == BookingKept::Copied ? QStringLiteral("Reservation Stored Apart") : QStringLiteral("Reservation Not Saved"));
}

// The saves that keep what came of a booking are the desk's own, not the user's doing: the idle
// log-off, which waits for them, counts the user idle as before. They ask nobody: a save that
// would ask anything (a refusal, a question, a card number to screen, a status message to
// acknowledge, another workstation's change or write) stops there unasked, and the entry stays
// on the screen changed and unsaved, for the save after the log-off's wait.
bool EntryBookingLinks::saveAsTheDesk(const QString& note) {
    const QPointer<QWidget> entry = m_host.entryWindow();
    const IdleTimeKept idle;
    bool noted = note.isEmpty(), stored = false;
    try {
        const AskNobody nobody;
        m_host.save(EntryWindowHost::SaveStep::Panel);
        // After the panel's save, which writes its rows into the entry's text.
        if (entry && !noted) {
            m_host.addToTypedNote(note);
            m_host.markChanged();
            noted = true;
        }
        stored = entry && m_host.save(EntryWindowHost::SaveStep::Entry);
    } catch (const NobodyToAsk&) {
        stored = false;
    }
    // Stopped before the note joined: it waits in the note being typed.
    if (entry && !noted) {
        m_host.addToTypedNote(note);
        m_host.markChanged();
    }
    return stored;
}

bool EntryBookingLinks::saveAfterTheHold() {
    // As the user's Save saves it: the rows the panel holds join the entry first, and whatever
    // the save asks is an ordinary box, which the idle log-off ends as it ends any (the entry
    // then held for its owner, as every unsaved entry is).
    const IdleTimeKept idle;
    return m_host.save(EntryWindowHost::SaveStep::Entry);
}

BookingKept EntryBookingLinks::keepBooking(const OpenTableBooking& booked) {
    // A design saved while the partner answered: the rows take its captions first, so that the
    // booking's rows are found as the partner's options now name them.
    m_host.followDesign(true);
    // The restaurant's contact data first, then the booking over the rows it filled.
    m_host.takeContact(booked.contactId);
    setBookingRowValue(opt::OTConfirmation, booked.number);
    setBookingRowValue(opt::OTTime, booked.time);
    setBookingRowValue(opt::OTName, booked.restaurantName);
    setBookingRowValue(opt::OTNumber, QString::number(booked.partySize));
    setBookingRowValue(opt::OTNotes, booked.notes);
    // A date the desk could not read never empties the entry's own.
    if (!booked.date.isEmpty()) m_host.setReferenceDate(booked.date);
    m_c.lblOpenTableID->setText(booked.number);
    m_c.lblOTRestaurantID->setText(QString::number(booked.restaurantId));
    m_c.imgOTEntry->show();
    m_host.markChanged();
    // Whichever save stores the number writes its line in the entry's history.
    const QString reason = QStringLiteral("Open Table reservation #") + booked.number + QStringLiteral(" at ") +
                           booked.restaurantName + QStringLiteral(" on ") + (booked.date.isEmpty() ? booked.dateAsSent : booked.date) +
                           QStringLiteral(" at ") + booked.time +
                           QStringLiteral(" for ") + QString::number(booked.partySize) + QStringLiteral(" was confirmed.");
    m_host.notePartnerLine(reason);
    // The booking is made: a save that stops (a status message to acknowledge, a field to
    // mend) leaves it in the window for the save after the wait.
    const QPointer<QWidget> entry = m_host.entryWindow();
    const bool stored = saveAsTheDesk();
    if (!entry) return BookingKept::EntryGone;
    if (stored) return BookingKept::Stored;
    // The entry's save would have asked: what the partner reported is written all the same, by
    // itself, so that no question, log-off or close afterwards loses it.
    // The booking's lines go into the stored note beside what another workstation may have saved.
    std::vector<int> lines;
    for (const TextOption* option : {&opt::OTName, &opt::OTNumber, &opt::OTTime, &opt::OTConfirmation})
        if (const int row = bookingRow(*option); row >= 0) lines.push_back(row);
    const PartnerRecord record = m_host.recordPartnerOutcome(booked.number, std::nullopt, reason, lines);
    switch (record.kind) {
    case PartnerRecord::Kind::Failed: return BookingKept::OnScreen;
    case PartnerRecord::Kind::Written: return BookingKept::Recorded;
    case PartnerRecord::Kind::Copied: m_otherBooking = record.otherNumber; return BookingKept::Copied;
    }
    return BookingKept::OnScreen;
}

BookingKept EntryBookingLinks::keepWarning(const OpenTableRequest& answered) {
    // In the entry's note, so that whoever next works with the entry meets it, also when the
    // box that says it was ended unread.
    const OpenTableBooking tried = answered.unconfirmed.value_or(OpenTableBooking{});
    const QString booking = QStringLiteral("Open Table reservation at ") + tried.restaurantName + QStringLiteral(" on ") +
                            (tried.date.isEmpty() ? tried.dateAsSent : tried.date) + QStringLiteral(" at ") + tried.time + QStringLiteral(" for ") +
                            QString::number(tried.partySize) + QStringLiteral(": ");
    const QPointer<QWidget> entry = m_host.entryWindow();
    const bool stored =
        saveAsTheDesk(booking + QString(answered.mayHaveBeenMade).replace(QStringLiteral("\r\n\r\n"), QStringLiteral("  ")));
    if (!entry) return BookingKept::EntryGone;
    return stored ? BookingKept::Stored : BookingKept::OnScreen;
}

void EntryBookingLinks::imgOTEntry_DblClick() {
    const QPointer<QWidget> entry = m_host.entryWindow();
    const int answer = Ui().msgBox(
        QStringLiteral("If you have contacted Open Table to change this reservation you may respond to this message with a "
                       "<Yes> to remove the Open table restrictions from this entry.  This entry will no longer be "
                       "considered to be an Open Table reservation.  Press <No> to leave the entry as it is.  Thank you."),
        vb::vbYesNo);
    // The question is a wait the window may not outlive.
    if (answer != vb::vbYes || !entry) return;
    m_c.lblOTRestaurantID->setText(QStringLiteral("0"));
    m_c.lblOpenTableID->setText(QStringLiteral("0"));
    m_c.imgOTEntry->hide();
    m_c.imgOpenTable->hide();
    m_host.relayPanelWithout(GetOption(opt::OTConfirmation));
    m_host.markChanged();
    m_host.save(EntryWindowHost::SaveStep::Panel);
    m_host.save(EntryWindowHost::SaveStep::Entry);
}

std::optional<bool> EntryBookingLinks::OfferOTCancel(const std::function<bool()>& store) {
    const QDate refer = m_host.editedEntry().shown.referenceDate;
    if (refer.isValid() && refer < Clock::today()) return std::nullopt;
    if (m_c.lblOpenTableID->text().isEmpty() || !Launcher::has(win::frmOTCancel)) return std::nullopt;
    // Another workstation may have cancelled or replaced the booking since this window read it:
    // read as stored now, it is said, and nothing is sent for it.
    if (m_host.logId() > 0) {
        const StoredBooking stored = StoredOpenTableID(m_host.logId());
        const QString shown = m_c.lblOpenTableID->text();
        // Changed elsewhere: the row holds another booking than it did as this window last read or
        // wrote it. An entry deleted meanwhile tells nothing of its booking, which may still stand.
        const bool changedElsewhere = stored.found && stored.number != shown && stored.number != m_host.bookingAsRead();
        if (!stored.read || changedElsewhere) {
            const QPointer<QWidget> entry = m_host.entryWindow();
            QString text;
            if (!stored.read)
                text = QStringLiteral("The entry's booking as stored could not be read just now, so Open Table was not asked "
                                      "to cancel the reservation #") + shown +
                       QStringLiteral(" and the entry was not saved.  Please try again in a moment.");
            else
                text = QStringLiteral("The Open Table reservation #") + shown +
                       (HoldsBooking(stored.number) ? QStringLiteral(" of this entry was replaced by the reservation #") + stored.number
                                              : QStringLiteral(" of this entry was cancelled")) +
                       QStringLiteral(" at another workstation after you opened it, so Open Table was not asked to cancel it.");
            Ui().msgBox(text, vb::vbExclamation, QStringLiteral("Reservation Not Cancelled"));
            // Unread, the entry is not stored cancelled over a booking that may still stand. Read, the
            // save goes on (and meets the other workstation's save) while the window stands after the box.
            if (!stored.read || !entry || HandlerOfEndedSession()) return false;
            return std::nullopt;
        }
    }
    // The outcome is stored as soon as the partner has answered, while the window that shows it
    // waits for its OK, which a log-off may end unpressed. Nothing of the entry is read once it
    // has gone.
    const QPointer<QWidget> entry = m_host.entryWindow();
    auto stored = std::make_shared<std::optional<bool>>();
    auto asks = std::make_shared<bool>(false);
    auto cancelledThere = std::make_shared<bool>(false);
    OTCancelRequest request;
    request.number = m_c.lblOpenTableID->text();
    request.answered = [this, entry, stored, asks, cancelledThere, store, number = request.number](bool cancelled) {
        *cancelledThere = cancelled;
        if (!entry) return;
        if (cancelled) {
            m_c.lblOpenTableID->clear();
            m_c.imgOTEntry->hide();
            // Named by the box that says the entry is discarded, should it never be stored.
            entry->setProperty(kCancelledAtPartner, number);
            m_host.notePartnerLine(QStringLiteral("Open Table reservation #") + number + QStringLiteral(" was cancelled."));
        }
        // Stored while the idle log-off waits, asking nobody: a store that would ask stops
        // unasked, the outcome on the screen, and is made again once the log-off waits no more.
        try {
            const AskNobody nobody;
            *stored = store();
        } catch (const NobodyToAsk&) {
            *stored = false;
            *asks = true;
            // The entry's save would have asked: the partner's cancellation is written all the
            // same, by itself, so that no question, log-off or close afterwards loses it.
            if (cancelled && entry)
                m_host.recordPartnerOutcome(QString(), true,
                                            QStringLiteral("Open Table reservation #") + number +
                                                QStringLiteral(" was cancelled."));
        }
    };
    OpenModal(win::frmOTCancel, entry, request);
    if (!*asks) return *stored;
    // A log-off came meanwhile: the entry, held for its owner, shows the outcome unsaved.
    if (!entry || HandlerOfEndedSession()) return false;
    const bool storedNow = [&] {
        const IdleTimeKept idle;
        return store();
    }();
    // The entry reloaded as another workstation saved it shows the reservation the partner has
    // just cancelled: said, so that it is not taken for one still held.
    if (*cancelledThere && entry && !HandlerOfEndedSession() && m_c.lblOpenTableID->text() == request.number)
        Ui().msgBox(QStringLiteral("Open Table has cancelled the reservation #") + request.number +
                        QStringLiteral(", but this entry, reloaded as another workstation saved it, still shows it.  "
                                       "Please release the entry from it (double-click its Open Table mark) and save "
                                       "the entry cancelled."),
                    vb::vbExclamation, QStringLiteral("Reservation Cancelled"));
    return storedNow;
}

void EntryBookingLinks::resetBooking(bool clearBookingId) {
    const QString confirmation = GetOption(opt::OTConfirmation);
    for (int i = 0; i < EntryPrint::kFields; ++i) {
        if (!confirmation.isEmpty() && m_host.rowCaption(i) == confirmation) m_host.setRowValue(i, QString());
        m_host.setRowReadOnly(i, false);
    }
    if (!clearBookingId) return;
    m_c.lblOpenTableID->setText(QStringLiteral("0"));
    m_c.lblOTRestaurantID->setText(QString::number(GetOpenTableID(m_host.editedEntry().shown.contactId)));
    m_c.imgOpenTable->setToolTip(QStringLiteral("DoubleClick to Get Open Table Availability"));
    m_c.imgOpenTable->setVisible(holdsId(m_c.lblOTRestaurantID) && Launcher::has(win::frmOpenTable));
}

bool EntryBookingLinks::IsOTLockedLabel(const QString& caption) {
    for (const TextOption& option : {opt::OTName, opt::OTNumber, opt::OTTime, opt::OTConfirmation})
        if (caption == GetOption(option)) return true;
    return false;
}

// ---- The limousine dispatch ----------------------------------------------------------------

bool EntryBookingLinks::TransmitToODS(OdsSendKind kind) {
    const LimousineDispatch& dispatch = GetLimousineDispatch();
    if (!dispatch.transmit) return false;
    const EntryPrint shown = m_host.editedEntry().shown;
    OdsEntry entry;
    entry.firstName = shown.firstName;
    entry.lastName = shown.lastName;
    entry.room = shown.roomNumber;
    entry.refDateText = shown.reference;
    entry.refDate = ReadDateText(entry.refDateText.trimmed());
    entry.logId = QString::number(m_host.logId());
    entry.userName = App().User.CurrentConcierge;
    entry.conciergeId = App().User.CurrentConciergeID;
    for (int k = 0; k < EntryPrint::kFields; ++k) {
        entry.labels[size_t(k)] = m_host.rowCaption(k);
        entry.values[size_t(k)] = m_host.rowValue(k);
    }
    // Out of the dispatch program's way while it runs: minimized, not hidden, since hiding a
    // window that was opened modally would end its modal run. The desk waits for the program,
    // and the window may be ended meanwhile (the idle log-off ends windows, or puts one with
    // unsaved changes out of sight for its owner): it is then neither shown again nor read.
    const QPointer<QWidget> window = m_host.entryWindow();
    OdsTransmission sent = dispatch.transmit(entry, kind, [window](bool shown) {
        if (!window || !window->isEnabled()) return;
        if (!shown) {
            window->showMinimized();
            return;
        }
        window->showNormal();
        window->raise();
        window->activateWindow();
    });
    if (!window) {
        sent.hold.reset();
        if (sent.done)
            Ui().msgBox(QStringLiteral("ODS confirmed the reservation with #") + sent.confirmation +
                            QStringLiteral(", but its entry was closed before it could be saved with it.  Please write the "
                                           "confirmation number into the entry by hand.\r\n\r\nPlease note the "
                                           "confirmation number before you go on."),
                        vb::vbExclamation, QStringLiteral("Reservation Not Saved"));
        return false;
    }
    if (!sent.checked) {
        if (kind == OdsSendKind::Booking) m_c.panel->setFocus();
        return false;
    }
    if (!sent.done) {
        m_c.focusAfterDispatch->setFocus();
        return false;
    }
    // A booking's entry was saved before it went, its lines with it: the panel reads them back
    // from the entry's text, so that the number joins that set and no second one is written.
    if (kind == OdsSendKind::Booking) m_host.readPanelRows();
    // The same number again (a cancellation) leaves the row, and the panel, unchanged.
    if (m_host.rowValue(sent.confirmationRow) != sent.confirmation) m_host.setRowValue(sent.confirmationRow, sent.confirmation);
    m_otherBooking.clear();
    const bool stored = keepDispatchAnswer(kind, sent.confirmation, sent.confirmationRow);
    const QString other = m_otherBooking;
    sent.hold.reset();
    if (sent.tellComplete) sent.tellComplete();
    // A log-off that ended the box ended the window's session with it: the confirmation is kept
    // already, and nothing of the window is read now.
    if (!window || HandlerOfEndedSession()) return true;
    if (!other.isEmpty()) {
        Ui().msgBox(QStringLiteral("ODS confirmed the reservation with #") + sent.confirmation +
                        QStringLiteral(".  Another workstation stored the ODS reservation #") + other +
                        QStringLiteral(" on this entry meanwhile, so this one is stored in an entry of its own, a copy of "
                                       "this one, which this window now shows.  ODS holds both: please cancel the one not "
                                       "wanted from its entry."),
                    vb::vbExclamation, QStringLiteral("Reservation Stored Apart"));
        if (!window || HandlerOfEndedSession()) return true;
    }
    // The Cancel box's own handler marks the entry and saves it; a booking whose save would
    // have asked asks now, as the user's Save does (saveAfterTheHold).
    if (kind == OdsSendKind::Booking && !stored) {
        {
            const IdleTimeKept idle;
            m_host.save(EntryWindowHost::SaveStep::Panel);
            m_host.markComplete();
        }
        saveAfterTheHold();
    }
    return true;
}

// What the dispatch confirmed, kept before any box: a booking completes the entry and is saved
// as the desk saves it, asking nobody; where that save would ask, or for a cancellation or a
// reinstatement (which the Cancel box's handler saves with the rest), the confirmation is
// written by itself with the entry's history, so that no question, log-off or close afterwards
// loses it. True when the booking's entry was stored whole.
bool EntryBookingLinks::keepDispatchAnswer(OdsSendKind kind, const QString& confirmation, int confirmationRow) {
    const QPointer<QWidget> entry = m_host.entryWindow();
    const QString what = kind == OdsSendKind::Booking        ? QStringLiteral("confirmed")
                         : kind == OdsSendKind::Cancellation ? QStringLiteral("cancelled")
                                                             : QStringLiteral("reinstated");
    const QString line = QStringLiteral("ODS Limo reservation #") + confirmation + QStringLiteral(" was ") + what + QLatin1Char('.');
    bool stored = false;
    if (kind == OdsSendKind::Booking) {
        // Whichever save stores the confirmation writes its line in the entry's history.
        m_host.notePartnerLine(line);
        try {
            const IdleTimeKept idle;
            const AskNobody nobody;
            m_host.save(EntryWindowHost::SaveStep::Panel);
            m_host.markComplete();
            stored = entry && m_host.save(EntryWindowHost::SaveStep::Entry);
        } catch (const NobodyToAsk&) {
            stored = false;
        }
    }
    if (stored || !entry) return stored;
    // A cancellation or a reinstatement is the entry's status as the dispatch left it.
    const std::optional<bool> cancelled =
        kind == OdsSendKind::Booking ? std::nullopt : std::optional<bool>(kind == OdsSendKind::Cancellation);
    // A booking's number goes into its row's line of the stored note.
    const std::vector<int> lines = kind == OdsSendKind::Booking && confirmationRow >= 0 ? std::vector<int>{confirmationRow}
                                                                                       : std::vector<int>{};
    // The dispatch's number stands in its row alone: another desk's there is never written over.
    const PartnerRecord record = m_host.recordPartnerOutcome(std::nullopt, cancelled, line, lines,
                                                             kind == OdsSendKind::Booking ? confirmationRow : -1);
    m_otherBooking = record.kind == PartnerRecord::Kind::Copied ? record.otherNumber : QString();
    return false;
}

void EntryBookingLinks::imgODS_DblClick() {
    try {
        // The panel stays open for the confirmation; a save that does not go through sends nothing.
        m_host.keepPanelOpen(true);
        const bool panelSaved = m_host.save(EntryWindowHost::SaveStep::Panel);
        m_host.keepPanelOpen(false);
        if (!panelSaved) return;
        if (!m_host.save(EntryWindowHost::SaveStep::Entry)) return;
        TransmitToODS(OdsSendKind::Booking);
    } catch (const std::exception& e) {
        m_host.keepPanelOpen(false);
        ShowInlineFormError(QStringLiteral("imgODS_DblClick"), QStringLiteral("frmLogbook"), asProcError(e));
    }
}

// ---- The reservation check -----------------------------------------------------------------

void EntryBookingLinks::imgResCheck_Click() {
    const UserState& user = App().User;
    if (user.CurrentConcierge == kGuestViewer || user.IsRestricted) {
        Ui().msgBox(QStringLiteral("As a Guest or Restricted User you do not have ") +
                    QStringLiteral("the ability to use Reservations.  Thank you."));
        return;
    }
    if (user.IsAuthorized || CheckSecurity(right::logbook::WorkWithReservations, App().User)) {
        const EditedEntry edited = m_host.editedEntry();
        ReservationRequest request;
        request.from = ReservationRequest::From::Logbook;
        request.date = edited.shown.reference;
        request.category = edited.typedCategory;
        request.lastName = edited.shown.lastName;
        request.firstName = edited.shown.firstName;
        // The first "Number in Party:" box of the data-entry panel, while the panel shows.
        if (m_host.panelShown())
            for (int i = 0; i < EntryPrint::kFields; ++i)
                if (m_host.rowCaption(i) == QLatin1String("Number in Party:")) {
                    request.party = m_host.rowValue(i);
                    break;
                }
        OpenModal(win::frmReservation, m_host.entryWindow(), request);
        return;
    }
    Ui().msgBox(QStringLiteral("You are not authorized to Work with Reservations."));
}

} // namespace brv
