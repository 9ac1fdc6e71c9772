#include "timedservices/TimedServiceTables.h"

namespace brv {

using namespace db;

TableSet TimedServiceTables() {
    // Dates ("yyyy/mm/dd"), booking times ("hh:mm AM") and week slots ("HH:MM") compare as
    // case-sensitive text, in date and time order.
    auto stamp = [](const char* n, int size) { return Code(n, size, "''"); };
    auto text = [](const char* n, int size) { return Text(n, size, "''"); };
    // A week: seven day flags and four arrays of seven 5-character slots, Sunday first.
    auto week = [&](std::vector<ColumnDef> cols) {
        for (ColumnDef c : {stamp("WorkSchedule", 7), stamp("StartArray", 35), stamp("EndArray", 35),
                            Code("StartMeal", 35), Code("EndMeal", 35)})
            cols.push_back(c);
        return cols;
    };

    TableDef services{"Services",
                      {Identity("ServicesID"), text("ServiceName", 100), Int("CategoryID", "0"), Int("LocationID", "0"),
                       Dbl("Price", "0"), Int("Duration", "0")},
                      {Index({"CategoryID"}), Index({"LocationID"}), Index({"ServiceName"})}};
    TableDef providers{"Providers",
                       week({Identity("ProvidersID"), text("ProviderName", 100), Int("Gender", "0"),
                             Dbl("Commission", "0"), Bool("AllServices", "1")}),
                       {Index({"ProviderName"})}};
    // A dated exception (StartDate..EndDate inclusive) or a master schedule (StartDate
    // "Master", its name in EndDate).
    TableDef schedule{"ProviderSchedule",
                      week({Identity("PScheduleID"), Int("ProvidersID", "0"), stamp("StartDate", 10),
                            text("EndDate", 100)}),
                      {Index({"ProvidersID", "StartDate"})}};
    TableDef booking{"TimedService",
                     {Identity("TimedServiceID"), Int("CategoryID", "0"), Int("ServicesID", "0"), Int("ProviderID", "0"),
                      Int("LocationID", "0"), Int("LogbookID", "0"), Int("ProfileID", "0"), Int("Duration", "0"),
                      Dbl("Gratuity", "0"), Dbl("Price", "0"), text("LastName", 50), text("FirstName", 50),
                      stamp("ReferDate", 10), stamp("ReferTime", 8), text("Confirmation", 50), text("POSNumber", 50),
                      Bool("Status0"), Bool("Status1"), Bool("Status2"), Bool("Status3"), Bool("Status4")},
                     {Index({"ReferDate", "ProviderID"}), Index({"ReferDate", "LocationID"}), Index({"ServicesID"}),
                      Index({"ProviderID"})}};
    return {"timedservices", {services, providers, schedule, booking}, {}};
}

} // namespace brv
