// Which column fills which member of a booking, a provider and a service: the stores and the
// day grid read with these, and a new booking is written with its mapping.
#pragma once
#include "platform/RowMap.h"
#include "timedservices/ProvidersServices.h"
#include "timedservices/TimedBookings.h"
#include "timedservices/TimedServiceTables.h"

namespace brv {

const db::RowMap<TimedBooking, TimedServiceTable>& TimedBookingRow();
const db::RowMap<Provider, ProvidersTable>& ProviderRow();
const db::RowMap<Service, ServicesTable>& ServiceRow();

} // namespace brv
