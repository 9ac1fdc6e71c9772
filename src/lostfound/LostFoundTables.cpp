#include "lostfound/LostFoundTables.h"

namespace brv {

using namespace db;

TableSet LostFoundTables() {
    TableDef items{"LostAndFound", {Identity("ItemID"), Text("LastName", 50), Text("FirstName", 50),
                                    Since(Text("RoomNumber", 25), 81050), Since(Text("LastStatusBy", 10), 81050),
                                    Since(Text("LastStatusDateTime", 16), 81050)}};
    return {"lostfound", {items}, {}};
}

} // namespace brv
