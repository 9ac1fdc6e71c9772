#include "groups/GroupTables.h"

namespace brv {

using namespace db;

TableSet GroupTables() {
    // Dates ("yyyy/mm/dd") and meeting times ("hh:mm", 24-hour) are digits: they compare as
    // case-sensitive text, in date and time order.
    auto stamp = [](const char* n, int size) { return Code(n, size, "''"); };
    auto text = [](const char* n, int size) { return Text(n, size, "''"); };
    // One row per group or convention. The managers are values of the lookup lists
    // "GroupMgr" and "SalesMgr" (as wide as a lookup value); the notes are unbounded.
    TableDef group{"GroupName",
                   {Identity("GroupID"), text("GroupName", 100), Int("Attendees", "0"), stamp("ArrivalDate", 10),
                    stamp("DepartureDate", 10), text("GroupMgr", 250), text("SalesMgr", 250), text("MeetingPlanner", 100),
                    text("GroupContact", 100), Memo("Notes")},
                   {Index({"GroupName"}), Index({"DepartureDate"})}};
    // One meeting of a group; the venue is a value of the lookup list "Venue".
    TableDef schedule{"GroupSchedule",
                      {Identity("GroupScheduleID"), Int("GroupID", "0"), stamp("MeetingDate", 10), stamp("MeetingTime", 5),
                       stamp("EndTime", 5), text("MeetingName", 100), text("Venue", 250)},
                      {Index({"GroupID", "MeetingDate", "MeetingTime"}), Index({"MeetingDate"})}};
    // A template entry names its logbook category by name, as the entries do; its text is the
    // data-entry lines of the category in six pieces of 250 characters.
    TableDef log{"GroupLog",
                 {Identity("GroupLogID"), Text("ReferTime", 5), Text("EntryType", 50, "''"), Int("GroupID", "0"),
                  text("LogName", 100), stamp("ReferDate", 10), text("LogData1", 250), text("LogData2", 250),
                  text("LogData3", 250), text("LogData4", 250), text("LogData5", 250), text("LogData6", 250)},
                 {Index({"GroupID", "LogName"})}};
    return {"groups", {group, schedule, log}, {}};
}

} // namespace brv
