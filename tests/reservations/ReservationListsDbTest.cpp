// List types and their items: the lists of list types by filter, a list type and its items
// stored and read back whole, slot times, renames carried into the bookings, the counts that
// guard a delete, and a delete that takes the items with it.
#include "reservations/ReservationLists.h"
#include "reservations/ReservationSeed.h"
#include "support/DeskFixture.h"

using namespace brv;
using namespace brv::test;

namespace {

class ReservationListsTest : public DeskFixture {
protected:
    QStringList names(const std::vector<ResTypeEntry>& entries) {
        QStringList out;
        for (const auto& e : entries) out << e.name;
        return out;
    }
    QString column(const QString& sql, const db::Params& params) { return scalar(sql, params).toString(); }
};

} // namespace

TEST_F(ReservationListsTest, GetResTypesFiltersByNameRowTotalsAndWeekday) {
    ReservationSeed seed(conn);
    seed.list("Dining");
    seed.list("Spa's Day", {{"Option4", 1}, {"Option1", 1}, {"DayOfWeek", "Mon"}});
    seed.list("Bikes", {{"DayOfWeek", ""}, {"TypeOfList", 1}});
    const struct {
        const char* when;
        QStringList expected;
    } cases[] = {
        {"", {"Bikes", "Dining", "Spa's Day"}},
        {"   ", {"Bikes", "Dining", "Spa's Day"}},
        {"Row", {"Spa's Day"}},
        {"2026/12/14", {"Dining", "Spa's Day"}},  // a Monday
        {"2026/12/13", {"Dining"}},               // a Sunday: a list without days is never offered
    };
    for (const auto& c : cases) {
        const auto got = GetResTypes(c.when);
        ASSERT_TRUE(got) << c.when;
        EXPECT_EQ(names(*got), c.expected) << c.when;
    }
    EXPECT_FALSE(GetResTypes("next week"));
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_TRUE(ui->messages[0].text.contains("Occurred at:  GetResTypes of Module modDatabase"));
}

TEST_F(ReservationListsTest, AListTypeAndItsItemsRoundTripAndGoTogether) {
    // Apostrophes and the option words inside texts stay as typed.
    ResTypeValue t;
    t.kind = ListKind::Items;
    t.minuteInterval = 4;
    t.price = 0;
    t.category = "O'Neil's True Bikes";
    t.dayOfWeek = "SunWedSat";
    t.availableFrom = "12:00 AM";
    t.availableThrough = "12:00 PM";
    t.columnHeader = "Bike, True)";
    t.options = {false, false, false, false, true};
    const auto id = InsertResType(t);
    ASSERT_TRUE(id);
    t.id = *id;
    auto back = GetResType(*id);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->category, t.category);
    EXPECT_EQ(back->columnHeader, t.columnHeader);
    EXPECT_EQ(back->dayOfWeek, "SunWedSat");
    EXPECT_EQ(back->kind, ListKind::Items);
    EXPECT_EQ(back->options, t.options);
    EXPECT_EQ(back->price, 0.0);

    t.kind = ListKind::Timed;
    t.minuteInterval = 2;
    t.price = 12.5;
    t.availableFrom = "09:00 AM";
    t.availableThrough = "05:00 PM";
    t.options = {true, false, true, true, false};
    ASSERT_TRUE(UpdateResType(t));
    back = GetResType(*id);
    EXPECT_EQ(back->minuteInterval, 2);
    EXPECT_EQ(back->price, 12.5);
    EXPECT_EQ(back->availableThrough, "05:00 PM");
    EXPECT_EQ(back->options, t.options);

    // Items in their order; renumbering keeps the order of equal numbers as stored.
    const auto a = InsertResTypeItem(*id, 40, "Court 'A'"), b = InsertResTypeItem(*id, 5, "Court B"),
               c = InsertResTypeItem(*id, 5, "Court C");
    ASSERT_TRUE(a && b && c);
    ASSERT_TRUE(ResequenceItems(*id));
    const auto items = GetResItem(*id);
    ASSERT_TRUE(items);
    ASSERT_EQ(items->size(), 3u);
    EXPECT_EQ(items->at(0).name, "Court B");
    EXPECT_EQ(items->at(1).name, "Court C");
    EXPECT_EQ(items->at(2).name, "Court 'A'");
    EXPECT_EQ(items->at(2).sequence, 30);

    // The delete takes the list's items, not another list's, nor its bookings' neighbours.
    ReservationSeed seed(conn);
    const qint32 other = seed.list("Other");
    seed.item(other, "Court B", 10);
    seed.rowLimit(*id, "2026/12/20", "09:00 AM", 4);
    ASSERT_TRUE(DeleteResType(*id));
    EXPECT_FALSE(GetResType(*id));
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM ResItem WHERE ResTypeID = ?", {*id}).toInt(), 0);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM ResItem").toInt(), 1);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM ResRowLimits").toInt(), 1) << "row limits stay";
    EXPECT_TRUE(ui->messages.empty()) << ui->texts().join("|").toStdString();
}

TEST_F(ReservationListsTest, SlotTimesRunFromTheFirstThroughTheLastTime) {
    const struct {
        const char *from, *through;
        int interval;
        QStringList expected;
    } cases[] = {
        {"07:00 AM", "09:00 AM", 3, {"07:00 AM", "07:30 AM", "08:00 AM", "08:30 AM", "09:00 AM"}},
        {"09:00 AM", "10:00 AM", 2, {"09:00 AM", "09:15 AM", "09:30 AM", "09:45 AM", "10:00 AM"}},
        {"11:30 AM", "12:30 PM", 3, {"11:30 AM", "12:00 PM", "12:30 PM"}},
        {"09:00 AM", "09:00 AM", 0, {"09:00 AM"}},
        {"09:00 AM", "10:00 AM", 7, {}},   // no such interval
        {"10:00 AM", "09:00 AM", 3, {}},   // the last time before the first
    };
    for (const auto& c : cases) EXPECT_EQ(SlotTimes(c.from, c.through, c.interval), c.expected) << c.from << " " << c.interval;
    const QStringList day = SlotTimes("12:00 AM", "11:00 PM", 4);
    ASSERT_EQ(day.size(), 24);
    EXPECT_EQ(day.front(), "12:00 AM");
    EXPECT_EQ(day[13], "01:00 PM");
    EXPECT_EQ(SlotTimes("09:00 AM", "05:00 PM", 3).size(), 17);
}

TEST_F(ReservationListsTest, ARenameIsCarriedIntoTheBookingsAndTheCountsFollowTheStoredName) {
    ReservationSeed seed(conn);
    const qint32 timed = seed.list("Tennis"), items = seed.list("Bikes", {{"TypeOfList", 1}}), other = seed.list("Golf");
    const qint32 court = seed.item(timed, "Court 1", 10), bike = seed.item(items, "Red Bike", 10);
    for (const char* slot : {"09:00 AM", "09:30 AM"})
        seed.booking(timed, "2026/12/20", "O'Brien", {{"ListItem", "Court 1"}, {"AvailableHere", slot},
                                                       {"AvailableFrom", "09:00 AM"}, {"AvailableThrough", "09:30 AM"}});
    seed.booking(other, "2026/12/20", "Smith", {{"ListItem", "Court 1"}, {"AvailableHere", "09:00 AM"}});
    seed.booking(items, "2026/12/20", "Day", {{"AvailableHere", "Red Bike"}, {"AvailableFrom", "Red Bike"}});
    for (const char* day : {"2026/12/21", "2026/12/22"})
        seed.booking(items, day, "Range", {{"AvailableHere", "Red Bike"}, {"AvailableFrom", "2026/12/21"},
                                           {"AvailableThrough", "2026/12/22"}});

    const struct {
        qint32 list;
        ListKind kind;
        const char* stored;
        int count;
    } counts[] = {{timed, ListKind::Timed, "Court 1", 2}, {timed, ListKind::Timed, "Court 2", 0},
                  {items, ListKind::Items, "Red Bike", 3}, {items, ListKind::Items, "red bike", 3}};
    for (const auto& c : counts) EXPECT_EQ(CountResItems(c.list, c.kind, c.stored), c.count) << c.stored;
    EXPECT_EQ(CountResTypes(timed), 2);

    // A change of letter case alone is carried too: the grid places bookings by the exact name.
    ASSERT_TRUE(UpdateResItem({court, timed, ListKind::Timed, "Court 1", "court 1", 20}));
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Reservation WHERE ListItem = 'court 1'").toInt(), 3);
    for (const auto& r : conn->select("SELECT ListItem, AvailableHere FROM Reservation WHERE ResTypeID = ?", {timed})) {
        EXPECT_EQ(r.text("ListItem").toStdString(), "court 1");
        EXPECT_NE(r.text("AvailableHere"), "court 1");
    }
    EXPECT_EQ(column("SELECT ListItem FROM Reservation WHERE ResTypeID = ?", {other}), "Court 1") << "another list's";
    EXPECT_EQ(column("SELECT ItemName FROM ResItem WHERE ResItemID = ?", {court}), "court 1");

    // An item list's day rows take the name in both columns; a range keeps its first day.
    ASSERT_TRUE(UpdateResItem({bike, items, ListKind::Items, "Red Bike", "Blue Bike", 10}));
    EXPECT_EQ(column("SELECT AvailableFrom FROM Reservation WHERE ReservationFor = 'Day'", {}), "Blue Bike");
    for (const auto& r : conn->select("SELECT AvailableHere, AvailableFrom FROM Reservation WHERE ReservationFor = 'Range'")) {
        EXPECT_EQ(r.text("AvailableHere"), "Blue Bike");
        EXPECT_EQ(r.text("AvailableFrom"), "2026/12/21");
    }

    // A count that cannot be made says so, and gives no number to delete on.
    App().MainConnection.reset();
    EXPECT_FALSE(CountResTypes(timed));
    EXPECT_FALSE(CountResItems(items, ListKind::Items, "Blue Bike"));
    EXPECT_EQ(ui->messages.size(), 2u);
}
