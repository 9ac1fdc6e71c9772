// Waits that the idle log-off must end or outlast: a list's pop-up menu left standing, the box
// of the desk's close, a program run without a time limit. Each ends with the session, and the
// next logon begins once it has, never on a desk that has closed.
#include "app/AppState.h"
#include "app/OptionState.h"
#include "app/UserState.h"
#include "logbook/LogbookPageUi.h"
#include "logbook/LogbookSeed.h"
#include "logbook/frmLogbook.h"
#include "profiles/ProfilesPageUi.h"
#include "requests/frmLogbook.h"
#include "support/MainWindowFixture.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <optional>

using namespace brv;
using namespace brv::test;

namespace {

class LogoffWaits : public MainWindowFixture {
protected:
    qint32 sam = 0, bob = 0;

    void SetUp() override {
        MainWindowFixture::SetUp();
        sam = addStaff("SAM", "Sam User", "SU", Kind::Admin);
        bob = addStaff("BOB", "Bob Kent", "BK", Kind::Admin);
        logOnWithIdleLimit(sam);
    }
    static void run(int ms) {
        QElapsedTimer waited;
        waited.start();
        while (waited.elapsed() < ms) QApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    qint32 storedEntry(const QString& last) {
        LogbookSeed seed(conn);
        return seed.entry({{"LastName", last}, {"EntryType", "Dining"}, {"ReferDate", "2026/12/20"}});
    }
    // Opens the stored entry from the Logbook tab's list, as a double-click on its row does;
    // `inRun` runs in the entry's modal run.
    void openFromList(qint32 id, std::function<int(frmLogbook*)> inRun) {
        LogbookPage& page = *tabPage<LogbookPage>(MainList::Logbook);
        ui->modalHandlers.push_back([inRun](QDialog* d) {
            auto* w = qobject_cast<frmLogbook*>(d);
            EXPECT_TRUE(w) << d->objectName().toStdString();
            if (!w) return 0;
            return inRun(w);
        });
        page.grdSearch2->setRows(2);
        page.grdSearch2->setTextMatrix(1, 10, QString::number(id));
        asDelivered(page.grdSearch2, [&page] { page.listDoubleClicked(MainGrid::Logbook, 1); });
    }
    // In the entry's run: a change of its room, then the idle log-off while the entry stands;
    // `next` logs on.
    int changeAndWalkAway(frmLogbook* w, const QString& room, std::optional<qint32> next) {
        w->show();
        w->txtRoomNumber->setText(room);
        w->state().DataChanged = true;
        QTimer::singleShot(0, w, [this, next] {
            if (next) queueLogon(*next);
            else queueCancelledLogon();
            idleTick();
        });
        return w->exec();
    }
};

} // namespace

// A list's pop-up menu of Sam's stands (its own event loop) when the idle log-off comes: the
// log-off closes it first, and the next logon follows.
TEST_F(LogoffWaits, APopupMenuLeftStandingGoesWithTheSession) {
    window->show();
    QMenu menu;
    menu.setObjectName("mnuList");
    QAction* item = menu.addAction("Print Confirmation");
    bool loggedOffWhileMenu = false;
    QTimer::singleShot(200, window.get(), [&] {
        queueLogon(bob);
        idleTick();
        loggedOffWhileMenu = App().User.CurrentConcierge.isEmpty();
    });
    // The menu stands at most three seconds unless the log-off closes it.
    QTimer::singleShot(3000, &menu, [&] { menu.hide(); });
    QElapsedTimer stood;
    stood.start();
    asDelivered(window.get(), [&] { window->lists.showPopupMenu(&menu, item); });
    const qint64 menuStood = stood.elapsed();
    settle();
    EXPECT_TRUE(loggedOffWhileMenu);
    EXPECT_LT(menuStood, 2500) << "Sam's menu stayed over the logged-off desk";
    EXPECT_FALSE(menu.isVisible());
    EXPECT_EQ(App().User.CurrentConcierge, "Bob Kent") << "the next logon followed";
}

// The desk is left (the close box) with an entry held for Sam; Bob, at the desk, walks away
// while the box that names the discarded entry stands; the idle log-off comes in it. Once the
// desk has closed, no logon follows.
TEST_F(LogoffWaits, NoLogonBeginsOnADeskThatClosed) {
    LogbookSeed(conn).category("Dining");
    const qint32 id = storedEntry("Stored");
    QPointer<frmLogbook> held;
    openFromList(id, [&](frmLogbook* w) {
        held = w;
        return changeAndWalkAway(w, "1111", bob);
    });
    ASSERT_TRUE(held);
    ASSERT_EQ(App().User.CurrentConcierge, "Bob Kent");
    bool endedStanding = false, closeReturned = false;
    int logonsAfterClose = 0, logonsInBox = 0;
    bool windowShownAtLogon = true;
    ui->whileBoxShows = [&](const ShownMessage& m) {
        if (!m.text.startsWith("An unsaved entry of Sam User is discarded")) return;
        ui->modalHandlers.push_back([](QDialog* d) {
            EXPECT_EQ(d->objectName(), "frmWarning");
            return int(QDialog::Accepted);
        });
        ui->modalHandlers.push_back([&](QDialog* d) {
            EXPECT_EQ(d->objectName(), "frmLogon");
            if (closeReturned) ++logonsAfterClose;
            else ++logonsInBox;
            windowShownAtLogon = window->isVisible();
            return int(QDialog::Rejected);
        });
        Clock::set(App().LastActivityTime.addSecs(12 * 60));
        window->tmrTimer->setInterval(50);
        window->tmrTimer->start();
        endedStanding = StandingBox(4000);
        window->tmrTimer->stop();
    };
    asDelivered(window.get(), [&] { window->close(); });
    closeReturned = true;
    ui->whileBoxShows = nullptr;
    run(1000);
    EXPECT_EQ(logonsAfterClose, 0) << "a logon began after the desk closed";
    ui->modalHandlers.clear();
}

// The profile import runs a program and waits for it with no limit; Sam walks away while it
// runs. The log-off ends the wait (the program goes on), and the next logon is asked at once.
TEST_F(LogoffWaits, AProgramRunWithNoLimitHoldsNoLogon) {
    auto* profiles = tabPage<ProfilesPage>(MainList::Profiles);
    const QString importer = App().DatabaseFolder + "Importer.exe";
    {
        QFile f(importer);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("#!/bin/sh\nsleep 4\n");
    }
    QFile::setPermissions(importer, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    ui->runProgramsForReal = true;
    ui->answers.push_back(vb::vbYes); // process the import
    QElapsedTimer clock;
    qint64 loggedOffAt = -1, logonAt = -1;
    ui->modalHandlers.push_back([](QDialog* d) {
        EXPECT_EQ(d->objectName(), "frmWarning");
        return int(QDialog::Accepted);
    });
    ui->modalHandlers.push_back([&](QDialog* d) {
        EXPECT_EQ(d->objectName(), "frmLogon");
        logonAt = clock.elapsed();
        SetCurrentUser(App().User, rowOf(bob));
        return int(QDialog::Accepted);
    });
    QTimer::singleShot(300, window.get(), [&] {
        Clock::set(App().LastActivityTime.addSecs(12 * 60));
        window->session.tmrTimer_Timer();
        if (App().User.CurrentConcierge.isEmpty()) loggedOffAt = clock.elapsed();
    });
    clock.start();
    asDelivered(profiles->pbImport, [&] { profiles->pbImport_Click(); });
    settle();
    EXPECT_GT(loggedOffAt, 0);
    EXPECT_LT(logonAt - loggedOffAt, 2000) << "the desk stood logged off, asking no logon, for the whole program run";
}

