// The main window on a desk database: a shared folder and a workstation name, staff rows
// with their rights put in directly, stand-ins registered under the other areas' window
// names that record how they were opened, and a logon stand-in that logs on whom the test
// names (or is cancelled as the real dialog's Cancel is). The main window's tests use it, and
// so do the areas' tests of the tabs and pages they place in the window; a program that
// includes it names mainwindow among its areas.
#pragma once
#include "app/AppState.h"
#include "app/HandoverState.h"
#include "app/PrintRequest.h"
#include "app/UserState.h"
#include "app/modWhereDB.h"
#include "mainwindow/frmSearch.h"
#include "platform/FlexGrid.h"
#include "platform/IniFile.h"
#include "platform/Launcher.h"
#include "platform/Registry.h"
#include "platform/RunningHandlers.h"
#include "platform/SystemInfo.h"
#include "requests/MainList.h"
#include "requests/MainWindowPlacesUi.h"
#include "security/Logon.h"
#include "security/SecuritySeed.h"
#include "support/AppSeed.h"
#include "support/DeskFixture.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDialog>
#include <QHeaderView>
#include <QMouseEvent>
#include <QTableView>
#include <QThread>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QPushButton>
#include <functional>
#include <optional>

namespace brv::test {

// Runs one test of this program that a plain run leaves out ("Suite.DISABLED_Name") in a process
// of its own, as an end of the program must run (it ends its process's event loops); the lines it
// printed behind "DESK> ".
inline QStringList RunTestAlone(const QString& test, int timeLimitMs = 90000) {
    QProcess desk;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const QString& name : env.keys())
        if (name.startsWith(QStringLiteral("GTEST_"))) env.remove(name);
    desk.setProcessEnvironment(env);
    desk.start(QCoreApplication::applicationFilePath(), {"--gtest_filter=" + test, "--gtest_also_run_disabled_tests"});
    if (!desk.waitForFinished(timeLimitMs)) {
        desk.kill();
        desk.waitForFinished();
        return {QStringLiteral("did not finish")};
    }
    QStringList told;
    for (const QString& line : QString::fromUtf8(desk.readAllStandardOutput()).split('\n'))
        if (line.startsWith(QStringLiteral("DESK> "))) told << line.mid(6);
    return told;
}

// How a stand-in was opened.
struct Opening {
    QString window;
    QVariant value;
    QString owner;
    PrintRequest print;
};

// What a stand-in page of an area heard: how often it was chosen and emptied.
struct PageCalls {
    int chosen = 0;
    int emptied = 0;
};
class StandInPage : public AdminPageContent {
public:
    StandInPage(std::shared_ptr<PageCalls> calls, QWidget* parent) : AdminPageContent(parent), m_calls(std::move(calls)) {}
    void chosen() override { ++m_calls->chosen; }
    void emptied() override { ++m_calls->emptied; }

private:
    std::shared_ptr<PageCalls> m_calls;
};

// The kinds of users the window treats differently.
enum class Kind { Admin, User, Restricted, ReadOnly, Guest };

class MainWindowFixture : public DeskFixture {
protected:
    std::unique_ptr<frmSearch> window;
    std::vector<Opening> openings;

    void SetUp() override {
        DeskFixture::SetUp();
        App().DatabaseFolder = home.path() + "/Shared/";
        QDir().mkpath(App().DatabaseFolder);
        SystemInfo::setComputerName("DESK-1");
        App().WorkstationName = "DESK-1";
        // This workstation has logged on before: its log-off time can be recorded.
        SecuritySeed(conn).logon("DESK-1", "Someone", "2026/12/13 08:00");
        standIn("frmLogon");
        // The site's own pass phrase, in a settings file only its owner reads: administrators
        // are not warned at each logon.
        writeMachineSettings(true, false);
    }
    void writeMachineSettings(bool ownPhrase, bool readableByAll) {
        const QString file = Registry::filePath(Hive::LocalMachine);
        QFile::remove(file);
        QDir().mkpath(QFileInfo(file).path());
        if (ownPhrase) IniFile(file).write("Software\\Orvenna\\BVDatabase", "PassPhrase", "This site's own phrase");
        else QFile(file).open(QIODevice::WriteOnly);
        QFile::setPermissions(file, readableByAll ? QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                                                        QFileDevice::ReadOther
                                                  : QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
    void TearDown() override {
        // Every logon began at the outermost level: no handler, wait or window of a session
        // that had ended stood under it.
        if (window) {
            EXPECT_EQ(window->session.logonsBegunInside(), 0);
        }
        window.reset();
        DeskFixture::TearDown();
    }

    // Registers a stand-in window under the name; it records each opening.
    void standIn(const QString& name) {
        Launcher::add(name, [this, name](const WindowRequest& r) {
            openings.push_back({name, r.value, r.owner ? r.owner->objectName() : QString(), App().Print});
            auto* d = new QDialog(r.owner);
            d->setObjectName(name);
            return d;
        });
    }
    // Registers a stand-in page of an area at a place of the Administration tab, as the area's
    // install would.
    std::shared_ptr<PageCalls> standInAdminPage(AdminPage place, const QString& caption) {
        auto calls = std::make_shared<PageCalls>();
        AddAdminPage({place, caption, [calls](QWidget* page) { return new StandInPage(calls, page); }});
        return calls;
    }
    // The page of a placed tab, as its area made it; null while the tab is not placed.
    template <typename Page>
    Page* tabPage(MainList list) const {
        return dynamic_cast<Page*>(window->tab(list));
    }
    QStringList opened() const {
        QStringList names;
        for (const Opening& o : openings) names << o.window;
        return names;
    }

    // The main window, made and loaded on the fixture's database.
    frmSearch& load() {
        window.reset();
        window = std::make_unique<frmSearch>();
        window->Form_Load();
        return *window;
    }

    // A staff row of the kind, with its rights strings (area -> "0"/"1" text).
    qint32 addStaff(const QString& logon, const QString& name, const QString& initials, Kind kind,
                    const std::map<QString, QString>& rights = {}) {
        SecuritySeed seed(conn);
        const qint32 id = seed.member(name, initials,
                                      {{"UserProfile", logon}, {"Status", "A"}, {"Authorized", kind == Kind::Admin ? 1 : 0},
                                       {"Restricted", kind == Kind::Restricted ? 1 : 0},
                                       {"ReadOnly", kind == Kind::ReadOnly ? 1 : 0}, {"AllLogs", 1}});
        Fields areas;
        for (const auto& [area, text] : rights) areas.push_back({area, text});
        seed.rights(id, areas);
        return id;
    }
    LogonRow rowOf(qint32 id) {
        const auto r = conn->selectOne("SELECT * FROM Concierge WHERE ConciergeID = ?", {id});
        LogonRow row;
        row.ConciergeID = id;
        row.UserProfile = r->text("UserProfile");
        row.Concierge = r->text("Concierge");
        row.Initials = r->text("Initials");
        row.Authorized = r->boolean("Authorized");
        row.Restricted = r->boolean("Restricted");
        row.ReadOnly = r->boolean("ReadOnly");
        return row;
    }

    // The next logon dialog logs on this staff member (0: the guest viewer; nothing: the logon
    // is refused).
    void queueLogon(std::optional<qint32> id) {
        ui->modalHandlers.push_back([this, id](QDialog* d) {
            EXPECT_EQ(d->objectName(), "frmLogon");
            // Begun at the outermost level: no other modal window or box stands under it, no
            // event loop of a wait runs.
            EXPECT_EQ(ui->modalsStanding, 1) << "a logon inside another modal window";
            EXPECT_EQ(ui->boxesStanding, 0) << "a logon inside a box";
            EXPECT_LE(QThread::currentThread()->loopLevel(), 1) << "a logon inside an event loop of a wait";
            if (id && *id > 0) SetCurrentUser(App().User, rowOf(*id));
            else if (id) SetGuestViewer(App().User);
            return QDialog::Accepted;
        });
    }
    void queueCancelledLogon() {
        ui->modalHandlers.push_back([](QDialog* d) {
            EXPECT_EQ(d->objectName(), "frmLogon");
            App().Handover.SkipNextLogon = true;
            return QDialog::Rejected;
        });
    }
    // Runs `handler` as a click on `receiver` runs it: delivered by the desk's event loop, so that
    // the desk knows it as a handler of that window standing in whatever it waits for (a log-off
    // coming meanwhile ends its session).
    // Then the desk runs on until the logon or the return of held windows that a log-off
    // meanwhile left waiting for the outermost level has begun and ended.
    void asDelivered(QObject* receiver, const std::function<void()>& handler) {
        bool done = false;
        QMetaObject::invokeMethod(
            receiver,
            [&] {
                handler();
                done = true;
            },
            Qt::QueuedConnection);
        QElapsedTimer waited;
        waited.start();
        while (!done && waited.elapsed() < 30000) QApplication::processEvents(QEventLoop::AllEvents, 20);
        settle();
    }
    // The desk's event loop runs until no logon and no return of held windows waits.
    void settle() {
        QElapsedTimer waited;
        waited.start();
        while (window && window->session.workWaiting() && waited.elapsed() < 10000)
            QApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    // The idle log-off comes while the box of a handler stands (the minute timer ticking, the
    // desk idle past its limit): its warning left to run out, then the logon dialog, in which
    // `next` logs on. Whether it came before the box's four seconds were over.
    bool logOffWhileTheBoxStands(qint32 next) {
        ui->modalHandlers.push_back([](QDialog* d) {
            EXPECT_EQ(d->objectName(), "frmWarning");
            return int(QDialog::Accepted);
        });
        queueLogon(next);
        Clock::set(App().LastActivityTime.addSecs(12 * 60));
        window->tmrTimer->setInterval(50);
        window->tmrTimer->start();
        const bool ended = StandingBox(4000);
        window->tmrTimer->stop();
        return ended;
    }
    // A tick long after the idle limit: the warning, left to count down, then the log-off. From
    // the test's own level the next logon follows at once; from inside a handler it waits for the
    // handlers to return.
    void idleTick() {
        ui->modalHandlers.push_front([](QDialog* d) {
            EXPECT_EQ(d->objectName(), "frmWarning");
            return int(QDialog::Accepted);
        });
        Clock::set(App().LastActivityTime.addSecs(12 * 60));
        window->session.tmrTimer_Timer();
        if (AtOutermostLevel()) settle();
    }
    // Logs on through the window's own logon; the openings recorded start afresh.
    // `givenBack`, when set, runs on the window held for that user that the logon gives back.
    void logOn(std::optional<qint32> id, std::function<int(QDialog*)> givenBack = nullptr) {
        queueLogon(id);
        if (givenBack) ui->modalHandlers.push_back(std::move(givenBack));
        window->session.Logon(true);
        settle();
        openings.clear();
    }
    // The desk the log-off's tests begin with: the staff added so far loaded, the user logged on
    // and the idle log-off due after ten minutes.
    void logOnWithIdleLimit(qint32 id) {
        load();
        logOn(id);
        App().Options.AutoLogoffFlag = true;
        App().Options.AutoLogoffMinutes = 10;
    }
    // What is stored under a setting's key; "<none>" when it has no row.
    QString storedText(const TextSetting& key) {
        const QVariant v = storedSetting(key);
        return v.isNull() ? QStringLiteral("<none>") : v.toString();
    }
    static int accept(QDialog*) { return QDialog::Accepted; }

    // Mouse events on a grid cell (row 0: the header).
    void mouse(FlexGrid& g, int r, int c, QEvent::Type type, Qt::MouseButton button = Qt::LeftButton) {
        auto* view = g.findChild<QAbstractItemView*>();
        QWidget* target = r == 0 ? static_cast<QWidget*>(static_cast<QTableView*>(view)->horizontalHeader()->viewport())
                                 : view->viewport();
        const QRect twips = g.cellRect(r, c);
        ASSERT_FALSE(twips.isEmpty()) << r << "," << c;
        const QPoint centre(twips.center().x() / FlexGrid::TwipsPerPixel, twips.center().y() / FlexGrid::TwipsPerPixel);
        const QPointF pos = target->mapFrom(&g, centre);
        QMouseEvent e(type, pos, target->mapToGlobal(pos), button,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : button, Qt::NoModifier);
        QApplication::sendEvent(target, &e);
    }
    void click(FlexGrid& g, int r, int c, Qt::MouseButton button = Qt::LeftButton) {
        mouse(g, r, c, QEvent::MouseButtonPress, button);
        mouse(g, r, c, QEvent::MouseButtonRelease, button);
    }
    void doubleClick(FlexGrid& g, int r, int c) {
        click(g, r, c);
        mouse(g, r, c, QEvent::MouseButtonDblClick);
        mouse(g, r, c, QEvent::MouseButtonRelease);
    }
};

} // namespace brv::test
