#include "keycontrol/KeyControlTables.h"

namespace brv {

using namespace db;

TableSet KeyControlTables() {
    // Time stamps are "yyyy/mm/dd hh:mm" texts compared as text; status letters "I" and "O".
    // Key and staff numbers compare, and stay unique, without regard to letter case like every
    // name of the desk ("k1" finds key "K1"). The times
    // and holder of a key, and the return of a history row, have no default: Null until
    // first written.
    TableDef keyMaster{"KeyMaster",
                       {Identity("KeyMasterID"), Text("KeyNumber", 50), Code("KeyStatus", 1, "'I'"),
                        Text("KeyGroupName", 50), Text("Description", 255), Int("OutDuration", "0"),
                        Text("OutHoursDays", 10), Code("DateTimeOut", 16), Code("DateTimeDue", 16), Int("KeyEmployeeID")},
                       {Unique({"KeyNumber"}), Index({"KeyStatus"})}};
    TableDef keyEmployee{"KeyEmployee",
                         {Identity("KeyEmployeeID"), Text("EmployeeName", 50), Text("EmployeeNumber", 50),
                          Text("JobTitle", 50)},
                         {Unique({"EmployeeNumber"}), Index({"EmployeeName"})}};
    TableDef keyAssignment{"KeyAssignment",
                           {Identity("KeyAssignmentID"), Int("KeyEmployeeID", "0"), Int("KeyMasterID", "0")},
                           {Unique({"KeyEmployeeID", "KeyMasterID"}), Index({"KeyMasterID"})}};
    // A history row also keeps its due time in UTC ("yyyy/mm/dd hh:mm"), which the overdue
    // list and the minutes late compare: the local text repeats an hour when the clocks go
    // back. Rows an older version wrote have none and compare by their local text.
    TableDef keyHistory{"KeyHistory",
                        {Identity("KeyHistoryID"), Int("KeyEmployeeID", "0"), Int("KeyMasterID", "0"),
                         Code("KeyStatus", 1, "'O'"), Code("DateTimeOut", 16), Code("DateTimeDue", 16),
                         Code("DateTimeBack", 16), Int("MinutesFromDue"), Code("DateTimeDueUTC", 16)},
                        {Index({"KeyMasterID", "KeyStatus"}), Index({"KeyEmployeeID"}), Index({"DateTimeDue"})}};
    return {"keycontrol", {keyMaster, keyEmployee, keyAssignment, keyHistory}, {}};
}

} // namespace brv
