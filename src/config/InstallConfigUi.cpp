#include "config/InstallConfigUi.h"

#include "app/AppState.h"
#include "config/frmConfigOpt.h"
#include "platform/Clock.h"
#include "platform/Commands.h"
#include "requests/CommandIds.h"
#include "requests/frmConfigOpt.h"
#include "requests/frmQMaster.h"

namespace brv {

void InstallConfig() {
    RegisterWindow(win::frmConfigOpt, [](QWidget* owner) { return new frmConfigOpt(owner); });
    // Query Master: the maintenance console, offered once its window is built.
    Commands::add(
        cmd::QueryMaster,
        [](QWidget* origin) {
            OpenModal(win::frmQMaster, origin);
            App().LastActivityTime = Clock::now();
        },
        win::frmQMaster);
}

} // namespace brv
