// The contacts' tables: the document links of every kind of owner.
#pragma once
#include "platform/Schema.h"

namespace brv {

db::TableSet ContactTables();

} // namespace brv
