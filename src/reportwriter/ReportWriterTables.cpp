#include "reportwriter/ReportWriterTables.h"

namespace brv {

using namespace db;

TableSet ReportWriterTables() {
    // One row per definition; names need not be unique. The category, the element captions
    // and the concierge entry are kept as the lists show them (names, not IDs), so each is as
    // wide as the text it copies: a category name, a design caption, and a staff name or "*"
    // with a message group's name. The codes are the option buttons' indexes.
    TableDef definitions = tableOf<RWDefaultsTable>({Index({"Definition"})});
    return {"reportwriter", {definitions}, {}};
}

} // namespace brv
