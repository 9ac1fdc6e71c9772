// The event seed rows.
#include "events/EventSeed.h"

namespace brv::test {

// Inserts events, schedule exceptions and event types for the tests and returns the new row's ID.
// An event starts from a full set of defaults, a free concert lasting one day, and the caller's
// fields replace the ones they name.
qint32 EventSeed::event(const QString& name, const QVariant& startingDate, const FieldsOf<EventTable>& fields) {
    return insert<EventTable>("EventID",
                  {{"EventName", name}, {"StartingDate", startingDate}, {"ThroughDate", startingDate},
                   {"EventTime", "8:00 pm"}, {"Location", "Symphony Hall"}, {"LowPrice", 0}, {"HighPrice", 0},
                   {"PrintOnList", 1}, {"EventType", "Concert"}, {"EnteredBy", "Ann Porter"},
                   {"EntryDate", "2026/12/01"}, {"EntryTime", "09:00"}, {"LUInitials", "AP"},
                   {"UpdateDate", "2026/12/01"}},
                  fields);
}

qint32 EventSeed::exception(qint32 eventId, const QString& from, const QString& through, const QString& description) {
    return insert<EventExceptionTable>("EventSEID",
                  {{"EventID", eventId}, {"SEFrom", from}, {"SEThrough", through}, {"SEDescription", description}});
}

// The flag is a QVariant so that a test can also store Null, which differs from 0.
qint32 EventSeed::type(const QString& name, const QVariant& reserved) {
    return insert<EventTypeTable>("TypeID", {{"EventType", name}, {"IsReserved", reserved}});
}

} // namespace brv::test
