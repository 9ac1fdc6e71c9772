#include "events/EventTables.h"

namespace brv {

using namespace db;

TableSet EventTables() {
    // Dates are "yyyy/mm/dd" text (a single blank for a missing one, Null once the guest lists
    // have reset a blank starting date): case-sensitive text compares in date order.
    TableDef event{"Event",
                   {Identity("EventID"), Text("EventName", 100), Code("StartingDate", 10), Code("ThroughDate", 10),
                    Text("EventTime", 50), Text("Location", 100), Text("Telephone", 50), Dbl("LowPrice", "0"),
                    Dbl("HighPrice", "0"), Text("Dark", 50), Bool("PrintOnList"), Text("EventType", 50),
                    Text("EnteredBy", 50), Code("EntryDate", 10), Code("EntryTime", 5), Text("LUInitials", 5),
                    Code("UpdateDate", 10)},
                   {Index({"StartingDate"}), Index({"ThroughDate"}), Prefix("EventName"), Index({"EventType"}),
                    Index({"UpdateDate"})}};
    // The days that differ from an event's run: free texts, shown as typed.
    TableDef exceptions{"EventSE",
                        {Identity("EventSEID"), Int("EventID", "0"), Text("SEFrom", 50), Text("SEThrough", 50),
                         Text("SEDescription", 50)},
                        {Index({"EventID"})}};
    // An event stores its type's name; a reserved type is offered but not maintained.
    TableDef types{"EventType", {Identity("TypeID"), Text("EventType", 50), Bool("IsReserved")}, {Index({"EventType"})}};
    return {"events", {event, exceptions, types}, {}};
}

} // namespace brv
