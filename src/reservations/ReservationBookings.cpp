/*
 * Reads, writes and deletes booking rows, and keeps the row limits, turned-away counts and waiting
 * requests that go with them. A booking passes through check() and then write() inside one locked
 * transaction, so the rows checked are still the rows in force when the new ones go in. One
 * booking can span several rows, and DeleteReservation finds them again by the values write() gave
 * them all, so those two have to change together. Each public function catches its own errors, and
 * most show a box and return an empty or failed result.
 */
#include "reservations/ReservationBookings.h"

#include "app/ErrorBoxes.h"
#include "app/MainConnection.h"
#include "reservations/ReservationTables.h"
#include "platform/ProcessWide.h"
#include "platform/RowMap.h"
#include "platform/Vb.h"

#include <map>

namespace brv {

namespace {

// Empty unless a test sets it, so InsertReservation tests it before the call.
ProcessWide<std::function<void()>> g_bookingCheckSeam;

// Used for reading only: write() names its columns itself, so a new column has to be added in both
// places.
const db::RowMap<BookingRow, ReservationTable>& bookingRow() {
    using B = BookingRow;
    // Built at the first call and shared by the later ones.
    static const db::RowMap<BookingRow, ReservationTable> map{
        {"ReservationID", &B::id, db::ReadOnly},
        {"ResTypeID", &B::resTypeId},
        {"ReservationDate", &B::date},
        {"ReservationFor", &B::reservationFor},
        {"ListItem", &B::listItem},
        {"Price", &B::price},
        {"AvailableHere", &B::availableHere},
        {"AvailableFrom", &B::availableFrom},
        {"AvailableThrough", &B::availableThrough}};
    return map;
}

BookingRow bookingFrom(const db::Row& r) { return bookingRow().read(r); }

// The condition is joined into the SQL as it stands, so it may hold only fixed text with ? marks;
// values travel in params, in the order of the marks. Sorting by ReservationID gives the rows a
// steady order.
std::vector<BookingRow> bookings(db::Connection& c, const QString& where, const db::Params& params) {
    std::vector<BookingRow> rows;
    for (const db::Row& r : c.select(QStringLiteral("SELECT * FROM Reservation WHERE ") + where +
                                         QStringLiteral(" ORDER BY ReservationID"),
                                     params))
        rows.push_back(bookingFrom(r));
    return rows;
}

// The total a slot may hold on a day. Only a missing value falls back to the list's default: a
// stored 0 is a limit of its own and lets nobody in, even where the default is 20.
qint32 rowLimit(db::Connection& c, qint32 list, const QString& day, const QString& slot, qint32 defaultTotal) {
    const QVariant total = c.scalar(QStringLiteral("SELECT RowTotal FROM ResRowLimits WHERE ResTypeID = ? AND "
                                                   "ReservationDate = ? AND RowText = ?"),
                                    {list, day, slot});
    return total.isNull() ? defaultTotal : total.toInt();
}

// Adds up the parties in a slot over all items of the list, not over one column of the grid. That
// works because each slot row of a booking carries the whole party in Price: a party of 4 over
// three slots counts as 4 in each of them. SUM over no rows is null, which becomes 0.
qint32 rowCount(db::Connection& c, qint32 list, const QString& day, const QString& slot) {
    const QVariant sum = c.scalar(QStringLiteral("SELECT SUM(Price) FROM Reservation WHERE ResTypeID = ? AND "
                                                 "ReservationDate = ? AND AvailableHere = ?"),
                                  {list, day, slot});
    return sum.isNull() ? 0 : qint32(vb::roundHalfEven(sum.toDouble()));
}

// What the stored rows say against a booking; Booked when nothing stands in its way.
BookingResult check(db::Connection& c, const Booking& b) {
    // Dates are bound as the text dateText makes, the same form write() stores, so the equality
    // tests below match.
    const QString day = vb::dateText(b.date);
    if (b.kind == ListKind::Timed) {
        // One placeholder is made for each slot, so a single query covers the whole stretch. The
        // slot list must not be empty here; InsertReservation returns before the check when it is.
        const QString sql = QStringLiteral("SELECT COUNT(*) FROM Reservation WHERE ResTypeID = ? AND ReservationDate = ? "
                                           "AND ListItem = ? AND AvailableHere IN (%1)")
                                .arg(db::placeholders(int(b.slotList.size())));
        db::Params params = {b.resTypeId, day, b.item};
        for (const QString& slot : b.slotList) params.push_back(slot);
        // A single booked slot refuses the whole booking, and this comes before the row totals are
        // looked at.
        if (c.scalar(sql, params).toInt() > 0) return {BookingOutcome::SlotTaken};
        if (b.rowTotals) {
            const qint32 party = qint32(vb::roundHalfEven(b.price));
            // Each slot is tested by itself and the first that fails ends the check with its own
            // figures. Take a limit of 20 with 15 booked and a party of 6, so 5 are left. If the
            // desk was shown 5, it knew and the booking goes through; if it was shown 8, the
            // answer is LimitChanged with 20 and 15, so that the desk can decide again.
            for (const QString& slot : b.slotList) {
                const qint32 maximum = rowLimit(c, b.resTypeId, day, slot, b.defaultRowTotal);
                const qint32 booked = rowCount(c, b.resTypeId, day, slot);
                // The desk may book beyond the limit; not beyond a figure it has not seen.
                if (party > maximum - booked && maximum - booked < b.shownAvailable)
                    return {BookingOutcome::LimitChanged, maximum, booked};
            }
        }
        return {BookingOutcome::Booked};
    }
    // A one-day booking is treated as a range whose first and last day are the same, so one query
    // serves both. An item list keeps its item in AvailableHere, where a timed list keeps the
    // slot.
    const QDate last = b.through.isValid() ? b.through : b.date;
    if (c.scalar(QStringLiteral("SELECT COUNT(*) FROM Reservation WHERE ResTypeID = ? AND ReservationDate >= ? AND "
                                "ReservationDate <= ? AND AvailableHere = ?"),
                 {b.resTypeId, day, vb::dateText(last), b.item})
            .toInt() > 0)
        return {BookingOutcome::DateTaken};
    return {BookingOutcome::Booked};
}

// Stores the rows of a booking that passed check() and returns how many there were. It neither
// checks nor commits; InsertReservation does both around it.
int write(db::Connection& c, const Booking& b) {
    const QString table = QStringLiteral("Reservation"), id = QStringLiteral("ReservationID");
    const QString day = vb::dateText(b.date);
    int rows = 0;
    // The lambda fills in what the rows of a booking have in common; its arguments are the parts
    // that differ by kind of list.
    auto row = [&](const QString& date, const QString& listItem, const QString& here, const QString& from,
                   const QString& through) {
        c.insert(table, id,
                 {{"ResTypeID", b.resTypeId}, {"ReservationDate", date}, {"ReservationFor", b.name},
                  {"ListItem", listItem}, {"Price", b.price}, {"AvailableHere", here}, {"AvailableFrom", from},
                  {"AvailableThrough", through}});
        ++rows;
    };
    if (b.kind == ListKind::Timed) {
        // One row for each slot, all with the same first and last slot. A booking from 09:00 AM
        // through 10:00 AM in steps of 30 minutes gives three rows, each with AvailableFrom 09:00
        // AM and AvailableThrough 10:00 AM.
        for (const QString& slot : b.slotList) row(day, b.item, slot, b.slotList.first(), b.slotList.last());
    } else if (!b.through.isValid()) {
        // The item goes into both AvailableHere and AvailableFrom, and AvailableThrough stays
        // empty. That empty end is what sets a one-day row apart from a range of days, and
        // UpdateResItem has to rename both columns.
        row(day, QString(), b.item, b.item, QString());
    } else {
        const QString through = vb::dateText(b.through);
        // One row for each day, both ends included: the 3rd through the 5th gives three rows.
        // AvailableFrom and AvailableThrough hold the first and last day of the whole range, not
        // the day of the row.
        for (QDate d = b.date; d <= b.through; d = d.addDays(1)) row(vb::dateText(d), QString(), b.item, day, through);
    }
    // The waiting request goes in the same transaction as the booking, so it is lost only if the
    // booking is stored. An ID of 0 means the booking serves no request.
    if (b.waitListId > 0)
        c.execute(QStringLiteral("DELETE FROM ResWaitList WHERE WaitListID = ?"), {b.waitListId});
    return rows;
}
} // namespace

void SetBookingCheckSeam(std::function<void()> seam) { *g_bookingCheckSeam = std::move(seam); }

std::optional<std::vector<BookingRow>> GetReservations(qint32 resTypeId, const QDate& date) {
    try {
        return bookings(RequireMainConnection(), QStringLiteral("ResTypeID = ? AND ReservationDate = ?"),
                        {resTypeId, vb::dateText(date)});
    } catch (const std::exception& e) {
        ShowModuleError(QStringLiteral("GetReservations"), kModDatabase, asProcError(e));
        return std::nullopt;
    }
}

// A booking that is gone raises an error on purpose, so it takes the same path as a failed read:
// the box, then nothing.
std::optional<BookingRow> GetReservation(qint32 reservationId) {
    try {
        const auto rows = bookings(RequireMainConnection(), QStringLiteral("ReservationID = ?"), {reservationId});
        if (rows.empty()) throw noCurrentRecordError();
        return rows.front();
    } catch (const std::exception& e) {
        ShowModuleError(QStringLiteral("GetReservation"), kModDatabase, asProcError(e));
        return std::nullopt;
    }
}

// The catch here serves a missing connection. The overload below handles its own errors and
// returns Failed, so one failure does not bring up two boxes.
BookingResult InsertReservation(const Booking& booking) {
    try {
        return InsertReservation(RequireMainConnection(), booking);
    } catch (const std::exception& e) {
        ShowModuleError(QStringLiteral("InsertReservation"), kModDatabase, asProcError(e));
        return {BookingOutcome::Failed};
    }
}

BookingResult InsertReservation(db::Connection& c, const Booking& booking) {
    try {
        // With no slots there is nothing to write: the result is Booked with rows at 0, and no
        // transaction is begun. It also keeps an empty IN list away from check() and
        // slotList.first() and last() away from write().
        if (booking.kind == ListKind::Timed && booking.slotList.isEmpty()) return {BookingOutcome::Booked};
        // A range that ends before it starts covers no day and is answered the same way, with rows
        // at 0.
        if (booking.through.isValid() && booking.through < booking.date) return {BookingOutcome::Booked};
        // The list's lock: a second desk booking on the same list waits here until this
        // booking is written or given up, and then checks what this one wrote.
        c.beginTransaction(db::Connection::Lock::Immediate);
        BookingResult result;
        try {
            // Beginning a transaction locks no list on PostgreSQL, so the list's own row is
            // locked. It stays locked until the commit or rollback, while bookings on other lists
            // go on.
            if (c.engine() == db::Engine::PostgreSQL)
                c.execute(QStringLiteral("SELECT ResTypeID FROM ResType WHERE ResTypeID = ? FOR UPDATE"), {booking.resTypeId});
            // This must come after the lock; a check made before it could miss rows another desk
            // is just committing.
            result = check(c, booking);
            if (result.outcome == BookingOutcome::Booked) {
                if (*g_bookingCheckSeam) (*g_bookingCheckSeam)();
                result.rows = write(c, booking);
            }
        } catch (const ProcError& e) {
            // The rollback comes before anything is shown or returned. The outer catch brings up
            // the box, and the lock must not be held while someone reads it.
            c.rollback();
            // The table's key refused a place another desk took by other means.
            if (db::isDuplicateKey(e))
                return {booking.kind == ListKind::Timed ? BookingOutcome::SlotTaken : BookingOutcome::DateTaken};
            throw;
        } catch (...) {
            c.rollback();
            throw;
        }
        // A refusal has written nothing, so the rollback only ends the transaction and frees the
        // list for the next desk.
        if (result.outcome == BookingOutcome::Booked) c.commit();
        else c.rollback();
        return result;
    } catch (const std::exception& e) {
        ShowModuleError(QStringLiteral("InsertReservation"), kModDatabase, asProcError(e));
        return {BookingOutcome::Failed};
    }
}

// Any row of a booking stands for the whole of it: given the ID of the middle slot of three, all
// three rows go. The stored values of that row, not the list's present settings, decide how its
// companions are found.
std::optional<std::vector<BookingRow>> DeleteReservation(qint32 reservationId) {
    try {
        db::Connection& c = RequireMainConnection();
        return db::inTransaction(c, [&]() -> std::vector<BookingRow> {
            const auto loaded = bookings(c, QStringLiteral("ReservationID = ?"), {reservationId});
            // A booking already gone gives an empty vector and no box, while nullopt means the
            // deletion failed.
            if (loaded.empty()) return {};
            const BookingRow& b = loaded.front();
            QString where;
            db::Params params;
            // Only a range of days has a date in both fields. A timed row holds slots there, and a
            // one-day row holds the item's name and an empty text, so it ends in the last branch
            // and is deleted by its ID alone.
            const QDate first = vb::parseDateText(b.availableFrom), last = vb::parseDateText(b.availableThrough);
            if (!b.listItem.isEmpty()) {
                // A timed booking: its slot rows share the first and the last slot.
                where = QStringLiteral("ResTypeID = ? AND ReservationDate = ? AND ReservationFor = ? AND ListItem = ? "
                                       "AND AvailableFrom = ? AND AvailableThrough = ?");
                params = {b.resTypeId, vb::dateText(b.date), b.reservationFor, b.listItem, b.availableFrom,
                          b.availableThrough};
            } else if (first.isValid() && last.isValid()) {
                // A range of days: its rows share the item and the first and last day.
                where = QStringLiteral("ResTypeID = ? AND ReservationFor = ? AND AvailableHere = ? AND AvailableFrom = ? "
                                       "AND AvailableThrough = ? AND ReservationDate >= ? AND ReservationDate <= ?");
                params = {b.resTypeId, b.reservationFor, b.availableHere, b.availableFrom, b.availableThrough,
                          vb::dateText(first), vb::dateText(last)};
            } else {
                where = QStringLiteral("ReservationID = ?");
                params = {reservationId};
            }
            // The rows are read before they are deleted, with the same condition and in the same
            // transaction, so the caller gets back the rows that went.
            auto rows = bookings(c, where, params);
            c.execute(QStringLiteral("DELETE FROM Reservation WHERE ") + where, params);
            return rows;
        });
    } catch (const std::exception& e) {
        ShowModuleError(QStringLiteral("DeleteReservation"), kModDatabase, asProcError(e));
        return std::nullopt;
    }
}

// The comparison is strict in all four tables: rows dated on the cut-off day itself stay. If one
// deletion fails, none of them takes effect.
bool DeleteReservations(const QDate& cutOff) {
    try {
        db::Connection& c = RequireMainConnection();
        const QString day = vb::dateText(cutOff);
        db::inTransaction(c, [&] {
            c.execute(QStringLiteral("DELETE FROM Reservation WHERE ReservationDate < ?"), {day});
            c.execute(QStringLiteral("DELETE FROM ResTrackUn WHERE RequestedDate < ?"), {day});
            c.execute(QStringLiteral("DELETE FROM ResWaitList WHERE RequestedDate < ?"), {day});
            c.execute(QStringLiteral("DELETE FROM ResRowLimits WHERE ReservationDate < ?"), {day});
        });
        return true;
    } catch (const std::exception& e) {
        ShowModuleError(QStringLiteral("DeleteReservations"), kModDatabase, asProcError(e));
        return false;
    }
}

void DeleteRowLimits(const QDate& cutOff) {
    try {
        RequireMainConnection().execute(QStringLiteral("DELETE FROM ResRowLimits WHERE ReservationDate < ?"),
                                        {vb::dateText(cutOff)});
    } catch (const std::exception&) {
        // The rows stay until the next day's pass.
    }
}

// No box here: a failed read looks to the caller just like a slot without a limit.
// InsertReservation therefore uses rowLimit() directly, where a failure stops the booking instead
// of letting it go ahead on the default.
qint32 GetRowLimit(qint32 resTypeId, const QDate& date, const QString& slot, qint32 defaultTotal) {
    try {
        return rowLimit(RequireMainConnection(), resTypeId, vb::dateText(date), slot, defaultTotal);
    } catch (const std::exception&) {
        return defaultTotal;
    }
}

// A result of 0 can mean an empty slot or a failed read, and only the box tells them apart.
qint32 GetRowCount(qint32 resTypeId, const QDate& date, const QString& slot) {
    try {
        return rowCount(RequireMainConnection(), resTypeId, vb::dateText(date), slot);
    } catch (const std::exception& e) {
        ShowModuleError(QStringLiteral("GetRowCount"), kModDatabase, asProcError(e));
        return 0;
    }
}

std::optional<qint32> InsertRowLimit(qint32 resTypeId, const QDate& date, const QString& slot, qint32 total) {
    try {
        return InsertRowLimit(RequireMainConnection(), resTypeId, date, slot, total);
    } catch (const std::exception& e) {
        ShowModuleError(QStringLiteral("InsertRowLimit"), kModDatabase, asProcError(e));
        return std::nullopt;
    }
}

// Inserting and replacing are one statement, so two desks setting the same slot do not collide;
// the later total stands. It needs a unique key over list, date and slot text. RETURNING gives the
// ID in both cases, and a replaced row keeps the one it had.
std::optional<qint32> InsertRowLimit(db::Connection& c, qint32 resTypeId, const QDate& date, const QString& slot,
                                     qint32 total) {
    try {
        QSqlQuery q = c.exec(
            QStringLiteral("INSERT INTO ResRowLimits (ResTypeID, ReservationDate, RowText, RowTotal) VALUES (?, ?, ?, ?) "
                           "ON CONFLICT (ResTypeID, ReservationDate, RowText) DO UPDATE SET RowTotal = excluded.RowTotal "
                           "RETURNING ResRowID"),
            {resTypeId, vb::dateText(date), slot, total});
        if (!q.next()) throw noCurrentRecordError();
        return q.value(0).toInt();
    } catch (const std::exception& e) {
        ShowModuleError(QStringLiteral("InsertRowLimit"), kModDatabase, asProcError(e));
        return std::nullopt;
    }
}

// Takes the ID of a stored row. A slot for which GetRowLimits gave 0 has no row yet and needs
// InsertRowLimit instead.
bool UpdateRowLimit(qint32 resRowId, qint32 total) {
    try {
        db::changedOrGone(RequireMainConnection().execute(QStringLiteral("UPDATE ResRowLimits SET RowTotal = ? WHERE ResRowID = ?"),
                                                          {total, resRowId}));
        return true;
    } catch (const std::exception& e) {
        ShowModuleError(QStringLiteral("UpdateRowLimit"), kModDatabase, asProcError(e));
        return false;
    }
}

std::optional<std::vector<SlotLimit>> GetRowLimits(qint32 resTypeId, const QDate& date, const QStringList& slotTexts,
                                                   qint32 defaultTotal) {
    try {
        // The day's limits are read in one query and looked up by slot text, which saves a query
        // for each slot.
        std::map<QString, std::pair<qint32, qint32>> stored;
        for (const db::Row& r : RequireMainConnection().select(
                 QStringLiteral("SELECT ResRowID, RowText, RowTotal FROM ResRowLimits WHERE ResTypeID = ? AND "
                                "ReservationDate = ?"),
                 {resTypeId, vb::dateText(date)}))
            stored[r.text("RowText")] = {r.int32("RowTotal"), r.int32("ResRowID")};
        std::vector<SlotLimit> limits;
        // The result follows the order of slotTexts, and stored rows for other texts are left out.
        // With a default of 20 and only 09:30 AM stored, as 12 under ID 7, the slots 09:00 AM and
        // 09:30 AM give (20, 0) and (12, 7).
        for (const QString& slot : slotTexts) {
            const auto found = stored.find(slot);
            if (found == stored.end()) limits.push_back({slot, defaultTotal, 0});
            else limits.push_back({slot, found->second.first, found->second.second});
        }
        return limits;
    } catch (const std::exception& e) {
        ShowModuleError(QStringLiteral("GetRowLimits"), kModDatabase, asProcError(e));
        return std::nullopt;
    }
}

std::optional<qint32> IncrementResTrackUn(qint32 resTypeId, const QDate& date) {
    try {
        return IncrementResTrackUn(RequireMainConnection(), resTypeId, date);
    } catch (const std::exception& e) {
        ShowModuleError(QStringLiteral("IncrementResTrackUn"), kModDatabase, asProcError(e));
        return std::nullopt;
    }
}

// The first request of a list and date stores 1, and later ones add 1 in the database itself, so
// two desks counting at once lose nothing. The table name before RequestCount is needed:
// PostgreSQL finds the bare name ambiguous beside excluded.
std::optional<qint32> IncrementResTrackUn(db::Connection& c, qint32 resTypeId, const QDate& date) {
    try {
        QSqlQuery q = c.exec(
            QStringLiteral("INSERT INTO ResTrackUn (ResTypeID, RequestedDate, RequestCount) VALUES (?, ?, 1) "
                           "ON CONFLICT (ResTypeID, RequestedDate) DO UPDATE SET RequestCount = ResTrackUn.RequestCount + 1 "
                           "RETURNING RequestCount"),
            {resTypeId, vb::dateText(date)});
        if (!q.next()) throw noCurrentRecordError();
        return q.value(0).toInt();
    } catch (const std::exception& e) {
        ShowModuleError(QStringLiteral("IncrementResTrackUn"), kModDatabase, asProcError(e));
        return std::nullopt;
    }
}

// The lowest WaitListID counts as first in line. Nobody waiting and a failed read both give
// nothing, without a box.
std::optional<WaitingGuest> GetWaitListFirst(qint32 resTypeId, const QDate& date) {
    try {
        auto row = RequireMainConnection().selectOne(
            QStringLiteral("SELECT WaitListID, RequestedBy, HowToContact FROM ResWaitList WHERE ResTypeID = ? AND "
                           "RequestedDate = ? ORDER BY WaitListID LIMIT 1"),
            {resTypeId, vb::dateText(date)});
        if (!row) return std::nullopt;
        return WaitingGuest{row->int32("WaitListID"), row->text("RequestedBy"), row->text("HowToContact")};
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// Deleting a request that is already gone also returns 0, since the number of rows is not looked
// at.
long DeleteWaitList(qint32 waitListId) {
    try {
        RequireMainConnection().execute(QStringLiteral("DELETE FROM ResWaitList WHERE WaitListID = ?"), {waitListId});
        return 0;
    } catch (const std::exception& e) {
        const ProcError error = asProcError(e);
        ShowModuleError(QStringLiteral("DeleteWaitList"), kModDatabase, error);
        return error.number();
    }
}

} // namespace brv
