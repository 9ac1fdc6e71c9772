#include "InstallAreas.h"

#include "app/AppState.h"
#include "app/ErrorBoxes.h"
#include "app/Options.h"
#include "app/modWhereDB.h"
#include "platform/Clock.h"
#include "platform/Commands.h"
#include "platform/Launcher.h"
#include "platform/MailService.h"
#include "platform/SystemInfo.h"

namespace brv {

void InstallAreas() {
    // An option name the accessors do not know is a fault of the program: it goes to the log.
    SetUnknownOptionHandler([](const QString& accessor, const QString& name) {
        LogErrorBox(accessor, "modWhereDB", ProcError(5, "Unknown option name", {}, name));
    });
    InstallLinkedAreas();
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
    ResetLinkedAreas();
    InstallAreas();
}

} // namespace brv
