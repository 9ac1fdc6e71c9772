#include "mainwindow/MainSessionUi.h"

#include "app/AppState.h"
#include "app/ErrorBoxes.h"
#include "app/HandoverState.h"
#include "app/LogoffHold.h"
#include "app/OptionState.h"
#include "app/Options.h"
#include "app/UserState.h"
#include "app/modWhereDB.h"
#include "common/modCommonKeys.h"
#include "mainwindow/MainOtherWindowsUi.h"
#include "mainwindow/MainWindowRules.h"
#include "platform/Clock.h"
#include "platform/Launcher.h"
#include "platform/RunningHandlers.h"
#include "platform/UiService.h"
#include "platform/Vb.h"
#include "requests/CommandIds.h"
#include "requests/MainTimerTasksUi.h"
#include "requests/frmLogon.h"
#include "security/LogonRecords.h"
#include "security/modCryption.h"

#include <QDialog>
#include <QLocale>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <QWidget>

namespace brv {

namespace {

const QString kFormSession = QStringLiteral("frmSearch");
const QString kSessionCaption = QStringLiteral("The Brevane");

} // namespace

void MainSession::Logon(bool logOn) {
    // One logon at a time: the dialog's own event loop may bring another request.
    if (m_logonRunning) return;
    m_logonRunning = true;
    struct Done {
        bool& flag;
        ~Done() { flag = false; }
    } done{m_logonRunning};
    AppState& app = App();
    QWidget* window = m_host.window();
    try {
        const bool wasLoggedOn = !app.User.CurrentConcierge.isEmpty();
        // Common start: no right, flag, name or list of the last user holds from here on.
        m_host.setCommandAvailable(cmd::QueryMaster, false);
        m_host.emptyEveryList();
        app.User = UserState{};
        // Handlers standing in a wait since before belong to the user who left: what they go
        // on to show after their wait is not shown. This one asks for the next logon.
        if (wasLoggedOn) EndHandlerSession();
        if (wasLoggedOn) m_host.showLoggedOffView();

        if (logOn) {
            const auto result = OpenModal(win::frmLogon, window);
            // Only a dialog that ended in a logon logs anybody on.
            if (!result || *result != QDialog::Accepted) app.User = UserState{};
            if (app.User.CurrentConcierge.isEmpty()) {
                m_host.emptyMessageLists();
                window->setWindowTitle(kSessionCaption);
                m_host.applyUserControls();
            } else {
                window->setWindowTitle(kSessionCaption + " - " + app.User.CurrentConcierge + " - " +
                                       QLocale().toString(Clock::today(), QLocale::LongFormat));
                GetWorkPath();
                m_host.pagesLoggedOn();
                m_host.applyUserControls();
                if (app.User.IsAuthorized && app.Options.MapPointInstalled) m_host.offerMap();
                if (app.User.IsAuthorized && PersonalPageLength(app.User.CurrentInitials) > kPersonalPageLimit)
                    Ui().msgBox(QStringLiteral("Your Personal Message DayBook is getting full.\r"
                                               "Please edit it as soon as possible.  Thank you."));
                if (app.User.IsAuthorized) {
                    const QStringList warnings = PassPhraseWarnings();
                    if (!warnings.isEmpty()) Ui().msgBox(warnings.join(QStringLiteral("\r\n\r\n")), vb::vbExclamation);
                }
                m_host.pagesLogonFinished();
                m_host.otherWindowsCare().restoreHeldWindows();
            }
        } else {
            UpdateLogOffDate();
            m_host.emptyMessageLists();
            window->setWindowTitle(kSessionCaption);
            if (!wasLoggedOn) m_host.showLoggedOffView();
            m_host.applyUserControls();
        }

        // Common end.
        const bool nobody = app.User.CurrentConcierge.isEmpty();
        m_host.setCommandAvailable(cmd::Logon, nobody);
        m_host.setCommandAvailable(cmd::Logoff, !nobody);
        app.LastActivityTime = Clock::now();
        Ui().doEvents();
        m_host.ResizeGrids();
    } catch (const std::exception& e) {
        ShowFormError("Logon", kFormSession, asProcError(e));
    }
}

void MainSession::tmrTimer_Timer() {
    // An earlier tick's idle step may still stand in its warning or its logon dialog: that
    // step decides alone, and this tick is passed over.
    if (m_idleStepRunning) return;
    // The areas' tasks (the staff messages), unless the tick logged the user off. Nor while work
    // holds the log-off (a partner's request, the storing of what came of it): a window they
    // open there would wait for its reader inside the hold, and nobody would be logged off
    // while it stood; they run at the next tick.
    if (idleStep() || LogoffHold::any()) return;
    // What prints and shows follows another desk's switch of card protection within a minute.
    FollowCardProtection();
    for (const MainTimerTaskEntry& task : MainTimerTasks())
        if (task.run) task.run(m_host.window());
}

bool MainSession::idleStep() {
    // A booking waits for the partner, or for its entry to store it: the session goes on, and
    // the step runs again once that is over, outside the booking's own code.
    if (LogoffHold::any()) {
        QPointer<QWidget> window = m_host.window();
        LogoffHold::whenReleased([this, window] {
            if (!window) return;
            // A hold taken again meanwhile has the step wait for it in turn.
            QTimer::singleShot(0, window, [this] {
                if (!m_idleStepRunning) idleStep();
            });
        });
        return false;
    }
    m_idleStepRunning = true;
    struct Done {
        bool& flag;
        ~Done() { flag = false; }
    } done{m_idleStepRunning};
    try {
        return IdleLogoffCheck([this] { idleLogOff(); });
    } catch (const std::exception&) {
        // A tick that fails tries again at the next minute.
        return false;
    }
}

void MainSession::idleLogOff() {
    App().Handover.SkipNextLogon = true;
    // The other windows go before the user does; an unsaved entry waits for its owner.
    m_host.otherWindowsCare().holdOtherWindows();
    QWidget* window = m_host.window();
    if (window->isMinimized()) {
        // The session ends now; only the logon dialog waits until the window is restored.
        Logon(false);
        window->setWindowTitle(kSessionCaption);
        LogonOnRestore = true;
        return;
    }
    window->setWindowTitle(kSessionCaption);
    Logon(true);
}

} // namespace brv
