#include "messaging/InstallMessagingUi.h"

#include "messaging/MessageGroups.h"
#include "messaging/MessageLists.h"
#include "messaging/frmEditMsgCtr.h"
#include "messaging/frmEvtMessager.h"
#include "messaging/frmSetMessager.h"
#include "messaging/frmTickler.h"
#include "messaging/frmNewsNote.h"
#include "platform/Launcher.h"
#include "staff/StaffHooks.h"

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
    // The staff window sits below this area: its group and message steps come from here.
    SetStaffMessagingHooks({[](const QString& name) { return InsertMsgGroup(name); },
                            [](const QString& oldName, const QString& newName) { return UpdateMsgGroup(oldName, newName); },
                            [](const QString& list, const QString& group) { return ListHoldsGroup(list, group); },
                            [](const QString& name) { return DeleteMessages(QStringLiteral("InactiveStaff"), name, false); }});
}

} // namespace brv
