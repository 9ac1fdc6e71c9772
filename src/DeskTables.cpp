#include "DeskTables.h"

#include "app/DeskSchema.h"
#include "app/AppTables.h"
#include "contacts/ContactTables.h"
#include "events/EventTables.h"
#include "export/ExportTables.h"
#include "groups/GroupTables.h"
#include "interfaces/InterfaceTables.h"
#include "itineraries/ItineraryTables.h"
#include "keycontrol/KeyControlTables.h"
#include "logbook/LogbookTables.h"
#include "lostfound/LostFoundTables.h"
#include "messaging/MessagingTables.h"
#include "profiles/ProfileTables.h"
#include "quickviewer/QuickViewerTables.h"
#include "rentals/RentalTables.h"
#include "reportwriter/ReportWriterTables.h"
#include "reservations/ReservationTables.h"
#include "security/SecurityTables.h"
#include "staff/StaffTables.h"
#include "timedservices/TimedServiceTables.h"

namespace brv {

std::vector<db::TableSet> DeskTableList() {
    return {AppTables(),      SecurityTables(), StaffTables(),     LogbookTables(),   MessagingTables(),
            ContactTables(),  ProfileTables(),  GroupTables(),     LostFoundTables(), ItineraryTables(),
            InterfaceTables(), ReservationTables(), RentalTables(), EventTables(),
            QuickViewerTables(), TimedServiceTables(), KeyControlTables(), ReportWriterTables(),
            ExportTables()};
}

std::vector<db::TableDef> SharedDeskTableDefs() {
    std::vector<db::TableDef> tables = SharedContactTableDefs();
    for (const db::TableDef& t : EventTables().tables) tables.push_back(t);
    return tables;
}

void InstallDeskTables() { SetDeskTables(DeskTableList()); }

} // namespace brv
