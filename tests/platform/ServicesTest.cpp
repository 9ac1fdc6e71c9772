// The small services that stand in for the workstation: where the start-up text comes from,
// the folders, the clock, and the check for a running copy of the program.
#include "platform/Clock.h"
#include "platform/Folders.h"
#include "platform/Launcher.h"
#include "platform/RunningCopy.h"
#include "platform/StartupSource.h"
#include "platform/SystemInfo.h"
#include "platform/QtUiService.h"
#include "platform/RaisedWindows.h"
#include "platform/RunningHandlers.h"
#include "support/NamedPipe.h"
#include "support/TestDb.h"

#include <QDir>
#include <cstdio>
#include <QAccessible>
#include <QTimer>
#include <QWindow>
#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QLocalSocket>
#include <QMainWindow>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QLabel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <future>
#include <gtest/gtest.h>

using namespace brv;

TEST(StartupSource, CommandLineThenEnvironmentThenFile) {
    test::TempHome home;
    qunsetenv("BREVANE_STARTUP");
    StartupSource::setCommandLine({});
    EXPECT_FALSE(StartupSource::read().has_value());

    Folders::ensure(Folders::userConfig());
    QFile f(StartupSource::filePath());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("  FILEconnNetworkPath:/f/\n");
    f.close();
    EXPECT_EQ(StartupSource::read(), QString("FILEconnNetworkPath:/f/"));

    qputenv("BREVANE_STARTUP", "ENV1connNetworkPath:/e/");
    EXPECT_EQ(StartupSource::read(), QString("ENV1connNetworkPath:/e/"));

    StartupSource::setCommandLine({"brevane", "--startup=CMD1connNetworkPath:/c/"});
    EXPECT_EQ(StartupSource::read(), QString("CMD1connNetworkPath:/c/"));
    StartupSource::setCommandLine({"brevane", "--startup", "CMD2connNetworkPath:/c/"});
    EXPECT_EQ(StartupSource::read(), QString("CMD2connNetworkPath:/c/"));
    StartupSource::setCommandLine({});
    qunsetenv("BREVANE_STARTUP");
}

TEST(Folders, UseTheXdgFoldersAndForwardSlashes) {
    test::TempHome home;
    EXPECT_EQ(Folders::userData(), home.path() + "/home/data/Orvenna/Brevane/");
    EXPECT_EQ(Folders::userConfig(), home.path() + "/home/config/Orvenna/Brevane/");
    EXPECT_EQ(Folders::commonData(), home.path() + "/system/data/Orvenna/Brevane/");
    EXPECT_EQ(Folders::systemConfig(), home.path() + "/system/config/Orvenna/Brevane/");
    EXPECT_EQ(Folders::withSlash("\\\\host\\share\\Desk\\"), "//host/share/Desk/");
    EXPECT_EQ(Folders::withSlash("/srv/desk"), "/srv/desk/");
}

TEST(Clock, TestsFixAndAdvanceIt) {
    const QDateTime fixed(QDate(2026, 12, 13), QTime(23, 59, 30));
    Clock::set(fixed);
    EXPECT_EQ(Clock::now(), fixed);
    Clock::advance(60);
    EXPECT_EQ(Clock::today(), QDate(2026, 12, 14));
    Clock::release();
    EXPECT_LE(qAbs(Clock::now().secsTo(QDateTime::currentDateTime())), 2);
}

// The window activator the desk installs at start (the common layer's install, which this
// program does not link), for the length of one test.
namespace {
struct DeskWindowActivator {
    DeskWindowActivator() { RunningCopy::setWindowActivator(ActivateTopLevelWindows); }
    ~DeskWindowActivator() { RunningCopy::setWindowActivator({}); }
};
} // namespace

TEST(RunningCopy, ASecondCopyBringsTheFirstCopysWindowForward) {
    DeskWindowActivator activator;
    QTemporaryDir dir;
    ProgramIdentity id{dir.path(), "TheBVM", "brevane"};
    SystemInfo::setProgram(id);
    EXPECT_FALSE(RunningCopy::anotherCopyRunning("TheBVM"));

    auto first = RunningCopy::listen("TheBVM");
    QMainWindow window;
    window.setWindowTitle("The Brevane - Jane Doe - Sunday, December 13, 2026");
    window.showMinimized();

    // The second copy asks from another thread while this one serves the socket.
    auto ask = [](const QString& prefix) {
        return std::async(std::launch::async, [prefix] {
            return std::pair{RunningCopy::anotherCopyRunning("TheBVM"),
                             RunningCopy::activateRunningWindow("TheBVM", prefix)};
        });
    };
    auto wait = [](auto& future) {
        while (future.wait_for(std::chrono::milliseconds(5)) != std::future_status::ready)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        return future.get();
    };
    auto found = ask("The Brevane");
    EXPECT_EQ(wait(found), (std::pair{true, true}));
    EXPECT_FALSE(window.isMinimized());
    auto missing = ask("The BV Maintenance");
    EXPECT_EQ(wait(missing), (std::pair{true, false}));
    SystemInfo::reset();
}

TEST(RunningCopy, ARunningCopysSocketIsKeptAndALeftOverOneTakenOver) {
    QTemporaryDir dir;
    SystemInfo::setProgram({dir.path(), "TheBVM", "brevane"});
    const QString name = RunningCopy::socketName("TheBVM");
    auto reachable = [&] {
        QLocalSocket socket;
        socket.connectToServer(name);
        return socket.waitForConnected(1000);
    };
    {
        auto first = RunningCopy::listen("TheBVM");
        ASSERT_TRUE(first->isListening());
        {
            auto second = RunningCopy::listen("TheBVM");
            EXPECT_FALSE(second->isListening());
        }
        EXPECT_TRUE(first->isListening());
        EXPECT_TRUE(reachable());
    }
    EXPECT_FALSE(reachable());

    // A socket file left behind by a copy that ended abnormally.
    QFile left(QDir::tempPath() + "/" + name);
    ASSERT_TRUE(left.open(QIODevice::WriteOnly));
    left.close();
    auto again = RunningCopy::listen("TheBVM");
    EXPECT_TRUE(again->isListening());
    EXPECT_TRUE(reachable());
    SystemInfo::reset();
}

TEST(Folders, CreateEmptyFileGivesTheDesksErrorNumbers) {
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder"));
    QFile existing(dir.path() + "/old.txt");
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.write("text");
    existing.close();
    const struct { QString path; long error; } cases[] = {
        {dir.path() + "/new.txt", 0},
        {dir.path() + "/old.txt", 0},          // emptied
        {dir.path() + "/folder", 75},          // a folder refuses a file of its name
        {dir.path() + "/missing/new.txt", 76}, // the folder does not exist
    };
    for (const auto& c : cases) EXPECT_EQ(Folders::createEmptyFile(c.path), c.error) << c.path.toStdString();
    EXPECT_EQ(QFileInfo(dir.path() + "/old.txt").size(), 0);
    EXPECT_TRUE(QFile::exists(dir.path() + "/new.txt"));
}

TEST(QtUiService, AProgramStillRunningAfterTheWaitKeepsRunning) {
    QtUiService service;
    const ProcessResult done = service.runProgram("/bin/sh", {"-c", "exit 3"}, 5000, QString());
    EXPECT_TRUE(done.started);
    EXPECT_FALSE(done.timedOut);
    EXPECT_EQ(done.exitCode, 3);

    QTemporaryDir dir;
    const QString marker = dir.path() + "/finished";
    const ProcessResult waited = service.runProgram("/bin/sh", {"-c", "sleep 0.1; touch \"$0\"", marker}, 50, QString());
    EXPECT_TRUE(waited.started);
    EXPECT_TRUE(waited.timedOut);
    QElapsedTimer timer;
    timer.start();
    while (!QFile::exists(marker) && timer.elapsed() < 5000) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_TRUE(QFile::exists(marker));

    EXPECT_FALSE(service.runProgram("/no/such/program", {}, 100, QString()).started);
}

// While the desk waits for a program it shows what it waits for and its windows stay painted:
// the event loop runs, without the user's input.
TEST(QtUiService, TheWaitForAProgramShowsItsTextAndKeepsTheWindowsPainted) {
    QtUiService service;
    QString shown;
    bool painted = false;
    QWidget window;
    window.show();
    QTimer::singleShot(50, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == "frmWait" && w->isVisible())
                if (auto* text = w->findChild<QLabel*>("lblWait")) shown = text->text();
        window.update();
        painted = true;
    });
    const ProcessResult run = service.runProgram("/bin/sh", {"-c", "sleep 0.3"}, 5000, "Waiting for the dispatch program...");
    EXPECT_TRUE(run.started);
    EXPECT_FALSE(run.timedOut);
    EXPECT_TRUE(painted);
    EXPECT_EQ(shown, "Waiting for the dispatch program...");
    for (QWidget* w : QApplication::topLevelWidgets()) EXPECT_FALSE(w->objectName() == "frmWait" && w->isVisible());
}

// A message quotes what the desk stored or was sent (a name, a partner's page) as it stands:
// a text that looks like formatted text naming a file (here a named pipe, which would stop the
// desk until something wrote to it) is shown as written, and nothing reads the pipe.
TEST(QtUiService, AMessageIsShownAsWrittenAndReadsNothingItNames) {
    QtUiService service;
    test::NamedPipe pipe;
    ASSERT_TRUE(pipe.made());
    const QString text = "<img src=\"" + pipe.path() + "\"> is not a picture";
    QString shown;
    QTimer::singleShot(50, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            box->grab();
            shown = box->text();
            box->accept();
        }
    });
    EXPECT_EQ(service.msgBox(text, vb::vbOKOnly, QString()), vb::vbOK);
    EXPECT_EQ(shown, text);
    EXPECT_EQ(pipe.opened(), 0);
}

// The desk's messages end their lines with CR LF or with a CR alone: the box shows each line on
// a line of its own, and what it hands a screen reader reads so too (a CR alone reads as nothing
// there, running two sentences together).
TEST(QtUiService, AMessageShowsEachOfItsLinesOnALineOfItsOwn) {
    QtUiService service;
    for (const QString& end : {QString("\r"), QString("\r\n"), QString("\n")}) {
        SCOPED_TRACE(end == "\r" ? "CR" : end == "\n" ? "LF" : "CR LF");
        const QString text = "Your changes are still on the screen." + end + end + "Reload the entry now?";
        int rows = 0;
        QString read;
        QTimer::singleShot(50, [&] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                if (auto* label = box->findChild<QLabel*>("qt_msgbox_label")) {
                    rows = label->sizeHint().height() / label->fontMetrics().lineSpacing();
                    if (QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(label))
                        read = reader->text(QAccessible::Name);
                }
                box->accept();
            }
        });
        service.msgBox(text, vb::vbOKOnly, QString());
        EXPECT_GE(rows, 3) << "the two sentences and the empty line between them";
        EXPECT_EQ(read.toStdString(), "Your changes are still on the screen.\n\nReload the entry now?");
    }
}

namespace {

void pressKey(int key) {
    QWidget* to = QApplication::focusWidget() ? QApplication::focusWidget() : QApplication::activeModalWidget();
    if (!to) return;
    for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent event(type, key, Qt::NoModifier, key == Qt::Key_Space ? QStringLiteral(" ") : QStringLiteral("\r"));
        QApplication::sendEvent(to, &event);
    }
    QApplication::processEvents();
}

void clickOn(QWidget* w) {
    const QPointF at = QRectF(w->rect()).center();
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent e(type, at, w->mapToGlobal(at), Qt::LeftButton,
                      type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(w, &e);
    }
}

} // namespace

// A box the desk raises by itself (a notice of the minute timer) comes while somebody may type in
// another window: it asks not to be activated, and the keys that reach it all the same (the
// display here hands it the keyboard, as some desktops do) answer nothing, until the user goes to
// it: once it has lost the keyboard and been given it back, its default button is its own again.
// A box a click of the user asks for inside such work is the user's, shown as any other.
TEST(QtUiService, ABoxTheDeskRaisesItselfTakesNoKeyUntilTheUserGoesToIt) {
    QtUiService service;
    QWidget other;
    auto* typing = new QLineEdit(&other);
    other.show();
    other.activateWindow();
    typing->setFocus();
    QApplication::processEvents();
    const RaisedByTheDesk unbidden;
    bool askedNotToActivate = false, upAfterKeys = false, tookNoFocus = false, takesFocusOnceForward = false;
    auto takesNoFocus = [](QWidget* w) {
        return w->windowHandle() && w->windowHandle()->flags().testFlag(Qt::WindowDoesNotAcceptFocus);
    };
    QTimer::singleShot(50, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        askedNotToActivate = box->testAttribute(Qt::WA_ShowWithoutActivating);
        // A window manager that hands a new modal window the keyboard whatever it is asked gets a
        // window that takes none.
        tookNoFocus = takesNoFocus(box);
        for (const int key : {int(Qt::Key_Return), int(Qt::Key_Space), int(Qt::Key_Enter)}) pressKey(key);
        upAfterKeys = box->isVisible();
        if (!upAfterKeys) return;
        // The display hands it the keyboard by itself (the window that had it closed): no sign of
        // the user, and a key still answers nothing.
        QEvent deactivate(QEvent::WindowDeactivate), activate(QEvent::WindowActivate);
        QApplication::sendEvent(box, &deactivate);
        QApplication::sendEvent(box, &activate);
        pressKey(Qt::Key_Return);
        upAfterKeys = box->isVisible();
        if (!upAfterKeys) return;
        // The user clicks into the box: it is theirs from now on.
        clickOn(box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label")));
        QApplication::processEvents();
        takesFocusOnceForward = !takesNoFocus(box);
        pressKey(Qt::Key_Return);
        if (box->isVisible()) box->reject();
    });
    EXPECT_EQ(service.msgBox("Reload the entry now?", vb::vbYesNo | vb::vbDefaultButton2, QString()), vb::vbNo);
    EXPECT_TRUE(askedNotToActivate);
    EXPECT_TRUE(tookNoFocus);
    EXPECT_TRUE(takesFocusOnceForward);
    EXPECT_TRUE(upAfterKeys);
    // The box was the user's to answer: what the same work shows after it follows their word.
    EXPECT_FALSE(RaisingUnbidden());

    QPushButton button("Open", &other);
    bool keptFromTheUsersBox = true;
    QObject::connect(&button, &QPushButton::clicked, [&] {
        QTimer::singleShot(50, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            keptFromTheUsersBox = KeysKeptFrom(box);
            box->accept();
        });
        service.msgBox("Asked for", vb::vbOKOnly, QString());
    });
    button.show();
    clickOn(&button);
    EXPECT_FALSE(keptFromTheUsersBox);
}

TEST(RunningCopy, EveryShownWindowWithThePrefixComesForward) {
    DeskWindowActivator activator;
    QMainWindow main, other, hidden, unrelated;
    main.setWindowTitle("The Brevane - Jane Doe");
    other.setWindowTitle("The Brevane Logbook");
    hidden.setWindowTitle("The Brevane (hidden)");
    unrelated.setWindowTitle("Calculator");
    for (QMainWindow* w : {&main, &other, &unrelated}) w->showMinimized();
    EXPECT_TRUE(RunningCopy::activateLocalWindow("The Brevane"));
    EXPECT_FALSE(main.isMinimized());
    EXPECT_FALSE(other.isMinimized());
    EXPECT_TRUE(unrelated.isMinimized());
    EXPECT_FALSE(hidden.isVisible());
    EXPECT_FALSE(RunningCopy::activateLocalWindow("The BV Maintenance"));

    // A modal window open over the desk (the logon) comes forward with it, whatever its title.
    QDialog logon(&main);
    logon.setWindowTitle("Logon");
    logon.setWindowModality(Qt::ApplicationModal);
    logon.showMinimized();
    main.showMinimized();
    ASSERT_EQ(QApplication::activeModalWidget(), &logon);
    EXPECT_TRUE(RunningCopy::activateLocalWindow("The Brevane"));
    EXPECT_FALSE(main.isMinimized());
    EXPECT_FALSE(logon.isMinimized());
}

// Ending the program: the service throws ProgramEnded wherever it is called; inside an
// event handler the application's dispatch turns it into the end of the event loop with
// the code, so no caller has to remember to return.
TEST(ProgramEnd, EndProgramThrowsAndAHandlerThatEndsItEndsTheEventLoopWithItsCode) {
    QtUiService service;
    try {
        service.endProgram(5);
        FAIL() << "endProgram returned";
    } catch (const ProgramEnded& e) {
        EXPECT_EQ(e.exitCode, 5);
    }
    EXPECT_EXIT(
        {
            QTimer::singleShot(0, [] { QtUiService().endProgram(3); });
            const int code = QApplication::exec();
            const auto* app = static_cast<DeskApplication*>(QCoreApplication::instance());
            // _Exit: the child's result only, without the leak check at exit of a forked copy.
            std::_Exit(code == 3 && app->endedCode() == 3 ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST(StartupText, ADashReadsTheTextFromStandardInput) {
    QTemporaryDir dir;
    const QString file = dir.path() + "/in.txt";
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("BRV1Provider=PostgreSQL;Host=h;Database=d;User ID=u;Password=secretNetworkPath:/srv/desk/\n");
    f.close();
    EXPECT_EXIT(
        {
            if (!std::freopen(file.toLocal8Bit().constData(), "r", stdin)) std::_Exit(2);
            StartupSource::setCommandLine({"brevane", "--startup", "-"});
            // Read once: the second read gives the same text, not an empty standard input.
            const bool ok = StartupSource::read() ==
                                "BRV1Provider=PostgreSQL;Host=h;Database=d;User ID=u;Password=secretNetworkPath:/srv/desk/" &&
                            StartupSource::read() == StartupSource::read();
            std::_Exit(ok ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}