#include "interfaces/InstallInterfacesUi.h"

#include "interfaces/frmInterfaceOpt.h"
#include "requests/frmInterfaceOpt.h"

namespace brv {

void InstallInterfaces() {
    RegisterWindow(win::frmInterfaceOpt, [](QWidget* owner) { return new frmInterfaceOpt(owner); });
}

} // namespace brv
