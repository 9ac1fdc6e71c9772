// The main window's minute timer and its Retrieve button drive the staff messages: a tick
// presents a due urgent message into the Messages tab's list after the idle check, a tick that
// logs the user off presents nothing, and the button asks for its right.
#include "app/OptionState.h"
#include "messaging/MessagesPageUi.h"
#include "messaging/MessageCycleUi.h"
#include "messaging/frmFakeMsgbox.h"
#include "messaging/frmPresentMsg.h"
#include "platform/FlexGrid.h"
#include "platform/RaisedWindows.h"
#include "platform/Vb.h"
#include "support/Controls.h"
#include "support/DeskProcesses.h"
#include "support/MainWindowFixture.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QTimer>
#include <QDeadlineTimer>
#include <QWindow>
#include <cstdio>

using namespace brv;
using namespace brv::test;

class MainTimerMessages : public MainWindowFixture {
protected:
    qint32 urgentFor(const QString& name) {
        return qint32(conn->insert("MsgTimer", "TimerID",
                                   {{"MsgDateTime", vb::stampText(Clock::now())}, {"ConciergeName", name},
                                    {"SentFrom", "Bob Kent"}, {"TypeOfMessage", "U"}}));
    }
};

TEST_F(MainTimerMessages, ATickPresentsAfterTheIdleCheckAndNotAfterALogOff) {
    frmSearch& w = load();
    logOn(addStaff("SAM", "Sam User", "SU", Kind::User));
    const qint32 id = urgentFor("Sam User");
    ui->modalHandlers.push_back([](QDialog* d) {
        auto* m = qobject_cast<frmPresentMsg*>(d);
        EXPECT_NE(m, nullptr);
        if (m) m->cmdRead_Click();
        return 1;
    });
    w.session.tmrTimer_Timer();
    EXPECT_EQ(ui->modalsShown.back(), "frmPresentMsg");
    EXPECT_EQ(w.grdSearch[4]->textMatrix(1, 5), QString::number(id));
    EXPECT_EQ(MessageCycle::of(&w).MessageTickCount, 1);

    // Idle past the limit: the tick logs off and goes no further.
    urgentFor("Sam User");
    App().Options.AutoLogoffFlag = true;
    App().Options.AutoLogoffMinutes = 10;
    Clock::set(App().LastActivityTime.addSecs(11 * 60));
    ui->modalHandlers.push_back([](QDialog* d) { return d->objectName() == "frmWarning" ? 1 : 0; });
    queueCancelledLogon();
    w.session.tmrTimer_Timer();
    settle();
    EXPECT_EQ(ui->modalsShown.back(), "frmLogon");
    EXPECT_EQ(MessageCycle::of(&w).MessageTickCount, 1);
    EXPECT_EQ(w.grdSearch[4]->rows(), 1);  // the log-off emptied the list
}

TEST_F(MainTimerMessages, TheRetrieveButtonAsksForTheMessagesRight) {
    load();
    logOn(addStaff("SAM", "Sam User", "SU", Kind::User));
    tabPage<MessagesPage>(MainList::Messages)->pbMailAlert->click();
    EXPECT_EQ(ui->last().text, "You are not authorized to use any Messaging Tab Features.");
    logOn(addStaff("KIM", "Kim Lee", "KL", Kind::User, {{"Messages", "1"}}));
    tabPage<MessagesPage>(MainList::Messages)->pbMailAlert->click();
    EXPECT_EQ(ui->last().text, "You have no messages at this time.");
}

// What a tick raises comes by itself, maybe while somebody types in another program on the same
// display: the messenger and the count's question take no keyboard from it, and the keys that
// reach them all the same (Space, Return, Enter, a letter, Tab: the display here hands a new window
// the keyboard, as some desktops do) answer nothing. A click in them is the user's, and their
// buttons work as ever.
TEST_F(MainTimerMessages, WhatATickRaisesAnswersNoKeyTypedForAnotherWindow) {
    frmSearch& w = load();
    logOn(addStaff("SAM", "Sam User", "SU", Kind::User));
    const auto typed = [](QWidget* window) {
        window->show();
        QApplication::processEvents();
        EXPECT_TRUE(window->testAttribute(Qt::WA_ShowWithoutActivating)) << window->objectName().toStdString();
        const std::pair<int, const char*> keys[] = {{Qt::Key_Space, " "}, {Qt::Key_Return, "\r"}, {Qt::Key_Enter, "\r"},
                                                    {Qt::Key_R, "r"},     {Qt::Key_Tab, "\t"},    {Qt::Key_Space, " "},
                                                    {Qt::Key_Tab, "\t"},  {Qt::Key_Return, "\r"}};
        for (const auto& [key, text] : keys) {
            QWidget* to = QApplication::focusWidget() ? QApplication::focusWidget() : window;
            for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
                QKeyEvent event(type, key, key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier, QString::fromLatin1(text));
                QApplication::sendEvent(to, &event);
            }
            QApplication::processEvents();
        }
    };
    // An urgent message about an entry: its messenger offers to tell the others it is done.
    const auto entry = qint32(conn->insert("LogBook", "LogID", {{"FirstName", "Jo"}, {"LastName", "Smith"},
                                                                 {"EntryType", "Dinner"}, {"ReferDate", "2026/12/14"}}));
    const qint32 urgent = urgentFor("Sam User");
    conn->execute("UPDATE MsgTimer SET LogbookID = ? WHERE TimerID = ?", {entry, urgent});
    frmPresentMsg::Disposition afterKeys = frmPresentMsg::Disposition::Read, afterClick = {};
    QString afterKeysShown;
    ui->modalHandlers.push_back([&](QDialog* d) {
        auto* m = qobject_cast<frmPresentMsg*>(d);
        typed(m);

        afterKeys = m->disposition();
        afterKeysShown = (m->replyPanelOpen() ? QStringLiteral("the reply panel open: ") : QString()) + m->txtMessageText->toPlainText();
        test::MouseClick(m->cmdRead);
        afterClick = m->disposition();
        return m->result();
    });
    w.session.tmrTimer_Timer();
    EXPECT_EQ(afterKeys, frmPresentMsg::Disposition::None);
    EXPECT_EQ(afterKeysShown, QString()) << "the keys did nothing in the messenger";
    EXPECT_EQ(afterClick, frmPresentMsg::Disposition::Read);

    // The fifth tick's question with two messages waiting: left to its minute, it is No.
    for (const char* due : {"2026/12/13 08:00", "2026/12/13 08:10"})
        conn->insert("MsgTimer", "TimerID", {{"MsgDateTime", QString(due)}, {"ConciergeName", "Sam User"}, {"SentFrom", "Bob Kent"}});
    MessageCycle::of(&w).MessageTickCount = 4;
    QString answer;
    ui->modalHandlers.push_back([&](QDialog* d) {
        auto* p = qobject_cast<frmFakeMsgbox*>(d);
        typed(p);
        answer = p->answer();
        p->tmrTimer_Timer();
        return p->result();
    });
    w.session.tmrTimer_Timer();
    EXPECT_EQ(answer, QString());
    EXPECT_EQ(ui->modalsShown.back(), "frmFakeMsgbox") << "nothing presented after the question";
}

// A box or window the user asks for from such a window (a click on one of its buttons) is the
// user's: it is shown as any other.
TEST_F(MainTimerMessages, AWindowOpenedByAClickInARaisedOneIsTheUsers) {
    frmSearch& w = load();
    logOn(addStaff("SAM", "Sam User", "SU", Kind::User));
    urgentFor("Sam User");
    bool keptInTheMessenger = false, keptFromTheReply = true;
    ui->modalHandlers.push_back([&](QDialog* d) {
        auto* m = qobject_cast<frmPresentMsg*>(d);
        m->show();
        keptInTheMessenger = KeysKeptFrom(m);
        test::MouseClick(m->cmdReply);
        test::MouseClick(m->cmdSendReply);  // no reply typed: a box says so
        keptFromTheReply = ui->last().unbidden;
        m->cmdRead_Click();
        return m->result();
    });
    w.session.tmrTimer_Timer();
    EXPECT_TRUE(keptInTheMessenger);
    EXPECT_EQ(ui->last().text, "Please enter your reply.");
    EXPECT_FALSE(keptFromTheReply);

    // The count's question answered by a click on Yes: the messages it presents are the user's.
    for (const char* due : {"2026/12/13 08:00", "2026/12/13 08:10"})
        conn->insert("MsgTimer", "TimerID", {{"MsgDateTime", QString(due)}, {"ConciergeName", "Sam User"}, {"SentFrom", "Bob Kent"}});
    MessageCycle::of(&w).MessageTickCount = 4;
    bool keptInTheQuestion = false, keptInThePresented = true;
    ui->modalHandlers.push_back([&](QDialog* d) {
        auto* q = qobject_cast<frmFakeMsgbox*>(d);
        q->show();
        keptInTheQuestion = KeysKeptFrom(q);
        test::MouseClick(q->cmdResponse[0]);
        return q->result();
    });
    for (int i = 0; i < 2; ++i)
        ui->modalHandlers.push_back([&](QDialog* d) {
            auto* m = qobject_cast<frmPresentMsg*>(d);
            keptInThePresented = keptInThePresented && KeysKeptFrom(m);
            m->cmdRead_Click();
            return m->result();
        });
    w.session.tmrTimer_Timer();
    EXPECT_TRUE(keptInTheQuestion);
    EXPECT_FALSE(keptInThePresented);
}

namespace {

void runEventsFor(int ms) {
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < ms) QApplication::processEvents(QEventLoop::AllEvents, 20);
}

// Whether a window manager runs on the X display (it decides who gets the keyboard).
bool WindowManagerRuns() {
    QProcess xprop;
    xprop.start(QStringLiteral("xprop"), {QStringLiteral("-root"), QStringLiteral("_NET_SUPPORTING_WM_CHECK")});
    if (!xprop.waitForFinished(5000)) return false;
    return xprop.readAllStandardOutput().contains("window id");
}

const QByteArray kOtherProgramReady = "other program typing";

} // namespace

// The other program: a window with a text box that holds the keyboard. Asked "status" on its
// input, it says whether it holds the keyboard still; "quit" ends it. Run only by the test below,
// as a program of its own.
TEST(AnotherProgramOnTheDisplay, DISABLED_Types) {
    if (!qEnvironmentVariableIsSet("BREVANE_OTHER_PROGRAM")) GTEST_SKIP() << "run by the test below";
    QWidget window;
    window.setWindowTitle(QStringLiteral("Another program"));
    auto* typing = new QLineEdit(&window);
    window.resize(300, 80);
    window.show();
    window.activateWindow();
    typing->setFocus();
    runEventsFor(500);
    std::printf("%s\n", kOtherProgramReady.constData());
    std::fflush(stdout);
    QEventLoop loop;
    QSocketNotifier input(0, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, &loop, [&] {
        char line[64] = {};
        if (!std::fgets(line, sizeof line, stdin) || QByteArray(line).startsWith("quit")) return loop.quit();
        std::printf("holds the keyboard: %d\n", window.isActiveWindow() ? 1 : 0);
        std::fflush(stdout);
    });
    QTimer::singleShot(60000, &loop, &QEventLoop::quit);
    loop.exec();
}

// Somebody types in another program on the same display while the minute timer presents an
// urgent message, and later the count of messages while the desk's window is minimized: the window
// is restored for the question, but the keyboard stays with that program, at the messenger and
// during and after the question (left to its minute), so that nothing typed there lands in the
// desk's window nor keeps the user who left logged on.
TEST_F(MainTimerMessages, TheWindowRestoredForTheCountLeavesTheKeyboardWithAnotherProgram) {
    if (QGuiApplication::platformName() != QLatin1String("xcb") || !WindowManagerRuns())
        GTEST_SKIP() << "needs an X display with a window manager";
    frmSearch& w = load();
    logOn(addStaff("SAM", "Sam User", "SU", Kind::User));
    w.show();
    runEventsFor(300);

    QProcess other;
    const QByteArray said = StartOtherProgram(other, QStringLiteral("AnotherProgramOnTheDisplay.DISABLED_Types"),
                                              QStringLiteral("BREVANE_OTHER_PROGRAM"), kOtherProgramReady);
    ASSERT_TRUE(said.contains(kOtherProgramReady)) << said.toStdString();
    runEventsFor(300);
    // Whether the other program holds the keyboard, as it tells.
    const auto otherHoldsTheKeyboard = [&other] {
        other.readAllStandardOutput();
        other.write("status\n");
        QByteArray answer;
        const QDeadlineTimer asked(10000);
        while (!answer.contains('\n') && !asked.hasExpired()) {
            other.waitForReadyRead(100);
            answer += other.readAllStandardOutput();
        }
        return answer.contains("holds the keyboard: 1");
    };
    ASSERT_TRUE(otherHoldsTheKeyboard());
    const auto focused = [] {
        QWindow* focus = QGuiApplication::focusWindow();
        return focus ? focus->objectName() + QLatin1Char('|') + focus->title() : QString();
    };
    // A window's modal run: shown for a while, then answered; `seen` is left empty when the other
    // program kept the keyboard meanwhile, or names the window that took it.
    const auto notingTheKeyboard = [&](QString& seen, auto answer) {
        return [&, answer](QDialog* d) {
            d->show();
            runEventsFor(800);
            seen = otherHoldsTheKeyboard() ? QString() : focused() + QStringLiteral(" (the other program lost it)");
            answer(d);
            return d->result();
        };
    };

    // An urgent message while the window stands: the messenger leaves the keyboard where it is.
    urgentFor("Sam User");
    QString focusedAtTheMessenger = QStringLiteral("not shown");
    ui->modalHandlers.push_back(notingTheKeyboard(focusedAtTheMessenger, [](QDialog* d) { qobject_cast<frmPresentMsg*>(d)->cmdRead_Click(); }));
    w.session.tmrTimer_Timer();
    runEventsFor(500);
    EXPECT_EQ(focusedAtTheMessenger, QString()) << "the keyboard taken by the messenger";
    EXPECT_TRUE(otherHoldsTheKeyboard()) << "the keyboard taken after the messenger by " << focused().toStdString();

    w.showMinimized();
    runEventsFor(500);
    ASSERT_TRUE(otherHoldsTheKeyboard());

    for (const char* due : {"2026/12/13 08:00", "2026/12/13 08:10"})
        conn->insert("MsgTimer", "TimerID", {{"MsgDateTime", QString(due)}, {"ConciergeName", "Sam User"}, {"SentFrom", "Bob Kent"}});
    MessageCycle::of(&w).MessageTickCount = 4;
    QString focusedDuring = QStringLiteral("not asked");
    ui->modalHandlers.push_back(notingTheKeyboard(focusedDuring, [](QDialog* d) { qobject_cast<frmFakeMsgbox*>(d)->tmrTimer_Timer(); }));
    w.session.tmrTimer_Timer();
    runEventsFor(800);
    EXPECT_FALSE(w.isMinimized()) << "restored for the question";
    EXPECT_EQ(focusedDuring, QString()) << "the keyboard taken while the question stood";
    EXPECT_TRUE(otherHoldsTheKeyboard()) << "the keyboard taken after the question by " << focused().toStdString();
    // Somebody goes on typing in the other program (xdotool types as the keyboard would): nothing
    // of it is the desk's, and the user who left is not kept logged on by it.
    if (!QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty()) {
        const QDateTime stamp = App().LastActivityTime;
        Clock::advance(60);
        QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("40"),
                                                      QStringLiteral("good morning")});
        QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("Return")});
        runEventsFor(1000);
        const auto* box = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        EXPECT_EQ(App().LastActivityTime, stamp) << "typed into the desk's " << (box ? box->objectName().toStdString() + ": " + box->text().toStdString() : std::string());
    }
    other.write("quit\n");
    other.closeWriteChannel();
    other.waitForFinished(30000);
}

// The main window restored for the count is kept from keys until the user clicks in it; clicked,
// minimized and restored by the count once more, it is kept again. Then the idle log-off and a
// logon at the desk: the main window the logon gives the user who logged on takes their keys.
TEST_F(MainTimerMessages, TheMainWindowTakesKeysAgainAfterALogonAtTheDesk) {
    frmSearch& w = load();
    const qint32 sam = addStaff("SAM", "Sam User", "SU", Kind::User);
    logOn(sam);
    w.show();
    QApplication::processEvents();
    for (const char* due : {"2026/12/13 08:00", "2026/12/13 08:10"})
        conn->insert("MsgTimer", "TimerID", {{"MsgDateTime", QString(due)}, {"ConciergeName", "Sam User"}, {"SentFrom", "Bob Kent"}});
    const auto restoredForTheCount = [&] {
        w.showMinimized();
        QApplication::processEvents();
        ASSERT_TRUE(w.isMinimized());
        MessageCycle::of(&w).MessageTickCount = 4;
        ui->modalHandlers.push_back([](QDialog* d) {
            auto* p = qobject_cast<frmFakeMsgbox*>(d);
            EXPECT_NE(p, nullptr);
            if (p) p->tmrTimer_Timer();
            return p ? p->result() : 0;
        });
        w.session.tmrTimer_Timer();
        QApplication::processEvents();
        EXPECT_FALSE(w.isMinimized());
    };
    restoredForTheCount();
    EXPECT_TRUE(KeysKeptFrom(&w)) << "restored by the desk";
    test::MouseClick(&w);
    EXPECT_FALSE(KeysKeptFrom(&w)) << "clicked by the user";
    restoredForTheCount();
    EXPECT_TRUE(KeysKeptFrom(&w)) << "restored by the desk once more";

    App().Options.AutoLogoffFlag = true;
    App().Options.AutoLogoffMinutes = 10;
    queueLogon(sam);
    idleTick();
    QApplication::processEvents();
    EXPECT_EQ(App().User.CurrentConcierge, "Sam User");
    EXPECT_FALSE(KeysKeptFrom(&w)) << "the user logged on at the desk, whose keys the main window takes";
}
