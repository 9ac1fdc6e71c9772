#include "rentals/RentalTables.h"

namespace brv {

using namespace db;

TableSet RentalTables() {
    // Dates ("yyyy/mm/dd"), times ("hh:mm AM") and their sort keys ("AM hh:mm") are digits
    // and fixed letters: case-sensitive text, in date and text order. An item is in while
    // its ReturnDate is empty; a loan is open while its ReturnDate is empty.
    auto stamp = [](const char* n, int size) { return Code(n, size, "''"); };
    auto text = [](const char* n, int size) { return Text(n, size, "''"); };

    TableDef stuff = tableOf<StuffTable>({Index({"StuffType", "Category"}), Index({"ReturnDate"})});
    TableDef stuffArch{"StuffArch",
                       {Identity("StuffArchID"), Int("StuffID", "0"), Int("CategoryID", "0"), text("RenterName", 50),
                        text("RoomNumber", 25), stamp("CheckoutDate", 10), stamp("CheckoutTime", 8),
                        Dbl("RentalCharge", "0"), stamp("ReturnDate", 10), stamp("ReturnTime", 8),
                        stamp("ReturnTimeSort", 8)},
                       {Index({"StuffID", "ReturnDate"}), Index({"ReturnDate"}), Index({"CheckoutDate"})}};
    // One text per category: the unique key is what keeps a save from adding a second row.
    TableDef rentalCT{"RentalCT",
                      {Identity("RentalCTID"), Int("CategoryID", "0"), text("RentConf1", 255), Memo("RentConf2")},
                      {Unique({"CategoryID"})}};
    return {"rentals", {stuff, stuffArch, rentalCT}, {}};
}

} // namespace brv
