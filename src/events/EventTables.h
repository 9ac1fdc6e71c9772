// The events tables: the events, their schedule exceptions and the event types.
#pragma once
#include "platform/Schema.h"

namespace brv {

db::TableSet EventTables();

} // namespace brv
