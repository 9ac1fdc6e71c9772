/*
 * Lends, returns and re-dates rental items over two tables: the item's Stuff row says who has it
 * and until when, and its StuffArch rows keep the loans. An empty ReturnDate is the shared state:
 * in Stuff it means the item is in, in StuffArch that the loan is open. Writers convert the typed
 * charge and date first, then start a transaction whose first UPDATE tests that state, so the row
 * count tells whether this desk got the loan. The list functions read the same columns, and the
 * time helpers build the fixed-width texts they sort by.
 */
#include "rentals/RentalLoans.h"

#include "app/ErrorBoxes.h"
#include "app/MainConnection.h"
#include "app/TextRules.h"
#include "platform/Clock.h"
#include "platform/RowMap.h"
#include "platform/Vb.h"
#include "platform/VbError.h"
#include "rentals/RentalItems.h"
#include "rentals/RentalTables.h"

namespace brv {

namespace {

// Shared by the catch blocks here, so an exception ends in one box naming the procedure and the
// caller gets a plain result value.
void failedRentalLoans(const char* procedure, const std::exception& e) {
    ShowModuleError(FailedProcedure(e, QString::fromLatin1(procedure)), kModDatabase, asProcError(e));
}

// A charge box's text as the number stored: blank counts as 0, any other text that is not a
// number stops the procedure before it writes.
double chargeOf(const QString& typed) {
    if (typed.trimmed().isEmpty()) return 0;
    const auto n = AmountOf(typed);
    if (!n) throw typeMismatchError();
    return *n;
}

// An invalid date must throw and not become empty text: an empty ReturnDate would mark the item as
// in or the loan as open.
QString dateOf(const QDate& d) {
    if (!d.isValid()) throw typeMismatchError();
    return vb::dateText(d);
}
} // namespace

QString RentalTimeText(const QTime& time) { return vb::format(time, QStringLiteral("hh:mm AM/PM")); }

// Relies on the fixed layout of RentalTimeText: positions 0-1 are the hour, 3-4 the minutes, so
// index 4 is the last minute digit.
QString OutTimeText(const QTime& time) {
    QString t = RentalTimeText(time);
    t[4] = '0';
    return t;
}

QString TimeSortKey(const QString& timeText) {
    if (timeText.trimmed().isEmpty()) return QString(QStringLiteral(""));
    // Takes the marker from positions 6-7 and the clock part from 0-4, so the text must be in the
    // two-digit-hour form; "2:30 PM" would be cut in the wrong places.
    return timeText.mid(6, 2) + QStringLiteral(" ") + timeText.left(5);
}

QTime RentalTime(const QString& text) {
    const QString t = text.trimmed().toUpper();
    QTime time = QTime::fromString(t, QStringLiteral("hh:mm AP"));
    // The second format admits an hour without its leading zero, such as "9:05 am", which has been
    // put in capitals by then.
    if (!time.isValid()) time = QTime::fromString(t, QStringLiteral("h:mm AP"));
    return time;
}

// Subtracts the hour numbers and ignores the minutes: 11:00 PM to 01:00 AM gives 1 - 23 = -22. A
// time that can't be read gives 0, the same as a return within the hour.
int HourCount(const QString& outTime, const QString& returnTime) {
    const QTime out = RentalTime(outTime), back = RentalTime(returnTime);
    if (!out.isValid() || !back.isValid()) return 0;
    return back.hour() - out.hour();
}

HourlyDue HourlyDueOf(const QDate& outDate, const QString& outTime, int hours) {
    // Counted on the clock face, whole days carried to the date (a change of the clock in the
    // night moves neither).
    const qint64 minutes = RentalTime(outTime).msecsSinceStartOfDay() / 60000 + 60 * qint64(hours);
    // Rounds down for negative totals too, so the remainder stays within 0 to 1439. Lent at 10:50
    // PM for 3 hours: 1370 + 180 = 1550 minutes, 1 day and 110 minutes, due 01:50 AM the next day.
    // A total of -10 gives day -1 and minute 1430, 11:50 PM.
    const qint64 days = minutes >= 0 ? minutes / 1440 : -((1439 - minutes) / 1440);
    return {outDate.addDays(days), RentalTimeText(QTime(0, 0).addSecs(int(minutes - days * 1440) * 60))};
}

// Negative when the second date is the earlier one; an invalid date on either side gives 0.
int DayCount(const QDate& from, const QDate& to) { return from.isValid() && to.isValid() ? int(from.daysTo(to)) : 0; }

QString ChargeText(double amount) { return vb::formatNumber(amount, QStringLiteral("#,###.00")); }
QString AmountText(double amount) { return vb::formatNumber(amount, QStringLiteral("###.00")); }

CheckOutResult CheckOut(const LoanValues& loan) {
    try {
        // Charge and date are converted before the transaction opens, so text that is refused
        // leaves both tables untouched.
        const double charge = chargeOf(loan.charge);
        const QString due = dateOf(loan.dueDate);
        db::Connection& c = RequireMainConnection();
        const bool lent = db::inTransaction(c, [&]() -> bool {
            // Only an item that is in takes the guest: of two desks lending it, one wins.
            const int changed = c.execute(
                QStringLiteral("UPDATE Stuff SET RenterName = ?, RoomNumber = ?, ReturnDate = ?, ReturnTime = ?, "
                               "ReturnTimeSort = ? WHERE StuffID = ? AND (ReturnDate IS NULL OR ReturnDate = '')"),
                {NotNullText(loan.renterName), NotNullText(loan.roomNumber), due, NotNullText(loan.returnTime),
                 TimeSortKey(loan.returnTime), loan.stuffId});
            // No row changed has two causes: the item is out, or it no longer exists. The lookup
            // tells them apart; a missing item throws and ends as Failed, an item that is out
            // gives AlreadyOut.
            if (changed == 0) {
                if (!c.selectOne(QStringLiteral("SELECT StuffID FROM Stuff WHERE StuffID = ?"), {loan.stuffId}))
                    throw noCurrentRecordError();
                return false;
            }
            // ReturnDate is left to its column default, the empty text, which makes this row the
            // open loan that GetStuffCheckout and takeShownLoan look for.
            c.insert(QStringLiteral("StuffArch"), QStringLiteral("StuffArchID"),
                     {{"StuffID", loan.stuffId},
                      {"CategoryID", loan.categoryId},
                      {"RenterName", NotNullText(loan.renterName)},
                      {"RoomNumber", NotNullText(loan.roomNumber)},
                      {"CheckoutDate", vb::dateText(Clock::today())},
                      {"CheckoutTime", NotNullText(loan.outTime)},
                      {"RentalCharge", charge}});
            return true;
        });
        return lent ? CheckOutResult::Done : CheckOutResult::AlreadyOut;
    } catch (const std::exception& e) {
        failedRentalLoans("CheckOut", e);
        return CheckOutResult::Failed;
    }
}

namespace {
// The loan shown, while it is open: its archive row still without a return; for an item out
// without an archive row, the item still out to the renter shown and still without one. The
// statement that answers is the caller's first write, so on PostgreSQL a second desk waits
// for the first one's return and then finds the loan closed.
bool takeShownLoan(db::Connection& c, const ShownLoan& loan, const QString& archiveSet, const db::Params& archiveValues,
                   const QString& itemSet, const db::Params& itemValues) {
    // An archive id picks the loan itself. If the item was returned and lent again, the new loan
    // has another id and the old row has a ReturnDate, so nothing matches.
    if (loan.archiveId > 0) {
        db::Params params = archiveValues;
        // The SET values come first and the keys after them, in the order of the question marks;
        // the caller's list must match its SET text.
        params.insert(params.end(), {loan.archiveId, loan.stuffId});
        return c.execute(QStringLiteral("UPDATE StuffArch SET ") + archiveSet +
                             QStringLiteral(" WHERE StuffArchID = ? AND StuffID = ? AND ReturnDate = ''"),
                         params) == 1;
    }
    db::Params params = itemValues;
    params.insert(params.end(), {loan.stuffId, NotNullText(loan.renterName), loan.stuffId});
    // Without an archive row the renter's name identifies the loan. ReturnDate > '0' holds for a
    // stored date, since it starts with a digit of the year, and fails for empty or null. An open
    // archive row means the item was lent anew, so that refuses too.
    return c.execute(QStringLiteral("UPDATE Stuff SET ") + itemSet +
                         QStringLiteral(" WHERE StuffID = ? AND RenterName = ? AND ReturnDate > '0' AND NOT EXISTS "
                                        "(SELECT 1 FROM StuffArch WHERE StuffID = ? AND ReturnDate = '')"),
                     params) == 1;
}
} // namespace

// Closes the shown loan first, then frees the item, then closes what else is open; the order
// matters because the first statement decides whether the rest may run.
LoanChange CheckIn(const ShownLoan& loan, const QDate& returnDate, const QString& returnTime, const QString& charge) {
    try {
        const double amount = chargeOf(charge);
        const QString back = dateOf(returnDate);
        db::Connection& c = RequireMainConnection();
        const QString itemSet = QStringLiteral("RenterName = '', RoomNumber = '', ReturnDate = '', ReturnTime = '', "
                                               "ReturnTimeSort = ''");
        const QString archiveSet = QStringLiteral("ReturnDate = ?, ReturnTime = ?, ReturnTimeSort = ?, RentalCharge = ?");
        const db::Params archiveValues{back, NotNullText(returnTime), TimeSortKey(returnTime), amount};
        const bool returned = db::inTransaction(c, [&] {
            if (!takeShownLoan(c, loan, archiveSet, archiveValues, itemSet, {})) return false;
            // Frees the item when the loan was closed through its archive row. For an item without
            // one, takeShownLoan has already blanked these columns and this sets the same values
            // again.
            c.execute(QStringLiteral("UPDATE Stuff SET ") + itemSet + QStringLiteral(" WHERE StuffID = ?"), {loan.stuffId});
            // Any other loan of the item still open (two desks lending it at once in an older
            // version) closes with it.
            db::Params rest = archiveValues;
            rest.push_back(loan.stuffId);
            // The loan just closed now has a ReturnDate and no longer matches, so this reaches
            // only other open rows, which get the same date, time and charge.
            c.execute(QStringLiteral("UPDATE StuffArch SET ") + archiveSet +
                          QStringLiteral(" WHERE StuffID = ? AND ReturnDate = ''"),
                      rest);
            return true;
        });
        return returned ? LoanChange::Done : LoanChange::NotOpen;
    } catch (const std::exception& e) {
        failedRentalLoans("CheckIn", e);
        return LoanChange::Failed;
    }
}

// The due date lives in the Stuff row and the charge in the archive row, so a loan with an archive
// row takes two updates.
LoanChange ChangeItemDate(const ShownLoan& loan, const QDate& dueDate, const QString& returnTime, const QString& charge) {
    try {
        const double amount = chargeOf(charge);
        const QString due = dateOf(dueDate);
        db::Connection& c = RequireMainConnection();
        const QString itemSet = QStringLiteral("ReturnDate = ?, ReturnTime = ?, ReturnTimeSort = ?");
        const db::Params itemValues{due, NotNullText(returnTime), TimeSortKey(returnTime)};
        const bool changed = db::inTransaction(c, [&] {
            if (!takeShownLoan(c, loan, QStringLiteral("RentalCharge = ?"), {amount}, itemSet, itemValues)) return false;
            // Without an archive row, takeShownLoan has already written the due date and time to
            // Stuff, so there is nothing left to do.
            if (loan.archiveId > 0) {
                db::Params params = itemValues;
                params.push_back(loan.stuffId);
                c.execute(QStringLiteral("UPDATE Stuff SET ") + itemSet + QStringLiteral(" WHERE StuffID = ?"), params);
            }
            return true;
        });
        return changed ? LoanChange::Done : LoanChange::NotOpen;
    } catch (const std::exception& e) {
        failedRentalLoans("ChangeItemDate", e);
        return LoanChange::Failed;
    }
}

namespace {

// One map supplies both the column list of the SELECT and the reading of each row, so the two stay
// in step. It is built at the first call and kept.
const db::RowMap<OutItemRow, StuffTable>& outItemRow() {
    static const db::RowMap<OutItemRow, StuffTable> map{
        {"StuffID", &OutItemRow::stuffId},
        {"ReturnDate", &OutItemRow::returnDate, db::NotNull},
        {"ReturnTime", &OutItemRow::returnTime, db::NotNull},
        {"ItemName", &OutItemRow::itemName, db::NotNull},
        {"ItemNumber", &OutItemRow::itemNumber, db::NotNull},
        {"RenterName", &OutItemRow::renterName, db::NotNull},
        {"RoomNumber", &OutItemRow::roomNumber, db::NotNull},
        {"Category", &OutItemRow::category, db::NotNull},
        {"RentalCharge", &OutItemRow::rentalCharge},
        {"StuffType", &OutItemRow::kind}};
    return map;
}

} // namespace

std::optional<std::vector<OutItemRow>> GetItemsRented(bool showAll, const QDate& listDate) {
    try {
        QString sql = QStringLiteral("SELECT ") + outItemRow().selectList() + QStringLiteral(" FROM Stuff WHERE ReturnDate > '0'");
        db::Params params;
        if (!showAll) {
            // Comparing as text works because "yyyy/mm/dd" sorts like the date: "2024/03/09" comes
            // before "2024/03/10".
            sql += QStringLiteral(" AND ReturnDate <= ?");
            // An invalid list date throws here and ends in the box; with showAll the date isn't
            // looked at.
            params.push_back(dateOf(listDate));
        }
        // StuffID comes last so that items equal in all else keep a steady order.
        sql += QStringLiteral(" ORDER BY ReturnDate, ReturnTimeSort, ItemName, StuffID");
        std::vector<OutItemRow> rows;
        for (const db::Row& r : RequireMainConnection().select(sql, params))
            rows.push_back(outItemRow().read(r));
        return rows;
    } catch (const std::exception& e) {
        failedRentalLoans("GetItemsRented", e);
        return std::nullopt;
    }
}

// Supplies the archive id that decides which branch takeShownLoan uses. The order by StuffArchID
// puts the lowest id first if several loans are open.
std::optional<OpenLoan> GetStuffCheckout(qint32 stuffId) {
    try {
        const auto row = RequireMainConnection().selectOne(
            QStringLiteral("SELECT StuffArchID, CheckoutDate, CheckoutTime, RentalCharge FROM StuffArch WHERE StuffID = ? AND "
                           "ReturnDate = '' ORDER BY StuffArchID"),
            {stuffId});
        if (!row) return std::nullopt;
        return OpenLoan{row->int32("StuffArchID"), NotNullText(row->text("CheckoutDate")),
                        NotNullText(row->text("CheckoutTime")), row->dbl("RentalCharge")};
    } catch (const std::exception& e) {
        failedRentalLoans("GetStuffCheckout", e);
        return std::nullopt;
    }
}

std::optional<std::vector<HistoryRow>> GetStuffHistory(qint32 stuffId) {
    try {
        std::vector<HistoryRow> rows;
        // Open loans lead the list because their empty ReturnDate sorts before a date.
        for (const db::Row& r : RequireMainConnection().select(
                 QStringLiteral("SELECT RenterName, RoomNumber, CheckoutDate, ReturnDate FROM StuffArch WHERE StuffID = ? "
                                "ORDER BY ReturnDate, ReturnTimeSort, StuffArchID"),
                 {stuffId}))
            rows.push_back({NotNullText(r.text("RenterName")), NotNullText(r.text("RoomNumber")),
                            NotNullText(r.text("CheckoutDate")), NotNullText(r.text("ReturnDate"))});
        return rows;
    } catch (const std::exception& e) {
        failedRentalLoans("GetStuffHistory", e);
        return std::nullopt;
    }
}

} // namespace brv
