// The event search: kinds, type, orders and the list's cells, on the main database and with
// shared events on.
#include "events/EventSearch.h"

#include "events/EventSeed.h"
#include "events/EventsFixture.h"

#include <gtest/gtest.h>

namespace brv {
namespace {

// Runs the event search against five seeded events whose dates, prices and types sit on edges: a
// blank start, a Null start, a blank end, a type with a trailing blank. The tests fill an
// EventCriteria, pass it to GetTheEventsSQL and compare the names, cells and status text that come
// back. The expected lists rest on exactly these rows, so a changed or added row shifts several
// cases at once.
class EventSearchTest : public test::EventsFixture {
protected:
    void SetUp() override {
        EventsFixture::SetUp();
        test::EventSeed seed(events);
        seed.event("Abc Show", "2027/01/10", {{"ThroughDate", "2027/01/20"}, {"Location", "Hall A"}, {"HighPrice", 30},
                                             {"LowPrice", 12.5}, {"UpdateDate", "2026/12/01"}});
        seed.event("aXc Fair", "2027/02/01", {{"ThroughDate", "2027/02/03"}, {"Location", "Park"}, {"HighPrice", 10},
                                             {"EventType", "Fair"}, {"UpdateDate", "2026/12/05"}});
        // The type keeps its trailing blank so that a filter of "jazz" has a near miss to leave
        // out.
        seed.event("Continuous", " ", {{"ThroughDate", "2027/01/15"}, {"Location", "Museum"}, {"HighPrice", 20},
                                      {"EventType", "Jazz "}, {"UpdateDate", "2026/12/10"}});
        seed.event("Null Start", QVariant(), {{"ThroughDate", "2027/03/01"}, {"Location", "Pier"}, {"HighPrice", 20},
                                           {"UpdateDate", "2026/11/01"}});
        seed.event("No End", "2027/01/01", {{"ThroughDate", " "}, {"Location", "Hall B"}, {"HighPrice", 5},
                                         {"UpdateDate", "2026/11/01"}});
    }
    // A failed search adds a test failure before it yields an empty list, so a case that expects
    // no names cannot pass by way of an error.
    QStringList names(const EventCriteria& k) {
        const auto list = GetTheEventsSQL(k);
        EXPECT_TRUE(list);
        QStringList n;
        if (list)
            for (const auto& r : list->rows) n << r.cells[0];
        return n;
    }
    static EventCriteria dates(int kind, QDate from, QDate to) {
        EventCriteria k;
        k.kind = kind;
        k.from = from;
        k.to = to;
        return k;
    }
};

TEST_P(EventSearchTest, KindsTypesAndOrders) {
    const QDate jan12(2027, 1, 12), jan16(2027, 1, 16), feb2(2027, 2, 2);
    struct Case {
        const char* what;
        EventCriteria criteria;
        QStringList expected;
    };
    EventCriteria name;
    name.kind = 21;
    name.text = " axc ";
    // Read as an SQL pattern, a_c would match aXc Fair; as plain text it matches nothing. The
    // hall% case works the same way with Hall A and Hall B.
    EventCriteria namePattern = name;
    namePattern.text = " a_c ";
    EventCriteria location;
    location.kind = 22;
    location.text = "hall";
    EventCriteria locationPattern = location;
    locationPattern.text = "hall%";
    EventCriteria concertType;
    concertType.type = "jazz";
    EventCriteria fairByName = name;
    fairByName.type = "Fair";
    EventCriteria byHigh;
    byHigh.order = 25;
    EventCriteria byDate;
    byDate.order = 21;
    // The date cases fit an overlap test: the end on or after the first day, and the start, if
    // there is one, on or before the last. With the days swapped to 16 and 12 January, Abc Show
    // still passes, as it ends on the 20th and starts on the 10th, while Continuous ends on the
    // 15th and drops out.
    const std::vector<Case> cases = {
        {"every event by name", {}, {"Abc Show", "aXc Fair", "Continuous", "No End", "Null Start"}},
        {"a window: continuous and Null starts listed, no end never", dates(20, jan12, jan16),
         {"Abc Show", "Continuous", "Null Start"}},
        {"one day", dates(20, feb2, feb2), {"aXc Fair", "Null Start"}},
        {"start after end", dates(20, jan16, jan12), {"Abc Show", "Null Start"}},
        {"updated between", dates(23, QDate(2026, 12, 1), QDate(2026, 12, 5)), {"Abc Show", "aXc Fair"}},
        {"updated, start after end", dates(23, QDate(2026, 12, 5), QDate(2026, 12, 1)), {}},
        {"name, trimmed, any letter case", name, {"aXc Fair"}},
        {"name: a pattern character is itself", namePattern, {}},
        {"location", location, {"Abc Show", "No End"}},
        {"location: a pattern character is itself", locationPattern, {}},
        {"a type differing in case and blanks", concertType, {}},
        {"name and type", fairByName, {"aXc Fair"}},
        {"high price, ties by name", byHigh, {"No End", "aXc Fair", "Continuous", "Null Start", "Abc Show"}},
        {"date: blank and Null first", byDate, {"Null Start", "Continuous", "No End", "Abc Show", "aXc Fair"}},
    };
    for (const Case& c : cases) EXPECT_EQ(names(c.criteria), c.expected) << c.what;
    EXPECT_TRUE(ui->messages.empty());
}

TEST_P(EventSearchTest, CellsStatusAndSelection) {
    const qint32 id = events->scalar("SELECT EventID FROM Event WHERE EventName = 'aXc Fair'").toInt();
    EventCriteria k;
    k.currentId = id;
    auto list = GetTheEventsSQL(k);
    ASSERT_TRUE(list);
    EXPECT_EQ(list->statusText, "5 Entries were selected");
    // Grid rows count from 1 below the header, so aXc Fair, second by name, is row 2. An event
    // that is not listed gives 0, as the end of this test shows.
    EXPECT_EQ(list->selectRow, 2);
    const auto& abc = list->rows[0].cells;
    EXPECT_EQ(abc[5], "12.50");
    EXPECT_EQ(abc[6], "30.00");
    EXPECT_EQ(abc[12], "2027/01/10");
    // The shown date follows the machine's locale, so it is compared through QLocale, while cell
    // 12 keeps the stored form.
    EXPECT_EQ(abc[2], QLocale::system().toString(QDate(2027, 1, 10), QLocale::ShortFormat));
    EXPECT_EQ(list->rows[2].cells[5], ".00");
    EXPECT_EQ(list->rows[2].cells[2], "");  // continuous
    EXPECT_EQ(list->rows[1].cells[11], QString::number(id));
    EXPECT_NE(list->rows[0].backColor, list->rows[1].backColor);

    k.kind = 21;
    k.text = "nothing like it";
    list = GetTheEventsSQL(k);
    EXPECT_EQ(list->statusText, "0 Entries were selected");
    EXPECT_EQ(list->selectRow, 0);
}

TEST_P(EventSearchTest, CountsAndThousands) {
    EXPECT_EQ(GetEventCount(), 5);
    // Many rows in one statement.
    events->execute("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 1229) "
                    "INSERT INTO Event (EventName, StartingDate, ThroughDate, LowPrice, HighPrice) "
                    "SELECT 'Bulk', '2027/05/01', '2027/05/01', 0, 0 FROM n");
    // The 5 seeded rows plus 1229 make 1234, enough to need the thousands separator.
    EXPECT_EQ(GetEventCount(), 1234);
    EXPECT_EQ(GetTheEventsSQL({})->statusText, "1,234 Entries were selected");
    App().CommonEventsOn = true;
    App().CommonConnection.reset();
    // With shared events on and no connection, the count gives 0 without a message; the search
    // gives no list and one message.
    EXPECT_EQ(GetEventCount(), 0);
    EXPECT_FALSE(GetTheEventsSQL({}));
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_TRUE(ui->last().text.contains("Procedure: GetTheEventsSQL of Module modDatabase"));
}

INSTANTIATE_TEST_SUITE_P(Events, EventSearchTest, ::testing::Bool(), test::SharedName);

} // namespace
} // namespace brv
