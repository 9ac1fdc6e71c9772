// The messenger headless: the refusal to close without a disposition, the reply panel over
// the dispositions, the rules by sender, addressee and user, the reminder's time boxes, the
// entry behind a message and the printout through the launcher.
#include "MessagingFixture.h"
#include "app/AppState.h"
#include "app/HandoverState.h"
#include "requests/Opener.h"
#include "app/OptionState.h"
#include "app/PrintRequest.h"
#include "app/UserState.h"
#include "common/frmCalendar.h"
#include "messaging/MessageCenterPages.h"
#include "messaging/frmPresentMsg.h"
#include "platform/Launcher.h"
#include "printing/PrintWindowUi.h"
#include "requests/MessagingPrints.h"
#include "requests/frmLogbook.h"
#include "requests/frmPrintObj.h"
#include "security/MessageCenterPage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <functional>

using namespace brv;

class MessengerTest : public test::MessagingFixture {
protected:
    // Queues a real row and returns a matching structure, so that the window's timer id points at
    // something the dispositions can change. The due time is given in both places and must be kept
    // the same.
    StoredMessage plain(const QString& from = "Bob Kent  (2 Group)", const QString& to = "Ann O'Neil") {
        StoredMessage m;
        m.timerId = queued("2026/12/13 09:00", to, from);
        holdBy(m.timerId, App().WorkstationName);  // the messenger shows what this desk claimed
        m.dueTime = "2026/12/13 09:00";
        m.sentFrom = from;
        m.addressee = to;
        m.created = "2026/12/13 08:00";
        m.text = "Hello";
        return m;
    }
};

TEST_F(MessengerTest, ClosingWithoutADispositionIsRefusedWithTheList) {
    frmPresentMsg dlg;
    dlg.FillPlain(plain(), false);
    // The window has to be visible first, otherwise the check after the close could not tell a
    // refusal from a window that was never up.
    dlg.show();
    dlg.close();
    EXPECT_TRUE(dlg.isVisible());
    ASSERT_EQ(ui->messages.size(), 1u);
    // The lines are parted by single carriage returns. The exact comparison with an empty third
    // line would fail if line feeds came along.
    const QStringList lines = ui->messages[0].text.split('\r');
    ASSERT_EQ(lines.size(), 22);
    EXPECT_EQ(lines[0], "Please select a disposition for this message.");
    EXPECT_EQ(lines[2], "");
    EXPECT_EQ(lines[15], "Tell All Other Concierges that I have Completed this request");
    EXPECT_EQ(lines[21], "double-clicking the icon in the upper right hand corner.");
    EXPECT_EQ(ui->messages[0].style, 0);
    dlg.reject();  // Escape
    // Escape goes through reject and not close, so it needs the same refusal, seen here as a
    // second message.
    EXPECT_EQ(ui->messages.size(), 2u);
    dlg.cmdRead_Click();
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_EQ(dlg.disposition(), frmPresentMsg::Disposition::Read);
}

TEST_F(MessengerTest, TheReplyPanelCoversTheDispositionsUntilItCloses) {
    frmPresentMsg dlg;
    const StoredMessage m = plain();
    dlg.FillPlain(m, false);
    // Taken before the panel opens, to prove later that sending the reply brings the window back
    // to exactly this width.
    const int closedWidth = dlg.width();
    dlg.cmdReply_Click();
    EXPECT_TRUE(dlg.replyPanelOpen());
    EXPECT_EQ(dlg.picLower->currentWidget(), dlg.picHide);
    EXPECT_GT(dlg.width(), closedWidth);
    EXPECT_EQ(dlg.cboConcierges->currentText(), "Ann O'Neil");  // the user preselected
    dlg.cmdRead_Click();  // covered: nothing happens
    EXPECT_EQ(dlg.disposition(), frmPresentMsg::Disposition::None);
    EXPECT_EQ(field(m.timerId, "LogbookID").toInt(), 0);

    dlg.cmdSendReply_Click();  // nothing typed
    EXPECT_EQ(ui->last().text, "Please enter your reply.");
    // An empty reply must leave the panel open so that the user can go on typing.
    EXPECT_TRUE(dlg.replyPanelOpen());
    dlg.txtMessageText->setPlainText("On it");
    dlg.cmdSendReply_Click();
    EXPECT_FALSE(dlg.replyPanelOpen());
    EXPECT_EQ(dlg.width(), closedWidth);
    // The reply is addressed to plain Bob Kent: the group suffix of the sender's text must be
    // taken off, or no such concierge would be found.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM MsgTimer WHERE ConciergeName = 'Bob Kent' AND SentFrom = 'Ann O''Neil'").toInt(), 1);

    dlg.cmdReply_Click();
    dlg.cmdCancel_Click();
    EXPECT_FALSE(dlg.replyPanelOpen());
    EXPECT_EQ(dlg.disposition(), frmPresentMsg::Disposition::None);  // still to be settled

    // With card protection on, a card number typed into a forward is masked before it goes.
    protectCards(true);
    // The panel preselects the user, so this forward goes from Ann to Ann. That pair of names sets
    // it apart from the earlier reply and from the original message in the query below.
    dlg.cmdReply_Click();
    dlg.txtMessageText->setPlainText("Card 4111 1111 1111 1111 for the deposit");
    dlg.cmdForward_Click();
    EXPECT_FALSE(dlg.txtMessageText->toPlainText().contains("4111 1111 1111 1111"));
    const QString sent = scalar("SELECT MsgText FROM MsgText t JOIN MsgTimer m ON m.TimerID = t.TimerID "
                                "WHERE m.ConciergeName = 'Ann O''Neil' AND m.SentFrom = 'Ann O''Neil'").toString();
    // The stored text is compared with the box after masking, so the user sees the same text that
    // was sent.
    EXPECT_TRUE(sent.startsWith("FORWARD A MESSAGE:\r\n" + dlg.txtMessageText->toPlainText()));
    // Looks for the last two groups together as well, which would catch a mask that hides just the
    // front of the number.
    EXPECT_FALSE(sent.contains("1111 1111"));
}

// Runs four dispositions against a message whose claim has moved to another desk. Each must report
// the takeover, close the window and leave the row as it was.
TEST_F(MessengerTest, ADispositionAfterAnotherDeskTookTheMessageOverChangesNothingAndSaysSo) {
    const struct {
        const char* what;
        std::function<void(frmPresentMsg&)> act;
    } cases[] = {
        {"Read", [](frmPresentMsg& d) { d.cmdRead_Click(); }},
        {"Remind", [](frmPresentMsg& d) { d.cmdRemind_Click(); }},
        {"Tell all others", [](frmPresentMsg& d) { d.cmdPostCompletion_Click(); }},
        {"Reply",
         [](frmPresentMsg& d) {
             d.cmdReply_Click();
             d.txtMessageText->setPlainText("On it");
             d.cmdSendReply_Click();
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The tables are emptied for each case so that the count of one below means this case's
        // message and no added reply, reminder or notice.
        execute("DELETE FROM MsgText");
        execute("DELETE FROM MsgTimer");
        ui->messages.clear();
        frmPresentMsg dlg;
        const StoredMessage m = plain();
        dlg.FillPlain(m, false);
        dlg.show();
        // This has to come after the window is filled: plain() claims the row for this desk, and
        // the second call moves the claim while the window is up.
        holdBy(m.timerId, "DESK-2");  // this desk's hold went stale and desk two took the message
        c.act(dlg);
        ASSERT_FALSE(ui->messages.empty());
        EXPECT_EQ(ui->last().text, "This message has been taken over by another workstation.  Nothing was changed.");
        EXPECT_EQ(dlg.disposition(), frmPresentMsg::Disposition::TakenOver);
        EXPECT_FALSE(dlg.isVisible());
        // A reply or a notice to the others would add a row, and a reminder could move the due
        // time, so both the count and the stored time are checked.
        EXPECT_EQ(scalar("SELECT COUNT(*) FROM MsgTimer").toInt(), 1);
        EXPECT_EQ(field(m.timerId, "LogbookID").toInt(), 0);
        EXPECT_EQ(field(m.timerId, "MsgDateTime").toString(), "2026/12/13 09:00");
        EXPECT_EQ(field(m.timerId, "ClaimedBy").toString(), "DESK-2");
        EXPECT_EQ(textOf(m.timerId), "Hello");
    }
}

// The table pairs sender, addressee and user rights with the buttons offered. The suffix for a
// group or for everyone brings the button that tells the others, Quick Viewer as sender takes away
// the reply, a message addressed to someone else loses the reminder, and a restricted user loses
// the forward.
TEST_F(MessengerTest, SenderAddresseeAndUserDecideWhatIsOffered) {
    const struct {
        const char* name;
        QString from, to;
        bool restricted;
        bool tellAll, reply, remind, forward;
    } cases[] = {
        {"group copy to me", "Bob Kent  (2 Group)", "Ann O'Neil", false, true, true, true, true},
        {"plain sender", "Bob Kent", "Ann O'Neil", false, false, true, true, true},
        {"to everyone", "Bob Kent  (2 ALL)", "Ann O'Neil", false, true, true, true, true},
        {"task reminder", "Quick Viewer  (2 Group)", "Ann O'Neil", false, true, false, true, true},
        {"someone else's, compared exactly", "Bob Kent", "ann o'neil", false, false, true, false, true},
        {"restricted user", "Bob Kent", "Ann O'Neil", true, false, true, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Set before the window is built and filled, so that the rules see the right user.
        App().User.IsRestricted = c.restricted;
        frmPresentMsg dlg;
        dlg.FillPlain(plain(c.from, c.to), false);
        // Uses isHidden because the window is not shown here: isVisible would be false for a child
        // whatever the rules decided.
        EXPECT_EQ(!dlg.cmdPostCompletion->isHidden(), c.tellAll);
        EXPECT_EQ(!dlg.cmdReply->isHidden(), c.reply);
        EXPECT_EQ(!dlg.cmdRemind->isHidden(), c.remind);
        EXPECT_EQ(!dlg.picReminder->isHidden(), c.remind);
        EXPECT_EQ(!dlg.cmdForward->isHidden(), c.forward);
        EXPECT_EQ(!dlg.cboConcierges->isHidden(), c.forward);
        EXPECT_FALSE(dlg.cmdSendReply->isHidden());
        EXPECT_TRUE(dlg.imgMyMessages->isHidden());
        EXPECT_FALSE(dlg.imgPrint->isHidden());  // the message sheet is offered to everyone
    }
    // A restricted user cannot forward even by the handler.
    frmPresentMsg dlg;
    // The restriction still holds from the last row of the table, so a case added after it must
    // leave the user restricted or this part would test nothing.
    dlg.FillPlain(plain(), false);
    dlg.cmdReply_Click();
    dlg.txtMessageText->setPlainText("psst");
    dlg.cmdForward_Click();
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM MsgTimer WHERE SentFrom = 'Ann O''Neil'").toInt(), 0);
}

TEST_F(MessengerTest, TheReminderTimeBoxes) {
    // The proposal is the clock plus this interval: 14:30 and 7 minutes give 02:37 PM. Both are
    // set before the window is filled.
    setOption(opt::ResendInterval, 7);
    Clock::set(QDateTime(QDate(2026, 12, 13), QTime(14, 30)));
    {
        frmPresentMsg dlg;
        const StoredMessage m = plain();
        dlg.FillPlain(m, false);
        // The boxes show the proposal's minute, which their list lacks, as the reminder stores it.
        EXPECT_EQ(dlg.lblTime->text(), "02:37 PM");
        EXPECT_EQ(dlg.cboTime[0]->currentText(), "02");
        EXPECT_EQ(dlg.cboTime[1]->currentText(), "37");
        EXPECT_EQ(dlg.cboTime[2]->currentText(), "PM");
        // Back from another window the user's choice stays.
        dlg.txtSelect0->setText(ShortDateText(QDate(2026, 12, 20)));
        dlg.Form_Activate();
        EXPECT_EQ(dlg.txtSelect0->text(), ShortDateText(QDate(2026, 12, 20)));
        dlg.cboTime[2]->setCurrentIndex(dlg.cboTime[2]->findText("AM"));  // a combo rewrites the label from all three
        EXPECT_EQ(dlg.lblTime->text(), "02:37 AM");
        dlg.cmdRemind_Click();
        // The reminder is stored with the chosen date and a 24-hour time, so 02:37 AM on 20
        // December becomes 2026/12/20 02:37.
        EXPECT_EQ(field(m.timerId, "MsgDateTime").toString(), "2026/12/20 02:37");
    }
    {
        setOption(opt::ResendInterval, 15);
        // 23:55 plus 15 minutes is 00:10, which must carry the date on to 14 December as well as
        // wrap the time.
        Clock::set(QDateTime(QDate(2026, 12, 13), QTime(23, 55)));
        frmPresentMsg dlg;
        dlg.FillPlain(plain(), false);
        EXPECT_EQ(dlg.txtSelect0->text(), ShortDateText(QDate(2026, 12, 14)));  // past midnight: tomorrow
        EXPECT_EQ(dlg.lblTime->text(), "12:10 AM");
        // Up a day, down a day; nothing on a text that is no date.
        dlg.txtSelect0->setText(ShortDateText(QDate(2027, 2, 28)));
        // 2027 is not a leap year, so the day after 28 February is 1 March; the step has to cross
        // the month's end in both directions.
        dlg.txtSelect0_KeyDown(Qt::Key_Up);
        EXPECT_EQ(dlg.txtSelect0->text(), ShortDateText(QDate(2027, 3, 1)));
        dlg.txtSelect0_KeyDown(Qt::Key_PageDown);
        EXPECT_EQ(dlg.txtSelect0->text(), ShortDateText(QDate(2027, 2, 28)));
        dlg.txtSelect0->setText("soon");
        dlg.txtSelect0_KeyDown(Qt::Key_Up);
        EXPECT_EQ(dlg.txtSelect0->text(), "soon");
        dlg.cmdRemind_Click();
        EXPECT_EQ(ui->last().text, "Please enter a valid Date for message to be delivered.  Thank you.");
        // A valid date is put back first, so that the next refusal can come from the time alone.
        dlg.txtSelect0->setText(ShortDateText(QDate(2026, 12, 14)));
        // Index -1 clears the minute box, which leaves no complete time to read.
        dlg.cboTime[1]->setCurrentIndex(-1);
        dlg.cmdRemind_Click();
        EXPECT_EQ(ui->last().text, "Please enter a valid Time for message to be delivered.  Thank you.");
        EXPECT_EQ(dlg.disposition(), frmPresentMsg::Disposition::None);
    }
}

TEST_F(MessengerTest, TheEntryOpensThroughTheLauncherAndThePrintoutWhenRegistered) {
    Launcher::remove(win::frmLogbook); // first as if the entry window were not built
    StoredMessage m = plain("Bob Kent");
    m.logbookId = 42;
    LinkedEntry e;
    e.firstName = "Jo";
    {
        frmPresentMsg dlg;
        dlg.FillLogbook(m, e);
        EXPECT_TRUE(dlg.imgLogbook->isHidden());  // no entry window yet: not offered
    }
    LogbookOpenRequest asked;
    Opener flagged = Opener::None;
    // Stands in for the entry window. It notes the request and the opener flag at the moment of
    // creation, since the flag is cleared again by the time the double-click returns.
    Launcher::add(win::frmLogbook, [&](const WindowRequest& r) -> QWidget* {
        asked = r.value.value<LogbookOpenRequest>();
        flagged = FlaggedOpener();
        auto* d = new QDialog(r.owner);
        d->setObjectName("frmLogbook");
        return d;
    });
    // Left on from some earlier use, this flag must not leak into the request: the message's entry
    // is asked for outside the archive.
    App().Handover.LogbookArchive = true;
    frmPresentMsg dlg;
    dlg.FillLogbook(m, e);
    EXPECT_FALSE(dlg.imgLogbook->isHidden());
    ui->modalHandlers.push_back([](QDialog*) { return 0; });
    dlg.imgLogbook_DblClick();
    EXPECT_EQ(asked.logId, 42);
    EXPECT_FALSE(asked.archive);
    EXPECT_EQ(flagged, Opener::Messenger);
    EXPECT_EQ(FlaggedOpener(), Opener::None);

    QDialog open;  // an entry window already up
    open.setObjectName("frmLogbook");
    open.show();
    dlg.imgLogbook_DblClick();
    EXPECT_EQ(ui->last().text, "You already have a Logbook Entry Open, we cannot display another at this time.");
    open.hide();

    // Without the print window the print icon stays hidden and a double-click asks nothing.
    Launcher::remove(win::frmPrintObj);
    // Activation looks at the launcher again, which lets the icon appear or vanish without filling
    // the window anew.
    dlg.Form_Activate();
    EXPECT_TRUE(dlg.imgPrint->isHidden());
    dlg.imgPrint_DblClick();
    EXPECT_TRUE(App().Print.ReportName.isEmpty());

    std::vector<MessagePrint> printed;
    RegisterReport(rpt::obj::PrintMessage, [&](PrintWindowBase&, const MessagePrint& p) { printed.push_back(p); });
    Launcher::add(win::frmPrintObj, [](const WindowRequest& r) -> QWidget* { return new QDialog(r.owner); });
    dlg.Form_Activate();
    EXPECT_FALSE(dlg.imgPrint->isHidden());
    // The requested value is read while the print dialog is up, as the real print window would do.
    ui->modalHandlers.push_back([&](QDialog*) {
        printed.push_back(RequestedValue(rpt::obj::PrintMessage));
        return 0;
    });
    dlg.imgPrint_DblClick();
    EXPECT_EQ(App().Print.ReportName, rpt::obj::PrintMessage.text());
    EXPECT_EQ(App().Print.ReportCaption, "Message");
    EXPECT_EQ(App().Print.PrintSourceForm, nullptr) << "the sheet reads the value, not the window";
    // One item, put there by the dialog's handler; the registered report would have added another
    // had it run.
    ASSERT_EQ(printed.size(), 1u);
    EXPECT_FALSE(printed[0].plain);
    EXPECT_EQ(printed[0].guestName, "Jo");
    EXPECT_EQ(printed[0].sender, "Bob Kent");
}

TEST_F(MessengerTest, TheMessageSheetCarriesTheTextsAsShown) {
    Launcher::add(win::frmPrintObj, [](const WindowRequest& r) -> QWidget* { return new QDialog(r.owner); });
    std::vector<MessagePrint> printed;
    // Queues one handler for each printout, since the double-click opens one dialog. The results
    // land in the order of the calls: the plain message first, the entry's message second.
    const auto print = [&](frmPresentMsg& dlg) {
        ui->modalHandlers.push_back([&](QDialog*) {
            printed.push_back(RequestedValue(rpt::obj::PrintMessage));
            return 0;
        });
        dlg.imgPrint_DblClick();
    };
    {
        frmPresentMsg dlg;
        StoredMessage m = plain("Bob Kent", "Ann O'Neil");
        m.text = "Line one\nLine two";
        dlg.FillPlain(m, true);
        print(dlg);
    }
    {
        StoredMessage m = plain("Bob Kent");
        m.logbookId = 42;
        LinkedEntry e;
        e.firstName = "Jo";
        e.lastName = "Smith";
        e.roomNumber = "1205";
        e.entryType = "Dining";
        e.referDate = "2026/12/14";
        e.arrivalDate = "2026/12/12";
        e.complete = true;
        e.presentedText = "Table for four";
        frmPresentMsg dlg;
        dlg.FillLogbook(m, e);
        print(dlg);
    }
    ASSERT_EQ(printed.size(), 2u);
    const MessagePrint& p = printed[0];
    EXPECT_TRUE(p.plain);
    EXPECT_EQ(p.target, "Ann O'Neil");
    EXPECT_EQ(p.sender, "Bob Kent");
    EXPECT_EQ(p.dueTime, "2026/12/13 09:00") << "a plain message's times as stored";
    EXPECT_EQ(p.created, "2026/12/13 08:00");
    EXPECT_EQ(p.note, "Line one\nLine two");
    const MessagePrint& l = printed[1];
    EXPECT_FALSE(l.plain);
    EXPECT_EQ(l.dueTime, "12/13/2026 09:00 am") << "an entry's message's times as shown";
    // First and last name are joined with a blank. The earlier test with no last name expects just
    // Jo, without a trailing blank.
    EXPECT_EQ(l.guestName, "Jo Smith");
    EXPECT_EQ(l.roomNumber, "1205");
    EXPECT_EQ(l.entryType, "Dining");
    EXPECT_EQ(l.referenceDate, ShortDateText(QDate(2026, 12, 14)));
    EXPECT_TRUE(l.complete);
    EXPECT_EQ(l.description, "Table for four");
    // The entry's text travels as the description, so the note stays empty although the message
    // itself says Hello.
    EXPECT_TRUE(l.note.isEmpty());
}

TEST_F(MessengerTest, PersonalPageIconCopiesAPlainMessageOnce) {
    App().DatabaseFolder = home.path() + "/Shared/";
    // The initials choose the personal page, and the listing below reads the page for the same AO.
    App().User.CurrentInitials = "AO";
    frmPresentMsg dlg;
    StoredMessage m = plain();
    m.text = "  <b>Bold</b> & plain  ";
    dlg.FillPlain(m, false);
    EXPECT_FALSE(dlg.imgMyMessages->isHidden());
    dlg.imgMyMessages_DblClick();
    // Hiding the icon after the copy is what keeps a second double-click from adding the message
    // twice.
    EXPECT_TRUE(dlg.imgMyMessages->isHidden());
    const PageListing l = ListMessagePages(PersonalMessagePagePath("AO"));
    ASSERT_EQ(l.rows.size(), 1u);
    // The outer blanks are trimmed, while the tags and the ampersand come back as typed and are
    // not taken as page markup.
    EXPECT_EQ(l.rows[0].text, "<b>Bold</b> & plain");
    EXPECT_EQ(l.rows[0].sender, "Bob Kent  (2 Group)");
    // The row carries the due time of 09:00, not the creation time of 08:00, and the sender keeps
    // the group suffix.
    EXPECT_EQ(l.rows[0].date, "2026/12/13 09:00");
    EXPECT_TRUE(ui->messages.empty());
}
