// The Administration tab's message manager, whiteboard editor and usage page, driven headless.
#include "mainwindow/AdministrationPageUi.h"
#include "messaging/MessageLists.h"
#include "messaging/MessagingSeed.h"
#include "platform/FlexGrid.h"
#include "requests/frmLogbook.h"
#include "support/MainWindowFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>

using namespace brv;
using namespace brv::test;

class AdminMessagePages : public MainWindowFixture {
protected:
    AdministrationPage* page = nullptr;
    frmSearch* w = nullptr;

    void SetUp() override {
        MainWindowFixture::SetUp();
        w = &load();
        logOn(addStaff("ADM", "Ann Admin", "AA", Kind::Admin));
        page = w->tabPageAdministration;
    }
    // The link carries the state of a message: above 0 it is the logbook entry the message is
    // about, 0 is a plain unread message and -1 a read one. With an empty text no MsgText row is
    // written at all, which the manager tells apart from a stored text.
    qint32 msg(const QString& due, const QString& to, const QString& from, qint32 link, const QString& text) {
        MessagingSeed seed(conn);
        const qint32 id = seed.message({{"MsgDateTime", due}, {"ConciergeName", to}, {"SentFrom", from}, {"LogbookID", link}});
        if (!text.isEmpty()) seed.messageText(id, 1, text);
        return id;
    }
    // Reads from row 1, because row 0 is the header and rows() counts it: a grid with two messages
    // has rows() == 3.
    QStringList column(FlexGrid* g, int c) {
        QStringList out;
        for (int r = 1; r < g->rows(); ++r) out << g->textMatrix(r, c);
        return out;
    }
};

TEST_F(AdminMessagePages, ManagerPickShowResendDeleteAndSort) {
    // One message in each state: about entry 57, plain, and read. The first search lists unread
    // ones by due time, so the message of the 10th comes before that of the 11th, and the read one
    // of the 9th is left out though it is the earliest.
    const qint32 entryMsg = msg("2026/12/10 08:00", "Zed Doe", "Bob", 57, "");
    const qint32 plain = msg("2026/12/11 08:00", "Amy Poe", "Bob  (2 Group)", 0, "Hello");
    const qint32 read = msg("2026/12/09 08:00", "Amy Poe", "Bob", -1, "");
    page->cmdSelect_Click(6);
    page->SearchMessages();
    EXPECT_EQ(column(page->grdMessages, 4), QStringList({QString::number(entryMsg), QString::number(plain)}));

    page->grdMessages_DblClick(0);  // the header picks nothing
    EXPECT_EQ(page->lblTimerID->text(), "0");
    page->grdMessages_DblClick(1);
    EXPECT_TRUE(page->pbMsgButton[0]->isEnabled());
    EXPECT_EQ(page->lblSentFrom->text(), "Bob to Zed Doe");
    standIn("frmLogbook");
    ui->modalHandlers.push_back([](QDialog*) { return 0; });
    page->pbMsgButton0_Click();
    ASSERT_EQ(openings.size(), 1u);
    EXPECT_EQ(openings[0].value.value<LogbookOpenRequest>().logId, 57);

    page->lblMessageSort_Click();  // by addressee now, the pick kept
    EXPECT_EQ(w->MessageSortKey, "Name");
    EXPECT_EQ(column(page->grdMessages, 1), QStringList({"Amy Poe", "Zed Doe"}));
    ui->answers.push_back(vb::vbYes);
    page->ResendOrDeleteMessage();  // unread: flagged read, its row leaves the list
    // Flagging as read overwrites the 57 with -1, so the link to the entry is gone for good while
    // the row stays in the table.
    EXPECT_EQ(scalar("SELECT LogbookID FROM MsgTimer WHERE TimerID = ?", {entryMsg}).toInt(), -1);
    EXPECT_EQ(column(page->grdMessages, 1), QStringList({"Amy Poe"}));

    page->optWhich_Click(0);  // read: the logbook message cannot be resent
    EXPECT_EQ(page->pbMsgButton[1]->text(), "Resend Selected Message");
    EXPECT_TRUE(page->optDeleteMessage[0]->isEnabled());
    page->SearchMessages();
    // The header, the message seeded as read, and the one flagged read just above.
    ASSERT_EQ(page->grdMessages->rows(), 3);
    page->grdMessages_DblClick(1);
    // Neither read row has a MsgText row, and -1 no longer tells which entry was meant, so a fixed
    // line stands in for the text and a resend has nothing to send.
    EXPECT_EQ(page->txtMsgMgrText->toPlainText(), kWasLogbookMessage);
    EXPECT_FALSE(page->pbMsgButton[1]->isEnabled());
    // Called although the button is disabled: the handler refuses by itself and does not rely on
    // the button's state.
    page->ResendOrDeleteMessage();
    EXPECT_EQ(ui->messages.back().text, "We cannot resend a logbook message.");
    (void)read;
    (void)plain;
}

// A plain message whose text reads as the line of a message about an entry neither opens that
// entry nor is refused a resend: the row's own entry decides, not its text.
TEST_F(AdminMessagePages, AMessagesEntryIsItsRowsKeyNotItsText) {
    msg("2026/12/10 08:00", "Amy Poe", "Bob", 0, kRefersToEntry + "812");
    // Unlike the read rows of the test above, this one has a MsgText row. That stored text makes
    // it an ordinary message, even though it reads like the fixed line.
    msg("2026/12/11 08:00", "Amy Poe", "Bob", -1, kWasLogbookMessage);
    page->cmdSelect_Click(6);
    page->SearchMessages();
    ASSERT_EQ(page->grdMessages->rows(), 2);
    page->grdMessages_DblClick(1);
    EXPECT_EQ(page->txtMsgMgrText->toPlainText(), kRefersToEntry + "812");
    EXPECT_FALSE(page->pbMsgButton[0]->isEnabled());
    page->pbMsgButton0_Click();
    EXPECT_TRUE(openings.empty());
    page->optWhich_Click(0);  // the read ones
    page->SearchMessages();
    ASSERT_EQ(page->grdMessages->rows(), 2);
    page->grdMessages_DblClick(1);
    EXPECT_EQ(page->txtMsgMgrText->toPlainText(), kWasLogbookMessage);
    EXPECT_TRUE(page->pbMsgButton[1]->isEnabled());
    page->ResendOrDeleteMessage();
    // A resend turns the -1 back into 0, which makes the message unread again.
    EXPECT_EQ(scalar("SELECT LogbookID FROM MsgTimer WHERE ConciergeName = 'Amy Poe' AND MsgDateTime = '2026/12/11 08:00'")
                  .toInt(),
              0);
}

TEST_F(AdminMessagePages, BulkDeletesConfirmAndRefuse) {
    // The senders are chosen to overlap: "Bob  (2 Group)" is Bob sending to several and must go
    // with Bob's messages, while "Bobby" only begins with the same letters and must stay.
    msg("2026/12/10 08:00", "Bob Kent", "Bob", 0, "a");
    msg("2026/12/10 08:00", "Cleo Ray", "Bobby", 0, "b");
    msg("2026/12/12 08:00", "Cleo Ray", "Bob  (2 Group)", 0, "c");
    page->cmdSelect_Click(6);
    page->DeleteMessagesByOption();
    EXPECT_EQ(ui->messages.back().text, "No Delete Type Selected.");

    // Choosing deletion by sender fills the name box with the group suffix cut off, so three
    // messages give two names.
    page->optDeleteMessage_Click(3);
    EXPECT_EQ(page->cboMsgNames->count(), 2);  // Bob, Bobby
    page->DeleteMessagesByOption();
    EXPECT_EQ(ui->messages.back().text, "Please select the Concierge Name.  Thank you.");
    page->cboMsgNames->setCurrentIndex(0);
    // The confirmation is answered No first, to show that all three rows survive it.
    ui->answers.push_back(vb::vbNo);
    page->DeleteMessagesByOption();
    EXPECT_EQ(ui->messages.back().text,
              "Press <Yes> to DELETE all Messages\rsent by BOB\rPress <No> if you DO NOT wish to delete.");
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM MsgTimer").toInt(), 3);
    ui->answers.push_back(vb::vbYes);
    page->DeleteMessagesByOption();
    EXPECT_EQ(scalar("SELECT SentFrom FROM MsgTimer").toString(), "Bobby");

    page->optDeleteMessage_Click(2);
    // The clock stands at the 13th, so the 14th is refused before any question is put, and no
    // answer is queued for it.
    page->datepickSearchMessages->setDate(QDate(2026, 12, 14));
    page->DeleteMessagesByOption();
    EXPECT_EQ(ui->messages.back().text, "This Message Delete Function cannot be Used for Future Dates.  Thank you.");
    page->datepickSearchMessages->setDate(QDate(2026, 12, 13));
    ui->answers.push_back(vb::vbYes);
    page->DeleteMessagesByOption();
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM MsgTimer").toInt(), 0);
}

TEST_F(AdminMessagePages, WhiteboardEditorSavesTheOpenedLine) {
    // Grid row n shows NewsBookID n + 1, so the line with ID 2 is on row 1 and ID 3 on row 2.
    execute("UPDATE NewsBook SET NewsItem = 'Old', DisplayColor = '33023', FontBold = 1 WHERE NewsBookID = 2");
    page->cmdSelect_Click(4);
    EXPECT_EQ(page->grdNews->textMatrix(1, 1), "Old");
    EXPECT_TRUE(page->grdNews->cellFontBold(1, 1));
    page->grdNews_DblClick(1);
    EXPECT_TRUE(page->rbColor[3]->isChecked());
    EXPECT_TRUE(page->chkUseBoldFont->isChecked());
    page->grdNews->setRow(5);  // another row clicked since: the opened line is saved
    // Saving trims the text, writes "&" as "and" and "|" as "!", and keeps the apostrophe.
    page->txtNewsNote->setPlainText("  It's Tom & Jerry | now ");
    page->cmdSaveNews_Click();
    EXPECT_EQ(scalar("SELECT NewsItem FROM NewsBook WHERE NewsBookID = 2").toString(), "It's Tom and Jerry ! now");
    EXPECT_EQ(scalar("SELECT DisplayColor FROM NewsBook WHERE NewsBookID = 2").toString(), "33023");
    EXPECT_EQ(page->grdNews->textMatrix(1, 1), "It's Tom and Jerry ! now");
    EXPECT_EQ(page->grdNews->textMatrix(5, 1), " ");
    EXPECT_FALSE(page->cmdSaveNews->isEnabled());

    // A colour that no button stands for selects button 7. Saving then stores that button's 0, so
    // the 77 is replaced even though the user touched no colour.
    execute("UPDATE NewsBook SET DisplayColor = '77' WHERE NewsBookID = 3");
    page->grdNews_DblClick(2);
    EXPECT_TRUE(page->rbColor[7]->isChecked());
    page->txtNewsNote->clear();
    page->cmdSaveNews_Click();
    EXPECT_EQ(scalar("SELECT DisplayColor FROM NewsBook WHERE NewsBookID = 3").toString(), "0");
    // A cleared line is stored as one space, not as an empty text.
    EXPECT_EQ(scalar("SELECT NewsItem FROM NewsBook WHERE NewsBookID = 3").toString(), " ");
}

TEST_F(AdminMessagePages, UsageRemindersOfThreeDays) {
    Clock::set(QDateTime(QDate(2026, 12, 12), QTime(9, 0)));
    addStaff("B", "Bea Seen", "BS", Kind::User);
    addStaff("C", "Cal Late", "CL", Kind::User);
    addStaff("D", "Dee Never", "DN", Kind::User);
    addStaff("R", "Rita Restricted", "RR", Kind::Restricted);
    // Counted from the 12th, Bea looked 2 days ago, Cal 3 and Ann today, and Dee has no date.
    // Three days or more, or no date, earns a reminder, so Cal and Dee get one and Bea just misses
    // it.
    execute("UPDATE Concierge SET LastViewedWB = '2026/12/10', TimeViewed = 5 WHERE Concierge = 'Bea Seen'");
    execute("UPDATE Concierge SET LastViewedWB = '2026/12/09', TimeViewed = 7 WHERE Concierge = 'Cal Late'");
    execute("UPDATE Concierge SET LastViewedWB = '2026/12/12' WHERE Concierge = 'Ann Admin'");
    page->cmdSelect_Click(5);
    // The list opens with the longest absent first and those without a date ahead of them;
    // restricted staff such as Rita are left out.
    EXPECT_EQ(column(page->grdWBViewer, 0), QStringList({"Dee Never", "Cal Late", "Bea Seen", "Ann Admin"}));
    page->lblWhiteBoardSort_Click();
    EXPECT_EQ(column(page->grdWBViewer, 0), QStringList({"Ann Admin", "Bea Seen", "Cal Late", "Dee Never"}));
    page->cmdSendWBMsg_Click();
    EXPECT_EQ(ui->messages.back().text, "Sent reminders to:\r\n\r\nCal Late\r\nDee Never");
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM MsgTimer").toInt(), 2);
    EXPECT_TRUE(scalar("SELECT MsgText FROM MsgText t JOIN MsgTimer m ON m.TimerID = t.TimerID WHERE "
                       "m.ConciergeName = 'Dee Never'")
                    .toString()
                    .startsWith("You have not checked the Whiteboard since .  Please"));
}

TEST_F(AdminMessagePages, AFailedDeleteIsShownAndTheListKept) {
    msg("2026/12/10 08:00", "Bob Kent", "Bob", -1, "a");
    // The trigger makes the database itself refuse the delete. SQLite can raise the error in the
    // trigger's body, while PostgreSQL needs a function for the trigger to call.
    if (conn->engine() == db::Engine::SQLite)
        execute("CREATE TRIGGER keep BEFORE DELETE ON MsgTimer BEGIN SELECT RAISE(ABORT, 'kept'); END");
    else {
        execute("CREATE FUNCTION keep() RETURNS trigger AS $$ BEGIN RAISE EXCEPTION 'kept'; END $$ LANGUAGE plpgsql");
        execute("CREATE TRIGGER keep BEFORE DELETE ON MsgTimer FOR EACH ROW EXECUTE FUNCTION keep()");
    }
    page->cmdSelect_Click(6);
    page->optWhich_Click(0);
    page->SearchMessages();
    page->optDeleteMessage[0]->setChecked(true);
    ui->answers.push_back(vb::vbYes);
    page->DeleteMessagesByOption();
    EXPECT_TRUE(ui->messages.back().text.startsWith("The messages could not be deleted")) << ui->messages.back().text.toStdString();
    EXPECT_EQ(page->grdMessages->rows(), 2);
    // The text must survive with its message; a row kept without its text would pass for a former
    // logbook message.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM MsgText").toInt(), 1);
}
