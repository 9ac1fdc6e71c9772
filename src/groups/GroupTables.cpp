#include "groups/GroupTables.h"

namespace brv {

using namespace db;

TableSet GroupTables() { return {"groups", {TableDef{"GroupLog", {Identity("GroupLogID"), Text("ReferTime", 5)}}}, {}}; }

} // namespace brv
