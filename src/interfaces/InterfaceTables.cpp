/*
 * Gathers the four interface table definitions into one set; translations get an index on LogType,
 * while billing codes and mapping have unique IDs.
 */
#include "interfaces/InterfaceTables.h"

namespace brv {

using namespace db;

TableSet InterfaceTables() {
    TableDef translate = tableOf<IFTranslateTable>({Index({"LogType"})});
    TableDef parameter = tableOf<IFParameterTable>();
    TableDef billCodes = tableOf<OdsBillCodesTable>({Unique({"ID"})});
    TableDef mapping = tableOf<OdsMappingTable>({Unique({"ID"})});
    return {"interfaces", {translate, parameter, billCodes, mapping}, {}};
}

} // namespace brv
