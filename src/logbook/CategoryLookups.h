// Small lookups of one logbook category by its name or ID, the logged-on user's grant of a
// category and the count of a category's entries on one day. Names compare as the database
// compares them (without regard to letter case) over the whole stored name. Every lookup
// shows nothing and gives its failure value (0, empty text, false) when there is no such
// category or the reading fails.
#pragma once
#include <QDate>
#include <QString>
#include <QtGlobal>
#include <optional>

namespace brv {

struct UserState;

// The category's LogTypeID; 0 when there is none.
qint32 GetLogTypeID(const QString& name);
// The same answer, used as the test that a category exists.
qint32 CheckForCategoryID(const QString& name);
// The category's name; empty when no category has the ID.
QString GetLogTypeName(qint32 logTypeId);
// Whether the category is open to restricted users; what a new entry of it copies.
bool GetLogTypeRestricted(const QString& name);
// Whether the category is for administrators only.
bool IsCategoryReserved(const QString& name);
// The category's daily limit of entries; 0 means no limit.
qint32 GetMaxDayLogs(const QString& name);
// Whether the user was granted the category by name.
bool GetCategoryAllowed(const QString& name, const UserState& user);
// The current entries of the category for that reference date, cancelled, completed and
// pending ones included (archived ones are not). Nothing when the date is invalid or the
// count could not be read: the caller decides what a daily-limit check does then.
std::optional<qint32> CountDayEntries(const QString& name, const QDate& referDate);

} // namespace brv
