// The date and day helpers: day flags, month and week boundaries, days of a month, typed dates.
#include "common/modCommon.h"

#include "platform/Clock.h"
#include "support/ScriptedUi.h"

#include <gtest/gtest.h>
#include <vector>

using namespace brv;

// The position gives the day and only the character 1 sets it. In "x1Y1 1-1" positions 2, 4 and 6
// are set, giving MoWeFr; the 1 in position 8 has no day and is dropped. Missing positions count
// as not set.
TEST(DateHelpers, DayFlagsToTextTable) {
    const std::vector<std::pair<QString, QString>> cases = {
        {"0000000", ""},       {"", ""},        {"1111111", "SuMoTuWeThFrSa"}, {"1000001", "SuSa"},
        {"0111110", "MoTuWeThFr"}, {"11", "SuMo"}, {"0000001", "Sa"},         {"x1Y1 1-1", "MoWeFr"},
        {"11111111", "SuMoTuWeThFrSa"},
    };
    for (const auto& [flags, text] : cases) EXPECT_EQ(DayFlagsToText(flags), text) << flags.toStdString();
}

TEST(DateHelpers, IsTodaySelectedLooksAtTodaysWeekday) {
    // 2026-12-13 is a Sunday, 2026-12-19 a Saturday.
    Clock::set(QDateTime(QDate(2026, 12, 13), QTime(23, 59)));
    // Sunday is the first flag. The two clock times lie at the last minute and the first of a day,
    // so the weekday must come from the date alone.
    EXPECT_TRUE(IsTodaySelected("1000000"));
    EXPECT_FALSE(IsTodaySelected("0111111"));
    EXPECT_FALSE(IsTodaySelected(""));
    Clock::set(QDateTime(QDate(2026, 12, 19), QTime(0, 0)));
    EXPECT_TRUE(IsTodaySelected("0000001"));
    EXPECT_FALSE(IsTodaySelected("111111")); // too short: Saturday not set
    // There is no fixture to do this. The EXPECT checks above do not end the test, so the release
    // is reached even after a failed one.
    Clock::release();
}

TEST(DateHelpers, MonthBounds) {
    for (int day = 1; day <= 31; ++day) {
        EXPECT_EQ(FirstOfLastMonth(QDate(2009, 1, day)), QDate(2008, 12, 1));
        EXPECT_EQ(FirstOfThisMonth(QDate(2009, 1, day)), QDate(2009, 1, 1));
    }
    // The day must not be carried back with the month, as there is no 31 February.
    EXPECT_EQ(FirstOfLastMonth(QDate(2009, 3, 31)), QDate(2009, 2, 1));
    EXPECT_EQ(FirstOfLastMonth(QDate(2009, 12, 1)), QDate(2009, 11, 1));

    // Months outside 1 to 12 run on into the neighbouring years: 14 of 2008 is February 2009 with
    // 28 days, 0 of 2009 is December 2008, and -10 of 2009 is February 2008 with 29. 1900 is no
    // leap year, 2000 is.
    const std::vector<std::tuple<int, int, int>> days = {
        {2, 2008, 29}, {2, 2009, 28}, {12, 2009, 31}, {4, 2009, 30}, {1, 2009, 31}, {2, 2000, 29},
        {2, 1900, 28}, {13, 2009, 31}, {14, 2008, 28}, {0, 2009, 31}, {-1, 2009, 30}, {-10, 2009, 29},
    };
    for (const auto& [month, year, count] : days)
        EXPECT_EQ(DaysInMonth(month, year), count) << month << "/" << year;
}

TEST(DateHelpers, StartOfWeekIsTheSundayOnOrBefore) {
    EXPECT_EQ(StartOfWeek(QDate(2026, 12, 13)), QDate(2026, 12, 13)); // Sunday
    EXPECT_EQ(StartOfWeek(QDate(2026, 12, 19)), QDate(2026, 12, 13)); // Saturday
    EXPECT_EQ(StartOfWeek(QDate(2026, 12, 14)), QDate(2026, 12, 13)); // Monday
    // 1 January 2027 is a Friday, so five days are taken off.
    EXPECT_EQ(StartOfWeek(QDate(2027, 1, 1)), QDate(2026, 12, 27));   // across the year
    // With a date and time, only the date moves back; the time of day is kept, not set to
    // midnight.
    EXPECT_EQ(StartOfWeek(QDateTime(QDate(2026, 12, 16), QTime(14, 45))),
              QDateTime(QDate(2026, 12, 13), QTime(14, 45)));
}

TEST(DateHelpers, IsValidDateTable) {
    // A time without a date is accepted too.
    for (const QString good : {"12/13/2026", "2026/12/13", "2026-12-13", "Dec 13, 2026", "7:30 pm", "19:30", "1/2/09"})
        EXPECT_TRUE(IsValidDate(good)) << good.toStdString();
    // The text must be readable to its end, so a trailing x spoils a good date. A lone number is
    // no date, 2009 has no 29 February, and hours end at 23.
    for (const QString bad : {"", "   ", "abc", "2/29/2009", "24:00", "5", "12/13/2026x"})
        EXPECT_FALSE(IsValidDate(bad)) << bad.toStdString();
}

TEST(DateHelpers, PauseSecondsPausesThroughTheDesk) {
    test::ScopedUi ui;
    PauseSeconds(2);
    PauseSeconds(0);
    // Two calls but one pause counted: zero seconds never reaches the desk.
    EXPECT_EQ(ui->pauses, 1);
}
