// What a log-off leaves behind, at the Logoff command and at an idle log-off: every list of
// the main window and the boxes that searched them empty, the Contacts tab, the other windows
// closed; an entry with unsaved changes asked about while its user is there, or held out of
// reach for its owner at an idle log-off and given back only to that owner; a logon dialog
// that did not end in a logon logs nobody on.
#include "app/AppState.h"
#include "app/HandoverState.h"
#include "app/OptionState.h"
#include "app/UserState.h"
#include "logbook/EntryDataPanelUi.h"
#include "logbook/LogbookSeed.h"
#include "logbook/frmLogbook.h"
#include "mainwindow/AdministrationPageUi.h"
#include "contacts/ContactsPageUi.h"
#include "events/EventsPageUi.h"
#include "logbook/LogbookPageUi.h"
#include "mainwindow/MainCommands.h"
#include "mainwindow/MainTabControlUi.h"
#include "messaging/MessagesPageUi.h"
#include "profiles/ProfilesPageUi.h"
#include "requests/frmLogbook.h"
#include "requests/frmPrintOpt.h"
#include "requests/frmVenCom.h"
#include "support/MainWindowFixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QComboBox>
#include <QLineEdit>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTextEdit>
#include <QTimer>
#include <QAbstractItemView>
#include <QSet>
#include <algorithm>
#include <functional>

using namespace brv;
using namespace brv::test;

namespace {

class MainWindowLogoff : public MainWindowFixture {
protected:
    qint32 sam = 0, bob = 0;

    void SetUp() override {
        MainWindowFixture::SetUp();
        sam = addStaff("SAM", "Sam User", "SU", Kind::Admin);
        bob = addStaff("BOB", "Bob Kent", "BK", Kind::Admin);
        load();
        logOn(sam);
        App().Options.AutoLogoffFlag = true;
        App().Options.AutoLogoffMinutes = 10;
    }
    // A tick long after the limit: the warning, left to count down, then the log-off.
    void idleTick() {
        ui->modalHandlers.push_front([](QDialog* d) {
            EXPECT_EQ(d->objectName(), "frmWarning");
            return int(QDialog::Accepted);
        });
        Clock::set(App().LastActivityTime.addSecs(12 * 60));
        window->session.tmrTimer_Timer();
    }
    // Rows in every list of the window, texts in its editors and the composer.
    void fillEverything() {
        for (FlexGrid* g : window->findChildren<FlexGrid*>()) {
            if (g->cols() < 1) g->setCols(2);
            g->setRows(g->fixedRows() + 3);
            g->setTextMatrix(g->fixedRows(), 0, "Private to Sam");
        }
        MessagesPage& m = *tabPage<MessagesPage>(MainList::Messages);
        m.lstSelected->addItem("Bob Kent");
        m.txtMessageText->setPlainText("Sam's words");
        AdministrationPage& a = *window->tabPageAdministration;
        a.txtNewsNote->setPlainText("Sam's line");
        a.txtMsgMgrText->setPlainText("A message read by Sam");
        a.lblSentFrom->setText("Ann to Sam");
        window->lblProfileID->setText("17");
        for (QLineEdit* box : searchBoxes()) box->setText("Smith");
    }
    // The boxes of the lists' searches.
    std::vector<QLineEdit*> searchBoxes() {
        return {tabPage<ContactsPage>(MainList::Contacts)->txtSelect0, tabPage<EventsPage>(MainList::Events)->txtEventSearch, tabPage<LogbookPage>(MainList::Logbook)->txtLogSearch,
                tabPage<ProfilesPage>(MainList::Profiles)->txtSelectPI, tabPage<ProfilesPage>(MainList::Profiles)->txtSelectPIC};
    }
    // What of it is left; empty when nothing is.
    QStringList leftBehind() {
        QStringList left;
        for (FlexGrid* g : window->findChildren<FlexGrid*>()) {
            if (g->rows() > g->fixedRows() && g->objectName() != "grdNews") left << g->objectName();
            for (int r = 0; r < g->rows(); ++r)
                for (int c = 0; c < g->cols(); ++c)
                    if (g->textMatrix(r, c) == "Private to Sam") left << g->objectName() + " text";
        }
        MessagesPage& m = *tabPage<MessagesPage>(MainList::Messages);
        if (m.lstSelected->count() > 0) left << "lstSelected";
        if (!m.txtMessageText->toPlainText().isEmpty()) left << "txtMessageText";
        AdministrationPage& a = *window->tabPageAdministration;
        if (!a.txtNewsNote->toPlainText().isEmpty()) left << "txtNewsNote";
        if (!a.txtMsgMgrText->toPlainText().isEmpty()) left << "txtMsgMgrText";
        if (!a.lblSentFrom->text().isEmpty()) left << "lblSentFrom";
        if (window->lblProfileID->text() != "0") left << "lblProfileID";
        for (QLineEdit* box : searchBoxes())
            if (!box->text().isEmpty()) left << box->objectName();
        if (window->tabControlMain->currentIndex() != 0) left << "tab " + QString::number(window->tabControlMain->currentIndex());
        return left;
    }
    // The top-level widgets of the program now.
    static QSet<QWidget*> topLevels() {
        const QWidgetList all = QApplication::topLevelWidgets();
        return QSet<QWidget*>(all.begin(), all.end());
    }
    // The desk's event loop runs until `done`, for some seconds at most.
    static void letTheDeskRun(const std::function<bool()>& done, int ms = 3000) {
        QElapsedTimer waited;
        waited.start();
        while (!done() && waited.elapsed() < ms) QApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    // A window of the kind the desk shows without waiting, with a list in it.
    QDialog* shownWithoutWaiting() {
        auto* w = new QDialog(window.get());
        auto* list = new QComboBox(w);
        list->addItems({"Spa", "Golf"});
        list->view(); // its drop-down, a top-level widget of its own
        return w;
    }
    QWidget* OpenModelessStandIn() {
        Launcher::add("frmReportWriter", [this](const WindowRequest&) { return shownWithoutWaiting(); });
        QWidget* w = Launcher::show("frmReportWriter");
        if (w) w->show();
        return w;
    }
    // A window of typed work standing open over the main window, as the entry window does.
    QDialog* entryWindow(bool unsaved) {
        auto* d = new QDialog(window.get());
        d->setObjectName("frmEntry");
        d->setProperty("hasUnsavedChanges", unsaved);
        d->show();
        return d;
    }
};

} // namespace

TEST_F(MainWindowLogoff, TheLogoffCommandLeavesNoListOrTextOfTheUser) {
    ASSERT_TRUE(window->tabControlMain->selectItem(5));
    fillEverything();
    ASSERT_FALSE(leftBehind().isEmpty());
    window->CommandBarMain_Execute(cmd::Logoff);
    EXPECT_EQ(leftBehind(), QStringList{});
    EXPECT_EQ(window->tabPageAdministration->shownPage(), 0);
    EXPECT_TRUE(App().User.CurrentConcierge.isEmpty());
}

TEST_F(MainWindowLogoff, AnIdleLogoffLeavesNothingForWhoeverCancelsTheLogon) {
    ASSERT_TRUE(window->tabControlMain->selectItem(5));
    fillEverything();
    QStringList seen = {"not asked"};
    ui->modalHandlers.push_back([&](QDialog* d) {
        EXPECT_EQ(d->objectName(), "frmLogon");
        seen = leftBehind();
        EXPECT_TRUE(App().User.CurrentConcierge.isEmpty());
        App().Handover.SkipNextLogon = true;
        return QDialog::Rejected;
    });
    idleTick();
    EXPECT_EQ(seen, QStringList{}) << "under the logon dialog";
    EXPECT_EQ(leftBehind(), QStringList{});
    EXPECT_TRUE(window->commandShown(cmd::Logon));

    // Minimized, the session ends at once and the dialog waits for the restore.
    logOn(sam);
    ASSERT_TRUE(window->tabControlMain->selectItem(5));
    fillEverything();
    window->setWindowState(Qt::WindowMinimized);
    idleTick();
    EXPECT_EQ(leftBehind(), QStringList{});
    EXPECT_TRUE(window->session.LogonOnRestore);
}

TEST_F(MainWindowLogoff, TheOtherWindowsCloseAtBothLogoffs) {
    QDialog* plain = entryWindow(false);
    queueCancelledLogon();
    idleTick();
    EXPECT_FALSE(plain->isVisible());
    EXPECT_EQ(plain->result(), QDialog::Rejected);
    EXPECT_TRUE(window->otherWindows.heldWindows().empty()) << "nothing unsaved to hold";

    logOn(sam);
    QDialog* other = entryWindow(true);
    window->CommandBarMain_Execute(cmd::Logoff);
    EXPECT_FALSE(other->isVisible()) << "a window without a question of its own simply closes";
    EXPECT_TRUE(App().User.CurrentConcierge.isEmpty());
    EXPECT_TRUE(window->otherWindows.heldWindows().empty());
}

TEST_F(MainWindowLogoff, AnUnsavedEntryIsHeldForItsOwnerOnly) {
    QDialog* entry = entryWindow(true);
    queueLogon(bob);
    idleTick();
    EXPECT_EQ(App().User.CurrentConcierge, "Bob Kent");
    EXPECT_FALSE(entry->isVisible()) << "out of sight";
    EXPECT_FALSE(entry->isEnabled()) << "and out of reach";
    ASSERT_EQ(window->otherWindows.heldWindows().size(), 1u);
    EXPECT_EQ(window->otherWindows.heldWindows()[0].ownerId, sam);
    EXPECT_EQ(window->otherWindows.heldWindows()[0].ownerName, "Sam User");

    // Bob's log-off asks nothing about it and leaves it held; the guest viewer does not get it.
    window->CommandBarMain_Execute(cmd::Logoff);
    logOn(0);
    EXPECT_FALSE(entry->isVisible());
    EXPECT_EQ(window->otherWindows.heldWindows().size(), 1u);
    EXPECT_TRUE(ui->messages.empty()) << ui->texts().join("|").toStdString();

    // Sam comes back and finds it as it was.
    logOn(sam);
    EXPECT_TRUE(entry->isVisible());
    EXPECT_TRUE(entry->isEnabled());
    EXPECT_TRUE(window->otherWindows.heldWindows().empty());
}

// A window shown without waiting (one that deletes itself on close, as the report writer) goes
// at an idle log-off: hidden at once, and deleted whole, its lists' drop-downs with it, only once
// no handler of it stands in a wait (here one waiting on a box, which the log-off ends) and no
// entry of unsaved changes opened over it is held for its owner. No widget is taken out of it:
// the top-level widgets after are those before.
TEST_F(MainWindowLogoff, AWindowShownWithoutWaitingGoesWholeOnceNothingOfItRuns) {
    const QSet<QWidget*> before = topLevels();
    Launcher::add("frmReportWriter", [this](const WindowRequest&) { return shownWithoutWaiting(); });
    QPointer<QDialog> shownAlone = qobject_cast<QDialog*>(Launcher::show("frmReportWriter"));
    ASSERT_TRUE(shownAlone);
    shownAlone->show(); // as the desk's own service shows it
    QPointer<QDialog> entry = new QDialog(shownAlone);
    entry->setObjectName("frmEntry");
    entry->setProperty("hasUnsavedChanges", true);
    entry->show();
    bool ran = false, boxLivedOn = false, windowLivedOn = false;
    QString readAfter;
    // A handler of the window, as a click runs it: it waits on a box, in which the idle log-off
    // comes; then it reads its window's list.
    QMetaObject::invokeMethod(
        shownAlone,
        [&] {
            QDialog box(shownAlone);
            box.setObjectName("msgBox");
            ui->modalHandlers.push_back([&](QDialog* d) {
                const QPointer<QDialog> standing(d);
                QTimer::singleShot(0, d, [&] {
                    queueCancelledLogon();
                    idleTick();
                });
                QTimer::singleShot(3000, d, [d] { d->done(QDialog::Accepted); });
                const int result = d->exec();
                boxLivedOn = bool(standing);
                return result;
            });
            Ui().showModal(&box);
            windowLivedOn = shownAlone && !shownAlone->isVisible();
            if (shownAlone) readAfter = shownAlone->findChild<QComboBox*>()->currentText();
            ran = true;
        },
        Qt::QueuedConnection);
    letTheDeskRun([&] { return ran; });
    EXPECT_TRUE(boxLivedOn) << "the box in its wait was not deleted under it";
    EXPECT_TRUE(windowLivedOn) << "the window whose handler waits was closed, not deleted under it";
    EXPECT_EQ(readAfter, "Spa");
    EXPECT_EQ(Launcher::openWindow("frmReportWriter"), nullptr) << "closed, it is no open window for the next user";
    letTheDeskRun([&] { return !shownAlone; }, 500);
    EXPECT_TRUE(shownAlone) << "the entry held for its owner is inside it";
    ASSERT_TRUE(entry) << "the entry opened over it is held";
    EXPECT_FALSE(entry->isVisible());
    ASSERT_EQ(window->otherWindows.heldWindows().size(), 1u);
    logOn(sam);
    EXPECT_TRUE(entry->isVisible()) << "and comes back to its owner";
    entry->done(QDialog::Accepted);
    delete entry.data();
    letTheDeskRun([&] { return !shownAlone; });
    EXPECT_FALSE(shownAlone) << "gone once nothing of it is left";
    EXPECT_EQ(topLevels(), before);
}

// A handler that waits in passes of the event loop (as a request's status is painted), not in a
// loop of its own: the idle log-off comes in one of the passes and ends its window, which
// outlives the handler, so that what the handler reads after its wait is still there.
TEST_F(MainWindowLogoff, AHandlerWaitingInPassesOfTheEventLoopOutlivesTheLogoff) {
    const QSet<QWidget*> before = topLevels();
    QPointer<QDialog> shownAlone = qobject_cast<QDialog*>(OpenModelessStandIn());
    ASSERT_TRUE(shownAlone);
    bool ran = false, livedThrough = true;
    QString readAfter;
    QMetaObject::invokeMethod(
        shownAlone,
        [&] {
            QTimer::singleShot(50, window.get(), [&] {
                queueCancelledLogon();
                idleTick();
            });
            QElapsedTimer waited;
            waited.start();
            while (waited.elapsed() < 800) {
                QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                livedThrough = livedThrough && shownAlone;
            }
            if (shownAlone) readAfter = shownAlone->findChild<QComboBox*>()->currentText();
            ran = true;
        },
        Qt::QueuedConnection);
    letTheDeskRun([&] { return ran; });
    EXPECT_TRUE(App().User.CurrentConcierge.isEmpty()) << "the log-off came while the handler waited";
    EXPECT_TRUE(livedThrough);
    EXPECT_EQ(readAfter, "Spa");
    letTheDeskRun([&] { return !shownAlone; });
    EXPECT_FALSE(shownAlone) << "gone once its handler returned";
    EXPECT_EQ(topLevels(), before);
}

// Every window the desk shows without waiting, left standing at three idle log-offs in a row,
// each followed by a new logon and a look chosen from the Visual Styles: each goes whole, its
// lists' drop-downs with it, and a look chosen after meets none of them.
TEST_F(MainWindowLogoff, WindowsShownWithoutWaitingGoWholeAtIdleLogoffs) {
    window->show();
    const QSet<QWidget*> before = topLevels();
    const int looks[] = {cmd::SkinRoyale, cmd::SkinVista, cmd::SkinNone};
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        std::vector<QPointer<QWidget>> shown;
        for (QWidget* w : {OpenModeless(win::frmVenCom, window.get()), OpenModeless(win::frmPrintOpt, window.get())}) {
            ASSERT_TRUE(w);
            w->show();
            // Each list's drop-down is made, as a click on it makes it.
            for (QComboBox* list : w->findChildren<QComboBox*>()) list->view();
            shown.emplace_back(w);
        }
        queueLogon(round % 2 ? sam : bob);
        idleTick();
        letTheDeskRun([&] { return std::none_of(shown.begin(), shown.end(), [](const QPointer<QWidget>& w) { return bool(w); }); });
        for (const QPointer<QWidget>& w : shown) EXPECT_FALSE(w) << "deleted whole";
        window->CommandBarMain_Execute(looks[round]);
        EXPECT_EQ(topLevels(), before);
    }
}

TEST_F(MainWindowLogoff, AnEntryHeldAtTheExitIsToldDiscarded) {
    QDialog* entry = entryWindow(true);
    queueLogon(bob);
    idleTick();
    ui->answers.push_back(vb::vbYes);
    window->CommandBarMain_Execute(cmd::Exit);
    ASSERT_EQ(ui->messages.size(), 2u);
    EXPECT_EQ(ui->messages[0].text, "Do you wish to exit the Brevane?");
    EXPECT_EQ(ui->messages[1].text, "An unsaved entry of Sam User is discarded.");
    EXPECT_EQ(entry->result(), QDialog::Rejected);
}

TEST_F(MainWindowLogoff, TheEntryWindowIsSavedOnlyByTheUserWhoTypedIt) {
    LogbookSeed(conn).category("Dining");
    auto entries = [&] { return scalar("SELECT COUNT(*) FROM LogBook").toInt(); };
    bool ran = false;
    ui->modalHandlers.push_back([&](QDialog* d) {
        auto* w = qobject_cast<frmLogbook*>(d);
        EXPECT_NE(w, nullptr);
        if (!w) return 0;
        ran = true;
        w->show();
        w->txtLastName->setText("Lind");
        w->txtFirstName->setText("Ada");
        w->cboTypes->setCurrentIndex(w->cboTypes->findText("Dining"));
        w->panel().cboTypes_Click();
        w->txtDescription->setNote("Table for two by the window");
        w->state().DataChanged = true;

        // Sam is called away: Bob logs on at the idle log-off, and cannot save Sam's entry.
        queueLogon(bob);
        idleTick();
        EXPECT_EQ(App().User.CurrentConcierge, "Bob Kent");
        EXPECT_FALSE(w->isEnabled());
        w->cmdSave[0]->click();
        EXPECT_EQ(entries(), 0);
        window->CommandBarMain_Execute(cmd::Logoff);

        // Sam logs on again, finds the entry as typed and saves it under his own name.
        logOn(sam);
        EXPECT_TRUE(w->isVisible());
        EXPECT_EQ(w->txtDescription->note(), "Table for two by the window");
        w->cmdSave[0]->click();
        return 0;
    });
    tabPage<LogbookPage>(MainList::Logbook)->pbNewLogEntry_Click();
    ASSERT_TRUE(ran);
    ASSERT_EQ(entries(), 1);
    EXPECT_EQ(scalar("SELECT Initials FROM LogBook").toString(), "SU");
    EXPECT_EQ(scalar("SELECT EnteredBy FROM LogBook").toString(), "Sam User");
}

TEST_F(MainWindowLogoff, TheLogoffCommandAsksTheEntrysOwnQuestionWhileItsUserIsThere) {
    LogbookSeed(conn).category("Dining");
    auto open = [&] {
        auto* w = qobject_cast<frmLogbook*>(Launcher::show(win::frmLogbook, {window.get(), QVariant::fromValue(LogbookOpenRequest{})}));
        EXPECT_NE(w, nullptr);
        w->txtLastName->setText("Lind");
        w->cboTypes->setCurrentIndex(w->cboTypes->findText("Dining"));
        w->panel().cboTypes_Click();
        w->txtDescription->setNote("Flowers for room 12");
        w->state().DataChanged = true;
        w->show();
        return w;
    };
    // No: the entry is discarded and the user logged off.
    QPointer<frmLogbook> w = open();
    ui->answers.push_back(vb::vbNo);
    window->CommandBarMain_Execute(cmd::Logoff);
    EXPECT_EQ(ui->texts(), QStringList{"Do you wish to save your changes?"});
    EXPECT_TRUE(App().User.CurrentConcierge.isEmpty());
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM LogBook").toInt(), 0);
    QApplication::processEvents();

    EXPECT_TRUE(!w || !w->isVisible());

    // Yes: saved under the user, who is still logged on when it is asked; then logged off.
    logOn(sam);
    w = open();
    ui->messages.clear();
    ui->answers.push_back(vb::vbYes);
    window->CommandBarMain_Execute(cmd::Logoff);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM LogBook").toInt(), 1);
    EXPECT_EQ(scalar("SELECT Initials FROM LogBook").toString(), "SU");
    EXPECT_TRUE(App().User.CurrentConcierge.isEmpty());
    QApplication::processEvents();
}

TEST_F(MainWindowLogoff, ALogonDialogThatDidNotEndInALogonLogsNobodyOn) {
    // A dialog that set a user and then was cancelled (a failed step) is no logon.
    ui->modalHandlers.push_back([this](QDialog*) {
        SetCurrentUser(App().User, rowOf(bob));
        return QDialog::Rejected;
    });
    window->session.Logon(true);
    EXPECT_TRUE(App().User.CurrentConcierge.isEmpty());
    EXPECT_EQ(App().User.CurrentConciergeID, 0);
    EXPECT_EQ(window->windowTitle(), "The Brevane");
    EXPECT_TRUE(window->commandShown(cmd::Logon));
    EXPECT_FALSE(window->commandShown(cmd::Logoff));
}
