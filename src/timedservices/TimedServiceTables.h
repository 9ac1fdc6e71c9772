// The tables of the timed services: services, providers with their default week, their
// master schedules and dated exceptions, and the bookings.
#pragma once
#include "platform/Schema.h"

namespace brv {

db::TableSet TimedServiceTables();

} // namespace brv
