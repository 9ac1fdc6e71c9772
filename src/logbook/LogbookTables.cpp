#include "logbook/LogbookTables.h"

namespace brv {

using namespace db;

TableSet LogbookTables() {
    TableDef logbook{"LogBook", {Identity("LogID"), Text("LastName", 50), Text("FirstName", 50),
                                 Text("ReferTime", 5), Text("Notified", 50)}};
    TableDef archive{"LogbookArch", {Int("LogID"), Text("LastName", 50), Text("FirstName", 50),
                                     Text("ReferTime", 5), Text("Notified", 50)},
                     {Index({"LogID"})}};
    return {"logbook", {logbook, archive}, {}};
}

} // namespace brv
