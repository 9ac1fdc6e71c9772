// The rental tables: the items with who has them (Stuff), one row per loan (StuffArch) and
// the confirmation text of each rental category (RentalCT).
#pragma once
#include "platform/Schema.h"

namespace brv {

// The items, with who has one out and until when. Dates ("yyyy/mm/dd"), times ("hh:mm AM") and
// their sort keys ("AM hh:mm") are digits and fixed letters: case-sensitive text, in date and
// text order. An item is in while its ReturnDate is empty.
struct StuffTable {
    static constexpr const char* name = "Stuff";
    static constexpr db::ColumnDecl columns[] = {
        db::Identity("StuffID"),              db::Int("StuffType", "0"),            db::Text("Category", 50, "''"),
        db::Text("ItemName", 50, "''"),       db::Text("ItemNumber", 25, "''"),     db::Int("RentalDays", "0"),
        db::Dbl("RentalCharge", "0"),         db::Int("Par", "0"),                  db::Int("OnHand", "0"),
        db::Text("RenterName", 50, "''"),     db::Text("RoomNumber", 25, "''"),     db::Code("ReturnDate", 10, "''"),
        db::Code("ReturnTime", 8, "''"),      db::Code("ReturnTimeSort", 8, "''")};
};

db::TableSet RentalTables();

} // namespace brv
