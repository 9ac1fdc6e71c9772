// The key control tables: the keys (KeyMaster), the key holders (KeyEmployee), which keys
// each holder may take (KeyAssignment) and one row per issue of a key (KeyHistory).
#pragma once
#include "platform/Schema.h"

namespace brv {

// Time stamps are "yyyy/mm/dd hh:mm" texts compared as text; status letters "I" and "O". Key
// and staff numbers compare, and stay unique, without regard to letter case like every name
// of the desk ("k1" finds key "K1"). The times and holder of a key, and the return of a
// history row, have no default: Null until first written.
struct KeyMasterTable {
    static constexpr const char* name = "KeyMaster";
    static constexpr db::ColumnDecl columns[] = {
        db::Identity("KeyMasterID"), db::Text("KeyNumber", 50), db::Code("KeyStatus", 1, "'I'"),
        db::Text("KeyGroupName", 50), db::Text("Description", 255), db::Int("OutDuration", "0"),
        db::Text("OutHoursDays", 10), db::Code("DateTimeOut", 16), db::Code("DateTimeDue", 16), db::Int("KeyEmployeeID")};
};

struct KeyEmployeeTable {
    static constexpr const char* name = "KeyEmployee";
    static constexpr db::ColumnDecl columns[] = {db::Identity("KeyEmployeeID"), db::Text("EmployeeName", 50),
                                                 db::Text("EmployeeNumber", 50), db::Text("JobTitle", 50)};
};

struct KeyAssignmentTable {
    static constexpr const char* name = "KeyAssignment";
    static constexpr db::ColumnDecl columns[] = {db::Identity("KeyAssignmentID"), db::Int("KeyEmployeeID", "0"),
                                                 db::Int("KeyMasterID", "0")};
};

// A history row also keeps its due time in UTC ("yyyy/mm/dd hh:mm"), which the overdue list and
// the minutes late compare: the local text repeats an hour when the clocks go back. Rows an
// older version wrote have none and compare by their local text.
struct KeyHistoryTable {
    static constexpr const char* name = "KeyHistory";
    static constexpr db::ColumnDecl columns[] = {
        db::Identity("KeyHistoryID"), db::Int("KeyEmployeeID", "0"), db::Int("KeyMasterID", "0"),
        db::Code("KeyStatus", 1, "'O'"), db::Code("DateTimeOut", 16), db::Code("DateTimeDue", 16),
        db::Code("DateTimeBack", 16), db::Int("MinutesFromDue"), db::Code("DateTimeDueUTC", 16)};
};

db::TableSet KeyControlTables();

} // namespace brv
