/*
 * Ties the columns of the billing code and mapping tables to their struct members, so that the
 * columns a query selects and the members a read fills come from one list.
 */
#include "interfaces/OdsRows.h"

namespace brv {

const db::RowMap<OdsBillingCode, OdsBillCodesTable>& OdsBillingRow() {
    using B = OdsBillingCode;
    // Built at the first call and then shared, so the returned reference stays valid.
    static const db::RowMap<OdsBillingCode, OdsBillCodesTable> map{
        {"ID", &B::ID}, {"OdsCode", &B::OdsCode, db::Strict}, {"Description", &B::Description, db::Strict}};
    return map;
}

const db::RowMap<OdsFieldMapping, OdsMappingTable>& OdsMappingRow() {
    using M = OdsFieldMapping;
    static const db::RowMap<OdsFieldMapping, OdsMappingTable> map{
        {"ID", &M::ID},
        {"OdsElement", &M::OdsElement, db::Strict},
        {"OdsElementShort", &M::OdsElementShort, db::Strict},
        {"BvElementID", &M::BvElementID, db::NullGives(0)},
        {"LogbookCategoryID", &M::LogbookCategoryID, db::NullGives(0)},
        {"Required", &M::Required, db::Strict}};
    return map;
}

} // namespace brv
