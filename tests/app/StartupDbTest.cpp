// The start of the desk: cutting the start-up text, Main's road to the main window, the
// database open with its results and boxes, and the start-up load of the options.
#include "app/ErrorBoxes.h"
#include "app/MainConnection.h"
#include "app/modWhereDB.h"
#include "platform/Folders.h"
#include "platform/IniFile.h"
#include "platform/Registry.h"
#include "platform/StartupSource.h"
#include "platform/SystemInfo.h"
#include "support/DeskFixture.h"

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
    StartupHooks hooks;

    void SetUp() override {
        ResetAppState();
        ProgramIdentity id;
        id.folder = programDir.path();
        id.name = "TheBVM";
        id.fileName = "brevane";
        SystemInfo::setProgram(id);
        hooks.createSplash = [] { return std::make_shared<QObject>(); };
        hooks.showMainWindow = [this] { ++windowsShown; };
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
    EXPECT_EQ(ui->pauses, 1);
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
        ui->pauses = 0;
        StartupSource::setCommandLine({"brevane", "--startup", c.text});
        Main(hooks);
        EXPECT_EQ(App().DbConnectionString, c.connection) << c.text;
        EXPECT_EQ(App().DatabaseFolder, "") << c.text;
        EXPECT_TRUE(App().SplashScreen) << c.text;
        EXPECT_EQ(ui->pauses, 1) << c.text;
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

TEST_F(StartupMain, ASecondCopyBringsTheFirstCopysWindowForwardAndEnds) {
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
    EXPECT_EQ(ui->pauses, 0);
    EXPECT_EQ(windowsShown, 1);
}

TEST_F(StartupMain, WorkFolderIsTheProgramFolderUnlessItRefusesAccess) {
    QTemporaryDir shared;
    App().DatabaseFolder = shared.path() + "/";
    App().User.CurrentInitials = "JD";
    const QString refusing = programDir.path() + "/refusing";
    ASSERT_TRUE(QDir().mkpath(refusing + "/Test.txt"));  // the probe file cannot be made: access refused
    const struct { QString folder; bool writable; QString workFolder; } cases[] = {
        {programDir.path(), true, programDir.path() + "/"},
        // A failure other than a refused access (here a folder that does not exist) counts as writable.
        {programDir.path() + "/missing", true, programDir.path() + "/missing/"},
        {refusing, false, shared.path() + "/JD/"},
    };
    for (const auto& c : cases) {
        ProgramIdentity id = SystemInfo::program();
        id.folder = c.folder;
        SystemInfo::setProgram(id);
        EXPECT_EQ(CheckWriteAccess(), c.writable) << c.folder.toStdString();
        GetWorkPath();
        EXPECT_EQ(App().WorkFolder, c.workFolder) << c.folder.toStdString();
        EXPECT_FALSE(QFileInfo(c.folder + "/Test.txt").isFile()) << c.folder.toStdString();
    }
    EXPECT_TRUE(QFileInfo(shared.path() + "/JD").isDir());
}

// ---- Database open and start-up load -----------------------------------------------------

class OpenDatabaseTest : public DeskFixture {};

TEST_F(OpenDatabaseTest, SucceedsAndLoadsTheOptions) {
    execute("UPDATE GlobalValues SET Security2 = 1, Security5 = 1, InactiveMinutes = 20, FutureD4 = 5, "
            "SecureProfiles = 1, NewBool01 = 1, FutureB6 = 1, LHLeftMargin = 0.75, FutureD1 = 0");
    App().MainConnection.reset();
    SystemInfo::setComputerName("DESK-15-CHARSXX");
    EXPECT_EQ(OpenDatabase(), 0);
    const AppState& a = App();
    EXPECT_TRUE(a.DatabaseReady);
    EXPECT_TRUE(a.Options.LockOutFlag);
    EXPECT_TRUE(a.Options.AutoLogoffFlag);
    EXPECT_FALSE(a.Options.StrongPasswordsFlag);
    EXPECT_EQ(a.Options.AutoLogoffMinutes, 20);
    EXPECT_EQ(a.Options.MaxLogonAttempts, 5);
    EXPECT_TRUE(a.Options.SecureProfilesFlag);
    EXPECT_TRUE(a.Options.CardProtectionOn);
    EXPECT_TRUE(a.Options.UseHeadFootFlag);
    EXPECT_DOUBLE_EQ(a.Options.LetterheadMargins.left, 0.75);
    EXPECT_EQ(a.Options.ContactSearchSource, 16);
    EXPECT_EQ(a.Options.TrueWord, "True");
    EXPECT_EQ(a.Options.LetterFontName, "Arial");
    EXPECT_EQ(a.Options.LetterFontSize, "10");
    EXPECT_EQ(a.WorkstationName, "DESK-15-CHARSXX");
    EXPECT_EQ(a.LastActivityTime, Clock::now());
    EXPECT_FALSE(a.Options.MapPointInstalled);
    EXPECT_TRUE(ui->messages.empty());
    EXPECT_FALSE(a.CommonConnection);
}

TEST_F(OpenDatabaseTest, UnreachableServerShowsTheBoxWithoutThePassword) {
    App().MainConnection.reset();
    App().DbConnectionString = "Provider=PostgreSQL;Host=127.0.0.1;Port=1;Database=desk;User ID=bv;Password=s3cret";
    App().SplashScreen = std::make_shared<QObject>();
    EXPECT_EQ(OpenDatabase(), 99);
    ASSERT_EQ(ui->messages.size(), 1u);
    const auto& m = ui->messages[0];
    EXPECT_EQ(m.title, "Error");
    EXPECT_EQ(m.icon(), vb::vbCritical);
    EXPECT_TRUE(m.text.startsWith("An error occurred opening the database.\nConnection String: "
                                  "Provider=PostgreSQL;Host=127.0.0.1;Port=1;Database=desk;User ID=bv;Password=\nError: -"));
    EXPECT_TRUE(m.text.contains("\nDescription: "));
    EXPECT_FALSE(m.text.contains("s3cret"));
    EXPECT_FALSE(App().SplashScreen);
    EXPECT_FALSE(App().DatabaseReady);
}

TEST_F(OpenDatabaseTest, SharedDatabaseThatCannotOpenNamesTheMainConnection) {
    execute("UPDATE GlobalValues SET FutureB4 = 1");
    execute("UPDATE GlobalString SET StringValue = ? WHERE StringName = 'ContactsLocation'",
            {"Provider=SQLite;Data Source=/no/such/folder/shared.db"});
    EXPECT_EQ(OpenDatabase(), 99);
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_TRUE(ui->messages[0].text.contains("Connection String: " + App().DbConnectionString));
}

TEST_F(OpenDatabaseTest, ANullSecurityOptionStopsTheStart) {
    execute("UPDATE GlobalValues SET Security3 = NULL");
    App().SplashScreen = std::make_shared<QObject>();
    const int result = OpenDatabase();
    EXPECT_EQ(result, vberr::InvalidUseOfNull);
    ASSERT_EQ(ui->messages.size(), 1u);
    const auto& m = ui->messages[0];
    EXPECT_EQ(m.title, "GetGlobalValues Error");
    EXPECT_EQ(m.icon(), vb::vbExclamation);
    EXPECT_EQ(m.text, "The following error has occured during 'GetGlobalValues':\nError Number: 94\n"
                      "Description: Invalid use of Null\nLine Number: 0\nLast SQL statement:SELECT FutureB7 AS BooleanValue FROM GlobalValues\n\n"
                      "Please copy this error message and email to Orvenna.");
    EXPECT_FALSE(App().DatabaseReady);
    EXPECT_FALSE(App().SplashScreen);
    // Loaded before the failure, kept; after it, not loaded.
    EXPECT_EQ(App().Options.ContactSearchSource, 16);
    EXPECT_EQ(App().Options.PasswordMaxDays, 0);
}

TEST_F(OpenDatabaseTest, ADatabaseErrorDuringTheLoadAlsoStopsTheStart) {
    // Two rows of one option text: the upgrade cannot give the table its unique key back.
    execute("DROP INDEX uq_globalstring_stringname");
    execute("INSERT INTO GlobalString (StringName, StringValue) VALUES ('Valediction', 'Regards')");
    const int result = OpenDatabase();
    EXPECT_LT(result, 0);
    EXPECT_FALSE(App().DatabaseReady);
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_EQ(ui->messages[0].title, "GetGlobalValues Error");
    EXPECT_TRUE(ui->messages[0].text.contains(
        "Last SQL statement:CREATE UNIQUE INDEX uq_globalstring_stringname ON GlobalString (StringName)\n"))
        << ui->messages[0].text.toStdString();
    // One line for support, without the values.
    QFile log(ErrorLogPath());
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QString line = QString::fromUtf8(log.readAll());
    EXPECT_TRUE(line.contains("GetGlobalValues of modWhereDB | error -")) << line.toStdString();
    EXPECT_TRUE(line.contains("CREATE UNIQUE INDEX uq_globalstring_stringname")) << line.toStdString();
    EXPECT_FALSE(line.contains("Regards"));
}

TEST_F(OpenDatabaseTest, MissingColumnsAreSkippedAndLogonAttemptsDefaultToThree) {
    execute("ALTER TABLE GlobalValues DROP COLUMN SecureGroups");
    execute("ALTER TABLE GlobalValues DROP COLUMN FutureD4");
    App().Options.SecureGroupsFlag = false;
    EXPECT_EQ(GetGlobalValues(), 0);
    EXPECT_FALSE(App().Options.SecureGroupsFlag);
    EXPECT_EQ(App().Options.MaxLogonAttempts, 3);
    EXPECT_TRUE(ui->messages.empty());

    for (const QVariant& v : {QVariant(), QVariant(0)}) {
        openDesk(CurrentDBLevel);
        execute("UPDATE GlobalValues SET FutureD4 = ?", {v});
        EXPECT_EQ(GetGlobalValues(), 0);
        EXPECT_EQ(App().Options.MaxLogonAttempts, 3) << v.toString().toStdString();
    }
}

TEST_F(OpenDatabaseTest, LetterFontFollowsTheLanguage) {
    execute("UPDATE GlobalValues SET LHFontSize = '  ', LHFontName = 'Times'");
    GetFontSettings();
    EXPECT_EQ(App().Options.LetterFontSize, "10");
    EXPECT_EQ(App().Options.LetterFontName, "Times");

    App().Options.CurrentLanguageID = 2;
    GetFontSettings();
    EXPECT_EQ(App().Options.LetterFontName, "Arial");
    EXPECT_EQ(App().Options.LetterFontSize, "10");
    SetValueFromKey("CFFontName_2", "Garamond");
    GetFontSettings();
    EXPECT_EQ(App().Options.LetterFontName, "Garamond");
    EXPECT_TRUE(ui->messages.empty());
}

TEST_F(OpenDatabaseTest, MapPointEntriesAreReadFromTheRegistryFiles) {
    EXPECT_FALSE(IsMapPointInstalled());
    EXPECT_EQ(GetMapPointDataPath(), "");
    execute("UPDATE GlobalString SET StringValue = ? WHERE StringName = 'FutureT8'", {"MapPoint.Map"});
    execute("UPDATE GlobalString SET StringValue = ? WHERE StringName = 'FutureT9'", {"Software\\MapPoint"});
    EXPECT_FALSE(IsMapPointInstalled());
    IniFile(Registry::filePath(Hive::ClassesRoot)).write("HKEY_CLASSES_ROOT\\MapPoint.Map", "@", "MapPoint");
    EXPECT_TRUE(IsMapPointInstalled());
    IniFile(Registry::filePath(Hive::CurrentUser)).write("Software\\MapPoint", "DataPath", "/maps/data");
    EXPECT_EQ(GetMapPointDataPath(), "/maps/data");
    EXPECT_TRUE(ui->messages.empty());

    IniFile(Registry::filePath(Hive::CurrentUser)).write("Software\\MapPoint", "DataPath", "xxx");
    EXPECT_EQ(GetMapPointDataPath(), "");
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_EQ(ui->messages[0].text, "Your MapPoint Installation is imcomplete\rPlease contact your IT Department and request that they\r"
                                    "update the DataPath value in the registry key:\r[HKEY_CURRENT_USER\\Software\\MapPoint]\r"
                                    "with the location of your MapPoint data.  Thank you.");
}

TEST_F(OpenDatabaseTest, TableExistsAndCloseDatabase) {
    EXPECT_TRUE(TableExists("GlobalValues"));
    EXPECT_TRUE(TableExists("globalvalues"));
    EXPECT_FALSE(TableExists("ExportDefinitions"));
    EXPECT_TRUE(ui->messages.empty());
    CloseDatabase();
    EXPECT_FALSE(App().MainConnection);
    CloseDatabase();

    // A database that cannot be reached: the plain box, and no answer.
    App().DbConnectionString = "Provider=SQLite;Data Source=/no/such/folder/desk.db";
    EXPECT_FALSE(TableExists("GlobalValues"));
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_TRUE(ui->messages[0].text.startsWith("Error -2147467259 ("));
    EXPECT_TRUE(ui->messages[0].text.endsWith(")\nProcedure: TableExists of Module modWhereDB"));
    EXPECT_EQ(ui->messages[0].style, vb::vbOKOnly);
    EXPECT_EQ(ui->messages[0].title, "");
}

TEST_F(OpenDatabaseTest, AFontFailureShowsTheModuleBoxAndGoesOn) {
    App().Options.LetterFontSize = "12";
    execute("UPDATE GlobalValues SET LHFontName = 'Times'");
    execute("ALTER TABLE GlobalValues DROP COLUMN LHFontSize");
    GetFontSettings();
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_EQ(ui->messages[0].icon(), vb::vbExclamation);
    EXPECT_TRUE(ui->messages[0].text.startsWith("Error: -"));
    EXPECT_TRUE(ui->messages[0].text.contains("\nOccurred at:  GetFontSettings of Module modWhereDB\nDescription:"));
    EXPECT_EQ(LastSQL(), "SELECT LHFontName, LHFontSize FROM GlobalValues");
    EXPECT_EQ(App().Options.LetterFontSize, "12");  // not set before the failure: kept
}

TEST_F(OpenDatabaseTest, CreatingTheDatabaseTwiceChangesNothing) {
    const QStringList again = CreateDeskDatabase(*conn);
    EXPECT_EQ(again, QStringList{"The database is complete."});
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM GlobalValues").toInt(), 1);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Concierge WHERE Concierge = 'CONCIERGE WHARFEN'").toInt(), 1);
    EXPECT_EQ(scalar("SELECT DBUpdateLevel FROM GlobalValues").toInt(), CurrentDBLevel);
}
