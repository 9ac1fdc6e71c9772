/*
 * Holds the vb helpers to fixed results: dates and numbers written by pattern, numbers rounded and
 * narrowed, numeric texts read, colours and dates turned into their stored forms and back. The
 * tests share no state, so their order does not matter.
 */
#include "platform/Vb.h"
#include "platform/VbError.h"

#include <gtest/gtest.h>

using namespace brv;

TEST(VbFormat, DatePatterns) {
    // Month 3, day 7 and minute 5 differ, so a mixed-up mm shows: after hh it is the minute,
    // elsewhere the month. "yyyy/mm/dd hh:mm" gives 03 first, then 05.
    const QDateTime t(QDate(2026, 3, 7), QTime(14, 5, 9));
    const struct { const char* pattern; const char* expected; } cases[] = {
        {"yyyy/mm/dd", "2026/03/07"},
        {"hh:mm", "14:05"},
        {"yyyy/mm/dd hh:mm", "2026/03/07 14:05"},
        {"YYYY/MM/DD HH:MM", "2026/03/07 14:05"},
        {"dddd, MM/DD/YYYY at hh:mm am/pm", "Saturday, 03/07/2026 at 02:05 pm"},
        {"mmmm d, yyyy", "March 7, 2026"},
        {"ddd mmm dd", "Sat Mar 07"},
        {"h:nn AM/PM", "2:05 PM"},
        {"hh:mm:ss", "14:05:09"},
        {"mm/dd/yy", "03/07/26"},
        {"\"Week of\" m/d", "Week of 3/7"},
    };
    for (const auto& c : cases) EXPECT_EQ(vb::format(t, c.pattern), c.expected) << c.pattern;
    // The twelve-hour clock has no hour 0: half past midnight is 12:30 am.
    EXPECT_EQ(vb::format(QTime(0, 30), "hh:mm am/pm"), "12:30 am");
    EXPECT_EQ(vb::format(QTime(12, 0), "h:mm AM/PM"), "12:00 PM");
    // No date, as read from an empty or damaged stored text: nothing, for every pattern.
    EXPECT_EQ(vb::format(QDate(), "dddd,  mmmm dd, yyyy"), "");
    EXPECT_EQ(vb::format(QDateTime(), "ddd mmm d"), "");
}

TEST(VbFormat, NumberPatterns) {
    // Halves go up here, 2.5 to 3 and 0.125 to 0.13, while the conversions below take 2.5 to 2.
    const struct { double value; const char* pattern; const char* expected; } cases[] = {
        {1234.5, "#,##0.00", "1,234.50"},
        {0.125, "0.00", "0.13"},
        {-1234567.891, "#,##0.00", "-1,234,567.89"},
        {5, "00", "05"},
        {2.5, "0", "3"},
        {0, "#,##0.00", "0.00"},
        {12.3, "$#,##0.00", "$12.30"},
        {7, "0.0#", "7.0"},
    };
    for (const auto& c : cases) EXPECT_EQ(vb::formatNumber(c.value, c.pattern), c.expected) << c.pattern;
}

TEST(VbConvert, RoundsHalfToEvenAndRaisesOverflow) {
    EXPECT_EQ(vb::toInt16(2.5), 2);
    EXPECT_EQ(vb::toInt16(3.5), 4);
    EXPECT_EQ(vb::toInt16(-2.5), -2);
    EXPECT_EQ(vb::toInt32(1e6 + 0.5), 1000000);
    // The double nearest 2.675 lies a little below it, yet it counts as a tie and goes to the even
    // 2.68.
    EXPECT_DOUBLE_EQ(vb::roundHalfEven(2.675, 2), 2.68);
    EXPECT_DOUBLE_EQ(vb::roundHalfEven(0.125, 2), 0.12);
    try {
        // The range ends at 32767, so one more must throw; a plain return runs into FAIL.
        vb::toInt16(32768);
        FAIL() << "no overflow";
    } catch (const ProcError& e) {
        EXPECT_EQ(e.number(), vberr::Overflow);
    }
    EXPECT_EQ(vb::toInt16(-32768), -32768);
}

TEST(VbConvert, NumericTextsAndVal) {
    for (const char* yes : {"1", " 12 ", "-3.5", "1,000", ".5", "1e3"}) EXPECT_TRUE(vb::isNumeric(yes)) << yes;
    for (const char* no : {"", " ", "abc", "12a", "-", "."}) EXPECT_FALSE(vb::isNumeric(no)) << no;
    // val keeps the leading number and skips blanks, where isNumeric refuses "12a" as a whole.
    EXPECT_DOUBLE_EQ(vb::val("12abc"), 12);
    EXPECT_DOUBLE_EQ(vb::val("abc"), 0);
    EXPECT_DOUBLE_EQ(vb::val(" 1 2"), 12);
}

TEST(VbColor, NumbersAreBlueGreenRed) {
    EXPECT_EQ(vb::colorFromNumber(255), QColor(255, 0, 0));
    EXPECT_EQ(vb::colorFromNumber(0xFF0000), QColor(0, 0, 255));
    // Red is the lowest byte: 0x12, 0x34, 0x56 becomes 0x563412.
    EXPECT_EQ(vb::numberFromColor(QColor(0x12, 0x34, 0x56)), 0x563412);
    EXPECT_EQ(vb::numberFromColor(vb::colorFromNumber(8421504)), 8421504);
}

TEST(VbDates, StoredTexts) {
    EXPECT_EQ(vb::dateText(QDate(2026, 12, 1)), "2026/12/01");
    EXPECT_EQ(vb::stampText(QDateTime(QDate(2026, 1, 2), QTime(3, 4))), "2026/01/02 03:04");
    EXPECT_EQ(vb::parseDateText("2026/02/28"), QDate(2026, 2, 28));
    // A day the month lacks gives an invalid date, not one rolled over into March.
    EXPECT_FALSE(vb::parseDateText("2026/02/30").isValid());
}
