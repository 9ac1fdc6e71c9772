// The reservation tables: list types and their items, bookings, row limits, turned-away
// counts and the wait list.
#pragma once
#include "platform/Schema.h"

namespace brv {

db::TableSet ReservationTables();

} // namespace brv
