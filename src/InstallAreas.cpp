#include "InstallAreas.h"

#include "AreasToCome.h"
#include "DeskTables.h"
#include "app/AppState.h"
#include "app/DeskSchema.h"
#include "app/ErrorBoxes.h"
#include "app/Options.h"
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
    // An option name the accessors do not know is a fault of the program: it goes to the log.
    SetUnknownOptionHandler([](const QString& accessor, const QString& name) {
        LogErrorBox(accessor, "modWhereDB", ProcError(5, "Unknown option name", {}, name));
    });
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
    SetUnknownOptionHandler({});
    SetMailComposer({});
    ResetCommon();
    InstallAreas();
}

} // namespace brv
