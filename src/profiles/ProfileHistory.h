// A profile's contact history: one dated row per contact with the guest (how the guest was
// contacted, and what came of it), the series of entries that a recurring contact adds, and
// the dates such a series falls on. Dates are stored as "yyyy/mm/dd" text, so text order is
// date order.
#pragma once
#include <QDate>
#include <QString>
#include <QtGlobal>
#include <vector>

namespace brv {

struct ContactHistoryRow {
    qint32 ContactHistoryID = 0;
    QString ContactDate;    // as stored, "yyyy/mm/dd"
    QString ContactType;
    QString ContactResult;  // "" when none (a series' entries store Null)
};

// The profile's entries, newest date first; none after the failure was shown.
std::vector<ContactHistoryRow> GetProfileCH(qint32 profileId);
// Adds one entry with its result (trimmed; "" when none). False after the failure was shown.
bool InsertProfileCH(qint32 profileId, const QDate& date, const QString& type, const QString& result);
// Adds one entry without a result. False after the failure was shown.
bool InsertProfileCHRD(qint32 profileId, const QDate& date, const QString& type);
// Rewrites one entry. False after the failure was shown.
bool UpdateProfileCH(qint32 contactHistoryId, const QDate& date, const QString& type, const QString& result);
// Deletes one entry: 0, or the number of the error that stopped it (nothing shown).
qint32 DeleteProfileCH(qint32 contactHistoryId);
// Deletes the profile's entries dated strictly before the date: 0, or the error's number.
qint32 DeleteProfileCHOld(qint32 profileId, const QDate& before);

enum class RecurPattern { Daily, Weekly, BiWeekly, Monthly };

// Day of the month that stands for each month's last day.
constexpr int kLastDayOfMonth = 99;

// The dates of a recurring series from start through `through`, both included, in order:
// every day; every 7 or 14 days from the start; or, monthly, the day `dayOfMonth` of each
// month from the start's month on (the month's last day when the month is shorter, or for
// kLastDayOfMonth), skipping a day before the start. No date lies after `through`. Invalid
// dates, a through date before the start or a monthly day below 1 give none.
std::vector<QDate> RecurrenceDates(const QDate& start, const QDate& through, RecurPattern pattern, int dayOfMonth = 0);

// Writes the series' entries (no result) in one transaction: the number written, or 0 after
// the failure was shown (none kept).
int InsertRecurringContacts(qint32 profileId, const QString& type, const std::vector<QDate>& dates);

} // namespace brv
