#include "interfaces/InstallInterfacesUi.h"

#include "interfaces/frmOdsCodes.h"

namespace brv {

void InstallInterfaces() {
    RegisterWindow(win::frmOdsCodes, [](QWidget* owner, const std::shared_ptr<OdsCodesRequest>& r) {
        return new frmOdsCodes(r ? r : std::make_shared<OdsCodesRequest>(), owner);
    });
}

} // namespace brv
