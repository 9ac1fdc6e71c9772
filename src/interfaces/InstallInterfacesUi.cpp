#include "interfaces/InstallInterfacesUi.h"

#include "interfaces/OdsExchange.h"
#include "interfaces/frmInterfaceOpt.h"
#include "interfaces/frmOdsCodes.h"
#include "requests/frmInterfaceOpt.h"

#include <QFileInfo>

namespace brv {

void InstallInterfaces() {
    RegisterWindow(win::frmInterfaceOpt, [](QWidget* owner) { return new frmInterfaceOpt(owner); });
    RegisterWindow(win::frmOdsCodes, [](QWidget* owner, const std::shared_ptr<OdsCodesRequest>& r) {
        return new frmOdsCodes(r ? r : std::make_shared<OdsCodesRequest>(), owner);
    });
    // The entry window offers the dispatch for the limousine category's entries while the
    // dispatch program is there.
    SetLimousineDispatch({[](qint32 logTypeId) {
                              return logTypeId > 0 && logTypeId == OdsLimoCategoryID() && QFileInfo::exists(OdsProgramPath());
                          },
                          [](const OdsEntry& entry, OdsSendKind kind, const std::function<void(bool)>& showWindow) {
                              return TransmitToODS(entry, kind, showWindow);
                          }});
}

} // namespace brv
