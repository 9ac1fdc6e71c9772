// The events tables: the events, their schedule exceptions and the event types.
#pragma once
#include "platform/Schema.h"

namespace brv {

// Dates are "yyyy/mm/dd" text (a single blank for a missing one, Null once the guest lists have
// reset a blank starting date): case-sensitive text compares in date order. LUInitials, the
// initials of the member who saved it last, is as wide as the staff column's.
struct EventTable {
    static constexpr const char* name = "Event";
    static constexpr db::ColumnDecl columns[] = {
        db::Identity("EventID"),   db::Text("EventName", 100), db::Code("StartingDate", 10), db::Code("ThroughDate", 10),
        db::Text("EventTime", 50), db::Text("Location", 100),  db::Text("Telephone", 50),    db::Dbl("LowPrice", "0"),
        db::Dbl("HighPrice", "0"), db::Text("Dark", 50),       db::Bool("PrintOnList"),      db::Text("EventType", 50),
        db::Text("EnteredBy", 50), db::Code("EntryDate", 10),  db::Code("EntryTime", 5),     db::Text("LUInitials", 50),
        db::Code("UpdateDate", 10)};
};

// The days that differ from an event's run: free texts, shown as typed.
struct EventExceptionTable {
    static constexpr const char* name = "EventSE";
    static constexpr db::ColumnDecl columns[] = {db::Identity("EventSEID"), db::Int("EventID", "0"), db::Text("SEFrom", 50),
                                                 db::Text("SEThrough", 50), db::Text("SEDescription", 50)};
};

// An event stores its type's name; a reserved type is offered but not maintained.
struct EventTypeTable {
    static constexpr const char* name = "EventType";
    static constexpr db::ColumnDecl columns[] = {db::Identity("TypeID"), db::Text("EventType", 50), db::Bool("IsReserved")};
};

db::TableSet EventTables();

} // namespace brv
