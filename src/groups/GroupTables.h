// The groups' tables: the template entries a group's schedule generates.
#pragma once
#include "platform/Schema.h"

namespace brv {

db::TableSet GroupTables();

} // namespace brv
