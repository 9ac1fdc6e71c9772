// The lost-and-found items.
#pragma once
#include "platform/Schema.h"

namespace brv {

db::TableSet LostFoundTables();

} // namespace brv
