// Seed rows of the timed services: providers with a default week, dated exceptions and
// masters, services and bookings. See support/Seed.h.
#pragma once
#include "timedservices/TimedServiceTables.h"
#include "support/Seed.h"

namespace brv::test {

class TimedServiceSeed : public Seed {
public:
    using Seed::Seed;
    // A provider of every service working 09:00 to 17:00 every day with a meal from 12:00 to
    // 13:00, unless the fields say otherwise; returns its ProvidersID.
    qint32 provider(const QString& name, const FieldsOf<ProvidersTable>& fields = {});
    // A schedule row (a dated exception, or a master with StartDate "Master").
    qint32 schedule(qint32 providerId, const QString& start, const QString& end, const FieldsOf<ProviderScheduleTable>& fields = {});
    // A 60-minute service at 50.00; returns its ServicesID.
    qint32 service(const QString& name, qint32 categoryId, qint32 locationId, const FieldsOf<ServicesTable>& fields = {});
    // A booking on a date ("yyyy/mm/dd") at a time ("hh:mm AM"); returns its TimedServiceID.
    qint32 booking(qint32 serviceId, qint32 providerId, qint32 locationId, const QString& date, const QString& time,
                   const FieldsOf<TimedServiceTable>& fields = {});
    // A week's arrays: the same slot for all seven days.
    static QString everyDay(const QString& slot) { return slot.repeated(7); }
};

} // namespace brv::test
