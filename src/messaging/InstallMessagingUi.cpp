#include "messaging/InstallMessagingUi.h"

#include "messaging/frmEditMsgCtr.h"
#include "messaging/frmNewsNote.h"
#include "platform/Launcher.h"

namespace brv {

void InstallMessaging() {
    Launcher::add("frmNewsNote", [](const WindowRequest& r) { return new frmNewsNote(r.owner); });
    Launcher::add("frmEditMsgCtr",
                  [](const WindowRequest& r) { return new frmEditMsgCtr(r.value.toString(), r.owner); });
}

} // namespace brv
