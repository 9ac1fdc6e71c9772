#include "interfaces/InstallInterfacesUi.h"

#include "interfaces/frmInterfaceOpt.h"
#include "interfaces/frmOdsCodes.h"
#include "requests/frmInterfaceOpt.h"

namespace brv {

void InstallInterfaces() {
    RegisterWindow(win::frmInterfaceOpt, [](QWidget* owner) { return new frmInterfaceOpt(owner); });
    RegisterWindow(win::frmOdsCodes, [](QWidget* owner, const std::shared_ptr<OdsCodesRequest>& r) {
        return new frmOdsCodes(r ? r : std::make_shared<OdsCodesRequest>(), owner);
    });
}

} // namespace brv
