/*
 * Looks up bookings, turned-away counts and waiting requests over a range of days, and adds a
 * waiting request. Days go into the SQL as text through vb::dateText, because the date columns
 * hold text whose order is date order, so >= and <= on them work as a date range with both ends
 * included. Rows come back through the row maps below, or by hand for the turned-away counts, into
 * the plain structs of the header. An exception from the database ends in a module error box and
 * an empty optional, which lets a caller tell a failed read from a range that simply holds
 * nothing.
 */
#include "reservations/ReservationSearches.h"

#include "app/ErrorBoxes.h"
#include "app/MainConnection.h"
#include "app/TextRules.h"
#include "platform/RowMap.h"
#include "platform/Vb.h"
#include "reservations/ReservationTables.h"

namespace brv {

namespace {

// The by-name search reads the list's name (Category) with each booking.
const db::RowMap<FoundBooking, db::Join<ReservationTable, ResTypeTable>>& foundRow() {
    using F = FoundBooking;
    // Both booking searches read through this one map, but only the by-name search selects
    // Category. IfPresent lets the rows of the other search pass without that column, which leaves
    // FoundBooking::category empty there. A new column selected by just one of the two needs the
    // same mark.
    static const db::RowMap<FoundBooking, db::Join<ReservationTable, ResTypeTable>> map{
        {"ReservationDate", &F::date},
        {"ReservationFor", &F::reservationFor},
        {"Category", &F::category, db::IfPresent},
        {"ListItem", &F::listItem},
        {"AvailableHere", &F::availableHere},
        {"Price", &F::price}};
    return map;
}

FoundBooking foundFrom(const db::Row& r) { return foundRow().read(r); }
} // namespace

std::optional<FoundBookings> GetTheReservations(qint32 resTypeId, const QDate& from, const QDate& through) {
    try {
        FoundBookings found;
        // ReservationID is the identity column, so ordering by it gives the order of booking, not
        // of the days: a later day booked first is listed first.
        for (const db::Row& r : RequireMainConnection().select(
                 QStringLiteral("SELECT ReservationDate, ReservationFor, ListItem, AvailableHere, Price FROM Reservation "
                                "WHERE ReservationDate >= ? AND ReservationDate <= ? AND ResTypeID = ? "
                                "ORDER BY ReservationID"),
                 {vb::dateText(from), vb::dateText(through), resTypeId})) {
            found.rows.push_back(foundFrom(r));
            // The sum is over rows, not over guests: a booking of three slots at 12.50 is three
            // rows and adds 37.50.
            found.total += found.rows.back().price;
        }
        return found;
    } catch (const std::exception& e) {
        ShowModuleError(QStringLiteral("GetTheReservations"), kModDatabase, asProcError(e));
        return std::nullopt;
    }
}

// The name condition is always set and the date range is added to it only when both days are
// valid. With just one valid day the range is dropped altogether, and bookings of every date are
// searched.
std::optional<std::vector<FoundBooking>> GetTheReservationsByName(const QString& name, const QDate& from,
                                                                  const QDate& through) {
    try {
        db::Connection& c = RequireMainConnection();
        db::Where where(c.engine());
        where.contains(QStringLiteral("r.ReservationFor"), name);
        if (from.isValid() && through.isValid())
            where.add(QStringLiteral("r.ReservationDate >= ? AND r.ReservationDate <= ?"),
                      {vb::dateText(from), vb::dateText(through)});
        std::vector<FoundBooking> rows;
        // The left join keeps a booking whose list type row no longer exists; an inner join would
        // hide it from the search. Both tables have a ResTypeID, hence the prefixes. ReservationID
        // settles the order within a day. The values must come from the same Where object as the
        // clause, so that they line up with its placeholders.
        for (const db::Row& r : c.select(QStringLiteral("SELECT r.ReservationDate, r.ReservationFor, r.ListItem, "
                                                        "r.AvailableHere, r.Price, t.Category FROM Reservation r LEFT JOIN "
                                                        "ResType t ON t.ResTypeID = r.ResTypeID") +
                                             where.clause() + QStringLiteral(" ORDER BY r.ReservationDate, r.ReservationID"),
                                         where.params()))
            rows.push_back(foundFrom(r));
        return rows;
    } catch (const std::exception& e) {
        ShowModuleError(QStringLiteral("GetTheReservationsByName"), kModDatabase, asProcError(e));
        return std::nullopt;
    }
}

// The table's unique key on ResTypeID and RequestedDate allows one row a day, so the date alone
// settles the order. A day without a row is absent from the result and does not appear with a
// count of 0.
std::optional<std::vector<TurnedAway>> GetResTrackUn(qint32 resTypeId, const QDate& from, const QDate& through) {
    try {
        std::vector<TurnedAway> rows;
        for (const db::Row& r : RequireMainConnection().select(
                 QStringLiteral("SELECT RequestedDate, RequestCount FROM ResTrackUn WHERE RequestedDate >= ? AND "
                                "RequestedDate <= ? AND ResTypeID = ? ORDER BY RequestedDate"),
                 {vb::dateText(from), vb::dateText(through), resTypeId}))
            rows.push_back({vb::parseDateText(r.text("RequestedDate")), r.int32("RequestCount")});
        return rows;
    } catch (const std::exception& e) {
        ShowModuleError(QStringLiteral("GetResTrackUn"), kModDatabase, asProcError(e));
        return std::nullopt;
    }
}

namespace {

const db::RowMap<WaitingRequest, ResWaitListTable>& waitingRow() {
    static const db::RowMap<WaitingRequest, ResWaitListTable> map{{"WaitListID", &WaitingRequest::id},
                                                                  {"RequestedDate", &WaitingRequest::date},
                                                                  {"RequestedBy", &WaitingRequest::requestedBy},
                                                                  {"HowToContact", &WaitingRequest::howToContact}};
    return map;
}

} // namespace

std::optional<std::vector<WaitingRequest>> GetWaitList(qint32 resTypeId, const QDate& from, const QDate& through) {
    try {
        std::vector<WaitingRequest> rows;
        // Several requests may wait for the same day, so WaitListID breaks the tie and the earlier
        // entry comes first.
        for (const db::Row& r : RequireMainConnection().select(
                 QStringLiteral("SELECT WaitListID, RequestedDate, RequestedBy, HowToContact FROM ResWaitList WHERE "
                                "RequestedDate >= ? AND RequestedDate <= ? AND ResTypeID = ? "
                                "ORDER BY RequestedDate, WaitListID"),
                 {vb::dateText(from), vb::dateText(through), resTypeId}))
            rows.push_back(waitingRow().read(r));
        return rows;
    } catch (const std::exception& e) {
        ShowModuleError(QStringLiteral("GetWaitList"), kModDatabase, asProcError(e));
        return std::nullopt;
    }
}

std::optional<qint32> InsertWaitList(qint32 resTypeId, const QDate& date, const QString& name, const QString& contact) {
    try {
        // The date is written in the same text form that GetWaitList compares with; another form
        // would fall outside its ranges. The name of the identity column is passed along to get
        // the new key back, narrowed to the 32-bit type that WaitingRequest::id uses.
        return qint32(RequireMainConnection().insert(QStringLiteral("ResWaitList"), QStringLiteral("WaitListID"),
                                              {{"ResTypeID", resTypeId},
                                               {"RequestedDate", vb::dateText(date)},
                                               {"RequestedBy", CleanStoredText(name)},
                                               {"HowToContact", CleanStoredText(contact)}}));
    } catch (const std::exception& e) {
        ShowModuleError(QStringLiteral("InsertWaitList"), kModDatabase, asProcError(e));
        return std::nullopt;
    }
}

} // namespace brv
