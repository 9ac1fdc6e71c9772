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
#include "platform/RaisedWindows.h"
#include "platform/RunningHandlers.h"
#include "platform/UiService.h"
#include "platform/Vb.h"
#include "requests/CommandIds.h"
#include "requests/MainTimerTasksUi.h"
#include "requests/frmLogon.h"
#include "security/LogonRecords.h"
#include "security/modCryption.h"

#include <QApplication>
#include <QDialog>
#include <QLocale>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <optional>
#include <utility>

namespace brv {

namespace {

const QString kFormSession = QStringLiteral("frmSearch");
const QString kSessionCaption = QStringLiteral("The Brevane");

} // namespace

void MainSession::Logon(bool logOn) {
    if (!logOn) {
        logOff();
        return;
    }
    // One logon at a time: the dialog's own event loop may bring another request.
    if (m_logonRunning || m_stopped) return;
    if (AtOutermostLevel() && !oldSessionWindowShown()) runLogon();
    else wantWork(true, false);
}

void MainSession::endSession() {
    AppState& app = App();
    const bool wasLoggedOn = !app.User.CurrentConcierge.isEmpty();
    m_host.setCommandAvailable(cmd::QueryMaster, false);
    m_host.emptyEveryList();
    app.User = UserState{};
    if (!wasLoggedOn) return;
    // Handlers standing in a wait since before belong to the user who left: what they go on to
    // show after their wait is not shown. This one carries on for nobody, or for the next logon.
    EndHandlerSession();
    ++m_sessions;
    m_host.showLoggedOffView();
}

void MainSession::dressLoggedOff() {
    m_host.emptyMessageLists();
    m_host.window()->setWindowTitle(kSessionCaption);
    m_host.applyUserControls();
    setLogonCommands();
}

void MainSession::setLogonCommands() {
    const bool nobody = App().User.CurrentConcierge.isEmpty();
    m_host.setCommandAvailable(cmd::Logon, nobody);
    m_host.setCommandAvailable(cmd::Logoff, !nobody);
    App().LastActivityTime = Clock::now();
}

void MainSession::logOff() {
    try {
        const bool wasLoggedOn = !App().User.CurrentConcierge.isEmpty();
        endSession();
        UpdateLogOffDate();
        if (!wasLoggedOn) m_host.showLoggedOffView();
        dressLoggedOff();
        Ui().doEvents();
        m_host.ResizeGrids();
    } catch (const std::exception& e) {
        ShowFormError("Logon", kFormSession, asProcError(e));
    }
}

void MainSession::runLogon() {
    m_logonRunning = true;
    m_logonWanted = false;
    struct Done {
        bool& flag;
        ~Done() { flag = false; }
    } done{m_logonRunning};
    if (!AtOutermostLevel()) ++m_logonsBegunInside;
    AppState& app = App();
    QWidget* window = m_host.window();
    try {
        // The window is logged off while the dialog is open, and a cancel leaves it so.
        endSession();
        const quint64 session = m_sessions;
        // After an idle log-off the dialog comes by itself, maybe while somebody types in another
        // program: it takes no keyboard from it until the user brings it forward.
        std::optional<RaisedByTheDesk> unbidden;
        if (std::exchange(m_logonAfterIdle, false) && !DeliveringUserInput()) unbidden.emplace();
        const auto result = OpenModal(win::frmLogon, window);
        unbidden.reset();
        // Only a dialog that ended in a logon logs anybody on.
        if (!result || *result != QDialog::Accepted) app.User = UserState{};
        if (app.User.CurrentConcierge.isEmpty()) {
            dressLoggedOff();
        } else {
            // Nothing is left to skip: the next activation with nobody logged on asks again.
            app.Handover.SkipNextLogon = false;
            // Logged on at the desk: the main window, kept from keys since the desk restored it
            // by itself, is the user's again.
            GiveKeysBack(window);
            // The whole of the user's session before any notice: a log-off that comes while a
            // notice stands finds the window saying the same user everywhere.
            window->setWindowTitle(kSessionCaption + " - " + app.User.CurrentConcierge + " - " +
                                   QLocale().toString(Clock::today(), QLocale::LongFormat));
            GetWorkPath();
            m_host.pagesLoggedOn();
            m_host.applyUserControls();
            if (app.User.IsAuthorized && app.Options.MapPointInstalled) m_host.offerMap();
            setLogonCommands();
            if (!logonNotices(session)) return;
            m_host.pagesLogonFinished();
            // Windows held for this user come back once the logon has returned.
            wantWork(false, true);
        }
        Ui().doEvents();
        m_host.ResizeGrids();
    } catch (const std::exception& e) {
        ShowFormError("Logon", kFormSession, asProcError(e));
    }
}

bool MainSession::logonNotices(quint64 session) {
    const AppState& app = App();
    // A notice left standing holds nothing: the idle log-off may end it, and the logon stops.
    if (app.User.IsAuthorized && PersonalPageLength(app.User.CurrentInitials) > kPersonalPageLimit)
        Ui().msgBox(QStringLiteral("Your Personal Message DayBook is getting full.\r"
                                   "Please edit it as soon as possible.  Thank you."));
    if (session != m_sessions) return false;
    if (App().User.IsAuthorized) {
        const QStringList warnings = PassPhraseWarnings();
        if (!warnings.isEmpty()) Ui().msgBox(warnings.join(QStringLiteral("\r\n\r\n")), vb::vbExclamation);
    }
    return session == m_sessions;
}

void MainSession::wantWork(bool logon, bool giveBack) {
    m_logonWanted = m_logonWanted || logon;
    m_giveBackWanted = m_giveBackWanted || giveBack;
    if (!m_starter) {
        m_starter = new QTimer(m_host.window());
        m_starter->setSingleShot(true);
        QObject::connect(m_starter, &QTimer::timeout, m_host.window(), [this] { startWaitingWork(); });
    }
    if (!m_starter->isActive()) m_starter->start(0);
}

bool MainSession::oldSessionWindowShown() const {
    for (const QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && WindowOfEndedSession(w)) return true;
    return false;
}

void MainSession::stop() {
    m_stopped = true;
    m_logonWanted = m_giveBackWanted = false;
    if (m_starter) m_starter->stop();
}

void MainSession::startWaitingWork() {
    if (!workWaiting() || m_stopped) return;
    // A wait the log-off could not end (a program run, a mail being sent) returns in its own
    // bounded time; the desk shows nobody logged on meanwhile.
    if (m_logonRunning || !AtOutermostLevel() || oldSessionWindowShown()) {
        m_starter->start(50);
        return;
    }
    if (m_logonWanted) {
        m_logonWanted = false;
        if (App().User.CurrentConcierge.isEmpty()) {
            if (m_host.window()->isMinimized()) {
                // The user restoring the window asks for the logon.
                m_logonAfterIdle = false;
                LogonOnRestore = true;
            } else {
                runLogon();
            }
        }
    } else if (m_giveBackWanted) {
        m_giveBackWanted = false;
        m_host.otherWindowsCare().restoreHeldWindows();
    }
    if (workWaiting()) m_starter->start(0);
}

void MainSession::tmrTimer_Timer() {
    // An earlier tick's idle step may still stand in its warning or its logon dialog: that
    // step decides alone, and this tick is passed over. Nor does a tick do anything while the
    // program ends at a user's word or names the entries it discards: its boxes stand for
    // whoever is at the desk, and nobody is logged off under them.
    if (m_idleStepRunning || ending()) return;
    // Whatever the tick shows (the warning, the staff messages, their notices) comes by itself.
    const RaisedByTheDesk unbidden;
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

bool MainSession::ending() const { return m_stopped || m_host.otherWindowsCare().discarding(); }

bool MainSession::idleStep() {
    if (ending()) return false;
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
    const RaisedByTheDesk unbidden;
    try {
        return IdleLogoffCheck([this] { idleLogOff(); });
    } catch (const std::exception&) {
        // A tick that fails tries again at the next minute.
        return false;
    }
}

void MainSession::idleLogOff() {
    // The other windows go before the user does: every box and modal window of the session is
    // ended, so that its wait returns as the handlers unwind; an unsaved entry waits for its
    // owner. The user's session ends here and now.
    App().Handover.SkipNextLogon = true;
    m_host.otherWindowsCare().holdOtherWindows();
    QWidget* window = m_host.window();
    if (window->isMinimized()) {
        // Only the logon dialog waits until the window is restored.
        logOff();
        LogonOnRestore = true;
        return;
    }
    endSession();
    dressLoggedOff();
    // The next logon begins once everything of the session that ended has returned.
    m_logonAfterIdle = true;
    wantWork(true, false);
}

} // namespace brv
