// Seed rows of the reservations: list types, their items, bookings, row limits, turned-away
// counts and waiting requests. See support/Seed.h.
#pragma once
#include "reservations/ReservationTables.h"
#include "support/Seed.h"

namespace brv::test {

class ReservationSeed : public Seed {
public:
    using Seed::Seed;
    // A list type offered every day, with the columns given (a timed list from 09:00 AM
    // through 05:00 PM in 30-minute slots unless they say otherwise); returns its ResTypeID.
    qint32 list(const QString& category, const FieldsOf<ResTypeTable>& fields = {});
    // An item of a list; returns its ResItemID.
    qint32 item(qint32 resTypeId, const QString& name, int sequence);
    // One booking row of a list on a date ("yyyy/mm/dd"); returns its ReservationID.
    qint32 booking(qint32 resTypeId, const QString& date, const QString& name, const FieldsOf<ReservationTable>& fields = {});
    qint32 rowLimit(qint32 resTypeId, const QString& date, const QString& rowText, int total);
    qint32 trackUn(qint32 resTypeId, const QString& date, int count);
    qint32 waiting(qint32 resTypeId, const QString& date, const QString& name, const QString& contact);
};

} // namespace brv::test
