// Handlers that stand in a wait when the idle log-off comes, and go on after it: what they do
// next belongs to the user who left. Nothing of it may be stored under the next user's name,
// and what the log-off held for its owner is not thrown away by the owner's own handler.
#include "app/AppState.h"
#include "app/OptionKeys.h"
#include "config/frmConfigOpt.h"
#include "profiles/ProfilesPageUi.h"
#include "staff/frmStaffPlus.h"
#include "support/Controls.h"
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
#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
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
        logOnWithIdleLimit(sam);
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
            logoffInside = logOffWhileTheBoxStands(bob) && App().User.CurrentConcierge.isEmpty();
        };
        ui->answers.push_back(vb::vbCancel); // what a box the log-off ended answers
        QPushButton* button = (*w).*(b.control);
        asDelivered(button, [button] { button->click(); });
        ui->whileBoxShows = nullptr;
        ASSERT_TRUE(logoffInside) << "the log-off came while the question stood";
        EXPECT_EQ(App().User.CurrentConcierge, "Bob Kent") << "once the handlers had returned";
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        // Bob leaves; Sam comes back for his entry.
        window->CommandBarMain_Execute(cmd::Logoff);
        EXPECT_TRUE(w) << "Sam's entry, held for him, was deleted by his own handler after the log-off";
        if (!w) continue;
        bool given = false;
        QString note;
        logOn(sam, [&](QDialog* d) {
            given = d == w.data();
            note = w->txtDescription->note();
            w->state().DataChanged = false;
            return 0;
        });
        EXPECT_TRUE(given) << "given back to Sam";
        EXPECT_EQ(note, "Flowers for room 12, white roses only")
            << "Sam's typing, held for him, was emptied by his own handler after the log-off";
        EXPECT_FALSE(w);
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
        logoffInside = logOffWhileTheBoxStands(bob) && App().User.CurrentConcierge.isEmpty();
    };
    ui->answers.push_back(vb::vbCancel); // what a box the log-off ended answers
    asDelivered(w->cboTypes, [&] {
        w->cboTypes->setCurrentIndex(w->cboTypes->findText("Spa"));
        w->panel().cboTypes_Click();
    });
    ui->whileBoxShows = nullptr;
    ASSERT_TRUE(logoffInside) << "the log-off came while the question stood";
    window->CommandBarMain_Execute(cmd::Logoff);
    QString type = "not given back";
    logOn(sam, [&](QDialog* d) {
        if (d == w.data()) type = w->cboTypes->currentText();
        w->state().DataChanged = false;
        return 0;
    });
    EXPECT_EQ(type, "Dining") << "the type changed on a question nobody answered";
}


// A question the idle log-off ends answers as nobody answered (Cancel): its caller does nothing,
// and nothing of the user who left reaches the next. Each question of the desk whose caller once
// went on for anything but one answer, Sam at the desk, Bob logging on after the log-off.
TEST_F(EndedHandlers, AQuestionTheLogoffEndedDoesNothing) {
    struct Case {
        const char* question;
        std::function<void()> ask;
        std::function<QString()> done; // what was done for the user who left; empty: nothing
    };
    auto* profiles = tabPage<ProfilesPage>(MainList::Profiles);
    const QString importer = App().DatabaseFolder + "Importer.exe";
    std::unique_ptr<frmStaffPlus> staff;
    std::unique_ptr<frmConfigOpt> options;
    const qint32 carl = addStaff("CARL", "Carl Dunn", "CD", Kind::User);
    const Case cases[] = {
        {"Shall we list them all?",
         [&] {
             execute("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 501) "
                     "INSERT INTO Profile (LastName, FirstName, ProfileType) SELECT 'Guest' || CAST(i AS VARCHAR(10)), 'Ann', "
                     "'Bulk' FROM n");
             asDelivered(profiles->pbSearch3, [&] { profiles->SearchProfiles(); });
         },
         [&] { return profiles->grdProfiler->listedRows() > 0 ? QStringLiteral("profiles listed") : QString(); }},
        {"process the Profile Import?",
         [&] {
             QFile(importer).open(QIODevice::WriteOnly);
             asDelivered(profiles->pbImport, [&] { profiles->pbImport_Click(); });
         },
         [&] {
             for (const StartedProgram& p : ui->programs)
                 if (p.program == importer) return QStringLiteral("the import ran");
             return QString();
         }},
        {"The Concierge Name has changed",
         [&] {
             staff = std::make_unique<frmStaffPlus>(window.get());
             for (int i = 0; i < staff->lstStaff->count(); ++i)
                 if (staff->lstStaff->item(i)->data(Qt::UserRole).toInt() == carl) {
                     staff->lstStaff->setCurrentRow(i);
                     staff->lstStaff_Click();
                 }
             staff->txtConcierge->setText("Carl Dunne");
             staff->show();
             asDelivered(staff->cmdChange, [&] { staff->cmdChange_Click(); });
         },
         [&] {
             return scalar("SELECT Concierge FROM Concierge WHERE ConciergeID = ?", {carl}).toString() != "Carl Dunn"
                        ? QStringLiteral("the member renamed")
                        : QString();
         }},
        {"Strong Passwords",
         [&] {
             options = std::make_unique<frmConfigOpt>(window.get());
             control<QAbstractButton>(*options, "chkSecurity(2)")->click();
             options->show();
             asDelivered(options.get(), [&] { options->cmdSaveOptions_Click(); });
         },
         [&] { return storedOption(opt::StrongPasswords).toInt() != 0 ? QStringLiteral("the options stored") : QString(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.question);
        if (App().User.CurrentConcierge != "Sam User") {
            window->CommandBarMain_Execute(cmd::Logoff);
            logOn(sam);
        }
        bool asked = false;
        ui->whileBoxShows = [&](const ShownMessage& m) {
            if (asked || !m.text.contains(c.question)) return;
            asked = true;
            logoffNowWithBobNext();
        };
        ui->answers.push_back(vb::vbCancel); // the answer of a box the log-off ended
        c.ask();
        ui->whileBoxShows = nullptr;
        EXPECT_TRUE(asked);
        EXPECT_EQ(App().User.CurrentConcierge, "Bob Kent");
        EXPECT_EQ(c.done(), QString());
        EXPECT_EQ(profiles->grdProfiler->listedRows(), 0) << "nothing of Sam's shown to Bob";
        staff.reset();
        options.reset();
    }
}

// A member made active again: the notice of the password the save shows, left standing until the
// idle log-off ends it (Bob logs on next), ends the save with it: the member stays inactive.
TEST_F(EndedHandlers, AStaffSaveWhoseNoticeTheLogoffEndedStoresNothing) {
    const qint32 carl = addStaff("CARL", "Carl Dunn", "CD", Kind::User);
    execute("UPDATE Concierge SET Status = 'I' WHERE ConciergeID = ?", {carl});
    auto staff = std::make_unique<frmStaffPlus>(window.get());
    for (int i = 0; i < staff->lstStaff->count(); ++i)
        if (staff->lstStaff->item(i)->data(Qt::UserRole).toInt() == carl) {
            staff->lstStaff->setCurrentRow(i);
            staff->lstStaff_Click();
        }
    staff->chkInactive->setChecked(false);
    staff->show();
    bool shown = false;
    ui->whileBoxShows = [&](const ShownMessage& m) {
        if (shown || !m.text.startsWith("As you change this Concierge to Active status")) return;
        shown = true;
        // The minute timer's tick, delivered while the notice stands.
        QTimer::singleShot(0, window.get(), [this] { logoffNowWithBobNext(); });
        StandingBox(4000);
    };
    asDelivered(staff->cmdChange, [&] { staff->cmdChange_Click(); });
    ui->whileBoxShows = nullptr;
    EXPECT_TRUE(shown) << ui->texts().join("|").toStdString();
    EXPECT_EQ(App().User.CurrentConcierge, "Bob Kent");
    EXPECT_EQ(scalar("SELECT Status FROM Concierge WHERE ConciergeID = ?", {carl}).toString(), "I");
}
