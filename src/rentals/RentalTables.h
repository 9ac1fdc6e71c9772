// The rental tables: the items with who has them (Stuff), one row per loan (StuffArch) and
// the confirmation text of each rental category (RentalCT).
#pragma once
#include "platform/Schema.h"

namespace brv {

db::TableSet RentalTables();

} // namespace brv
