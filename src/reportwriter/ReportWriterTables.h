// The report writer's table: the saved report definitions (RWDefaults), shared by every
// user and workstation.
#pragma once
#include "platform/Schema.h"

namespace brv {

db::TableSet ReportWriterTables();

} // namespace brv
