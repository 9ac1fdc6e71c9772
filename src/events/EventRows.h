// Which column of the Event table fills which member of an event: the event store reads and
// writes with it, and the guests' event lists read with it.
#pragma once
#include "events/EventRecords.h"
#include "events/EventTables.h"
#include "platform/RowMap.h"

namespace brv {

const db::RowMap<EventValue, EventTable>& EventRow();

} // namespace brv
