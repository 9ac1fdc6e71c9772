#include "groups/GroupTables.h"

namespace brv {

using namespace db;

TableSet GroupTables() {
    // Dates ("yyyy/mm/dd") and meeting times ("hh:mm", 24-hour) are digits: they compare as
    // case-sensitive text, in date and time order.
    auto stamp = [](const char* n, int size) { return Code(n, size, "''"); };
    auto text = [](const char* n, int size) { return Text(n, size, "''"); };
    TableDef group = tableOf<GroupTable>({Index({"GroupName"}), Index({"DepartureDate"})});
    TableDef schedule = tableOf<GroupScheduleTable>({Index({"GroupID", "MeetingDate", "MeetingTime"}), Index({"MeetingDate"})});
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
