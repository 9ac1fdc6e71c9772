#include "keycontrol/InstallKeyControlUi.h"

#include "app/AppState.h"
#include "app/UserState.h"
#include "keycontrol/frmKeyAssign.h"
#include "keycontrol/frmKeyControl.h"
#include "platform/Clock.h"
#include "platform/Commands.h"
#include "platform/UiService.h"
#include "requests/CommandIds.h"
#include "requests/frmKeyAssign.h"
#include "requests/frmKeyControl.h"
#include "security/Rights.h"

namespace brv {

void InstallKeyControl() {
    RegisterWindow(win::frmKeyControl, [](QWidget* owner) { return new frmKeyControl(owner); });
    RegisterWindow(win::frmKeyAssign, [](QWidget* owner, const KeyAssignRequest& r) { return new frmKeyAssign(r, owner); });
    // The launch pad's "Work with Key Control Application": the AddOns right 1 unless an
    // administrator; each opening starts afresh.
    Commands::add(
        cmd::KeyControl,
        [](QWidget* origin) {
            App().LastActivityTime = Clock::now();
            if (!App().User.IsAuthorized && !CheckSecurity(QStringLiteral("AddOns"), 1, App().User)) {
                Ui().msgBox(QStringLiteral("You are not authorized to Work with Key Control."));
                return;
            }
            OpenModal(win::frmKeyControl, origin);
        },
        win::frmKeyControl);
}

} // namespace brv
