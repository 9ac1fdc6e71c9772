// The group seed rows.
#include "groups/GroupSeed.h"

namespace brv::test {

// Writes the rows that group tests start from, with one insert per call into the group, schedule
// or log table; the id returned by the first call is what the other two take as their GroupID.
qint32 GroupSeed::group(const QString& name, const QString& arrival, const QString& departure, const FieldsOf<GroupTable>& fields) {
    return insert<GroupTable>("GroupID",
                  {{"GroupName", name}, {"Attendees", 10}, {"ArrivalDate", arrival}, {"DepartureDate", departure},
                   {"GroupMgr", ""}, {"SalesMgr", ""}, {"MeetingPlanner", " "}, {"GroupContact", " "}, {"Notes", " "}},
                  fields);
}

qint32 GroupSeed::meeting(qint32 groupId, const QString& date, const FieldsOf<GroupScheduleTable>& fields) {
    return insert<GroupScheduleTable>("GroupScheduleID",
                  {{"GroupID", groupId}, {"MeetingDate", date}, {"MeetingTime", "09:00"}, {"EndTime", "10:00"},
                   {"MeetingName", "Breakfast"}, {"Venue", "Ballroom"}},
                  fields);
}

qint32 GroupSeed::log(qint32 groupId, const QString& name, const QString& category, const QString& text,
                      const FieldsOf<GroupLogTable>& fields) {
    // The text is cut into pieces of 250 characters: a text of 300 puts 250 in LogData1 and 50 in
    // LogData2, and whatever lies past the 500th character is not stored here.
    return insert<GroupLogTable>("GroupLogID",
                  {{"GroupID", groupId}, {"LogName", name}, {"EntryType", category}, {"ReferDate", "2026/12/14"},
                   {"ReferTime", "19:00"}, {"LogData1", text.left(250)}, {"LogData2", text.mid(250, 250)}},
                  fields);
}

} // namespace brv::test
