// The interfaces' seed rows.
#include "interfaces/InterfaceSeed.h"

#include "interfaces/OdsRows.h"

namespace brv::test {

// Each seeder hands its row to the inherited insert: the interface row by column name, with its
// new ID returned, the dispatch rows through the store's row mappings, with the caller's extra
// fields alongside.
qint32 InterfaceSeed::interface(const QString& type, qint32 conciergeId) {
    return insert<IFParameterTable>("IFParameterID", {{"TypeOfInterface", type}, {"ConciergeID", conciergeId}});
}

void InterfaceSeed::billCode(const OdsBillingCode& code, const Fields& fields) {
    insert("OdsLimoBillCodes", "ID", OdsBillingRow().values(code), fields);
}

void InterfaceSeed::mapping(const OdsFieldMapping& mapping, const Fields& fields) {
    insert("OdsLimoMapping", "ID", OdsMappingRow().values(mapping), fields);
}

} // namespace brv::test
