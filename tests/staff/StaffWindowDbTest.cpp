// The staff window's identity page: the list and its marks, selecting and clearing, the
// checks before a save in their order, adding, saving a loaded member with a new name or a
// new status, used initials undoing the whole save, deleting, password resets and the
// staff export.
#include "StaffWindowFixture.h"
#include "app/ErrorBoxes.h"
#include "logbook/LogbookSeed.h"
#include "messaging/MessagingSeed.h"
#include "platform/Clock.h"
#include "security/LogonRecords.h"
#include "security/SecuritySeed.h"
#include "security/modCryption.h"
#include "staff/StaffMaintenance.h"

#include <QCoreApplication>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QLocale>
#include <QPushButton>

using namespace brv;
using namespace brv::test;

// The tests drive a real frmStaffPlus against a database and read the outcome back with SQL. Boxes
// the window raises collect in ui->messages, and answers to its questions must be queued in
// ui->answers before the click, because the question is asked and answered inside the handler. A
// count of messages therefore covers questions, refusals and errors alike, in the order they were
// shown.
class StaffWindowTest : public StaffWindowFixture {
protected:
    // toInt() gives 0 for a null or non-numeric value, so a test that looks up a ConciergeID this
    // way asserts that it is above 0 before using it.
    int count(const QString& sql, const db::Params& params = {}) { return scalar(sql, params).toInt(); }
    // An entry is tied to its author by the two texts EnteredBy and Initials, with no ConciergeID.
    // The rename tests rely on this: the pair decides which entries follow a member.
    void addEntry(const QString& enteredBy, const QString& initials) {
        LogbookSeed(conn).entry({{"EnteredBy", enteredBy}, {"Initials", initials}, {"LastName", "Guest"}});
    }
    // LogbookID 0 stands for an unread message and -1 for a read one. The TimerID returned lets a
    // test find the row again after its ConciergeName may have changed.
    qint32 addMessage(const QString& to) {
        return MessagingSeed(conn).message({{"ConciergeName", to}, {"LogbookID", 0}});
    }
    QStringList messagesTexts() {
        QStringList texts;
        for (const auto& m : ui->messages) texts << m.text;
        return texts;
    }
};

// Members are added out of order so that the sorting shows: the staff come by name, and Ada Lingo,
// who would sort first, comes last as a language entry. Each line bears one mark at most. Amy and
// Bob are both admin as well, yet show Inactive and Restricted, so those two marks win over
// Authorized.
TEST_F(StaffWindowTest, TheListShowsStaffThenLanguageEntriesWithTheFirstMarkOrTheGroups) {
    addMember("Zed Park", "ZP", "zed", {.admin = true});
    addMember("Amy Bell", "AB", "amy", {.admin = true, .inactive = true}, "Day");
    addMember("Bob Cole", "BC", "bob", {.admin = true, .restricted = true});
    addMember("Carl Dunn", "CD", "carl", {}, "Day, Night");
    addMember("Ada Lingo", "", "", {.languageOnly = true});
    frmStaffPlus w;
    EXPECT_EQ(lines(w.lstStaff), (QStringList{"Amy Bell  (Inactive)", "Bob Cole  (Restricted)", "Carl Dunn",
                                               "Concierge Wharfen  (Authorized)", "Zed Park  (Authorized)",
                                               "Ada Lingo  (Language Only)"}));
    // The groups replace the marks on every line, language entries included. A member without
    // groups shows an empty pair of brackets rather than nothing.
    w.chkShowMsgGroups->setChecked(true);
    EXPECT_EQ(lines(w.lstStaff), (QStringList{"Amy Bell  (Day)", "Bob Cole  ()", "Carl Dunn  (Day, Night)",
                                               "Concierge Wharfen  ()", "Zed Park  ()", "Ada Lingo  ()"}));
    EXPECT_TRUE(ui->messages.empty());
}

// The day an account is made is where the idle rule counts from, not a logon: the last logon
// shows, in the window and the staff export, only once the member has logged on.
TEST_F(StaffWindowTest, TheLastLogonShowsOnlyALogonThatHappened) {
    const qint32 id = addMember("Carl Dunn", "CD", "carl");
    auto exported = [] {
        for (const QStringList& line : StaffCsvLines(false))
            if (line.value(0) == "Carl Dunn") return line.value(8);
        return QStringLiteral("<none>");
    };
    frmStaffPlus w;
    pick(w, id);
    EXPECT_EQ(w.lblLastLogon->text(), "");
    EXPECT_EQ(exported(), "");
    // The clock moves on from the day the account was made, so the date expected below can come
    // only from the logon and not from the creation of the row.
    Clock::set(QDateTime(QDate(2026, 12, 15), QTime(8, 0)));
    UserState carl;
    carl.CurrentConciergeID = id;
    carl.CurrentConcierge = "Carl Dunn";
    UpdateLogonDate(carl);
    // The page is filled when a member is picked, so the pick is repeated to show the new date.
    // The label uses the short date format of the locale, while the export keeps to yyyy/MM/dd in
    // any locale.
    pick(w, id);
    EXPECT_EQ(w.lblLastLogon->text(), QLocale().toString(QDate(2026, 12, 15), QLocale::ShortFormat));
    EXPECT_EQ(exported(), "2026/12/15");
    EXPECT_TRUE(ui->messages.empty()) << ui->texts().join("|").toStdString();
}

TEST_F(StaffWindowTest, SelectingLoadsTheMemberAndClearEmptiesThePage) {
    const qint32 id = addMember("Carl Dunn", "CD", "carl", {.inactive = true}, "Day");
    frmStaffPlus w;
    // The reset buttons work on a stored member, so they stay disabled until one is loaded, and
    // clearing the page disables them again.
    EXPECT_FALSE(w.cmdReset[0]->isEnabled());
    pick(w, id);
    EXPECT_EQ(w.txtConcierge->text(), "Carl Dunn");
    EXPECT_EQ(w.txtMsgGroups->text(), "Day");
    EXPECT_EQ(w.lblConcierge->text(), "     Carl Dunn");
    EXPECT_EQ(w.lblConciergeID->text(), QString::number(id));
    EXPECT_EQ(w.lblStatus->text(), "I");
    EXPECT_TRUE(w.chkInactive->isChecked());
    EXPECT_TRUE(w.cmdReset[0]->isEnabled() && w.cmdReset[1]->isEnabled());
    EXPECT_TRUE(w.lblLastLogon->text().isEmpty()) << "a new member has never logged on";
    w.cmdClear_Click();
    // "0" is the page's sign that no member is loaded. It is what tells a save that adds a row
    // from one that changes a row, and what the delete and the resets look for.
    EXPECT_EQ(w.lblConciergeID->text(), "0");
    EXPECT_TRUE(w.txtConcierge->text().isEmpty() && w.lblConcierge->text().isEmpty());
    EXPECT_EQ(w.txtOTConciergeID->text(), "0");
    EXPECT_FALSE(w.chkInactive->isChecked());
    EXPECT_FALSE(w.cmdReset[0]->isEnabled());
}

// Each row of the table is stopped by the check its message names, and rows with several faults
// prove the order. The row with a blank name, no initials and no logon name gets only the message
// about the name, so the name is checked before the initials, and the initials before the logon
// name.
TEST_F(StaffWindowTest, TheChecksRefuseInOrderAndWriteNothing) {
    addMember("Carl Dunn", "CD", "carl");
    const struct {
        QString name, initials, logon, message, focus;
    } cases[] = {
        {"orvenna SUPPORT", "XX", "x", "This is a Reserved Name.  You may not add/edit it.  Thank you.", "txtConcierge"},
        {"Support Profile", "", "", "This is a Reserved Name.  You may not add/edit it.  Thank you.", "txtConcierge"},
        {"   ", "", "", "Please enter the Name of the Concierge.  Thank you.", "txtConcierge"},
        // The staff lists mark the message groups with "*".
        {"*Night Desk", "ND", "nd", "A staff member's name cannot begin with \"*\": the staff lists mark the Message Groups "
         "so.  Please enter it without one.", "txtConcierge"},
        // As it is stored: without the zero-width space before it.
        {QString(QChar(0x200B)) + "*Night Desk", "ND", "nd", "A staff member's name cannot begin with \"*\": the staff "
         "lists mark the Message Groups so.  Please enter it without one.", "txtConcierge"},
        {"Dee", " ", "dee", "Please enter the Initials of the Concierge.  Thank you.", "txtInitials"},
        {"Dee", "@@", "dee", "This is a Reserved Set of Initials.  You may not add/edit it.  Thank you.", "txtInitials"},
        {"Dee", "DE", "  ", "Please enter a User Profile Name.  Thank you.", "txtUserProfile"},
        {"Dee", "DE", "Support", "This is a Reserved User Profile.  You may not add/edit it.  Thank you.", "txtUserProfile"},
        {"Dee", "DE", " CARL ",
         "This Logon Name is already in use by another concierge.  Please change the Logon Name.  Thank you.",
         "txtUserProfile"},
    };
    const int before = count("SELECT COUNT(*) FROM Concierge");
    for (const auto& c : cases) {
        // A new window for each case keeps typed text and focus from carrying over into the next
        // one.
        frmStaffPlus w;
        w.txtConcierge->setText(c.name);
        w.txtInitials->setText(c.initials);
        w.txtUserProfile->setText(c.logon);
        ui->messages.clear();
        w.cmdChange_Click();
        // Exactly one box must appear, since the first failed check ends the save. The ASSERT also
        // protects the index on the next line from an empty list.
        ASSERT_EQ(ui->messages.size(), 1u) << c.message.toStdString();
        EXPECT_EQ(ui->messages[0].text, c.message);
        EXPECT_EQ(w.focusWidget() ? w.focusWidget()->objectName() : QString(), c.focus)
            << c.message.toStdString();
        // A refusal leaves the page as typed, blanks and all, so the user can mend the text
        // instead of entering it again.
        EXPECT_EQ(w.txtConcierge->text(), c.name);
    }
    EXPECT_EQ(count("SELECT COUNT(*) FROM Concierge"), before);
}

TEST_F(StaffWindowTest, ANewLanguageEntryIsNamedFromTheCounterAndSkipsTheStaffChecks) {
    // The counter for language entries is kept in the OTConciergeID column of the Support Profile
    // row. Starting at 40, the next draw stores and returns 41, which padded to four digits
    // becomes Z0041 for the initials and z0041 for the logon name.
    execute("UPDATE Concierge SET OTConciergeID = 40 WHERE Concierge = 'Support Profile'");
    frmStaffPlus w;
    w.txtConcierge->setText("Ada Lingo");
    // Both "@@" and "support" are refused for a staff member. Here they pass without a message
    // because a language entry skips those checks and has both values replaced by the drawn
    // number.
    w.txtInitials->setText("@@");
    w.txtUserProfile->setText("support");
    w.chkLanguageOnly->setChecked(true);
    w.cmdChange_Click();
    EXPECT_TRUE(ui->messages.empty());
    const qint32 id = count("SELECT ConciergeID FROM Concierge WHERE Concierge = 'Ada Lingo'");
    ASSERT_GT(id, 0);
    EXPECT_EQ(textOf("SELECT Initials FROM Concierge WHERE ConciergeID = ?", {id}), "Z0041");
    EXPECT_EQ(textOf("SELECT UserProfile FROM Concierge WHERE ConciergeID = ?", {id}), "z0041");
    // The save ticks these three boxes by itself; the test set only Language Only.
    EXPECT_TRUE(w.chkInactive->isChecked() && w.chkRestricted->isChecked() && w.chkDNIMessages->isChecked());
    EXPECT_EQ(count("SELECT OTConciergeID FROM Concierge WHERE Concierge = 'Support Profile'"), 41);
    // Saved again, it keeps its name and draws no number.
    w.txtJobTitle->setText("Interpreter");
    // The entry now has an ID, so this save is an update. Drawing again would give it z0042 and
    // leave the counter at 42.
    w.cmdChange_Click();
    EXPECT_EQ(count("SELECT OTConciergeID FROM Concierge WHERE Concierge = 'Support Profile'"), 41);
    EXPECT_EQ(w.txtUserProfile->text(), "z0041");
}

// The function returns the value after the step, so a counter of 7 gives 8 and then 9, and the row
// holds the last number handed out, not the next free one.
TEST_F(StaffWindowTest, TheCounterStepsInOneStatementAndAMissingCounterGives9999) {
    execute("UPDATE Concierge SET OTConciergeID = 7 WHERE Concierge = 'Support Profile'");
    EXPECT_EQ(GetNextOTConciergeID(), 8);
    EXPECT_EQ(GetNextOTConciergeID(), 9);
    EXPECT_EQ(count("SELECT OTConciergeID FROM Concierge WHERE Concierge = 'Support Profile'"), 9);
    // Adding 1 to NULL gives NULL in SQL, so an empty counter cannot step and the fallback 9999 is
    // returned. The missing row below ends the same way. Neither case shows a box, so 9999 is the
    // only sign a caller gets.
    execute("UPDATE Concierge SET OTConciergeID = NULL WHERE Concierge = 'Support Profile'");
    EXPECT_EQ(GetNextOTConciergeID(), 9999);
    execute("DELETE FROM Concierge WHERE Concierge = 'Support Profile'");
    EXPECT_EQ(GetNextOTConciergeID(), 9999);
    EXPECT_TRUE(ui->messages.empty());
}

TEST_F(StaffWindowTest, TheMaskedModeRequiresAnUnheldNetworkId) {
    App().MaskedMode = true;
    const qint32 carl = addMember("Carl Dunn", "CD", "carl");
    // The doubled backslash is C++ escaping; the stored text is DESK\carl with a single one.
    execute("UPDATE Concierge SET EUserID = 'DESK\\carl' WHERE ConciergeID = ?", {carl});
    frmStaffPlus w;
    // isHidden() tells whether the box itself was hidden. isVisible() would be false here for
    // every child, because the window is never shown.
    EXPECT_FALSE(w.txtEUserID->isHidden());
    w.txtConcierge->setText("Dee Fox");
    w.txtInitials->setText("DF");
    w.txtUserProfile->setText("dee");
    w.cmdChange_Click();
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_EQ(ui->messages[0].text, "The Network User ID is a required field. Please complete. Thank you. ");
    // The same window is used for the second try, so the messages add up: the required-field
    // refusal is number 0 and the duplicate refusal number 1. Everything else typed is valid,
    // which leaves the network ID as the only cause of each.
    w.txtEUserID->setText("DESK\\carl");
    w.cmdChange_Click();
    ASSERT_EQ(ui->messages.size(), 2u);
    EXPECT_EQ(ui->messages[1].text,
              "The Network User ID entered is associated with Carl Dunn.\r\n\r\nPlease verify the data entered. Thank you.");
    EXPECT_EQ(ui->messages[1].title, "Network User ID Duplicate");
    EXPECT_EQ(ui->messages[1].icon(), vb::vbExclamation);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Concierge WHERE Concierge = 'Dee Fox'"), 0);
    // The member's own ID is no duplicate.
    pick(w, carl);
    // Carl's row holds DESK\carl itself, so the duplicate check has to leave out the member being
    // saved. Otherwise no one with a network ID could be changed again.
    w.txtJobTitle->setText("Porter");
    w.cmdChange_Click();
    EXPECT_EQ(ui->messages.size(), 2u);
    EXPECT_EQ(textOf("SELECT JobTitle FROM Concierge WHERE ConciergeID = ?", {carl}), "Porter");
}

TEST_F(StaffWindowTest, ANewMemberIsSelectedWithTheReminder) {
    frmStaffPlus w;
    w.txtConcierge->setText("Dee Fox");
    w.txtInitials->setText("df");
    w.txtUserProfile->setText("dfox");
    // A blank Open Table ID is not refused; it is stored as 0, as the query further down checks.
    w.txtOTConciergeID->setText("  ");
    w.cmdChange_Click();
    EXPECT_TRUE(ui->messages.empty());
    const qint32 id = count("SELECT ConciergeID FROM Concierge WHERE Concierge = 'Dee Fox'");
    ASSERT_GT(id, 0);
    // After an add, the page holds the new ID in place of 0. A second save then changes this row
    // instead of adding another, and the reset buttons have a member to work on.
    EXPECT_EQ(w.lblConciergeID->text(), QString::number(id));
    ASSERT_NE(w.lstStaff->currentItem(), nullptr);
    EXPECT_EQ(w.lstStaff->currentItem()->text(), "Dee Fox");
    EXPECT_FALSE(w.picReminder->isHidden());
    EXPECT_EQ(w.lblName->text(), "Dee Fox");
    EXPECT_EQ(w.lblPasswordPlus->text(), "dfox");
    // The name and the logon name follow their words as running text, with no gap before them.
    w.show();
    QCoreApplication::processEvents();
    for (QLabel* value : {w.lblName, w.lblPasswordPlus}) {
        QLabel* words = nullptr;
        // The words before a value are found by position: a label in the same panel, at the same
        // height and further left.
        for (QLabel* l : w.picReminder->findChildren<QLabel*>())
            if (l != value && l->y() == value->y() && l->x() < value->x()) words = l;
        ASSERT_NE(words, nullptr);
        // The gap runs from the end of the words' text, not from the edge of their label, which
        // may be wider. With words at x = 10 and text 80 pixels wide, the text ends at 90 and the
        // value may start at 102 at the latest.
        EXPECT_LE(value->x() - (words->x() + words->fontMetrics().horizontalAdvance(words->text())), 12)
            << words->text().toStdString();
    }
    EXPECT_TRUE(w.cmdReset[0]->isEnabled());
    EXPECT_TRUE(w.cmdClear->isDefault());
    EXPECT_EQ(count("SELECT OTConciergeID FROM Concierge WHERE ConciergeID = ?", {id}), 0);
    // The next edit hides the reminder.
    w.txtJobTitle->setFocus();
    w.chkReadOnly->click();
    EXPECT_TRUE(w.picReminder->isHidden());
}

TEST_F(StaffWindowTest, ARenameMovesTheMessagesAndOnYesTheEntriesOfTheStoredName) {
    for (const bool yes : {true, false}) {
        // The exact counts below need a database without the rows of the first pass, so the
        // fixture is set up anew for each answer. The messages are cleared apart from that.
        SetUp();
        ui->messages.clear();
        const qint32 ann = addMember("Ann Lee", "AL", "ann");
        addMember("Bo Chan", "BO", "bo");
        addEntry("Ann Lee", "AL");
        addEntry("Ann Lee", "AL");
        addEntry("Bo Chan", "BO");
        addMessage("Ann Lee");
        frmStaffPlus w;
        pick(w, ann);
        w.txtConcierge->setText("Ann Smith");
        w.txtInitials->setText("AS");
        // The answer decides only about the logbook entries. The queued message moves to the new
        // name in both passes, because messages find a member by name and would otherwise reach no
        // one.
        ui->answers.push_back(yes ? vb::vbYes : vb::vbNo);
        w.cmdChange_Click();
        ASSERT_EQ(ui->messages.size(), 1u);
        EXPECT_EQ(ui->messages[0].text,
                  "The Concierge Name has changed.  Do you wish\rto have the Logbook entries associated with\rthis new name?");
        EXPECT_EQ(count("SELECT COUNT(*) FROM LogBook WHERE EnteredBy = 'Ann Smith' AND Initials = 'AS'"), yes ? 2 : 0);
        EXPECT_EQ(count("SELECT COUNT(*) FROM LogBook WHERE EnteredBy = 'Ann Lee'"), yes ? 0 : 2);
        EXPECT_EQ(count("SELECT COUNT(*) FROM MsgTimer WHERE ConciergeName = 'Ann Smith'"), 1);
        // Bo's entry proves that the update is limited to the old name and does not rewrite the
        // whole logbook.
        EXPECT_EQ(count("SELECT COUNT(*) FROM LogBook WHERE EnteredBy = 'Bo Chan' AND Initials = 'BO'"), 1);
        EXPECT_EQ(w.lblConcierge->text(), "     Ann Smith");
    }
}

TEST_F(StaffWindowTest, ARenameTakesOnlyTheMembersOwnEntriesWhenAnotherBearsTheName) {
    const qint32 first = addMember("Sam Ray", "SR", "sam");
    // The row is seeded directly because the window refuses a second member of the same name.
    SecuritySeed(conn).member("Sam Ray", "SX"); // an older database's second member of the name
    addEntry("Sam Ray", "SR");
    addEntry("Sam Ray", "SX");
    frmStaffPlus w;
    pick(w, first);
    w.txtConcierge->setText("Samuel Ray");
    ui->answers.push_back(vb::vbYes);
    w.cmdChange_Click();
    // Entries are matched on name and initials together. Of the two entered by Sam Ray, the SR one
    // follows the renamed member and the SX one stays with the other. Matching on the name alone
    // would move both.
    EXPECT_EQ(count("SELECT COUNT(*) FROM LogBook WHERE EnteredBy = 'Samuel Ray' AND Initials = 'SR'"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM LogBook WHERE EnteredBy = 'Sam Ray' AND Initials = 'SX'"), 1);
}

// Bo's save changes the name, the initials and the status at once, so it touches the logbook and
// the messages as well as the member. The clash is reported only after both questions were
// answered Yes, which is why the checks at the end look at every table for leftovers.
TEST_F(StaffWindowTest, UsedInitialsUndoTheWholeSave) {
    addMember("Ann Lee", "AL", "ann");
    const qint32 bo = addMember("Bo Chan", "BO", "bo");
    addEntry("Bo Chan", "BO");
    addMessage("Bo Chan");
    frmStaffPlus w;
    pick(w, bo);
    w.txtConcierge->setText("Bo Chang");
    // Ann's initials are stored as "AL"; the lower-case "al" still counts as used.
    w.txtInitials->setText("al");
    w.chkInactive->setChecked(true);
    ui->answers = {vb::vbYes, vb::vbYes};
    w.cmdChange_Click();
    // Two questions, one for the rename and one for the inactivation, come before the refusal, so
    // the refusal is number 2.
    ASSERT_EQ(ui->messages.size(), 3u);
    EXPECT_TRUE(ui->messages[2].text.startsWith("The Initials entered are already in use by another\rconcierge."));
    EXPECT_EQ(w.focusWidget(), w.txtInitials);
    EXPECT_EQ(textOf("SELECT Concierge FROM Concierge WHERE ConciergeID = ?", {bo}), "Bo Chan");
    EXPECT_EQ(textOf("SELECT Status FROM Concierge WHERE ConciergeID = ?", {bo}), "A");
    EXPECT_EQ(count("SELECT COUNT(*) FROM LogBook WHERE EnteredBy = 'Bo Chan' AND Initials = 'BO'"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM MsgTimer WHERE ConciergeName = 'Bo Chan'"), 1);
    EXPECT_EQ(w.txtConcierge->text(), "Bo Chang");  // the page keeps what was typed
}

// The password is reset whichever answer is given; the answer decides only whether the messages to
// the member are deleted.
TEST_F(StaffWindowTest, InactivationResetsThePasswordAndOnYesDeletesTheMessages) {
    for (const bool yes : {true, false}) {
        SetUp();
        ui->messages.clear();
        const qint32 bo = addMember("Bo Chan", "BO", "bo");
        // The stored value is replaced by something that is not the logon name, so that a match
        // further down can come only from the reset.
        execute("UPDATE Concierge SET Password = 'x' WHERE ConciergeID = ?", {bo});
        addMessage("Bo Chan");
        addMessage("Ann Lee");
        frmStaffPlus w;
        pick(w, bo);
        w.chkInactive->setChecked(true);
        ui->answers.push_back(yes ? vb::vbYes : vb::vbNo);
        w.cmdChange_Click();
        ASSERT_EQ(ui->messages.size(), 1u);
        EXPECT_EQ(ui->messages[0].text, "While changing this Concierge to Inactive status\rwe have also reset the Password to "
                                        "be the same\ras the User Profile (bo).\r\rDo you wish to delete ALL MESSAGES sent "
                                        "to \rBo Chan?");
        EXPECT_EQ(count("SELECT COUNT(*) FROM MsgTimer WHERE ConciergeName = 'Bo Chan'"), yes ? 0 : 1);
        EXPECT_EQ(count("SELECT COUNT(*) FROM MsgTimer WHERE ConciergeName = 'Ann Lee'"), 1);
        EXPECT_EQ(textOf("SELECT Status FROM Concierge WHERE ConciergeID = ?", {bo}), "I");
        // The password is checked through VerifyPassword instead of being compared as text. The
        // upper-case form of the logon name "bo" has to pass.
        EXPECT_TRUE(VerifyPassword("BO", textOf("SELECT Password FROM Concierge WHERE ConciergeID = ?", {bo})));
        // Saved again while inactive: nothing is asked.
        ui->messages.clear();
        // The question depends on the change from active to inactive, not on the box being ticked.
        // The stored status is already "I", so there is no change and nothing to ask.
        w.cmdChange_Click();
        EXPECT_TRUE(ui->messages.empty());
        // Re-activated: the reminder, and the member is active.
        w.chkInactive->setChecked(false);
        // Going back to active only informs, so no answer is queued for it.
        w.cmdChange_Click();
        ASSERT_EQ(ui->messages.size(), 1u);
        EXPECT_EQ(ui->messages[0].text, "As you change this Concierge to Active status\rplease remember that the Password "
                                        "has been set to\rthe User Profile (bo) name.");
        EXPECT_EQ(textOf("SELECT Status FROM Concierge WHERE ConciergeID = ?", {bo}), "A");
    }
}

TEST_F(StaffWindowTest, DeleteNeedsALoadedMemberMarksItsMessagesReadAndWritesTheAuditLine) {
    const qint32 bo = addMember("Bo Chan", "BO", "bo", {.inactive = true});
    const qint32 message = addMessage("Bo Chan");
    const qint32 otherMessage = addMessage("Ann Lee");
    frmStaffPlus w;
    w.cmdDelete_Click();  // nothing loaded: nothing asked
    EXPECT_TRUE(ui->messages.empty());
    pick(w, bo);
    // The typed name must have no effect: the messages and the audit line below go by Bo Chan, not
    // by Somebody Else.
    w.txtConcierge->setText("Somebody Else");  // the stored name counts
    // With No, the row has to stay. The same window then asks again, so a refused question leaves
    // the member loaded.
    ui->answers.push_back(vb::vbNo);
    w.cmdDelete_Click();
    EXPECT_EQ(count("SELECT COUNT(*) FROM Concierge WHERE ConciergeID = ?", {bo}), 1);
    ui->answers.push_back(vb::vbYes);
    w.cmdDelete_Click();
    EXPECT_EQ(count("SELECT COUNT(*) FROM Concierge WHERE ConciergeID = ?", {bo}), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM VodezodizEver WHERE ConciergeID = ?", {bo}), 0);
    // The message is kept and marked read with -1, not removed. The message to Ann Lee keeps its
    // 0, so only those sent to the deleted name are touched.
    EXPECT_EQ(count("SELECT LogbookID FROM MsgTimer WHERE TimerID = ?", {message}), -1);
    EXPECT_EQ(count("SELECT LogbookID FROM MsgTimer WHERE TimerID = ?", {otherMessage}), 0);
    EXPECT_FALSE(lines(w.lstStaff).contains("Bo Chan  (Inactive)"));
    EXPECT_EQ(w.lblConciergeID->text(), "0");
    // In spite of its extension the file is read here as plain UTF-8 text: it is where the audit
    // lines go.
    QFile log(App().DatabaseFolder + "TheBVS.mdb");
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(log.readAll());
    // The line quotes the member as the list shows it, with the mark "(Inactive)", and adds who
    // deleted it, when and on which PC.
    EXPECT_TRUE(text.contains("User: Concierge Wharfen Deleted the Staff Member: Bo Chan  (Inactive) on: Sunday, "
                              "12/13/2026 at 09:30 am at PC Named: DESK-1"))
        << text.toStdString();
}

TEST_F(StaffWindowTest, AFailedDeletionIsShownAndTheMemberStaysListed) {
    const qint32 bo = addMember("Bo Chan", "BO", "bo");
    frmStaffPlus w;
    pick(w, bo);
    // The row is removed behind the window's back, so the window's own delete finds nothing to
    // delete and has to report an error. Message 0 is the question and message 1 the error box.
    execute("DELETE FROM Concierge WHERE ConciergeID = ?", {bo});
    ui->answers.push_back(vb::vbYes);
    w.cmdDelete_Click();
    ASSERT_EQ(ui->messages.size(), 2u);
    EXPECT_TRUE(ui->messages[1].text.contains("DeleteConcierge"));
    EXPECT_TRUE(lines(w.lstStaff).contains("Bo Chan"));
    // The audit file must not even exist: a line may be written only for a deletion that took
    // place.
    EXPECT_FALSE(QFile::exists(App().DatabaseFolder + "TheBVS.mdb"));
}

TEST_F(StaffWindowTest, ResetsNeedASavedMemberAndSetTheStoredLogonName) {
    const qint32 bo = addMember("Bo Chan", "BO", "bo");
    execute("UPDATE Concierge SET Password = 'x', CCViewPW = 'y' WHERE ConciergeID = ?", {bo});
    frmStaffPlus w;
    // The button is disabled at this point, but the handler is called directly and has to refuse
    // by itself. Index 0 resets the logon password and index 1 the one for credit card decryption.
    w.cmdReset_Click(0);
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_EQ(ui->messages[0].text, "Please <Save> the Concierge Information before resetting passwords.");
    pick(w, bo);
    w.cmdReset_Click(0);
    w.cmdReset_Click(1);
    ASSERT_EQ(ui->messages.size(), 3u);
    EXPECT_EQ(ui->messages[1].text, "We have reset the Logon Password to be the same\ras the User Profile (bo).");
    EXPECT_EQ(ui->messages[2].text,
              "We have reset the Credit Card Decryption Password to be the same\ras the User Profile (bo).");
    // Both values were overwritten with "x" and "y" above, so each check passes only if its own
    // column was reset.
    EXPECT_TRUE(VerifyPassword("BO", textOf("SELECT Password FROM Concierge WHERE ConciergeID = ?", {bo})));
    EXPECT_TRUE(VerifyPassword("BO", textOf("SELECT CCViewPW FROM Concierge WHERE ConciergeID = ?", {bo})));
}

TEST_F(StaffWindowTest, TheExportQuotesEveryFieldGuardsFormulasAndTellsOnlyWhenNothingOpensIt) {
    // One member covers two rules. The quotes in the name must come out doubled, and the group
    // text, which a spreadsheet would take for a formula, must get an apostrophe in front:
    // =SUM(A1) becomes '=SUM(A1).
    const qint32 bo = addMember("Bo \"The Boss\" Chan", "BO", "bo", {}, "=SUM(A1)");
    // Bo logged on on the first.
    execute("UPDATE Concierge SET OTConciergeID = 12, LastLogon = '2026/12/01', HasLoggedOn = 1 WHERE ConciergeID = ?", {bo});
    addMember("Zed Park", "ZP", "zed");
    // A null name is seeded to show that such a row is left out rather than exported as a line
    // with an empty first field.
    SecuritySeed(conn).member(QVariant(), "NN", {{"UserProfile", "nobody"}});
    frmStaffPlus w;
    w.cmdExport_Click();
    const QString path = App().WorkFolder + "AllStaff.csv";
    ASSERT_EQ(ui->opened, std::vector<QString>{path});
    EXPECT_TRUE(ui->messages.empty());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Every line ends in CR LF, so the split would leave an empty last part; skipping empty parts
    // keeps the count to the real lines.
    const QStringList fileLines = QString::fromUtf8(file.readAll()).split("\r\n", Qt::SkipEmptyParts);
    ASSERT_EQ(fileLines.size(), 4);  // heading, Bo, the manager, Zed; support rows and the nameless row left out
    EXPECT_EQ(fileLines[0], "\"Concierge Name\",\"Initials\",\"Logon Name\",\"Job Title\",\"Open Table ID\","
                            "\"Message Group(s)\",\"EmailAddress\",\"Telephone\",\"Last Logon\",\"Last PW Change\"");
    EXPECT_EQ(fileLines[1], "\"Bo \"\"The Boss\"\" Chan\",\"BO\",\"bo\",\"\",\"12\",\"'=SUM(A1)\",\"\",\"\","
                            "\"2026/12/01\",\"2026/12/13\"");
    EXPECT_TRUE(fileLines[2].startsWith("\"Concierge Wharfen\""));
    EXPECT_TRUE(fileLines[3].startsWith("\"Zed Park\""));

    // When the file opens, the export says nothing, as the user sees the result. When it cannot be
    // opened, the box with the path is the only way to learn where the file is.
    ui->openSucceeds = false;
    w.cmdExport_Click();
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_EQ(ui->messages[0].text, "The file: " + path + " has been created.");

    // A folder that is not there: the box, nothing opened, nothing written.
    App().WorkFolder = home.path() + "/missing/";
    ui->opened.clear();
    w.cmdExport_Click();
    EXPECT_TRUE(ui->opened.empty());
    ASSERT_EQ(ui->messages.size(), 2u);
    EXPECT_TRUE(ui->messages[1].text.contains("BuildAllStaffCSV"));
}

TEST_F(StaffWindowTest, TheMaskedExportAddsTheNetworkId) {
    App().MaskedMode = true;
    const qint32 bo = addMember("Bo Chan", "BO", "bo");
    execute("UPDATE Concierge SET EUserID = 'DESK\\bo' WHERE ConciergeID = ?", {bo});
    // The export is called without a window, since it depends on the application state and the
    // database alone.
    ASSERT_TRUE(BuildAllStaffCSV());
    QFile file(App().WorkFolder + "AllStaff.csv");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QStringList fileLines = QString::fromUtf8(file.readAll()).split("\r\n", Qt::SkipEmptyParts);
    EXPECT_TRUE(fileLines[0].endsWith(",\"Network User ID\""));
    EXPECT_TRUE(fileLines[1].endsWith(",\"DESK\\bo\""));
}

TEST_F(StaffWindowTest, AFailedNetworkIdCheckIsShownAndSavesNothing) {
    App().MaskedMode = true;
    frmStaffPlus w;
    w.txtConcierge->setText("Ada Lingo");
    // A language entry skips the staff checks, so the save gets as far as the network ID check
    // without being refused earlier.
    w.chkLanguageOnly->setChecked(true);
    w.txtEUserID->setText("DESK\\ada");
    // The window is already built, so only the work of the save meets the closed connection. The
    // counter falls back to 9999 without a box, and the network ID check then shows the single box
    // and ends the save.
    App().MainConnection->close();
    w.cmdChange_Click();
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_TRUE(ui->messages[0].text.contains("CheckEUserID"));
    EXPECT_EQ(w.txtUserProfile->text(), "z9999");  // the counter could not be read either
    EXPECT_EQ(count("SELECT COUNT(*) FROM Concierge WHERE Concierge = 'Ada Lingo'"), 0);
}

TEST_F(StaffWindowTest, AnUpdateErrorIsShownAndNothingOfTheSaveIsKept) {
    const qint32 bo = addMember("Bo Chan", "BO", "bo");
    addMessage("Bo Chan");
    frmStaffPlus w;
    pick(w, bo);
    w.txtConcierge->setText("Bo Chang");
    // The text is no number and makes the update fail. By then the question about the entries has
    // been answered, so message 0 is that question and message 1 the error. The message still
    // addressed to Bo Chan shows that the rename was undone everywhere.
    w.txtOTConciergeID->setText("twelve");
    ui->answers.push_back(vb::vbYes);
    w.cmdChange_Click();
    ASSERT_EQ(ui->messages.size(), 2u);
    EXPECT_TRUE(ui->messages[1].text.contains("UpdateConcierge")) << ui->messages[1].text.toStdString();
    EXPECT_EQ(textOf("SELECT Concierge FROM Concierge WHERE ConciergeID = ?", {bo}), "Bo Chan");
    EXPECT_EQ(count("SELECT COUNT(*) FROM MsgTimer WHERE ConciergeName = 'Bo Chan'"), 1);
}

// Texts an older database stored longer than their columns: the refusal names the box its text
// is stored from, whichever other box holds the same text; a box the window hides (the network
// user ID outside the masked mode), which the user can neither see nor mend, never blocks the
// save: its stored text is kept.
TEST_F(StaffWindowTest, ARefusalNamesTheBoxItsTextIsStoredFromAndAHiddenValueNeverBlocksTheSave) {
    const qint32 bo = addMember("Bo Chan", "BO", "bo");
    const QString hidden = QString(120, 'n');
    {
        // The width checks are off only while this object lives. The braces end it before the
        // window is used, so the save below runs with the checks on.
        const WidthChecksOff olderDatabase;
        execute("UPDATE Concierge SET EUserID = ? WHERE ConciergeID = ?", {hidden, bo});
    }
    frmStaffPlus w;
    w.show();
    pick(w, bo);
    ASSERT_TRUE(w.txtEUserID->isHidden());
    w.txtJobTitle->setText("Night Manager");
    w.cmdChange_Click();
    // The 120 characters are too long for the column, yet no refusal may appear, and the stored
    // text must come through the save whole, neither cut nor emptied.
    EXPECT_TRUE(ui->messages.empty()) << ui->texts().join("|").toStdString();
    EXPECT_EQ(textOf("SELECT JobTitle FROM Concierge WHERE ConciergeID = ?", {bo}), "Night Manager");
    EXPECT_EQ(textOf("SELECT EUserID FROM Concierge WHERE ConciergeID = ?", {bo}), hidden);

    // The name and the initials hold one text of 60 characters; the initials are refused first.
    const QString both = QString(60, 'B');
    w.txtConcierge->setText(both);
    w.txtInitials->setText(both);
    // The name has changed, so the question about the entries comes first and needs its answer;
    // the refusal is then message 1.
    ui->answers.push_back(vb::vbNo);
    w.cmdChange_Click();
    ASSERT_EQ(ui->messages.size(), 2u);
    // The box is named by the column being stored, with the length found, 60, and the limit, 50. A
    // search for the box by its text could point to the name instead, as both hold the same 60
    // letters.
    EXPECT_EQ(ui->messages[1].text, TooLongForColumnText("Initials:", 60, 50));
    EXPECT_EQ(w.focusWidget(), w.txtInitials);
    EXPECT_EQ(textOf("SELECT Concierge FROM Concierge WHERE ConciergeID = ?", {bo}), "Bo Chan");
}

// A member's name is theirs alone: a new member or a rename to a name another member bears,
// letter case and blanks around it aside, is refused in plain words and nothing is saved, so
// that no master task, report definition or queued message moves between them (a rename to
// another's name and back once moved Ann's task to Bo for good and Bo's message to Ann). The
// rename is refused before the question whether the entries should follow, which it never asks.
// A name kept as it was, or mended only in its letters or blanks, is saved, without its blanks.
TEST_F(StaffWindowTest, AMembersNameIsTheirsAlone) {
    const qint32 ann = addMember("Ann Lee", "AL", "ann");
    const qint32 bo = addMember("Bo Chan", "BO", "bo");
    const qint32 toBo = addMessage("Bo Chan");
    const QString refusal = "Another member is already named \"Ann Lee\".  Messages, master tasks and report definitions "
                            "find a member by name, so no two members may share one (letter case and blanks around it "
                            "aside).  Nothing was saved; please choose another name.";
    // A tab and the no-break space U+00A0 count as blanks too, so the last variant is the same
    // name as the first.
    for (const QString& typed : {QString("Ann Lee"), QString("  ann lee "), QString("ANN LEE"), QString("\tAnn Lee\u00A0")}) {
        SCOPED_TRACE(typed.toStdString());
        ui->messages.clear();
        frmStaffPlus w;
        pick(w, bo);
        w.txtConcierge->setText(typed);
        w.cmdChange_Click();
        // No answer is queued and the whole list is compared, so a question asked before the
        // refusal would fail the test.
        EXPECT_EQ(ui->texts(), QStringList{refusal}) << "no question before the refusal";
        EXPECT_EQ(w.focusWidget(), w.txtConcierge);
        EXPECT_EQ(textOf("SELECT Concierge FROM Concierge WHERE ConciergeID = ?", {bo}), "Bo Chan");
        EXPECT_EQ(textOf("SELECT ConciergeName FROM MsgTimer WHERE TimerID = ?", {toBo}), "Bo Chan");
        EXPECT_EQ(w.txtConcierge->text(), typed) << "the page keeps what was typed";

        ui->messages.clear();
        frmStaffPlus add;
        // The same names are tried for a new member. The initials AX and the logon name annx are
        // free, which leaves the name as the only reason to refuse.
        add.txtConcierge->setText(typed);
        add.txtInitials->setText("AX");
        add.txtUserProfile->setText("annx");
        add.cmdChange_Click();
        EXPECT_EQ(ui->texts(), QStringList{refusal});
        EXPECT_EQ(count("SELECT COUNT(*) FROM Concierge WHERE UserProfile = 'annx'"), 0);
    }
    // Ann's own name in other letters, with blanks: saved, without them.
    ui->messages.clear();
    frmStaffPlus w;
    pick(w, ann);
    w.txtConcierge->setText(" ANN Lee \t\u00A0");
    ui->answers.push_back(vb::vbNo);
    w.cmdChange_Click();
    EXPECT_EQ(textOf("SELECT Concierge FROM Concierge WHERE ConciergeID = ?", {ann}), "ANN Lee");
    EXPECT_FALSE(ui->texts().join("|").contains("Nothing was saved")) << ui->texts().join("|").toStdString();
}

// An older database's two members of one name: the delete of one leaves the messages to the
// name unread for the other, and a rename of one leaves them with the name the other bears.
TEST_F(StaffWindowTest, TwoMembersOfOneNameKeepTheMessagesToTheName) {
    const qint32 first = addMember("Sam Ray", "SR", "sam");
    const qint32 second = SecuritySeed(conn).member("Sam Ray", "SX");
    const qint32 message = addMessage("Sam Ray");
    frmStaffPlus w;
    pick(w, first);
    w.txtConcierge->setText("Samuel Ray");
    ui->answers.push_back(vb::vbNo);
    w.cmdChange_Click();
    EXPECT_EQ(textOf("SELECT Concierge FROM Concierge WHERE ConciergeID = ?", {first}), "Samuel Ray");
    // With a single bearer of the name the message would have moved to Samuel Ray. Here it stays,
    // as it may be meant for the other Sam Ray.
    EXPECT_EQ(textOf("SELECT ConciergeName FROM MsgTimer WHERE TimerID = ?", {message}), "Sam Ray");

    // The old name is put back by SQL, because the window would refuse a name the second member
    // bears. A new window then loads the list afresh.
    execute("UPDATE Concierge SET Concierge = 'Sam Ray' WHERE ConciergeID = ?", {first});
    frmStaffPlus again;
    pick(again, first);
    ui->answers.push_back(vb::vbYes);
    again.cmdDelete_Click();
    EXPECT_EQ(count("SELECT COUNT(*) FROM Concierge WHERE ConciergeID = ?", {first}), 0);
    EXPECT_EQ(count("SELECT LogbookID FROM MsgTimer WHERE TimerID = ?", {message}), 0) << "still unread for the other";
    EXPECT_EQ(count("SELECT COUNT(*) FROM Concierge WHERE ConciergeID = ?", {second}), 1);

    // Made inactive with all its messages deleted, the other keeps them, and the page says so.
    ui->messages.clear();
    // A save refuses an empty or used logon name, and it asks about messages only when an active
    // member turns inactive. Both values are set so that the save gets as far as that question.
    execute("UPDATE Concierge SET UserProfile = 'samx', Status = 'A' WHERE ConciergeID = ?", {second});
    frmStaffPlus inactivate;
    pick(inactivate, second);
    inactivate.chkInactive->setChecked(true);
    ui->answers.push_back(vb::vbYes); // delete all the messages
    // The first Sam Ray was deleted above, so without this row the second would be the only bearer
    // of the name and the Yes would delete the message. It is added after the pick, so the save
    // has to look for a namesake in the database at that moment.
    SecuritySeed(conn).member("Sam Ray", "SZ");
    inactivate.cmdChange_Click();
    EXPECT_EQ(ui->messages.back().text, "The messages sent to Sam Ray were not deleted: another member bears the same name, "
                                         "and they may be theirs.");
    EXPECT_EQ(count("SELECT COUNT(*) FROM MsgTimer WHERE TimerID = ?", {message}), 1);
}

// A member deleted with messages still unread: the messages are kept as read, and the page says
// how many will not be delivered.
TEST_F(StaffWindowTest, ADeleteSaysHowManyUnreadMessagesWillNotBeDelivered) {
    const qint32 ann = addMember("Ann Lee", "AL", "ann");
    addMessage("Ann Lee");
    addMessage("Ann Lee");
    // This message is already read, so it must not be counted: three messages bear Ann's name, and
    // the box speaks of 2.
    MessagingSeed(conn).message({{"ConciergeName", "Ann Lee"}, {"LogbookID", -1}});
    frmStaffPlus w;
    pick(w, ann);
    ui->answers.push_back(vb::vbYes);
    w.cmdDelete_Click();
    EXPECT_EQ(count("SELECT COUNT(*) FROM Concierge WHERE ConciergeID = ?", {ann}), 0);
    // After the delete all three rows stand at -1, the two marked now and the one that was read
    // before.
    EXPECT_EQ(count("SELECT COUNT(*) FROM MsgTimer WHERE LogbookID <> -1"), 0);
    EXPECT_EQ(ui->messages.back().text,
              "2 unread messages to Ann Lee will not be delivered: they were marked read with the member's record.");
}
