#include "config/InstallConfigUi.h"

#include "config/frmConfigOpt.h"
#include "platform/Launcher.h"

namespace brv {

void InstallConfig() {
    Launcher::add("frmConfigOpt", [](const WindowRequest& r) { return new frmConfigOpt(r.owner); });
}

} // namespace brv
