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
#include "security/InstallSecurityUi.h"
#include "security/frmLogon.h"
#include "staff/StaffRecords.h"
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
#include <cstdio>
#include <cstdlib>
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
        logOnWithIdleLimit(sam);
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
    // The next entry window opened: typed by `type` and left unsaved in its modal run, where the
    // idle log-off comes (Sam called away) and Bob logs on once the handlers have returned.
    void queueEntryLeftTyped(QPointer<frmLogbook>& w, std::function<void(frmLogbook&)> type) {
        ui->modalHandlers.push_back([this, &w, type](QDialog* d) {
            w = qobject_cast<frmLogbook*>(d);
            EXPECT_TRUE(w);
            if (!w) return 0;
            w->show();
            type(*w);
            w->state().DataChanged = true;
            QTimer::singleShot(0, d, [this] {
                queueLogon(bob);
                idleTick();
            });
            return d->exec();
        });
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

    // Sam comes back and finds it as it was, in a modal run of its own once the logon is over.
    QPointer<QDialog> held(entry);
    bool given = false;
    logOn(sam, [&](QDialog* d) {
        given = d == held.data() && d->isEnabled() && App().User.CurrentConcierge == "Sam User";
        EXPECT_TRUE(window->otherWindows.heldWindows().empty());
        return QDialog::Accepted;
    });
    EXPECT_TRUE(given);
    EXPECT_FALSE(held) << "closed by its owner, it goes";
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
    ASSERT_TRUE(entry) << "the entry opened over it is held";
    EXPECT_FALSE(entry->isVisible());
    EXPECT_EQ(entry->parentWidget(), window.get()) << "the main window keeps it, not the window that opened it";
    ASSERT_EQ(window->otherWindows.heldWindows().size(), 1u);
    letTheDeskRun([&] { return !shownAlone; });
    EXPECT_FALSE(shownAlone) << "gone once nothing of it runs";
    bool given = false;
    logOn(sam, [&](QDialog* d) {
        given = d == entry.data();
        return QDialog::Accepted;
    });
    EXPECT_TRUE(given) << "and it comes back to its owner";
    EXPECT_FALSE(entry);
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
    settle();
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

// Windows opened one over another, ended together by the idle log-off, at log-offs in a row
// (the desk lists its windows by their addresses, so either of each pair may come first): the
// print options and the report writer they open; the report writer and an entry over it; a
// window shown modally and the entry it opens; the entry unsaved (held for its owner, who logs
// on again and closes it) or not. Each window goes once, whole; nothing else is left.
TEST_F(MainWindowLogoff, WindowsOpenedOverOneAnotherGoOnceEachAtIdleLogoffs) {
    window->show();
    const QSet<QWidget*> before = topLevels();
    Launcher::add("frmEntry", [](const WindowRequest& r) { return new QDialog(r.owner); });
    Launcher::add("frmGuest", [](const WindowRequest& r) { return new QDialog(r.owner); });
    // The idle log-off comes while `d` stands in its modal run; an unsaved entry comes back to
    // its owner, who logs on next, and is closed; else the other of Sam and Bob logs on.
    auto idleInRun = [this](QDialog* d, bool unsaved) {
        d->setProperty("hasUnsavedChanges", unsaved);
        d->show();
        QTimer::singleShot(0, d, [this, unsaved] {
            const qint32 me = App().User.CurrentConciergeID;
            queueLogon(unsaved ? me : me == bob ? sam : bob);
            if (unsaved) ui->modalHandlers.push_back(accept);
            idleTick();
        });
        return d->exec();
    };
    enum Pair { PrintOptionsAndWriter, WriterAndEntry, ModalAndEntry };
    for (int round = 0; round < 10; ++round) {
        const Pair pair = Pair(round % 3);
        const bool unsaved = round % 2;
        SCOPED_TRACE(QString("pair %1, unsaved %2").arg(pair).arg(unsaved).toStdString());
        QPointer<QWidget> outer, inner;
        if (pair == ModalAndEntry) {
            ui->modalHandlers.push_back([&](QDialog* guest) {
                outer = guest;
                guest->show();
                QTimer::singleShot(0, guest, [&, guest] {
                    ui->modalHandlers.push_back([&](QDialog* entry) {
                        inner = entry;
                        return idleInRun(entry, unsaved);
                    });
                    Launcher::showModal("frmEntry", {guest, {}});
                });
                return guest->exec();
            });
            asDelivered(window.get(), [] { Launcher::showModal("frmGuest", {}); });
        } else {
            outer = OpenModeless(pair == PrintOptionsAndWriter ? win::frmPrintOpt : win::frmVenCom, window.get());
            ASSERT_TRUE(outer);
            outer->show();
            if (pair == PrintOptionsAndWriter) {
                outer->findChild<QPushButton*>("cmdCreateVC")->click();
                inner = Launcher::openWindow(win::frmVenCom.text());
                ASSERT_TRUE(inner);
                EXPECT_EQ(inner->parentWidget(), outer.data()) << "the print options own the report writer";
                inner->show();
                queueLogon(bob);
                idleTick();
            } else {
                ui->modalHandlers.push_back([&](QDialog* entry) {
                    inner = entry;
                    return idleInRun(entry, unsaved);
                });
                QWidget* writer = outer;
                asDelivered(writer, [writer] { Launcher::showModal("frmEntry", {writer, {}}); });
            }
        }
        letTheDeskRun([&] { return !outer && !inner; });
        EXPECT_FALSE(outer);
        EXPECT_FALSE(inner);
        EXPECT_TRUE(window->otherWindows.heldWindows().empty());
        EXPECT_EQ(topLevels(), before);
        EXPECT_FALSE(App().User.CurrentConcierge.isEmpty());
        EXPECT_TRUE(ui->modalHandlers.empty()) << "every window given back";
    }
}

TEST_F(MainWindowLogoff, AnEntryHeldAtTheExitIsToldDiscarded) {
    QPointer<QDialog> held = entryWindow(true);
    queueLogon(bob);
    idleTick();
    ui->answers.push_back(vb::vbYes);
    window->CommandBarMain_Execute(cmd::Exit);
    ASSERT_EQ(ui->messages.size(), 2u);
    EXPECT_EQ(ui->messages[0].text, "Do you wish to exit the Brevane?");
    EXPECT_EQ(ui->messages[1].text, "An unsaved entry of Sam User is discarded.");
    EXPECT_FALSE(held);
}

// An entry held for its owner is the owner's by key: renamed in the staff records meanwhile, the
// owner gets it back at the next logon; another member given the owner's old name does not.
TEST_F(MainWindowLogoff, AnEntryHeldForAMemberRenamedMeanwhileIsGivenBackToThem) {
    QPointer<QDialog> held = entryWindow(true);
    queueLogon(bob);
    idleTick();
    ASSERT_EQ(window->otherWindows.heldWindows().size(), 1u);
    for (const auto& [id, name] : {std::pair{sam, QString("Sam Userson")}, std::pair{bob, QString("Sam User")}}) {
        auto member = GetConciergeInformation(id);
        ASSERT_TRUE(member);
        member->Concierge = name;
        ASSERT_EQ(UpdateConcierge(*member), 0);
    }
    window->CommandBarMain_Execute(cmd::Logoff);
    logOn(bob);
    EXPECT_EQ(App().User.CurrentConcierge, "Sam User");
    EXPECT_EQ(window->otherWindows.heldWindows().size(), 1u) << "not given to the old name's new bearer";
    window->CommandBarMain_Execute(cmd::Logoff);
    bool given = false;
    logOn(sam, [&](QDialog* d) {
        given = d == held.data() && d->isEnabled();
        return QDialog::Accepted;
    });
    EXPECT_EQ(App().User.CurrentConcierge, "Sam Userson");
    EXPECT_TRUE(given);
    EXPECT_TRUE(window->otherWindows.heldWindows().empty());
}

// The logon dialog that follows the idle log-off ends the program at the lock-out after the
// allowed failures: each entry held for its owner is named, as File > Exit names it, while the
// database is still open, before the program ends. The program's end ends the event loops of its
// process: the desk's side runs in a process of its own (the test below) and tells what it saw.
TEST_F(MainWindowLogoff, DISABLED_TheLogonDialogEndsTheProgramAtTheLockOut) {
    InstallSecurity(); // the real logon dialog in place of the fixture's stand-in
    App().Options.LockOutFlag = true;
    App().Options.MaxLogonAttempts = 3;
    QPointer<QDialog> held = entryWindow(true);
    held->setProperty("unsavedDescription", "Lind, Dining Out");
    ui->messages.clear();
    ui->whileBoxShows = [](const ShownMessage& m) {
        // Each box by its first line.
        std::printf("DESK> box, the database %s: %s\n", App().MainConnection ? "open" : "closed", qPrintable(m.text.section('\n', 0, 0)));
    };
    ui->modalHandlers.push_back([](QDialog* d) {
        auto* logon = qobject_cast<frmLogon*>(d);
        for (int attempt = 0; logon && attempt < 3; ++attempt) {
            logon->txtLogonName->setText("SAM");
            logon->txtPassword->setText("not the password");
            logon->cmdOK_Click();
        }
        return int(QDialog::Rejected);
    });
    try {
        idleTick();
    } catch (const ProgramEnded&) {
    }
    std::printf("DESK> ended %d, the database %s\n", int(ui->ended), App().MainConnection ? "open" : "closed");
    std::fflush(stdout);
    // The program has ended: nothing of it runs on.
    std::_Exit(0);
}

TEST_F(MainWindowLogoff, TheLogonDialogsEndNamesEachHeldEntryBeforeTheDatabaseCloses) {
    const QStringList told = RunTestAlone("MainWindowLogoff.DISABLED_TheLogonDialogEndsTheProgramAtTheLockOut");
    EXPECT_EQ(told, (QStringList{"box, the database open: Sorry, we are unable to grant you access to",
                                 "box, the database open: One more invalid logon attempt and User Profile will be flagged as "
                                 "INACTIVE.",
                                 "box, the database open: Your User Profile has been flagged as INACTIVE.",
                                 "box, the database open: An unsaved entry of Sam User is discarded: Lind, Dining Out",
                                 "ended 1, the database closed"}));
}

// Sam's new entry, typed and unsaved, stands in its modal run when the idle log-off comes: it
// is held for Sam outside any run, Bob logs on, cannot reach it and works with entries of his
// own (the held one is no open entry); Sam comes back after Bob and saves it under his name.
TEST_F(MainWindowLogoff, AnEntryHeldForItsOwnerIsSavedOnlyByItsOwner) {
    LogbookSeed seed(conn);
    seed.category("Dining");
    const qint32 stored = seed.entry({{"LastName", "Stored"}, {"Initials", "BK"}});
    auto entries = [&] { return scalar("SELECT COUNT(*) FROM LogBook").toInt(); };
    LogbookPage& page = *tabPage<LogbookPage>(MainList::Logbook);
    QPointer<frmLogbook> w;
    queueEntryLeftTyped(w, [](frmLogbook& typed) {
        typed.txtLastName->setText("Lind");
        typed.txtFirstName->setText("Ada");
        typed.cboTypes->setCurrentIndex(typed.cboTypes->findText("Dining"));
        typed.panel().cboTypes_Click();
        typed.txtDescription->setNote("Table for two by the window");
    });
    asDelivered(page.pbNewLogEntry, [&] { page.pbNewLogEntry_Click(); });
    ASSERT_TRUE(w);
    EXPECT_EQ(App().User.CurrentConcierge, "Bob Kent");
    EXPECT_FALSE(w->isVisible());
    EXPECT_FALSE(w->isEnabled());
    EXPECT_EQ(w->parentWidget(), window.get());
    w->cmdSave[0]->click();
    EXPECT_EQ(entries(), 1);

    // Bob adds an entry of his own and opens a stored one; each opens, over the main window.
    QStringList opened;
    for (int i = 0; i < 2; ++i)
        ui->modalHandlers.push_back([&](QDialog* d) {
            auto* mine = qobject_cast<frmLogbook*>(d);
            EXPECT_TRUE(mine && mine != w.data());
            if (mine) opened << QString::number(mine->logId());
            return 0;
        });
    asDelivered(page.pbNewLogEntry, [&] { page.pbNewLogEntry_Click(); });
    page.grdSearch2->setRows(2);
    page.grdSearch2->setTextMatrix(1, 10, QString::number(stored));
    asDelivered(page.grdSearch2, [&] { page.listDoubleClicked(MainGrid::Logbook, 1); });
    EXPECT_EQ(opened, (QStringList{"0", QString::number(stored)}));
    EXPECT_TRUE(ui->messages.empty()) << ui->texts().join("|").toStdString();
    window->CommandBarMain_Execute(cmd::Logoff);

    // Sam logs on again, finds the entry as typed and saves it under his own name.
    QString noteBack;
    logOn(sam, [&](QDialog* d) {
        EXPECT_EQ(d, w.data());
        if (d != w.data()) return 0;
        w->show();
        noteBack = w->txtDescription->note();
        w->cmdSave[0]->click();
        return 0;
    });
    EXPECT_EQ(noteBack, "Table for two by the window");
    ASSERT_EQ(entries(), 2);
    EXPECT_EQ(scalar("SELECT Initials FROM LogBook WHERE LastName = 'Lind'").toString(), "SU");
    EXPECT_EQ(scalar("SELECT EnteredBy FROM LogBook WHERE LastName = 'Lind'").toString(), "Sam User");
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

// Sam opens a stored entry from the report writer's list (modal over the report writer, a window
// shown without waiting), changes it and walks away: the idle log-off ends the report writer and
// holds the entry; Bob logs on and off; Sam comes back, gets the entry and saves it: the change
// is stored, and the main window answers afterwards.
TEST_F(MainWindowLogoff, AnEntryHeldOverAnEndedWindowIsSavedWhenGivenBack) {
    LogbookSeed seed(conn);
    seed.category("Dining");
    const qint32 stored = seed.entry({{"LastName", "Stored"}, {"EntryType", "Dining"}, {"ReferDate", "2026/12/20"}});
    window->show();
    QPointer<QWidget> writer = OpenModeless(win::frmVenCom, window.get());
    ASSERT_TRUE(writer);
    writer->show();
    QPointer<frmLogbook> w;
    queueEntryLeftTyped(w, [](frmLogbook& typed) { typed.txtRoomNumber->setText("1204"); });
    LogbookOpenRequest request;
    request.logId = stored;
    request.opener = Opener::ReportWriter;
    QWidget* owner = writer;
    asDelivered(owner, [&] { OpenModal(win::frmLogbook, owner, request); });
    ASSERT_TRUE(w);
    EXPECT_EQ(App().User.CurrentConcierge, "Bob Kent");
    letTheDeskRun([&] { return !writer; });
    EXPECT_FALSE(writer) << "the report writer went once nothing of it ran";
    window->CommandBarMain_Execute(cmd::Logoff);
    int rowsAfterSave = -1;
    logOn(sam, [&](QDialog* d) {
        EXPECT_EQ(d, w.data());
        if (d != w.data()) return 0;
        w->show();
        w->cmdSave[0]->click();
        rowsAfterSave = scalar("SELECT COUNT(*) FROM LogBook WHERE RoomNumber = '1204'").toInt();
        w->cmdExit->click();
        return w ? w->result() : 0;
    });
    EXPECT_EQ(rowsAfterSave, 1) << "Sam's Save stored the change";
    EXPECT_FALSE(w) << "Exit closed it";
    EXPECT_TRUE(ui->messages.empty()) << ui->texts().join("|").toStdString();
    EXPECT_TRUE(window->tabControlMain->selectItem(2)) << "the main window answers";
}

// A tab clicked while nobody is logged on asks for the logon, which begins there and then: a
// click reaches the tab through its window, two deliveries deep, and the tab chosen is prepared
// for whoever logs on.
TEST_F(MainWindowLogoff, ATabClickedWhileLoggedOffIsPreparedForWhoeverLogsOn) {
    window->CommandBarMain_Execute(cmd::Logoff);
    struct Relay : QObject {
        std::function<void()> run;
        bool event(QEvent* e) override {
            if (e->type() != QEvent::User) return QObject::event(e);
            run();
            return true;
        }
    } relay;
    relay.run = [&] { window->tabControlMain->selectItem(3); };
    queueLogon(bob);
    asDelivered(window.get(), [&] {
        QEvent click(QEvent::User);
        QCoreApplication::sendEvent(&relay, &click);
    });
    EXPECT_EQ(App().User.CurrentConcierge, "Bob Kent");
    EXPECT_EQ(window->tabControlMain->currentIndex(), 3);
    EXPECT_EQ(CurrentMainList(), MainList::Messages) << "the tab shown is the desk's current list";
    EXPECT_GT(tabPage<MessagesPage>(MainList::Messages)->lstConcierges->count(), 0) << "the tab was prepared";
}
