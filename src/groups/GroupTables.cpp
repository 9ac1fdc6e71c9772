#include "groups/GroupTables.h"

namespace brv {

using namespace db;

TableSet GroupTables() {
    // A template entry names its logbook category by name, as the entries do.
    return {"groups", {TableDef{"GroupLog", {Identity("GroupLogID"), Text("ReferTime", 5), Text("EntryType", 50, "''")}}}, {}};
}

} // namespace brv
