#include "quickviewer/InstallQuickViewerUi.h"

#include "app/Addressee.h"
#include "app/AppState.h"
#include "app/UserState.h"
#include "platform/Clock.h"
#include "platform/Commands.h"
#include "platform/UiService.h"
#include "quickviewer/QuickViewerTasks.h"
#include "quickviewer/frmQuickViewer.h"
#include "requests/CommandIds.h"
#include "requests/frmQuickViewer.h"
#include "security/RightTexts.h"
#include "security/Rights.h"

namespace brv {

void InstallQuickViewer() {
    RegisterWindow(win::frmQuickViewer, [](QWidget* owner) { return new frmQuickViewer(owner); });
    // The Quick Viewer command of the menus and tool bar: a logon first when nobody is logged
    // on, then the Globals right 4 (administrators and restricted users pass).
    Commands::add(
        cmd::QuickViewer,
        [](QWidget* origin) {
            if (App().User.CurrentConcierge.trimmed().isEmpty()) {
                Commands::run(cmd::Logon, origin);
                if (App().User.CurrentConcierge.trimmed().isEmpty()) return;
            }
            if (!HoldsRight(App().User, right::globals::UseQuickViewer)) {
                Ui().msgBox(RightRefusal(right::globals::UseQuickViewer));
                return;
            }
            OpenModal(win::frmQuickViewer, origin);
            App().LastActivityTime = Clock::now();
        },
        win::frmQuickViewer);
    // A master task's message follows its member's or group's rename.
    AddStoredAddresseeRename(RenameTaskAddressees);
    AddStoredAddresseeUses(TaskAddresseeUses);
}

} // namespace brv
