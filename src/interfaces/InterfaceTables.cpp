#include "interfaces/InterfaceTables.h"

namespace brv {

using namespace db;

TableSet InterfaceTables() {
    // One row per interface, request type and language: the logbook category a request is
    // filed under, by name, and on timed-service links also by ID, with the fields of the
    // request (IFDEn) and the data-entry caption each one fills (DEElementn).
    std::vector<ColumnDef> columns{Identity("IFTranslateID"), Text("LogType", 50), Int("LogTypeID")};
    for (ColumnDef c : {Text("TypeOfInterface", 50), Text("LanguageCode", 10), Text("TypeOfRequest", 100),
                        Int("CategoryID")})
        columns.push_back(Since(c, 81056));
    for (const char* prefix : {"IFDE", "DEElement"})
        for (int n = 1; n <= 15; ++n)
            columns.push_back(Since(Text(QStringLiteral("%1%2").arg(QLatin1String(prefix)).arg(n), 50), 81056));
    // The change stamp: the options window's save of a translation is refused over another
    // desk's change of it.
    columns.push_back(Int("RowVersion", "0"));
    TableDef translate{"IFTranslate", columns, {Index({"LogType"})}};
    TableDef parameter = tableOf<IFParameterTable>();
    TableDef billCodes = tableOf<OdsBillCodesTable>({Unique({"ID"})});
    TableDef mapping = tableOf<OdsMappingTable>({Unique({"ID"})});
    return {"interfaces", {translate, parameter, billCodes, mapping}, {}};
}

} // namespace brv
