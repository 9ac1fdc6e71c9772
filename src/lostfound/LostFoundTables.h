// The lost-and-found items.
#pragma once
#include "platform/Schema.h"

namespace brv {

// One row per found item ("F"), lost report ("L") or item that has left custody ("D").
// Dates are texts "yyyy/mm/dd" (empty when none), so text order is date order. LastStatusBy, the
// initials of the member who recorded the last status, is as wide as the staff column's.
struct LostAndFoundTable {
    static constexpr const char* name = "LostAndFound";
    static constexpr db::ColumnDecl columns[] = {
        db::Identity("ItemID"), db::Text("LastName", 50), db::Text("FirstName", 50),
        db::Since(db::Text("RoomNumber", 25), 81050), db::Since(db::Text("LastStatusBy", 50), 81050),
        db::Since(db::Text("LastStatusDateTime", 16), 81050),
        db::Since(db::Dbl("EstValueFound"), 81057), db::Since(db::Code("ItemStatus", 1), 81057),
        db::Since(db::Memo("ItemText"), 81057), db::Since(db::Text("Category", 50), 81057),
        db::Since(db::Text("Disposition", 50), 81057), db::Since(db::Code("FoundDate", 10), 81057),
        db::Since(db::Code("DisposedDate", 10), 81057), db::Since(db::Text("FoundLocation", 50), 81057),
        db::Since(db::Text("StoredLocation", 50), 81057), db::Since(db::Text("TagNumber", 50), 81057),
        db::Since(db::Text("FinderName", 50), 81057), db::Since(db::Text("PhotographName", 255), 81057),
        db::Since(db::Dbl("EstValueLost"), 81057), db::Since(db::Code("LostDate", 10), 81057),
        db::Since(db::Text("LostLocation", 50), 81057), db::Since(db::Text("Address", 100), 81057),
        db::Since(db::Text("City", 50), 81057), db::Since(db::Text("State", 50), 81057),
        db::Since(db::Text("PostalCode", 25), 81057), db::Since(db::Text("HomePhone", 50), 81057),
        db::Since(db::Text("WorkPhone", 50), 81057), db::Since(db::Text("OtherPhone", 50), 81057),
        db::Since(db::Text("EmailAddress", 100), 81057), db::Since(db::Code("ReturnDate", 10), 81057),
        db::Since(db::Text("ReturnMethod", 50), 81057), db::Since(db::Text("PaymentMethod", 50), 81057),
        db::Since(db::Dbl("ReturnCharge"), 81057), db::Since(db::Code("EncCC", 255), 81057)};
};

db::TableSet LostFoundTables();

} // namespace brv
