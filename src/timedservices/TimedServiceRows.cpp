#include "timedservices/TimedServiceRows.h"

namespace brv {

// The booking's columns; a Null number or flag reads as 0 or no. The instructions are the
// booking's note, read and written beside.
const db::RowMap<TimedBooking, TimedServiceTable>& TimedBookingRow() {
    using B = TimedBooking;
    const db::As zero = db::NullGives(0);
    static const db::RowMap<TimedBooking, TimedServiceTable> map{
        {"TimedServiceID", &B::id, zero | db::ReadOnly},
        {"CategoryID", &B::categoryId, zero},
        {"ServicesID", &B::serviceId, zero},
        {"ProviderID", &B::providerId, zero},
        {"LocationID", &B::locationId, zero},
        {"LogbookID", &B::logbookId, zero},
        {"ProfileID", &B::profileId, zero},
        {"Duration", &B::duration, zero},
        {"Gratuity", &B::gratuity, zero},
        {"Price", &B::price, zero},
        {"LastName", &B::lastName},
        {"FirstName", &B::firstName},
        {"ReferDate", &B::date},
        {"ReferTime", &B::referTime},
        {"Confirmation", &B::confirmation},
        {"POSNumber", &B::posNumber},
        {"Status0", &B::confirmed},
        {"Status1", &B::paid},
        {"Status2", &B::checkedIn}};
    return map;
}

// A provider's own columns; the default week has its own reader (ProviderWeekSchedule).
const db::RowMap<Provider, ProvidersTable>& ProviderRow() {
    using P = Provider;
    const db::As zero = db::NullGives(0);
    static const db::RowMap<Provider, ProvidersTable> map{
        {"ProvidersID", &P::id, db::ReadOnly},
        {"ProviderName", &P::name},
        {"Gender", &P::gender, zero},
        {"Commission", &P::commission, zero},
        {"AllServices", &P::allServices}};
    return map;
}

// A service's columns; a Null number reads as 0.
const db::RowMap<Service, ServicesTable>& ServiceRow() {
    using S = Service;
    const db::As zero = db::NullGives(0);
    static const db::RowMap<Service, ServicesTable> map{
        {"ServicesID", &S::id, db::ReadOnly},
        {"ServiceName", &S::name},
        {"CategoryID", &S::categoryId, zero},
        {"LocationID", &S::locationId, zero},
        {"Price", &S::price, zero},
        {"Duration", &S::duration, zero}};
    return map;
}

} // namespace brv
