// The rows of a day and the one painter of the booking grid, the sheets and the calendar.
#include "timedservices/DayGrid.h"

#include <gtest/gtest.h>

using namespace brv;

namespace {

// The five texts go down consecutive rows of the booking, one each; the last argument is the name
// shown in "Booked by Kim".
GridBooking booking(qint32 id, qint32 provider, const QString& time, int minutes) {
    GridBooking b{id, provider, time, minutes, {"Ann Lee", "Spa: Massage", "Kim: Room 1", "Price:  50.00", "Oils"}, "Kim"};
    return b;
}

} // namespace

TEST(DayGridTest, RowsOfADayWithTheMealBreak) {
    const auto rows = DayGridRows("09:00", "17:00", "0", "12:00", "13:00");
    // Eight hours of six ten-minute rows make 48. The closing time gets no row of its own, so the
    // last one starts at 04:50 PM.
    ASSERT_EQ(rows.size(), 48u);
    EXPECT_EQ(rows.front().time, "09:00 AM");
    EXPECT_EQ(rows.back().time, "04:50 PM");
    int meal = 0;
    for (const GridRow& r : rows) meal += r.marker == kMealMarker;
    EXPECT_EQ(meal, 7) << "12:00 PM to 01:00 PM, both included";
    EXPECT_TRUE(DayGridRows("     ", "17:00", "0").empty());
}

TEST(DayGridTest, PaintsEachViewByItsRules) {
    const auto nine = DayGridRows("09:00", "17:00", "");
    const auto one = DayGridRows("13:00", "17:00", "");
    // The grid is painted for provider 7, so bookings of provider 8 show there as another's. The
    // sheet names no provider and shows such a booking under its own ID.
    PaintOptions grid{7, true, true}, sheet{0, false, true};
    // Rows count from the grid's start: 10:00 AM is row 6 from 09:00, and 60 minutes cover six
    // rows. A start at 08:30 AM leaves rows 0 to 2, and 04:30 PM is row 45 with only three left.
    // On the sheet, 12:30 PM has three rows before 01:00 PM, so the fourth text comes first.
    const struct {
        const char* what;
        std::vector<GridRow> rows;
        GridBooking b;
        PaintOptions options;
        // The first row painted, how many, the marker and the text of the first two.
        int first, count;
        QString marker, text0, text1;
    } cases[] = {
        {"own 60 minutes", nine, booking(5, 7, "10:00 AM", 60), grid, 6, 6, "5", "Ann Lee", "Spa: Massage"},
        {"another provider at the location", nine, booking(6, 8, "11:00 AM", 30), grid, 12, 3, "OP", "Ann Lee", "Spa: Massage"},
        {"began before the grid", nine, booking(6, 8, "08:30 AM", 60), grid, 0, 3, "OP", "", "Booked by Kim"},
        {"12:30 PM is before 01:00 PM", one, booking(6, 8, "12:30 PM", 60), grid, 0, 3, "OP", "", "Booked by Kim"},
        {"a sheet paints an early start's rows", one, booking(6, 8, "12:30 PM", 60), sheet, 0, 3, "6", "Price:  50.00", "Oils"},
        {"past the end", nine, booking(9, 7, "04:30 PM", 60), grid, 45, 3, "9", "Ann Lee", "Spa: Massage"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto painted = PaintDayGrid(c.rows, {c.b}, c.options);
        ASSERT_EQ(painted.size(), c.rows.size());
        int count = 0;
        for (size_t i = 0; i < painted.size(); ++i) {
            // Rows outside the expected range are checked too: they must have no marker and colour
            // 0.
            const bool in = int(i) >= c.first && int(i) < c.first + c.count;
            count += !painted[i].marker.isEmpty();
            EXPECT_EQ(painted[i].marker, in ? c.marker : QString()) << i;
            EXPECT_EQ(painted[i].colour, in ? (c.marker == kOtherMarker ? kOtherColour : kOwnColour) : 0) << i;
        }
        EXPECT_EQ(count, c.count);
        EXPECT_EQ(painted[size_t(c.first)].text, c.text0);
        EXPECT_EQ(painted[size_t(c.first) + 1].text, c.text1);
    }
    // A booking wholly outside the rows changes nothing, and the next one is still painted.
    const auto painted = PaintDayGrid(nine, {booking(1, 7, "06:00 AM", 30), booking(2, 7, "09:00 AM", 10)}, sheet);
    // The 06:00 AM booking ends before the first row. The ten-minute one fills row 0 alone, so row
    // 1 stays free.
    EXPECT_EQ(painted[0].marker, "2");
    EXPECT_EQ(painted[0].text, "Ann Lee");
    EXPECT_EQ(painted[1].marker, "");
}

TEST(DayGridTest, TheBookingGridKeepsMealRowsThroughARepaint) {
    auto rows = DayGridRows("09:00", "17:00", "", "12:00", "13:00");
    // Row 0 poses as painted earlier; with no bookings given, the repaint must leave only its
    // time.
    rows[0] = {rows[0].time, "stale", "3", kOwnColour, 3};
    const auto painted = PaintDayGrid(rows, {}, PaintOptions{7, true, true});
    EXPECT_EQ(painted[0], GridRow{"09:00 AM"});
    // Row 18 is 12:00 PM, three hours of six rows after 09:00.
    EXPECT_EQ(painted[18].text, "Meal Break");
    EXPECT_EQ(painted[18].marker, kMealMarker);
}
