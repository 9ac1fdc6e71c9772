// The logbook's tables: current and archived entries with their note pieces, the change
// history and the categories.
#pragma once
#include "platform/Schema.h"

namespace brv {

db::TableSet LogbookTables();

} // namespace brv
