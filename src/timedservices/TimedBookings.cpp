/*
 * Stores, changes, cancels, purges and reads the bookings, and carries a linked booking's logbook
 * entry along. A new booking goes through the day's lock, the check against stored bookings and
 * the provider's hours, then the row, the note and the entry, all in one transaction; the row
 * comes before the other two because its id keys the note and receives the link. Changing and
 * deleting start from the stored row, whose LogbookID leads to the entry. Helpers report failure
 * by throwing; the public functions turn that into their result, and all but the purge make sure a
 * box is shown once.
 */
#include "timedservices/TimedBookings.h"

#include "app/ErrorBoxes.h"
#include "app/MainConnection.h"
#include "app/TextRules.h"
#include "app/TextStore.h"
#include "app/UserState.h"
#include "itineraries/DesignStore.h"
#include "logbook/LogbookEntries.h"
#include "platform/Clock.h"
#include "platform/ProcessWide.h"
#include "platform/Vb.h"
#include "timedservices/BookingEntries.h"
#include "timedservices/TimedServiceRows.h"
#include "timedservices/WeekSchedule.h"

#include <cmath>

namespace brv {

namespace {

// EvConText is keyed by EvConKey and EvConType together, so every statement on a booking's note
// must give this type as well as the id; the id alone could match rows of another type.
const QString kNoteType = QStringLiteral("Y");
const QString kUpdatedReason = QStringLiteral("Updated by Timed Services.");
const QString kCancelledReason = QStringLiteral("Cancelled by Timed Services.");
// The class of the day locks among the database's advisory locks (two-key form); the date
// as yyyymmdd is the second key.
constexpr int kDayLockClass = 0x54534442;

// Empty unless SetTimedServiceCheckSeam has filled it, so it is tested before the call: calling an
// empty std::function throws.
ProcessWide<std::function<void()>> g_checkSeam;

// A failure whose box the procedure that failed has shown already.
struct Shown : std::runtime_error {
    // Being a std::runtime_error, it passes through the same rollback and catch blocks as other
    // failures; only its type tells showUnlessShown to stay silent.
    Shown() : std::runtime_error("shown") {}
};

void showUnlessShown(const QString& procedure, const std::exception& e) {
    if (!dynamic_cast<const Shown*>(&e)) ShowModuleError(procedure, kModDatabaseTS, asProcError(e));
}

// Minutes since midnight, so that spans compare as plain integers: 09:30 gives 570.
int minutesOfTimedBookings(const QTime& t) { return t.hour() * 60 + t.minute(); }

// A blank text (after cleaning) counts as none.
QString cleaned(const QString& text) {
    const QString s = CleanStoredText(text);
    return s == QLatin1String(" ") ? QString() : s;
}

// Stores the text in pieces numbered from 1. It only inserts, so a booking that already has a note
// needs deleteNote first, or the old and new pieces would share sequence numbers.
void writeNote(db::Connection& c, qint32 bookingId, const QString& text) {
    int sequence = 0;
    for (const QString& piece : TextPieces(text))
        c.execute(QStringLiteral("INSERT INTO EvConText (EvConKey, EvConType, Sequence, NoteField) VALUES (?, ?, ?, ?)"),
                  {bookingId, kNoteType, ++sequence, piece});
}

void deleteNote(db::Connection& c, qint32 bookingId) {
    c.execute(QStringLiteral("DELETE FROM EvConText WHERE EvConKey = ? AND EvConType = ?"), {bookingId, kNoteType});
}

// Fills the mapped columns only. The instructions stay empty here, as they live in EvConText; a
// caller that needs them must set them itself.
TimedBooking bookingOf(const db::Row& r) { return TimedBookingRow().read(r); }

// The ten values of a booking's entry, from the stored booking (service, provider, location,
// time, price, duration) and its current names, gratuity and instructions. Read on the
// booking's connection, inside its transaction, as is the design the entry is composed on.
BookingFieldValues fieldValues(db::Connection& c, const TimedBooking& b) {
    // A provider that is no longer stored is no error: name, gender and commission then stay blank
    // and the entry is still composed.
    const auto providerRow =
        c.selectOne("SELECT " + ProviderRow().selectList() + " FROM Providers WHERE ProvidersID = ?", {b.providerId});
    const QString service =
        c.scalar(QStringLiteral("SELECT ServiceName FROM Services WHERE ServicesID = ?"), {b.serviceId}).toString();
    QString name, gender, commission;
    if (providerRow) {
        const Provider provider = ProviderRow().read(*providerRow);
        name = provider.name;
        gender = provider.gender == 0 ? QStringLiteral("Male") : QStringLiteral("Female");
        // The commission is stored as a percentage and passed on as a fraction: 15 becomes 0.15
        // before formatting.
        commission = vb::formatNumber(provider.commission / 100, QStringLiteral("#.00"));
    }
    const QVariant location = c.scalar(QStringLiteral("SELECT OtherValue FROM Other WHERE OtherID = ?"), {b.locationId});
    // The values are matched by position, so their order must stay that of BookingFieldValues.
    return {service,
            location.isNull() ? QString() : location.toString(),
            name,
            gender,
            commission,
            QString::number(b.gratuity),
            QString::number(b.duration) + QStringLiteral(" Minutes"),
            vb::formatNumber(b.price, QStringLiteral("#.00")),
            b.referTime,
            b.instructions};
}

// Creates the entry of a new booking when its category is linked; its LogID, or 0.
qint32 createEntry(db::Connection& c, const TimedBooking& b, qint32 languageId, const UserState& user) {
    const auto link = ReadTSLogLink(c, b.categoryId, languageId);
    if (!link) return 0;
    // The design is held against a save of it until the entry is stored: its lines are the design's.
    const ComposedNote composed = ComposeBookingNote(GetHeldDEDesign(c, link->logTypeId), *link, fieldValues(c, b));
    // A design that yields only blanks makes no entry; the booking is stored all the same, with
    // LogbookID left at 0.
    if (composed.block.trimmed().isEmpty()) return 0;
    LogbookEntry e;
    e.FirstName = b.firstName;
    e.LastName = b.lastName;
    e.ProfileID = b.profileId;
    e.EntryType = link->logType;
    e.ReferDate = vb::dateText(b.date);
    e.ReferTime = QStringLiteral("00");
    e.NoteText = composed.block + BookingEntryStamp(user.CurrentInitials, vb::stampText(Clock::now()));
    // The block's place starts at 0 and spans the composed text alone. The stamp added after it
    // lies outside, and UpdateTimedService hands this place back to ComposeBookingNote when it
    // recomposes the entry.
    e.DEBlock = {0, composed.block.size()};
    const auto id = InsertLogBook(c, e, b.confirmed || b.checkedIn, false, false, false, user);
    // Throwing here makes InsertTimedService roll back, so no booking of a linked category is kept
    // when its entry could not be stored.
    if (!id) throw Shown();
    c.execute(QStringLiteral("UPDATE TimedService SET LogbookID = ? WHERE TimedServiceID = ?"), {*id, b.id});
    return *id;
}

// The stored booking's entry as it is now, or nothing when it was deleted meanwhile (the
// booking is then unlinked).
std::optional<LogbookEntry> storedEntry(db::Connection& c, const TimedBooking& b) {
    if (b.logbookId <= 0) return std::nullopt;
    // Counting first separates an entry that was deleted, which only unlinks the booking, from one
    // that exists but cannot be read, which stops the whole save below.
    if (c.scalar(QStringLiteral("SELECT COUNT(*) FROM LogBook WHERE LogID = ?"), {b.logbookId}).toInt() == 0) {
        c.execute(QStringLiteral("UPDATE TimedService SET LogbookID = 0 WHERE TimedServiceID = ?"), {b.id});
        return std::nullopt;
    }
    auto entry = GetTheLogEntry(b.logbookId, QStringLiteral("Current"));
    if (!entry) throw Shown();
    return entry;
}

// Saves the entry with its Pending and OnHold flags unchanged. Both kinds of failure throw, so the
// caller's transaction gives up the booking's changes too; a conflict with another workstation has
// had no box yet and so carries its own number and text.
void rewriteEntry(LogbookEntry& entry, bool complete, bool cancelled, const UserState& user, const QString& reason) {
    const db::SaveResult r = UpdateLogBook(entry, complete, cancelled, entry.Pending, entry.OnHold, user, reason);
    if (r.outcome == db::SaveOutcome::Failed) throw Shown();
    if (!r)
        throw ProcError(3197, QStringLiteral("The logbook entry was changed by another workstation."));
}

// The day's lock: a second desk booking the same date waits here until this booking is
// written or given up, and then checks what this one wrote.
void takeDayLock(db::Connection& c, const QDate& date) {
    // The lock belongs to the transaction and ends with its commit or rollback, so this must run
    // after the transaction has begun and before check reads the day. The second key for 15 March
    // 2024 is 20240315. On another engine nothing is done here, and the Immediate transaction of
    // InsertTimedService is what remains.
    if (c.engine() == db::Engine::PostgreSQL)
        c.scalar(QStringLiteral("SELECT pg_advisory_xact_lock(CAST(? AS integer), CAST(? AS integer))"),
                  {kDayLockClass, date.year() * 10000 + date.month() * 100 + date.day()});
}

// Decides whether the booking's span is free, from the location and duration set in it beforehand.
// Bookings of the day are tested first, then the hours and the meal break. Nothing is written, so
// the answer holds only as long as the caller keeps the day's lock.
BookingOutcome check(db::Connection& c, const TimedBooking& b) {
    const QTime start = TimeOfLabel(b.referTime);
    if (!start.isValid() || !b.date.isValid()) return BookingOutcome::NotAvailable;
    // A span takes at least 10 minutes, one step of the meal loop below, so a service with no
    // duration still occupies its time.
    const int from = minutesOfTimedBookings(start), to = from + std::max(b.duration, 10);
    bool own = false;
    for (const db::Row& r : c.select(QStringLiteral("SELECT ProviderID, ReferTime, Duration FROM TimedService WHERE "
                                                    "ReferDate = ? AND (ProviderID = ? OR LocationID = ?)"),
                                     {vb::dateText(b.date), b.providerId, b.locationId})) {
        const QTime t = TimeOfLabel(r.text("ReferTime"));
        if (!t.isValid()) continue;
        const int otherFrom = minutesOfTimedBookings(t), otherTo = otherFrom + std::max(r.isNull("Duration") ? 0 : r.int32("Duration"), 10);
        // Spans are half open, so bookings may touch: one from 10:00 to 10:30 (600 to 630) does
        // not meet one starting at 630, but does meet one starting at 620.
        if (otherFrom >= to || from >= otherTo) continue;
        if (r.int32("ProviderID") != b.providerId) return BookingOutcome::TakenByOtherProvider;
        // An overlap with the provider's own booking is only remembered, because a later row may
        // belong to another provider, and that answer takes precedence whatever the order of the
        // rows.
        own = true;
    }
    if (own) return BookingOutcome::NotAvailable;
    // Inside the provider's hours that day, every row of the span clear of the meal break.
    const ProviderWeekSchedule w = GetProviderWorkSchedule(c, b.providerId, b.date);
    const int d = DayOfWeek(b.date);
    const QTime workStart = QTime::fromString(ProviderWeekSchedule::slot(w.StartArray, d), QStringLiteral("HH:mm"));
    const QTime workEnd = QTime::fromString(ProviderWeekSchedule::slot(w.EndArray, d), QStringLiteral("HH:mm"));
    // The service may end exactly when work ends. With work until 17:00 (1020), 60 minutes from
    // 16:00 reach 1020 and pass; from 16:10 they reach 1030 and are refused.
    if (!w.worksOn(d) || !workStart.isValid() || !workEnd.isValid() || from < minutesOfTimedBookings(workStart) ||
        to > minutesOfTimedBookings(workEnd))
        return BookingOutcome::NotAvailable;
    const QTime mealStart = QTime::fromString(ProviderWeekSchedule::slot(w.StartMeal, d), QStringLiteral("HH:mm"));
    const QTime mealEnd = QTime::fromString(ProviderWeekSchedule::slot(w.EndMeal, d), QStringLiteral("HH:mm"));
    // Without two readable meal times there is no break to avoid. Both ends of the break count as
    // taken: with a meal from 12:00 to 12:30, 30 minutes from 11:30 test 690, 700 and 710 and
    // pass, while a start at 12:30 (750) is refused.
    if (mealStart.isValid() && mealEnd.isValid())
        for (int m = from; m < to; m += 10)
            if (minutesOfTimedBookings(mealStart) <= m && m <= minutesOfTimedBookings(mealEnd)) return BookingOutcome::NotAvailable;
    return BookingOutcome::Booked;
}

} // namespace

QString BookingResult::message() const {
    switch (outcome) {
    case BookingOutcome::TakenByOtherProvider: return kBookedByOther;
    case BookingOutcome::NotAvailable: return kNotForFullDuration;
    // Booked needs no text, and a failure has had its box already.
    default: return QString();
    }
}

void SetTimedServiceCheckSeam(std::function<void()> seam) { *g_checkSeam = std::move(seam); }

BookingResult InsertTimedService(const TimedBooking& booking, qint32 languageId, const UserState& user) {
    try {
        // The other overload catches its own failures and shows their box, so the catch here
        // serves a main connection that cannot be had.
        return InsertTimedService(RequireMainConnection(), booking, languageId, user);
    } catch (const std::exception& e) {
        showUnlessShown(QStringLiteral("InsertTimedService"), e);
        return {};
    }
}

BookingResult InsertTimedService(db::Connection& c, const TimedBooking& booking, qint32 languageId,
                                 const UserState& user) {
    try {
        // Works on a copy: the caller's booking keeps its own id, price and texts, and the new id
        // comes back in the result.
        TimedBooking b = booking;
        b.lastName = cleaned(b.lastName);
        b.firstName = cleaned(b.firstName);
        b.instructions = cleaned(b.instructions);
        c.beginTransaction(db::Connection::Lock::Immediate);
        try {
            takeDayLock(c, b.date);
            const auto service = c.selectOne(QStringLiteral("SELECT CategoryID, LocationID, Price, Duration FROM Services "
                                                            "WHERE ServicesID = ?"),
                                             {b.serviceId});
            if (!service) throw noCurrentRecordError();
            // These replace whatever the caller passed, and must be set before check, which uses
            // the location and the duration.
            b.locationId = service->isNull("LocationID") ? 0 : service->int32("LocationID");
            b.price = service->isNull("Price") ? 0 : service->dbl("Price");
            b.duration = service->isNull("Duration") ? 0 : service->int32("Duration");
            const BookingOutcome outcome = check(c, b);
            if (outcome != BookingOutcome::Booked) {
                // A refusal is no exception, so it has to end the transaction itself; this also
                // frees the day for a waiting desk.
                c.rollback();
                return {outcome, 0};
            }
            if (*g_checkSeam) (*g_checkSeam)();
            // A new booking has no entry yet: the entry made below links it.
            db::ColumnValues values = TimedBookingRow().values(b);
            db::setValue<TimedServiceTable>(values, "LogbookID", 0);
            // Status3 and Status4 are not in the TimedBookingRow mapping, so a new row gets them
            // here.
            db::setValue<TimedServiceTable>(values, "Status3", false);
            db::setValue<TimedServiceTable>(values, "Status4", false);
            b.id = qint32(c.insert("TimedService", "TimedServiceID", values));
            writeNote(c, b.id, b.instructions);
            createEntry(c, b, languageId, user);
        } catch (...) {
            // Rolls back before rethrowing, so the transaction and the day's lock are gone by the
            // time the outer catch shows a box.
            c.rollback();
            throw;
        }
        c.commit();
        return {BookingOutcome::Booked, b.id};
    } catch (const std::exception& e) {
        showUnlessShown(QStringLiteral("InsertTimedService"), e);
        return {};
    }
}

bool UpdateTimedService(const TimedBooking& booking, qint32 languageId, const UserState& user) {
    try {
        db::Connection& c = RequireMainConnection();
        db::inTransaction(c, [&] {
            // Reads the row inside the transaction, so the fields that may not change come from
            // the database and not from the caller's possibly older copy.
            const auto row = c.selectOne(QStringLiteral("SELECT * FROM TimedService WHERE TimedServiceID = ?"), {booking.id});
            if (!row) throw db::recordGoneError();
            // Service, provider, location, date, time, price and duration stay as stored.
            TimedBooking b = bookingOf(*row);
            b.lastName = cleaned(booking.lastName);
            b.firstName = cleaned(booking.firstName);
            b.instructions = cleaned(booking.instructions);
            b.confirmation = booking.confirmation, b.posNumber = booking.posNumber;
            b.gratuity = booking.gratuity, b.profileId = booking.profileId;
            b.confirmed = booking.confirmed, b.paid = booking.paid, b.checkedIn = booking.checkedIn;
            db::changedOrGone(c.execute(db::Update("TimedService")
                          .set("LastName", b.lastName)
                          .set("FirstName", b.firstName)
                          .set("Confirmation", b.confirmation)
                          .set("POSNumber", b.posNumber)
                          .set("Gratuity", b.gratuity)
                          .set("Status0", b.confirmed)
                          .set("Status1", b.paid)
                          .set("Status2", b.checkedIn)
                          .set("ProfileID", b.profileId)
                          .where(db::Where(c.engine()).equals("TimedServiceID", b.id))));
            // Deleted and written anew rather than updated, since the new text may need fewer
            // pieces than the old one.
            deleteNote(c, b.id);
            writeNote(c, b.id, b.instructions);
            const auto link = ReadTSLogLink(c, b.categoryId, languageId);
            // The design is held against a save of it (which rewrites the entries' notes) before
            // the entry is read, until it is written again.
            const std::vector<DEDesignRow> design = link ? GetHeldDEDesign(c, link->logTypeId) : std::vector<DEDesignRow>{};
            auto entry = storedEntry(c, b);
            if (!entry) return;
            // Tested only after storedEntry, so that a booking whose entry is gone gets unlinked
            // even if its category no longer has a link. Without a link the entry stays as it is.
            if (!link) return;
            const ComposedNote composed =
                ComposeBookingNote(design, *link, fieldValues(c, b), entry->NoteText, entry->DEBlock);
            // Note and place belong together: the place describes the note just composed, so one
            // must not be saved without the other.
            entry->NoteText = composed.note();
            entry->DEBlock = composed.place;
            rewriteEntry(*entry, b.confirmed || b.checkedIn, entry->Cancelled, user, kUpdatedReason);
        });
        return true;
    } catch (const std::exception& e) {
        showUnlessShown(QStringLiteral("UpdateTimedService"), e);
        return false;
    }
}

// A booking that is already gone counts as deleted and gives 0. The entry is cancelled before the
// row goes, because the row holds the link to it; if cancelling fails, the booking stays.
qint32 DeleteTimedService(qint32 bookingId, const UserState& user) {
    try {
        db::Connection& c = RequireMainConnection();
        db::inTransaction(c, [&] {
            const auto row = c.selectOne(QStringLiteral("SELECT * FROM TimedService WHERE TimedServiceID = ?"), {bookingId});
            if (!row) return;
            if (auto entry = storedEntry(c, bookingOf(*row)))
                rewriteEntry(*entry, entry->Complete, true, user, kCancelledReason);
            c.execute(QStringLiteral("DELETE FROM TimedService WHERE TimedServiceID = ?"), {bookingId});
            deleteNote(c, bookingId);
        });
        return 0;
    } catch (const std::exception& e) {
        showUnlessShown(QStringLiteral("DeleteTimedService"), e);
        // Shown carries no error number, so 5 stands in to keep the result nonzero.
        return dynamic_cast<const Shown*>(&e) ? 5 : asProcError(e).number();
    }
}

qint32 PurgeOldTimedServices(const QDate& before) {
    try {
        db::Connection& c = RequireMainConnection();
        const QString day = vb::dateText(before);
        // The notes go first, since they are found through the bookings; once those were deleted,
        // the subquery would match nothing and the notes would be left behind. Bookings dated on
        // the day itself stay.
        db::inTransaction(c, [&] {
            c.execute(QStringLiteral("DELETE FROM EvConText WHERE EvConType = ? AND EvConKey IN (SELECT TimedServiceID FROM "
                                     "TimedService WHERE ReferDate < ?)"),
                      {kNoteType, day});
            c.execute(QStringLiteral("DELETE FROM TimedService WHERE ReferDate < ?"), {day});
        });
        return 0;
    } catch (const std::exception& e) {
        // No box is shown here, unlike in DeleteTimedService; the number is the caller's only sign
        // of a failure.
        return asProcError(e).number();
    }
}

namespace {

// Shared by the two readers below, which differ only in the procedure name given to the error box.
// An empty result therefore means either no such booking, without a box, or a failure, with one.
std::optional<TimedBooking> readBooking(qint32 bookingId, const QString& procedure) {
    try {
        const auto row = RequireMainConnection().selectOne(QStringLiteral("SELECT * FROM TimedService WHERE TimedServiceID = ?"),
                                                           {bookingId});
        if (!row) return std::nullopt;
        TimedBooking b = bookingOf(*row);
        b.instructions = GetECT(b.id, kNoteType);
        return b;
    } catch (const std::exception& e) {
        ShowModuleError(procedure, kModDatabaseTS, asProcError(e));
        return std::nullopt;
    }
}

} // namespace

std::optional<TimedBooking> GetTimedService(qint32 bookingId) {
    return readBooking(bookingId, QStringLiteral("GetTimedService"));
}

std::optional<TimedBooking> GetTimedServiceFromCal(qint32 bookingId) {
    return readBooking(bookingId, QStringLiteral("GetTimedServiceFromCal"));
}

} // namespace brv
