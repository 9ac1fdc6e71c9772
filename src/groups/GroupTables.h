// The groups' tables: the groups and conventions, their meetings and the template entries
// a group's guests receive.
#pragma once
#include "platform/Schema.h"

namespace brv {

db::TableSet GroupTables();

} // namespace brv
