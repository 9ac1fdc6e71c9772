// The dates of a recurring contact series, as a table of cases: the patterns from their
// starting date, nothing after the through date, and the monthly day with the month's end.
#include "profiles/ProfileHistory.h"

#include <gtest/gtest.h>

using namespace brv;

namespace {

// Checks RecurrenceDates as a plain calculation, with no database. Each case holds the arguments
// and the complete list expected, so a missing, extra or misplaced date fails it. The day of the
// month matters to the monthly cases, and the others pass 0. Input that cannot give a series
// expects an empty list.
struct SeriesCase {
    const char* name;
    QDate start, through;
    RecurPattern pattern;
    int day;
    std::vector<QDate> expected;
};

QDate d(int y, int m, int day) { return QDate(y, m, day); }

} // namespace

TEST(RecurrenceDatesTest, TableOfCases) {
    // Day 31 is cut to each month's length without sticking there: January 31, February 29, then
    // March 31 again. Day 10 from January 20 has already passed, so the series begins on February
    // 10. With the last day asked for, a start of January 15 is not an entry itself and the first
    // date is January 31. Biweekly gives the 1st and the 15th, as the 29th lies past January 22.
    const SeriesCase cases[] = {
        {"daily over a month end", d(2024, 1, 30), d(2024, 2, 2), RecurPattern::Daily, 0,
         {d(2024, 1, 30), d(2024, 1, 31), d(2024, 2, 1), d(2024, 2, 2)}},
        {"weekly ends before a Monday past the through date", d(2024, 1, 1), d(2024, 1, 7), RecurPattern::Weekly, 0,
         {d(2024, 1, 1)}},
        {"weekly from a Sunday", d(2024, 1, 7), d(2024, 1, 13), RecurPattern::Weekly, 0, {d(2024, 1, 7)}},
        {"weekly reaching the through date", d(2024, 1, 1), d(2024, 1, 22), RecurPattern::Weekly, 0,
         {d(2024, 1, 1), d(2024, 1, 8), d(2024, 1, 15), d(2024, 1, 22)}},
        {"biweekly stops at the through date", d(2024, 1, 1), d(2024, 1, 22), RecurPattern::BiWeekly, 0,
         {d(2024, 1, 1), d(2024, 1, 15)}},
        {"monthly on the 31st keeps each month's end", d(2024, 1, 31), d(2024, 5, 1), RecurPattern::Monthly, 31,
         {d(2024, 1, 31), d(2024, 2, 29), d(2024, 3, 31), d(2024, 4, 30)}},
        {"monthly 99 is the last day", d(2024, 1, 15), d(2024, 4, 30), RecurPattern::Monthly, kLastDayOfMonth,
         {d(2024, 1, 31), d(2024, 2, 29), d(2024, 3, 31), d(2024, 4, 30)}},
        {"monthly mid-month", d(2024, 1, 15), d(2024, 3, 1), RecurPattern::Monthly, 15, {d(2024, 1, 15), d(2024, 2, 15)}},
        {"monthly day before the start begins next month", d(2024, 1, 20), d(2024, 3, 10), RecurPattern::Monthly, 10,
         {d(2024, 2, 10), d(2024, 3, 10)}},
        {"monthly over a year end", d(2024, 11, 30), d(2025, 2, 28), RecurPattern::Monthly, 30,
         {d(2024, 11, 30), d(2024, 12, 30), d(2025, 1, 30), d(2025, 2, 28)}},
        {"monthly without a day", d(2024, 1, 1), d(2024, 3, 1), RecurPattern::Monthly, 0, {}},
        {"through before the start", d(2024, 1, 10), d(2024, 1, 9), RecurPattern::Daily, 0, {}},
        {"no starting date", QDate(), d(2024, 1, 9), RecurPattern::Daily, 0, {}},
    };
    // EXPECT lets the loop go on after a failure, and the name tells which case it was.
    for (const SeriesCase& c : cases)
        EXPECT_EQ(RecurrenceDates(c.start, c.through, c.pattern, c.day), c.expected) << c.name;
}
