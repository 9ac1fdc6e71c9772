// The export's table: the saved export definitions (LogbookExportDefs), shared by every user
// and workstation.
#pragma once
#include "platform/Schema.h"

namespace brv {

db::TableSet ExportTables();

} // namespace brv
