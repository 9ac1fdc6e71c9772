// Groups and conventions and their meetings: the list of a day or all, one group's save and
// delete, the purge of departed groups, the name reads other areas list groups by, and the
// meeting schedule of a group.
#pragma once
#include <QDate>
#include <QString>
#include <QtGlobal>
#include <optional>
#include <utility>
#include <vector>

namespace brv {

// One group as stored. Dates are "yyyy/mm/dd" texts; the managers are lookup values or "".
struct GroupValue {
    qint32 id = 0;
    QString name;
    qint32 attendees = 0;
    QDate arrival, departure;
    QString groupMgr, salesMgr, meetingPlanner, groupContact, notes;
};

// The groups in house on a day (arrival on or before it, departure on or after it), or every
// group, by name. An invalid day lists nothing. Nothing after a failure (its box shown).
std::optional<std::vector<GroupValue>> GetTheGroups(bool all, const QDate& asOf);

// Saves a new group; its new ID, or nothing after the box.
std::optional<qint32> InsertGroup(const GroupValue& group);
// Rewrites a stored group; false after the box (a group no longer stored is a failure too).
bool UpdateGroup(const GroupValue& group);
// Deletes one group with its meetings, templates and profile links, and takes it off its
// profiles and logbook entries: one transaction. False after the box.
bool DeleteGroup(qint32 groupId);
// Deletes every group that departed before today, as DeleteGroup does, each group in a
// transaction of its own: a failure keeps the failing group whole and stops the purge
// (the groups before it stay deleted). False after the box.
bool DeleteGroups(const QDate& today);

// Every group (ID, name) in name order, departed ones too: the logbook entry window's group
// box, the profile windows and the main window's group criterion. Nothing listed after a
// failure (its box shown).
std::vector<std::pair<qint32, QString>> GetTheGroupsCombo();
std::vector<std::pair<qint32, QString>> GetGroupNames();
// One group's name; "" when there is no such group (0 included) or on any failure.
QString GetGroupName(qint32 groupId);

// One meeting. The times are "hh:mm" on the 24-hour clock.
struct MeetingValue {
    qint32 id = 0;
    qint32 groupId = 0;
    QDate date;
    QString start, end;
    QString name, venue;
};

// The group's meetings by date and start time; nothing after a failure (its box shown).
std::optional<std::vector<MeetingValue>> GetGroupSchedule(qint32 groupId);
std::optional<qint32> InsertGroupScheduleEntry(const MeetingValue& meeting);
// False after the box; a meeting no longer stored is a failure.
bool UpdateGroupScheduleEntry(const MeetingValue& meeting);
// False after the box.
bool DeleteGroupSchedule(qint32 groupScheduleId);

// A time of the 12-hour clock ("hh:mm AM") as "hh:mm" of the 24-hour clock, and back; "" when
// the text is no such time.
QString Time24(const QString& time12);
QString Time12(const QString& time24);

} // namespace brv
