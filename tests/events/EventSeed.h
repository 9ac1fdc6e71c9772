// Seed rows of the events: events, their schedule exceptions and event types. See
// support/Seed.h.
#pragma once
#include "events/EventTables.h"
#include "support/Seed.h"

namespace brv::test {

class EventSeed : public Seed {
public:
    using Seed::Seed;
    // An event of a name and starting date ("yyyy/mm/dd" or a blank), through the same day
    // unless the fields say otherwise; returns its EventID.
    qint32 event(const QString& name, const QVariant& startingDate, const FieldsOf<EventTable>& fields = {});
    qint32 exception(qint32 eventId, const QString& from, const QString& through, const QString& description);
    qint32 type(const QString& name, const QVariant& reserved = 0);
};

} // namespace brv::test
