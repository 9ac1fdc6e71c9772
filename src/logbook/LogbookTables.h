// The logbook's tables: the current entries and the archive.
#pragma once
#include "platform/Schema.h"

namespace brv {

db::TableSet LogbookTables();

} // namespace brv
