/*
 * Reads and writes groups, their meetings and the list of group names, turning rows into
 * GroupValue and MeetingValue and back through one column map for each. The functions work on the
 * main connection and catch exceptions here: failures go through failedGroupRecords, which shows
 * the box, except in GetGroupName, which stays silent. Both ways of deleting a group run
 * removeGroup inside a transaction, so a group goes together with its dependent rows or not at
 * all. Time24 and Time12 convert clock texts without the database.
 */
#include "groups/GroupRecords.h"

#include "app/ErrorBoxes.h"
#include "app/MainConnection.h"
#include "groups/GroupStore.h"
#include "groups/GroupTables.h"
#include "platform/Db.h"
#include "platform/RowMap.h"
#include "platform/Vb.h"

#include <QRegularExpression>

namespace brv {

namespace {

bool failedGroupRecords(const char* procedure, const std::exception& e) { return GroupProcedureFailed(procedure, e); }

// A group's and a meeting's columns; texts are never written as Null.
const db::RowMap<GroupValue, GroupTable>& groupRow() {
    using G = GroupValue;
    const db::As& notNull = db::NotNull;
    // Built once and shared by reading and writing, so a column added here takes part in both.
    // GroupID is read but not written: the database gives it on insert, and an update finds the
    // row by it.
    static const db::RowMap<GroupValue, GroupTable> map{
        {"GroupID", &G::id, db::ReadOnly},         {"GroupName", &G::name, notNull},
        {"Attendees", &G::attendees, db::NullGives(0)}, {"ArrivalDate", &G::arrival},
        {"DepartureDate", &G::departure},          {"GroupMgr", &G::groupMgr, notNull},
        {"SalesMgr", &G::salesMgr, notNull},       {"MeetingPlanner", &G::meetingPlanner, notNull},
        {"GroupContact", &G::groupContact, notNull}, {"Notes", &G::notes, notNull}};
    return map;
}

// GroupID is read-only here as well as the key, so an update leaves a meeting with its group;
// InsertGroupScheduleEntry therefore adds GroupID to the columns itself.
const db::RowMap<MeetingValue, GroupScheduleTable>& meetingRow() {
    using M = MeetingValue;
    const db::As& notNull = db::NotNull;
    static const db::RowMap<MeetingValue, GroupScheduleTable> map{
        {"GroupScheduleID", &M::id, db::ReadOnly}, {"GroupID", &M::groupId, db::ReadOnly},
        {"MeetingDate", &M::date},                 {"MeetingTime", &M::start, notNull},
        {"EndTime", &M::end, notNull},             {"MeetingName", &M::name, notNull},
        {"Venue", &M::venue, notNull}};
    return map;
}

GroupValue groupFrom(const db::Row& r) { return groupRow().read(r); }

db::ColumnValues groupColumns(const GroupValue& g) { return groupRow().values(g); }

// Everything that belongs to a group goes with it; its profiles and entries lose it, their
// change stamps moved on, so that a window holding one open does not write the group back.
void removeGroup(db::Connection& c, qint32 groupId) {
    // Runs inside the caller's transaction and opens none itself. The group's own row goes last,
    // after the rows that name it are deleted or set to group 0, the value GetGroupName takes for
    // no group.
    c.execute(QStringLiteral("DELETE FROM GroupLog WHERE GroupID = ?"), {groupId});
    c.execute(QStringLiteral("DELETE FROM GroupSchedule WHERE GroupID = ?"), {groupId});
    c.execute(QStringLiteral("DELETE FROM ProfileGL WHERE GroupID = ?"), {groupId});
    c.execute(QStringLiteral("UPDATE Profile SET GroupID = 0, ") + db::kMoveChangeStamp + QStringLiteral(" WHERE GroupID = ?"),
              {groupId});
    c.execute(QStringLiteral("UPDATE LogBook SET GroupID = 0, ") + db::kMoveChangeStamp + QStringLiteral(" WHERE GroupID = ?"),
              {groupId});
    c.execute(QStringLiteral("DELETE FROM GroupName WHERE GroupID = ?"), {groupId});
}

db::ColumnValues meetingColumns(const MeetingValue& m) { return meetingRow().values(m); }

// Both public name lists come from here; procedure only tells the error box which of them failed.
// The ID breaks ties between groups of the same name, so their order stays the same from call to
// call.
std::vector<std::pair<qint32, QString>> names(const char* procedure) {
    std::vector<std::pair<qint32, QString>> out;
    try {
        for (const db::Row& r :
             RequireMainConnection().select(QStringLiteral("SELECT GroupID, GroupName FROM GroupName ORDER BY GroupName, GroupID")))
            out.emplace_back(r.int32("GroupID"), r.text("GroupName"));
    } catch (const std::exception& e) {
        failedGroupRecords(procedure, e);
        out.clear();
    }
    return out;
}
} // namespace

std::optional<std::vector<GroupValue>> GetTheGroups(bool all, const QDate& asOf) {
    std::vector<GroupValue> rows;
    // An empty list, not nullopt: an invalid day is no failure and shows no box.
    if (!all && !asOf.isValid()) return rows;
    try {
        QString sql = QStringLiteral("SELECT * FROM GroupName");
        db::Params params;
        if (!all) {
            // Both ends count. For 2024/05/10, a group staying 2024/05/08 to 2024/05/10 is listed
            // and one arriving 2024/05/11 is not. The day goes in twice, once for each mark, in
            // the stored text form that sorts by date.
            sql += QStringLiteral(" WHERE DepartureDate >= ? AND ArrivalDate <= ?");
            params = {vb::dateText(asOf), vb::dateText(asOf)};
        }
        sql += QStringLiteral(" ORDER BY GroupName, GroupID");
        for (const db::Row& r : RequireMainConnection().select(sql, params)) rows.push_back(groupFrom(r));
        return rows;
    } catch (const std::exception& e) {
        failedGroupRecords("GetTheGroups", e);
        return std::nullopt;
    }
}

std::optional<qint32> InsertGroup(const GroupValue& group) {
    try {
        return qint32(RequireMainConnection().insert(QStringLiteral("GroupName"), QStringLiteral("GroupID"), groupColumns(group)));
    } catch (const std::exception& e) {
        failedGroupRecords("InsertGroup", e);
        return std::nullopt;
    }
}

bool UpdateGroup(const GroupValue& group) {
    try {
        UpdateGroupRow(QStringLiteral("GroupName"), QStringLiteral("GroupID"), group.id, groupColumns(group));
        return true;
    } catch (const std::exception& e) {
        return failedGroupRecords("UpdateGroup", e);
    }
}

bool DeleteGroup(qint32 groupId) {
    try {
        db::Connection& c = RequireMainConnection();
        db::inTransaction(c, [&] { removeGroup(c, groupId); });
        return true;
    } catch (const std::exception& e) {
        return failedGroupRecords("DeleteGroup", e);
    }
}

bool DeleteGroups(const QDate& today) {
    try {
        db::Connection& c = RequireMainConnection();
        std::vector<qint32> departed;
        // The IDs are gathered before the first delete, so the deletes do not change the list
        // being walked. A group departing today stays, as only earlier dates match.
        for (const db::Row& r : c.select(QStringLiteral("SELECT GroupID FROM GroupName WHERE DepartureDate < ? ORDER BY GroupID"),
                                         {vb::dateText(today)}))
            departed.push_back(r.int32("GroupID"));
        for (qint32 id : departed) db::inTransaction(c, [&] { removeGroup(c, id); });
        return true;
    } catch (const std::exception& e) {
        return failedGroupRecords("DeleteGroups", e);
    }
}

std::vector<std::pair<qint32, QString>> GetTheGroupsCombo() { return names("GetTheGroupsCombo"); }

std::vector<std::pair<qint32, QString>> GetGroupNames() { return names("GetGroupNames"); }

QString GetGroupName(qint32 groupId) {
    if (groupId <= 0) return QString();
    try {
        const QVariant name =
            RequireMainConnection().scalar(QStringLiteral("SELECT GroupName FROM GroupName WHERE GroupID = ?"), {groupId});
        return name.isValid() && !name.isNull() ? name.toString() : QString();
    } catch (const std::exception&) {
        return QString();
    }
}

std::optional<std::vector<MeetingValue>> GetGroupSchedule(qint32 groupId) {
    std::vector<MeetingValue> rows;
    try {
        // Meeting dates and times are stored as zero-padded text, so text order is time order; the
        // ID settles meetings that start together.
        for (const db::Row& r : RequireMainConnection().select(
                 QStringLiteral("SELECT * FROM GroupSchedule WHERE GroupID = ? ORDER BY MeetingDate, MeetingTime, GroupScheduleID"),
                 {groupId})) {
            MeetingValue m = meetingRow().read(r);
            rows.push_back(m);
        }
        return rows;
    } catch (const std::exception& e) {
        failedGroupRecords("GetGroupSchedule", e);
        return std::nullopt;
    }
}

std::optional<qint32> InsertGroupScheduleEntry(const MeetingValue& meeting) {
    try {
        db::ColumnValues values = {{"GroupID", meeting.groupId}};
        for (const auto& v : meetingColumns(meeting)) values.push_back(v);
        return qint32(RequireMainConnection().insert(QStringLiteral("GroupSchedule"), QStringLiteral("GroupScheduleID"), values));
    } catch (const std::exception& e) {
        failedGroupRecords("InsertGroupScheduleEntry", e);
        return std::nullopt;
    }
}

bool UpdateGroupScheduleEntry(const MeetingValue& meeting) {
    try {
        UpdateGroupRow(QStringLiteral("GroupSchedule"), QStringLiteral("GroupScheduleID"), meeting.id, meetingColumns(meeting));
        return true;
    } catch (const std::exception& e) {
        return failedGroupRecords("UpdateGroupScheduleEntry", e);
    }
}

bool DeleteGroupSchedule(qint32 groupScheduleId) {
    try {
        // No check that a row went: deleting a meeting already gone still returns true.
        DeleteGroupRow(QStringLiteral("GroupSchedule"), QStringLiteral("GroupScheduleID"), groupScheduleId);
        return true;
    } catch (const std::exception& e) {
        return failedGroupRecords("DeleteGroupSchedule", e);
    }
}

// Takes two-digit hours, one space and capital AM or PM, after trimming; "9:05 AM" and "09:05 am"
// give an empty text. The hour must be 1 to 12, so "00:30 AM" and "13:00 PM" are refused too.
QString Time24(const QString& time12) {
    static const QRegularExpression form(QStringLiteral("^(\\d{2}):(\\d{2}) (AM|PM)$"));
    const auto m = form.match(time12.trimmed());
    if (!m.hasMatch()) return QString();
    int hour = m.captured(1).toInt();
    const int minute = m.captured(2).toInt();
    if (hour < 1 || hour > 12 || minute > 59) return QString();
    // 12 counts as hour 0 of its half day: "12:05 AM" becomes "00:05", "12:30 PM" becomes 0 + 12
    // and so "12:30", and "03:15 PM" becomes "15:15".
    if (hour == 12) hour = 0;
    if (m.captured(3) == QLatin1String("PM")) hour += 12;
    return QStringLiteral("%1:%2").arg(hour, 2, 10, QLatin1Char('0')).arg(minute, 2, 10, QLatin1Char('0'));
}

// Unlike Time24 it also takes a one-digit hour: "9:05" gives "09:05 AM". Its results have the form
// Time24 reads, so a valid time survives the way there and back.
QString Time12(const QString& time24) {
    static const QRegularExpression form(QStringLiteral("^(\\d{1,2}):(\\d{2})$"));
    const auto m = form.match(time24.trimmed());
    if (!m.hasMatch()) return QString();
    const int hour = m.captured(1).toInt();
    const int minute = m.captured(2).toInt();
    if (hour > 23 || minute > 59) return QString();
    // Hours 0 and 12 both leave remainder 0 and show as 12: "00:05" gives "12:05 AM" and "12:30"
    // gives "12:30 PM", while "15:15" gives 15 % 12 = 3 and "03:15 PM".
    const int h12 = hour % 12 == 0 ? 12 : hour % 12;
    return QStringLiteral("%1:%2 %3")
        .arg(h12, 2, 10, QLatin1Char('0'))
        .arg(minute, 2, 10, QLatin1Char('0'))
        .arg(hour < 12 ? QStringLiteral("AM") : QStringLiteral("PM"));
}

} // namespace brv
