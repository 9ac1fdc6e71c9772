#include "messaging/InstallMessagingUi.h"

#include "app/AppState.h"
#include "app/Options.h"
#include "app/UserState.h"
#include "common/DeskPictures.h"
#include "common/MainIcons.h"
#include "common/modCommon.h"
#include "messaging/MessageCycleUi.h"
#include "messaging/MessageGroups.h"
#include "messaging/MessageLists.h"
#include "messaging/MessagesPageUi.h"
#include "messaging/Whiteboard.h"
#include "messaging/frmEditMsgCtr.h"
#include "messaging/frmEvtMessager.h"
#include "messaging/frmNewsNote.h"
#include "messaging/frmSetMessager.h"
#include "messaging/frmTickler.h"
#include "platform/Clock.h"
#include "platform/Commands.h"
#include "platform/UiService.h"
#include "requests/CommandIds.h"
#include "requests/MainTabsUi.h"
#include "requests/MainTimerTasksUi.h"
#include "requests/MainWindowPlacesUi.h"
#include "requests/frmEditMsgCtr.h"
#include "requests/frmEvtMessager.h"
#include "requests/frmNewsNote.h"
#include "requests/frmSetMessager.h"
#include "requests/frmTickler.h"
#include "security/MessageCenterPage.h"
#include "security/RightTexts.h"
#include "security/Rights.h"
#include "staff/StaffHooks.h"

#include <QFileInfo>

namespace brv {

namespace {

void stampActivity() { App().LastActivityTime = Clock::now(); }

// Message Center and Whiteboard: the shared message-center page with the option
// "Whiteboard" on, else the whiteboard window over the main window; the viewing is logged
// with the seconds it took.
void showMessageCenter(QWidget* origin) {
    const QDateTime start = Clock::now();
    stampActivity();
    if (!HoldsRight(App().User, right::globals::ViewWhiteboardMessageCenter)) {
        Ui().msgBox(RightRefusal(right::globals::ViewWhiteboardMessageCenter));
        return;
    }
    if (GetOption(opt::Whiteboard))
        OpenDocument(App().DatabaseFolder + QStringLiteral("WebPages/Messages.htm"));
    else
        OpenModal(win::frmNewsNote, origin);
    // Who looked, and how long: the view log of the whiteboard's usage page.
    const QString who = App().User.CurrentConcierge;
    if (who.compare(QLatin1String("Guest Viewer"), Qt::CaseInsensitive) != 0 &&
        who.compare(QLatin1String("Support Profile"), Qt::CaseInsensitive) != 0)
        UpdateWhiteBoardCheck(who, qint32(start.secsTo(Clock::now())), Clock::today());
    stampActivity();
}

// The launch pad's personal message center: the user's own page in the editor.
void openPersonalMessageCenter(QWidget* origin) {
    const QString page = PersonalMessagePagePath(App().User.CurrentInitials);
    if (page.isEmpty() || !QFileInfo(page).isFile()) {
        Ui().msgBox(QStringLiteral("You have not created your personal message DayBook.\rThere is nothing to edit.  Thank you."));
        return;
    }
    OpenModal(win::frmEditMsgCtr, origin, page);
}

} // namespace

void InstallMessaging() {
    // The main window's Messages tab: the messages presented to the user and the composer.
    AddMainTab({MainList::Messages, QStringLiteral("Messages"), MainIcon(MainListNumber(MainList::Messages) + 1),
                [](MainWindowHost& host) { return new MessagesPage(host); }});
    // Each minute, after the main window's idle check: the staff messages' delivery.
    AddTimerTask({MainTimerTask::StaffMessages, [](QWidget* mainWindow) { MessageCycle::of(mainWindow).Tick(); }});
    RegisterWindow(win::frmNewsNote, [](QWidget* owner) { return new frmNewsNote(owner); });
    RegisterWindow(win::frmEditMsgCtr, [](QWidget* owner, const QString& page) { return new frmEditMsgCtr(page, owner); });
    RegisterWindow(win::frmSetMessager,
                   [](QWidget* owner, const EntryReminderRequest& r) { return new frmSetMessager(r, owner); });
    RegisterWindow(win::frmTickler,
                   [](QWidget* owner, const TicklerRequest& r) { return new frmTickler(r.owner, r.ownerName, owner); });
    RegisterWindow(win::frmEvtMessager,
                   [](QWidget* owner, const RecordReminderRequest& r) { return new frmEvtMessager(r, owner); });
    Commands::add(cmd::MessageCenter, showMessageCenter);
    Commands::add(cmd::Whiteboard, showMessageCenter, win::frmNewsNote);
    AddLaunchPadEntry({.command = cmd::PersonalMessageCenter,
                       .caption = QStringLiteral("Work with Your Personal Message Center"),
                       .icon = DeskSignIcon(QColor(239, 108, 0), QStringLiteral("MC")),
                       .mayUse = AdministratorOrRight(right::others::EditYourPersonalMessageCenter),
                       .refusal = RightRefusal(right::others::EditYourPersonalMessageCenter),
                       .window = win::frmEditMsgCtr,
                       .run = openPersonalMessageCenter});
    // The staff window sits below this area: its group and message steps come from here.
    SetStaffMessagingHooks({[](const QString& name) { return InsertMsgGroup(name); },
                            [](const QString& oldName, const QString& newName) { return UpdateMsgGroup(oldName, newName); },
                            [](const QString& list, const QString& group) { return ListHoldsGroup(list, group); },
                            [](const QString& name, ProcError* failure) {
                                return DeleteMessages(QStringLiteral("InactiveStaff"), name, false, failure);
                            }});
}

} // namespace brv
