// The counts behind the activity graphs: grouped counts of logbook entries, contacts and
// events per label, and the single counts of a range a year back, a month, a day and an hour.
#include "quickviewer/ActivityCounts.h"
#include "contacts/ContactSeed.h"
#include "contacts/SharedDeskFixture.h"
#include "events/EventSeed.h"
#include "logbook/LogbookSeed.h"
#include "security/SecuritySeed.h"
#include "support/DeskFixture.h"

#include <map>

using namespace brv;
using namespace brv::test;

namespace {

using Counts = std::map<QString, qint64>;

// Adds counts up by label into a sorted map, so comparisons ignore the order of the rows and would
// merge two rows of one label. A label counted as 0 still becomes a key, which keeps {"", 0} apart
// from an empty result.
Counts asMap(const GroupedCounts& g) {
    Counts m;
    for (const CountRow& r : g.rows) m[r.label] += r.count;
    return m;
}

// Both ends belong to the range. Staff, group, category, day and hour keep their defaults until a
// test sets them on the result.
StatCriteria range(bool archive, bool reference, QDate from, QDate through) {
    StatCriteria c;
    c.archive = archive;
    c.referenceDate = reference;
    c.from = from;
    c.through = through;
    return c;
}

// Four current and eight archived entries, dated on the edges of the ranges the tests ask for. A
// changed row shifts the expected numbers of several tests at once.
class ActivityCountsTest : public DeskFixture {
protected:
    void SetUp() override {
        DeskFixture::SetUp();
        LogbookSeed s(conn);
        struct E {
            bool archive;
            QVariant type;
            const char *refer, *entry, *time, *by;
            int group;
        };
        // In the current rows the reference date and the entry date mostly fall on different sides
        // of March 2025, so a count on the wrong column shows. By reference date March holds rows
        // 1 to 3 (Bell 2, Guest's Car 1); by entry date it holds rows 2 and 4 (Bell 2).
        const E entries[] = {
            {false, "Bell", "2025/03/01", "2025/02/20", "09:00", "Ann O'Hara", 5},
            {false, "Bell", "2025/03/31", "2025/03/31", "10:00", "Bob Lane", 0},
            {false, "Guest's Car", "2025/03/15", "2025/04/01", "11:00", "Ann O'Hara", 5},
            {false, "Bell", "2025/04/01", "2025/03/10", "12:00", "Bob Lane", 5},
            {true, "Bell", "2025/03/02", "2025/03/02", "00:30", "Bob Lane", 0},
            {true, "Bell", "2025/03/01", "2025/03/01", "23:59", "Bob Lane", 0},
            {true, "Bell", "2025/03/01", "2025/03/01", "03:15", "Bob Lane", 0},
            {true, "Guest's Car", "2024/02/28", "2024/02/28", "08:00", "Ann O'Hara", 0},
            {true, "Guest's Car", "2023/02/28", "2023/02/28", "08:00", "Ann O'Hara", 0},
            {true, "Guest's Car", "2024/02/27", "2024/02/27", "08:00", "Ann O'Hara", 0},
            {true, "Guest's Car", "2024/03/31", "2024/04/01", "08:00", "Bob Lane", 0},
            {true, QVariant(), "2024/06/01", "2024/06/01", "08:00", "Bob Lane", 0},
        };
        qint32 id = 1000;
        for (const E& e : entries) {
            // The current and the archive table share these columns.
            const auto f = [&](auto table) {
                return FieldsOf<decltype(table)>{{"EntryType", e.type}, {"ReferDate", e.refer}, {"EntryDate", e.entry},
                                                 {"EntryTime", e.time}, {"EnteredBy", e.by},    {"GroupID", e.group}};
            };
            // Only archived rows are given an ID here, from 1001 upward; a current entry is seeded
            // without one.
            if (e.archive) s.archived(++id, f(LogbookArchTable{}));
            else s.entry(f(LogBookTable{}));
        }
    }
};

TEST_F(ActivityCountsTest, GroupedLogbookCountsFollowTheirCriteria) {
    const QDate mar1(2025, 3, 1), mar31(2025, 3, 31);
    // March 2025 by reference date for one staff member. The optional group lets a case set both
    // filters together.
    auto staff = [&](const QString& name, std::optional<qint32> group = {}) {
        StatCriteria c = range(false, true, mar1, mar31);
        c.staffName = name;
        c.groupId = group;
        return c;
    };
    auto group = [&](qint32 id) {
        StatCriteria c = range(false, true, mar1, mar31);
        c.groupId = id;
        return c;
    };
    struct Case {
        const char* what;
        StatCriteria c;
        bool byStaff;
        Counts expected;
    };
    // Staff and group cases differ in their results on purpose of the data: Bob Lane with group 5
    // gives {"Bell", 1}, his entry of 31 March in group 0. Group 5 alone would give Ann's two
    // entries, and both filters together none, as Bob's own entry in group 5 refers to 1 April.
    // The entry without a type still forms a group, but with a count of 0, as SQL's COUNT of a
    // column gives for nulls.
    const std::vector<Case> cases = {
        {"current, reference date, both ends", range(false, true, mar1, mar31), false, {{"Bell", 2}, {"Guest's Car", 1}}},
        {"current, entry date", range(false, false, mar1, mar31), false, {{"Bell", 2}}},
        {"archive, reference date", range(true, true, mar1, mar31), false, {{"Bell", 3}}},
        {"one day range", range(false, true, mar31, mar31), false, {{"Bell", 1}}},
        {"staff with an apostrophe", staff("Ann O'Hara"), false, {{"Bell", 1}, {"Guest's Car", 1}}},
        {"group", group(5), false, {{"Bell", 1}, {"Guest's Car", 1}}},
        {"staff wins over group", staff("Bob Lane", 5), false, {{"Bell", 1}}},
        {"no entries", range(false, true, QDate(2020, 1, 1), QDate(2020, 12, 31)), false, {}},
        {"a null category is one group of 0", range(true, true, QDate(2024, 6, 1), QDate(2024, 6, 1)), false, {{"", 0}}},
        {"per staff member, current", range(false, true, mar1, mar31), true, {{"Ann O'Hara", 2}, {"Bob Lane", 1}}},
        {"per staff member, archive, entry date", range(true, false, QDate(2024, 1, 1), QDate(2024, 3, 31)), true,
         {{"Ann O'Hara", 2}}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        // The labels are staff names from the first function and entry types from the second.
        const GroupedCounts g = k.byStaff ? CountConciergeEntries(k.c) : CountLogEntries(k.c);
        // The flag is checked apart from the rows, because the case without entries expects an
        // empty map and could not tell a failure from no data.
        EXPECT_FALSE(g.failed);
        EXPECT_EQ(asMap(g), k.expected);
    }
    EXPECT_TRUE(ui->messages.empty());
}

TEST_F(ActivityCountsTest, AGroupedCountThatFailsSaysSo) {
    // A null start date makes the grouped count fail: the flag is set and exactly one box names
    // the procedure.
    const GroupedCounts g = CountLogEntries(range(false, true, QDate(), QDate(2025, 1, 1)));
    EXPECT_TRUE(g.failed);
    // An assertion that stops the test, since the next line reads the first message.
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_TRUE(ui->messages[0].text.contains("CountLogEntries of Module modDatabase")) << ui->messages[0].text.toStdString();
}

TEST_F(ActivityCountsTest, TotalsReadWithThousandsAndZeroIsEmpty) {
    // Zero gives an empty text, not "0"; separators start at four digits.
    const std::pair<qint64, const char*> cases[] = {{0, ""}, {7, "7"}, {999, "999"}, {1234, "1,234"}, {1234567, "1,234,567"}};
    for (const auto& [n, text] : cases) EXPECT_EQ(CountTotalText(n), text) << n;
    GroupedCounts g;
    // total() adds the rows: 1000 + 234 = 1234.
    g.rows = {{"a", 1000}, {"b", 234}};
    EXPECT_EQ(CountTotalText(g.total()), "1,234");
}

TEST_F(ActivityCountsTest, SingleCountsOfLastYearAMonthADayAndAnHour) {
    // Last year: 29 February becomes 28 February; the staff filter applies, the group does not.
    StatCriteria lastYear = range(false, true, QDate(2025, 2, 28), QDate(2025, 3, 31));
    StatCriteria staffed = lastYear;
    staffed.staffName = "Bob Lane";
    staffed.groupId = 99;
    // The range 2025/02/28 to 2025/03/31 is moved to 2024/02/28 to 2024/03/31, which leaves out
    // the entry of 2024/02/27. The archive is read although the criteria carry archive = false.
    EXPECT_EQ(CountLogArchEntries(lastYear, "Guest's Car"), 2); // 2024/02/28 and 2024/03/31
    EXPECT_EQ(CountLogArchEntries(staffed, "Guest's Car"), 1);  // Bob's alone; group 99 ignored
    EXPECT_EQ(CountLogArchEntries(lastYear, "Bell"), 0);
    // 2024/02/29 has no counterpart in 2023, so the day asked for is 2023/02/28, where one entry
    // lies.
    EXPECT_EQ(CountLogArchEntries(range(false, true, QDate(2024, 2, 29), QDate(2024, 2, 29)), "Guest's Car"), 1);
    // Null dates count as 0 here and raise no box, as the last check of the test shows;
    // CountLogEntries reports a failure for a null start.
    EXPECT_EQ(CountLogArchEntries(range(false, true, QDate(), QDate()), "Bell"), 0);

    // A month runs from its first day up to, but not including, the first of the next. The end
    // goes in "before" and not in "through", so the length of the month never matters.
    auto month = [](std::optional<QString> category, bool reference, QDate from) {
        StatCriteria c;
        c.category = std::move(category);
        c.referenceDate = reference;
        c.from = from;
        c.before = from.addMonths(1);
        return c;
    };
    // Without a category all types count: the three archived Bell entries of March 2025.
    EXPECT_EQ(CountArchiveEntries(month({}, true, QDate(2025, 3, 1))), 3);
    EXPECT_EQ(CountArchiveEntries(month("Guest's Car", true, QDate(2024, 3, 1))), 1);  // 31 March
    EXPECT_EQ(CountArchiveEntries(month("Guest's Car", false, QDate(2024, 3, 1))), 0); // entered 1 April
    EXPECT_EQ(CountArchiveEntries(month("Guest's Car", false, QDate(2024, 4, 1))), 1);
    // 27 and 28 February 2024; the entry of 28 February 2023 shares the month but not the year.
    EXPECT_EQ(CountArchiveEntries(month({}, true, QDate(2024, 2, 1))), 2);

    auto day = [](bool archive, bool reference, QDate d) {
        StatCriteria c;
        c.archive = archive;
        c.referenceDate = reference;
        c.day = d;
        return c;
    };
    // The two archived entries of 1 March; the one at 00:30 on 2 March belongs to the next day.
    EXPECT_EQ(CountEntriesByDay(day(true, true, QDate(2025, 3, 1))), 2);
    EXPECT_EQ(CountEntriesByDay(day(false, true, QDate(2025, 3, 1))), 1);
    // This entry was made on 10 March but refers to 1 April, so only the entry date finds it.
    EXPECT_EQ(CountEntriesByDay(day(false, false, QDate(2025, 3, 10))), 1);

    // Leaves referenceDate at its default; the last two counts of this test show that the hour is
    // looked up on the entry date.
    auto hour = [](bool archive, QDate d, int h) {
        StatCriteria c;
        c.archive = archive;
        c.day = d;
        c.hour = h;
        return c;
    };
    // An hour covers its first to its last minute: 23:59 falls in hour 23, 03:15 in hour 3 and
    // 00:30 in hour 0 of its own day. Hours 2 and 13 stay 0 beside the 03:15 entry.
    const struct {
        QDate d;
        int h, expected;
    } hours[] = {{QDate(2025, 3, 2), 0, 1}, {QDate(2025, 3, 1), 0, 0}, {QDate(2025, 3, 1), 23, 1},
                 {QDate(2025, 3, 1), 3, 1}, {QDate(2025, 3, 1), 2, 0}, {QDate(2025, 3, 1), 13, 0}};
    for (const auto& k : hours) EXPECT_EQ(CountEntriesByTime(hour(true, k.d, k.h)), k.expected) << k.h;
    // The 09:00 entry refers to 1 March but was made on 20 February, so only 20 February counts
    // it.
    EXPECT_EQ(CountEntriesByTime(hour(false, QDate(2025, 3, 1), 9)), 0);
    EXPECT_EQ(CountEntriesByTime(hour(false, QDate(2025, 2, 20), 9)), 1);
    EXPECT_TRUE(ui->messages.empty());
}

// The staff member is stored through conn, the contacts and events through shared, so names for
// initials and the rows to count come in through different connections.
class ConEventCountsTest : public SharedDeskFixture {
protected:
    void SetUp() override {
        openDesks(&AppState::CommonContactsOn);
        // The events switch takes the same parameter value in each run; openDesks is handed the
        // contacts switch.
        App().CommonEventsOn = GetParam();
        SecuritySeed(conn).member("Ann Porter", "AP");
        ContactSeed contacts(*shared);
        EventSeed events(*shared);
        // Three contacts alike except for who entered them: two by Ann and one by Zed, all last
        // updated under AP. Added counts give 2 and 1, updated counts 3 for Ann.
        for (const char* by : {"Ann Porter", "Ann Porter", "Zed King"})
            contacts.contact("Cafe", {{"EnteredBy", by}, {"EntryDate", "2025/03/05"}, {"LUInitials", "AP"},
                                      {"UpdateDate", "2025/03/06"}});
        // Entered in January, so missing from the added counts; updated on 31 March, the last day
        // of the range, by initials no seeded member has.
        contacts.contact("Old", {{"EnteredBy", "Ann Porter"}, {"EntryDate", "2025/01/05"}, {"LUInitials", "ZZ"},
                                 {"UpdateDate", "2025/03/31"}});
        // The event itself lies in May. It counts by its entry and update dates, both on 1 March,
        // the first day of the range.
        events.event("Gala", "2025/05/01", {{"EnteredBy", "Zed King"}, {"EntryDate", "2025/03/01"},
                                            {"LUInitials", QVariant()}, {"UpdateDate", "2025/03/01"}});
    }
};

TEST_P(ConEventCountsTest, ContactsAndEventsAddedOrUpdatedOnTheirDatabase) {
    struct Case {
        const char* what;
        bool events, updated;
        Counts expected;
    };
    // Added rows are labelled with the stored name, so Zed King appears without a member record.
    // Updated rows are labelled by looking up the initials, with a placeholder when nobody has
    // them. Null initials give the placeholder with nothing after it and a count of 0.
    const std::vector<Case> cases = {
        {"contacts added", false, false, {{"Ann Porter", 2}, {"Zed King", 1}}},
        {"contacts updated, unknown initials", false, true,
         {{"Ann Porter", 3}, {"~~ Name not found for ZZ", 1}}},
        {"events added", true, false, {{"Zed King", 1}}},
        {"events updated, no initials", true, true, {{"~~ Name not found for ", 0}}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        // One range for all four cases; the two flags set below choose between contacts and events
        // and between added and updated.
        StatCriteria c = range(false, true, QDate(2025, 3, 1), QDate(2025, 3, 31));
        c.events = k.events;
        c.updated = k.updated;
        const GroupedCounts g = CountConEventEntries(c);
        EXPECT_FALSE(g.failed);
        EXPECT_EQ(asMap(g), k.expected);
    }
    EXPECT_TRUE(ui->messages.empty());
}

// Runs the test once with the switches off and once with them on.
INSTANTIATE_TEST_SUITE_P(QuickViewer, ConEventCountsTest, ::testing::Bool(), test::SharedName);

} // namespace
