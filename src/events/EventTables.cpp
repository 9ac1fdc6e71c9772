#include "events/EventTables.h"

namespace brv {

using namespace db;

TableSet EventTables() {
    TableDef event = tableOf<EventTable>(
        {Index({"StartingDate"}), Index({"ThroughDate"}), Prefix("EventName"), Index({"EventType"}), Index({"UpdateDate"})});
    TableDef exceptions = tableOf<EventExceptionTable>({Index({"EventID"})});
    // An event stores its type's name; a reserved type is offered but not maintained.
    TableDef types{"EventType", {Identity("TypeID"), Text("EventType", 50), Bool("IsReserved")}, {Index({"EventType"})}};
    return {"events", {event, exceptions, types}, {}};
}

} // namespace brv
