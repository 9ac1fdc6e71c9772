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
    // One row per interface the site uses, with the staff member its entries are entered under.
    TableDef parameter{"IFParameter", {Identity("IFParameterID"), Text("TypeOfInterface", 50), Int("ConciergeID")},
                       {}};
    // The limousine dispatch's billing codes (IDs chosen by the desk, at the first gap) and the
    // fields of its request, each with the data-entry field that supplies it; the mapping rows
    // come with the site's dispatch set-up.
    TableDef billCodes{"OdsLimoBillCodes", {Int("ID"), Text("OdsCode", 50), Text("Description", 100)}, {Unique({"ID"})}};
    TableDef mapping{"OdsLimoMapping",
                     {Int("ID"), Text("OdsElement", 100), Text("OdsElementShort", 50), Int("BvElementID"),
                      Int("LogbookCategoryID"), Bool("Required")},
                     {Unique({"ID"})}};
    return {"interfaces", {translate, parameter, billCodes, mapping}, {}};
}

} // namespace brv
