#include "InstallAreas.h"

#include "AreasToCome.h"
#include "DeskTables.h"
#include "app/AppState.h"
#include "app/DeskSchema.h"
#include "app/modWhereDB.h"
#include "common/InstallCommon.h"
#include "config/InstallConfigUi.h"
#include "contacts/InstallContactsUi.h"
#include "logbook/InstallLogbookUi.h"
#include "mail/InstallMailUi.h"
#include "messaging/InstallMessagingUi.h"
#include "platform/Clock.h"
#include "platform/Commands.h"
#include "platform/Launcher.h"
#include "platform/MailService.h"
#include "platform/SystemInfo.h"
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
    ResetAppState();
    Clock::release();
    SystemInfo::reset();
    Launcher::reset();
    Commands::reset();
    SetPassPhraseDecipher({});
    SetMailComposer({});
    ResetCommon();
    InstallAreas();
}

} // namespace brv
