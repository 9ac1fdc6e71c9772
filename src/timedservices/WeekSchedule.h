// A provider's week: the days worked and, per day, the hours of work and the meal break, as
// kept in a provider's row (the default week) and in its schedules (named masters and dated
// exceptions). The value, its day grid, the week in force on a date and the schedule editor's
// reads and writes.
#pragma once
#include "app/modDatabaseOther.h"
#include "platform/Db.h"

#include <QDate>
#include <QString>
#include <array>
#include <optional>
#include <vector>

namespace brv {

// Seven day flags ("1" works) and four arrays of seven 5-character "HH:MM" slots (five
// blanks for none), Sunday first. Slots compare as text in time order.
struct ProviderWeekSchedule {
    QString WorkSchedule = QStringLiteral("0000000");
    QString StartArray = QString(35, ' '), EndArray = QString(35, ' ');
    QString StartMeal = QString(35, ' '), EndMeal = QString(35, ' ');

    // The five texts as stored, each padded with blanks or cut to its width.
    static ProviderWeekSchedule fitted(const QString& work, const QString& starts, const QString& ends,
                                       const QString& mealStarts, const QString& mealEnds);
    static ProviderWeekSchedule fromRow(const db::Row& row);
    bool worksOn(int day) const { return WorkSchedule.mid(day - 1, 1) == QLatin1String("1"); }
    static QString slot(const QString& array, int day) { return array.mid(5 * day - 5, 5); }
    bool operator==(const ProviderWeekSchedule&) const = default;
};

// The day of a date in the week: Sunday 1 to Saturday 7.
int DayOfWeek(const QDate& date);

// A slot as a label shows it, "hh:mm AM/PM"; a blank slot stays five blanks.
QString SlotLabel(const QString& slot);
// A 12-hour time text of the grids ("01:30 PM") as a 24-hour slot ("13:30"); "" when it is
// not a time.
QString SlotOfLabel(const QString& label);
// The time of a grid's time text; invalid when it is not one.
QTime TimeOfLabel(const QString& label);
QString LabelOfTime(const QTime& time);

// One day row of the schedule windows' day grid: work start and end, meal start and end.
struct DayTimes {
    QString start, end, mealStart, mealEnd;
    bool operator==(const DayTimes&) const = default;
};
using WeekGrid = std::array<DayTimes, 7>;

// The arrays of a day grid: a blank start (work or meal) makes both slots of that pair five
// blanks; other cells are written "HH:MM" (a cell that is not a time as five blanks, so that
// every array keeps seven slots). The day flags come from the check boxes, not the grid.
ProviderWeekSchedule EncodeWeek(const QString& workDays, const WeekGrid& grid);
// The day grid of a week: the slots as stored (blank meals as empty cells).
WeekGrid DecodeWeek(const ProviderWeekSchedule& week);

// The week in force for a provider on a date: the covering dated exception with the latest
// start (of equal starts the newest row), else the provider's default week; a week without
// any work when neither can be read (nothing is shown).
ProviderWeekSchedule GetProviderWorkSchedule(qint32 providerId, const QDate& date);
ProviderWeekSchedule GetProviderWorkSchedule(db::Connection& c, qint32 providerId, const QDate& date);

// A provider's day as the booking tab and the sheets show it: gender ("Male" for 0, else
// "Female"), commission as a fraction ("#.00") and the day's four slots of the week in force.
struct ProviderDay {
    QString gender, commission;
    QString start, end, mealStart, mealEnd; // "HH:MM" or five blanks
    bool works = false;                     // the day's flag is "1"
};
std::optional<ProviderDay> GetProviderDay(qint32 providerId, const QDate& date);

// The earliest work start and the latest work end over every provider's default week
// ("23:00" and "" when there are none); nothing after the box.
struct DaySpan {
    QString start = QStringLiteral("23:00"), end;
};
std::optional<DaySpan> GetTimedServiceHours();
// The providers who work on the weekday of a date (week in force), with the earliest start
// and latest end among them; nothing after the box.
struct WorkingProviders {
    std::vector<OtherItem> providers;
    DaySpan span;
};
std::optional<WorkingProviders> GetProviderScheduleCal(const QDate& date);

// ---- The schedule editor ----------------------------------------------------------------

inline const QString kMasterStart = QStringLiteral("Master");
inline const QString kOpenEnd = QStringLiteral("9999/12/31");

struct ScheduleListRow {
    qint32 id = 0;
    QString startDate, endDate; // as stored; a master's name in endDate
};
// A provider's masters (by name) and dated exceptions (latest start first, then the earlier
// end); nothing after the box.
struct ScheduleLists {
    std::vector<ScheduleListRow> masters, exceptions;
};
std::optional<ScheduleLists> GetProviderSchedules(qint32 providerId);

// One schedule row as the editor loads it: a master's name, or an exception's dates (the
// through date invalid when the row is open-ended), and its week.
struct ScheduleEdit {
    bool master = false;
    QString name;
    QDate start, through;
    ProviderWeekSchedule week;
};
std::optional<ScheduleEdit> GetProviderScheduleEdit(qint32 scheduleId);

// Stores a master schedule (scheduleId 0: a new one); the new or given ID, nothing after the box.
std::optional<qint32> SaveMasterSchedule(qint32 providerId, qint32 scheduleId, const QString& name,
                                         const ProviderWeekSchedule& week);
// Stores a dated exception. A new one covers start to through (an invalid through: the start
// alone); a loaded one (scheduleId above 0) keeps its stored dates and takes the week.
std::optional<qint32> SaveScheduleException(qint32 providerId, qint32 scheduleId, const QDate& start,
                                            const QDate& through, const ProviderWeekSchedule& week);
// 0, or the number of the error (nothing shown).
qint32 DeleteProviderSchedule(qint32 scheduleId);
// A one-week exception from the date with the week of a schedule row; false when the row is
// gone (nothing added) or after the box.
bool BuildScheduleException(qint32 sourceId, const QDate& date);
// Rotates the provider through its masters (by name) for a number of weeks from a date: week w
// takes master w mod M, all in one transaction. False when there is nothing to rotate or
// after the box.
bool RotateMasterSchedules(qint32 providerId, const QDate& first, int weeks);

} // namespace brv
