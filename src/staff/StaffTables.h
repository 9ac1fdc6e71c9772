// The staff tables: one row per member of staff (the built-in accounts included).
#pragma once
#include "platform/Schema.h"

namespace brv {

db::TableSet StaffTables();

} // namespace brv
