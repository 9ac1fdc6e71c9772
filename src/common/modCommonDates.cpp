// Date and day helpers: month and week boundaries, days of a month, the seven-day
// working-schedule flags, typed-date test and a pause.
#include "common/modCommon.h"

#include "platform/Clock.h"
#include "platform/UiService.h"

namespace brv {

namespace {
const char* const kDayAbbreviations[] = {"Su", "Mo", "Tu", "We", "Th", "Fr", "Sa"};

// Weekday counted from Sunday = 1.
int weekdayFromSunday(const QDate& date) { return date.dayOfWeek() % 7 + 1; }
} // namespace

QString DayFlagsToText(const QString& dayFlags) {
    QString out;
    for (int i = 0; i < 7; ++i)
        if (i < dayFlags.size() && dayFlags[i] == '1') out += QLatin1String(kDayAbbreviations[i]);
    return out;
}

bool IsTodaySelected(const QString& dayFlags) {
    const int position = weekdayFromSunday(Clock::today()) - 1;
    return position < dayFlags.size() && dayFlags[position] == '1';
}

QDate FirstOfThisMonth(const QDate& date) { return QDate(date.year(), date.month(), 1); }

QDate FirstOfLastMonth(const QDate& date) { return FirstOfThisMonth(date).addMonths(-1); }

QDate StartOfWeek(const QDate& date) { return date.addDays(-(weekdayFromSunday(date) - 1)); }

QDateTime StartOfWeek(const QDateTime& date) { return QDateTime(StartOfWeek(date.date()), date.time()); }

int DaysInMonth(int month, int year) {
    // The day before the first of the following month; months outside 1..12 roll over.
    const int monthIndex = year * 12 + (month - 1) + 1; // the following month
    const int y = monthIndex >= 0 ? monthIndex / 12 : -((-monthIndex + 11) / 12);
    const int m = monthIndex - y * 12 + 1;
    return QDate(y, m, 1).addDays(-1).day();
}

bool IsValidDate(const QString& text) { return ConvertDateText(text).has_value(); }

void PauseSeconds(int seconds) {
    if (seconds > 0) Ui().pause(seconds * 1000);
}

} // namespace brv
