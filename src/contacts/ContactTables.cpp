#include "contacts/ContactTables.h"

#include "app/AppTables.h"

namespace brv {

using namespace db;

namespace {

TableDef contactTable() {
    return tableOf<ContactTable>({Index({"CommissionType", "ContactName"}), Index({"City"}), Index({"DocumentLink"})});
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
