// The guest handouts' rows: which events each list takes, the orders of "EventStyle", the
// blank starting dates turned into Null and the cells, on the main database and with shared
// events on.
#include "events/EventGuestLists.h"

#include "app/TextStore.h"
#include "events/EventSeed.h"
#include "events/EventsFixture.h"
#include "platform/Clock.h"
#include "platform/Vb.h"

#include <QLocale>
#include <gtest/gtest.h>

namespace brv {
namespace {

// Checks which events GetGuestEvents puts in the continuous, the future and the limited-dates
// list, in what order, and what the cells hold. Dates are set relative to the clock's today, so
// the events keep their place around the limits of each list. The continuous list depends on
// UpdateEventDates having run first, because it takes events whose start is Null and not those
// with a blank.
class GuestListsTest : public test::EventsFixture {
protected:
    QString day(int offset) { return vb::dateText(Clock::today().addDays(offset)); }
    // Dates left out reach the query as invalid ones and stand for the default window. A failed
    // read is reported by the check but does not stop the test, so the rows are looked at only
    // when there are some.
    QStringList names(GuestEventList list, QDate from = {}, QDate to = {}) {
        QStringList n;
        const auto rows = GetGuestEvents(list, from, to);
        EXPECT_TRUE(rows);
        if (rows)
            for (const auto& r : *rows) n << r[1];
        return n;
    }
};

TEST_P(GuestListsTest, WhichEventsEachListTakes) {
    test::EventSeed seed(events);
    const qint32 walk = seed.event("Art Walk", " ", {{"ThroughDate", " "}, {"Location", "Old Town"}, {"LowPrice", 0},
                                                     {"HighPrice", 12.5}, {"EventTime", "Daily 10 am"}});
    InsertEvConText(walk, "E", "Meet at the fountain");
    seed.event("Hidden", " ", {{"ThroughDate", " "}, {"PrintOnList", 0}});
    seed.event("Soon", day(21), {{"ThroughDate", day(23)}});
    seed.event("Later", day(22), {{"ThroughDate", day(25)}});
    seed.event("Now", day(-1), {{"ThroughDate", day(2)}});
    seed.event("No End", day(0), {{"ThroughDate", " "}});

    EXPECT_TRUE(names(GuestEventList::Continuous).isEmpty());  // a blank start is not yet Null
    EXPECT_EQ(UpdateEventDates(), 0);
    // Two rows change, Art Walk and Hidden: the update does not look at PrintOnList. The
    // continuous list does, so it shows Art Walk alone.
    EXPECT_EQ(count(*events, "Event WHERE StartingDate IS NULL"), 2);
    const auto continuous = GetGuestEvents(GuestEventList::Continuous);
    ASSERT_EQ(continuous->size(), 1u);
    const GuestEventRow& row = (*continuous)[0];
    EXPECT_EQ(row[0], "Old Town");
    EXPECT_EQ(row[4], ".00");
    EXPECT_EQ(row[5], "12.50");
    EXPECT_EQ(row[6], "Meet at the fountain");
    EXPECT_EQ(row[9], "Daily 10 am");

    // The limit between the lists is three weeks. Soon starts on day 21 and still belongs to the
    // limited dates, while Later starts on day 22 and is a future event. No End starts today but
    // has a blank end, and appears in neither.
    EXPECT_EQ(names(GuestEventList::Future), QStringList{"Later"});
    // The default window: a week back, three weeks ahead.
    EXPECT_EQ(names(GuestEventList::LimitedDates), QStringList({"Now", "Soon"}));
    // An event is taken when its run overlaps the window. Now lasts from yesterday to the day
    // after tomorrow, so it covers a window of today alone, which Soon does not reach.
    EXPECT_EQ(names(GuestEventList::LimitedDates, Clock::today(), Clock::today()), QStringList{"Now"});
    const auto limited = GetGuestEvents(GuestEventList::LimitedDates);
    EXPECT_EQ((*limited)[0][7], QLocale::system().toString(Clock::today().addDays(-1), QLocale::ShortFormat));
    EXPECT_TRUE(ui->messages.empty());
}

// Style 1 sorts by name, the others by starting date first. All the dates lie past the three
// weeks, so the future list holds each event. With these three events, styles 2 and 3 give the
// same order, and -1, which is no style of its own, gives that of 0.
TEST_P(GuestListsTest, OrdersOfTheEventStyle) {
    test::EventSeed seed(events);
    seed.event("Beta", day(30), {{"Location", "Alpha Hall"}});
    seed.event("Alpha", day(40), {{"Location", "Zeta Hall"}});
    seed.event("Gamma", day(30), {{"Location", "Beta Hall"}});
    const std::vector<std::pair<int, QStringList>> cases = {{0, {"Beta", "Gamma", "Alpha"}},
                                                            {1, {"Alpha", "Beta", "Gamma"}},
                                                            {2, {"Beta", "Gamma", "Alpha"}},
                                                            {3, {"Beta", "Gamma", "Alpha"}},
                                                            {-1, {"Beta", "Gamma", "Alpha"}}};
    for (const auto& [style, expected] : cases) {
        setOption(opt::EventStyle, style);
        EXPECT_EQ(names(GuestEventList::Future), expected) << style;
    }
    // On the same day: style 2 by location, style 3 by name.
    seed.event("Delta", day(30), {{"Location", "Aardvark Hall"}});
    // Delta shares day 30 with Beta and Gamma and tells the two styles apart. Its location,
    // Aardvark Hall, puts it first under style 2, and its name puts it between them under style 3.
    setOption(opt::EventStyle, 2);
    EXPECT_EQ(names(GuestEventList::Future), QStringList({"Delta", "Beta", "Gamma", "Alpha"}));
    setOption(opt::EventStyle, 3);
    EXPECT_EQ(names(GuestEventList::Future), QStringList({"Beta", "Delta", "Gamma", "Alpha"}));
}

INSTANTIATE_TEST_SUITE_P(Events, GuestListsTest, ::testing::Bool(), test::SharedName);

} // namespace
} // namespace brv
