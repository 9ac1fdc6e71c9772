// Both password dialogs' rules, the history of four, the changes and the administrators' resets.
#include "SecurityFixture.h"
#include "app/AppState.h"
#include "app/OptionState.h"
#include "app/UserState.h"
#include "security/Logon.h"
#include "security/Passwords.h"
#include "security/frmChangePW.h"
#include "security/frmChangePWCC.h"
#include "security/frmLogon.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace brv;
using namespace brv::test;

namespace {

// The messages are compared whole, so blanks and line breaks count, such as the blank before the
// break here. Both dialogs share these texts, except kUnable, which belongs to the logon password,
// and kNoMatchCC, which belongs to the card password.
const QString kLength = "Your new password must contain from 7 to 10 \ncharacters (at least one must be a numeric digit).";
const QString kDigit = "Your new password must contain at least one numeric digit.";
const QString kAlpha = "Your new password must contain at least one Alphabetic character.";
const QString kHasName = "Your new password must not contain your Logon Name.";
const QString kHistory = "Your new password must NOT be the same as any of your FOUR previous passwords.";
const QString kMismatch = "Your New Password does not match the password\nkeyed in the Verify Password field.\n\n"
                          "Please key your Passwords again and press\nOK.";
// Given both when the old password fails the check and when the change itself finds no match for
// it.
const QString kUnable = "Sorry, we are unable to change  your password.\nPerhaps your old password has been keyed "
                        "incorrectly,\nor you have not been enrolled in the Concierge\nApplication.\n\nPlease retry "
                        "your password or check with your\nsupervisor";
const QString kNoMatchCC = "The Current Password does not match the password we have on file.  If you have forgotten "
                           "your password please contact a staff member with Administration priveleges and request "
                           "that your passwords (will include your Brevane logon password) be reset.  Thank you.";

// Tests the logon password through one member, dan. Each call of change() builds a new dialog and
// presses OK once, so what carries over from one call to the next is the database row and the
// options, not the dialog.
class PasswordTest : public SecurityFixture {
protected:
    qint32 dan = 0;
    void SetUp() override {
        // The base class comes first: addStaff needs the database it prepares.
        SecurityFixture::SetUp();
        // Changed 50 days ago, so a date moved to today is easy to tell from one left alone.
        dan = addStaff({"DAN", "Dan Ford", "DF", "Old4pass", "A", daysAgo(50)});
    }
    // Puts back the password, the empty history and the old date, so the rows of a table do not
    // depend on each other. Without it, a password accepted in one row would be the current one in
    // the next.
    void resetDan() {
        execute("UPDATE Concierge SET Password = ?, PriorPwd1 = NULL, PriorPwd2 = NULL, PriorPwd3 = NULL, "
                "PriorPwd4 = NULL, LastPWChange = ? WHERE ConciergeID = ?",
                {HashPassword("Old4pass"), daysAgo(50), dan});
    }
    bool alreadyVerified = true; // the logon has just checked the old password
    // One press of OK in the change dialog; the message shown, "" when the password changed.
    QString change(const QString& newPassword, const QString& verify, QString* verifyAfter = nullptr,
                   const QString& old = "Old4pass") {
        // Cleared so that a message found after OK comes from this press.
        ui->messages.clear();
        frmChangePW dlg(nullptr, "dan", old, {}, alreadyVerified);
        dlg.txtNewPassword->setText(newPassword);
        dlg.txtVerify->setText(verify);
        dlg.cmdOK_Click();
        // Read back because some refusals empty the verify box and others leave it as typed.
        if (verifyAfter) *verifyAfter = dlg.txtVerify->text();
        // The question mark stands for a change that was accepted but still showed a message. It
        // equals no expected text, so such a case fails.
        if (dlg.result() == QDialog::Accepted) return ui->messages.empty() ? QString() : "?";
        return ui->messages.empty() ? QStringLiteral("(stayed open without a word)") : ui->last().text;
    }
};

} // namespace

TEST_F(PasswordTest, LogonPasswordRules) {
    // An empty message means the change is accepted. The lengths sit at the edges: Abcdef1 has 7
    // characters and passes, Abcdefgh123 has 11 and is refused. In 1234.567 the point is no
    // letter, so the letter rule still refuses it. Without strong passwords a single character
    // will do, but more than 10 are refused all the same.
    const struct { bool strong; const char* password; const char* verify; QString message; bool verifyEmptied; } cases[] = {
        {true, "Abcdef1", "Abcdef1", "", false},
        {true, "12-34!5", "12-34!5", "", false},
        {true, "  ", "  ", "Please enter your new password and verify it.", false},
        {true, "Abcdef1", "", "Please enter your new password and verify it.", false},
        {true, "dan", "dan", "Your password may not be the same as your Logon Name.", false},
        {true, "Old4pass", "Old4pass", "Your new password may not be the same as your current password.", false},
        {true, "Ab&cdef1", "Ab&cdef1", "Your new password may not contain the following characters: & or |.", false},
        {true, "Ab|cdef1", "Ab|cdef1", "Your new password may not contain the following characters: & or |.", false},
        {true, "Abc1", "Abc1", kLength, true},
        {true, "Abcdefgh123", "Abcdefgh123", kLength, true},
        {true, "Abcdefg", "Abcdefg", kDigit, true},
        {true, "1234567", "1234567", kAlpha, true},
        {true, "1234.567", "1234.567", kAlpha, true},
        {true, "xDaN1234", "xDaN1234", kHasName, true},
        {true, "Abcdef1", "Abcdef2", kMismatch, false},
        {false, "a", "a", "", false},
        {false, "DAN", "DAN", "", false},
        {false, "abcdefghijk", "abcdefghijk", "Your new password may not contain more than 10 characters", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.password) + (c.strong ? " (strong)" : ""));
        resetDan();
        App().Options.StrongPasswordsFlag = c.strong;
        QString verifyAfter;
        EXPECT_EQ(change(c.password, c.verify, &verifyAfter), c.message);
        // The box ends up empty either because the refusal cleared it or because nothing was typed
        // there, as in the fourth row.
        EXPECT_EQ(verifyAfter.isEmpty(), c.verifyEmptied || QString(c.verify).isEmpty());
        const bool changed = c.message.isEmpty();
        // Checks both directions: an accepted password replaces the old one, and a refusal leaves
        // the old one working with its date unmoved.
        EXPECT_TRUE(VerifyPassword(changed ? c.password : "Old4pass", stored(dan, "Password")));
        EXPECT_EQ(stored(dan, "LastPWChange"), changed ? "2026/12/13" : daysAgo(50));
    }
}

TEST_F(PasswordTest, OldPasswordIsCheckedByLoggingOnAgain) {
    // Makes the dialog check the old password itself, as it does when opened from the Change
    // Password button.
    alreadyVerified = false;
    EXPECT_EQ(change("Fresh5x", "Fresh5x", nullptr, "Wrong1x"), kUnable);
    EXPECT_TRUE(VerifyPassword("Old4pass", stored(dan, "Password")));
    // The old password falls back to the helper's default, Old4pass, which is still right because
    // the first attempt changed nothing.
    EXPECT_EQ(change("Fresh5x", "Fresh5x"), "");
    EXPECT_EQ(App().User.CurrentConciergeID, dan) << "the check logged the user on";

    // Fresh5x is the right password by now, so the status is the only thing that can stop the
    // check.
    execute("UPDATE Concierge SET Status = 'I' WHERE ConciergeID = ?", {dan});
    frmChangePW dlg(nullptr, "dan", "Fresh5x");
    dlg.txtNewPassword->setText("Newer6x");
    dlg.txtVerify->setText("Newer6x");
    // This is the dialog's own check, which logs on again, not the free function that compares a
    // password with a hash.
    EXPECT_FALSE(dlg.VerifyPassword());
    EXPECT_EQ(ui->last().text, "Sorry, Your User Profile has been flagged as INACTIVE.\n\nPlease check with your supervisor.");
    // A wrong password leaves the dialog open for another try; an inactive account closes it.
    EXPECT_EQ(dlg.result(), QDialog::Rejected);
    EXPECT_FALSE(dlg.isVisible());
}

// Skipping the first check does not make the old password irrelevant: the change must still match
// it, and when it does not, nothing is stored and no event is written.
TEST_F(PasswordTest, AnUnmatchedChangeSaysSoAndKeepsTheDialogOpen) {
    // The old password was taken as verified, but the box no longer holds it.
    EXPECT_EQ(change("Fresh5x", "Fresh5x", nullptr, "Edited9"), kUnable);
    EXPECT_TRUE(VerifyPassword("Old4pass", stored(dan, "Password")));
    EXPECT_EQ(stored(dan, "LastPWChange"), daysAgo(50));
    EXPECT_TRUE(events().isEmpty());
}

TEST_F(PasswordTest, TheFourBeforeTheCurrentOneMayNotComeBack) {
    App().Options.StrongPasswordsFlag = true;
    QString current = "Old4pass";
    // Each change pushes the replaced password into the history. After the five, Fifth55 is
    // current, the slots hold Fourth4, Third33, Second2 and First11, and Old4pass has dropped out.
    for (const char* next : {"First11", "Second2", "Third33", "Fourth4", "Fifth55"}) {
        ASSERT_EQ(change(next, next, nullptr, current), "");
        current = next;
    }
    for (const char* earlier : {"First11", "Second2", "Third33", "Fourth4"})
        EXPECT_EQ(change(earlier, earlier, nullptr, current), kHistory) << earlier;
    EXPECT_EQ(change("Old4pass", "Old4pass", nullptr, current), "") << "five changes ago";
    // Five changes in the loop and the return to Old4pass make six; the four refusals write no
    // event.
    EXPECT_EQ(events().filter("Password Change occurred.").size(), 6);
    EXPECT_EQ(events().last(), "User: dan Password Change occurred." + when());

    // Without strong passwords the history is not consulted.
    App().Options.StrongPasswordsFlag = false;
    // Fifth55 was replaced just now and is the newest in the history, so only the option being off
    // lets it through.
    EXPECT_EQ(change("Fifth55", "Fifth55", nullptr, "Old4pass"), "");
}

TEST_F(PasswordTest, ResetsGiveTheStoredLogonName) {
    // The stored logon name has blanks around it; the resets must return and store it without
    // them.
    const qint32 eve = addStaff({" EVE ", "Eve Adams", "EA", "Logon7x", "A", {}, {}, false, "Card8xy"});
    // Planted to show that a reset does not push the replaced password into the history.
    execute("UPDATE Concierge SET PriorPwd1 = ? WHERE ConciergeID = ?", {HashPassword("Earlier1"), eve});
    // Should the reset give no name, value_or turns that into a plain mismatch and the test goes
    // on.
    EXPECT_EQ(ResetPasswordL(eve).value_or("?"), "EVE");
    EXPECT_TRUE(VerifyPassword("eve", stored(eve, "Password")));
    // The two resets are separate: this one leaves the card password alone, and ResetPasswordC
    // below changes only that.
    EXPECT_TRUE(VerifyPassword("Card8xy", stored(eve, "CCViewPW")));
    EXPECT_TRUE(VerifyPassword("Earlier1", stored(eve, "PriorPwd1")));
    EXPECT_EQ(ResetPasswordC(eve).value_or("?"), "EVE");
    EXPECT_TRUE(VerifyPassword("EVE", stored(eve, "CCViewPW")));
    // An id that no row has gives an empty result, without a message.
    EXPECT_FALSE(ResetPasswordL(999999).has_value());
    EXPECT_TRUE(ui->messages.empty());

    // Strong passwords switched on: every ordinary account, whatever the case of the built-in
    // names, must choose a new password; no password changes.
    execute("UPDATE Concierge SET Concierge = 'concierge wharfen', Password = ? WHERE UserProfile = 'CONCIERGE'",
            {HashPassword("Keep1me")});
    // Despite the name it sets MustChangePW; the passwords themselves and their dates stay, as the
    // checks below show.
    EXPECT_TRUE(ResetAllPasswords());
    EXPECT_TRUE(VerifyPassword("Old4pass", stored(dan, "Password")));
    EXPECT_TRUE(VerifyPassword("eve", stored(eve, "Password")));
    EXPECT_TRUE(VerifyPassword("EVE", stored(eve, "CCViewPW")));
    EXPECT_EQ(stored(dan, "LastPWChange"), daysAgo(50));
    EXPECT_EQ(stored(dan, "MustChangePW").toInt(), 1);
    EXPECT_EQ(stored(eve, "MustChangePW").toInt(), 1);
    EXPECT_TRUE(VerifyPassword("Keep1me", scalar("SELECT Password FROM Concierge WHERE UserProfile = 'CONCIERGE'").toString()));
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Concierge WHERE UserProfile IN ('SUPPORT', 'ORVENNA') AND Password IS NULL").toInt(), 2);
    // A count of three means that none of the built-in accounts was told to change its password.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Concierge WHERE UserProfile IN ('SUPPORT', 'ORVENNA', 'CONCIERGE') "
                     "AND MustChangePW = 0").toInt(),
              3);
}

namespace {

// Tests the card viewing password, kept apart from the logon password in CCViewPW with its own
// history in PriorCPwd1 to PriorCPwd4. Its dialog is given no name and works on whoever is logged
// on, so eve has to be logged on before a test starts.
class CardPasswordTest : public PasswordTest {
protected:
    qint32 eve = 0, twin = 0;
    void SetUp() override {
        PasswordTest::SetUp();
        // No card password is given here, so until cardPassword() stores one the dialog takes it
        // to be still the logon name.
        eve = addStaff({"EVE", "Eve Adams", "EA", "Logon7x"});
        // Another member with the same display name: never the one checked or changed.
        twin = addStaff({"EVE2", "Eve Adams", "EA2", "Twin7xx", "A", {}, {}, false, "Twin8xy"});
        ASSERT_EQ(DoLogon("eve", "Logon7x"), logon::Ok);
    }
    // Stores a known card password and empties its history, so that each row of a table starts
    // from the same state.
    void cardPassword(const QString& password) {
        execute("UPDATE Concierge SET CCViewPW = ?, PriorCPwd1 = NULL, PriorCPwd2 = NULL, PriorCPwd3 = NULL, "
                "PriorCPwd4 = NULL WHERE ConciergeID = ?",
                {HashPassword(password), eve});
    }
    // Hides the helper of the same name in PasswordTest, so within this class change() means the
    // card dialog.
    QString change(const QString& current, const QString& newPassword, const QString& verify, QString* verifyAfter = nullptr) {
        ui->messages.clear();
        frmChangePWCC dlg;
        // The box for the current password is not offered while it is still the logon name, so it
        // is filled only when the dialog asks for it.
        if (!dlg.cardPasswordIsLogonName()) dlg.txtPassword->setText(current);
        dlg.txtNewPassword->setText(newPassword);
        dlg.txtVerify->setText(verify);
        dlg.cmdOK_Click();
        if (verifyAfter) *verifyAfter = dlg.txtVerify->text();
        if (dlg.result() == QDialog::Accepted) return ui->messages.empty() ? QString() : "?";
        return ui->messages.empty() ? QStringLiteral("(stayed open without a word)") : ui->last().text;
    }
};

} // namespace

// Whether the current password is asked for depends on what is stored when the dialog is built, so
// a new dialog is made after cardPassword() has changed it.
TEST_F(CardPasswordTest, TheCurrentOneIsAskedForUnlessItIsStillTheLogonName) {
    {
        frmChangePWCC dlg;
        EXPECT_TRUE(dlg.cardPasswordIsLogonName());
        EXPECT_FALSE(dlg.txtPassword->isVisibleTo(&dlg));
        // The caption goes along with the box it belongs to.
        EXPECT_FALSE(dlg.lblCaption[4]->isVisibleTo(&dlg));
    }
    cardPassword("Card8xy");
    frmChangePWCC dlg;
    EXPECT_FALSE(dlg.cardPasswordIsLogonName());
    EXPECT_TRUE(dlg.txtPassword->isVisibleTo(&dlg));
    EXPECT_TRUE(dlg.txtPassword->text().isEmpty());
}

TEST_F(CardPasswordTest, CardPasswordRules) {
    // onFile is what is stored before the press and current what is typed as the old one. Case
    // does not count when a password is verified, so card8XY passes and LOGON7X is caught as the
    // logon password. The comparison with the whole logon name is exact: EVE is refused and eve
    // accepted. Twin7xx is fine, being another member's logon password.
    const struct {
        bool strong;
        const char* onFile;
        const char* current;
        const char* password;
        const char* verify;
        QString message;
        bool verifyEmptied;
    } cases[] = {
        {false, "Card8xy", "card8XY", "View9ab", "View9ab", "", false},
        {false, "EVE", "", "v", "v", "", false},
        {false, "Card8xy", "Card8x", "View9ab", "View9ab", kNoMatchCC, false},
        {false, "Card8xy", "Card8xy", " ", "View9ab", "Please enter your new password.", false},
        {false, "Card8xy", "Card8xy", "View9ab", " ", "Please verify your new password.", false},
        {false, "Card8xy", "Card8xy", "EVE", "EVE", "Your password may not be the same as your Logon Name.", true},
        {false, "Card8xy", "Card8xy", "eve", "eve", "", false},
        {false, "Card8xy", "Card8xy", "Card8xy", "Card8xy", "Your new password may not be the same as your current password.", true},
        {false, "Card8xy", "Card8xy", "LOGON7X", "LOGON7X", "Your password may not be the same as your Brevane Password.", true},
        {false, "Card8xy", "Card8xy", "Twin7xx", "Twin7xx", "", false},
        {true, "Card8xy", "Card8xy", "eve1234", "eve1234", kHasName, true},
        {true, "Card8xy", "Card8xy", "Abcdefg", "Abcdefg", kDigit, true},
        {true, "Card8xy", "Card8xy", "12345678", "12345678", kAlpha, true},
        {true, "Card8xy", "Card8xy", "Ab1", "Ab1", kLength, true},
        {true, "Card8xy", "Card8xy", "View9ab", "View9ac", kMismatch, false},
        {true, "Card8xy", "Card8xy", "View9ab", "View9ab", "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.password) + (c.strong ? " (strong)" : ""));
        cardPassword(c.onFile);
        App().Options.StrongPasswordsFlag = c.strong;
        QString verifyAfter;
        EXPECT_EQ(change(c.current, c.password, c.verify, &verifyAfter), c.message);
        // Trimmed because one row types a single blank, which counts as empty.
        EXPECT_EQ(verifyAfter.trimmed().isEmpty(), c.verifyEmptied || QString(c.verify).trimmed().isEmpty());
        const bool changed = c.message.isEmpty();
        EXPECT_TRUE(VerifyPassword(changed ? c.password : c.onFile, stored(eve, "CCViewPW")));
        // The replaced password reaches the first history slot only when the change goes through;
        // after a refusal the slot is still empty.
        EXPECT_EQ(VerifyPassword(c.onFile, stored(eve, "PriorCPwd1")), changed);
        // The twin has the same display name, so this would fail if the change went by name and
        // not by id.
        EXPECT_TRUE(VerifyPassword("Twin8xy", stored(twin, "CCViewPW")));
    }
    // The event carries the display name, where a logon password change records the logon name.
    // The last row of the table is accepted, so its event is the last one.
    EXPECT_EQ(events().last(), "User: Eve Adams Updated the Credit Card viewing password." + when());
}

TEST_F(CardPasswordTest, HistoryOfFourAndTheCheckBeforeACardIsShown) {
    App().Options.StrongPasswordsFlag = true;
    // The starting password is the logon name, so the first change() does not type it; later ones
    // type the password set just before.
    QString current = "EVE";
    for (const char* next : {"Card1aa", "Card2bb", "Card3cc", "Card4dd", "Card5ee"}) {
        ASSERT_EQ(change(current, next, next), "");
        current = next;
    }
    // After five changes the history runs from Card4dd back to Card1aa, with EVE dropped out. This
    // line and the next try its oldest and newest entries.
    EXPECT_EQ(change(current, "Card1aa", "Card1aa"), kHistory);
    EXPECT_EQ(change(current, "Card4dd", "Card4dd"), kHistory);
    EXPECT_EQ(change(current, "Card6ff", "Card6ff"), "");

    // Outer blanks and case are ignored, as in " card6FF ", but blanks alone never match. Card5ee
    // was valid until the latest change, and Twin8xy belongs to the member with the same display
    // name.
    const struct { const char* typed; bool ok; } checks[] = {
        {"Card6ff", true}, {" card6FF ", true}, {"Card5ee", false}, {"", false}, {"   ", false}, {"Twin8xy", false},
    };
    for (const auto& c : checks) EXPECT_EQ(CheckCCViewPW(c.typed, App().User), c.ok) << c.typed;
    // This check goes against the logon password of the user, not the card password.
    EXPECT_TRUE(GetAppPassword("logon7x", App().User));
    EXPECT_FALSE(GetAppPassword("Twin7xx", App().User));
    // With nobody logged on, even the password that passed above is refused.
    App().User = {};
    EXPECT_FALSE(CheckCCViewPW("Card6ff", App().User)) << "nobody logged on";
    // Neither check shows a message of its own; the caller gets only true or false.
    EXPECT_TRUE(ui->messages.empty());
}
