// The rental seed rows.
#include "rentals/RentalSeed.h"

namespace brv::test {

// Writes one row per call from a set of default columns plus what the caller passes, and hands
// back the new row's key, so an item has to be seeded before the loan that carries its StuffID.
qint32 RentalSeed::item(int kind, const QString& category, const QString& name, const FieldsOf<StuffTable>& fields) {
    return insert<StuffTable>("StuffID",
                  {{"StuffType", kind}, {"Category", category}, {"ItemName", name}, {"ItemNumber", " "},
                   {"RentalDays", kind == 6 ? 0 : 2}, {"RentalCharge", 10}, {"Par", 0}, {"OnHand", 0}},
                  fields);
}

// CategoryID starts at 0, so a test that reads a loan's category has to pass the key itself.
qint32 RentalSeed::loan(qint32 stuffId, const QString& renter, const QString& checkoutDate, const Fields& fields) {
    return insert("StuffArch", "StuffArchID",
                  {{"StuffID", stuffId}, {"CategoryID", 0}, {"RenterName", renter}, {"RoomNumber", "101"},
                   {"CheckoutDate", checkoutDate}, {"CheckoutTime", "10:00 AM"}, {"RentalCharge", 0}},
                  fields);
}

qint32 RentalSeed::text(qint32 categoryId, const QString& first, const QString& rest) {
    return insert("RentalCT", "RentalCTID", {{"CategoryID", categoryId}, {"RentConf1", first}, {"RentConf2", rest}});
}

} // namespace brv::test
