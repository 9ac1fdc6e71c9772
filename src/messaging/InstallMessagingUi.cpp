#include "messaging/InstallMessagingUi.h"

#include "messaging/MessageGroups.h"
#include "messaging/MessageLists.h"
#include "messaging/frmEditMsgCtr.h"
#include "messaging/frmEvtMessager.h"
#include "messaging/frmNewsNote.h"
#include "messaging/frmSetMessager.h"
#include "messaging/frmTickler.h"
#include "requests/frmEditMsgCtr.h"
#include "requests/frmEvtMessager.h"
#include "requests/frmNewsNote.h"
#include "requests/frmSetMessager.h"
#include "requests/frmTickler.h"
#include "staff/StaffHooks.h"

namespace brv {

void InstallMessaging() {
    RegisterWindow(win::frmNewsNote, [](QWidget* owner) { return new frmNewsNote(owner); });
    RegisterWindow(win::frmEditMsgCtr, [](QWidget* owner, const QString& page) { return new frmEditMsgCtr(page, owner); });
    RegisterWindow(win::frmSetMessager,
                   [](QWidget* owner, const EntryReminderRequest& r) { return new frmSetMessager(r, owner); });
    RegisterWindow(win::frmTickler,
                   [](QWidget* owner, const TicklerRequest& r) { return new frmTickler(r.owner, r.ownerName, owner); });
    RegisterWindow(win::frmEvtMessager,
                   [](QWidget* owner, const RecordReminderRequest& r) { return new frmEvtMessager(r, owner); });
    // The staff window sits below this area: its group and message steps come from here.
    SetStaffMessagingHooks({[](const QString& name) { return InsertMsgGroup(name); },
                            [](const QString& oldName, const QString& newName) { return UpdateMsgGroup(oldName, newName); },
                            [](const QString& list, const QString& group) { return ListHoldsGroup(list, group); },
                            [](const QString& name) { return DeleteMessages(QStringLiteral("InactiveStaff"), name, false); }});
}

} // namespace brv
