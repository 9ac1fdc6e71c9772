// The program's ends with an entry held for its owner, under the program's own UI
// service: real boxes and modal windows in event loops of their own, answered by a driver that
// clicks as a user does. A program end ends the event loops of its process, so each end runs in a
// process of its own (a DISABLED_ test below, started by the test after it) and prints what it saw.
#include "app/AppState.h"
#include "app/OptionState.h"
#include "app/UserState.h"
#include "mainwindow/MainCommands.h"
#include "platform/Clock.h"
#include "platform/Vb.h"
#include "app/ErrorBoxes.h"
#include "platform/QtUiService.h"
#include "security/InstallSecurityUi.h"
#include "security/frmChangePW.h"
#include "security/frmLogon.h"
#include "security/SecurityLog.h"
#include "security/modCryption.h"
#include "support/MainWindowFixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSessionManager>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <utility>

using namespace brv;
using namespace brv::test;

namespace {

bool databaseOpen() { return App().MainConnection && App().MainConnection->isOpen(); }
int endedCode() { return static_cast<DeskApplication*>(qApp)->endedCode(); }
void say(const QString& line) {
    std::printf("DESK> %s\n", qPrintable(line));
    std::fflush(stdout);
}

// The program's own service, but for the idle warning, which is left to run out at once.
class RealBoxesUi : public QtUiService {
public:
    int msgBox(const QString& text, int style, const QString& title) override {
        say(QStringLiteral("box%1, the database %2: %3")
                .arg(endedCode() >= 0 ? QStringLiteral(" after the end") : QString(),
                     databaseOpen() ? QStringLiteral("open") : QStringLiteral("closed"),
                     (endedCode() >= 0 ? QString(text).replace("\r\n", " / ").replace('\n', QStringLiteral(" / "))
                                       : text.section('\n', 0, 0))
                         .trimmed()));
        return QtUiService::msgBox(text, style, title);
    }
    int showModal(QDialog* dialog) override {
        if (dialog->objectName() == "frmWarning") {
            // Left to run out: nobody pressed its OK.
            QWidget* under = QApplication::activeModalWidget();
            const auto* box = qobject_cast<QMessageBox*>(under);
            say("the idle warning, over " + (box ? box->text().section('\n', 0, 0) : under ? under->objectName() : QString("nothing")));
            return QDialog::Rejected;
        }
        say("window " + dialog->objectName() + (endedCode() >= 0 ? QStringLiteral(" after the end") : QString()));
        return QtUiService::showModal(dialog);
    }
};

class ProgramEnds : public MainWindowFixture {
protected:
    qint32 sam = 0, bob = 0, first = 0;

    void SetUp() override {
        MainWindowFixture::SetUp();
        sam = addStaff("SAM", "Sam User", "SU", Kind::Admin);
        bob = addStaff("BOB", "Bob Kent", "BK", Kind::Admin);
        execute("UPDATE Concierge SET Password = ? WHERE ConciergeID = ?", {HashPassword("Secret9"), bob});
        first = addStaff("WHARFEN", "Concierge Wharfen", "ZW", Kind::Admin);
        logOnWithIdleLimit(sam);
    }

    // Nobody comes to the desk for a quarter of an hour, and the minute timer runs meanwhile.
    void nobodyBackForAQuarterHour() {
        Clock::set(Clock::now().addSecs(15 * 60));
        window->tmrTimer->setInterval(50);
        window->tmrTimer->start();
    }

    QDialog* heldEntry(const QString& what = QStringLiteral("Lind, Dining Out")) {
        auto* d = new QDialog(window.get());
        d->setObjectName("frmEntry");
        d->setProperty("hasUnsavedChanges", true);
        d->setProperty("unsavedDescription", what);
        d->show();
        return d;
    }
    // Answers what stands as a user would, every few milliseconds: the logon dialog with the name
    // and password given (as often as it comes), the password change with Cancel, a question
    // with Yes, a notice with OK.
    // A click comes as an event of its own, never inside the driver's own handler.
    static void click(QAbstractButton* button) { QMetaObject::invokeMethod(button, "click", Qt::QueuedConnection); }
    void drive(const QString& name, const QString& password) {
        auto* driver = new QTimer(qApp);
        driver->setInterval(30);
        QObject::connect(driver, &QTimer::timeout, qApp, [name, password] {
            QWidget* top = QApplication::activeModalWidget();
            if (!top || top->property("answeredByTheDriver").toBool()) return;
            top->setProperty("answeredByTheDriver", true);
            if (auto* box = qobject_cast<QMessageBox*>(top)) {
                QAbstractButton* yes = box->button(QMessageBox::Yes);
                click(yes ? yes : box->button(QMessageBox::Ok));
            } else if (auto* logon = qobject_cast<frmLogon*>(top)) {
                logon->txtLogonName->setText(name);
                logon->txtPassword->setText(password);
                click(logon->cmdOk);
                top->setProperty("answeredByTheDriver", false); // a refused logon is tried again
            } else if (auto* change = qobject_cast<frmChangePW*>(top)) {
                click(change->cmdCancel);
            }
        });
        driver->start();
    }
    // The idle log-off with Sam's entry held, then the logon dialog under the program's own
    // service, driven as given.
    void endAtTheLogon(const QString& name, const QString& password) {
        InstallSecurity();
        App().Options.LockOutFlag = true;
        App().Options.MaxLogonAttempts = 3;
        QPointer<QDialog> held = heldEntry();
        setUi(std::make_shared<RealBoxesUi>());
        drive(name, password);
        try {
            idleTick();
        } catch (const ProgramEnded&) {
            say("ProgramEnded reached the test");
        }
        say(QStringLiteral("end %1, logged on: '%2', the database %3, the entry %4")
                .arg(endedCode())
                .arg(App().User.CurrentConcierge, databaseOpen() ? "open" : "closed", held ? "still there" : "gone"));
        // What the support log and the workstation's logon record say afterwards.
        QFile log(ErrorLogPath());
        if (log.open(QIODevice::ReadOnly))
            for (const QString& line : QString::fromUtf8(log.readAll()).split('\n', Qt::SkipEmptyParts)) say("support log: " + line);
        for (const auto& r : conn->select("SELECT Concierge, OffDateTime FROM LoggedOn WHERE Workstation = 'DESK-1' ORDER BY LoggedOnID"))
            say("logged on record: " + r.text("Concierge") + ", off '" + r.text("OffDateTime") + "'");
        std::_Exit(0);
    }
    // Runs the DISABLED_ test named in a process of its own; the lines it printed.
    static QStringList runAlone(const QString& test) { return RunTestAlone("ProgramEnds.DISABLED_" + test); }
    // The desk shown with Sam's entries (described as given) held by an idle log-off, at which Bob
    // logged on and then off; from here the program's own boxes and windows.
    void bobLoggedOffWithSamsEntriesHeld(const QStringList& entries) {
        InstallSecurity();
        window->show();
        for (const QString& what : entries) heldEntry(what);
        queueLogon(bob);
        idleTick(); // Sam's entries held; Bob logs on
        window->CommandBarMain_Execute(cmd::Logoff);
        setUi(std::make_shared<RealBoxesUi>());
    }
    // Runs the logon as the program does and says what is left (`state`) once it returned, or
    // after 8 s should it never return; the process then ends.
    void logOnAndSay(const std::function<QString()>& state) {
        QTimer::singleShot(8000, qApp, [state] {
            say("after 8 s: " + state());
            std::_Exit(0);
        });
        try {
            window->session.Logon(true);
            settle();
        } catch (const ProgramEnded&) {
            say("ProgramEnded reached the test");
        }
        say("the logon returned: " + state());
        std::_Exit(0);
    }
    // Every few milliseconds, each modal window or box that comes to stand on top is handed to
    // `answer` once.
    static void answerEachOnce(std::function<void(QWidget*)> answer) {
        auto* driver = new QTimer(qApp);
        driver->setInterval(30);
        QObject::connect(driver, &QTimer::timeout, qApp, [answer = std::move(answer)] {
            QWidget* top = QApplication::activeModalWidget();
            if (!top || top->property("answeredByTheDriver").toBool()) return;
            top->setProperty("answeredByTheDriver", true);
            answer(top);
        });
        driver->start();
    }
};

} // namespace

TEST_F(ProgramEnds, DISABLED_LockOut) { endAtTheLogon("BOB", "not the password"); }
TEST_F(ProgramEnds, DISABLED_ExpiredPasswordChangeCancelled) {
    execute("UPDATE Concierge SET MustChangePW = 1 WHERE ConciergeID = ?", {bob});
    endAtTheLogon("BOB", "Secret9");
}
TEST_F(ProgramEnds, DISABLED_FirstRunChangeCancelled) { endAtTheLogon("WHARFEN", FirstRunPassword()); }

// Each end of the logon dialog names the held entry once, while the database is still open.
TEST_F(ProgramEnds, EachEndOfTheLogonDialogNamesTheHeldEntryWhileTheDatabaseIsOpen) {
    for (const char* name : {"LockOut", "ExpiredPasswordChangeCancelled", "FirstRunChangeCancelled"}) {
        const QString test = QString::fromLatin1(name);
        SCOPED_TRACE(test.toStdString());
        const QStringList told = runAlone(test);
        EXPECT_EQ(told.filter("box, the database open: An unsaved entry of Sam User is discarded: Lind, Dining Out").size(), 1)
            << told.join("\n").toStdString();
        EXPECT_EQ(told.filter("is discarded").size(), 1) << told.join("\n").toStdString();
    }
}

// After the end nothing of the logon runs on: nobody is logged on, no box comes, the support log
// has no error, and the workstation's logon record names nobody still logged on.
TEST_F(ProgramEnds, NothingOfTheLogonRunsOnAfterTheProgramsEnd) {
    for (const char* name : {"LockOut", "ExpiredPasswordChangeCancelled", "FirstRunChangeCancelled"}) {
        const QString test = QString::fromLatin1(name);
        SCOPED_TRACE(test.toStdString());
        const QStringList told = runAlone(test);
        ASSERT_FALSE(told.filter("end 0").isEmpty()) << told.join("\n").toStdString();
        EXPECT_TRUE(told.filter("end 0").first().contains("logged on: ''"));
        EXPECT_TRUE(told.filter("after the end").isEmpty());
        EXPECT_TRUE(told.filter("support log").isEmpty());
        EXPECT_TRUE(told.filter("logged on record: Concierge Wharfen, off ''").isEmpty()) << "a logon left open";
    }
}

// The machine's session ends: the session manager asks the desk to commit its data (as at a
// log-off of the machine that another program may still cancel), then tells it to quit, as the
// X11 session manager's "die" does, with a Quit event.
TEST_F(ProgramEnds, DISABLED_SessionEnds) {
    window->show();
    QPointer<QDialog> held = heldEntry();
    queueLogon(bob);
    idleTick();
    say(QStringLiteral("held %1").arg(window->otherWindows.heldWindows().size()));
    setUi(std::make_shared<RealBoxesUi>());
    drive("BOB", "Secret9");
    auto* manager = qApp->findChild<QSessionManager*>();
    say(QStringLiteral("session manager %1, interaction %2").arg(manager ? "found" : "none").arg(manager && manager->allowsInteraction()));
    if (manager) emit qApp->commitDataRequest(*manager);
    say(QStringLiteral("after the commit: the entry %1, held %2, the database %3")
            .arg(held ? "still there" : "gone")
            .arg(window->otherWindows.heldWindows().size())
            .arg(databaseOpen() ? "open" : "closed"));
    QEvent quit(QEvent::Quit);
    QCoreApplication::sendEvent(qApp, &quit);
    QCoreApplication::processEvents();
    say(QStringLiteral("after the quit: the entry %1, the main window %2, the database %3")
            .arg(held ? "still there" : "gone", window->isVisible() ? "shown" : "closed", databaseOpen() ? "open" : "closed"));
    std::_Exit(0);
}

TEST_F(ProgramEnds, TheSessionsEndNamesTheHeldEntryOrKeepsIt) {
    const QStringList told = runAlone("SessionEnds");
    EXPECT_EQ(told.filter("is discarded").size(), 1) << told.join("\n").toStdString();
}

// The desk has stood logged off past the idle limit when somebody logs on and meets the logon's
// own question or window (the password that expires soon, the first-run change); the minute timer
// ticks while it stands. Each probe prints what the desk did within a few seconds.
class LogonStands : public ProgramEnds {
protected:
    // Logs on as given after the quiet spell; leaves standing what `stands` names, the minute
    // timer running under it.
    void logOnAfterAQuietSpell(const QString& name, const QString& password, const QString& stands) {
        bobLoggedOffWithSamsEntriesHeld({QStringLiteral("Lind, Dining Out")});
        const QPointer<QWidget> held = window->otherWindows.heldWindows().front().window;
        answerEachOnce([this, name, password, stands](QWidget* top) {
            const auto* box = qobject_cast<QMessageBox*>(top);
            if (top->objectName() == stands || (box && box->text().startsWith(stands))) {
                say("left standing: " + (box ? box->text().section('\n', 0, 0) : top->objectName()));
                window->tmrTimer->setInterval(50);
                window->tmrTimer->start();
                return;
            }
            if (auto* logon = qobject_cast<frmLogon*>(top)) {
                static bool once = false;
                if (std::exchange(once, true)) {
                    say(QStringLiteral("the logon dialog again: logged on '%1'").arg(App().User.CurrentConcierge));
                    std::_Exit(0);
                }
                // Nobody came to the desk for a quarter of an hour.
                Clock::set(Clock::now().addSecs(15 * 60));
                logon->txtLogonName->setText(name);
                logon->txtPassword->setText(password);
                click(logon->cmdOk);
            } else if (auto* b = qobject_cast<QMessageBox*>(top)) {
                QAbstractButton* yes = b->button(QMessageBox::Yes);
                click(yes ? yes : b->button(QMessageBox::Ok));
            } else {
                say("left alone: " + top->objectName());
            }
        });
        logOnAndSay([held] {
            return QStringLiteral("logged on '%1', the entry %2, the end %3")
                .arg(App().User.CurrentConcierge, held ? "still there" : "gone")
                .arg(endedCode());
        });
    }
};

TEST_F(LogonStands, DISABLED_FirstRunChange) {
    execute("UPDATE Concierge SET UserProfile = 'FIRSTRUN' WHERE ConciergeID = ?", {first});
    logOnAfterAQuietSpell("FIRSTRUN", FirstRunPassword(), "frmChangePW");
}
TEST_F(LogonStands, DISABLED_PasswordExpiresSoon) {
    App().Options.PasswordExpiryFlag = true;
    App().Options.PasswordMaxDays = 90;
    execute("UPDATE Concierge SET LastPWChange = ? WHERE ConciergeID = ?", {vb::dateText(Clock::today().addDays(-87)), bob});
    logOnAfterAQuietSpell("BOB", "Secret9", "Your password will expire soon.");
}

// Somebody logging on after a quiet spell is not logged off, nor is the program ended, while
// the logon's own question or window stands for a few seconds.
TEST_F(LogonStands, ALogonAfterAQuietSpellIsNotEndedByTheIdleLogoff) {
    for (const char* name : {"FirstRunChange", "PasswordExpiresSoon"}) {
        const QString test = QString::fromLatin1(name);
        SCOPED_TRACE(test.toStdString());
        const QStringList told = RunTestAlone("LogonStands.DISABLED_" + test);
        EXPECT_TRUE(told.filter("the idle warning").isEmpty()) << told.join("\n").toStdString();
        EXPECT_TRUE(told.filter("the logon dialog again").isEmpty()) << told.join("\n").toStdString();
    }
}

// Two entries of Sam's are held; Bob, at the logon dialog, opens a password change and is called
// away. The change window stands past the idle limit with the minute timer ticking. Each probe
// prints what the desk did.
class ChangeLeftStanding : public ProgramEnds {
protected:
    int held() const { return int(window->otherWindows.heldWindows().size()); }
    void leaveTheChangeStanding(const QString& name, const QString& password, bool throughChangePassword) {
        bobLoggedOffWithSamsEntriesHeld({QStringLiteral("Lind, Dining Out"), QStringLiteral("Berg, Theatre")});
        answerEachOnce([this, name, password, throughChangePassword](QWidget* top) {
            if (auto* change = qobject_cast<frmChangePW*>(top)) {
                say(QStringLiteral("left standing: the change window, Cancel %1")
                        .arg(change->cmdCancel->isVisibleTo(change) ? "shown" : "hidden"));
                // Nobody comes back for a quarter of an hour.
                nobodyBackForAQuarterHour();
            } else if (auto* logon = qobject_cast<frmLogon*>(top)) {
                static bool once = false;
                if (std::exchange(once, true)) {
                    // Nothing of the logon went on: the workstation's logon record is not left open.
                    const auto record = conn->selectOne("SELECT Concierge, OffDateTime FROM LoggedOn WHERE Workstation = 'DESK-1'");
                    say(QStringLiteral("the logon dialog again: logged on '%1', held %2, the end %3, a logon record left open: %4")
                            .arg(App().User.CurrentConcierge)
                            .arg(held())
                            .arg(endedCode())
                            .arg(record && record->text("OffDateTime").isEmpty() ? "'" + record->text("Concierge") + "'" : "none"));
                    // The security log says only what happened: nobody logged on.
                    QFile log(SecurityLogPath());
                    const QString lines = log.open(QIODevice::ReadOnly) ? QString::fromUtf8(log.readAll()) : QString();
                    say(QStringLiteral("logons in the security log: %1").arg(lines.count(QStringLiteral("Successful Logon"))));
                    std::_Exit(0);
                }
                logon->txtLogonName->setText(name);
                logon->txtPassword->setText(password);
                click(throughChangePassword ? logon->cmdChangePassword : logon->cmdOk);
            } else if (auto* box = qobject_cast<QMessageBox*>(top)) {
                QAbstractButton* yes = box->button(QMessageBox::Yes);
                click(yes ? yes : box->button(QMessageBox::Ok));
            }
        });
        logOnAndSay([this] {
            return QStringLiteral("logged on '%1', held %2, the end %3").arg(App().User.CurrentConcierge).arg(held()).arg(endedCode());
        });
    }
    void expiresSoon() {
        App().Options.PasswordExpiryFlag = true;
        App().Options.PasswordMaxDays = 90;
        execute("UPDATE Concierge SET LastPWChange = ? WHERE ConciergeID = ?", {vb::dateText(Clock::today().addDays(-87)), bob});
    }
};

TEST_F(ChangeLeftStanding, DISABLED_ChangePassword) { leaveTheChangeStanding("BOB", "Secret9", true); }
TEST_F(ChangeLeftStanding, DISABLED_ChangePasswordExpiringSoon) {
    expiresSoon();
    leaveTheChangeStanding("BOB", "Secret9", true);
}
TEST_F(ChangeLeftStanding, DISABLED_OkExpiringSoon) {
    expiresSoon();
    leaveTheChangeStanding("BOB", "Secret9", false);
}
TEST_F(ChangeLeftStanding, DISABLED_OkFirstRun) {
    execute("UPDATE Concierge SET UserProfile = 'FIRSTRUN' WHERE ConciergeID = ?", {first});
    leaveTheChangeStanding("FIRSTRUN", FirstRunPassword(), false);
}
TEST_F(ChangeLeftStanding, DISABLED_OkPasswordIsTheLogonName) {
    execute("UPDATE Concierge SET Password = ? WHERE ConciergeID = ?", {HashPassword("BOB"), bob});
    leaveTheChangeStanding("BOB", "bob", false);
}

// A change window the idle log-off ends is nobody's answer: the program goes on at a new logon
// dialog with nobody logged on (and no logon of Bob's in the security log), and both entries stay
// held, none discarded.
TEST_F(ChangeLeftStanding, AChangeWindowTheIdleLogoffEndsLeavesTheProgramRunningAndTheEntriesHeld) {
    const struct {
        const char* test;
        const char* cancel;
    } cases[] = {
        {"ChangePassword", "shown"},  {"ChangePasswordExpiringSoon", "hidden"}, {"OkExpiringSoon", "hidden"},
        {"OkFirstRun", "shown"},      {"OkPasswordIsTheLogonName", "hidden"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.test);
        const QStringList told = RunTestAlone(QStringLiteral("ChangeLeftStanding.DISABLED_") + c.test);
        const std::string all = told.join("\n").toStdString();
        EXPECT_EQ(told.filter(QStringLiteral("left standing: the change window, Cancel ") + c.cancel).size(), 1) << all;
        EXPECT_EQ(told.filter("the logon dialog again: logged on '', held 2, the end -1, a logon record left open: none").size(), 1) << all;
        EXPECT_EQ(told.filter("logons in the security log: 0").size(), 1) << all;
        EXPECT_TRUE(told.filter("is discarded").isEmpty()) << all;
    }
}

// Bob, at the logon dialog, opens a password change and types a new password that his earlier
// ones refuse (the check of his name and password comes first); he answers the refusal and is
// called away, the change window left standing past the idle limit.
class ChangeRefusedLeftStanding : public ChangeLeftStanding {
protected:
    void typeARefusedPasswordAndLeave(bool throughChangePassword) {
        App().Options.StrongPasswordsFlag = true;
        execute("UPDATE Concierge SET PriorPwd1 = ? WHERE ConciergeID = ?", {HashPassword("Reused77"), bob});
        bobLoggedOffWithSamsEntriesHeld({QStringLiteral("Lind, Dining Out"), QStringLiteral("Berg, Theatre")});
        answerEachOnce([this, throughChangePassword](QWidget* top) {
            if (auto* change = qobject_cast<frmChangePW*>(top)) {
                change->txtNewPassword->setText("Reused77");
                change->txtVerify->setText("Reused77");
                click(change->cmdOK); // refused; its box is answered below
                say(QStringLiteral("left standing: the change window after its refusal"));
                nobodyBackForAQuarterHour();
            } else if (auto* logon = qobject_cast<frmLogon*>(top)) {
                static bool once = false;
                if (std::exchange(once, true)) {
                    QFile log(SecurityLogPath());
                    const QString lines = log.open(QIODevice::ReadOnly) ? QString::fromUtf8(log.readAll()) : QString();
                    say(QStringLiteral("the logon dialog again: logged on '%1'").arg(App().User.CurrentConcierge));
                    say(QStringLiteral("logons in the security log: %1").arg(lines.count(QStringLiteral("Successful Logon"))));
                    std::_Exit(0);
                }
                logon->txtLogonName->setText("BOB");
                logon->txtPassword->setText("Secret9");
                click(throughChangePassword ? logon->cmdChangePassword : logon->cmdOk);
            } else if (auto* box = qobject_cast<QMessageBox*>(top)) {
                say("box: " + box->text().section('\n', 0, 0));
                QAbstractButton* yes = box->button(QMessageBox::Yes);
                click(yes ? yes : box->button(QMessageBox::Ok));
            }
        });
        logOnAndSay([this] { return QStringLiteral("logged on '%1'").arg(App().User.CurrentConcierge); });
    }
};

TEST_F(ChangeRefusedLeftStanding, DISABLED_ChangePassword) { typeARefusedPasswordAndLeave(true); }
TEST_F(ChangeRefusedLeftStanding, DISABLED_OkExpired) {
    App().Options.PasswordExpiryFlag = true;
    App().Options.PasswordMaxDays = 90;
    execute("UPDATE Concierge SET LastPWChange = ? WHERE ConciergeID = ?", {vb::dateText(Clock::today().addDays(-120)), bob});
    typeARefusedPasswordAndLeave(false);
}

// Bob's password has expired; at its change window he presses Cancel: the program ends with
// nobody logged on. Says how many logons the security log then holds.
TEST_F(ChangeRefusedLeftStanding, DISABLED_OkExpiredChangeCancelled) {
    App().Options.PasswordExpiryFlag = true;
    App().Options.PasswordMaxDays = 90;
    execute("UPDATE Concierge SET LastPWChange = ? WHERE ConciergeID = ?", {vb::dateText(Clock::today().addDays(-120)), bob});
    bobLoggedOffWithSamsEntriesHeld({QStringLiteral("Lind, Dining Out")});
    answerEachOnce([](QWidget* top) {
        if (auto* change = qobject_cast<frmChangePW*>(top)) {
            click(change->cmdCancel);
        } else if (auto* logon = qobject_cast<frmLogon*>(top)) {
            logon->txtLogonName->setText("BOB");
            logon->txtPassword->setText("Secret9");
            click(logon->cmdOk);
        } else if (auto* box = qobject_cast<QMessageBox*>(top)) {
            QAbstractButton* yes = box->button(QMessageBox::Yes);
            click(yes ? yes : box->button(QMessageBox::Ok));
        }
    });
    logOnAndSay([] {
        QFile log(SecurityLogPath());
        const QString lines = log.open(QIODevice::ReadOnly) ? QString::fromUtf8(log.readAll()) : QString();
        return QStringLiteral("logged on '%1', the end %2, logons in the security log: %3")
            .arg(App().User.CurrentConcierge)
            .arg(endedCode())
            .arg(lines.count(QStringLiteral("Successful Logon")));
    });
}

// An expired password whose change is cancelled ends the program with nobody logged on: the
// security log holds no logon either.
TEST_F(ChangeRefusedLeftStanding, NoLogonInTheSecurityLogWhenAnExpiredPasswordsChangeIsCancelled) {
    const QStringList told = RunTestAlone(QStringLiteral("ChangeRefusedLeftStanding.DISABLED_OkExpiredChangeCancelled"));
    const std::string all = told.join("\n").toStdString();
    EXPECT_EQ(told.filter("logged on '', the end 0, logons in the security log: 0").size(), 1) << all;
}

// A change window the idle log-off ends after its own check of the name and password (a new
// password refused, the window left standing) logs nobody on: the security log holds no logon.
TEST_F(ChangeRefusedLeftStanding, NoLogonInTheSecurityLogWhenTheIdleLogoffEndsTheChangeAfterItsCheck) {
    for (const char* test : {"ChangePassword", "OkExpired"}) {
        SCOPED_TRACE(test);
        const QStringList told = RunTestAlone(QStringLiteral("ChangeRefusedLeftStanding.DISABLED_") + test);
        const std::string all = told.join("\n").toStdString();
        EXPECT_EQ(told.filter("left standing: the change window after its refusal").size(), 1) << all;
        EXPECT_EQ(told.filter("the logon dialog again: logged on ''").size(), 1) << all;
        EXPECT_EQ(told.filter("logons in the security log: 0").size(), 1) << all;
    }
}

// File > Exit with two entries held: the first box that names a discarded entry is left standing
// past the idle limit, the minute timer ticking; then it is answered.
TEST_F(ProgramEnds, DISABLED_ExitsFirstBoxLeftStanding) {
    window->show();
    heldEntry("Lind, Dining Out");
    heldEntry("Berg, Theatre");
    queueLogon(bob);
    idleTick();
    say(QStringLiteral("held %1").arg(window->otherWindows.heldWindows().size()));
    setUi(std::make_shared<RealBoxesUi>());
    auto* driver = new QTimer(qApp);
    driver->setInterval(30);
    QObject::connect(driver, &QTimer::timeout, qApp, [this] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || box->property("answeredByTheDriver").toBool()) return;
        box->setProperty("answeredByTheDriver", true);
        static bool first = true;
        if (box->text().startsWith("An unsaved entry") && std::exchange(first, false)) {
            nobodyBackForAQuarterHour();
            const QPointer<QMessageBox> standing(box);
            QTimer::singleShot(1500, qApp, [standing] {
                if (standing) click(standing->button(QMessageBox::Ok));
            });
            return;
        }
        QAbstractButton* yes = box->button(QMessageBox::Yes);
        click(yes ? yes : box->button(QMessageBox::Ok));
    });
    driver->start();
    // File > Exit, as the menu delivers it.
    QMetaObject::invokeMethod(window.get(), [this] { window->CommandBarMain_Execute(cmd::Exit); }, Qt::QueuedConnection);
    QElapsedTimer waited;
    waited.start();
    while (window->isVisible() && waited.elapsed() < 8000) QApplication::processEvents(QEventLoop::AllEvents, 20);
    say(QStringLiteral("the main window %1, held %2").arg(window->isVisible() ? "shown" : "closed").arg(window->otherWindows.heldWindows().size()));
    std::_Exit(0);
}

// Every entry the exit discards is named in a box somebody saw; none goes unseen under the idle log-off.
TEST_F(ProgramEnds, TheExitsDiscardBoxesStandForWhoeverIsThere) {
    const QStringList told = runAlone("ExitsFirstBoxLeftStanding");
    const std::string all = told.join("\n").toStdString();
    EXPECT_EQ(told.filter("box, the database open: An unsaved entry of Sam User is discarded: Lind, Dining Out").size(), 1) << all;
    EXPECT_EQ(told.filter("box, the database open: An unsaved entry of Sam User is discarded: Berg, Theatre").size(), 1) << all;
    EXPECT_TRUE(told.filter("the idle warning").isEmpty()) << all;
    EXPECT_EQ(told.filter("the main window closed, held 0").size(), 1) << all;
}
