// Handlers that stand in a wait when the idle log-off comes, and go on after it: what they do
// next belongs to the user who left. Nothing of it may be stored under the next user's name,
// and what the log-off held for its owner is not thrown away by the owner's own handler.
#include "app/AppState.h"
#include "app/HandoverState.h"
#include "app/OptionState.h"
#include "app/UserState.h"
#include "logbook/EntryDataPanelUi.h"
#include "logbook/LogbookSeed.h"
#include "logbook/frmLogbook.h"
#include "mainwindow/MainCommands.h"
#include "messaging/MessagesPageUi.h"
#include "messaging/frmEvtMessager.h"
#include "common/frmCalendar.h"
#include "requests/frmEvtMessager.h"
#include "requests/frmLogbook.h"
#include "security/frmCCQuery.h"
#include "support/MainWindowFixture.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTextEdit>
#include <QTimer>
#include <functional>

using namespace brv;
using namespace brv::test;

namespace {

class EndedHandlers : public MainWindowFixture {
protected:
    qint32 sam = 0, bob = 0, ann = 0;

    void SetUp() override {
        MainWindowFixture::SetUp();
        sam = addStaff("SAM", "Sam User", "SU", Kind::Admin);
        bob = addStaff("BOB", "Bob Kent", "BK", Kind::Admin);
        ann = addStaff("ANN", "Ann Lee", "AL", Kind::Admin);
        load();
        logOn(sam);
        App().Options.AutoLogoffFlag = true;
        App().Options.AutoLogoffMinutes = 10;
    }
    // The idle log-off, as the minute timer brings it while something waits: the warning left
    // to run out, then the logon dialog, in which Bob logs on.
    void logoffNowWithBobNext() {
        ui->modalHandlers.push_front([this](QDialog* d) {
            EXPECT_EQ(d->objectName(), "frmWarning");
            return int(QDialog::Accepted);
        });
        ui->modalHandlers.insert(ui->modalHandlers.begin() + 1, [this](QDialog* d) {
            EXPECT_EQ(d->objectName(), "frmLogon");
            SetCurrentUser(App().User, rowOf(bob));
            return int(QDialog::Accepted);
        });
        Clock::set(App().LastActivityTime.addSecs(12 * 60));
        window->session.tmrTimer_Timer();
    }
    static void choose(QListWidget* list, const QString& name) {
        const auto items = list->findItems(name, Qt::MatchExactly);
        ASSERT_FALSE(items.isEmpty()) << name.toStdString();
        emit list->itemDoubleClicked(items[0]);
    }
};

} // namespace

// Sam sends a staff message with a card number in it; the card question stands while Sam is
// away; the idle log-off ends it and Bob logs on. Sam's sending goes on after the wait: the
// message must not go out under Bob's name (nor may Bob be recorded as the one who screened it).
TEST_F(EndedHandlers, AMessageWhoseCardQuestionTheLogoffEndedIsNotSentAsTheNextUser) {
    protectCards(true);
    const QString typed = "Guest card 4111 1111 1111 1111 on file";
    struct Composer {
        const char* name;
        std::function<void(std::unique_ptr<QDialog>&)> send;
    };
    const Composer composers[] = {
        {"the Messages tab",
         [this](std::unique_ptr<QDialog>&) {
             auto* page = tabPage<MessagesPage>(MainList::Messages);
             page->Prepare();
             choose(page->lstConcierges, "Ann Lee");
             page->txtMessageText->setPlainText("Guest card 4111 1111 1111 1111 on file");
             asDelivered(page->pbSendMsg, [page] { page->pbSendMsg_Click(); });
         }},
        {"a record's reminder window",
         [this](std::unique_ptr<QDialog>& kept) {
             RecordReminderRequest r;
             r.kind = RecordReminderRequest::Kind::Contact;
             r.values = {"Chez Paul", "Bistro", "1 Main St", "Elm", "Springfield", "IL", "62701"};
             auto* w = new frmEvtMessager(r, window.get());
             kept.reset(w);
             choose(w->lstConcierges, "Ann Lee");
             w->txtMessageText->setPlainText("Guest card 4111 1111 1111 1111 on file");
             w->txtSelect0->setText(ShortDateText(QDate(2026, 12, 15)));
             w->show();
             asDelivered(w->cmdSave, [w] { w->cmdSave_Click(); });
         }},
    };
    for (const Composer& c : composers) {
        SCOPED_TRACE(c.name);
        if (App().User.CurrentConcierge != "Sam User") logOn(sam);
        execute("DELETE FROM MsgTimer");
        execute("DELETE FROM MsgText");
        bool asked = false;
        ui->modalHandlers.push_back([&](QDialog* d) {
            asked = qobject_cast<frmCCQuery*>(d) != nullptr;
            EXPECT_TRUE(asked) << d->objectName().toStdString();
            // Sam is away: the log-off comes while the question stands and ends it unanswered.
            logoffNowWithBobNext();
            return int(QDialog::Rejected);
        });
        std::unique_ptr<QDialog> kept;
        c.send(kept);
        ASSERT_TRUE(asked);
        ASSERT_EQ(App().User.CurrentConcierge, "Bob Kent") << "Bob logged on inside the wait";
        QStringList senders;
        for (const auto& row : conn->select("SELECT SentFrom FROM MsgTimer")) senders << row.text("SentFrom");
        EXPECT_FALSE(senders.join('|').contains("Bob Kent"))
            << "Sam's message went out under Bob's name: " << senders.join('|').toStdString();
        ui->modalHandlers.clear();
    }
}

// Sam's entry, typed and unsaved; Sam presses Exit (or Clear) and the entry asks whether to save;
// Sam is away, the idle log-off ends the question and holds the entry for him; Bob logs on. Sam's
// own handler goes on after the wait: it must not throw away, nor empty, the entry held for Sam.
TEST_F(EndedHandlers, AQuestionTheLogoffEndedKeepsTheEntryHeldForItsOwner) {
    LogbookSeed(conn).category("Dining");
    const struct {
        const char* button;
        QPushButton* frmLogbook::*control;
    } buttons[] = {{"Exit", &frmLogbook::cmdExit}, {"Clear", &frmLogbook::cmdClear}};
    for (const auto& b : buttons) {
        SCOPED_TRACE(b.button);
        if (App().User.CurrentConcierge != "Sam User") logOn(sam);
        QPointer<frmLogbook> w = qobject_cast<frmLogbook*>(
            Launcher::show(win::frmLogbook, {window.get(), QVariant::fromValue(LogbookOpenRequest{})}));
        ASSERT_TRUE(w);
        w->txtLastName->setText("Lind");
        w->cboTypes->setCurrentIndex(w->cboTypes->findText("Dining"));
        w->panel().cboTypes_Click();
        w->txtDescription->setNote("Flowers for room 12, white roses only");
        w->state().DataChanged = true;
        w->show();
        window->show();
        bool logoffInside = false;
        ui->whileBoxShows = [&](const ShownMessage& m) {
            if (!m.text.startsWith("Do you wish to save your changes?")) return;
            // The question stands; the minute timer brings the idle log-off while it does.
            logoffInside = logOffWhileTheBoxStands(bob) && App().User.CurrentConcierge == "Bob Kent";
        };
        ui->answers.push_back(vb::vbCancel); // what a box the log-off ended answers
        QPushButton* button = (*w).*(b.control);
        asDelivered(button, [button] { button->click(); });
        ui->whileBoxShows = nullptr;
        ASSERT_TRUE(logoffInside) << "the log-off came while the question stood";
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        // Bob leaves; Sam comes back for his entry.
        window->CommandBarMain_Execute(cmd::Logoff);
        logOn(sam);
        EXPECT_TRUE(w) << "Sam's entry, held for him, was deleted by his own handler after the log-off";
        if (!w) continue;
        EXPECT_TRUE(w->isVisible()) << "given back to Sam";
        EXPECT_EQ(w->txtDescription->note(), "Flowers for room 12, white roses only")
            << "Sam's typing, held for him, was emptied by his own handler after the log-off";
        if (w) {
            w->state().DataChanged = false;
            delete w.data();
        }
    }
}

// Sam changes a stored entry's type and is asked whether he really wishes to; he is away, and
// the idle log-off ends the question and holds the entry for him. A question nobody answered is
// no Yes: Sam finds his entry of the type it had.
TEST_F(EndedHandlers, ATypeChangeWhoseQuestionTheLogoffEndedIsNotMade) {
    LogbookSeed seed(conn);
    seed.category("Dining");
    seed.category("Spa");
    QPointer<frmLogbook> first =
        qobject_cast<frmLogbook*>(Launcher::show(win::frmLogbook, {window.get(), QVariant::fromValue(LogbookOpenRequest{})}));
    ASSERT_TRUE(first);
    first->txtLastName->setText("Lind");
    first->cboTypes->setCurrentIndex(first->cboTypes->findText("Dining"));
    first->panel().cboTypes_Click();
    first->txtDescription->setNote("Table for two");
    first->cmdSave_Click(0);
    const qint32 id = first->logId();
    ASSERT_GT(id, 0);
    first->state().DataChanged = false;
    delete first.data();

    LogbookOpenRequest opened;
    opened.logId = id;
    QPointer<frmLogbook> w = qobject_cast<frmLogbook*>(Launcher::show(win::frmLogbook, {window.get(), QVariant::fromValue(opened)}));
    ASSERT_TRUE(w);
    w->show();
    window->show();
    ASSERT_EQ(w->cboTypes->currentText(), "Dining");
    bool logoffInside = false;
    ui->whileBoxShows = [&](const ShownMessage& m) {
        if (!m.text.startsWith("Do you REALLY wish to change the Type")) return;
        logoffInside = logOffWhileTheBoxStands(bob) && App().User.CurrentConcierge == "Bob Kent";
    };
    ui->answers.push_back(vb::vbCancel); // what a box the log-off ended answers
    asDelivered(w->cboTypes, [&] {
        w->cboTypes->setCurrentIndex(w->cboTypes->findText("Spa"));
        w->panel().cboTypes_Click();
    });
    ui->whileBoxShows = nullptr;
    ASSERT_TRUE(logoffInside) << "the log-off came while the question stood";
    window->CommandBarMain_Execute(cmd::Logoff);
    logOn(sam);
    ASSERT_TRUE(w && w->isVisible()) << "held for Sam and given back";
    EXPECT_EQ(w->cboTypes->currentText(), "Dining") << "the type changed on a question nobody answered";
    if (w) {
        w->state().DataChanged = false;
        delete w.data();
    }
}

