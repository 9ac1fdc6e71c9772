// The logon check, its records, the lock-out and the daily pass over idle accounts.
#include "DeskTables.h"
#include "SecurityFixture.h"
#include "app/AppState.h"
#include "app/OptionState.h"
#include "app/UserState.h"
#include "platform/Launcher.h"
#include "requests/frmLogon.h"
#include "security/Logon.h"
#include "security/LogonRecords.h"
#include "security/frmChangePW.h"
#include "security/frmLogon.h"

#include <QLineEdit>
#include <QPushButton>

using namespace brv;
using namespace brv::test;

namespace {

// Drives the logon from the typed name and password to its traces: the current user, the
// FailedLogOns and LoggedOn rows, the log lines and the staff record. Some tests call the logon
// function directly, others click through the dialog, where failed attempts are counted and an
// account can be locked. All of them work on shared application state, so they reset the user,
// options or workstation before a step that depends on them. Time comes from a test clock that is
// moved by hand, which makes the day limits exact.
class LogonTest : public SecurityFixture {
protected:
    // Record numbers of the staff added for each test. Bob is inactive from the start, and the two
    // DUP accounts share a logon name but not a password.
    qint32 ann = 0, bob = 0, dupOne = 0, dupTwo = 0;
    void SetUp() override {
        SecurityFixture::SetUp();
        ann = addStaff({"ANN", "Ann Baker", "AB", "Tulip7", "A", daysAgo(3), {}, true, {}, "555-0101"});
        bob = addStaff({"BOB", "Bob Stone", "BS", "Rose88", "I"});
        dupOne = addStaff({"DUP", "Dee One", "D1", "One1"});
        dupTwo = addStaff({"DUP", "Dee Two", "D2", "Two2"});
    }
    // Counts the rows of all workstations and names, so callers compare it with an earlier count.
    int failedRows() { return scalar("SELECT COUNT(*) FROM FailedLogOns").toInt(); }
};

} // namespace

TEST_F(LogonTest, TypedTextsDecideWhoLogsOn) {
    // A support account that somehow holds a password still never logs on.
    execute("UPDATE Concierge SET Password = ? WHERE UserProfile = 'SUPPORT'", {HashPassword("SUPPORT")});
    // The guest is matched without regard to case but before trimming, so " guest" is an ordinary
    // unknown name. Staff names and passwords are trimmed. Bob's status matters only once his
    // password verifies: "Rose88" gives Inactive without a row, "Rose" a plain refusal with one.
    // With a shared name the password picks the account, so "two2" logs on Dee Two. Quotes in the
    // typed texts are matched as plain characters.
    const struct {
        const char* name;
        const char* password;
        qint32 result;
        const char* user;       // the display name afterwards, "" nobody
        const char* failedFrom; // the source of the failed-logon row, or none
    } cases[] = {
        {"guest", "", logon::Ok, "Guest Viewer", nullptr},
        {"Guest", "whatever", logon::Ok, "Guest Viewer", nullptr},
        {"GUEST", "x", logon::Ok, "Guest Viewer", nullptr},
        {" guest", "", logon::Refused, "", "U"},
        {"ann", "Tulip7", logon::Ok, "Ann Baker", nullptr},
        {"  ANN ", "  tulip7 ", logon::Ok, "Ann Baker", nullptr},
        {"ann", "Tulip", logon::Refused, "", "U"},
        {"ann' OR '1'='1", "x", logon::Refused, "", "U"},
        {"ann", "' OR ''='", logon::Refused, "", "U"},
        {"", "Tulip7", logon::Refused, "", "S"},
        {"bob", "Rose88", logon::Inactive, "", nullptr},
        {"bob", "Rose", logon::Refused, "", "U"},
        {"dup", "two2", logon::Ok, "Dee Two", nullptr},
        {"DUP", "One1", logon::Ok, "Dee One", nullptr},
        {"SUPPORT", "SUPPORT", logon::Refused, "", "U"},
        {"ORVENNA", "", logon::Refused, "", "U"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " / " + c.password);
        App().User = {};
        // A leftover name shows that a refused logon also clears the previous user instead of
        // leaving that user logged on.
        App().User.CurrentConcierge = "Somebody";
        const int before = failedRows();
        EXPECT_EQ(DoLogon(c.name, c.password), c.result);
        EXPECT_EQ(App().User.CurrentConcierge, c.user);
        EXPECT_EQ(failedRows(), before + (c.failedFrom ? 1 : 0));
        if (c.failedFrom) {
            // The highest number is the newest row, the one this attempt has just added.
            EXPECT_EQ(scalar("SELECT MsgSource FROM FailedLogOns ORDER BY FailLogID DESC").toString(), c.failedFrom);
        }
    }
    EXPECT_TRUE(ui->messages.empty());

    // The user's values come from the row that verified.
    DoLogon("ann", "Tulip7");
    // A reference, so the checks after the guest's logon below see the new values without fetching
    // the state again.
    const UserState& u = App().User;
    EXPECT_EQ(u.CurrentConciergeID, ann);
    EXPECT_EQ(u.CurrentUserProfile, "ANN");
    EXPECT_EQ(u.CurrentInitials, "AB");
    EXPECT_EQ(u.CurrentTelephone, "555-0101");
    EXPECT_TRUE(u.IsAuthorized);
    EXPECT_FALSE(u.IsReadOnly);
    DoLogon("guest", "");
    EXPECT_EQ(u.CurrentConciergeID, 0);
    EXPECT_EQ(u.CurrentUserProfile, "Guest");
    EXPECT_EQ(u.CurrentInitials, "GV");
    EXPECT_TRUE(u.IsReadOnly);
    EXPECT_FALSE(u.IsAuthorized);
    EXPECT_TRUE(App().Options.AuthorizePurgeFlag);
}

TEST_F(LogonTest, EveryAccountFoundAndEveryNamedFailureIsLogged) {
    DoLogon(" ann ", "Tulip7");
    DoLogon("bob", "Rose88");
    DoLogon("ann", "nope");
    DoLogon("", "nope");   // no name: a row, no line
    DoLogon("guest", "");  // the guest: no line
    const QStringList lines = logLines();
    // The heading line plus three attempts; the nameless failure and the guest add none. Bob's
    // line says "Successful" because his password verified, and the status 'I' in it tells why he
    // was still kept out.
    ASSERT_EQ(lines.size(), 4);
    EXPECT_EQ(lines[0], "Logging File Created 2026/12/13 09:30");
    EXPECT_EQ(lines[1], "User: ann Successful Logon. User Status: 'A'" + when());
    EXPECT_EQ(lines[2], "User: bob Successful Logon. User Status: 'I'" + when());
    EXPECT_EQ(lines[3], "User: ann  Failed Logon attempt" + when());
}

TEST_F(LogonTest, GuestSwitchedOffIsInactiveWithoutARecord) {
    setOption(opt::GuestDisabled, true);
    // The switched-off guest is turned away as inactive, not refused, so neither a failed-logon
    // row nor a log line is written.
    EXPECT_EQ(DoLogon("GUEST", ""), logon::Inactive);
    EXPECT_EQ(App().User.CurrentConcierge, "");
    EXPECT_EQ(failedRows(), 0);
    EXPECT_TRUE(logLines().isEmpty());
}

TEST_F(LogonTest, PasswordExpiresAfterItsDays) {
    App().Options.PasswordMaxDays = 30;
    // With 30 days allowed, a change 23 days ago leaves 7 days and passes quietly, 24 days ago
    // leaves 6 and warns. Day 30 still logs on and day 31 does not, unless the logon is forced. A
    // password without a change date does not expire, and neither does any while the flag is off.
    const struct { bool flag; QVariant changed; bool forced; qint32 result; bool loggedOn; } cases[] = {
        {true, daysAgo(23), false, logon::Ok, true},
        {true, daysAgo(24), false, logon::ExpiresSoon, true},
        {true, daysAgo(30), false, logon::ExpiresSoon, true},
        {true, daysAgo(31), false, logon::Expired, false},
        {true, daysAgo(31), true, logon::Ok, true},
        {true, QVariant(), false, logon::Ok, true},
        {false, daysAgo(400), false, logon::Ok, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.changed.toString().toStdString() + (c.flag ? " flag on" : " flag off"));
        App().Options.PasswordExpiryFlag = c.flag;
        execute("UPDATE Concierge SET LastPWChange = ? WHERE ConciergeID = ?", {c.changed, ann});
        // The last argument is the forced logon, which lets an expired password through.
        EXPECT_EQ(DoLogon("ann", "Tulip7", nullptr, true, c.forced), c.result);
        EXPECT_EQ(!App().User.CurrentConcierge.isEmpty(), c.loggedOn);
    }
}

TEST_F(LogonTest, PasswordEqualToTheLogonNameIsChangedFirst) {
    // The password equals the logon name and is also 200 days old against a limit of 180, so two
    // reasons for a change meet in one logon.
    const qint32 cy = addStaff({"CY", "Cy Young", "CY", "cy", "A", daysAgo(200)});
    App().Options.PasswordExpiryFlag = true;
    App().Options.PasswordMaxDays = 180;
    // Queued before the logon, because the change dialog opens modally inside that call and this
    // handler plays the user. The dialog receives both texts as typed, blanks included, and offers
    // no way to cancel.
    ui->modalHandlers.push_back([&](QDialog* d) {
        auto* dlg = qobject_cast<frmChangePW*>(d);
        EXPECT_TRUE(dlg->AlreadyVerified);
        EXPECT_EQ(dlg->txtLogonName->text(), " cy");
        EXPECT_EQ(dlg->txtPassword->text(), "Cy ");
        EXPECT_FALSE(dlg->cmdCancel->isVisibleTo(dlg));
        dlg->txtNewPassword->setText("Daisy9");
        dlg->txtVerify->setText("Daisy9");
        dlg->cmdOK_Click();
        return dlg->result();
    });
    // The change just made, under every rule, is also the one the expiry asks for: no second
    // change follows, and the member is logged on.
    EXPECT_EQ(DoLogon(" cy", "Cy "), logon::Ok);
    EXPECT_EQ(App().User.CurrentConciergeID, cy);
    EXPECT_TRUE(VerifyPassword("daisy9", stored(cy, "Password")));
    // The replaced password moves to the first prior-password column, still as a hash that
    // verifies.
    EXPECT_TRUE(VerifyPassword("CY", stored(cy, "PriorPwd1")));
    EXPECT_EQ(stored(cy, "LastPWChange"), "2026/12/13");
    EXPECT_EQ(DoLogon("cy", "Daisy9"), logon::Ok);
}

TEST_F(LogonTest, FailedAttemptsKeepTheTypedPasswordMaskedAndEnciphered) {
    // The mask has one X for each typed character, inner blanks included: "ab c" gives four and
    // "Grüße 1" seven, so letters are counted and not bytes. A password of blanks only gets an
    // empty mask, and the name is kept untrimmed.
    const struct { const char* name; const char* password; const char* masked; } cases[] = {
        {" Ann ", "ab c", "XXXX"},
        {"ann", "   ", ""},
        {"ann", "", ""},
        {"", "Grüße 1", "XXXXXXX"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.password);
        DoLogon(c.name, c.password);
        const auto row = conn->selectOne("SELECT * FROM FailedLogOns ORDER BY FailLogID DESC");
        ASSERT_TRUE(row);
        EXPECT_EQ(row->text("LogonName"), c.name);
        EXPECT_EQ(row->text("Password"), c.masked);
        EXPECT_EQ(row->text("Workstation"), "DESK-1");
        EXPECT_EQ(row->text("LogDateTime"), "2026/12/13 09:30");
        const QString enc = row->text("EncPW");
        // A blank or empty password is stored as typed, since there is nothing to encipher; any
        // other must decipher to exactly what was typed.
        if (QString(c.password).trimmed().isEmpty()) EXPECT_EQ(enc, c.password);
        else EXPECT_EQ(DecryptText(enc), c.password);
    }
    EXPECT_TRUE(ui->messages.empty());
}

// Whatever is pasted into the logon dialog, a failed logon is recorded, each text as its column
// holds it (cut at a whole character: a character of two units is never split), and the user is
// told only that the logon failed.
TEST_F(LogonTest, AFailedLogonOfAnyLengthIsRecordedAndOnlyItsFailureIsTold) {
    const QString smile = QString::fromUtf8("\xF0\x9F\x98\x80"); // one character, two units
    // The name column holds 50 characters, not units: 49 letters and the smile fit although they
    // take 51 units, while after 50 letters the smile is dropped. The mask stops at 100, and
    // trailing blanks count towards it, so "wrong" with 300 blanks also gives 100.
    const struct {
        QString name, password;
        QString storedName; // as the row keeps it
        int maskLength;
    } cases[] = {
        {"ann", QString(156, 'p'), "ann", 100},
        {QString(49, 'n') + smile + "tail", "Tulip", QString(49, 'n') + smile, 5},
        {QString(50, 'n') + smile, smile.repeated(120), QString(50, 'n'), 100},
        {"ann", "wrong" + QString(300, ' '), "ann", 100},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name.left(8).toStdString() + " / " + QString::number(c.password.size()).toStdString());
        // The boxes are cleared for each case, so that exactly one can be expected afterwards.
        ui->messages.clear();
        const int before = failedRows();
        frmLogon dlg;
        dlg.txtLogonName->setText(c.name);
        dlg.txtPassword->setText(c.password);
        dlg.cmdOK_Click();
        ASSERT_EQ(failedRows(), before + 1) << "the failed logon is recorded";
        const auto row = conn->selectOne("SELECT * FROM FailedLogOns ORDER BY FailLogID DESC");
        EXPECT_EQ(row->text("LogonName"), c.storedName);
        EXPECT_EQ(row->text("Password"), QString(c.maskLength, 'X'));
        const QString enc = row->text("EncPW");
        // The cipher text must fit its column whole, because a cut one would not decipher. The
        // password is therefore shortened before enciphering, and what comes back is a beginning
        // of it.
        EXPECT_LE(enc.size(), 200);
        const QString kept = DecryptText(enc);
        // Stops the test on an empty text, since the check of its last character below needs one.
        ASSERT_FALSE(kept.isEmpty());
        EXPECT_TRUE(c.password.startsWith(kept)) << "a start of what was typed";
        EXPECT_FALSE(kept.back().isHighSurrogate()) << "ends at a whole character";
        // One box: the logon failed; nothing about lengths or columns.
        ASSERT_EQ(ui->messages.size(), 1u);
        EXPECT_TRUE(ui->last().text.startsWith("Sorry, we are unable to grant you access to")) << ui->last().text.toStdString();
        EXPECT_EQ(App().User.CurrentConcierge, "");
    }
}

TEST_F(LogonTest, EachWorkstationKeepsOneLogonRow) {
    const qint32 apostrophe = addStaff({"OH", "Ann O'Hara", "AO", "Clover3", "A", {}, daysAgo(9), false, {}, "77"});
    // Shares the guest's initials, so a stamp that went by initials would wrongly change this
    // record.
    const qint32 gv = addStaff({"GVX", "Gwen Vale", "GV", "Gem4gem", "A", {}, daysAgo(9)});
    App().User = {};
    App().User.CurrentConciergeID = apostrophe;
    App().User.CurrentConcierge = "Ann O'Hara";
    App().User.CurrentTelephone = "77";
    UpdateLogonDate(App().User);
    EXPECT_EQ(stored(apostrophe, "LastLogon"), "2026/12/13");
    // One hour later, 09:30 becomes 10:30, which tells the guest's logon from the one before it.
    Clock::advance(3600);
    SetGuestViewer(App().User);
    UpdateLogonDate(App().User);
    // The guest stamps no staff row, not even one with the guest's initials.
    EXPECT_EQ(stored(gv, "LastLogon"), daysAgo(9));
    App().WorkstationName = "DESK-2";
    // Run under a workstation without a row, and before the real log-off, to show that it neither
    // adds a row nor raises a box.
    UpdateLogOffDate(); // no row there: nothing, silently
    App().WorkstationName = "DESK-1";
    UpdateLogOffDate();
    const auto rows = conn->select("SELECT * FROM LoggedOn ORDER BY LoggedOnID");
    // The guest's logon took over the row of the earlier user on the same workstation. The
    // telephone is empty again, so nothing of that user is left in it.
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].text("Workstation"), "DESK-1");
    EXPECT_EQ(rows[0].text("Concierge"), "Guest Viewer");
    EXPECT_EQ(rows[0].text("LogDateTime"), "2026/12/13 10:30");
    EXPECT_EQ(rows[0].text("OffDateTime"), "2026/12/13 10:30");
    EXPECT_EQ(rows[0].text("Telephone"), "");
    App().User.CurrentConciergeID = apostrophe;
    App().User.CurrentConcierge = "Ann O'Hara";
    UpdateLogonDate(App().User);
    EXPECT_EQ(scalar("SELECT Concierge FROM LoggedOn").toString(), "Ann O'Hara");
    // A new logon clears the log-off time, otherwise the row would show someone present as already
    // gone.
    EXPECT_EQ(scalar("SELECT OffDateTime FROM LoggedOn").toString(), "");
    EXPECT_TRUE(ui->messages.empty());
}

TEST_F(LogonTest, IdleAccountsAreInactivatedAfterTheirDays) {
    App().Options.InactiveUserDays = 30;
    // The limit is 30 idle days: exactly 30 stays active and 31 does not. An account that never
    // logged on has no date to count from and is left alone.
    const qint32 thirty = addStaff({"T30", "Thirty", "T3", "Pass30x", "A", {}, daysAgo(30)});
    const qint32 thirtyOne = addStaff({"T31", "Thirty One", "T31", "Pass31x", "A", {}, daysAgo(31)});
    const qint32 never = addStaff({"NIL", "Never", "NV", "Never1x", "A", {}, {}});
    // Makes two built-in accounts both inactive and long idle, so the pass must not only spare
    // them but set them back to active.
    execute("UPDATE Concierge SET LastLogon = ?, Status = 'I' WHERE UserProfile IN ('SUPPORT', 'CONCIERGE')",
            {daysAgo(500)});
    InactivateInactiveStaff();
    EXPECT_EQ(stored(thirty, "Status"), "A");
    EXPECT_EQ(stored(never, "Status"), "A");
    EXPECT_EQ(stored(thirtyOne, "Status"), "I");
    // Inactivation also replaces the password with the account's own logon name, so the old one no
    // longer verifies.
    EXPECT_TRUE(VerifyPassword("t31", stored(thirtyOne, "Password")));
    EXPECT_FALSE(VerifyPassword("Pass31x", stored(thirtyOne, "Password")));
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Concierge WHERE UserProfile IN ('SUPPORT', 'ORVENNA', 'CONCIERGE') "
                     "AND Status = 'A'").toInt(), 3);
    // The built-in accounts keep no password they did not have.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Concierge WHERE UserProfile IN ('SUPPORT', 'ORVENNA', 'CONCIERGE') "
                     "AND Password IS NOT NULL").toInt(), 0);

    // Switching the rule on starts every account's idle time afresh.
    Clock::advance(40 * 86400);
    // Must run before the pass: after 40 more days the accounts would all be over the limit of 30,
    // but with fresh dates none is idle. The two still inactive were so already.
    UpdateLogonDateAll();
    InactivateInactiveStaff();
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Concierge WHERE Status = 'I'").toInt(), 2); // bob and T31
    EXPECT_TRUE(ui->messages.empty());
}

TEST_F(LogonTest, LockOutAfterTheAllowedAttempts) {
    const QString eight = "Sorry, we are unable to grant you access to\nthe update features of the Brevane.\n"
                          "Perhaps your password has been keyed incorrectly,\nor you have not been enrolled in the "
                          "Concierge\nApplication.\n\nPlease retry your password or check with your\nsupervisor.";
    const QString warning = "One more invalid logon attempt and User Profile will be flagged as INACTIVE.";
    for (const bool lockOut : {false, true}) {
        SCOPED_TRACE(lockOut ? "lock-out on" : "lock-out off");
        // Puts the account back to active with its known password for each round, whatever the
        // round before did to it.
        execute("UPDATE Concierge SET Password = ?, Status = 'A' WHERE ConciergeID = ?", {HashPassword("Tulip7"), ann});
        ui->messages.clear();
        App().Options.LockOutFlag = lockOut;
        frmLogon dlg;
        // Three names: the third attempt's account is locked.
        const char* names[] = {"x1", "x2", " ann "};
        // The count belongs to the attempts and not to a name: two unknown names use up the first
        // two, and the third attempt locks the account it names, trimmed to "ann".
        for (const char* name : names) {
            dlg.txtLogonName->setText(name);
            dlg.txtPassword->setText("wrong");
            if (lockOut && QString(name) == " ann ") {
                // Locking ends the program, which the test setup turns into an exception so that
                // the results can still be examined.
                EXPECT_THROW(dlg.cmdOK_Click(), ProgramEnded);
            } else {
                dlg.cmdOK_Click();
            }
        }
        if (lockOut) {
            EXPECT_EQ(ui->texts(), (QStringList{eight, warning, "Your User Profile has been flagged as INACTIVE."}));
            EXPECT_EQ(stored(ann, "Status"), "I");
            EXPECT_TRUE(VerifyPassword("ANN", stored(ann, "Password")));
            EXPECT_FALSE(App().MainConnection) << "the database was closed";
            // The lock-out closed the application's connection, so a new one to the same test
            // database takes its place for whatever runs after this round.
            App().MainConnection = testDb->connect();
        } else {
            EXPECT_EQ(ui->texts(), (QStringList{eight, eight, eight}));
            // Failures are counted even with the lock-out off; only the warning and the locking
            // depend on the option.
            EXPECT_EQ(dlg.failedAttempts(), 3);
            EXPECT_EQ(stored(ann, "Status"), "A");
        }
    }
}

TEST_F(LogonTest, AGoodLogonStartsTheCountAgainOverEveryOpening) {
    App().Options.LockOutFlag = true;
    // Opens the dialog anew for each attempt, as a user would. The handler has to be queued first,
    // because it types and clicks while the modal call is running.
    auto attempt = [&](const char* name, const char* password) {
        ui->modalHandlers.push_back([=](QDialog* d) {
            auto* dlg = qobject_cast<frmLogon*>(d);
            dlg->txtLogonName->setText(name);
            dlg->txtPassword->setText(password);
            dlg->cmdOK_Click();
            return dlg->result();
        });
        return Launcher::showModal(win::frmLogon);
    };
    attempt("ann", "bad");
    attempt("ann", "bad");
    EXPECT_EQ(attempt("ann", "Tulip7"), QDialog::Accepted);
    App().User = {}; // logged off
    // The failures seven lines of typing earlier no longer count: had the good logon not reset the
    // count, this attempt would be the third and would lock. Two failures since then give the
    // warning only.
    attempt("ann", "bad");
    attempt("ann", "bad");
    EXPECT_EQ(stored(ann, "Status"), "A");
    EXPECT_EQ(ui->last().text, "One more invalid logon attempt and User Profile will be flagged as INACTIVE.");
    // The next failure, in yet another opening, locks.
    EXPECT_THROW(attempt("ann", "bad"), ProgramEnded);
    EXPECT_EQ(stored(ann, "Status"), "I");
}

TEST_F(LogonTest, OlderDatabasesKeepTheirFailedLogonsUnderTheNewKey) {
    // A separate empty database, because the fixture's own already has the present table layout.
    TestDb empty;
    auto c = empty.connect();
    // The two engines number new rows with different column clauses, and PostgreSQL needs its
    // preparation before the table is made.
    const bool pg = TestDb::engine() == db::Engine::PostgreSQL;
    if (pg) db::prepareEngine(*c);
    c->execute(QStringLiteral("CREATE TABLE FailedLogOns (FailedLogOnID INTEGER %1, Workstation TEXT, "
                              "LogDateTime TEXT, LogonName TEXT, Password TEXT, EncPW TEXT)")
                   .arg(pg ? "GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY" : "PRIMARY KEY AUTOINCREMENT"));
    // A row of the older table, before the upgrade: raw.
    c->execute("INSERT INTO FailedLogOns (Workstation, LogonName) VALUES ('OLD', 'someone')");
    // The upgrade renames the key column in place, so the old row keeps its number 1.
    const QStringList done = CreateDeskDatabase(*c, DeskTableList());
    EXPECT_TRUE(done.contains("Renamed column FailedLogOns.FailedLogOnID to FailLogID"));
    EXPECT_FALSE(c->columnExists("FailedLogOns", "FailedLogOnID"));
    EXPECT_EQ(c->scalar("SELECT FailLogID FROM FailedLogOns WHERE Workstation = 'OLD'").toInt(), 1);
    // Numbering goes on after the rename: the next row gets 2, not a number already in use.
    EXPECT_EQ(c->insert("FailedLogOns", "FailLogID", {{"Workstation", "NEW"}}), 2);
    // A second run finds the new column name and renames nothing, so the upgrade can be repeated
    // at each start.
    EXPECT_FALSE(CreateDeskDatabase(*c, DeskTableList()).join("\n").contains("Renamed"));
}
