// The tables of the hotel-system interfaces: how a request of an interface becomes a
// logbook entry.
#pragma once
#include "platform/Schema.h"

namespace brv {

// One row per interface the site uses, with the staff member its entries are entered under.
struct IFParameterTable {
    static constexpr const char* name = "IFParameter";
    static constexpr db::ColumnDecl columns[] = {db::Identity("IFParameterID"), db::Text("TypeOfInterface", 50),
                                                 db::Int("ConciergeID")};
};

// The limousine dispatch's billing codes (IDs chosen by the desk, at the first gap).
struct OdsBillCodesTable {
    static constexpr const char* name = "OdsLimoBillCodes";
    static constexpr db::ColumnDecl columns[] = {db::Int("ID"), db::Text("OdsCode", 50), db::Text("Description", 100)};
};

// The fields of the dispatch's request, each with the data-entry field that supplies it; the
// rows come with the site's dispatch set-up.
struct OdsMappingTable {
    static constexpr const char* name = "OdsLimoMapping";
    static constexpr db::ColumnDecl columns[] = {db::Int("ID"),          db::Text("OdsElement", 100),
                                                 db::Text("OdsElementShort", 50), db::Int("BvElementID"),
                                                 db::Int("LogbookCategoryID"),    db::Bool("Required")};
};

db::TableSet InterfaceTables();

} // namespace brv
