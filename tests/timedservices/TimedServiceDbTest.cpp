// Timed services on a real database: the week in force and who is free, bookings refused in
// the table under the day's lock (two desks at once), saves of one booking by four desks at
// once as programs of their own, their notes and logbook entries, and the providers',
// services', schedules' and links' writes.
#include "app/UserState.h"
#include "logbook/LogbookEntries.h"
#include "logbook/LogbookSeed.h"
#include "support/AppSeed.h"
#include "support/DeskFixture.h"
#include "support/DeskProcesses.h"
#include "timedservices/BookingEntries.h"
#include "timedservices/DayGrid.h"
#include "timedservices/ProvidersServices.h"
#include "timedservices/TimedBookings.h"
#include "timedservices/TimedServiceSeed.h"
#include "timedservices/WeekSchedule.h"

#include <atomic>
#include <latch>
#include <thread>

using namespace brv;
using namespace brv::test;

namespace {

const QDate kDay(2026, 12, 16); // a Wednesday

class TimedServiceTest : public DeskFixture {
protected:
    qint32 spa = 0, room1 = 0, room2 = 0, kim = 0, lee = 0, massage = 0;
    UserState user;
    void SetUp() override {
        DeskFixture::SetUp();
        AppSeed app(conn);
        spa = app.other("TService", "Spa");
        room1 = app.other("TSVenue", "Room 1");
        room2 = app.other("TSVenue", "Room 2");
        TimedServiceSeed seed(conn);
        kim = seed.provider("Kim");
        lee = seed.provider("Lee");
        massage = seed.service("Massage", spa, room1);
        user.CurrentConcierge = "Ann Desk";
        user.CurrentInitials = "AD";
    }
    TimedBooking booking(qint32 provider, const QString& time, const QString& last = "O'Brien") {
        TimedBooking b;
        b.categoryId = spa, b.serviceId = massage, b.providerId = provider;
        b.date = kDay, b.referTime = time, b.lastName = last, b.firstName = "Pat";
        return b;
    }
    int count(const QString& sql) { return scalar(sql).toInt(); }
    // A logbook category with a design of three fields, linked to the spa for language "0":
    // the service, the time and the instructions.
    TSLogLink linkSpa(const QString& logCategory) {
        LogbookSeed log(conn);
        const qint32 cat = log.category(logCategory);
        log.designField(cat, "Treatment:", {{"SequenceNo", 0}});
        log.designField(cat, "Time:", {{"SequenceNo", 1}});
        log.designField(cat, "Oils & Notes:", {{"SequenceNo", 2}});
        TSLogLink link;
        link.categoryId = spa, link.categoryName = "Spa", link.logTypeId = cat, link.logType = logCategory;
        link.elements[0] = "Treatment:", link.elements[8] = "Time:", link.elements[9] = "Oils & Notes:";
        link.id = SaveTSLogLink(link).value_or(0);
        return link;
    }
};

TEST_F(TimedServiceTest, TheWeekInForceAndWhoIsFree) {
    TimedServiceSeed seed(conn);
    seed.schedule(kim, "2026/12/10", "2026/12/16");
    seed.schedule(kim, "2026/12/14", "2026/12/20", {{"StartArray", TimedServiceSeed::everyDay("11:00")}});
    seed.schedule(kim, "Master", "Week A", {{"StartArray", TimedServiceSeed::everyDay("06:00")}});
    seed.schedule(lee, "2026/12/16", "2026/12/16", {{"WorkSchedule", "0000000"}, {"StartArray", QString(35, ' ')},
                                                   {"EndArray", QString(35, ' ')}});
    const int wed = DayOfWeek(kDay);
    auto startOf = [&](qint32 p, const QDate& d) {
        return ProviderWeekSchedule::slot(GetProviderWorkSchedule(p, d).StartArray, DayOfWeek(d));
    };
    EXPECT_EQ(startOf(kim, kDay), "11:00") << "of two covering exceptions the later start wins";
    EXPECT_EQ(startOf(kim, QDate(2026, 12, 10)), "10:00") << "the first day";
    EXPECT_EQ(startOf(kim, QDate(2026, 12, 20)), "11:00") << "the last day";
    EXPECT_EQ(startOf(kim, QDate(2026, 12, 21)), "09:00") << "the day after: the default week";
    EXPECT_FALSE(GetProviderWorkSchedule(lee, kDay).worksOn(wed)) << "a vacation";
    EXPECT_EQ(GetProviderWorkSchedule(999, kDay), ProviderWeekSchedule{});

    // The default week, 09:00 to 17:00 with a meal from 12:00 to 13:00, both ends included.
    const QDate day(2026, 12, 22);
    const struct { const char* time; bool free; } cases[] = {{"09:00", true}, {"17:00", true}, {"08:50", false},
        {"12:00", false}, {"13:00", false}, {"13:10", true}, {"17:10", false}};
    for (const auto& c : cases) {
        const auto free = GetProvidersByST("Massage", day, c.time);
        EXPECT_EQ(free.size(), c.free ? 2u : 0u) << c.time;
    }
    // The calendar's choice: the location holds; a category alone keeps it.
    TimedServiceSeed(conn).service("Facial", spa, room2);
    EXPECT_EQ(GetAvailability(room1, spa, 0, day, "10:00 AM").size(), 2u);
    EXPECT_EQ(GetAvailability(room2, 0, 0, day, "10:00 AM").front().service, "Facial");
    EXPECT_TRUE(GetAvailability(room1, spa, 0, day, "12:30 PM").empty());
    EXPECT_TRUE(ui->messages.empty()) << ui->texts().join("|").toStdString();
}

TEST_F(TimedServiceTest, BookingsAreCheckedInTheTable) {
    TimedBooking first = booking(kim, "10:00 AM");
    first.instructions = "  Quiet room, O'Brien's  ";
    const BookingResult a = InsertTimedService(first, 0, user);
    ASSERT_EQ(a.outcome, BookingOutcome::Booked);
    const auto stored = GetTimedService(a.id);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->lastName, "O'Brien") << "one apostrophe";
    EXPECT_EQ(stored->instructions, "Quiet room, O'Brien's");
    EXPECT_EQ(stored->locationId, room1);
    EXPECT_EQ(stored->duration, 60);
    const struct { const char* what; TimedBooking b; BookingOutcome outcome; } cases[] = {
        {"overlap of the same provider", booking(kim, "10:30 AM"), BookingOutcome::NotAvailable},
        {"another provider at the location", booking(lee, "10:50 AM"), BookingOutcome::TakenByOtherProvider},
        {"into the meal break", booking(lee, "11:10 AM"), BookingOutcome::NotAvailable},
        {"past the end of work", booking(lee, "04:10 PM"), BookingOutcome::NotAvailable},
        {"before work", booking(lee, "08:30 AM"), BookingOutcome::NotAvailable},
        {"adjacent", booking(kim, "11:00 AM"), BookingOutcome::Booked},
        {"up to the meal", booking(lee, "01:10 PM"), BookingOutcome::Booked},
    };
    for (const auto& c : cases) EXPECT_EQ(InsertTimedService(c.b, 0, user).outcome, c.outcome) << c.what;
    EXPECT_EQ(BookingResult{BookingOutcome::TakenByOtherProvider}.message(), kBookedByOther);
    EXPECT_EQ(count("SELECT COUNT(*) FROM TimedService"), 3);

    // The purge keeps the day itself.
    TimedServiceSeed(conn).booking(massage, kim, room1, "2025/01/01", "10:00 AM");
    EXPECT_EQ(PurgeOldTimedServices(kDay), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM TimedService"), 3);
    EXPECT_EQ(PurgeOldTimedServices(kDay.addDays(1)), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM TimedService") + count("SELECT COUNT(*) FROM EvConText WHERE EvConType <> 'I'"), 0);
    EXPECT_TRUE(ui->messages.empty()) << ui->texts().join("|").toStdString();
}

// Two desks: the second books while the first holds the day's lock between its check and
// its row. The second waits, then finds the slot taken. The category is linked, so each
// booking also writes its entry, reading the design on its own connection.
TEST_F(TimedServiceTest, TwoDesksBookingOneSlotGiveOneBookingAndOneRefusal) {
    ASSERT_GT(linkSpa("Spa Booking").id, 0);
    const struct { const char* what; TimedBooking first, second; BookingOutcome outcome; } cases[] = {
        {"same slot", booking(kim, "10:00 AM", "A"), booking(kim, "10:00 AM", "B"), BookingOutcome::NotAvailable},
        {"another provider at the location", booking(kim, "10:00 AM", "A"), booking(lee, "10:30 AM", "B"),
         BookingOutcome::TakenByOtherProvider},
        {"adjacent", booking(kim, "10:00 AM", "A"), booking(kim, "11:00 AM", "B"), BookingOutcome::Booked},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        execute("DELETE FROM TimedService");
        execute("DELETE FROM LogBook");
        std::latch atSeam(1), go(1);
        std::atomic<bool> taken{false}, secondDone{false};
        SetTimedServiceCheckSeam([&] {
            if (taken.exchange(true)) return;
            atSeam.count_down();
            go.wait();
        });
        BookingResult a, b;
        const QString desk = testDb->connectionString();
        std::thread first([&] { a = InsertTimedService(*db::Connection::open(desk), c.first, 0, user); });
        atSeam.wait();
        std::thread second([&] {
            b = InsertTimedService(*db::Connection::open(desk), c.second, 0, user);
            secondDone = true;
        });
        if (TestDb::engine() == db::Engine::PostgreSQL)
            EXPECT_TRUE(AnotherSessionWaitsForALock(*conn, {}, [&] { return bool(secondDone); }));
        else
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
        EXPECT_FALSE(secondDone) << "the second desk went on while the first held the day";
        go.count_down();
        first.join();
        second.join();
        SetTimedServiceCheckSeam({});
        EXPECT_EQ(a.outcome, BookingOutcome::Booked);
        EXPECT_EQ(b.outcome, c.outcome);
        const int booked = c.outcome == BookingOutcome::Booked ? 2 : 1;
        EXPECT_EQ(count("SELECT COUNT(*) FROM TimedService"), booked);
        EXPECT_EQ(count("SELECT COUNT(*) FROM TimedService t JOIN LogBook l ON l.LogID = t.LogbookID WHERE "
                        "l.NoteField LIKE 'Treatment: Massage%'"),
                  booked)
            << "each booking's entry composed from the category's design";
    }
    // A failure mid-save leaves nothing: the note cannot be written.
    execute("DELETE FROM TimedService");
    execute("DELETE FROM LogBook");
    execute("DROP TABLE EvConText");
    TimedBooking b = booking(kim, "02:00 PM");
    b.instructions = "note";
    EXPECT_EQ(InsertTimedService(b, 0, user).outcome, BookingOutcome::Failed);
    EXPECT_EQ(count("SELECT COUNT(*) FROM TimedService") + count("SELECT COUNT(*) FROM LogBook"), 0);
}

// One desk of the race below, a program of its own: it saves each booking, as its window
// showed it, with its own name and note.
TEST(TimedServiceDesk, DISABLED_SavesTheBookings) {
    DeskSide desk;
    const QString me = desk.value("DESK");
    UserState user;
    user.CurrentConcierge = "Desk " + me;
    user.CurrentInitials = "D" + me;
    std::vector<TimedBooking> shown;
    for (const QString& id : desk.value("BOOKINGS").split(',')) {
        auto b = GetTimedService(id.toInt());
        ASSERT_TRUE(b);
        b->firstName = "Desk " + me;
        b->instructions = "note " + me;
        shown.push_back(*b);
    }
    desk.waitForStart();
    for (const TimedBooking& b : shown) desk.report(QString::number(b.id) + (UpdateTimedService(b, 0, user) ? " saved" : " failed"));
}

// Four desks save each of three bookings at the same moment: every save waits its turn and is
// stored, none shows a box, and each booking keeps one desk's name with that desk's note, in
// its row and its logbook entry alike, on SQLite as on PostgreSQL.
TEST_F(TimedServiceTest, FourDesksSavingOneBookingAtOnceAllSave) {
    ASSERT_GT(linkSpa("Spa Booking").id, 0);
    QStringList bookings, expected;
    for (const char* time : {"09:00 AM", "10:00 AM", "11:00 AM"}) {
        const BookingResult r = InsertTimedService(booking(kim, time), 0, user);
        ASSERT_EQ(r.outcome, BookingOutcome::Booked);
        bookings << QString::number(r.id);
        for (int d = 0; d < 4; ++d) expected << bookings.last() + " saved";
    }
    QStringList outcomes;
    for (const DeskReport& desk :
         RunDesks(4, "TimedServiceDesk.DISABLED_SavesTheBookings", testDb->connectionString(), {{"BOOKINGS", bookings.join(',')}})) {
        ASSERT_TRUE(desk.finished) << desk.output.toStdString();
        outcomes << desk.lines;
    }
    outcomes.sort();
    EXPECT_EQ(outcomes, expected);
    for (const QString& id : bookings) {
        const auto b = GetTimedService(id.toInt());
        ASSERT_TRUE(b);
        const QString desk = b->firstName.mid(5);
        EXPECT_EQ(b->instructions, "note " + desk);
        const QString note = scalar("SELECT NoteField FROM LogBook WHERE LogID = ?", {b->logbookId}).toString();
        EXPECT_TRUE(note.contains("Oils & Notes: note " + desk + "\r\n")) << note.toStdString();
    }
    EXPECT_TRUE(ui->messages.empty()) << ui->texts().join("|").toStdString();
}

TEST_F(TimedServiceTest, EntriesFollowTheBooking) {
    LogbookSeed log(conn);
    const qint32 cat = log.category("Spa Booking");
    log.designField(cat, "Treatment:", {{"SequenceNo", 0}});
    log.designField(cat, "Time:", {{"SequenceNo", 1}});
    log.designField(cat, "Oils & Notes:", {{"SequenceNo", 2}});
    log.designField(cat, "Room Wish:", {{"SequenceNo", 3}});
    TSLogLink link;
    link.categoryId = spa, link.categoryName = "Spa", link.logTypeId = cat, link.logType = "Spa Booking";
    link.elements[0] = "Treatment:", link.elements[8] = "Time:", link.elements[9] = "Oils & Notes:";
    const auto linkId = SaveTSLogLink(link);
    ASSERT_TRUE(linkId);
    link.elements[8] = "";
    EXPECT_EQ(SaveTSLogLink(link), linkId) << "one row per category and language";
    link.elements[8] = "Time:";
    SaveTSLogLink(link);
    EXPECT_EQ(count("SELECT COUNT(*) FROM IFTranslate"), 1);

    TimedBooking b = booking(kim, "10:00 AM");
    b.paid = true;
    b.instructions = "line one\r\nline two";
    const BookingResult r = InsertTimedService(b, 3, user); // no link of language 3: language "0" serves
    ASSERT_EQ(r.outcome, BookingOutcome::Booked);
    const qint32 logId = GetTimedService(r.id)->logbookId;
    ASSERT_GT(logId, 0);
    const auto entry = conn->selectOne("SELECT * FROM LogBook WHERE LogID = ?", {logId});
    EXPECT_EQ(entry->text("EntryType"), "Spa Booking");
    EXPECT_EQ(entry->text("ReferTime"), "00");
    EXPECT_EQ(entry->int32("Complete"), 0) << "paid only";
    EXPECT_EQ(entry->text("EncCC"), "");
    EXPECT_EQ(entry->text("NoteField"), "Treatment: Massage\r\nTime: 10:00 AM\r\nOils & Notes: line one\nline two\r\n"
                                        " (AD 2026/12/13 09:30 Entry was added by Timed Services.)");

    // Staff type into an unmapped line; a recompose keeps it, replaces the mapped ones and
    // adds one history row.
    execute(QStringLiteral("UPDATE LogBook SET NoteField = 'Treatment: Massage\r\nTime: 10:00 AM\r\nRoom Wish: quiet\r\n"
                           " (AD 2026/12/13 09:30 Entry was added by Timed Services.)' WHERE LogID = %1").arg(logId));
    b.id = r.id;
    b.confirmed = true;
    b.instructions = "calm";
    ASSERT_TRUE(UpdateTimedService(b, 0, user));
    const auto again = conn->selectOne("SELECT * FROM LogBook WHERE LogID = ?", {logId});
    EXPECT_EQ(again->text("NoteField"), "Treatment: Massage\r\nTime: 10:00 AM\r\nOils & Notes: calm\r\nRoom Wish: quiet\r\n"
                                        " (AD 2026/12/13 09:30 Entry was added by Timed Services.)");
    EXPECT_EQ(again->int32("Complete"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM LogbookHistory WHERE Reason = 'Updated by Timed Services.'"), 1);

    // The delete cancels the entry; the entry stays.
    EXPECT_EQ(DeleteTimedService(r.id, user), 0);
    EXPECT_EQ(scalar(QStringLiteral("SELECT Cancelled FROM LogBook WHERE LogID = %1").arg(logId)).toInt(), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM LogbookHistory WHERE Reason = 'Cancelled by Timed Services.'"), 1);

    // An entry deleted meanwhile: the save goes on and unlinks it.
    const BookingResult r2 = InsertTimedService(booking(lee, "02:00 PM"), 0, user);
    const qint32 gone = GetTimedService(r2.id)->logbookId;
    execute(QStringLiteral("DELETE FROM LogBook WHERE LogID = %1").arg(gone));
    TimedBooking b2 = booking(lee, "02:00 PM", "Smith");
    b2.id = r2.id;
    EXPECT_TRUE(UpdateTimedService(b2, 0, user));
    EXPECT_EQ(GetTimedService(r2.id)->logbookId, 0);
    EXPECT_EQ(GetTimedService(r2.id)->lastName, "Smith");

    // A category without a link gets no entry.
    const qint32 golf = AppSeed(conn).other("TService", "Golf");
    TimedBooking b3 = booking(kim, "03:00 PM");
    b3.categoryId = golf;
    EXPECT_EQ(GetTimedService(InsertTimedService(b3, 0, user).id)->logbookId, 0);
    EXPECT_TRUE(ui->messages.empty()) << ui->texts().join("|").toStdString();
}

// The entry's note is stored by the logbook store: up to 255 characters in the row, the rest
// in its text rows; read back whole, apostrophes single.
TEST_F(TimedServiceTest, EntryNotesSplitAt255) {
    TSLogLink link = linkSpa("Spa Booking");
    link.elements[0] = "", link.elements[8] = "";
    ASSERT_TRUE(SaveTSLogLink(link));
    const QString prefix = "Oils & Notes: ";
    const QString suffix = "\r\n (AD 2026/12/13 09:30 Entry was added by Timed Services.)";
    const struct { const char* time; int length; const char* fill; int first, textRows; } cases[] = {
        {"09:00 AM", 255, "x", 255, 0},
        {"10:00 AM", 256, "x", 255, 1},
        {"11:00 AM", 256, "'", 254, 1}, // an apostrophe counts twice in the store's cut
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.length);
        TimedBooking b = booking(kim, c.time);
        b.instructions = QString(c.fill) + QString(c.length - int(prefix.size() + suffix.size()) - 1, 'n');
        const QString note = prefix + b.instructions + suffix;
        ASSERT_EQ(note.size(), c.length);
        const BookingResult r = InsertTimedService(b, 0, user);
        ASSERT_EQ(r.outcome, BookingOutcome::Booked);
        const qint32 logId = GetTimedService(r.id)->logbookId;
        ASSERT_GT(logId, 0);
        const QString first = scalar(QStringLiteral("SELECT NoteField FROM LogBook WHERE LogID = %1").arg(logId)).toString();
        EXPECT_EQ(first, note.left(c.first));
        EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM LogText WHERE LogID = %1").arg(logId)), c.textRows);
        EXPECT_EQ(GetTheLogEntry(logId, "Current")->NoteText, note);
    }
    EXPECT_TRUE(ui->messages.empty()) << ui->texts().join("|").toStdString();
}

// Changing a category's logbook category rewrites its one link row, and the next booking's
// entry goes to the new category.
TEST_F(TimedServiceTest, OneLinkRowAfterACategoryChange) {
    TSLogLink link = linkSpa("Spa Booking");
    ASSERT_GT(link.id, 0);
    const TSLogLink other = linkSpa("Wellness");
    EXPECT_EQ(other.id, link.id);
    EXPECT_EQ(count("SELECT COUNT(*) FROM IFTranslate"), 1);
    const auto row = conn->selectOne("SELECT LogTypeID, LogType FROM IFTranslate WHERE IFTranslateID = ?", {link.id});
    EXPECT_EQ(row->int32("LogTypeID"), other.logTypeId);
    EXPECT_EQ(row->text("LogType"), "Wellness");
    const BookingResult r = InsertTimedService(booking(kim, "10:00 AM"), 0, user);
    ASSERT_EQ(r.outcome, BookingOutcome::Booked);
    EXPECT_EQ(scalar(QStringLiteral("SELECT EntryType FROM LogBook WHERE LogID = %1").arg(GetTimedService(r.id)->logbookId))
                  .toString(),
              "Wellness");
    EXPECT_TRUE(ui->messages.empty()) << ui->texts().join("|").toStdString();
}

// The calendar's services view: one painted column per listed location, the bookings' IDs
// in the covered rows; and the booking a double-click picks.
TEST_F(TimedServiceTest, CalendarByLocationAndTheBookingPicked) {
    TimedServiceSeed seed(conn);
    const qint32 facial = seed.service("Facial", spa, room2);
    const qint32 ten = seed.booking(massage, kim, room1, "2026/12/16", "10:00 AM", {{"CategoryID", spa}});
    const qint32 early = seed.booking(massage, lee, room1, "2026/12/16", "08:30 AM");
    const qint32 nine = seed.booking(facial, lee, room2, "2026/12/16", "09:00 AM", {{"Duration", 20}});
    seed.booking(massage, kim, room1, "2026/12/17", "10:00 AM");
    seed.booking(massage, kim, room2, "2026/12/16", "04:30 PM", {{"ReferDate", "2026/12/15"}});
    const auto rows = DayGridRows("09:00", "17:00", "");
    const auto columns = GetCalendarByLocation({room1, room2}, kDay, rows);
    ASSERT_TRUE(columns);
    ASSERT_EQ(columns->size(), 2u);
    // Per column: the booking of each row (0 free).
    const struct { std::vector<std::tuple<int, int, qint32>> blocks; } expected[] = {
        {{{0, 3, early}, {6, 6, ten}}}, // an early start paints the rows it covers
        {{{0, 2, nine}}},
    };
    for (size_t c = 0; c < 2; ++c) {
        SCOPED_TRACE(c);
        std::vector<qint32> want(rows.size(), 0), got;
        for (const auto& [first, n, id] : expected[c].blocks)
            for (int k = 0; k < n; ++k) want[size_t(first + k)] = id;
        for (const GridRow& r : (*columns)[c]) got.push_back(r.linkId);
        EXPECT_EQ(got, want);
    }
    EXPECT_EQ((*columns)[0][6].text, "A Guest");
    EXPECT_EQ((*columns)[0][6].colour, kOwnColour);
    EXPECT_EQ((*columns)[0][6].marker, "") << "the calendar keeps IDs apart from its cells";
    EXPECT_TRUE(GetCalendarByLocation({}, kDay, rows)->empty());

    const auto picked = GetTimedServiceFromCal(ten);
    ASSERT_TRUE(picked);
    EXPECT_EQ(std::tuple(picked->date, picked->categoryId, picked->serviceId, picked->providerId, picked->referTime),
              std::tuple(kDay, spa, massage, kim, QString("10:00 AM")));
    EXPECT_FALSE(GetTimedServiceFromCal(9999));
    EXPECT_TRUE(ui->messages.empty()) << ui->texts().join("|").toStdString();

    execute("DROP TABLE TimedService");
    EXPECT_FALSE(GetCalendarByLocation({room1, room2}, kDay, rows));
    EXPECT_FALSE(GetTimedServiceFromCal(ten));
    ASSERT_EQ(ui->messages.size(), 2u) << "one box each";
    EXPECT_TRUE(ui->texts()[0].contains("GetCalendarByLocation"));
    EXPECT_TRUE(ui->texts()[1].contains("GetTimedServiceFromCal"));
}

TEST_F(TimedServiceTest, ComposedNotesCutAndTakeBack) {
    std::vector<DEDesignRow> design{{0, "A:"}, {1, "B:"}};
    TSLogLink link;
    link.captions[0] = "Service Name:", link.captions[1] = "Location:";
    link.elements[0] = "A:"; // B: unmapped, so what the old note holds there stays
    BookingFieldValues values;
    values[0] = "x";
    // A caption with no line end after it is no line of the block and stays as it stood; a note
    // without lines keeps all it holds.
    EXPECT_EQ(ComposeBookingNote(design, link, values, "B: kept to the end").note(), "A: x\r\nB: kept to the end");
    EXPECT_EQ(ComposeBookingNote(design, link, values, "free text\r\n").note(), "A: x\r\nfree text\r\n");
    link.elements[1] = "B:";
    values[1] = "y";
    EXPECT_EQ(ComposeBookingNote(design, link, values, "B: old\r\n (stamp)").note(), "A: x\r\nB: y\r\n (stamp)");
    // One set of lines, where the old ones stood, and every word typed around them once.
    EXPECT_EQ(ComposeBookingNote(design, link, values, "A: old\r\nB: old\r\n").note(), "A: x\r\nB: y\r\n");
    EXPECT_EQ(ComposeBookingNote(design, link, values, "Guest asked\r\nA: old\r\nB: old\r\nQuiet room (AA 2026/12/16 10:00)").note(),
              "Guest asked\r\nA: x\r\nB: y\r\nQuiet room (AA 2026/12/16 10:00)");
    // A typed line that begins with a caption stays; lines out of the design's order keep their
    // values and places, each written in place of its own; a last value of two lines that lost its
    // line end stays once, as it stood.
    link.elements[1] = "";
    std::vector<DEDesignRow> three{{0, "A:"}, {1, "B:"}, {2, "C:"}};
    EXPECT_EQ(ComposeBookingNote(three, link, values, "A: old\r\nB: kept\r\nB: and a note the guest left\r\n").note(),
              "A: x\r\nB: kept\r\nB: and a note the guest left\r\n");
    EXPECT_EQ(ComposeBookingNote(three, link, values, "C: third\r\nB: second\r\nA: old\r\n").note(),
              "C: third\r\nB: second\r\nA: x\r\n");
    EXPECT_EQ(ComposeBookingNote(three, link, values, "A: old\r\nB: first\nsecond").note(), "A: x\r\nB: first\nsecond");
    EXPECT_EQ(ComposeBookingNote(three, link, values, "B: call the guest first\r\nA: old\r\nB: kept\r\n").note(),
              "B: call the guest first\r\nA: x\r\nB: kept\r\n");
}

// A booking recomposed over a note whose block the desk keeps writes into that block, and gives its
// place back; a line typed outside it in the panel's own form stays the user's.
TEST_F(TimedServiceTest, ARecomposedNoteKeepsItsBlock) {
    std::vector<DEDesignRow> design{{0, "A:"}, {1, "B:"}};
    TSLogLink link;
    link.captions[0] = "Service Name:";
    link.elements[0] = "A:";
    BookingFieldValues values;
    values[0] = "x";
    const QString heading = "Call first\r\n", block = "B: keep\r\n", typed = "A: the guest's own line\r\n";
    const ComposedNote kept =
        ComposeBookingNote(design, link, values, heading + block + typed, {heading.size(), heading.size() + block.size()});
    EXPECT_EQ(kept.note(), heading + "A: x\r\nB: keep\r\n" + typed);
    EXPECT_EQ(kept.note().mid(kept.place.start, kept.place.length()), "A: x\r\nB: keep\r\n");
    EXPECT_EQ(ComposeBookingNote(design, link, values, heading + block + typed).note(), heading + block + "A: x\r\n")
        << "not known: read anew";
}

TEST_F(TimedServiceTest, ProvidersServicesAndSchedules) {
    TimedServiceSeed(conn).booking(massage, kim, room1, "2026/12/16", "10:00 AM");
    TimedServiceSeed(conn).booking(massage, kim, room1, "2026/12/16", "11:00 AM", {{"ReferTime", QVariant()}});
    const DeleteOutcome refused = DeleteProvider(kim);
    EXPECT_EQ(refused.kind, DeleteOutcome::HasBookings);
    EXPECT_EQ(refused.bookings, 1) << "a booking without its time does not count";
    EXPECT_EQ(DeleteService(massage).kind, DeleteOutcome::HasBookings);
    // A rename moves the links; a delete removes those of the stored name.
    const qint32 facial = TimedServiceSeed(conn).service("Facial", spa, room2);
    ASSERT_TRUE(SaveProviderServices(lee, false, {"Facial", "Massage"}));
    Service s = *GetServiceData(facial);
    s.name = "Face Care";
    ASSERT_TRUE(SaveService(s));
    EXPECT_EQ(GetServicesByP(lee), (QStringList{"Face Care", "Massage"}));
    EXPECT_EQ(DeleteService(facial).kind, DeleteOutcome::Deleted);
    EXPECT_EQ(GetServicesByP(lee), QStringList{"Massage"});
    // A failed count refuses with its box.
    execute("DROP TABLE TimedService");
    EXPECT_EQ(DeleteProvider(lee).kind, DeleteOutcome::Failed);
    EXPECT_EQ(ui->messages.size(), 1u);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Providers WHERE ProvidersID = " + QString::number(lee)), 1);
}

// The providers' links go by the service's name: a second service of a name is refused in
// plain words, and where an older desk stored two of one name, a rename or delete of one leaves
// the links of that name to the other.
TEST_F(TimedServiceTest, ALinkByNameNeverCrossesBetweenTwoServicesOfThatName) {
    const qint32 facial = TimedServiceSeed(conn).service("Facial", spa, room2);
    Service second;
    second.name = " massage ";
    second.categoryId = spa;
    second.locationId = room2;
    EXPECT_FALSE(SaveService(second));
    Service renamed = *GetServiceData(facial);
    renamed.name = "Massage";
    EXPECT_FALSE(SaveService(renamed));
    EXPECT_EQ(ui->texts(), QStringList({ServiceNameTakenText("massage"), ServiceNameTakenText("Massage")}));
    EXPECT_EQ(count("SELECT COUNT(*) FROM Services WHERE ServiceName = 'Massage'"), 1);
    ui->messages.clear();

    const qint32 twin = TimedServiceSeed(conn).service("Massage", spa, room2);  // as an older desk stored it
    ASSERT_TRUE(SaveProviderServices(lee, false, {"Massage"}));
    Service kept = *GetServiceData(twin);
    kept.price = 95;
    EXPECT_TRUE(SaveService(kept)) << "a service that keeps its stored name is saved";
    kept.name = "Thai Massage";
    ASSERT_TRUE(SaveService(kept));
    EXPECT_EQ(GetServicesByP(lee), QStringList{"Massage"}) << "the other Massage keeps its provider";
    EXPECT_EQ(DeleteService(twin).kind, DeleteOutcome::Deleted);
    const qint32 third = TimedServiceSeed(conn).service("Massage", spa, room1);
    EXPECT_EQ(DeleteService(third).kind, DeleteOutcome::Deleted);
    EXPECT_EQ(GetServicesByP(lee), QStringList{"Massage"});
    EXPECT_TRUE(ui->messages.empty()) << ui->texts().join("|").toStdString();
}

// A rename to another service's name in letters the database reads as it is refused, also where
// the old and new names differ only in letters Qt folds alike (the long s and s).
TEST_F(TimedServiceTest, ARenameToAnotherServicesNameInOtherLettersIsRefused) {
    TimedServiceSeed(conn).service("Sauna", spa, room1);
    const qint32 longS = TimedServiceSeed(conn).service(QString::fromUtf8("\u017Fauna"), spa, room1);  // kept apart
    Service renamed = *GetServiceData(longS);
    renamed.name = "SAUNA";
    EXPECT_FALSE(SaveService(renamed));
    EXPECT_EQ(ui->texts(), QStringList{ServiceNameTakenText("SAUNA")});
    EXPECT_EQ(count("SELECT COUNT(*) FROM Services WHERE ServiceName = 'Sauna'"), 1);
}

TEST_F(TimedServiceTest, RotationAndTheOpenEndedUpdate) {
    TimedServiceSeed seed(conn);
    seed.schedule(kim, "Master", "Week B", {{"StartArray", TimedServiceSeed::everyDay("08:00")}});
    seed.schedule(kim, "Master", "Week A", {{"StartArray", TimedServiceSeed::everyDay("07:00")}});
    ASSERT_TRUE(RotateMasterSchedules(kim, QDate(2024, 6, 2), 4));
    const auto lists = GetProviderSchedules(kim);
    ASSERT_TRUE(lists);
    ASSERT_EQ(lists->masters.size(), 2u);
    EXPECT_EQ(lists->masters[0].endDate, "Week A");
    QStringList weeks;
    for (const auto& e : lists->exceptions) weeks << e.startDate + "-" + e.endDate;
    EXPECT_EQ(weeks, (QStringList{"2024/06/23-2024/06/29", "2024/06/16-2024/06/22", "2024/06/09-2024/06/15",
                                  "2024/06/02-2024/06/08"}));
    EXPECT_EQ(ProviderWeekSchedule::slot(GetProviderWorkSchedule(kim, QDate(2024, 6, 3)).StartArray, 2), "07:00");
    EXPECT_EQ(ProviderWeekSchedule::slot(GetProviderWorkSchedule(kim, QDate(2024, 6, 10)).StartArray, 2), "08:00");

    // A loaded open-ended exception keeps its dates through an update.
    const qint32 open = seed.schedule(kim, "2025/01/01", kOpenEnd);
    const auto edit = GetProviderScheduleEdit(open);
    ASSERT_TRUE(edit);
    EXPECT_FALSE(edit->through.isValid());
    ASSERT_TRUE(SaveScheduleException(kim, open, edit->start, edit->through, ProviderWeekSchedule{}));
    EXPECT_EQ(scalar(QStringLiteral("SELECT EndDate FROM ProviderSchedule WHERE PScheduleID = %1").arg(open)).toString(), kOpenEnd);
    // A new exception without a through date is one day.
    const auto one = SaveScheduleException(kim, 0, QDate(2025, 3, 1), QDate(), ProviderWeekSchedule{});
    EXPECT_EQ(scalar(QStringLiteral("SELECT EndDate FROM ProviderSchedule WHERE PScheduleID = %1").arg(*one)).toString(),
              "2025/03/01");
    EXPECT_TRUE(ui->messages.empty()) << ui->texts().join("|").toStdString();
}

} // namespace
