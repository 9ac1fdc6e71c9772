// The Messages tab's composer: who may send, what it refuses, the fan-out and urgency, the
// card-number question, the post to the shared page and the personal page.
#include "app/OptionState.h"
#include "mainwindow/MainCommands.h"
#include "messaging/MessagesPageUi.h"
#include "messaging/MessageCenterPages.h"
#include "security/MessageCenterPage.h"
#include "security/SecurityLog.h"
#include "security/frmCCQuery.h"
#include "support/AppSeed.h"
#include "support/MainWindowFixture.h"
#include "support/RefusingTrigger.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QTextEdit>
#include <QTimeEdit>
#include <memory>

using namespace brv;
using namespace brv::test;

// Composes messages as a user would and checks what reaches the database, the shared page and the
// security log. A test picks addressees with choose(), fills in the text and calls
// pbSendMsg_Click, which checks the composition and the sender's right, may ask about a card
// number, writes one MsgTimer row per addressee and, if ticked, posts to the shared page. A send
// that goes through empties the composition; a refused or failed one leaves it for another try.
// Handlers for questions are queued before the send, because it blocks on them.
class Composer : public MainWindowFixture {
protected:
    MessagesPage* page = nullptr;
    qint32 sam = 0;

    // Staff and group are seeded before Prepare(), which builds the list of addressees from them;
    // anyone added later shows up only after another Prepare(). The due time is set a week past
    // the clock's 2026/12/13 09:30, so that a picked time and "now" can't be mistaken for each
    // other.
    void SetUp() override {
        MainWindowFixture::SetUp();
        addStaff("BOB", "Bob Kent", "BK", Kind::User);
        AppSeed(conn).other("MsgGroup", "Front");
        execute("UPDATE Concierge SET MessageGroup = 'Front' WHERE Concierge = 'Bob Kent'");
        sam = addStaff("SAM", "Sam User", "SU", Kind::User, {{"Messages", "1"}});
        load();
        logOn(sam);
        page = tabPage<MessagesPage>(MainList::Messages);
        page->Prepare();
        page->datepickMessages->setDate(QDate(2026, 12, 20));
        page->timepickMessages->setTime(QTime(14, 5));
    }
    // Picks each name by the signal a double-click sends, matching the row's whole text, so a
    // group needs its "*". A failed ASSERT here leaves only this helper, not the test that called
    // it.
    void choose(const QStringList& names) {
        for (const QString& n : names) {
            const auto items = page->lstConcierges->findItems(n, Qt::MatchExactly);
            ASSERT_FALSE(items.isEmpty()) << n.toStdString();
            emit page->lstConcierges->itemDoubleClicked(items[0]);
        }
    }
    // Ordered by TimerID, the order of insertion, so that the tests can also check the sequence of
    // the addressees.
    std::vector<std::pair<QString, QString>> queued() {
        std::vector<std::pair<QString, QString>> out;
        for (const auto& r : conn->select("SELECT ConciergeName, MsgDateTime FROM MsgTimer ORDER BY TimerID"))
            out.push_back({r.text("ConciergeName"), r.text("MsgDateTime")});
        return out;
    }
    // Queues the answer to the next card question, so it goes before the send. Button 0 is Yes and
    // 1 is No. The answer is captured by value because the handler runs after this method has
    // returned.
    void answerCard(int answer) {
        ui->modalHandlers.push_back([answer](QDialog* d) {
            auto* q = qobject_cast<frmCCQuery*>(d);
            EXPECT_NE(q, nullptr);
            if (!q) return 0;
            EXPECT_EQ(q->lblCaption[5]->text().toUpper(), "MESSAGES");
            q->cmdResponse_Click(answer == vb::vbYes ? 0 : 1);
            return q->result();
        });
    }
};

TEST_F(Composer, RefusalsKeepTheComposition) {
    // With neither addressee nor text, the missing addressee is reported first.
    page->pbSendMsg_Click();
    EXPECT_EQ(ui->messages.back().text, "Please select the message recipient(s).  Thank you.");
    choose({"Bob Kent"});
    // Spaces and line breaks alone count as no text.
    page->txtMessageText->setPlainText("   \n ");
    page->pbSendMsg_Click();
    EXPECT_EQ(ui->messages.back().text, "Please enter the text of your message.\r\nThank you.");
    EXPECT_EQ(page->lstSelected->count(), 1);

    // The right is looked up at the send, for whoever is logged on by then, and not when the page
    // was prepared.
    const qint32 noRight = addStaff("NOR", "No Right", "NR", Kind::User, {{"Messages", "0"}});
    logOn(noRight);
    page->txtMessageText->setPlainText("Hello");
    page->pbSendMsg_Click();
    EXPECT_EQ(ui->messages.back().text, "You are not authorized to send Messages.");
    EXPECT_TRUE(queued().empty());
}

TEST_F(Composer, SendsToPeopleAndGroupsAndResets) {
    // Front has Bob as its only member, so one group and one person come to two rows in MsgTimer.
    choose({"*Front", "Sam User"});
    EXPECT_EQ(page->lstSelected->count(), 2);
    page->txtMessageText->setPlainText("Shift change");
    page->pbSendMsg_Click();
    EXPECT_EQ(queued(), (std::vector<std::pair<QString, QString>>{{"Bob Kent", "2026/12/20 14:05"},
                                                                  {"Sam User", "2026/12/20 14:05"}}));
    // A message to several carries their number after the sender's name, set off by two spaces;
    // the administration page cuts this off again when it lists senders.
    EXPECT_EQ(scalar("SELECT SentFrom FROM MsgTimer WHERE ConciergeName = 'Bob Kent'").toString(), "Sam User  (2 Group)");
    EXPECT_EQ(page->lstSelected->count(), 0);
    EXPECT_TRUE(page->txtMessageText->toPlainText().isEmpty());
    // After a send the picked date is kept, but the time goes back to the clock's 09:30.
    EXPECT_EQ(page->datepickMessages->date(), QDate(2026, 12, 20));
    EXPECT_EQ(page->timepickMessages->time().toString("hh:mm"), "09:30");

    execute("DELETE FROM MsgTimer");
    choose({"Bob Kent", "Sam User"});
    // An urgent message ignores the pickers and is due now: the picker still shows the 20th, yet
    // the rows are stamped with the 13th.
    page->chkUrgentMsg->setChecked(true);
    page->txtMessageText->setPlainText("Now!");
    page->pbSendMsg_Click();
    EXPECT_EQ(queued(), (std::vector<std::pair<QString, QString>>{{"Bob Kent", "2026/12/13 09:30"},
                                                                  {"Sam User", "2026/12/13 09:30"}}));
    EXPECT_FALSE(page->chkUrgentMsg->isChecked());
}

// The chosen rows go by whom they stand for, never by their text: a message group an older
// database named "All BV Users" reaches its members, not everyone, and a member whose name begins
// with "*" is one member, not a group.
TEST_F(Composer, RowsGoByWhomTheyStandForNotByTheirText) {
    AppSeed(conn).other("MsgGroup", "All BV Users");
    addStaff("NIGHT", "*Night Desk", "ND", Kind::User);
    // MessageGroup holds a comma-separated list, which puts Bob in both groups while Sam is in
    // neither. If the group's row were taken for everyone, Sam would turn up among the addressees
    // below.
    execute("UPDATE Concierge SET MessageGroup = 'Front, All BV Users' WHERE Concierge = 'Bob Kent'");
    page->Prepare();
    // The group's row tells itself apart from everyone's.
    ASSERT_EQ(page->lstConcierges->findItems("*All BV Users", Qt::MatchExactly).size(), 1);
    // The plain "*All BV Users" stays the row for everyone; the group of that name gets a suffix
    // so that both can stand in the list.
    const auto rows = page->lstConcierges->findItems("*All BV Users (message group)", Qt::MatchExactly);
    ASSERT_EQ(rows.size(), 1);
    emit page->lstConcierges->itemDoubleClicked(rows[0]);
    choose({"*Night Desk"});
    page->txtMessageText->setPlainText("Keys");
    page->pbSendMsg_Click();
    EXPECT_TRUE(ui->messages.empty()) << ui->texts().join("|").toStdString();
    QStringList to;
    for (const auto& [name, due] : queued()) to << name;
    EXPECT_EQ(to, (QStringList{"Bob Kent", "*Night Desk"}));
}

// A sending to several addressees is one: refused at the second, nobody's copy is queued, and
// the composition stays for another try.
TEST_F(Composer, ASendingToSeveralIsWrittenWholeOrNotAtAll) {
    // The trigger refuses only Sam's row. Bob's comes first and is accepted, so an empty table
    // afterwards shows that it was rolled back with the failed one.
    auto refuse = std::make_unique<test::RefusingTrigger>(*conn, "MsgTimer", "INSERT", "ConciergeName", "Sam User");
    choose({"Bob Kent", "Sam User"});
    page->txtMessageText->setPlainText("Both or none");
    page->pbSendMsg_Click();
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_TRUE(ui->messages[0].text.contains("InsertTheMessage"));
    EXPECT_TRUE(queued().empty());
    EXPECT_EQ(page->lstSelected->count(), 2);
    EXPECT_EQ(page->txtMessageText->toPlainText(), "Both or none");
    // With the trigger gone, the send is repeated without choosing or typing anything again, which
    // works only if the whole composition was kept.
    refuse.reset();
    ui->messages.clear();
    page->pbSendMsg_Click();
    EXPECT_TRUE(ui->messages.empty()) << ui->texts().join("|").toStdString();
    EXPECT_EQ(queued().size(), 2u);
}

TEST_F(Composer, CardNumberYesRemovesNoRecords) {
    protectCards(true);
    const QString typed = "Guest card 4111 1111 1111 1111 on file";
    choose({"Bob Kent", "Sam User"});
    page->txtMessageText->setPlainText(typed);
    // Yes removes the number: the message still goes out with "DELETED CC#" in its place, and
    // nothing is recorded in Suspicious.
    answerCard(vb::vbYes);
    page->pbSendMsg_Click();
    EXPECT_TRUE(scalar("SELECT MsgText FROM MsgText").toString().contains("DELETED CC#"));
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Suspicious").toInt(), 0);

    choose({"Bob Kent", "Sam User"});
    page->txtMessageText->setPlainText(typed);
    // No lets the number through to both addressees, and the sending is recorded once, under the
    // first name followed by "et. al.".
    answerCard(vb::vbNo);
    page->pbSendMsg_Click();
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM MsgText WHERE MsgText LIKE '%4111 1111 1111 1111%'").toInt(), 2);
    EXPECT_EQ(scalar("SELECT BVMName FROM Suspicious").toString(), "Bob Kent et. al.");
    QFile log(SecurityLogPath());
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QString lines = QString::fromUtf8(log.readAll());
    EXPECT_TRUE(lines.contains("Prevented a possible credit card number from being sent as a 'Message' to 'Bob Kent'"));
    EXPECT_TRUE(lines.contains("Allowed a possible credit card number to be sent as a 'Message' for 'Bob Kent'"));
    // Both decisions are logged, but the log must not become a second place where the card number
    // is kept.
    EXPECT_FALSE(lines.contains("4111"));

    // A question nobody answered (the idle log-off ended it) is no No: the user who left sends
    // nothing, and nobody is recorded as having let a number through.
    execute("DELETE FROM MsgText");
    choose({"Bob Kent"});
    page->txtMessageText->setPlainText(typed);
    // The dialog ends without either button, so its result is Rejected and no answer was given.
    // The count of 1 in Suspicious below is still the record from the No above.
    ui->modalHandlers.push_back([](QDialog*) { return int(QDialog::Rejected); });
    page->pbSendMsg_Click();
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM MsgText").toInt(), 0);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Suspicious").toInt(), 1);
    EXPECT_EQ(page->txtMessageText->toPlainText(), typed) << "the composition stays";
}

// Protection switched on at another desk after this one started: the next message follows it.
TEST_F(Composer, CardProtectionSwitchedOnElsewhereIsFollowedByTheNextMessage) {
    ASSERT_FALSE(App().Options.CardProtectionOn);
    // The running program's own copy of the option is still off at this point. If the send went by
    // that copy, no question would come and the number would go out as typed.
    setOption(opt::CardProtection, true);
    choose({"Bob Kent"});
    page->txtMessageText->setPlainText("Guest card 4111 1111 1111 1111 on file");
    answerCard(vb::vbYes);
    page->pbSendMsg_Click();
    EXPECT_TRUE(scalar("SELECT MsgText FROM MsgText").toString().contains("DELETED CC#"));
    EXPECT_TRUE(App().Options.CardProtectionOn);
}

TEST_F(Composer, PostsEscapedToTheSharedPage) {
    setOption(opt::Whiteboard, true);
    const QString shared = App().DatabaseFolder + "WebPages/Messages.htm";
    // Posting one older row creates the page, which has to exist before Prepare() for the box to
    // be offered.
    ASSERT_EQ(PostMessageRow(shared, {"2026/12/01", "Ann", "older"}, kMessageCenterHeading).outcome, PageWrite::Done);
    page->Prepare();  // the box is offered while the shared page is there
    choose({"Bob Kent"});
    page->chkWebMessage->setChecked(true);
    page->txtMessageText->setPlainText("  <script>x</script> & more ");
    page->pbSendMsg_Click();
    const PageListing l = ListMessagePages(shared);
    // The newest post stands first. Its text comes back trimmed but otherwise as typed, so the
    // markup was stored as text, and its date is the message's due date, not today's.
    ASSERT_EQ(l.rows.size(), 2u);
    EXPECT_EQ(l.rows[0].text, "<script>x</script> & more");
    EXPECT_EQ(l.rows[0].date, "2026/12/20");
    EXPECT_EQ(l.rows[0].sender, "Sam User");
    EXPECT_FALSE(page->chkWebMessage->isChecked());

    // Removed after the box was offered, so the send itself finds the page missing. The two
    // messages counted at the end are the earlier one and this one.
    QFile::remove(shared);  // a page that is gone: the message still goes, the user is told
    choose({"Bob Kent"});
    page->chkWebMessage->setChecked(true);
    page->txtMessageText->setPlainText("again");
    page->pbSendMsg_Click();
    EXPECT_TRUE(ui->messages.back().text.startsWith("The message was sent, but it could not be put"));
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM MsgTimer").toInt(), 2);
}

TEST_F(Composer, PersonalPageMadeOnceOpenedTwice) {
    page->pbMessageCenter_Click();
    page->pbMessageCenter_Click();
    const QString path = PersonalMessagePagePath("SU");
    // The path is made from the user's initials, while the heading inside uses the full name. The
    // second click opens the same page again.
    ASSERT_EQ(ui->opened, (std::vector<QString>{path, path}));
    QString text;
    ASSERT_TRUE(ReadPageFile(path, text));
    EXPECT_TRUE(text.contains("Personal Message Center for Sam User"));
}

TEST_F(Composer, TheMessageCenterPostByUserKind) {
    const QString shared = App().DatabaseFolder + "WebPages/Messages.htm";
    ASSERT_EQ(PostMessageRow(shared, {"2026/12/01", "Ann", "older"}, kMessageCenterHeading).outcome, PageWrite::Done);
    // Each case sets the kind of user, message-center mode, the restriction to administrators and
    // whether the page exists; offered is whether the box should then be shown.
    struct Case {
        Kind kind;
        bool whiteboard, secured, pageThere;
        bool offered;
    } cases[] = {
        {Kind::Admin, true, true, true, true},
        {Kind::Admin, true, false, false, false},  // no shared page
        {Kind::Admin, false, false, true, false},  // not in message-center mode
        {Kind::User, true, false, true, true},
        {Kind::User, true, true, true, false},     // "MsgCtrControl" keeps it to administrators
        {Kind::Restricted, true, false, true, false},
        {Kind::ReadOnly, true, false, true, true},
    };
    int n = 0;
    for (const Case& c : cases) {
        ++n;
        setOption(opt::Whiteboard, c.whiteboard);
        setOption(opt::MsgCtrControl, c.secured);
        // The page is renamed rather than deleted, so that the rows posted so far are back for the
        // next case. Rows add up over the cases, which is why the count is compared with the one
        // before the send.
        const QString moved = shared + ".away";
        if (!c.pageThere) QFile::rename(shared, moved);
        const QString id = QString::number(n);
        logOn(addStaff("K" + id, "Kind " + id, "K" + id, c.kind, {{"Messages", "1"}, {"Tabs", "1111111"}}));
        page->Prepare();
        // isHidden() tells whether the box itself was hidden; isVisible() would also be false when
        // merely a parent isn't shown.
        EXPECT_EQ(!page->chkWebMessage->isHidden(), c.offered) << n;

        // Whatever the box shows, only who may post reaches the page.
        const int before = int(ListMessagePages(shared).rows.size());
        choose({"Bob Kent"});
        // Ticked by code even where the box is hidden, so that the send has to check the right to
        // post by itself.
        page->chkWebMessage->setChecked(true);
        page->txtMessageText->setPlainText("note " + id);
        // Cleared so that the comparison below sees only what this send reports.
        ui->messages.clear();
        page->pbSendMsg_Click();
        if (!c.pageThere) {
            QFile::rename(moved, shared);
            continue;
        }
        // Worked out apart from the table's last column: with the mode on and no restriction,
        // ReadOnly may post and Restricted may not; with the restriction on, only Admin may. The
        // missing page needs no term here, as that case has already moved on.
        const bool mayPost = c.whiteboard && (c.kind == Kind::Admin || (c.kind != Kind::Restricted && !c.secured));
        EXPECT_EQ(int(ListMessagePages(shared).rows.size()) - before, mayPost ? 1 : 0) << n;
        if (!mayPost) {
            EXPECT_EQ(ui->texts(), QStringList{"The message was sent, but you are not authorized to put it on the Concierge "
                                               "Message Center."})
                << n;
        }
    }
    // Nobody logged on: never offered.
    window->CommandBarMain_Execute(cmd::Logoff);
    EXPECT_TRUE(page->chkWebMessage->isHidden());
}
