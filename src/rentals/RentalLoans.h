// Lending records: lending an item (its Stuff row takes the guest and due time only while it
// is in, and the loan's StuffArch row is written in the same transaction), the return and a
// changed due time and charge of the loan a desk shows (only while it is open), the items out
// and due back, the open loan and the history of an item, and the charge rule with the desk's
// time texts.
#pragma once
#include <QDate>
#include <QString>
#include <QTime>
#include <QtGlobal>
#include <optional>
#include <vector>

namespace brv {

// A loan as the item frame hands it over.
struct LoanValues {
    qint32 stuffId = 0;
    qint32 categoryId = 0;
    QString renterName, roomNumber;
    QDate dueDate;
    QString returnTime;  // "hh:mm AM"; "" for a daily item
    QString outTime;     // "hh:mm AM", minutes cut down to the ten
    QString charge;      // as typed; blank counts as 0
};

enum class CheckOutResult { Done, AlreadyOut, Failed };
// Lends the item: its row takes the guest and due date and time only while it is in, and the
// loan is written with today's date in the same transaction. AlreadyOut (nothing written, no
// box) when another desk lent it first; Failed after the box (a charge that is not a number,
// an item that is gone).
CheckOutResult CheckOut(const LoanValues& loan);

// The loan the return panel shows: the item, the loan's archive row (0 for an item out
// without one, as an older version could leave it) and the renter the list showed.
struct ShownLoan {
    qint32 stuffId = 0;
    qint32 archiveId = 0;
    QString renterName;
};

// Return and Update Return Info act only on the loan the panel shows, while it is still open:
// NotOpen (nothing written, no box) when another desk returned the item meanwhile, or returned
// it and lent it again; Failed after the box.
enum class LoanChange { Done, NotOpen, Failed };
// The return: the item is back in and its open loans are closed with the return date, time
// and charge, in one transaction.
LoanChange CheckIn(const ShownLoan& loan, const QDate& returnDate, const QString& returnTime, const QString& charge);
// A new due date and time for the item and a new charge for the loan shown, in one
// transaction; a charge that is not a number writes nothing.
LoanChange ChangeItemDate(const ShownLoan& loan, const QDate& dueDate, const QString& returnTime, const QString& charge);

// An item out, as the due-back list shows it.
struct OutItemRow {
    qint32 stuffId = 0;
    QString returnDate, returnTime;  // "yyyy/mm/dd", "hh:mm AM" or ""
    QString itemName, itemNumber, renterName, roomNumber, category;
    double rentalCharge = 0;  // the item's rate
    int kind = 0;
};
// Every item out (showAll) or those due back on or before the date, overdue ones included, by
// due date, due time (its sort key) and description; nothing after the box.
std::optional<std::vector<OutItemRow>> GetItemsRented(bool showAll, const QDate& listDate);

// The open loan of an item.
struct OpenLoan {
    qint32 archiveId = 0;                // its StuffArch row
    QString checkoutDate, checkoutTime;  // "yyyy/mm/dd", "hh:mm AM"
    double rentalCharge = 0;
};
// Nothing when the item has no open loan (silently) or after the box.
std::optional<OpenLoan> GetStuffCheckout(qint32 stuffId);

struct HistoryRow {
    QString renterName, roomNumber, checkoutDate, returnDate;  // returnDate "" while open
};
// The item's loans, open ones first, then by return date and time; nothing after the box.
std::optional<std::vector<HistoryRow>> GetStuffHistory(qint32 stuffId);

// The desk's time texts: "hh:mm AM" of a time; the time with its minutes cut down to the
// ten (02:37 PM gives 02:30 PM); the sort key with the marker first ("PM 02:30", "" for "").
QString RentalTimeText(const QTime& time);
QString OutTimeText(const QTime& time);
QString TimeSortKey(const QString& timeText);
// A time text as a time of day; invalid when it is none.
QTime RentalTime(const QString& text);

// The charge rule: clock-hour boundaries between two times of day (10:50 AM to 11:10 AM is 1,
// 10:00 AM to 10:50 AM is 0; below 0 across midnight), midnights between two dates.
int HourCount(const QString& outTime, const QString& returnTime);
// The due day and time ("hh:mm AM") of an hourly loan lent at the out time of the day for that
// many hours: a loan late in the evening is due on a later day.
struct HourlyDue {
    QDate date;
    QString time;
};
HourlyDue HourlyDueOf(const QDate& outDate, const QString& outTime, int hours);
int DayCount(const QDate& from, const QDate& to);
// A computed charge as the boxes show it: "1,234.50", ".50".
QString ChargeText(double amount);
// An amount read from a row: "1234.50", ".00".
QString AmountText(double amount);

} // namespace brv
