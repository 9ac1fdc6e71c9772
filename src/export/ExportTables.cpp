#include "export/ExportTables.h"

namespace brv {

using namespace db;

TableSet ExportTables() {
    // One row per definition; names need not be unique. A new row has its name only: the
    // definition text, as long as its choices make it, comes with the first save. The change
    // stamp refuses a save over another desk's save of the same definition.
    TableDef definitions = tableOf<LogbookExportDefsTable>({Index({"DefName"})});
    return {"export", {definitions}, {}};
}

} // namespace brv
