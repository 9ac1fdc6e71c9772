/*
 * Makes the key control windows known by their ids and puts the command for the first of them on
 * the launch pad. The command opens its window through that id, so the registration and the entry
 * must name the same one. The entry's right check and its refusal text are likewise built from one
 * right.
 */
#include "keycontrol/InstallKeyControlUi.h"

#include "common/DeskPictures.h"
#include "keycontrol/frmKeyAssign.h"
#include "keycontrol/frmKeyControl.h"
#include "requests/CommandIds.h"
#include "requests/MainWindowPlacesUi.h"
#include "requests/frmKeyAssign.h"
#include "requests/frmKeyControl.h"
#include "security/RightTexts.h"
#include "security/Rights.h"

namespace brv {

void InstallKeyControl() {
    RegisterWindow(win::frmKeyControl, [](QWidget* owner) { return new frmKeyControl(owner); });
    // This window needs to know what it is opened for, so its factory takes a request besides the
    // owner.
    RegisterWindow(win::frmKeyAssign, [](QWidget* owner, const KeyAssignRequest& r) { return new frmKeyAssign(r, owner); });
    // An add-on: on the launch pad with its option; each opening starts afresh.
    AddLaunchPadEntry({.command = cmd::KeyControl,
                       .caption = QStringLiteral("Work with Key Control Application"),
                       .icon = DeskSignIcon(QColor(93, 64, 55), QStringLiteral("K")),
                       .mayUse = AdministratorOrRight(right::addons::WorkWithKeyControl),
                       .refusal = RightRefusal(right::addons::WorkWithKeyControl),
                       .options = {opt::KeyControlEnabled},
                       .window = win::frmKeyControl,
                       .run = [](QWidget* origin) { OpenModal(win::frmKeyControl, origin); }});
}

} // namespace brv
