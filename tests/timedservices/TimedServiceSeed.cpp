// The timed-service seed rows.
#include "timedservices/TimedServiceSeed.h"

namespace brv::test {

// Each function inserts one row from a list of default columns and passes the caller's fields to
// the same insert, so a test names just the columns it wants different. The returned keys link the
// rows: a provider and a service are seeded before the booking that refers to them. Week columns
// hold seven five-character slots, 35 characters in all.
qint32 TimedServiceSeed::provider(const QString& name, const FieldsOf<ProvidersTable>& fields) {
    return insert<ProvidersTable>("ProvidersID",
                  {{"ProviderName", name}, {"Gender", 0}, {"Commission", 15}, {"AllServices", true},
                   {"WorkSchedule", "1111111"}, {"StartArray", everyDay("09:00")}, {"EndArray", everyDay("17:00")},
                   {"StartMeal", everyDay("12:00")}, {"EndMeal", everyDay("13:00")}},
                  fields);
}

qint32 TimedServiceSeed::schedule(qint32 providerId, const QString& start, const QString& end, const FieldsOf<ProviderScheduleTable>& fields) {
    // Five blanks stand for a day without a meal and are as wide as "12:00", so the meal arrays
    // keep their 35 characters.
    return insert<ProviderScheduleTable>("PScheduleID",
                  {{"ProvidersID", providerId}, {"StartDate", start}, {"EndDate", end}, {"WorkSchedule", "1111111"},
                   {"StartArray", everyDay("10:00")}, {"EndArray", everyDay("14:00")},
                   {"StartMeal", everyDay("     ")}, {"EndMeal", everyDay("     ")}},
                  fields);
}

qint32 TimedServiceSeed::service(const QString& name, qint32 categoryId, qint32 locationId, const FieldsOf<ServicesTable>& fields) {
    return insert<ServicesTable>("ServicesID",
                  {{"ServiceName", name}, {"CategoryID", categoryId}, {"LocationID", locationId}, {"Price", 50},
                   {"Duration", 60}},
                  fields);
}

// Category, duration and price are defaults of the booking itself and are not looked up from the
// service, so a booking that must agree with a differently seeded service needs them in the
// fields.
qint32 TimedServiceSeed::booking(qint32 serviceId, qint32 providerId, qint32 locationId, const QString& date,
                                 const QString& time, const FieldsOf<TimedServiceTable>& fields) {
    return insert<TimedServiceTable>("TimedServiceID",
                  {{"CategoryID", 0}, {"ServicesID", serviceId}, {"ProviderID", providerId}, {"LocationID", locationId},
                   {"LogbookID", 0}, {"ProfileID", 0}, {"Duration", 60}, {"Gratuity", 0}, {"Price", 50},
                   {"LastName", "Guest"}, {"FirstName", "A"}, {"ReferDate", date}, {"ReferTime", time}},
                  fields);
}

} // namespace brv::test
