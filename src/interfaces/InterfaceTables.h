// The tables of the hotel-system interfaces: how a request of an interface becomes a
// logbook entry.
#pragma once
#include "platform/Schema.h"

namespace brv {

// One row per interface, request type and language: the logbook category a request is filed
// under, by name, and on timed-service links also by ID, with the fields of the request (IFDEn)
// and the data-entry caption each one fills (DEElementn). The change stamp: the options
// window's save of a translation is refused over another desk's change of it.
struct IFTranslateTable {
    static constexpr const char* name = "IFTranslate";
    static constexpr db::ColumnDecl columns[] = {
        db::Identity("IFTranslateID"), db::Text("LogType", 50), db::Int("LogTypeID"),
        db::Since(db::Text("TypeOfInterface", 50), 81056), db::Since(db::Text("LanguageCode", 10), 81056),
        db::Since(db::Text("TypeOfRequest", 100), 81056), db::Since(db::Int("CategoryID"), 81056),
        db::Since(db::Text("IFDE1", 50), 81056), db::Since(db::Text("IFDE2", 50), 81056), db::Since(db::Text("IFDE3", 50), 81056),
        db::Since(db::Text("IFDE4", 50), 81056), db::Since(db::Text("IFDE5", 50), 81056), db::Since(db::Text("IFDE6", 50), 81056),
        db::Since(db::Text("IFDE7", 50), 81056), db::Since(db::Text("IFDE8", 50), 81056), db::Since(db::Text("IFDE9", 50), 81056),
        db::Since(db::Text("IFDE10", 50), 81056), db::Since(db::Text("IFDE11", 50), 81056), db::Since(db::Text("IFDE12", 50), 81056),
        db::Since(db::Text("IFDE13", 50), 81056), db::Since(db::Text("IFDE14", 50), 81056), db::Since(db::Text("IFDE15", 50), 81056),
        db::Since(db::Text("DEElement1", 50), 81056), db::Since(db::Text("DEElement2", 50), 81056), db::Since(db::Text("DEElement3", 50), 81056),
        db::Since(db::Text("DEElement4", 50), 81056), db::Since(db::Text("DEElement5", 50), 81056), db::Since(db::Text("DEElement6", 50), 81056),
        db::Since(db::Text("DEElement7", 50), 81056), db::Since(db::Text("DEElement8", 50), 81056), db::Since(db::Text("DEElement9", 50), 81056),
        db::Since(db::Text("DEElement10", 50), 81056), db::Since(db::Text("DEElement11", 50), 81056), db::Since(db::Text("DEElement12", 50), 81056),
        db::Since(db::Text("DEElement13", 50), 81056), db::Since(db::Text("DEElement14", 50), 81056), db::Since(db::Text("DEElement15", 50), 81056),
        db::Int("RowVersion", "0")};
};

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
