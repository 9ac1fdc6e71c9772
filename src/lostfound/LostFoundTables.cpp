/*
 * Wraps the LostAndFound column declarations into the "lostfound" table set.
 */
#include "lostfound/LostFoundTables.h"

namespace brv {

using namespace db;

TableSet LostFoundTables() {
    TableDef items = tableOf<LostAndFoundTable>();
    return {"lostfound", {items}, {}};
}

} // namespace brv
