/*
 * Bundles the layouts of the four timed service tables, each with its indexes, into one named set
 * for the schema code.
 */
#include "timedservices/TimedServiceTables.h"

namespace brv {

using namespace db;

TableSet TimedServiceTables() {
    TableDef services = tableOf<ServicesTable>({Index({"CategoryID"}), Index({"LocationID"}), Index({"ServiceName"})});
    TableDef providers = tableOf<ProvidersTable>({Index({"ProviderName"})});
    // Fits the search for a covering exception: equality on the provider, then a range and an
    // order on StartDate.
    TableDef schedule = tableOf<ProviderScheduleTable>({Index({"ProvidersID", "StartDate"})});
    TableDef booking = tableOf<TimedServiceTable>(
        {Index({"ReferDate", "ProviderID"}), Index({"ReferDate", "LocationID"}), Index({"ServicesID"}), Index({"ProviderID"})});
    return {"timedservices", {services, providers, schedule, booking}, {}};
}

} // namespace brv
