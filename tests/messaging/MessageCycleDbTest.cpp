// The delivery cycle with the test clock and the scripted UI: the five-tick pattern, the
// question and its time-out, the caption notice, deferring, pausing, the skip of a message
// already listed, the urgent look-ahead, the Retrieve button, a tick while the messenger is
// up, messages about entries, and two workstations presenting the same messages.
#include "MessagingFixture.h"
#include "app/AppState.h"
#include "app/UserState.h"
#include "messaging/MessageCycleUi.h"
#include "messaging/frmFakeMsgbox.h"
#include "messaging/frmPresentMsg.h"
#include "platform/FlexGrid.h"
#include "requests/MainWindowListsUi.h"
#include "security/Logon.h"
#include "security/SecuritySeed.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

using namespace brv;

namespace {

// A grid laid out as the Messages tab's: one header row and the columns.
std::unique_ptr<FlexGrid> messageGrid(int cols) {
    auto g = std::make_unique<FlexGrid>();
    g->setCols(cols);
    // The header counts as a row: an empty list has one row, and the first message stands in row
    // 1.
    g->setRows(1);
    g->setFixedRows(1);
    return g;
}

} // namespace

// Drives the cycle by hand: tests call Tick or a check directly, and each dialog that opens is
// answered by the next handler in the ui's queue. Handlers must therefore be queued before the
// call that opens the dialogs, one for each dialog and in the same order.
class MessageCycleTest : public test::MessagingFixture {
protected:
    QWidget main;
    // The message's number stands in the last column of each list: 10 for the logbook's, 5 for the
    // staff's.
    std::unique_ptr<FlexGrid> logbookGrid = messageGrid(11);
    std::unique_ptr<FlexGrid> staffGrid = messageGrid(6);
    MessageCycle* cycle = nullptr;
    std::vector<qint32> shown;  // the messages the messenger put up, in order

    void SetUp() override {
        MessagingFixture::SetUp();
        // The cycle writes its rows through these registered grids, so they have to be in place
        // before the first tick. The fixture goes on owning them.
        MainWindowLists::registerGrid(MainGrid::LogbookMessages, logbookGrid.get());
        MainWindowLists::registerGrid(MainGrid::StaffMessages, staffGrid.get());
        main.setWindowTitle("The Brevane - Ann O'Neil");
        cycle = &MessageCycle::of(&main);
    }

    // The next messenger: recorded, then acted on (read and acknowledged unless told otherwise).
    void messenger(std::function<void(frmPresentMsg&)> act = {}) {
        ui->modalHandlers.push_back([this, act](QDialog* d) {
            auto* m = qobject_cast<frmPresentMsg*>(d);
            EXPECT_NE(m, nullptr);
            if (!m) return 0;
            // Recorded before the handler acts, so a messenger that is left unanswered counts as
            // shown too.
            shown.push_back(m->lblTimerID->text().toInt());
            if (act) act(*m);
            else m->cmdRead_Click();
            return m->result();
        });
    }
    // The handler returns 0 whatever was chosen; the cycle goes by the answer kept in the dialog,
    // as the test that presses Yes shows.
    void prompt(std::function<void(frmFakeMsgbox&)> act) {
        ui->modalHandlers.push_back([act](QDialog* d) {
            auto* p = qobject_cast<frmFakeMsgbox*>(d);
            EXPECT_NE(p, nullptr);
            if (p) act(*p);
            return 0;
        });
    }
    // The test clock does not move between these ticks; a test that needs time to pass advances it
    // itself.
    void ticks(int n) {
        for (int i = 0; i < n; ++i) cycle->Tick();
    }
    void grantMessages(qint32 id) {
        test::SecuritySeed(conn).rights(id, {{"Messages", "1"}});
    }
};

TEST_F(MessageCycleTest, UrgentChecksOnFourTicksAndTheCountOnTheFifth) {
    // The test clock stands at 09:30, so this message is not yet due and only the urgent
    // look-ahead can bring it up on the first tick.
    const qint32 urgent = queued("2026/12/13 09:31", "Ann O'Neil", "Bob Kent", 0, "U");
    // Half an hour overdue but not urgent, so the first four ticks pass it by.
    const qint32 plain = queued("2026/12/13 09:00", "Ann O'Neil");
    messenger();
    ticks(1);  // the urgent one, a minute ahead
    EXPECT_EQ(shown, std::vector<qint32>{urgent});
    EXPECT_EQ(staffGrid->textMatrix(1, 5), QString::number(urgent));
    ticks(3);
    EXPECT_EQ(cycle->MessageTickCount, 4);
    messenger();  // one waiting: shown at once, no question
    ticks(1);
    EXPECT_EQ(shown, (std::vector<qint32>{urgent, plain}));
    // The fifth tick sets the counter back to 0, so the next round again starts with four urgent
    // checks.
    EXPECT_EQ(cycle->MessageTickCount, 0);
    EXPECT_FALSE(cycle->CountStepBusy);
    EXPECT_EQ(staffGrid->rows(), 3);
    // Stored as "2026/12/13 09:00", shown in the list with the month first and am or pm.
    EXPECT_EQ(staffGrid->textMatrix(2, 0), "12/13/2026 09:00 am");
    EXPECT_EQ(staffGrid->textMatrix(2, 3), "Hello");
    ticks(5);  // nothing due: no question, no notice
    EXPECT_EQ(main.windowTitle(), "The Brevane - Ann O'Neil");
}

TEST_F(MessageCycleTest, TheQuestionLeftAloneIsNoAndYesPresentsThemAll) {
    for (const char* due : {"2026/12/13 08:00", "2026/12/13 08:10", "2026/12/13 08:20"}) queued(due, "Ann O'Neil");
    prompt([](frmFakeMsgbox& p) {
        EXPECT_EQ(p.lblLabel->text(), "You have 3  messages.  Would you like to view them now?");
        // The interval is in milliseconds, so 60000 is one minute. The test calls the timer's
        // method itself instead of waiting.
        EXPECT_EQ(p.tmrTimer->interval(), 60000);
        p.tmrTimer_Timer();  // a minute passes
        EXPECT_EQ(p.answer(), "No");
    });
    // Four urgent checks that find nothing, then the count, which finds three messages and asks.
    ticks(5);
    EXPECT_TRUE(shown.empty());
    EXPECT_EQ(cycle->MessageTickCount, 0);
    prompt([](frmFakeMsgbox&) {});  // closed with the close box: no answer, counts as No
    ticks(5);
    EXPECT_TRUE(shown.empty());
    // Response 0 is Yes. The three messengers queued after it take the three messages in turn.
    prompt([](frmFakeMsgbox& p) { p.cmdResponse_Click(0); });
    messenger();
    messenger();
    messenger();
    ticks(5);
    EXPECT_EQ(shown.size(), 3u);
}

TEST_F(MessageCycleTest, WithTheNoticeOptionTheCaptionCarriesOneNoticeWithTheLatestCount) {
    // With this option the count goes into the caption and no dialog opens, so no handler is
    // queued for these ticks.
    setOption(opt::NoMailMsg, true);
    std::vector<qint32> ids;
    for (const char* due : {"2026/12/13 08:00", "2026/12/13 08:10", "2026/12/13 08:20"}) ids.push_back(queued(due, "Ann O'Neil"));
    ticks(5);
    EXPECT_EQ(main.windowTitle(), "The Brevane - Ann O'Neil  ~~~  You,ve Got Mail! (3)");
    queued("2026/12/13 08:30", "Ann O'Neil");
    // The count rises from 3 to 4 inside the one notice; a second notice is not added behind the
    // first.
    ticks(5);
    EXPECT_EQ(main.windowTitle(), "The Brevane - Ann O'Neil  ~~~  You,ve Got Mail! (4)");
    for (qint32 id : ids) FlagMessageRead(id);
    ticks(5);  // one left: a notice is there already
    EXPECT_EQ(main.windowTitle(), "The Brevane - Ann O'Neil  ~~~  You,ve Got Mail! (4)");
    // A count of 0 leaves out the number and its brackets.
    EXPECT_EQ(CaptionWithNotice("Base", 0), "Base  ~~~  You,ve Got Mail!");

    // RetrieveMessages refuses a user without the right, so the right is set before the call.
    App().User.IsAuthorized = true;
    messenger();
    cycle->RetrieveMessages();
    // Retrieving takes the notice off and leaves the caption as it was before.
    EXPECT_EQ(main.windowTitle(), "The Brevane - Ann O'Neil");
    EXPECT_EQ(shown.size(), 1u);
}

TEST_F(MessageCycleTest, DeferringStopsTheRunAndTheRestComeNextTime) {
    std::vector<qint32> ids;
    for (const char* due : {"2026/12/13 08:00", "2026/12/13 08:10", "2026/12/13 08:20", "2026/12/13 08:30"})
        ids.push_back(queued(due, "Ann O'Neil"));
    messenger();
    messenger([](frmPresentMsg& m) {
        m.chkStopMessenger->setChecked(true);
        // Qt's setChecked does not emit clicked, so the box's click method is called as well.
        m.chkStopMessenger_Click();
        m.cmdRead_Click();
    });
    cycle->CheckForMessages();
    // The message on which the box was ticked is still settled; the run stops only before the
    // third.
    EXPECT_EQ(shown, (std::vector<qint32>{ids[0], ids[1]}));
    messenger();
    messenger();
    cycle->CheckForMessages();
    // Four numbers in order of due time and none twice: the second run took up just where the
    // first had stopped.
    EXPECT_EQ(shown, ids);
}

TEST_F(MessageCycleTest, PausedNothingRunsAndTheCounterStandsStill) {
    queued("2026/12/13 09:00", "Ann O'Neil", "Bob Kent", 0, "U");
    App().User.MessengerPaused = true;
    ticks(12);
    // Twelve ticks are two rounds of five and two more, so a running counter would stand at 2
    // here. The 0 shows that it did not move at all.
    EXPECT_EQ(cycle->MessageTickCount, 0);
    EXPECT_TRUE(shown.empty());
}

TEST_F(MessageCycleTest, AListedMessageIsNotShownAgainAndRemindingTakesItsRowAway) {
    const qint32 left = queued("2026/12/13 08:00", "Ann O'Neil");
    const qint32 later = queued("2026/12/13 08:10", "Ann O'Neil");
    messenger([](frmPresentMsg&) {});  // left up without an answer (the program ended)
    messenger([](frmPresentMsg& m) { m.cmdRemind_Click(); });
    cycle->CheckForMessages();
    EXPECT_EQ(shown, (std::vector<qint32>{left, later}));
    // The header and the unanswered message; the reminded one has lost its row, so it can be shown
    // again when its new time comes.
    EXPECT_EQ(staffGrid->rows(), 2);
    EXPECT_EQ(staffGrid->textMatrix(1, 5), QString::number(left));
    // Fifteen minutes after the test clock's 09:30, not after the old due time of 08:10.
    EXPECT_EQ(field(later, "MsgDateTime").toString(), "2026/12/13 09:45");  // the resend interval's proposal
    EXPECT_EQ(field(left, "ClaimedBy").toString(), "");                      // let go when the messenger went
    cycle->CheckForMessages();  // still due and counted, but listed: not shown again
    EXPECT_EQ(shown.size(), 2u);
    // The count takes no notice of the list: the unanswered message still counts, while the other
    // is not due before 09:45.
    EXPECT_EQ(CountMessages("Ann O'Neil", "DESK-1", Clock::now()).count, 1);
}

TEST_F(MessageCycleTest, TheUrgentCheckLooksTwoMinutesAhead) {
    // Yesterday's message has an earlier time of day but belongs in the result because of its date
    // as well: date and time are compared together.
    const qint32 yesterday = queued("2026/12/12 09:00", "Ann O'Neil", "Bob Kent", 0, "U");
    // Two minutes after 09:30 exactly, so the limit itself is included; 09:33 is already outside.
    const qint32 inTwo = queued("2026/12/13 09:32", "Ann O'Neil", "Bob Kent", 0, "U");
    queued("2026/12/13 09:33", "Ann O'Neil", "Bob Kent", 0, "U");
    queued("2026/12/13 09:00", "Ann O'Neil");  // not urgent
    messenger([](frmPresentMsg& m) {
        EXPECT_EQ(m.lblTarget->styleSheet(), "color: rgb(255, 0, 0);");
        m.cmdRead_Click();
    });
    messenger();
    cycle->CheckForMessagesU();
    EXPECT_EQ(shown, (std::vector<qint32>{yesterday, inTwo}));
}

TEST_F(MessageCycleTest, TheRetrieveButtonAsksForTheRightAndReportsAFailedCount) {
    cycle->RetrieveMessages();
    EXPECT_EQ(ui->last().text, "You are not authorized to use any Messaging Tab Features.");
    SetGuestViewer(App().User);
    // A guest viewer gets the same refusal as somebody who has not logged on.
    cycle->RetrieveMessages();
    EXPECT_EQ(ui->last().text, "You are not authorized to use any Messaging Tab Features.");
    logOn(ann, "Ann O'Neil");
    grantMessages(ann);
    cycle->RetrieveMessages();
    EXPECT_EQ(ui->last().text, "You have no messages at this time.");
    EXPECT_EQ(cycle->MessageTickCount, 0);
    // With the table renamed the count cannot run, and the button must report that instead of
    // saying that there are no messages.
    execute("ALTER TABLE MsgTimer RENAME TO MsgTimerGone");
    cycle->RetrieveMessages();
    EXPECT_TRUE(ui->last().text.contains("Occurred at:  CountMessages of Module modDatabase"));
    // Four calls and four messages: the failed count gives its error report and nothing after it.
    EXPECT_EQ(ui->messages.size(), 4u);
}

TEST_F(MessageCycleTest, TicksWhileTheMessengerIsUpShowNothingElseAndKeepItsHold) {
    const qint32 first = queued("2026/12/13 09:00", "Ann O'Neil");
    // Due at the same minute as the first. The ordinary run does not put urgent messages ahead, so
    // this one comes second.
    const qint32 urgent = queued("2026/12/13 09:00", "Ann O'Neil", "Bob Kent", 0, "U");
    messenger([this, first](frmPresentMsg& m) {
        // A hold lapses after five minutes, so at four it is close to its end. The ticks must
        // renew it, or another desk could take a message that is still on the screen.
        holdBy(first, "DESK-1", 4 * 60);  // its hold aging while it stays up
        for (int i = 0; i < 6; ++i) {     // the count position among them
            Clock::advance(60);
            cycle->Tick();
        }
        EXPECT_EQ(field(first, "ClaimedBy").toString(), "DESK-1");
        // The hold was four minutes old when the ticks began, so a stamp no more than a minute old
        // can only come from a renewal.
        EXPECT_GE(field(first, "ClaimedAt").toString(), databaseStamp(60)) << "renewed by the database's clock";
        m.cmdRead_Click();
    });
    messenger();  // the run goes on with the next once the first is settled
    cycle->CheckForMessages();
    EXPECT_EQ(shown, (std::vector<qint32>{first, urgent}));
}

TEST_F(MessageCycleTest, AMessageAboutAnEntryShowsTheEntryOrIsRetiredWhenItIsGone) {
    const auto entry = qint32(conn->insert("LogBook", "LogID",
                                           {{"FirstName", "Jo"}, {"LastName", "Smith"}, {"RoomNumber", "512"},
                                            {"EntryType", "Dinner"}, {"ReferDate", "2026/12/14"}, {"Initials", "AB ~ CD"},
                                            {"NoteField", "Table for 2"}}));
    const qint32 linked = queued("2026/12/13 09:00", "Ann O'Neil", "Bob Kent", entry, {}, {});
    // No entry has this number. The message is taken out of the queue without a messenger, which
    // is why only one handler is queued.
    const qint32 gone = queued("2026/12/13 09:10", "Ann O'Neil", "Bob Kent", 999999, {}, {});
    messenger([&](frmPresentMsg& m) {
        EXPECT_TRUE(m.picFrame->isHidden());
        EXPECT_EQ(m.txtName->text(), "Jo Smith");
        EXPECT_EQ(m.lblLogID->text(), QString::number(entry));
        EXPECT_EQ(m.txtDescription->toPlainText(), "Table for 2");
        EXPECT_EQ(m.lblCrtDateTime->text(), "12/13/2026 08:00 am");
        EXPECT_EQ(m.lblTarget->styleSheet(), "");
        // The message's row is already in the list while its messenger is up: the header and this
        // one.
        EXPECT_EQ(logbookGrid->rows(), 2);
        m.cmdRemind_Click();
    });
    cycle->CheckForMessages();
    EXPECT_EQ(shown, std::vector<qint32>{linked});
    // The reminded row left the list; the gone entry's row keeps its first three cells.
    ASSERT_EQ(logbookGrid->rows(), 2);
    EXPECT_EQ(logbookGrid->textMatrix(1, 1), "Ann O'Neil");
    EXPECT_EQ(logbookGrid->textMatrix(1, 3), "");
    // The value -1 marks a message as finished; reading one sets it too, as the last test counts.
    // The reminded message keeps its entry's number.
    EXPECT_EQ(field(gone, "LogbookID").toInt(), -1);
    EXPECT_EQ(field(linked, "LogbookID").toInt(), entry);

    // The row is built directly here, without a dialog, to check the cells that the list above no
    // longer holds.
    const StoredMessage m{linked, "2026/12/13 09:00", {}, "Bob Kent", "Ann O'Neil", "", {}, entry, {}};
    LinkedEntry e;
    e.firstName = "Jo";
    e.referDate = "2026/12/14";
    e.initials = "AB ~ CD";
    const QStringList row = LogbookMessageRow(m, &e);
    ASSERT_EQ(row.size(), 11);
    // Only the initials before the tilde are taken: "AB ~ CD" gives "AB".
    EXPECT_EQ(row[7], "AB");
    EXPECT_EQ(row[9], QString::number(entry));
    EXPECT_EQ(row[10], QString::number(linked));
}

TEST_F(MessageCycleTest, TwoWorkstationsPresentEachMessageOnce) {
    const qint32 a = queued("2026/12/13 09:00", "Ann O'Neil");
    const qint32 b = queued("2026/12/13 09:05", "Ann O'Neil");
    auto deskOne = App().MainConnection;
    auto deskTwo = testDb->connect();
    QWidget otherMain;
    auto otherGrid = messageGrid(6);
    std::vector<qint32> onDeskTwo;
    // A desk is its connection, its name and its grid, all held in shared state. The three have to
    // change together, or one desk would make its holds under the other's name.
    auto asDesk = [&](int desk) {
        App().MainConnection = desk == 1 ? deskOne : deskTwo;
        App().WorkstationName = desk == 1 ? "DESK-1" : "DESK-2";
        MainWindowLists::registerGrid(MainGrid::StaffMessages, desk == 1 ? staffGrid.get() : otherGrid.get());
    };
    messenger([&](frmPresentMsg& m) {
        // While desk one shows its message, the same user's other desk runs its cycle.
        asDesk(2);
        // Put at the front so that desk two's messenger, which opens next, takes this handler and
        // not one meant for desk one.
        ui->modalHandlers.push_front([&](QDialog* d) {
            auto* other = qobject_cast<frmPresentMsg*>(d);
            onDeskTwo.push_back(other->lblTimerID->text().toInt());
            other->cmdRead_Click();
            return 1;
        });
        MessageCycle::of(&otherMain).CheckForMessages();
        // Back to desk one before its message is answered, so that the answer goes through desk
        // one's own connection.
        asDesk(1);
        m.cmdRead_Click();
    });
    cycle->CheckForMessages();
    // Desk one's run goes on after its first message but finds the second already settled by desk
    // two.
    EXPECT_EQ(shown, std::vector<qint32>{a});
    EXPECT_EQ(onDeskTwo, std::vector<qint32>{b});
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM MsgTimer WHERE LogbookID = -1").toInt(), 2);

    // A desk that went away without letting go: its hold lapses after five minutes.
    const qint32 c = queued("2026/12/13 09:10", "Ann O'Neil");
    holdBy(c, "DESK-1", 4 * 60);
    asDesk(2);
    MessageCycle::of(&otherMain).CheckForMessages();
    // At four minutes the hold still stands, so desk two shows nothing new; one second past five
    // minutes it may take the message.
    EXPECT_TRUE(onDeskTwo.size() == 1u);
    holdBy(c, "DESK-1", 5 * 60 + 1);
    messenger();
    MessageCycle::of(&otherMain).CheckForMessages();
    EXPECT_EQ(shown.back(), c);
    // Also puts the fixture's grid back in the register, since desk two's grid ends with this
    // test.
    asDesk(1);
}
