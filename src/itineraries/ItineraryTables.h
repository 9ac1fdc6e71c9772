// The tables of the data-entry designs and custom printed forms of the logbook categories.
#pragma once
#include "platform/Schema.h"

namespace brv {

db::TableSet ItineraryTables();

} // namespace brv
