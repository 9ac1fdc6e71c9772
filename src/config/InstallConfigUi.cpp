#include "config/InstallConfigUi.h"

#include "config/frmConfigOpt.h"
#include "requests/frmConfigOpt.h"

namespace brv {

void InstallConfig() {
    RegisterWindow(win::frmConfigOpt, [](QWidget* owner) { return new frmConfigOpt(owner); });
}

} // namespace brv
