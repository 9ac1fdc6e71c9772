// The key control tables: the keys (KeyMaster), the key holders (KeyEmployee), which keys
// each holder may take (KeyAssignment) and one row per issue of a key (KeyHistory).
#pragma once
#include "platform/Schema.h"

namespace brv {

db::TableSet KeyControlTables();

} // namespace brv
