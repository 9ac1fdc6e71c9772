#include "contacts/ContactTables.h"

#include "app/AppTables.h"

namespace brv {

using namespace db;

namespace {

// One row per language copy of a directory contact. Some columns hold other things than
// their names say: NickName the main contact data line, Affiliation the linked logbook
// category, CommissionType the language ID (as text), DocumentLink the area,
// Commissionable "Print on Guest List", IsReserved the colour-code flag.
TableDef contactTable() {
    return {"Contact",
            {Identity("ContactID"),
             Text("ContactName", 50),
             Text("NickName", 50),
             Text("Address", 50),
             Text("CrossStreets", 50),
             Text("City", 30),
             Text("State", 3),
             Text("Country", 50),
             Text("PostalCode", 20),
             Text("Affiliation", 50),
             Text("CommissionType", 10),
             Code("EntryDate", 10),
             Code("EntryTime", 5),
             Text("EnteredBy", 50),
             Int("OTRestaurantID", "0"),
             Int("Rating", "0"),
             Int("Ranking", "3"),
             Text("Proximity", 50),
             Text("KeywordSet", 255),
             Bool("PublicPrivate"),
             Bool("Commissionable"),
             Bool("IsReserved"),
             Bool("IsClosed"),
             Text("GraphicFile", 50),
             Text("DocumentLink", 100),
             Text("LUInitials", 10),
             Code("UpdateDate", 10),
             Text("GuestInfo", 250),
             Text("OTCuisine", 30),
             Text("OTNeighborhood", 30),
             Text("OTPrice", 30),
             Text("OTHost", 100),
             // the change stamp: the editor's save is refused over another desk's change
             Int("RowVersion", "0")},
            {Index({"CommissionType", "ContactName"}), Index({"City"}), Index({"DocumentLink"})}};
}

std::vector<TableDef> contactTables() {
    // A contact's data items: at most one per contact type.
    TableDef data{"ContactData",
                  {Int("ContactID"), Int("TypeID"), Text("ContactData", 255), Bool("PublicPrivate")},
                  {Index({"ContactID", "TypeID"}), Index({"TypeID"})}};
    // Contact types: "T" telephone, "E" e-mail, "I" internet address, "O" other.
    TableDef types{"ContactType",
                   {Identity("TypeID"), Text("ContactType", 50), Text("TypeOfType", 1), Int("Sequence", "0")},
                   {Index({"Sequence"})}};
    TableDef keywords{"Keyword", {Identity("KeywordID"), Text("Keyword", 50), Bool("IsReserved")}, {Index({"Keyword"})}};
    // One row per document link. ContactID is the owner's ID and SourceType its kind: "C"
    // contact, "E" event, "L" logbook entry, "G" group, "S" the sign-up sheets (ID 0), "P"
    // profile. A link is FileName followed by FileName2.
    TableDef docs{"ContactDocs",
                  {Identity("DocumentID"), Int("ContactID", "0"), Text("SourceType", 1, "''"), Text("Description", 250),
                   Text("FileName", 100), Text("FileName2", 250)},
                  {Index({"ContactID", "SourceType"})}};
    return {contactTable(), data, types, keywords, docs};
}

} // namespace

TableSet ContactTables() { return {"contacts", contactTables(), {}}; }

std::vector<TableDef> SharedContactTableDefs() {
    std::vector<TableDef> tables = contactTables();
    for (const TableDef& t : AppTables().tables)
        if (t.name == "EvConText") tables.push_back(t);
    return tables;
}

QStringList CreateSharedContactsDatabase(Connection& c, const std::vector<TableDef>& tables) {
    Completion done;
    withSchemaLock(c, [&] {
        prepareEngine(c);
        inTransaction(c, [&] { completeTables(c, tables, 0x7fffffff, done); });
    });
    if (done.report.isEmpty()) done.report << "The shared database is complete.";
    return done.report;
}

} // namespace brv
