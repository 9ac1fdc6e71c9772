// Lending records: a check-out and return with their time texts, two desks lending one item,
// a charge that is not a number, the due-back list, the open loan and history of an item, a
// changed return beside a returned loan, the charge rule, the archive search and the
// confirmation texts with the receipt options.
#include "app/OptionKeys.h"
#include "app/Options.h"
#include "platform/Clock.h"
#include "rentals/RentalItems.h"
#include "rentals/RentalLoans.h"
#include "rentals/RentalSearch.h"
#include "rentals/RentalSeed.h"
#include "rentals/RentalTexts.h"
#include "support/AppSeed.h"
#include "support/DeskFixture.h"

using namespace brv;
using namespace brv::test;

namespace {

// Two tables are watched together. Stuff holds the item with its present renter and due date, and
// StuffArch holds one row per loan. A check-out, change or return has to keep both in step.
class RentalLoansTest : public DeskFixture {
protected:
    QVariant stuff(const QString& column, qint32 id) {
        return scalar("SELECT " + column + " FROM Stuff WHERE StuffID = ?", {id});
    }
    // The values are chosen to strain the save: an apostrophe in the name, a thousands comma in
    // the charge, and an out time that falls between two steps. An empty returnTime suits a daily
    // item.
    LoanValues loan(qint32 id, const QString& due = "2026/12/14", const QString& returnTime = "02:30 PM") {
        LoanValues l;
        l.stuffId = id;
        l.categoryId = 7;
        l.renterName = "O'Neil";
        l.roomNumber = "1204";
        l.dueDate = QDate::fromString(due, "yyyy/MM/dd");
        l.returnTime = returnTime;
        l.outTime = OutTimeText(QTime(14, 37));
        l.charge = "1,234.50";
        return l;
    }
    // The condition is pasted into the SQL as it stands, so an apostrophe in a literal must be
    // doubled by the caller, as in 'O''Neil'.
    int loans(const QString& where = "1 = 1") { return scalar("SELECT COUNT(*) FROM StuffArch WHERE " + where).toInt(); }
    // The item's loan as the return panel shows it at this moment.
    ShownLoan shown(qint32 id) {
        // This is a snapshot: it keeps the loan id and renter of this moment, so a copy taken
        // earlier can play a desk whose screen is out of date. With no open loan row the id is 0
        // and the renter's name alone identifies the loan.
        const auto open = GetStuffCheckout(id);
        return {id, open ? open->archiveId : 0, stuff("RenterName", id).toString()};
    }
};

} // namespace

TEST_F(RentalLoansTest, ACheckOutAndReturnWriteTheItemAndItsLoan) {
    // The time is cut back to an earlier step and not rounded to the nearest: 14:37 gives 02:30
    // PM, and nine past midnight gives 12:00 AM.
    EXPECT_EQ(OutTimeText(QTime(14, 37)), "02:30 PM");
    EXPECT_EQ(OutTimeText(QTime(0, 9)), "12:00 AM");
    // The key puts AM or PM in front so that sorting it as text places mornings before afternoons.
    // No time gives an empty key.
    EXPECT_EQ(TimeSortKey("02:30 PM"), "PM 02:30");
    EXPECT_EQ(TimeSortKey(""), "");
    RentalSeed seed(conn);
    const qint32 hourly = seed.item(HourlyItem, "Sports", "Racket");
    const qint32 daily = seed.item(DailyItem, "Sports", "Bike");
    ASSERT_EQ(CheckOut(loan(hourly)), CheckOutResult::Done);
    ASSERT_EQ(CheckOut(loan(daily, "2026/12/16", "")), CheckOutResult::Done);
    EXPECT_EQ(stuff("RenterName", hourly).toString(), "O'Neil");
    // ReturnDate means two things: in Stuff it is the day the item is due and marks it as out,
    // while in StuffArch it is the day it came back and stays empty as long as the loan is open.
    EXPECT_EQ(stuff("ReturnDate", hourly).toString(), "2026/12/14");
    EXPECT_EQ(stuff("ReturnTime", hourly).toString(), "02:30 PM");
    EXPECT_EQ(stuff("ReturnTimeSort", hourly).toString(), "PM 02:30");
    EXPECT_EQ(stuff("ReturnTime", daily).toString(), "");
    EXPECT_EQ(stuff("ReturnTimeSort", daily).toString(), "");
    const auto row = conn->selectOne("SELECT * FROM StuffArch WHERE StuffID = ?", {hourly});
    ASSERT_TRUE(row);
    // The loan values carry no check-out date, so CheckOut supplies the day itself, which is
    // 2026/12/13 under this fixture.
    EXPECT_EQ(row->text("CheckoutDate"), "2026/12/13");
    EXPECT_EQ(row->text("CheckoutTime"), "02:30 PM");
    EXPECT_EQ(row->int32("CategoryID"), 7);
    EXPECT_EQ(row->dbl("RentalCharge"), 1234.5);
    EXPECT_EQ(row->text("ReturnDate"), "");

    // The return closes every open loan of the item (one another desk left open too).
    seed.loan(hourly, "Berg", "2026/12/12");
    // A charge of blanks counts as zero here, unlike text that is no number. Both open loans get
    // the same return date, time and charge.
    ASSERT_EQ(CheckIn(shown(hourly), QDate(2026, 12, 14), "03:10 PM", "  "), LoanChange::Done);
    // These five columns together make the item available again; one left filled would show a
    // renter or due date for an item in stock.
    for (const char* column : {"RenterName", "RoomNumber", "ReturnDate", "ReturnTime", "ReturnTimeSort"})
        EXPECT_EQ(stuff(column, hourly).toString(), "") << column;
    EXPECT_EQ(loans("ReturnDate = '2026/12/14' AND ReturnTime = '03:10 PM' AND ReturnTimeSort = 'PM 03:10' "
                    "AND RentalCharge = 0"),
              2);
    EXPECT_EQ(loans("ReturnDate = ''"), 1);  // the daily item's
    EXPECT_TRUE(ui->messages.empty());
}

TEST_F(RentalLoansTest, TwoDesksLendingOneItemMakeOneLoan) {
    const qint32 id = RentalSeed(conn).item(HourlyItem, "Sports", "Racket");
    auto first = App().MainConnection;
    // The second connection stands for another desk. The functions work through
    // App().MainConnection, so swapping it decides which desk is acting.
    auto second = testDb->connect();
    // Both desks show the item in; the first to lend it wins.
    EXPECT_EQ(CheckOut(loan(id)), CheckOutResult::Done);
    App().MainConnection = second;
    LoanValues other = loan(id, "2026/12/20");
    other.renterName = "Berg";
    // The second desk is told that the item is already out, as a result and without a box. Neither
    // the item nor the loans may show any trace of Berg.
    EXPECT_EQ(CheckOut(other), CheckOutResult::AlreadyOut);
    App().MainConnection = first;
    EXPECT_EQ(loans(), 1);
    EXPECT_EQ(stuff("RenterName", id).toString(), "O'Neil");
    EXPECT_EQ(stuff("ReturnDate", id).toString(), "2026/12/14");
    EXPECT_TRUE(ui->messages.empty());
    // Lent again after its return.
    ASSERT_EQ(CheckIn(shown(id), QDate(2026, 12, 14), "03:00 PM", "5"), LoanChange::Done);
    App().MainConnection = second;
    // The very same values succeed now, so the refusal before was due to the item being out and
    // not to the values.
    EXPECT_EQ(CheckOut(other), CheckOutResult::Done);
    App().MainConnection = first;
    EXPECT_EQ(loans(), 2);
}

// A desk still shows an earlier guest's loan, or a loan already returned: its return and its
// return-info update change nothing of the loan another desk made meanwhile, and say so.
TEST_F(RentalLoansTest, AReturnOrUpdateOfALoanNoLongerOpenChangesNothing) {
    RentalSeed seed(conn);
    const qint32 id = seed.item(HourlyItem, "Sports", "Racket");
    ASSERT_EQ(CheckOut(loan(id)), CheckOutResult::Done);
    // Kept from before the return, this is what the desk with the old screen will send later.
    const ShownLoan first = shown(id);
    // The id must be a real one, or the first stale case would be matched by renter name and would
    // test the same path as the second.
    ASSERT_GT(first.archiveId, 0);
    // Another desk takes it back and lends it to the next guest.
    ASSERT_EQ(CheckIn(first, QDate(2026, 12, 13), "11:00 AM", "8"), LoanChange::Done);
    LoanValues next = loan(id, "2026/12/15");
    next.renterName = "Berg";
    next.charge = "12";
    ASSERT_EQ(CheckOut(next), CheckOutResult::Done);
    const ShownLoan second = shown(id);

    // A loan can be out of date in two ways: its row has been closed, or it has no row and the
    // item's renter is no longer the one shown. O'Neil no longer matches, since Berg has the item.
    struct { const char* what; ShownLoan loan; } stale[] = {
        {"the earlier guest's loan", first},
        {"an item out without a loan row, shown for another renter", {id, 0, "O'Neil"}},
    };
    for (const auto& c : stale) {
        SCOPED_TRACE(c.what);
        // Both calls use values found nowhere else in the data, a charge of 99 among them, so a
        // stray write would fail the checks that follow.
        EXPECT_EQ(CheckIn(c.loan, QDate(2026, 12, 14), "09:00 AM", "99"), LoanChange::NotOpen);
        EXPECT_EQ(ChangeItemDate(c.loan, QDate(2026, 12, 20), "09:00 AM", "99"), LoanChange::NotOpen);
        EXPECT_EQ(stuff("RenterName", id).toString(), "Berg");
        EXPECT_EQ(stuff("ReturnDate", id).toString(), "2026/12/15");
        // Both guests' rows are checked: Berg's loan is still open at 12, and O'Neil's keeps the
        // date and charge of its own return.
        EXPECT_EQ(loans("ReturnDate = '' AND RenterName = 'Berg' AND RentalCharge = 12"), 1);
        EXPECT_EQ(loans("RenterName = 'O''Neil' AND ReturnDate = '2026/12/13' AND RentalCharge = 8"), 1);
    }
    // The loan shown is updated and returned; a second return of it is refused.
    EXPECT_EQ(ChangeItemDate(second, QDate(2026, 12, 16), "10:00 AM", "20"), LoanChange::Done);
    EXPECT_EQ(stuff("ReturnDate", id).toString(), "2026/12/16");
    // The snapshot is still good after the change of date, because the change touches neither the
    // loan's id nor the renter.
    EXPECT_EQ(CheckIn(second, QDate(2026, 12, 16), "10:00 AM", "20"), LoanChange::Done);
    // The row is closed by now, so returning it again finds nothing open and cannot overwrite the
    // charge.
    EXPECT_EQ(CheckIn(second, QDate(2026, 12, 16), "10:00 AM", "20"), LoanChange::NotOpen);
    EXPECT_EQ(loans("RenterName = 'Berg' AND ReturnDate = '2026/12/16' AND RentalCharge = 20"), 1);
    EXPECT_EQ(stuff("ReturnDate", id).toString(), "");

    // An item out without a loan row (as an older version could leave it) is returned by its renter.
    const qint32 bare = seed.item(DailyItem, "Sports", "Bike", {{"ReturnDate", "2026/12/14"}, {"RenterName", "Ek"}});
    // With the id 0 there is no loan row to update, so the renter's name has to match and just the
    // item is changed.
    EXPECT_EQ(ChangeItemDate({bare, 0, "Ek"}, QDate(2026, 12, 18), "", "0"), LoanChange::Done);
    EXPECT_EQ(stuff("ReturnDate", bare).toString(), "2026/12/18");
    EXPECT_EQ(CheckIn({bare, 0, "Ek"}, QDate(2026, 12, 18), "", "0"), LoanChange::Done);
    EXPECT_EQ(stuff("ReturnDate", bare).toString(), "");
    // The return cleared the renter, so the name "Ek" no longer matches and the repeat is refused.
    EXPECT_EQ(CheckIn({bare, 0, "Ek"}, QDate(2026, 12, 18), "", "0"), LoanChange::NotOpen);
    EXPECT_TRUE(ui->messages.empty());
}

TEST_F(RentalLoansTest, AChargeThatIsNotANumberWritesNothing) {
    RentalSeed seed(conn);
    const qint32 id = seed.item(HourlyItem, "Sports", "Racket");
    LoanValues bad = loan(id);
    bad.charge = "12-5";
    EXPECT_EQ(CheckOut(bad), CheckOutResult::Failed);
    // Neither table may be touched: an item marked as out without its loan row, or a row for an
    // item still in stock, would leave the two at odds.
    EXPECT_EQ(stuff("ReturnDate", id).toString(), "");
    EXPECT_EQ(loans(), 0);
    ASSERT_EQ(CheckOut(loan(id)), CheckOutResult::Done);
    // A bad charge also holds back the new date, although the date itself is valid: a change goes
    // through whole or not at all.
    EXPECT_EQ(ChangeItemDate(shown(id), QDate(2026, 12, 20), "09:00 AM", "abc"), LoanChange::Failed);
    EXPECT_EQ(stuff("ReturnDate", id).toString(), "2026/12/14");
    EXPECT_EQ(CheckIn(shown(id), QDate(2026, 12, 14), "09:00 AM", "1.2.3"), LoanChange::Failed);
    EXPECT_EQ(stuff("ReturnDate", id).toString(), "2026/12/14");
    // After the failed return the loan is still open, so the guest can be checked in again with a
    // proper charge.
    EXPECT_EQ(loans("ReturnDate = ''"), 1);
    ASSERT_EQ(ui->messages.size(), 3u);
    // The boxes name the routine that failed, in the order of the three calls.
    EXPECT_TRUE(ui->messages[0].text.contains("CheckOut of Module modDatabase"));
    EXPECT_TRUE(ui->messages[1].text.contains("ChangeItemDate of Module modDatabase"));
    EXPECT_TRUE(ui->messages[2].text.contains("CheckIn of Module modDatabase"));
    // A missing item is a failure and not AlreadyOut, so a desk is not told that somebody else has
    // it.
    EXPECT_EQ(CheckOut(loan(999)), CheckOutResult::Failed);  // an item that is gone
}

TEST_F(RentalLoansTest, TheDueBackListEndsAtItsDateInDueOrder) {
    RentalSeed seed(conn);
    // The sort key is derived from the same time text as the shown time, because the list is
    // ordered by the key and displays the other.
    const auto out = [&](const char* name, const char* date, const char* time) {
        seed.item(HourlyItem, "Sports", name,
                  {{"ReturnDate", date}, {"ReturnTime", time}, {"ReturnTimeSort", TimeSortKey(time)}, {"RenterName", "X"}});
    };
    out("Due 06/02", "2024/06/02", "");
    out("Noon", "2024/06/01", "12:10 PM");
    out("One", "2024/06/01", "01:00 PM");
    out("Morning", "2024/06/01", "11:50 AM");
    out("Overdue", "2024/05/20", "");
    seed.item(HourlyItem, "Sports", "In stock");
    const auto names = [](const std::vector<OutItemRow>& rows) {
        QStringList n;
        for (const auto& r : rows) n << r.itemName;
        return n;
    };
    const auto due = GetItemsRented(false, QDate(2024, 6, 1));
    ASSERT_TRUE(due);
    // Days come first, then the time key as text: "AM 11:50", "PM 01:00", "PM 12:10". That is why
    // Noon stands behind One. The last day itself is included, and 06/02 is past it.
    EXPECT_EQ(names(*due), (QStringList{"Overdue", "Morning", "One", "Noon"}));
    EXPECT_EQ((*due)[3].returnTime, "12:10 PM");
    EXPECT_EQ((*due)[0].rentalCharge, 10.0);
    EXPECT_EQ((*due)[0].category, "Sports");
    // With true the date is not used, so an empty QDate will do. Five items come back, because the
    // one in stock has no due date.
    const auto all = GetItemsRented(true, QDate());
    ASSERT_TRUE(all);
    EXPECT_EQ(names(*all).size(), 5);
    EXPECT_EQ(names(*all).last(), "Due 06/02");
}

TEST_F(RentalLoansTest, TheOpenLoanHistoryAndAChangedReturnLeaveReturnedLoansAlone) {
    RentalSeed seed(conn);
    const qint32 id = seed.item(DailyItem, "Sports", "Bike", {{"ReturnDate", "2026/12/15"}, {"RenterName", "Berg"}});
    const qint32 idle = seed.item(DailyItem, "Sports", "Kayak");
    // Returned the same day it was lent, then lent again that day.
    seed.loan(id, "Lind", "2026/12/13", {{"ReturnDate", "2026/12/13"}, {"ReturnTimeSort", "AM 11:00"}, {"RentalCharge", 20}});
    // Lind's and Berg's loans share one item and one check-out day, so neither can tell them
    // apart. Only the empty return date marks Berg's as the open one.
    seed.loan(id, "Berg", "2026/12/13", {{"CheckoutTime", "01:00 PM"}, {"RentalCharge", 30}});
    seed.loan(id, "Ek", "2026/11/01", {{"ReturnDate", "2026/11/03"}});
    const auto open = GetStuffCheckout(id);
    ASSERT_TRUE(open);
    EXPECT_EQ(open->checkoutTime, "01:00 PM");
    EXPECT_EQ(open->rentalCharge, 30.0);
    EXPECT_FALSE(GetStuffCheckout(idle));
    const auto history = GetStuffHistory(id);
    ASSERT_TRUE(history);
    ASSERT_EQ(history->size(), 3u);
    // The history runs by return date, and an empty date sorts before any other, which puts the
    // open loan on top: Berg, then 2026/11/03, then 2026/12/13.
    EXPECT_EQ((*history)[0].renterName, "Berg");  // open first
    EXPECT_EQ((*history)[1].renterName, "Ek");
    EXPECT_EQ((*history)[2].returnDate, "2026/12/13");
    // No loans is an empty list and not a failed read, so the result can be dereferenced.
    EXPECT_TRUE(GetStuffHistory(idle)->empty());

    ASSERT_EQ(ChangeItemDate(shown(id), QDate(2026, 12, 17), "10:00 AM", "50"), LoanChange::Done);
    EXPECT_EQ(stuff("ReturnDate", id).toString(), "2026/12/17");
    EXPECT_EQ(stuff("ReturnTimeSort", id).toString(), "AM 10:00");
    EXPECT_EQ(loans("RenterName = 'Berg' AND RentalCharge = 50"), 1);
    // Lind's loan of the same day keeps its 20: the new charge must reach the open row alone.
    EXPECT_EQ(loans("RenterName = 'Lind' AND RentalCharge = 20"), 1);
    EXPECT_EQ(ui->messages.size(), 0u);
}

TEST_F(RentalLoansTest, TheChargeRuleCountsHourBoundariesAndMidnights) {
    // Hours are counted by the clock hours crossed and not by time elapsed: 10:50 to 11:10 is 1,
    // 10:00 to 10:50 is 0. The date plays no part, so 10:30 PM to 01:30 AM is 1 - 22 = -21. A
    // missing time gives 0.
    const struct {
        const char* out;
        const char* back;
        int hours;
    } hours[] = {{"10:50 AM", "11:10 AM", 1}, {"10:00 AM", "10:50 AM", 0}, {"10:50 AM", "01:10 PM", 3},
                 {"10:30 PM", "01:30 AM", -21}, {"12:10 AM", "12:50 PM", 12}, {"", "01:00 PM", 0}};
    for (const auto& h : hours) EXPECT_EQ(HourCount(h.out, h.back), h.hours) << h.out << " " << h.back;
    // An hourly loan's due day and time: past midnight, the next day (or later).
    const struct {
        const char* out;
        int hours;
        QDate date;
        const char* time;
    } dues[] = {{"09:30 AM", 2, QDate(2026, 12, 13), "11:30 AM"}, {"11:30 PM", 2, QDate(2026, 12, 14), "01:30 AM"},
                {"10:00 PM", 2, QDate(2026, 12, 14), "12:00 AM"}, {"09:50 PM", 2, QDate(2026, 12, 13), "11:50 PM"},
                {"11:30 PM", 49, QDate(2026, 12, 16), "12:30 AM"}, {"11:00 AM", 0, QDate(2026, 12, 13), "11:00 AM"}};
    // The hours are added to the out time and whole days carried over: 11:30 PM plus 49 hours is
    // 72 and a half hours after the first midnight, so three days on at 12:30 AM. Reaching
    // midnight exactly already counts as the next day.
    for (const auto& d : dues) {
        const HourlyDue due = HourlyDueOf(QDate(2026, 12, 13), d.out, d.hours);
        EXPECT_EQ(due.date, d.date) << d.out << " + " << d.hours;
        EXPECT_EQ(due.time, d.time) << d.out << " + " << d.hours;
    }
    EXPECT_EQ(HourlyDueOf(QDate(2026, 12, 31), "11:30 PM", 2).date, QDate(2027, 1, 1));
    EXPECT_EQ(DayCount(QDate(2026, 12, 13), QDate(2026, 12, 16)), 3);
    EXPECT_EQ(DayCount(QDate(2026, 12, 31), QDate(2027, 1, 1)), 1);
    EXPECT_EQ(DayCount(QDate(2026, 12, 13), QDate(2026, 12, 13)), 0);
    // 2024 is a leap year, so 29 February lies in between and the count is 2.
    EXPECT_EQ(DayCount(QDate(2024, 2, 28), QDate(2024, 3, 1)), 2);
    EXPECT_EQ(ChargeText(1234.5), "1,234.50");
    EXPECT_EQ(ChargeText(30), "30.00");
    // An amount below one has no zero before the point. ChargeText groups thousands with a comma
    // and AmountText does not, so the two cannot be swapped.
    EXPECT_EQ(ChargeText(0.5), ".50");
    EXPECT_EQ(AmountText(0), ".00");
    EXPECT_EQ(AmountText(1234.5), "1234.50");
}

TEST_F(RentalLoansTest, TheArchiveSearchByDatesAndCategoryWithItsTotal) {
    RentalSeed seed(conn);
    const qint32 bike = seed.item(DailyItem, "Sports", "Bike", {{"ItemNumber", "B1"}});
    const qint32 chair = seed.item(HourlyItem, "Beach", "Chair");
    seed.loan(bike, "Lind", "2024/03/01", {{"ReturnDate", "2024/03/02"}, {"RentalCharge", 1000}, {"CategoryID", 2}});
    seed.loan(chair, "Berg", "2024/03/01", {{"ReturnDate", "2024/03/01"}, {"RentalCharge", 234.5}, {"CategoryID", 1}});
    // Without a return date this loan can be found by its check-out day but never by a return
    // range.
    seed.loan(bike, "Ek", "2024/03/02", {{"CategoryID", 2}});  // still out
    // No item has the id 999, so this loan stands for one whose item is gone. A search must still
    // list it.
    seed.loan(999, "Gone", "2024/03/01", {{"ReturnDate", "2024/03/05"}, {"CategoryID", 2}});
    const auto renters = [](const ArchiveSearch& s) {
        QStringList n;
        for (const auto& r : s.rows) n << r.renterName;
        return n;
    };
    // byCheckout decides which of the two dates the range applies to. Both ends are included, and
    // category 0 takes in every category: 1000 + 234.5 = 1234.5 for the two returned by
    // 2024/03/02.
    const struct {
        const char* what;
        bool byCheckout;
        QDate from, through;
        qint32 category;
        QStringList renters;
        double total;
    } cases[] = {
        {"returned, every category", false, {2024, 3, 1}, {2024, 3, 2}, 0, {"Berg", "Lind"}, 1234.5},
        {"returned, one day", false, {2024, 3, 1}, {2024, 3, 1}, 0, {"Berg"}, 234.5},
        {"checked out, still out too", true, {2024, 3, 1}, {2024, 3, 2}, 2, {"Lind", "Ek", "Gone"}, 1000},
        {"nothing in range", false, {2025, 1, 1}, {2025, 1, 2}, 0, {}, 0},
        {"an item gone", false, {2024, 3, 5}, {2024, 3, 5}, 2, {"Gone"}, 0},
    };
    for (const auto& c : cases) {
        const auto found = GetStuffSearch(c.byCheckout, c.from, c.through, c.category);
        ASSERT_TRUE(found) << c.what;
        EXPECT_EQ(renters(*found), c.renters) << c.what;
        // The totals are sums of floating point numbers, so the comparison allows for rounding in
        // the last digits.
        EXPECT_DOUBLE_EQ(found->total, c.total) << c.what;
    }
    const auto out = GetStuffSearch(true, QDate(2024, 3, 2), QDate(2024, 3, 2), 0);
    ASSERT_EQ(out->rows.size(), 1u);
    EXPECT_EQ(out->rows[0].itemName, "Bike");
    EXPECT_EQ(out->rows[0].itemNumber, "B1");
    EXPECT_EQ(out->rows[0].returnDate, "");
    EXPECT_EQ(out->rows[0].returnTime, "");
    // The row is kept with an empty item name, so the guest and charge of a vanished item remain
    // visible.
    EXPECT_EQ(GetStuffSearch(false, QDate(2024, 3, 5), QDate(2024, 3, 5), 0)->rows[0].itemName, "");
}

TEST_F(RentalLoansTest, ConfirmationTextsAreSplitReadAndKeptOnePerCategory) {
    // The text is stored in two fields, the first holding 250 characters, so 300 must come back as
    // 250 and 50.
    const QString plain(300, 'x');
    auto parts = SplitConfirmation(plain);
    EXPECT_EQ(parts.first.size(), 250);
    EXPECT_EQ(parts.second.size(), 50);
    // The split is counted on the cleaned text with single quotes: a quote at 250 stays whole.
    const QString quoted = QString(249, 'a') + "''" + QString(10, 'b') + " & |";
    // The first quote is character 250 and the second opens the rest. "&" and "|" are replaced
    // before counting, and since "and" is longer than "&", splitting first could put the cut
    // elsewhere.
    parts = SplitConfirmation(quoted);
    EXPECT_EQ(parts.first, QString(249, 'a') + "'");
    EXPECT_EQ(parts.second, "'" + QString(10, 'b') + " and !");
    EXPECT_EQ(SplitConfirmation("   "), (std::pair<QString, QString>{"", ""}));

    AppSeed app(conn);
    // The default is spread over two options that are joined on reading, and the second starts
    // with a blank to show that it is not trimmed away.
    setOption(opt::RentConf1, "Default\r\nline");
    setOption(opt::RentConf2, " two");
    const qint32 beach = app.other("Category", "Beach");
    const qint32 sports = app.other("Category", "Sports");
    EXPECT_EQ(GetRentalConfirmation(beach), "Default\r\nline two");  // no row: the default as stored
    ASSERT_TRUE(UpdateRCRentalText(beach, "First\r\nsecond"));
    // A category's own text is returned with plain line feeds, while the default above keeps its
    // carriage returns.
    EXPECT_EQ(GetRentalConfirmation(beach), "First\nsecond");
    ASSERT_TRUE(UpdateRCRentalText(beach, quoted));
    EXPECT_EQ(GetRentalConfirmation(beach), parts.first + parts.second);
    // An empty text is saved as a row of its own, so the category shows nothing. Without that row
    // it would fall back to the default.
    ASSERT_TRUE(UpdateRCRentalText(beach, ""));  // its own empty text
    EXPECT_EQ(GetRentalConfirmation(beach), "");
    ASSERT_TRUE(UpdateRCRentalText(sports, plain));
    // Beach was saved three times and Sports once, which makes two rows: a later save replaces the
    // category's row and does not add another.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM RentalCT").toInt(), 2);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM RentalCT WHERE CategoryID = ?", {beach}).toInt(), 1);
    EXPECT_EQ(scalar("SELECT RentConf2 FROM RentalCT WHERE CategoryID = ?", {sports}).toString(), QString(50, 'x'));

    // The two flags are printing at check-out and then at check-in. They are set to opposite
    // values here and swapped below, so mixing them up would be noticed.
    ASSERT_TRUE(UpdateRentalText("Guest's key, A & B", true, false));
    EXPECT_EQ(DefaultRentalConfirmation(), "Guest's key, A and B");
    EXPECT_TRUE(GetOption(opt::PrintCheckOut));
    EXPECT_FALSE(GetOption(opt::PrintCheckIn));
    ASSERT_TRUE(UpdateRentalText(plain, false, true));
    // The default text is split by the same rule as a category's text, so the second option gets
    // the last 50 of the 300 characters.
    EXPECT_EQ(GetOption(opt::RentConf2), QString(50, 'x'));
    EXPECT_FALSE(GetOption(opt::PrintCheckOut));
    EXPECT_TRUE(GetOption(opt::PrintCheckIn));
    EXPECT_TRUE(ui->messages.empty());
}
