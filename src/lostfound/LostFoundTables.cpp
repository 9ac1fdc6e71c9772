#include "lostfound/LostFoundTables.h"

namespace brv {

using namespace db;

TableSet LostFoundTables() {
    // One row per found item ("F"), lost report ("L") or item that has left custody ("D").
    // Dates are texts "yyyy/mm/dd" (empty when none), so text order is date order.
    std::vector<ColumnDef> columns{Identity("ItemID"), Text("LastName", 50), Text("FirstName", 50),
                                   Since(Text("RoomNumber", 25), 81050), Since(Text("LastStatusBy", 10), 81050),
                                   Since(Text("LastStatusDateTime", 16), 81050)};
    for (ColumnDef c : {Dbl("EstValueFound"), Code("ItemStatus", 1), Memo("ItemText"), Text("Category", 50),
                        Text("Disposition", 50), Code("FoundDate", 10), Code("DisposedDate", 10),
                        Text("FoundLocation", 50), Text("StoredLocation", 50), Text("TagNumber", 50),
                        Text("FinderName", 50), Text("PhotographName", 255), Dbl("EstValueLost"), Code("LostDate", 10),
                        Text("LostLocation", 50), Text("Address", 100), Text("City", 50), Text("State", 50),
                        Text("PostalCode", 25), Text("HomePhone", 50), Text("WorkPhone", 50), Text("OtherPhone", 50),
                        Text("EmailAddress", 100), Code("ReturnDate", 10), Text("ReturnMethod", 50),
                        Text("PaymentMethod", 50), Dbl("ReturnCharge"), Code("EncCC", 255)})
        columns.push_back(Since(c, 81057));
    TableDef items{"LostAndFound", columns};
    return {"lostfound", {items}, {}};
}

} // namespace brv
