// Bookings: the rows of a day's grid, one booking loaded, written (never over a place taken,
// whichever desk took it) and deleted, the purge of old reservation data, row limits, the
// turned-away counts and the first waiting guest of a freed place.
#pragma once
#include "platform/Db.h"
#include "reservations/ReservationLists.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

namespace brv {

// One stored booking row.
struct BookingRow {
    qint32 id = 0;
    qint32 resTypeId = 0;
    QDate date;
    QString reservationFor;
    QString listItem;       // the item of a timed list; empty on an item list
    double price = 0;       // with row totals: the number in party
    QString availableHere;  // the slot of a timed list, the item of an item list
    QString availableFrom;  // first slot; the item (one day) or the first day (a range of days)
    QString availableThrough; // last slot; empty (one day) or the last day (a range of days)
};

// The rows of a list on a date; nothing after a failure (its box shown).
std::optional<std::vector<BookingRow>> GetReservations(qint32 resTypeId, const QDate& date);

// The booking of that ID, as the grid's cell keeps it; nothing after the box (also when it is gone).
std::optional<BookingRow> GetReservation(qint32 reservationId);

// A booking to write.
struct Booking {
    qint32 resTypeId = 0;
    ListKind kind = ListKind::Timed;
    QDate date;
    QDate through;          // an item list's last day of a range; invalid for one day
    QString name;
    QString item;           // the item booked (a timed list's column, an item list's row)
    QStringList slotList;   // a timed list: the slotTexts from the first through the last
    double price = 0;       // with row totals: the number in party
    bool rowTotals = false;
    qint32 defaultRowTotal = 0; // the list's row total where a slot has no limit of its own
    qint32 shownAvailable = 0;  // the "Available:" figure the desk decided on (row totals)
    qint32 waitListId = 0;  // a waiting request this booking serves; deleted with it
};

enum class BookingOutcome {
    Booked,
    SlotTaken,     // a slot of the item is booked already
    DateTaken,     // the item is booked on one of the days
    LimitChanged,  // a row-total slot filled since its figures were shown: ask again
    Failed         // after the box
};
struct BookingResult {
    BookingOutcome outcome = BookingOutcome::Failed;
    qint32 maximum = 0, booked = 0;  // LimitChanged: the slot's fresh figures
    int rows = 0;                    // Booked: the rows written
};
// Writes a booking in one transaction under the list's lock: checks the stored rows first
// (every slot of the item, every day of the item; with row totals the slot's sum), then
// writes every row and, for a waiting request, deletes it.
BookingResult InsertReservation(const Booking& booking);
// The same on a connection of its own (another desk).
BookingResult InsertReservation(db::Connection& c, const Booking& booking);
// Tests only: runs between the check and the writes of a booking, while the lock is held.
void SetBookingCheckSeam(std::function<void()> seam);

// Deletes the booking of a loaded row by the values its rows share (a timed list's slotTexts, an
// item list's day or range of days), whatever the list's options say now. The rows deleted;
// nothing after the box.
std::optional<std::vector<BookingRow>> DeleteReservation(qint32 reservationId);
// Deletes the bookings, turned-away counts, waiting requests and row limits dated before the
// cut-off, in one transaction.
bool DeleteReservations(const QDate& cutOff);
// The daily pass: row limits dated before the cut-off go; a failure is passed over.
void DeleteRowLimits(const QDate& cutOff);

// The limit of a slot on a date; the list's default when it has none (or on a failure).
qint32 GetRowLimit(qint32 resTypeId, const QDate& date, const QString& slot, qint32 defaultTotal);
// The number in party booked in a slot on a date; 0 after the box.
qint32 GetRowCount(qint32 resTypeId, const QDate& date, const QString& slot);
// Stores a slot's limit, over one stored already; its ResRowID, or nothing after the box.
std::optional<qint32> InsertRowLimit(qint32 resTypeId, const QDate& date, const QString& slot, qint32 total);
std::optional<qint32> InsertRowLimit(db::Connection& c, qint32 resTypeId, const QDate& date, const QString& slot,
                                     qint32 total);
bool UpdateRowLimit(qint32 resRowId, qint32 total);
// The limit of each slot on a date: its stored row (total and ResRowID), or the default and
// 0 where it has none. Nothing after a failure (its box shown).
struct SlotLimit {
    QString slot;
    qint32 total = 0;
    qint32 resRowId = 0;
};
std::optional<std::vector<SlotLimit>> GetRowLimits(qint32 resTypeId, const QDate& date, const QStringList& slotTexts,
                                                   qint32 defaultTotal);
// Counts one turned-away request of a list and date; the new count, or nothing when it
// could not be counted.
std::optional<qint32> IncrementResTrackUn(qint32 resTypeId, const QDate& date);
std::optional<qint32> IncrementResTrackUn(db::Connection& c, qint32 resTypeId, const QDate& date);

// The first waiting request of a list and date.
struct WaitingGuest {
    qint32 id = 0;
    QString requestedBy, howToContact;
};
std::optional<WaitingGuest> GetWaitListFirst(qint32 resTypeId, const QDate& date);
// Deletes one waiting request: 0, or the number of the error that stopped it after its box.
long DeleteWaitList(qint32 waitListId);

} // namespace brv
