/*
 * Gathers the four key control tables with their indexes into one set named "keycontrol".
 */
#include "keycontrol/KeyControlTables.h"

namespace brv {

using namespace db;

TableSet KeyControlTables() {
    TableDef keyMaster = tableOf<KeyMasterTable>({Unique({"KeyNumber"}), Index({"KeyStatus"})});
    TableDef keyEmployee = tableOf<KeyEmployeeTable>({Unique({"EmployeeNumber"}), Index({"EmployeeName"})});
    // The unique pair lets a key be assigned to the same holder only once; the second index serves
    // lookups by key.
    TableDef keyAssignment = tableOf<KeyAssignmentTable>({Unique({"KeyEmployeeID", "KeyMasterID"}), Index({"KeyMasterID"})});
    TableDef keyHistory = tableOf<KeyHistoryTable>(
        {Index({"KeyMasterID", "KeyStatus"}), Index({"KeyEmployeeID"}), Index({"DateTimeDue"})});
    return {"keycontrol", {keyMaster, keyEmployee, keyAssignment, keyHistory}, {}};
}

} // namespace brv
