#include "export/InstallExportUi.h"

#include "app/AppState.h"
#include "app/UserState.h"
#include "export/ExportDefinitions.h"
#include "export/frmExport.h"
#include "itineraries/DesignStore.h"
#include "platform/Commands.h"
#include "platform/UiService.h"
#include "requests/CommandIds.h"
#include "requests/frmExport.h"
#include "security/RightTexts.h"
#include "security/Rights.h"

namespace brv {

void InstallExport() {
    // The window asks the right again and looks for its table at each opening, whoever opens
    // it; a refusal opens nothing.
    RegisterWindow(win::frmExport, [](QWidget* owner) -> QWidget* {
        return frmExport::MayOpen() ? new frmExport(owner) : nullptr;
    });
    // The File menu's Export.
    Commands::add(
        cmd::Export,
        [](QWidget* origin) {
            if (!HoldsRight(App().User, right::globals::UseLogbookExport)) {
                Ui().msgBox(RightRefusal(right::globals::UseLogbookExport));
                return;
            }
            OpenModal(win::frmExport, origin);
        },
        win::frmExport);
    // The saved definitions' fields follow a design save to their rows' new IDs.
    AddDesignSaveStep(CarryDefinitionFields);
}

} // namespace brv
