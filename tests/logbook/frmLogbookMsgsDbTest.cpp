// The messages-and-history window of an entry, headless: its grids, their order, what it
// leaves out, its place over the entry window, a failing list and closing it.
#include "app/AppState.h"
#include "logbook/LogbookHistory.h"
#include "logbook/LogbookSeed.h"
#include "logbook/frmLogbookMsgs.h"
#include "messaging/MessagingSeed.h"
#include "platform/FlexGrid.h"
#include "platform/Launcher.h"
#include "requests/frmLogbookMsgs.h"
#include "support/DeskFixture.h"

#include <QLabel>
#include <QPushButton>

using namespace brv;

// Seeds history and message rows through the fixture's connection, builds the window for one entry
// and reads its two grids back as text. The grids are filled by the time the constructor returns,
// so rows must be seeded, or a table broken, before the window is built. Errors the window reports
// are collected in ui->messages, which the tests expect to be empty or to hold one report. The
// modal case goes through Launcher, with a queued handler standing in for the user.
class LogbookMsgsTest : public test::DeskFixture {
protected:
    // The seed takes the initials before the time, the reverse of this helper. Both are strings,
    // so a swapped pair would still compile.
    void history(qint32 id, const QString& when, const QString& initials, const QString& reason) {
        test::LogbookSeed(conn).history(id, initials, when, reason);
    }
    void message(qint32 id, const QString& when, const QString& to, const QString& from) {
        test::MessagingSeed(conn).message({{"LogbookID", id}, {"MsgDateTime", when}, {"ConciergeName", to}, {"SentFrom", from}});
    }
    // Reads the full width of the grid, so comparing with a four-item list also pins the number of
    // columns, the blank last one included.
    static QStringList row(const FlexGrid* g, int r) {
        QStringList cells;
        for (int c = 0; c < g->cols(); ++c) cells << g->textMatrix(r, c);
        return cells;
    }
};

TEST_F(LogbookMsgsTest, ShowsTheEntrysWaitingMessagesAndItsHistoryNewestFirst) {
    history(7, "2026/12/12 08:00", "AO", "Logbook Entry was updated.");
    history(7, "2026/12/13 09:15", "BK", "Logbook Entry was Cancelled.");
    history(7, "2026/12/13 09:15", "BK", "Logbook Entry was Reinstated."); // the same minute, recorded later
    history(8, "2026/12/13 10:00", "ZZ", "another entry's");
    message(7, "2026/12/14 10:00", "Carla", "Ann O'Neil");
    message(7, "2026/12/13 18:00", "Zoe", "Ann O'Neil");
    // Added after Zoe at the same minute but expected before her: ties sort by recipient without
    // regard to case. A plain character comparison would put "Z" ahead of "b".
    message(7, "2026/12/13 18:00", "bob", "Ann O'Neil");
    message(-1, "2026/12/13 07:00", "Read Already", "Ann O'Neil");
    message(8, "2026/12/13 07:00", "Other Entry", "Ann O'Neil");

    frmLogbookMsgs w(nullptr, 7, QPoint(100, 50));
    EXPECT_EQ(w.windowTitle(), "Messages and History for this Logbook Entry");
    // Integer division drops the fraction: 5200 / 15 gives 346 and 2895 / 15 gives 193, so the
    // window stands at (446, 243).
    EXPECT_EQ(w.pos(), QPoint(100 + 5200 / 15, 50 + 2895 / 15));
    EXPECT_EQ(w.lblCaption[0]->text(), "Show Logbook Messages");
    EXPECT_EQ(w.lblCaption[1]->text(), "Show Logbook History");
    EXPECT_EQ(w.cmdClose->text(), "Close");

    EXPECT_EQ(row(w.grdHistory, 0), (QStringList{"History Date & Time", "Initials", "Reason", ""}));
    EXPECT_EQ(row(w.grdMessages, 0), (QStringList{"Message Date & Time", "Sent to", "Sent From", ""}));
    const int historyWidths[] = {1980, 900, 2700, 240}, messageWidths[] = {2160, 1800, 1800, 240};
    for (int c = 0; c < 4; ++c) {
        EXPECT_EQ(w.grdHistory->colWidth(c), historyWidths[c]);
        EXPECT_EQ(w.grdMessages->colWidth(c), messageWidths[c]);
        EXPECT_EQ(w.grdHistory->colAlignment(c), Qt::AlignLeft | Qt::AlignVCenter);
    }

    // The heading plus three of the four seeded rows, as one belongs to entry 8. Asserted, because
    // the lines below read rows 1 to 3.
    ASSERT_EQ(w.grdHistory->rows(), 4);
    EXPECT_EQ(row(w.grdHistory, 1), (QStringList{"2026/12/13 09:15", "BK", "Logbook Entry was Reinstated.", ""}));
    EXPECT_EQ(row(w.grdHistory, 2), (QStringList{"2026/12/13 09:15", "BK", "Logbook Entry was Cancelled.", ""}));
    EXPECT_EQ(row(w.grdHistory, 3), (QStringList{"2026/12/12 08:00", "AO", "Logbook Entry was updated.", ""}));
    ASSERT_EQ(w.grdMessages->rows(), 4) << "read messages and other entries' are left out";
    EXPECT_EQ(row(w.grdMessages, 1), (QStringList{"2026/12/13 18:00", "bob", "Ann O'Neil", ""}));
    EXPECT_EQ(row(w.grdMessages, 2), (QStringList{"2026/12/13 18:00", "Zoe", "Ann O'Neil", ""}));
    EXPECT_EQ(row(w.grdMessages, 3), (QStringList{"2026/12/14 10:00", "Carla", "Ann O'Neil", ""}));
    EXPECT_FALSE(w.grdHistory->highLight());
    EXPECT_FALSE(w.grdMessages->highLight());
    EXPECT_TRUE(ui->messages.empty());

    w.show();
    const QString png = "/tmp/frmLogbookMsgs.png";
    EXPECT_TRUE(w.grab().save(png));
}

TEST_F(LogbookMsgsTest, AnEntryWithoutAnyShowsTheHeadingsAloneAndClosingCountsAsActivity) {
    ASSERT_TRUE(Launcher::has(win::frmLogbookMsgs));
    // A fixed clock lets the activity time stamped on closing be compared exactly.
    Clock::set(QDateTime(QDate(2026, 12, 13), QTime(11, 45)));
    ui->modalHandlers.push_back([](QDialog* d) {
        auto* w = qobject_cast<frmLogbookMsgs*>(d);
        // ASSERT_NE returns without a value, which a lambda returning int cannot do, hence
        // EXPECT_NE followed by an explicit return.
        EXPECT_NE(w, nullptr);
        if (!w) return 0;
        EXPECT_EQ(w->logId(), 42);
        EXPECT_EQ(w->grdHistory->rows(), 1);
        EXPECT_EQ(w->grdMessages->rows(), 1);
        w->cmdClose_Click();
        return w->result();
    });
    EXPECT_EQ(Launcher::showModal(win::frmLogbookMsgs, {nullptr, 42}), QDialog::Accepted);
    EXPECT_EQ(App().LastActivityTime, QDateTime(QDate(2026, 12, 13), QTime(11, 45)));
    EXPECT_TRUE(ui->messages.empty());
}

TEST_F(LogbookMsgsTest, AListThatCannotBeReadIsReportedAndTheOtherStillShown) {
    history(7, "2026/12/13 09:15", "BK", "Logbook Entry was updated.");
    // Only the message query loses its table; the history is read from elsewhere and must still
    // fill its grid.
    execute("ALTER TABLE MsgTimer RENAME TO MsgTimerGone");
    frmLogbookMsgs w(nullptr, 7);
    EXPECT_EQ(w.grdMessages->rows(), 1);
    EXPECT_EQ(w.grdHistory->rows(), 2);
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_TRUE(ui->messages[0].text.contains("Occurred at:  GetTheLogbookMessages of Module modDatabase"));
    EXPECT_TRUE(GetTheLogbookMessages(0).empty()) << "0 marks the plain messages, not an entry";
}
