// Which column fills which member of the limousine dispatch's billing codes and field
// mappings: the store's reads and the test seeds use these mappings. The codes' texts and the
// mappings' names must not be Null (read strictly, as the numbers are).
#pragma once
#include "interfaces/InterfaceTables.h"
#include "interfaces/OdsStore.h"
#include "platform/RowMap.h"

namespace brv {

const db::RowMap<OdsBillingCode, OdsBillCodesTable>& OdsBillingRow();
// BvElementID and LogbookCategoryID read Null as 0.
const db::RowMap<OdsFieldMapping, OdsMappingTable>& OdsMappingRow();

} // namespace brv
