// The groups' tables: the groups and conventions, their meetings and the template entries
// a group's guests receive.
#pragma once
#include "platform/Schema.h"

namespace brv {

// One row per group or convention. Dates ("yyyy/mm/dd") and meeting times ("hh:mm", 24-hour)
// are digits: they compare as case-sensitive text, in date and time order. The managers are
// values of the lookup lists "GroupMgr" and "SalesMgr" (as wide as a lookup value); the notes
// are unbounded.
struct GroupTable {
    static constexpr const char* name = "GroupName";
    static constexpr db::ColumnDecl columns[] = {
        db::Identity("GroupID"),             db::Text("GroupName", 100, "''"),     db::Int("Attendees", "0"),
        db::Code("ArrivalDate", 10, "''"),   db::Code("DepartureDate", 10, "''"),  db::Text("GroupMgr", 250, "''"),
        db::Text("SalesMgr", 250, "''"),     db::Text("MeetingPlanner", 100, "''"), db::Text("GroupContact", 100, "''"),
        db::Memo("Notes")};
};

// One meeting of a group; the venue is a value of the lookup list "Venue".
struct GroupScheduleTable {
    static constexpr const char* name = "GroupSchedule";
    static constexpr db::ColumnDecl columns[] = {
        db::Identity("GroupScheduleID"),   db::Int("GroupID", "0"),            db::Code("MeetingDate", 10, "''"),
        db::Code("MeetingTime", 5, "''"),  db::Code("EndTime", 5, "''"),       db::Text("MeetingName", 100, "''"),
        db::Text("Venue", 250, "''")};
};

// A template entry names its logbook category by name, as the entries do; its text is the
// data-entry lines of the category in six pieces of 250 characters.
struct GroupLogTable {
    static constexpr const char* name = "GroupLog";
    static constexpr db::ColumnDecl columns[] = {
        db::Identity("GroupLogID"),         db::Text("ReferTime", 5),            db::Text("EntryType", 50, "''"),
        db::Int("GroupID", "0"),            db::Text("LogName", 100, "''"),      db::Code("ReferDate", 10, "''"),
        db::Text("LogData1", 250, "''"),    db::Text("LogData2", 250, "''"),     db::Text("LogData3", 250, "''"),
        db::Text("LogData4", 250, "''"),    db::Text("LogData5", 250, "''"),     db::Text("LogData6", 250, "''")};
};

db::TableSet GroupTables();

} // namespace brv
