// The guest profiles' tables.
#pragma once
#include "platform/Schema.h"

namespace brv {

db::TableSet ProfileTables();

} // namespace brv
