// The restaurant booking window ("frmOpenTable", the interfaces area): what the logbook entry
// hands it (the guest, the reference date and the values of the entry's booking rows) and the
// booking it gives back.
#pragma once
#include "requests/Window.h"

#include <QMetaType>
#include <QString>
#include <QtGlobal>
#include <functional>
#include <memory>
#include <optional>

namespace brv {

// A booking the partner confirmed.
struct OpenTableBooking {
    QString number;          // the partner's confirmation number
    qint32 contactId = 0;    // the booked restaurant's contact
    qint32 restaurantId = 0; // the partner's number of the restaurant
    QString restaurantName;  // the contact's name
    QString time;            // the booked time as the partner wrote it
    qint16 partySize = 0;
    QString notes;           // the special instructions sent
    QString date;            // the booked date as a date box shows it; "" when the partner's could not be read
    QString dateAsSent;      // the booked date as the partner wrote it
};

// How the opener kept what came of a booking in its entry.
enum class BookingKept {
    NotAsked,      // the opener keeps nothing (no keep hand), or nothing came to keep
    Stored,        // the entry is stored with it
    OnScreen,      // the entry shows it but could not be stored (the concierge saves it)
    Recorded,      // the entry could not be stored, but the number was written to its row by
                   // itself (the entry's other changes stay on the screen, unsaved)
    NoLongerShown, // the entry could not be stored and no longer shows it (reloaded)
    Copied,        // another workstation booked the entry meanwhile: the number is stored on a new
                   // entry of its own, a copy, which the window now shows
    EntryGone,     // the entry window was ended before it could take it
};

struct OpenTableRequest {
    QString firstName, lastName;
    QString referenceDate; // the entry's reference date box
    // The entry's booking rows; unset when its category has no such row.
    std::optional<QString> restaurant, partySize, time, phone, notes;
    // The partner's number of the entry's restaurant (its contact's), by which the window
    // chooses its row; 0 when the entry has none.
    qint32 restaurantId = 0;
    // Set by the window when a booking was confirmed; unset when nothing was booked.
    std::optional<OpenTableBooking> booking;
    // Set by the window when no confirmation came although the partner had the booking's form
    // (no answer in time, or a redirect the desk did not follow): the booking as it was sent
    // (without a number) and what the concierge is warned of, since the reservation may have
    // been made all the same.
    std::optional<OpenTableBooking> unconfirmed;
    QString mayHaveBeenMade;
    // The opener's hand, called by the window as soon as the partner has answered (a booking,
    // or the warning above) while the idle log-off still waits, and before any box asks the
    // user anything: it keeps that in the entry, so that a box the log-off ends unread loses
    // nothing. The window then tells the user; the opener tells what `kept` says was not stored.
    std::function<BookingKept(const OpenTableRequest&)> keep;
    // The opener's word as the user books, before the request goes out: false when it is not to
    // be sent (the entry was booked at another workstation meanwhile and the user wants no second
    // table). It may ask the user (a wait).
    std::function<bool()> mayBook;
    BookingKept kept = BookingKept::NotAsked;
};

} // namespace brv

Q_DECLARE_METATYPE(std::shared_ptr<brv::OpenTableRequest>)

namespace brv::win {
inline constexpr Window<std::shared_ptr<OpenTableRequest>> frmOpenTable{"frmOpenTable"};
} // namespace brv::win
