#include "contacts/ContactTables.h"

namespace brv {

using namespace db;

TableSet ContactTables() {
    // One row per document link. ContactID is the owner's ID and SourceType its kind ("L" a
    // logbook entry, whose LogID it holds).
    TableDef docs{"ContactDocs", {Identity("DocumentID"), Int("ContactID", "0"), Text("SourceType", 1, "''")},
                  {Index({"ContactID", "SourceType"})}};
    return {"contacts", {docs}, {}};
}

} // namespace brv
