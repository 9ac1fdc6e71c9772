#include "interfaces/InstallInterfacesUi.h"

#include "interfaces/InterfaceTranslations.h"
#include "interfaces/OdsExchange.h"
#include "interfaces/frmInterfaceOpt.h"
#include "interfaces/frmOTCancel.h"
#include "interfaces/frmOdsCodes.h"
#include "interfaces/frmOpenTable.h"
#include "itineraries/DesignStore.h"
#include "requests/frmInterfaceOpt.h"
#include "requests/frmOTCancel.h"
#include "requests/frmOpenTable.h"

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
    // The booking window opens only with a partner client; without one the user has been
    // told why, and nothing opens.
    RegisterWindow(win::frmOpenTable, [](QWidget* owner, const std::shared_ptr<OpenTableRequest>& r) -> QWidget* {
        auto* window = new frmOpenTable(r, owner);
        if (window->ready()) return window;
        delete window;
        return nullptr;
    });
    RegisterWindow(win::frmOTCancel, [](QWidget* owner, const OTCancelRequest& request) { return new frmOTCancel(request, owner); });
    // The translations, the timed-service links and the dispatch's mapping follow the fields
    // of a design save.
    AddDesignSaveStep(CarryTranslationCaptions);
    AddDesignSaveStep(CarryOdsMappingFields);
}

} // namespace brv
