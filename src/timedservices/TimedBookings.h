// The bookings of timed services: one provider for one service at its location, on a date
// and time row, with the guest's names, money, status and a note, and, for a category linked
// to a logbook category, a logbook entry kept in step. No provider or location is booked
// twice: a booking checks the stored bookings of its day under the day's lock.
#pragma once
#include "platform/Db.h"

#include <QDate>
#include <QString>
#include <functional>
#include <optional>

namespace brv {

struct UserState;

struct TimedBooking {
    qint32 id = 0;                 // 0 until stored
    qint32 categoryId = 0, serviceId = 0, providerId = 0;
    qint32 locationId = 0, duration = 0; // from the service when stored
    double price = 0;                    // from the service when stored
    qint32 logbookId = 0, profileId = 0;
    double gratuity = 0;
    QString lastName, firstName;
    QDate date;
    QString referTime;             // the grid's row, "hh:mm AM/PM"
    QString confirmation, posNumber;
    bool confirmed = false, paid = false, checkedIn = false;
    QString instructions;          // the note
};

inline const QString kBookedByOther = QStringLiteral("This time slot is booked by another Provider.");
inline const QString kNotForFullDuration =
    QStringLiteral("This time slot is not available for the full duration of this service.");

enum class BookingOutcome { Booked, TakenByOtherProvider, NotAvailable, Failed };
struct BookingResult {
    BookingOutcome outcome = BookingOutcome::Failed;
    qint32 id = 0;
    // The refusal's text for the user ("" when booked or failed).
    QString message() const;
};

// Stores a new booking in one transaction that first takes the day's lock: the span must
// meet no booking of that date by the provider or at the service's location, and lie inside
// the provider's hours of the week in force, clear of its meal break. The row, its note and,
// for a linked category, its logbook entry (current language's link, else language "0") are
// written inside it; a refusal or failure stores nothing. Location, price and duration come
// from the stored service. Names and instructions are stored cleaned and trimmed.
BookingResult InsertTimedService(const TimedBooking& booking, qint32 languageId, const UserState& user);
BookingResult InsertTimedService(db::Connection& c, const TimedBooking& booking, qint32 languageId,
                                 const UserState& user);
// Called between the check and the writes of a booking (tests: a second desk at that moment).
void SetTimedServiceCheckSeam(std::function<void()> seam);

// Rewrites a booking's names, confirmation, POS number, gratuity, status and profile and its
// note, and recomposes its logbook entry from the stored booking, in one transaction (an
// entry deleted meanwhile unlinks the booking and the save goes on). False after the box.
bool UpdateTimedService(const TimedBooking& booking, qint32 languageId, const UserState& user);
// Cancels the booking's logbook entry and deletes the booking with its note, in one
// transaction. 0, or the number of the error (its box shown).
qint32 DeleteTimedService(qint32 bookingId, const UserState& user);
// Deletes every booking dated before the day, with its note, in one transaction; their
// logbook entries stay. 0, or the number of the error.
qint32 PurgeOldTimedServices(const QDate& before);
// One booking with its note; nothing when there is none or after the box.
std::optional<TimedBooking> GetTimedService(qint32 bookingId);
// The booking picked on the calendar, with its note: the window takes its date, category,
// service, provider and time row from it. Nothing when there is none or after the box.
std::optional<TimedBooking> GetTimedServiceFromCal(qint32 bookingId);

} // namespace brv
