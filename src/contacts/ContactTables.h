// The contacts' tables: the directory's contacts with their data items, contact types and
// keywords, and the document links of every kind of owner.
#pragma once
#include "platform/Schema.h"

#include <QStringList>

namespace brv {

// One row per language copy of a directory contact. Some columns hold other things than their
// names say: NickName the main contact data line, Affiliation the linked logbook category,
// CommissionType the language ID (as text), DocumentLink the area, Commissionable "Print on
// Guest List", IsReserved the colour-code flag.
struct ContactTable {
    static constexpr const char* name = "Contact";
    static constexpr db::ColumnDecl columns[] = {
        db::Identity("ContactID"),
        db::Text("ContactName", 50),
        db::Text("NickName", 50),
        db::Text("Address", 50),
        db::Text("CrossStreets", 50),
        db::Text("City", 30),
        db::Text("State", 3),
        db::Text("Country", 50),
        db::Text("PostalCode", 20),
        db::Text("Affiliation", 50),
        db::Text("CommissionType", 10),
        db::Code("EntryDate", 10),
        db::Code("EntryTime", 5),
        db::Text("EnteredBy", 50),
        db::Int("OTRestaurantID", "0"),
        db::Int("Rating", "0"),
        db::Int("Ranking", "3"),
        db::Text("Proximity", 50),
        db::Text("KeywordSet", 255),
        db::Bool("PublicPrivate"),
        db::Bool("Commissionable"),
        db::Bool("IsReserved"),
        db::Bool("IsClosed"),
        db::Text("GraphicFile", 50),
        db::Text("DocumentLink", 100),
        db::Text("LUInitials", 50), // the member's initials, as wide as the staff column's
        db::Code("UpdateDate", 10),
        db::Text("GuestInfo", 250),
        db::Text("OTCuisine", 30),
        db::Text("OTNeighborhood", 30),
        db::Text("OTPrice", 30),
        db::Text("OTHost", 100),
        // the change stamp: the editor's save is refused over another desk's change
        db::Int("RowVersion", "0")};
};

db::TableSet ContactTables();

// The tables a shared contacts-and-events database holds: the contact tables, the text store
// and the document links.
std::vector<db::TableDef> SharedContactTableDefs();
// Creates the tables in a shared database, or completes one that lacks some (the program passes
// the whole shared set, with the events tables). Returns what it did, one line each; "The
// shared database is complete." when nothing was needed.
QStringList CreateSharedContactsDatabase(db::Connection& c,
                                         const std::vector<db::TableDef>& tables = SharedContactTableDefs());

} // namespace brv
