/*
 * Joins the three table declarations, each with its indexes, into the one set named "events", with
 * the event table first and its exceptions next.
 */
#include "events/EventTables.h"

namespace brv {

using namespace db;

TableSet EventTables() {
    TableDef event = tableOf<EventTable>(
        {Index({"StartingDate"}), Index({"ThroughDate"}), Prefix("EventName"), Index({"EventType"}), Index({"UpdateDate"})});
    TableDef exceptions = tableOf<EventExceptionTable>({Index({"EventID"})});
    TableDef types = tableOf<EventTypeTable>({Index({"EventType"})});
    return {"events", {event, exceptions, types}, {}};
}

} // namespace brv
