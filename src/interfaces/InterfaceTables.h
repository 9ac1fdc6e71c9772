// The tables of the hotel-system interfaces: how a request of an interface becomes a
// logbook entry.
#pragma once
#include "platform/Schema.h"

namespace brv {

db::TableSet InterfaceTables();

} // namespace brv
