// Which column of the Contact table fills which member of a contact: the store's reads and
// writes and the test seeds use this one mapping.
#pragma once
#include "contacts/ContactStore.h"
#include "contacts/ContactTables.h"
#include "platform/RowMap.h"

namespace brv {

// The key, the entry stamp (written on insert only), the last update's initials and date
// (the store writes the user's and today's) and the change stamp are read only here.
const db::RowMap<ContactRecord, ContactTable>& ContactRow();

} // namespace brv
