// A group's template entries ("entry sets"): each a name, a logbook category, a reference date
// and time and the data-entry lines of the category, stored in six pieces of 250 characters.
// A guest's profile turns the templates of its group into the guest's own logbook entries, and
// the group's entries go out as a CSV file.
#pragma once
#include "platform/Db.h"
#include "profiles/ProfileGroupLinks.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <array>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace brv {

struct UserState;

// The most a template text holds: six pieces of 250 characters.
constexpr int kGroupLogPiece = 250;
constexpr int kGroupLogTextLimit = 6 * kGroupLogPiece;

// A template text in its six stored pieces (characters 1-250, 251-500 ...; "" beyond the end).
// A text over kGroupLogTextLimit is not cut here: the save refuses it.
std::array<QString, 6> GroupLogPieces(const QString& text);

struct GroupLogValue {
    qint32 id = 0;
    qint32 groupId = 0;
    QString name;
    QString entryType;  // the category's name
    QDate referDate;
    QString referTime;  // "hh:mm" or ""
    QString text;       // the data-entry lines, joined
};

// The group's templates (ID, name) by name; nothing after a failure (its box shown).
std::optional<std::vector<std::pair<qint32, QString>>> GetGroupLogs(qint32 groupId);

// The texts of the category's entry sets (by its name, as the database compares it) taken through
// `rewrite` (a design save's renamed captions), in the caller's transaction: a set whose text
// changes is stored anew, unless the new text would not fit, when it keeps the old. Errors reach
// the caller. Returns the words for each set left so, to be said once the save is done.
QStringList CarryGroupLogTexts(db::Connection& c, const QString& categoryName,
                               const std::function<QString(const QString&)>& rewrite);
// One template; nothing when it is gone or the read failed (after its box).
std::optional<GroupLogValue> GetGroupLog(qint32 groupLogId);
// The group's templates by reference date and time, for the group itinerary.
std::optional<std::vector<GroupLogValue>> GetGroupLogsI(qint32 groupId);
// Saves a new template (the new ID) or rewrites one (a template no longer stored is a
// failure). A text over kGroupLogTextLimit is refused before anything is written. Nothing or
// false after the box.
std::optional<qint32> InsertGroupLog(const GroupLogValue& log);
bool UpdateGroupLog(const GroupLogValue& log);
// False after the box.
bool DeleteGroupLog(qint32 groupLogId);
// The number of the group's templates; 0 on any failure (nothing shown).
qint32 CountGroupLogs(qint32 groupId);

// One guest's entries from the templates of the group, in template-name order, each marked
// with who made it and when, with the note's rest beyond 255 characters under its own entry,
// and the profile's link to the group dated today: all in one transaction. A failure shows its
// box and makes nothing ({0, false, false}).
GroupLogRunResult CreateGroupLogEntries(const GroupLogRunRequest& request, const UserState& user);

// The lines of the group's entries file: the group line (name, arrival and departure as the
// window shows them), the headings, and one line per current logbook entry of the group.
// Errors reach the caller.
std::vector<QStringList> GroupLogCsvLines(qint32 groupId, const QString& groupName, const QDate& arrival,
                                          const QDate& departure);

} // namespace brv
