// Seed rows of the rentals: items, loans and category texts. See support/Seed.h.
#pragma once
#include "rentals/RentalTables.h"
#include "support/Seed.h"

namespace brv::test {

class RentalSeed : public Seed {
public:
    using Seed::Seed;
    // An item of a kind (4 hourly, 5 daily, 6 inventory) in a category, in stock, with the
    // columns given (period 2, charge 10, par and on hand 0 unless they say otherwise);
    // returns its StuffID.
    qint32 item(int kind, const QString& category, const QString& name, const FieldsOf<StuffTable>& fields = {});
    // A loan of an item, open unless the fields give a return date; returns its StuffArchID.
    qint32 loan(qint32 stuffId, const QString& renter, const QString& checkoutDate, const Fields& fields = {});
    // A category's own confirmation text; returns its RentalCTID.
    qint32 text(qint32 categoryId, const QString& first, const QString& rest = "");
};

} // namespace brv::test
