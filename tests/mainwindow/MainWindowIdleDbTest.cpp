// The idle log-off on the main window's minute timer, on the test clock: the warning once the
// limit is reached, the log-off once it is passed (also after a late tick), OK keeping the
// user, a minimized window whose session ends at once while the logon waits for the restore,
// and the timer running on under a modal window, which the log-off closes.
#include "app/AppState.h"
#include "app/HandoverState.h"
#include "app/LogoffHold.h"
#include "app/OptionState.h"
#include "app/UserState.h"
#include "common/frmWarning.h"
#include "mainwindow/MainCommands.h"
#include "platform/RaisedWindows.h"
#include "platform/Vb.h"
#include "requests/MainTimerTasksUi.h"
#include "support/MainWindowFixture.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <memory>
#include <vector>

using namespace brv;
using namespace brv::test;

class IdleLogoff : public MainWindowFixture {
protected:
    frmSearch& loggedOn() {
        frmSearch& w = load();
        logOn(addStaff("SAM", "Sam User", "SU", Kind::User));
        App().Options.AutoLogoffFlag = true;
        App().Options.AutoLogoffMinutes = 10;
        return w;
    }
    // Ticks after the minutes since the last activity.
    void tickAt(frmSearch& w, int minutes) {
        Clock::set(App().LastActivityTime.addSecs(minutes * 60));
        w.session.tmrTimer_Timer();
        settle();
    }
    // Leaves the desk alone under a modal window in its own event loop and answers the modal
    // windows shown, in order; the window must have been closed by the idle log-off.
    std::vector<QString> idleUnderAModalWindow(bool byTheTick) {
        frmSearch& w = loggedOn();
        w.show();
        QApplication::processEvents();
        if (byTheTick)
            conn->insert("MsgTimer", "TimerID",
                         {{"MsgDateTime", vb::stampText(Clock::now())}, {"ConciergeName", "Sam User"}, {"SentFrom", "Bob Kent"},
                          {"TypeOfMessage", "U"}});
        const QDateTime last = App().LastActivityTime;
        QPointer<QDialog> open;
        bool shown = false;
        int result = -1;
        auto runModal = [&](QDialog* d) {
            shown = true;
            open = d;
            // Nobody touches the desk from here on; a window still up after the log-off ends the wait.
            Clock::set(last.addSecs(12 * 60));
            QTimer::singleShot(5000, d, [d] { d->done(99); });
            result = d->exec();
            return result;
        };
        if (byTheTick) ui->modalHandlers.push_back(runModal);
        queueWarning(false);
        queueCancelledLogon();
        w.tmrTimer->setInterval(20);
        w.tmrTimer->start();
        if (byTheTick) {
            QElapsedTimer waited;
            waited.start();
            while (!(shown && (!open || !open->isVisible())) && waited.elapsed() < 6000)
                QApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
        } else {
            auto* d = new QDialog(&w);
            d->setObjectName("frmQuarter");
            runModal(d);
        }
        w.tmrTimer->stop();
        settle();
        EXPECT_TRUE(shown);
        EXPECT_EQ(result, QDialog::Rejected) << "closed by the idle log-off, not by the wait";
        EXPECT_TRUE(App().User.CurrentConcierge.isEmpty());
        return ui->modalsShown;
    }
    void queueWarning(bool pressOk) {
        ui->modalHandlers.push_back([pressOk](QDialog* d) {
            EXPECT_EQ(d->objectName(), "frmWarning");
            if (pressOk) static_cast<frmWarning*>(d)->cmdResponse->click();
            return QDialog::Accepted;
        });
    }
};

TEST_F(IdleLogoff, WarnsAtTheLimitAndLogsOffAfterIt) {
    frmSearch& w = loggedOn();
    const QDateTime last = App().LastActivityTime;
    tickAt(w, 9);
    EXPECT_TRUE(ui->modalsShown.size() == 1); // only the logon so far
    queueWarning(false);
    tickAt(w, 10);
    EXPECT_EQ(ui->modalsShown.back(), "frmWarning");
    EXPECT_EQ(App().User.CurrentConcierge, "Sam User") << "at the limit the user is only warned";

    QString captionDuringLogon;
    bool keysKeptAfterTheLogoff = false;
    ui->modalHandlers.push_back([&](QDialog* d) {
        EXPECT_EQ(d->objectName(), "frmLogon");
        captionDuringLogon = w.windowTitle();
        // It comes by itself, maybe while somebody types in another program: no keyboard taken.
        keysKeptAfterTheLogoff = KeysKeptFrom(d);
        EXPECT_TRUE(App().User.CurrentConcierge.isEmpty());
        return QDialog::Rejected;
    });
    Clock::set(last.addSecs(11 * 60));
    w.session.tmrTimer_Timer();
    settle();
    EXPECT_EQ(ui->modalsShown, (std::vector<QString>{"frmLogon", "frmWarning", "frmLogon"})) << "one warning only";
    EXPECT_EQ(captionDuringLogon, "The Brevane");
    EXPECT_TRUE(App().User.CurrentConcierge.isEmpty());
    EXPECT_TRUE(App().Handover.SkipNextLogon) << "the activation after the dialog does not open another";
    EXPECT_TRUE(w.commandShown(cmd::Logon));
    EXPECT_TRUE(keysKeptAfterTheLogoff);

    // The logon the user asks for later is shown as any window.
    bool keysKeptAtTheCommand = true;
    ui->modalHandlers.push_back([&](QDialog* d) {
        keysKeptAtTheCommand = KeysKeptFrom(d);
        return QDialog::Rejected;
    });
    w.session.Logon(true);
    settle();
    EXPECT_FALSE(keysKeptAtTheCommand);
}

TEST_F(IdleLogoff, TheAreasTasksRunAfterTheIdleCheckUnlessItLoggedTheUserOff) {
    frmSearch& w = loggedOn();
    // A stand-in in the messages' place, as an area's install registers it.
    auto ticks = std::make_shared<std::vector<QString>>();
    AddTimerTask({MainTimerTask::StaffMessages, [ticks](QWidget* main) {
                      ticks->push_back(main->objectName() + " " + App().User.CurrentConcierge);
                  }});
    tickAt(w, 9);
    EXPECT_EQ(*ticks, (std::vector<QString>{"frmSearch Sam User"}));
    {
        // Work that holds the log-off (a partner's request) opens no window from a tick.
        const LogoffHold partnerRequest;
        tickAt(w, 9);
        EXPECT_EQ(ticks->size(), 1u) << "no task while the log-off is held";
    }
    queueWarning(false);
    ui->modalHandlers.push_back([](QDialog*) { return QDialog::Rejected; });  // nobody logs on
    tickAt(w, 12);
    EXPECT_TRUE(App().User.CurrentConcierge.isEmpty());
    EXPECT_EQ(ticks->size(), 1u) << "the tick that logged the user off runs no task";
}

TEST_F(IdleLogoff, ALateTickWarnsAndLogsOffAtOnce) {
    frmSearch& w = loggedOn();
    tickAt(w, 9);
    queueWarning(false);
    queueLogon(0); // the guest viewer logs on at the dialog
    tickAt(w, 12);
    EXPECT_EQ(ui->modalsShown, (std::vector<QString>{"frmLogon", "frmWarning", "frmLogon"}));
    EXPECT_EQ(App().User.CurrentConcierge, "Guest Viewer");
}

TEST_F(IdleLogoff, OkInTheWarningKeepsTheUser) {
    frmSearch& w = loggedOn();
    queueWarning(true);
    tickAt(w, 10);
    EXPECT_EQ(App().LastActivityTime, Clock::now());
    tickAt(w, 5);
    EXPECT_EQ(App().User.CurrentConcierge, "Sam User");
    EXPECT_EQ(ui->modalsShown.size(), 2u);
}

TEST_F(IdleLogoff, NothingHappensWhileNobodyIsLoggedOnOrTheSwitchIsOff) {
    frmSearch& w = loggedOn();
    App().Options.AutoLogoffFlag = false;
    tickAt(w, 30);
    EXPECT_EQ(App().User.CurrentConcierge, "Sam User");
    App().Options.AutoLogoffFlag = true;
    w.CommandBarMain_Execute(cmd::Logoff);
    tickAt(w, 30);
    EXPECT_EQ(ui->modalsShown.size(), 1u);
}

TEST_F(IdleLogoff, AMinimizedWindowEndsTheSessionAtOnceAndAsksWhenRestored) {
    frmSearch& w = loggedOn();
    queueWarning(false);
    tickAt(w, 10);
    w.setWindowState(Qt::WindowMinimized);
    const QDateTime last = App().LastActivityTime;
    Clock::set(last.addSecs(11 * 60));
    w.session.tmrTimer_Timer();
    // The user is gone and the log-off recorded, but no dialog opens on a minimized window.
    EXPECT_TRUE(App().User.CurrentConcierge.isEmpty());
    EXPECT_EQ(App().User.CurrentConciergeID, 0);
    EXPECT_EQ(scalar("SELECT OffDateTime FROM LoggedOn WHERE Workstation = 'DESK-1'").toString(), "2026/12/13 09:41");
    EXPECT_EQ(w.windowTitle(), "The Brevane");
    EXPECT_TRUE(w.session.LogonOnRestore);
    EXPECT_EQ(ui->modalsShown.size(), 2u);
    QApplication::processEvents();
    EXPECT_EQ(ui->modalsShown.size(), 2u);

    queueLogon(addStaff("ADA", "Ada Admin", "AA", Kind::Admin));
    w.setWindowState(Qt::WindowNoState);
    QApplication::processEvents();
    settle();
    EXPECT_EQ(ui->modalsShown.back(), "frmLogon");
    EXPECT_FALSE(w.session.LogonOnRestore);
    EXPECT_EQ(App().User.CurrentConcierge, "Ada Admin");
}

// Each window stands in its own event loop, as the desk shows it, with the minute timer made
// short: a window opened from the main window, and the messenger a tick itself opened.
TEST_F(IdleLogoff, TheTimerRunsOnUnderAModalWindowAndClosesIt) {
    EXPECT_EQ(idleUnderAModalWindow(false), (std::vector<QString>{"frmLogon", "frmWarning", "frmLogon"}));
}

TEST_F(IdleLogoff, TheTimerRunsOnUnderTheMessengerATickOpenedAndClosesIt) {
    EXPECT_EQ(idleUnderAModalWindow(true), (std::vector<QString>{"frmLogon", "frmPresentMsg", "frmWarning", "frmLogon"}));
}

// A notice of the logon left standing holds nothing: the idle minutes pass again, the desk logs
// off whole (title, commands and user alike) and asks for the next logon; whether that logon
// followed an idle log-off or began with a window's command while nobody was logged on.
TEST_F(IdleLogoff, ANoticeOfTheLogonLeftStandingKeepsNobodyLoggedOn) {
    // A site still on the built-in pass phrase: every administrator's logon says so.
    writeMachineSettings(false, false);
    frmSearch& w = load();
    const qint32 ada = addStaff("ADA", "Ada Admin", "AA", Kind::Admin);
    logOn(ada);
    App().Options.AutoLogoffFlag = true;
    App().Options.AutoLogoffMinutes = 10;
    w.show();
    for (const bool byACommand : {false, true}) {
        SCOPED_TRACE(byACommand ? "a logon begun by a window's command" : "the logon after an idle log-off");
        bool ended = false;
        int notices = 0;
        ui->whileBoxShows = [&](const ShownMessage& m) {
            if (!m.text.contains("pass phrase") || notices++) return;
            // Ada logs on and walks away from the notice.
            Clock::set(App().LastActivityTime.addSecs(12 * 60));
            w.tmrTimer->setInterval(50);
            w.tmrTimer->start();
            ended = StandingBox(4000);
            w.tmrTimer->stop();
        };
        queueLogon(ada);
        queueWarning(false);
        queueCancelledLogon();
        if (byACommand) {
            w.CommandBarMain_Execute(cmd::Logoff);
            asDelivered(&w, [&] { w.Form_Activate(); });
        } else {
            queueWarning(false);
            std::rotate(ui->modalHandlers.begin(), ui->modalHandlers.end() - 1, ui->modalHandlers.end());
            tickAt(w, 12);
            settle();
        }
        settle();
        ui->whileBoxShows = nullptr;
        EXPECT_TRUE(ended) << "the idle log-off ended the notice";
        EXPECT_TRUE(App().User.CurrentConcierge.isEmpty());
        EXPECT_EQ(w.windowTitle(), "The Brevane");
        EXPECT_TRUE(w.commandShown(cmd::Logon));
        EXPECT_FALSE(w.commandShown(cmd::Logoff));
        logOn(ada);
    }
}
