// The week value: its day grid in and out, a date's day and slot, and slots as labels.
#include "timedservices/WeekSchedule.h"

#include <gtest/gtest.h>

using namespace brv;

TEST(WeekScheduleTest, DayGridEncodesSevenSlotsADayAndDecodesBack) {
    WeekGrid grid;
    grid[0] = {"9:00", "17:00", "12:00", "13:00"};    // Sunday: a short hour gets its zero
    grid[2] = {"", "15:00", "", "13:30"};             // Tuesday: a blank start blanks its pair
    grid[6] = {"13:30", "21:00", "", ""};             // Saturday: no meal
    const ProviderWeekSchedule w = EncodeWeek("1010001", grid);
    EXPECT_EQ(w.WorkSchedule, "1010001");
    EXPECT_EQ(w.StartArray, "09:00" + QString(25, ' ') + "13:30");
    EXPECT_EQ(w.EndArray, "17:00" + QString(25, ' ') + "21:00");
    EXPECT_EQ(w.StartMeal, "12:00" + QString(30, ' '));
    EXPECT_EQ(w.EndMeal, "13:00" + QString(30, ' '));
    const WeekGrid back = DecodeWeek(w);
    EXPECT_EQ(back[0], (DayTimes{"09:00", "17:00", "12:00", "13:00"}));
    EXPECT_EQ(back[2], (DayTimes{"     ", "     ", "", ""}));
    // Null meals read as empty text: the record is still seven slots wide.
    const auto fitted = ProviderWeekSchedule::fitted("11", "09:00", "17:00", QString(), QString());
    EXPECT_EQ(fitted.WorkSchedule, "11     ");
    EXPECT_EQ(fitted.StartMeal, QString(35, ' '));
    EXPECT_EQ(DecodeWeek(fitted)[0].mealStart, "");
}

TEST(WeekScheduleTest, DaysSlotsAndLabels) {
    EXPECT_EQ(DayOfWeek(QDate(2024, 6, 2)), 1);  // a Sunday
    EXPECT_EQ(DayOfWeek(QDate(2024, 6, 8)), 7);  // a Saturday
    const ProviderWeekSchedule w = ProviderWeekSchedule::fitted("1000001", "08:00" + QString(25, ' ') + "10:00", "", "", "");
    EXPECT_TRUE(w.worksOn(1));
    EXPECT_TRUE(w.worksOn(7));
    EXPECT_FALSE(w.worksOn(2));
    EXPECT_EQ(ProviderWeekSchedule::slot(w.StartArray, 7), "10:00");
    const struct { QString slot, label; } cases[] = {
        {"13:30", "01:30 PM"}, {"00:00", "12:00 AM"}, {"12:00", "12:00 PM"}, {"09:00", "09:00 AM"}, {"     ", "     "}};
    for (const auto& c : cases) {
        EXPECT_EQ(SlotLabel(c.slot), c.label) << c.slot.toStdString();
        if (c.slot.trimmed().size()) {
            EXPECT_EQ(SlotOfLabel(c.label), c.slot);
        }
    }
    EXPECT_FALSE(TimeOfLabel("9:30 AM").isValid()) << "only the grids' own two-digit form";
}
