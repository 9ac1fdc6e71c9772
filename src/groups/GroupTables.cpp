/*
 * Gathers the three group tables into one set named "groups", with indexes on columns the group
 * queries filter by or sort on.
 */
#include "groups/GroupTables.h"

namespace brv {

using namespace db;

TableSet GroupTables() {
    TableDef group = tableOf<GroupTable>({Index({"GroupName"}), Index({"DepartureDate"})});
    TableDef schedule = tableOf<GroupScheduleTable>({Index({"GroupID", "MeetingDate", "MeetingTime"}), Index({"MeetingDate"})});
    TableDef log = tableOf<GroupLogTable>({Index({"GroupID", "LogName"})});
    return {"groups", {group, schedule, log}, {}};
}

} // namespace brv
