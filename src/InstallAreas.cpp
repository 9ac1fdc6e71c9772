#include "InstallAreas.h"

#include "AreasToCome.h"
#include "DeskTables.h"
#include "app/DeskSchema.h"
#include "common/InstallCommon.h"
#include "config/InstallConfigUi.h"
#include "contacts/InstallContactsUi.h"
#include "logbook/InstallLogbookUi.h"
#include "mail/InstallMailUi.h"
#include "messaging/InstallMessagingUi.h"
#include "platform/Launcher.h"
#include "platform/ProcessWide.h"
#include "printing/InstallPrintingUi.h"
#include "profiles/InstallProfileListUi.h"
#include "profiles/InstallProfilesUi.h"
#include "security/InstallSecurityUi.h"
#include "staff/InstallStaffUi.h"

namespace brv {

void InstallAreas() {
    SetDeskTables(DeskTableList());
    InstallCommon();
    InstallPrinting();
    InstallSecurity();
    InstallStaff();
    InstallLogbook();
    InstallProfiles();
    InstallContacts();
    InstallConfig();
    InstallMail();
    InstallMessaging();
    InstallProfileList();
    InstallAreasToCome();
}

void ResetProcessState() {
    // The open windows close first, while what they touch on closing is still in place.
    Launcher::reset();
    ResetProcessWide();
    InstallAreas();
}

} // namespace brv
