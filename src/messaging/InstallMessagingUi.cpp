#include "messaging/InstallMessagingUi.h"

#include "messaging/frmEditMsgCtr.h"
#include "messaging/frmEvtMessager.h"
#include "messaging/frmSetMessager.h"
#include "messaging/frmTickler.h"
#include "messaging/frmNewsNote.h"
#include "platform/Launcher.h"

namespace brv {

void InstallMessaging() {
    Launcher::add("frmNewsNote", [](const WindowRequest& r) { return new frmNewsNote(r.owner); });
    Launcher::add("frmEditMsgCtr",
                  [](const WindowRequest& r) { return new frmEditMsgCtr(r.value.toString(), r.owner); });
    Launcher::add("frmSetMessager", [](const WindowRequest& r) {
        return new frmSetMessager(r.value.value<EntryReminderRequest>(), r.owner);
    });
    // The owner ("C" and a contact's ID or "L" and a category's ID) and its name.
    Launcher::add("frmTickler", [](const WindowRequest& r) {
        const QStringList owner = r.value.toStringList();
        return new frmTickler(owner.value(0), owner.value(1), r.owner);
    });
    Launcher::add("frmEvtMessager", [](const WindowRequest& r) {
        return new frmEvtMessager(r.value.value<RecordReminderRequest>(), r.owner);
    });
}

} // namespace brv
