// The start of the desk: cutting the start-up text and Main's road to the main window.
#include "app/AppState.h"
#include "app/ErrorBoxes.h"
#include "app/MainConnection.h"
#include "app/modWhereDB.h"
#include "platform/Folders.h"
#include "platform/IniFile.h"
#include "platform/Registry.h"
#include "platform/StartupSource.h"
#include "platform/SystemInfo.h"
#include "support/DeskFixture.h" // TempHome, ScopedUi and the application state

#include "app/AppState.h"
#include "app/OptionState.h"
#include "app/UserState.h"
#include "platform/RunningCopy.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QMainWindow>
#include <chrono>
#include <future>

using namespace brv;
using namespace brv::test;

TEST(StartupText, CutsConnectionStringFolderAndTail) {
    const struct {
        const char* text;
        const char* connection;
        const char* folder;
        const char* tail;
        bool masked;
        bool failed;
    } cases[] = {
        {"ABCDServer=x;Database=y;NetworkPath:\\\\host\\share\\Desk\\K3Y", "Server=x;Database=y;", "\\\\host\\share\\Desk\\", "K3Y", false, false},
        {"  BRV1Provider=SQLite;Data Source=/d/b.db NetworkPath:/srv/desk/  ", "Provider=SQLite;Data Source=/d/b.db ", "/srv/desk/", "", false, false},
        {"ABCDconnNetworkPath:Tamberly Masked\\", "conn", "Tamberly Masked\\", "", true, false},
        {"ABCDconnNetworkPath:Tamberly Masked", "conn", "Tamberly Masked", "", true, false},
        {"ABCDconnNetworkPath:tamberly masked", "conn", "tamberly masked", "", false, false},
        {"ABCDconnNetworkPath:folder", "conn", "folder", "", false, false},
        // The only separators stand in the connection string: the folder cannot be cut, the
        // connection string cut before it stays.
        {"ABCDData Source=/a/b.dbNetworkPath:folder", "Data Source=/a/b.db", "", "", false, true},
        {"ABNetworkPath:/srv/", "", "", "", false, true},
        {"ABCDServer=x;Database=y;", "", "", "", false, false},
    };
    for (const auto& c : cases) {
        const StartupPieces p = CutStartupString(c.text);
        EXPECT_EQ(p.connectionString, c.connection) << c.text;
        EXPECT_EQ(p.folder, c.folder) << c.text;
        EXPECT_EQ(p.tail, c.tail) << c.text;
        EXPECT_EQ(p.masked, c.masked) << c.text;
        EXPECT_EQ(p.cutFailed, c.failed) << c.text;
    }
    EXPECT_FALSE(CutStartupString("ABCDServer=x").hasMarker);
}

class StartupMain : public ::testing::Test {
protected:
    TempHome home;
    ScopedUi ui;
    QTemporaryDir programDir;
    int windowsShown = 0;
    bool splashDuringLoad = false;
    StartupHooks hooks;

    void SetUp() override {
        ResetAppState();
        ProgramIdentity id;
        id.folder = programDir.path();
        id.name = "TheBVM";
        id.fileName = "brevane";
        SystemInfo::setProgram(id);
        hooks.createSplash = [] { return std::make_shared<QObject>(); };
        hooks.showMainWindow = [this] {
            ++windowsShown;
            splashDuringLoad = bool(App().SplashScreen);
        };
    }
    void TearDown() override {
        StartupSource::setCommandLine({});
        SystemInfo::reset();
        ResetAppState();
    }
};

TEST_F(StartupMain, ReadsTheCommandLineTextAndShowsSplashAndMainWindow) {
    StartupSource::setCommandLine({"brevane", "--startup", "ABCDProvider=SQLite;Data Source=/x/y.dbNetworkPath:/srv/desk/"});
    Main(hooks);
    EXPECT_EQ(App().DbConnectionString, "Provider=SQLite;Data Source=/x/y.db");
    EXPECT_EQ(App().DatabaseFolder, "/srv/desk/");
    EXPECT_FALSE(App().CurrencySymbol.isEmpty());
    EXPECT_EQ(QLocale().decimalPoint(), ".");
    EXPECT_EQ(QLocale().groupSeparator(), ",");
    EXPECT_TRUE(App().SplashScreen);
    // No fixed pause: the splash covers the main window's load instead.
    EXPECT_EQ(ui->pauses, 0);
    EXPECT_TRUE(splashDuringLoad);
    EXPECT_EQ(windowsShown, 1);
    EXPECT_FALSE(ui->ended);
}

TEST_F(StartupMain, ATextThatCannotBeCutStillReachesTheMainWindow) {
    const struct { const char* text; const char* connection; } cases[] = {
        {"ABCDServer=x;Database=y;", ""},                               // no marker: both stay empty
        {"ABCDProvider=SQLite;Data Source=/a/b.dbNetworkPath:folder", "Provider=SQLite;Data Source=/a/b.db"},
    };
    for (const auto& c : cases) {
        ResetAppState();
        windowsShown = 0;
        splashDuringLoad = false;
        StartupSource::setCommandLine({"brevane", "--startup", c.text});
        Main(hooks);
        EXPECT_EQ(App().DbConnectionString, c.connection) << c.text;
        EXPECT_EQ(App().DatabaseFolder, "") << c.text;
        EXPECT_TRUE(App().SplashScreen) << c.text;
        EXPECT_TRUE(splashDuringLoad) << c.text;
        EXPECT_EQ(windowsShown, 1) << c.text;
        EXPECT_FALSE(ui->ended) << c.text;
    }
    // The main window's database open then fails.
    App().DbConnectionString.clear();
    EXPECT_EQ(OpenDatabase(), 99);
}

TEST_F(StartupMain, MaskedModeTakesTheFolderFromTheMachineSettings) {
    IniFile(Registry::filePath(Hive::LocalMachine)).write("Software\\Orvenna\\BVDatabase", "Location", "/srv/masked/");
    StartupSource::setCommandLine({"brevane", "--startup", "ABCDconnNetworkPath:Tamberly Masked\\"});
    Main(hooks);
    EXPECT_TRUE(App().MaskedMode);
    EXPECT_EQ(App().DatabaseFolder, "/srv/masked/");
}

TEST_F(StartupMain, WithoutAnyTextTheEmbeddedDatabaseIsMadeAndOpens) {
    qunsetenv("BREVANE_STARTUP");
    Main(hooks);
    EXPECT_EQ(App().DbConnectionString, "Provider=SQLite;Data Source=" + Folders::userData() + "Brevane.db");
    EXPECT_EQ(App().DatabaseFolder, Folders::userData() + "Shared/");
    EXPECT_TRUE(QFileInfo(Folders::userData() + "Shared").isDir());
    EXPECT_EQ(OpenDatabase(), 0);
    EXPECT_TRUE(App().DatabaseReady);
    EXPECT_EQ(App().Options.MaxLogonAttempts, 3);
    EXPECT_TRUE(ui->messages.empty());
    CloseDatabase();
}

TEST_F(StartupMain, ANewerCopyInTheSharedFolderGoesThroughTheUpdater) {
    QTemporaryDir shared;
    QFile local(programDir.path() + "/brevane"), launcher(programDir.path() + "/Launch"),
        network(shared.path() + "/brevane");
    for (QFile* f : {&local, &launcher, &network}) ASSERT_TRUE(f->open(QIODevice::WriteOnly));
    for (QFile* f : {&local, &launcher, &network}) f->close();
    local.open(QIODevice::ReadWrite);
    local.setFileTime(QDateTime::currentDateTime().addDays(-2), QFileDevice::FileModificationTime);
    local.close();
    StartupSource::setCommandLine({"brevane", "--startup", "ABCDconnNetworkPath:" + shared.path() + "/"});
    EXPECT_THROW(Main(hooks), ProgramEnded);
    ASSERT_EQ(ui->programs.size(), 1u);
    EXPECT_EQ(ui->programs[0].program, programDir.path() + "/Launch");
    EXPECT_EQ(ui->programs[0].arguments, QStringList{shared.path() + "/brevane"});
    EXPECT_TRUE(ui->ended);
    EXPECT_EQ(windowsShown, 0);
}

TEST_F(StartupMain, AProgramFolderThatRefusesFilesAsksForTheITStaff) {
    QTemporaryDir shared;
    QFile local(programDir.path() + "/brevane"), launcher(programDir.path() + "/Launch"),
        network(shared.path() + "/brevane");
    for (QFile* f : {&local, &launcher, &network}) ASSERT_TRUE(f->open(QIODevice::WriteOnly));
    local.setFileTime(QDateTime::currentDateTime().addDays(-2), QFileDevice::FileModificationTime);
    for (QFile* f : {&local, &launcher, &network}) f->close();
    ASSERT_TRUE(QDir(programDir.path()).mkdir("Test.txt"));  // the probe file cannot be made
    StartupSource::setCommandLine({"brevane", "--startup", "ABCDconnNetworkPath:" + shared.path() + "/"});
    EXPECT_THROW(Main(hooks), ProgramEnded);
    EXPECT_TRUE(ui->programs.empty());
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_EQ(ui->messages[0].text, "There is a NEW version of The Brevane\navailable in " + shared.path() + "/.\n\n"
                                     "Will you please contact your IT Representative\n"
                                     "to request that someone with Administrative rights\n"
                                     "copy the two programs (TheBVM.exe and TheBMM.exe) to\n" +
                                         programDir.path() + ".  Thank you.");
    EXPECT_EQ(ui->messages[0].style, vb::vbOKOnly);
    EXPECT_TRUE(ui->ended);
    EXPECT_EQ(windowsShown, 0);
}

TEST_F(StartupMain, ASecondCopyBringsTheFirstCopysWindowForwardSaysSoAndEnds) {
    // A listener left by an earlier start in this test program would answer for itself.
    qDeleteAll(QCoreApplication::instance()->findChildren<RunningCopy*>(Qt::FindDirectChildrenOnly));
    auto firstCopy = RunningCopy::listen("TheBVM");
    ASSERT_TRUE(firstCopy->isListening());
    QMainWindow firstWindow;
    firstWindow.showMinimized();
    hooks.createSplash = nullptr;
    StartupSource::setCommandLine({"brevane", "--startup", "ABCDconnNetworkPath:/srv/desk/"});

    // This copy starts on another thread while this one serves the first copy's socket.
    const struct { const char* name; const char* title; bool found; } cases[] = {
        {"TheBVM", "The Brevane - Jane Doe - Sunday, December 13, 2026", true},
        {"thebvm", "The Brevane - Jane Doe - Sunday, December 13, 2026", true},
        {"TheBVM", "Logbook", false},
    };
    for (const auto& c : cases) {
        ResetAppState();
        windowsShown = 0;
        ui->ended = false;
        ui->messages.clear();
        ProgramIdentity id = SystemInfo::program();
        id.name = c.name;
        SystemInfo::setProgram(id);
        firstWindow.setWindowTitle(c.title);
        auto start = std::async(std::launch::async, [this] { Main(hooks); });
        while (start.wait_for(std::chrono::milliseconds(5)) != std::future_status::ready)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        bool ended = false;
        try {
            start.get();
        } catch (const ProgramEnded& e) {
            ended = true;
            EXPECT_EQ(e.exitCode, 0);
        }
        EXPECT_EQ(ended, c.found) << c.name << " / " << c.title;
        EXPECT_EQ(App().RunningCopyFound, c.found) << c.name << " / " << c.title;
        EXPECT_EQ(ui->ended, c.found) << c.name << " / " << c.title;
        EXPECT_EQ(windowsShown, c.found ? 0 : 1) << c.name << " / " << c.title;
        // The copy that ends says why, since the desktop may keep the first window behind.
        EXPECT_EQ(ui->texts(), c.found ? QStringList{"The Brevane is already running for you on this workstation.  Its "
                                                     "window has been brought forward."}
                                       : QStringList{})
            << c.name << " / " << c.title;
    }
}

TEST_F(StartupMain, AMissingNetworkCopySkipsTheUpdateAndStartsNormally) {
    QFile launcher(programDir.path() + "/Launch");
    ASSERT_TRUE(launcher.open(QIODevice::WriteOnly));
    launcher.close();
    StartupSource::setCommandLine({"brevane", "--startup", "ABCDconnNetworkPath:/nowhere/"});
    Main(hooks);
    EXPECT_TRUE(ui->programs.empty());
    EXPECT_FALSE(ui->ended);
    EXPECT_EQ(windowsShown, 1);
}

TEST_F(StartupMain, OnlyTheDeskProgramNameShowsTheSplash) {
    ProgramIdentity id = SystemInfo::program();
    id.name = "thebvm";
    SystemInfo::setProgram(id);
    StartupSource::setCommandLine({"brevane", "--startup", "ABCDconnNetworkPath:/x/"});
    Main(hooks);
    EXPECT_FALSE(App().SplashScreen);
    EXPECT_FALSE(splashDuringLoad);
    EXPECT_EQ(windowsShown, 1);
}

TEST_F(StartupMain, TheWorkFolderIsTheUsersDataFolderWhateverTheProgramFolderAllows) {
    QTemporaryDir shared;
    App().DatabaseFolder = shared.path() + "/";
    App().User.CurrentInitials = "JD";
    const QString refusing = programDir.path() + "/refusing";
    ASSERT_TRUE(QDir().mkpath(refusing + "/Test.txt"));  // the probe file cannot be made: access refused
    const struct { QString folder; bool writable; } cases[] = {
        {programDir.path(), true},
        // A failure other than a refused access (here a folder that does not exist) counts as writable.
        {programDir.path() + "/missing", true},
        {refusing, false},
    };
    for (const auto& c : cases) {
        ProgramIdentity id = SystemInfo::program();
        id.folder = c.folder;
        SystemInfo::setProgram(id);
        EXPECT_EQ(CheckWriteAccess(), c.writable) << c.folder.toStdString();
        App().WorkFolder.clear();
        GetWorkPath();
        // Never beside the program, which an installed desk cannot write.
        EXPECT_EQ(App().WorkFolder, Folders::userData()) << c.folder.toStdString();
        EXPECT_TRUE(App().WorkFolder.startsWith(home.path() + "/")) << App().WorkFolder.toStdString();
        EXPECT_TRUE(QFileInfo(App().WorkFolder).isDir());
        EXPECT_FALSE(QFileInfo(c.folder + "/Test.txt").isFile()) << c.folder.toStdString();
    }
    EXPECT_FALSE(QFileInfo::exists(shared.path() + "/JD"));
}

// ---- Database open and start-up load -----------------------------------------------------

