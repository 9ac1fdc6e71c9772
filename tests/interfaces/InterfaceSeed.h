// Seed rows of the interfaces: the interfaces a site uses, and the limousine dispatch's
// billing codes and field mappings, written through the store's row mappings. See
// support/Seed.h.
#pragma once
#include "interfaces/OdsStore.h"
#include "interfaces/InterfaceTables.h"
#include "support/Seed.h"

namespace brv::test {

class InterfaceSeed : public Seed {
public:
    using Seed::Seed;
    // An interface the site uses and the staff member its entries are entered under; returns
    // its IFParameterID.
    qint32 interface(const QString& type, qint32 conciergeId);
    // A billing code of the dispatch (its ID as given).
    void billCode(const OdsBillingCode& code, const Fields& fields = {});
    // A field of the dispatch's request and the data-entry field that supplies it (its ID as given).
    void mapping(const OdsFieldMapping& mapping, const Fields& fields = {});
};

} // namespace brv::test
