// Which column of the Profile table fills which member of a profile: the store's reads and
// writes and the test seeds use these mappings. Texts are written trimmed, the colour as given.
#pragma once
#include "platform/RowMap.h"
#include "profiles/ProfileStore.h"
#include "profiles/ProfileTables.h"

namespace brv {

// The profile's own columns; the key and the change stamp are read only. The addresses, the
// primary address's index and copy and the "do not use" flags have mappings of their own.
const db::RowMap<ProfileRecord, ProfileTable>& ProfileRow();
// Address 0 (home), 1 or 2.
const db::RowMap<ProfileAddress, ProfileTable>& ProfileAddressRow(int index);
// The copy of the primary address (Address1S..PostalCodeS).
const db::RowMap<ProfileAddress, ProfileTable>& PrimaryCopyRow();
const db::RowMap<DoNotUseFlags, ProfileTable>& DoNotUseRow();

} // namespace brv
