// Bookings: each kind written, found from any of its cells and unbooked whole; places taken
// refuse a booking (checked in the table, under the list's lock, so that two desks never
// book one place); row totals; the wait list; the purge; row limits and turned-away counts.
#include "reservations/ReservationBookings.h"
#include "reservations/ReservationSeed.h"
#include "platform/Vb.h"
#include "support/DeskFixture.h"

#include <atomic>
#include <chrono>
#include <latch>
#include <thread>

using namespace brv;
using namespace brv::test;

namespace {

// The seed calls below spell this day out as "2026/12/20", the form in which dates are stored, so
// typed bookings and seeded rows meet on the same day.
const QDate kDay(2026, 12, 20);

// Every test starts with four freshly seeded lists and no bookings. The helpers build bookings in
// memory only; nothing is written until a test passes one to book or InsertReservation.
class ReservationBookingsTest : public DeskFixture {
protected:
    qint32 timed = 0, items = 0, totals = 0, other = 0;
    void SetUp() override {
        DeskFixture::SetUp();
        // The seed writes through conn, so the base fixture has to be set up before it.
        ReservationSeed seed(conn);
        timed = seed.list("Tennis", {{"MinuteInterval", 2}});
        items = seed.list("Bikes", {{"TypeOfList", 1}, {"Option5", 1}, {"ColumnHeader", "Bike"}});
        totals = seed.list("Tour", {{"Option1", 1}, {"Option4", 1}, {"Price", 8}});
        other = seed.list("Golf");
    }
    // One row is written for each time in the list, so the times must be the consecutive slots of
    // one booking, first to last. The kind stays at its default, which the first test relies on
    // being Timed.
    Booking timedBooking(qint32 list, const QString& item, QStringList times, const QString& name = "O'Brien") {
        Booking b;
        b.resTypeId = list;
        b.date = kDay;
        b.name = name;
        b.item = item;
        b.slotList = std::move(times);
        b.price = 25;
        return b;
    }
    // A null "through" books a single day, while a valid one makes a range, even when it equals
    // "from". The two are stored differently: a single day keeps the item name in AvailableFrom, a
    // range keeps its first date there.
    Booking days(const QString& item, const QDate& from, const QDate& through, const QString& name = "O'Brien") {
        Booking b;
        b.resTypeId = items;
        b.kind = ListKind::Items;
        b.date = from;
        b.through = through;
        b.name = name;
        b.item = item;
        return b;
    }
    // A party on a row-total list: each item takes one party per slot; the limit counts them all.
    Booking party(const QString& item, int size, int shownAvailable) {
        Booking b = timedBooking(totals, item, {"10:00 AM"}, QStringLiteral("Party of %1").arg(size));
        // On a row-total list the price column carries the party size, and the sum of that column
        // is what GetRowCount gives.
        b.price = size;
        b.rowTotals = true;
        // The limit for a slot without a stored one. It matches the 8 that the tests pass to
        // GetRowLimit.
        b.defaultRowTotal = 8;
        // What the desk saw as still available when it decided. InsertReservation compares it with
        // the fresh figure under the lock.
        b.shownAvailable = shownAvailable;
        return b;
    }
    // The condition is pasted into the SQL as it stands, so values belong in params. Without
    // arguments every booking of every list is counted.
    int rows(const QString& where = "1 = 1", const db::Params& params = {}) {
        return scalar("SELECT COUNT(*) FROM Reservation WHERE " + where, params).toInt();
    }
    // Drops the row count and the limit figures; tests that need those call InsertReservation
    // themselves.
    BookingOutcome book(const Booking& b) { return InsertReservation(b).outcome; }
};

} // namespace

TEST_F(ReservationBookingsTest, EachKindIsFoundFromAnyCellAndUnbookedWhole) {
    // A range counts both of its ends: the 20th through the 22nd makes three rows. A range of one
    // day makes one row like a single day, and only its stored from and through texts tell them
    // apart.
    const struct {
        const char* what;
        Booking booking;
        int rows;
        // The texts that each row of the booking carries in AvailableFrom and AvailableThrough.
        // They are the same on all its rows, whichever slot or day the row itself stands for.
        QString firstFrom, firstThrough;
    } cases[] = {
        {"timed", timedBooking(timed, "Court B", {"09:00 AM", "09:15 AM", "09:30 AM", "09:45 AM", "10:00 AM"}), 5, "09:00 AM",
         "10:00 AM"},
        {"one day", days("Red Bike", kDay, QDate()), 1, "Red Bike", ""},
        {"range", days("Red Bike", kDay, kDay.addDays(2)), 3, "2026/12/20", "2026/12/22"},
        {"range of one day", days("Red Bike", kDay, kDay), 1, "2026/12/20", "2026/12/20"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A neighbour of the same name on the list stays through the unbooking.
        const Booking neighbour = c.booking.kind == ListKind::Timed ? timedBooking(timed, "Court B", {"11:00 AM"})
                                                                    : days("Blue Bike", kDay, QDate());
        // The neighbour shares the list and the name but starts at another place, 11:00 AM or the
        // Blue Bike. Its AvailableFrom therefore differs from each firstFrom, and the select below
        // does not pick it up.
        ASSERT_EQ(book(neighbour), BookingOutcome::Booked);
        const BookingResult result = InsertReservation(c.booking);
        ASSERT_EQ(result.outcome, BookingOutcome::Booked);
        EXPECT_EQ(result.rows, c.rows);
        // Ordered by day and then by ID, so that the front row is the booking's first cell and the
        // back row its last, for slots and for ranges alike.
        const auto stored = conn->select("SELECT * FROM Reservation WHERE AvailableFrom = ? ORDER BY ReservationDate, "
                                         "ReservationID",
                                         {c.firstFrom});
        ASSERT_EQ(int(stored.size()), c.rows);
        for (const auto& r : stored) {
            EXPECT_EQ(r.text("ReservationFor"), "O'Brien");
            EXPECT_EQ(r.text("AvailableThrough"), c.firstThrough);
        }
        // Found by the ID its first cell keeps, unbooked from its last row.
        const db::Row& first = stored.front();
        const auto found = GetReservation(first.int32("ReservationID"));
        ASSERT_TRUE(found);
        EXPECT_EQ(found->id, first.int32("ReservationID"));
        // Starting from the last row shows that the whole booking is gathered from any of its
        // cells. For the timed case the 10:00 AM row must bring back all five.
        const auto deleted = DeleteReservation(stored.back().int32("ReservationID"));
        ASSERT_TRUE(deleted);
        EXPECT_EQ(int(deleted->size()), c.rows);
        EXPECT_EQ(rows(), 1) << "only the neighbour is left";
        // The next case books the same places again, for instance the Red Bike on kDay, and would
        // be refused if these rows stayed.
        execute("DELETE FROM Reservation");
    }
    EXPECT_TRUE(ui->messages.empty()) << ui->texts().join("|").toStdString();
}

TEST_F(ReservationBookingsTest, APlaceTakenRefusesTheBookingAndWritesNothing) {
    // Takes 10:00 and 10:15 on Court B, and below it the Red Bike for the 20th. Each refusal in
    // the table collides with one of these two.
    ASSERT_EQ(book(timedBooking(timed, "Court B", {"10:00 AM", "10:15 AM"}, "First")), BookingOutcome::Booked);
    ASSERT_EQ(book(days("Red Bike", kDay, QDate(), "First")), BookingOutcome::Booked);
    // The cases share one table and run in order, so those that are booked stay for the later
    // ones. A refused range must leave nothing behind: the 18th through the 20th fails on its last
    // day, and the free 18th and 19th must not be written either.
    const struct {
        const char* what;
        Booking booking;
        BookingOutcome outcome;
    } cases[] = {
        {"ending on its first slot", timedBooking(timed, "Court B", {"09:30 AM", "09:45 AM", "10:00 AM"}), BookingOutcome::SlotTaken},
        {"starting on its last slot", timedBooking(timed, "Court B", {"10:15 AM", "10:30 AM"}), BookingOutcome::SlotTaken},
        {"the same slot, another case of the item", timedBooking(timed, "court b", {"10:00 AM"}), BookingOutcome::SlotTaken},
        {"the same day alone", days("Red Bike", kDay, QDate()), BookingOutcome::DateTaken},
        {"a range ending on the day", days("Red Bike", kDay.addDays(-2), kDay), BookingOutcome::DateTaken},
        {"a range starting on the day", days("Red Bike", kDay, kDay.addDays(3)), BookingOutcome::DateTaken},
        {"the next slot", timedBooking(timed, "Court B", {"10:30 AM"}), BookingOutcome::Booked},
        {"another item, same slots", timedBooking(timed, "Court C", {"10:00 AM", "10:15 AM"}), BookingOutcome::Booked},
        {"another list, same item and slot", timedBooking(other, "Court B", {"10:00 AM"}), BookingOutcome::Booked},
        {"another bike that day", days("Blue Bike", kDay, kDay.addDays(1)), BookingOutcome::Booked},
        {"the bike the next days", days("Red Bike", kDay.addDays(1), kDay.addDays(2)), BookingOutcome::Booked},
    };
    // Starts at 3: two slots and one day.
    int expected = rows();
    for (const auto& c : cases) {
        const BookingResult result = InsertReservation(c.booking);
        EXPECT_EQ(result.outcome, c.outcome) << c.what;
        // Only a booking moves the expected count, so a refusal that wrote some of its rows would
        // show in the very case that did it.
        if (result.outcome == BookingOutcome::Booked) expected += result.rows;
        EXPECT_EQ(rows(), expected) << c.what;
    }
    EXPECT_TRUE(ui->messages.empty()) << ui->texts().join("|").toStdString();
}

TEST_F(ReservationBookingsTest, RowTotalsCountThePartiesOfEveryItemAgainstTheSlotsLimit) {
    ReservationSeed seed(conn);
    // Early's 4 and Van's 2 share the day and the slot, which gives 6. The 5 on the 21st must not
    // be added.
    seed.booking(totals, "2026/12/20", "Early", {{"ListItem", "Bus"}, {"AvailableHere", "10:00 AM"}, {"Price", 4}});
    seed.booking(totals, "2026/12/20", "Van", {{"ListItem", "Van"}, {"AvailableHere", "10:00 AM"}, {"Price", 2}});
    seed.booking(totals, "2026/12/21", "Later", {{"ListItem", "Van"}, {"AvailableHere", "10:00 AM"}, {"Price", 5}});
    // A stored limit belongs to one list, day and slot, so this one at 11:00 leaves 10:00 on the
    // default.
    seed.rowLimit(totals, "2026/12/20", "11:00 AM", 3);
    EXPECT_EQ(GetRowCount(totals, kDay, "10:00 AM"), 6);
    EXPECT_EQ(GetRowLimit(totals, kDay, "10:00 AM", 8), 8) << "no limit of its own: the default";
    EXPECT_EQ(GetRowLimit(totals, kDay, "11:00 AM", 8), 3);
    EXPECT_EQ(GetRowLimit(totals, kDay, "11:00 am", 8), 8) << "a slot text of another form finds no limit";

    // Available 2: a party of 3 the desk agreed to book over the shown 2 is booked; one
    // decided on a figure of 4 that has shrunk since is sent back with the fresh figures.
    BookingResult stale = InsertReservation(party("Car", 3, 4));
    // The limit is 8 and 6 are booked, so 2 are left where the desk had been shown 4. The result
    // carries both fresh figures, from which the desk can decide again.
    EXPECT_EQ(stale.outcome, BookingOutcome::LimitChanged);
    EXPECT_EQ(stale.maximum, 8);
    EXPECT_EQ(stale.booked, 6);
    EXPECT_EQ(GetRowCount(totals, kDay, "10:00 AM"), 6);
    // The shown 2 is still true, so the limit does not stand in the way; the Bus already has its
    // party at 10:00, and that alone refuses this one.
    EXPECT_EQ(book(party("Bus", 3, 2)), BookingOutcome::SlotTaken) << "the item's place is taken";
    // Booked although 3 is more than the 2 left, because the desk agreed with the right figure
    // before it. The count then stands at 9, over the limit of 8: the limit asks for agreement and
    // is no hard stop.
    EXPECT_EQ(book(party("Car", 3, 2)), BookingOutcome::Booked);
    EXPECT_EQ(GetRowCount(totals, kDay, "10:00 AM"), 9);
}

TEST_F(ReservationBookingsTest, ABookingFromTheWaitListTakesTheRequestWithIt) {
    ReservationSeed seed(conn);
    // Two requests for the same list and day, to be offered in order of arrival. The two after
    // them differ in day or in list and must survive everything below.
    const qint32 first = seed.waiting(timed, "2026/12/20", "Mary O'Hara", "Room 12");
    const qint32 second = seed.waiting(timed, "2026/12/20", "Second", "Room 14");
    seed.waiting(timed, "2026/12/21", "Next Day", "x");
    seed.waiting(other, "2026/12/20", "Other List", "x");
    auto offered = GetWaitListFirst(timed, kDay);
    ASSERT_TRUE(offered);
    EXPECT_EQ(offered->id, first);
    EXPECT_EQ(offered->requestedBy + " " + offered->howToContact, "Mary O'Hara Room 12");

    // A refused booking keeps the request; a booking removes it and only it.
    ASSERT_EQ(book(timedBooking(timed, "Court B", {"10:00 AM"}, "Taken")), BookingOutcome::Booked);
    Booking b = timedBooking(timed, "Court B", {"10:00 AM"}, "Mary O'Hara Room 12");
    // Ties the booking to the request, which InsertReservation then removes together with writing
    // the rows.
    b.waitListId = first;
    EXPECT_EQ(book(b), BookingOutcome::SlotTaken);
    EXPECT_EQ(GetWaitListFirst(timed, kDay)->id, first);
    // The same booking again with only the slot changed, so the first refusal and the request it
    // kept are the only history it has.
    b.slotList = {"10:15 AM"};
    EXPECT_EQ(book(b), BookingOutcome::Booked);
    // With the first request gone, the second has moved to the front.
    EXPECT_EQ(GetWaitListFirst(timed, kDay)->id, second);
    EXPECT_EQ(DeleteWaitList(second), 0);
    EXPECT_FALSE(GetWaitListFirst(timed, kDay));
    // The request for the next day and the one on the other list.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM ResWaitList").toInt(), 2);
}

TEST_F(ReservationBookingsTest, AFailureMidBookingLeavesNoRow) {
    // The third slot's row is refused by the database: the first two go with it.
    if (TestDb::engine() == db::Engine::SQLite) {
        execute("CREATE TRIGGER refuse_slot BEFORE INSERT ON Reservation WHEN NEW.AvailableHere = '09:30 AM' "
                "BEGIN SELECT RAISE(ABORT, 'refused'); END");
    } else {
        execute("CREATE OR REPLACE FUNCTION refuse_row() RETURNS trigger LANGUAGE plpgsql AS "
                "$$ BEGIN RAISE EXCEPTION 'refused'; END $$");
        execute("CREATE TRIGGER refuse_slot BEFORE INSERT ON Reservation FOR EACH ROW "
                "WHEN (NEW.AvailableHere = '09:30 AM') EXECUTE FUNCTION refuse_row()");
    }
    ReservationSeed(conn).waiting(timed, "2026/12/20", "Waiting", "x");
    Booking b = timedBooking(timed, "Court B", {"09:00 AM", "09:15 AM", "09:30 AM"});
    // The table holds just the one request, so no condition is needed to find its ID.
    b.waitListId = scalar("SELECT WaitListID FROM ResWaitList").toInt();
    EXPECT_EQ(book(b), BookingOutcome::Failed);
    // Two rows had been inserted before the refusal; none may remain.
    EXPECT_EQ(rows(), 0);
    // The request is kept as well: removing it belongs to the same transaction as the rows.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM ResWaitList").toInt(), 1);
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_TRUE(ui->messages[0].text.contains("Occurred at:  InsertReservation of Module modDatabase"));
}

TEST_F(ReservationBookingsTest, ThePurgesKeepTheCutOffDay) {
    ReservationSeed seed(conn);
    // The last day before the cut-off and the cut-off day itself, each with one row in all four
    // tables.
    for (const char* day : {"2026/12/09", "2026/12/10"}) {
        seed.booking(timed, day, "Guest", {{"ListItem", "Court B"}, {"AvailableHere", "09:00 AM"}});
        seed.trackUn(timed, day, 1);
        seed.waiting(timed, day, "Guest", "x");
        seed.rowLimit(totals, day, "10:00 AM", 3);
    }
    // Table and column names cannot be bound as parameters, so they are joined into the SQL. The
    // sorted dates that come back show which rows are left and not just how many.
    const auto dates = [this](const QString& table, const QString& column) {
        QStringList left;
        for (const auto& r : conn->select("SELECT " + column + " FROM " + table + " ORDER BY " + column))
            left << r.text(column);
        return left;
    };
    // Rows dated before the given day go; the day itself stays.
    DeleteRowLimits(QDate(2026, 12, 10));
    EXPECT_EQ(dates("ResRowLimits", "ReservationDate"), QStringList{"2026/12/10"});
    EXPECT_EQ(dates("Reservation", "ReservationDate").size(), 2) << "the daily pass takes only row limits";
    // The earlier limit has just been purged. It is put back so that the full purge is seen to
    // take row limits too.
    seed.rowLimit(totals, "2026/12/09", "10:00 AM", 3);
    ASSERT_TRUE(DeleteReservations(QDate(2026, 12, 10)));
    EXPECT_EQ(dates("Reservation", "ReservationDate"), QStringList{"2026/12/10"});
    EXPECT_EQ(dates("ResTrackUn", "RequestedDate"), QStringList{"2026/12/10"});
    EXPECT_EQ(dates("ResWaitList", "RequestedDate"), QStringList{"2026/12/10"});
    EXPECT_EQ(dates("ResRowLimits", "ReservationDate"), QStringList{"2026/12/10"});
}

TEST_F(ReservationBookingsTest, RowLimitsAndTurnedAwayCountsKeepOneRowEach) {
    // A second limit for the same list, day and slot overwrites the first: 7 replaces 5 and the ID
    // stays. Two rows for one slot would leave it open which limit counts.
    const auto first = InsertRowLimit(totals, kDay, "10:00 AM", 5);
    const auto again = InsertRowLimit(totals, kDay, "10:00 AM", 7);
    ASSERT_TRUE(first && again);
    EXPECT_EQ(*again, *first);
    EXPECT_EQ(GetRowLimit(totals, kDay, "10:00 AM", 8), 7);
    ASSERT_TRUE(UpdateRowLimit(*first, 2));
    EXPECT_EQ(GetRowLimit(totals, kDay, "10:00 AM", 8), 2);
    // Another day is another key and gets a row of its own, which makes two in the table.
    EXPECT_NE(*InsertRowLimit(totals, kDay.addDays(1), "10:00 AM", 5), *first);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM ResRowLimits").toInt(), 2);

    // The count belongs to a list and a day. The first request creates the row with 1, the next
    // raises it to 2, and the other list starts at 1 again.
    EXPECT_EQ(IncrementResTrackUn(totals, kDay), 1);
    EXPECT_EQ(IncrementResTrackUn(totals, kDay), 2);
    EXPECT_EQ(IncrementResTrackUn(other, kDay), 1);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM ResTrackUn").toInt(), 2);
    // A count that cannot be made is reported, not made up.
    execute("DROP TABLE ResTrackUn");
    // The result is empty, so that the caller cannot take a failure for a count of zero.
    EXPECT_FALSE(IncrementResTrackUn(totals, kDay));
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_TRUE(ui->messages[0].text.contains("IncrementResTrackUn of Module modDatabase"));
}

// Two desks: the second books while the first holds the list's lock between its check and
// its rows. The second waits, then finds the place taken: one booking, one refusal.
TEST_F(ReservationBookingsTest, TwoDesksBookingOnePlaceGiveOneBookingAndOneRefusal) {
    // In the third case 4 of 8 are seeded and both desks were shown 4 left. The first party of 4
    // fills the slot, so the second finds 0 left and is sent back. The two parties use different
    // items, so it is the limit and not a taken place that refuses.
    const struct {
        const char* what;
        Booking first, second;
        BookingOutcome refusal;
    } cases[] = {
        {"same slot", timedBooking(timed, "Court B", {"10:00 AM", "10:15 AM"}, "A"), timedBooking(timed, "Court B", {"10:15 AM"}, "B"),
         BookingOutcome::SlotTaken},
        {"same item date", days("Red Bike", kDay, kDay.addDays(1), "A"), days("Red Bike", kDay.addDays(1), QDate(), "B"),
         BookingOutcome::DateTaken},
        {"the last places of a slot", party("Bus", 4, 4), party("Car", 4, 4), BookingOutcome::LimitChanged},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from the one seeded party on the row-total list. The other two cases do
        // not touch that list, but the row is part of their final count.
        execute("DELETE FROM Reservation");
        ReservationSeed(conn).booking(totals, "2026/12/20", "Four", {{"ListItem", "Van"}, {"AvailableHere", "10:00 AM"},
                                                                     {"Price", 4}});
        // The first desk opens atSeam when it has reached the point between check and rows; this
        // thread opens go when it may continue.
        std::latch atSeam(1), go(1);
        std::atomic<bool> seamTaken{false}, secondDone{false};
        SetBookingCheckSeam([&] {
            // The second desk comes through the same seam after the first is released. It must
            // pass straight on, since counting atSeam down below zero is undefined.
            if (seamTaken.exchange(true)) return;
            atSeam.count_down();
            go.wait();
        });
        BookingResult a, b;
        const QString desk = testDb->connectionString();
        // Each desk needs a connection of its own, because a session does not wait for locks it
        // holds itself. The results are read only after the joins, so they need no further guard.
        std::thread first([&] { a = InsertReservation(*db::Connection::open(desk), c.first); });
        // The second desk starts only once the first is inside the seam, which fixes who wins.
        atSeam.wait();
        std::thread second([&] {
            b = InsertReservation(*db::Connection::open(desk), c.second);
            secondDone = true;
        });
        // PostgreSQL can be asked whether a session is waiting for a lock. With SQLite there is
        // only the pause, after which the second desk must still be unfinished.
        if (TestDb::engine() == db::Engine::PostgreSQL)
            EXPECT_TRUE(AnotherSessionWaitsForALock(*conn, {}, [&] { return bool(secondDone); }))
                << "the second desk did not wait for the first";
        else
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
        EXPECT_FALSE(secondDone) << "the second desk went on while the first held the list";
        go.count_down();
        first.join();
        second.join();
        // The seam holds references to this pass's latches, so it is cleared before they go out of
        // scope, and only after both threads have ended.
        SetBookingCheckSeam({});
        EXPECT_EQ(a.outcome, BookingOutcome::Booked);
        EXPECT_EQ(b.outcome, c.refusal);
        // The refused desk adds nothing: 1 + 2 rows in the first two cases, 1 + 1 for the parties.
        EXPECT_EQ(rows(), 1 + a.rows) << "the first desk's rows beside the seeded one";
    }
    EXPECT_TRUE(ui->messages.empty()) << ui->texts().join("|").toStdString();
}

// Two desks store the first limit of a slot, or count a turned-away request of a day, at
// once: the second waits for the first and nothing is lost.
TEST_F(ReservationBookingsTest, TwoDesksStoringALimitOrACountAtOnceLoseNothing) {
    // The same course for both functions: desk A writes and keeps its transaction open, desk B
    // tries the same key, then A commits.
    for (int step = 0; step < 2; ++step) {
        SCOPED_TRACE(step == 0 ? "limit" : "count");
        auto deskA = testDb->connect();
        // The open transaction makes A's write hold B back. Without it A's call would be finished
        // before B began, and nothing would be tested.
        deskA->beginTransaction();
        const auto a = step == 0 ? InsertRowLimit(*deskA, totals, kDay, "10:00 AM", 5) : IncrementResTrackUn(*deskA, totals, kDay);
        ASSERT_TRUE(a);
        std::optional<qint32> b;
        std::atomic<bool> done{false};
        const QString desk = testDb->connectionString();
        std::thread deskB([&] {
            auto c = db::Connection::open(desk);
            // The limit differs from A's 5, so that the value left at the end tells whose write
            // came last.
            b = step == 0 ? InsertRowLimit(*c, totals, kDay, "10:00 AM", 6) : IncrementResTrackUn(*c, totals, kDay);
            done = true;
        });
        if (TestDb::engine() == db::Engine::PostgreSQL)
            EXPECT_TRUE(AnotherSessionWaitsForALock(*conn, {}, [&] { return bool(done); }));
        else
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
        // Checked before the commit, while B can have no way past A.
        EXPECT_FALSE(done);
        deskA->commit();
        deskB.join();
        ASSERT_TRUE(b);
        // B must see what A committed. For the limit it updates A's row, so 6 replaces 5 under one
        // ID; for the count it adds to A's 1 and gets 2, where a count made without waiting would
        // lose one request.
        if (step == 0) {
            EXPECT_EQ(*b, *a) << "the same row";
            EXPECT_EQ(scalar("SELECT COUNT(*) FROM ResRowLimits").toInt(), 1);
            EXPECT_EQ(GetRowLimit(totals, kDay, "10:00 AM", 8), 6);
        } else {
            EXPECT_EQ(*a, 1);
            EXPECT_EQ(*b, 2);
            EXPECT_EQ(scalar("SELECT RequestCount FROM ResTrackUn").toInt(), 2);
        }
    }
    EXPECT_TRUE(ui->messages.empty()) << ui->texts().join("|").toStdString();
}
