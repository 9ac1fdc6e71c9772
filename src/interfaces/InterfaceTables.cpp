#include "interfaces/InterfaceTables.h"

namespace brv {

using namespace db;

TableSet InterfaceTables() {
    // One row per interface, request type and language: the logbook category a request is
    // filed under, by name, and on timed-service links also by ID.
    TableDef translate{"IFTranslate",
                       {Identity("IFTranslateID"), Text("LogType", 50), Int("LogTypeID")},
                       {Index({"LogType"})}};
    return {"interfaces", {translate}, {}};
}

} // namespace brv
