// The logon dialog with the password change as the desk drives them: a fresh database's
// first-run logon, expiry, the Change Password button, Cancel and the personal page.
#include "SecurityFixture.h"
#include "app/AppState.h"
#include "app/HandoverState.h"
#include "app/OptionState.h"
#include "app/UserState.h"
#include "platform/Launcher.h"
#include "security/Logon.h"
#include "security/frmChangePW.h"
#include "security/frmLogon.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace brv;
using namespace brv::test;

namespace {

// Drives frmLogon by calling its click handlers directly. Whatever a click opens is dealt with
// inside that same call, so the replies are queued first: ui->modalHandlers for the dialogs and
// ui->answers for the message boxes, in the order they come up. Afterwards the tests read what was
// shown from ui->modalsShown and ui->messages, and what was written from the database and the
// WebPages folder.
class LogonWindowTest : public SecurityFixture {
protected:
    QString page(const QString& initials) { return App().DatabaseFolder + "WebPages/MsgCtr" + initials + ".htm"; }
    // Once a password is set this is a hash, so the tests compare it through VerifyPassword and
    // not as text.
    QString concierge() { return scalar("SELECT Password FROM Concierge WHERE UserProfile = 'CONCIERGE'").toString(); }
    // The next change dialog gets a new password (and its verify) and OK; its result.
    void changeTo(const QString& password, std::function<void(frmChangePW*)> look = {}) {
        // The handler runs later, inside the click that opens the dialog, so password and look are
        // captured by copy.
        ui->modalHandlers.push_back([=](QDialog* d) {
            auto* dlg = qobject_cast<frmChangePW*>(d);
            // Runs before the boxes are filled, so look sees the dialog just as the logon opened
            // it.
            if (look) look(dlg);
            dlg->txtNewPassword->setText(password);
            dlg->txtVerify->setText(password);
            dlg->cmdOK_Click();
            return dlg->result();
        });
    }
    // Cancels a change the user asked for. It queues no answer for a message box, so the first-run
    // change, where Cancel asks first, needs a handler of its own.
    void cancelChange() {
        ui->modalHandlers.push_back([](QDialog* d) {
            auto* dlg = qobject_cast<frmChangePW*>(d);
            dlg->cmdCancel_Click();
            return dlg->result();
        });
    }
};

} // namespace

// Follows the built-in account from its initial password to a chosen one in a single press of OK:
// the logon is accepted, the forced change runs inside it, and only then are the workstation
// record and the personal page checked.
TEST_F(LogonWindowTest, FirstRunLogonGoesThroughTheForcedChange) {
    EXPECT_EQ(concierge(), "") << "a fresh database's first-run account has no password";
    changeTo("Harbor5x", [&](frmChangePW* dlg) {
        EXPECT_EQ(dlg->Tag, "FORCE");
        // isVisibleTo tells whether the widget would show if the dialog did, so it works although
        // the dialog need not be on screen; isVisible would be false until then.
        EXPECT_TRUE(dlg->picFrame->isVisibleTo(dlg));
        EXPECT_EQ(dlg->lblCaption[5]->text(), "You must change your password the first time you use the Brevane. "
                                               "Please change your password below.");
        // Cancel asks first; No keeps the dialog.
        ui->answers.push_back(vb::vbNo);
        // The question is answered within this click, so the No has to be in the queue already.
        // Result 0 afterwards means the dialog is still open, and changeTo goes on to fill it.
        dlg->cmdCancel_Click();
        EXPECT_EQ(ui->last().title, "Exit Concierge?");
        EXPECT_EQ(ui->last().style, vb::vbQuestion | vb::vbYesNo | vb::vbDefaultButton2);
        EXPECT_EQ(dlg->result(), 0);
    });
    frmLogon dlg;
    dlg.txtLogonName->setText("concierge");
    // Typed in small letters with a leading blank and still accepted: neither the case nor outer
    // blanks count when a password is checked.
    dlg.txtPassword->setText(" wharfen");
    dlg.cmdOK_Click();
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(App().User.CurrentConcierge, "Concierge Wharfen");
    EXPECT_TRUE(VerifyPassword("HARBOR5X", concierge()));
    EXPECT_FALSE(VerifyPassword("WHARFEN", concierge()));
    // The initial password moves into the history like an ordinary one, although the column held
    // none when the test began.
    EXPECT_TRUE(VerifyPassword("WHARFEN", scalar("SELECT PriorPwd1 FROM Concierge WHERE UserProfile = 'CONCIERGE'").toString()));
    EXPECT_EQ(scalar("SELECT Concierge FROM LoggedOn WHERE Workstation = 'DESK-1'").toString(), "Concierge Wharfen");
    EXPECT_TRUE(QFile::exists(page("CW")));
    // One logon, one line: the forced change checks the password again without a second.
    EXPECT_EQ(events(), (QStringList{"User: concierge Successful Logon. User Status: 'A'" + when(),
                                     "User: concierge Password Change occurred." + when()}));
    // A second entry here would mean that the logon asked for the change again after it had been
    // made.
    ASSERT_EQ(ui->modalsShown.size(), 1u);
    // From now on only the new password opens it.
    EXPECT_EQ(DoLogon("CONCIERGE", "WHARFEN"), logon::Refused);
    EXPECT_EQ(DoLogon("CONCIERGE", "Harbor5x"), logon::Ok);
}

// Cancelling the change does not get round the first-run rule: the logon goes on and opens a
// second dialog, this time forced. The two handlers are therefore queued in the order the dialogs
// appear.
TEST_F(LogonWindowTest, CancellingTheFirstRunChangeEndsTheProgram) {
    // Through Change Password: the user's own change is cancelled, then the forced one.
    cancelChange();
    ui->modalHandlers.push_back([&](QDialog* d) {
        auto* dlg = qobject_cast<frmChangePW*>(d);
        EXPECT_EQ(dlg->Tag, "FORCE");
        // Yes confirms the exit question; it must be queued before the click that asks it.
        ui->answers.push_back(vb::vbYes);
        dlg->cmdCancel_Click();
        return dlg->result();
    });
    frmLogon dlg;
    dlg.txtLogonName->setText("CONCIERGE");
    dlg.txtPassword->setText("WHARFEN");
    // The end of the program reaches the test as an exception, which passes through the dialog's
    // handler and the logon's click up to here.
    EXPECT_THROW(dlg.cmdChangePassword_Click(), ProgramEnded);
    EXPECT_TRUE(ui->ended);
    // With the change abandoned, the initial password is still the one that verifies, so the next
    // start can be made with it.
    EXPECT_TRUE(VerifyPassword("WHARFEN", concierge()));
}

// Change Password is a way to log on, not just to change: the dialog checks the old password by
// logging on with it, so one press ends with the user set, the logon date stored and the page
// written.
TEST_F(LogonWindowTest, ChangePasswordCompletesTheLogon) {
    // The name holds the characters that HTML reserves, to show below that it is escaped on the
    // page. The last value is the date of the latest password change.
    const qint32 ann = addStaff({"ANN", "Ann <Baker> & Co", "AB", "Tulip7", "A", daysAgo(3)});
    changeTo("Lilac8x", [](frmChangePW* dlg) {
        // Nothing has been checked yet when the button opens the dialog, so the dialog has to
        // verify the old password itself.
        EXPECT_FALSE(dlg->AlreadyVerified);
        EXPECT_TRUE(dlg->cmdCancel->isVisibleTo(dlg));
        // What was typed in the logon dialog is carried over and need not be keyed again.
        EXPECT_EQ(dlg->txtPassword->text(), "Tulip7");
    });
    frmLogon dlg;
    dlg.txtLogonName->setText("ann");
    dlg.txtPassword->setText("Tulip7");
    dlg.cmdChangePassword_Click();
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(App().User.CurrentConciergeID, ann);
    EXPECT_TRUE(VerifyPassword("lilac8x", stored(ann, "Password")));
    // The fixture's fixed today, the same day that daysAgo(0) gives.
    EXPECT_EQ(stored(ann, "LastLogon"), "2026/12/13");
    QFile f(page("AB"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(f.readAll());
    EXPECT_TRUE(text.contains("Personal Message Center for Ann &lt;Baker&gt; &amp; Co<BR>"));
    EXPECT_FALSE(text.contains("The Concierge Message Center"));

    // Wrong texts: a word, the dialog stays, the count is not touched.
    frmLogon again;
    again.txtLogonName->setText("ann");
    // Tulip7 was right until the change above; now only Lilac8x is.
    again.txtPassword->setText("Tulip7");
    again.cmdChangePassword_Click();
    EXPECT_EQ(ui->last().text, "The Logon Name and Password you have entered \n\nare not valid for accessing The Brevane.  "
                               "Please try again.  Thank you.");
    EXPECT_EQ(again.result(), 0);
    EXPECT_EQ(again.failedAttempts(), 0);
}

// Age decides here: the password was changed 31 days ago and 30 are allowed, so it has expired and
// the desk stays shut until it is changed. The first half refuses and cancels the change, the
// second half makes it.
TEST_F(LogonWindowTest, AnExpiredPasswordMustBeChangedBeforeTheDeskOpens) {
    const qint32 ann = addStaff({"ANN", "Ann Baker", "AB", "Tulip7", "A", daysAgo(31)});
    App().Options.PasswordExpiryFlag = true;
    App().Options.PasswordMaxDays = 30;
    // The history is consulted only under strong passwords, so the refusal below depends on this
    // option.
    App().Options.StrongPasswordsFlag = true;
    // Put in the second history slot, so the refusal shows that the check looks further back than
    // the latest one. Used1xx meets the length, digit and letter rules, which leaves the history
    // as the only reason to refuse it.
    execute("UPDATE Concierge SET PriorPwd2 = ? WHERE ConciergeID = ?", {HashPassword("Used1xx"), ann});

    // A change refused for the history and then cancelled leaves nobody logged on.
    ui->modalHandlers.push_back([&](QDialog* d) {
        auto* dlg = qobject_cast<frmChangePW*>(d);
        EXPECT_TRUE(dlg->Forced);
        dlg->txtNewPassword->setText("Used1xx");
        dlg->txtVerify->setText("Used1xx");
        dlg->cmdOK_Click();
        EXPECT_EQ(ui->last().text, "Your new password must NOT be the same as any of your FOUR previous passwords.");
        // The refusal left the dialog open, so the same dialog can still be cancelled.
        dlg->cmdCancel_Click();
        return dlg->result();
    });
    frmLogon dlg;
    dlg.txtLogonName->setText("ann");
    dlg.txtPassword->setText("Tulip7");
    EXPECT_THROW(dlg.cmdOK_Click(), ProgramEnded);
    EXPECT_EQ(App().User.CurrentConcierge, "");

    // The program was ended above, so the second half gets a new connection to the same test
    // database before it logs on again.
    App().MainConnection = testDb->connect();
    // Cleared so that front() below is the first message of this logon and not one left from the
    // cancelled one.
    ui->messages.clear();
    changeTo("Fresh9xy");
    frmLogon next;
    next.txtLogonName->setText("ann");
    next.txtPassword->setText("Tulip7");
    next.cmdOK_Click();
    EXPECT_EQ(ui->messages.front().text, "Your password has expired.\nPlease change it now.");
    EXPECT_EQ(next.result(), QDialog::Accepted);
    EXPECT_EQ(App().User.CurrentConciergeID, ann);
    // The date moves to today, so the 30 days start again.
    EXPECT_EQ(stored(ann, "LastPWChange"), "2026/12/13");
}

TEST_F(LogonWindowTest, AnExpiringPasswordMayBeChangedNow) {
    // 27 of the 30 days are used up. The password is still valid, but the 3 days left are few
    // enough for the warning.
    const qint32 ann = addStaff({"ANN", "Ann Baker", "AB", "Tulip7", "A", daysAgo(27)});
    App().Options.PasswordExpiryFlag = true;
    App().Options.PasswordMaxDays = 30;
    // No comes first because it leaves Tulip7 in force, which lets the second pass log on with the
    // same password. After Yes it would be refused.
    for (const int answer : {vb::vbNo, vb::vbYes}) {
        ui->answers.push_back(answer);
        // A handler is queued only when a dialog will open; one left over from the No pass would
        // answer some later dialog.
        if (answer == vb::vbYes)
            changeTo("Fresh9xy", [](frmChangePW* d) { EXPECT_FALSE(d->cmdCancel->isVisibleTo(d)); });
        frmLogon dlg;
        dlg.txtLogonName->setText("ann");
        dlg.txtPassword->setText("Tulip7");
        dlg.cmdOK_Click();
        EXPECT_EQ(ui->last().text, "Your password will expire soon.\nWould you like to change it now?");
        EXPECT_EQ(dlg.result(), QDialog::Accepted);
        EXPECT_EQ(App().User.CurrentConciergeID, ann);
    }
    EXPECT_TRUE(VerifyPassword("Fresh9xy", stored(ann, "Password")));

    // The question ended unanswered (a log-off came meanwhile): the logon goes no further.
    App().Options.PasswordMaxDays = 2;
    // The password was changed today, but with only 2 days allowed it is already close enough to
    // its end for the question. Cancel stands for neither Yes nor No.
    ui->answers.push_back(vb::vbCancel);
    frmLogon ended;
    ended.txtLogonName->setText("ann");
    ended.txtPassword->setText("Fresh9xy");
    ended.cmdOK_Click();
    EXPECT_EQ(ui->last().text, "Your password will expire soon.\nWould you like to change it now?");
    EXPECT_NE(ended.result(), QDialog::Accepted);
}

TEST_F(LogonWindowTest, WhatTheDialogAsksForAndTheGuest) {
    // Her initials match those of Guest Viewer. A page or a logon date wrongly kept for the guest
    // would therefore show up as hers.
    const qint32 gv = addStaff({"GVX", "Gwen Vale", "GV", "Gem4gem", "A", {}, daysAgo(9)});
    frmLogon dlg;
    dlg.cmdOK_Click();
    EXPECT_EQ(ui->last().text, "The Logon Name must be complete.");
    EXPECT_EQ(ui->last().title, "Enter Logon Name");
    EXPECT_EQ(ui->last().icon(), vb::vbInformation);
    // With the name filled in, the check moves on to the password; the name is asked for first.
    dlg.txtLogonName->setText("ann");
    dlg.cmdOK_Click();
    EXPECT_EQ(ui->last().text, "The Password must be complete.");
    EXPECT_EQ(ui->last().title, "Enter Password");
    dlg.cmdChangePassword_Click();
    EXPECT_EQ(ui->last().text, "Please enter your current Password.");
    // A name of blanks counts as missing. The password box is empty as well, so this also shows
    // that the name is asked for first here.
    dlg.txtLogonName->setText("  ");
    dlg.cmdChangePassword_Click();
    EXPECT_EQ(ui->last().text, "Please enter your Logon Name.");
    EXPECT_EQ(dlg.result(), 0);
    // An incomplete entry is no attempt to log on and leaves no failed-logon record.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM FailedLogOns").toInt(), 0);

    // The guest needs no password, is recorded at the workstation and gets no page.
    dlg.txtLogonName->setText("Guest");
    dlg.cmdOK_Click();
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(App().User.CurrentConcierge, "Guest Viewer");
    EXPECT_EQ(scalar("SELECT Concierge FROM LoggedOn").toString(), "Guest Viewer");
    EXPECT_EQ(stored(gv, "LastLogon"), daysAgo(9));
    EXPECT_FALSE(QFile::exists(page("GV")));
    // The folder is made even for the guest, so the missing page above is not due to a missing
    // folder.
    EXPECT_TRUE(QDir(App().DatabaseFolder + "WebPages").exists());

    // Opening the dialog logs the user off; Cancel leaves nobody and skips the next opening.
    frmLogon cancelled;
    EXPECT_EQ(App().User.CurrentConcierge, "");
    EXPECT_FALSE(App().Handover.SkipNextLogon);
    cancelled.cmdCancel_Click();
    EXPECT_EQ(cancelled.result(), QDialog::Rejected);
    EXPECT_TRUE(App().Handover.SkipNextLogon);
}

// The password is right both times, so the status alone turns the member away. The two buttons end
// differently: OK closes the dialog as rejected, while Change Password ends the program.
TEST_F(LogonWindowTest, InactiveAccountsAreTurnedAway) {
    addStaff({"BOB", "Bob Stone", "BS", "Rose88", "I"});
    const QString inactive = "Sorry, Your User Profile has been flagged as INACTIVE.\n\nPlease check with your supervisor.";
    frmLogon dlg;
    dlg.txtLogonName->setText("bob");
    dlg.txtPassword->setText("Rose88");
    dlg.cmdOK_Click();
    EXPECT_EQ(ui->last().text, inactive);
    EXPECT_EQ(dlg.result(), QDialog::Rejected);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM LoggedOn").toInt(), 0);
    frmLogon viaChange;
    viaChange.txtLogonName->setText("bob");
    viaChange.txtPassword->setText("Rose88");
    EXPECT_THROW(viaChange.cmdChangePassword_Click(), ProgramEnded);
    EXPECT_EQ(ui->last().text, inactive);
}

TEST_F(LogonWindowTest, ThePersonalPageIsMadeOnceAndOnlyForAPlainName) {
    // The initials become part of the page's file name, so ones holding path characters must not
    // lead to a file. The logon itself still succeeds.
    const qint32 odd = addStaff({"ODD", "Odd Name", "../x", "Strange1"});
    const qint32 ann = addStaff({"ANN", "Ann Baker", "AB", "Tulip7"});
    QDir().mkpath(App().DatabaseFolder + "WebPages");
    {
        QFile f(page("AB"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // A mark that a rewritten page would lose. The block closes the file before the logons
        // look at it.
        f.write("kept");
    }
    // Ann comes last, so she is the one found logged on after the loop.
    for (const char* name : {"odd", "ann"}) {
        frmLogon dlg;
        dlg.txtLogonName->setText(name);
        dlg.txtPassword->setText(QString(name) == "odd" ? "Strange1" : "Tulip7");
        dlg.cmdOK_Click();
        EXPECT_EQ(dlg.result(), QDialog::Accepted);
    }
    EXPECT_EQ(App().User.CurrentConciergeID, ann);
    EXPECT_NE(odd, 0);
    QFile f(page("AB"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), "kept");
    // The exact listing catches a page for the odd initials under whatever name in this folder;
    // the next check looks one level up, where the path characters could lead.
    EXPECT_EQ(QDir(App().DatabaseFolder + "WebPages").entryList(QDir::Files), QStringList{"MsgCtrAB.htm"});
    EXPECT_FALSE(QFile::exists(App().DatabaseFolder + "x.htm"));
    EXPECT_TRUE(ui->messages.empty());
}

TEST_F(LogonWindowTest, AFailedStepThenCancelLeavesNobodyLoggedOnAndNoRecord) {
    const qint32 ann = addStaff({"ANN", "Ann Baker", "AB", "Tulip7", "A", {}, daysAgo(2)});
    // The shared folder cannot be reached: its WebPages folder cannot be made.
    const QString blocker = home.path() + "/blocker";
    {
        // An ordinary file stands where the folder should be. Nothing can be created beneath a
        // file, so making blocker/WebPages fails.
        QFile f(blocker);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    App().DatabaseFolder = blocker + "/";
    frmLogon dlg;
    dlg.txtLogonName->setText("ann");
    dlg.txtPassword->setText("Tulip7");
    dlg.cmdOK_Click();
    // One failure gives one message, which names the procedure that failed.
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_TRUE(ui->messages[0].text.contains("Procedure: cmdOk_Click of Form frmLogon")) << ui->messages[0].text.toStdString();
    EXPECT_EQ(dlg.result(), 0) << "the dialog stays open";
    EXPECT_TRUE(App().User.CurrentConcierge.isEmpty()) << "a failed step leaves nobody logged on";
    EXPECT_EQ(App().User.CurrentConciergeID, 0);
    dlg.cmdCancel_Click();
    EXPECT_EQ(dlg.result(), QDialog::Rejected);
    EXPECT_TRUE(App().User.CurrentConcierge.isEmpty());
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM LoggedOn").toInt(), 0);
    // Neither the workstation record nor the logon date remains from the failed logon; the date is
    // still the one the member was added with.
    EXPECT_EQ(stored(ann, "LastLogon"), daysAgo(2));

    // The same through Change Password.
    changeTo("Poppy9z");
    frmLogon viaChange;
    viaChange.txtLogonName->setText("ann");
    viaChange.txtPassword->setText("Tulip7");
    // The change dialog is answered with OK, so what fails is the step after it, the personal
    // page.
    viaChange.cmdChangePassword_Click();
    EXPECT_TRUE(App().User.CurrentConcierge.isEmpty());
    viaChange.cmdCancel_Click();
    EXPECT_TRUE(App().User.CurrentConcierge.isEmpty());
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM LoggedOn").toInt(), 0);
}

// Unknown, wrong, unset and barred logons each cost the same one hash check. If one of them
// skipped it, the quicker reply would tell that case apart from a plain wrong password.
TEST_F(LogonWindowTest, EveryRefusalCostsOnePasswordVerify) {
    addStaff({"ANN", "Ann Baker", "AB", "Tulip7"});
    struct Case {
        const char* name;
        const char* password;
        qint32 result;
    } cases[] = {
        {"NOBODY", "Tulip7", logon::Refused},         // no such logon name: the dummy verify
        {"ann", "Wrong1", logon::Refused},            // a wrong password
        {"CONCIERGE", "Wrong1", logon::Refused},      // the first-run account without a password yet
        {"ORVENNA", "Tulip7", logon::Refused},        // a support account never logs on
        {"ann", "Tulip7", logon::Ok},
    };
    for (const Case& c : cases) {
        // The counter is a running total, so only the difference belongs to this logon.
        const quint64 before = PasswordVerifications();
        EXPECT_EQ(DoLogon(c.name, c.password), c.result) << c.name;
        EXPECT_EQ(PasswordVerifications() - before, 1u) << c.name;
    }
}

// A member whose password is the logon name (new, or reset) and who must also choose a new one
// (strong passwords switched on since, or an expired password) changes it once, under every
// rule, and is logged on: the change is not asked for a second time.
TEST_F(LogonWindowTest, APasswordThatIsTheLogonNameIsChangedOnceUnderEveryRule) {
    App().Options.StrongPasswordsFlag = true;
    App().Options.PasswordExpiryFlag = true;
    App().Options.PasswordMaxDays = 90;
    // The change can be due through the flag or through age (200 days against 90 allowed), and is
    // tried through either button. The last row has neither reason: a password equal to the logon
    // name is enough to take Cancel away.
    const struct {
        const char* what;
        bool mustChange;
        int daysSinceChange;
        bool throughChangePassword;
    } cases[] = {
        {"strong passwords switched on since the member was added", true, 0, false},
        {"a reset password that has expired", false, 200, false},
        {"the same through Change Password", true, 0, true},
        {"a reset password through Change Password", false, 0, true},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new name for each case, NED1 to NED4, keeps the rows apart; n is already raised when
        // the next statement uses it for the display name and initials.
        const QString logon = QStringLiteral("NED%1").arg(++n);
        const qint32 ned = addStaff({logon, "Ned Number " + QString::number(n), "N" + QString::number(n), logon, "A",
                                     daysAgo(c.daysSinceChange)});
        execute("UPDATE Concierge SET MustChangePW = ? WHERE ConciergeID = ?", {c.mustChange ? 1 : 0, ned});
        // Both lists grow over the whole test, so they are emptied to count this case alone.
        ui->modalsShown.clear();
        ui->messages.clear();
        changeTo("Harbor5x", [](frmChangePW* dlg) { EXPECT_FALSE(dlg->cmdCancel->isVisibleTo(dlg)) << "no way out but a change"; });
        frmLogon dlg;
        dlg.txtLogonName->setText(logon.toLower());
        dlg.txtPassword->setText(logon.toLower());
        EXPECT_NO_THROW(c.throughChangePassword ? dlg.cmdChangePassword_Click() : dlg.cmdOK_Click());
        EXPECT_EQ(ui->modalsShown, std::vector<QString>{"frmChangePW"}) << "one change";
        EXPECT_TRUE(ui->messages.empty()) << ui->texts().join(" | ").toStdString();
        EXPECT_EQ(dlg.result(), QDialog::Accepted);
        EXPECT_EQ(App().User.CurrentConciergeID, ned);
        EXPECT_TRUE(VerifyPassword("HARBOR5X", stored(ned, "Password")));
        EXPECT_EQ(stored(ned, "MustChangePW").toInt(), 0);
        EXPECT_EQ(stored(ned, "LastPWChange"), daysAgo(0));
        // If a case fails before its dialog opens, its unused handler must not answer the dialog
        // of the next case.
        ui->modalHandlers.clear();
    }
}
