// The database open with its results and boxes, and the start-up load of the options.
#include "app/AppState.h"
#include "app/ErrorBoxes.h"
#include "app/MainConnection.h"
#include "app/Settings.h"
#include "app/modWhereDB.h"
#include "platform/Folders.h"
#include "platform/IniFile.h"
#include "platform/Registry.h"
#include "platform/RouteService.h"
#include "platform/StartupSource.h"
#include "platform/SystemInfo.h"
#include "support/DeskFixture.h"

#include "app/OptionState.h"
#include "platform/RunningCopy.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QMainWindow>
#include <QThread>
#include <chrono>
#include <functional>
#include <future>

using namespace brv;
using namespace brv::test;
using brv::db::Catalog;

class OpenDatabaseTest : public DeskFixture {
protected:
    // An older database's option row, without the key's column.
    template <typename Key>
    void dropColumn(const Key& key) {
        execute(QStringLiteral("ALTER TABLE GlobalValues DROP COLUMN %1").arg(QLatin1String(key.column)));
    }
};

TEST_F(OpenDatabaseTest, SucceedsAndLoadsTheOptions) {
    for (const BoolOption& on : {opt::LockOut, opt::AutoLogoff, opt::SecureProfiles, opt::CardProtection, opt::UseHeadFoot})
        setOption(on, true);
    setOption(opt::InactiveMinutes, 20);
    setOption(opt::MaxLogonAttempts, 5);
    setOption(opt::LetterheadLeftMargin, 0.75);
    setOption(opt::LanguageID, 0);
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
    setOption(opt::CommonContacts, true);
    setOption(opt::CommonContactsLocation, "Provider=SQLite;Data Source=/no/such/folder/shared.db");
    EXPECT_EQ(OpenDatabase(), 99);
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_TRUE(ui->messages[0].text.contains("Connection String: " + App().DbConnectionString));
}

TEST_F(OpenDatabaseTest, ANullSecurityOptionStopsTheStart) {
    storeOption(opt::StrongPasswords, QVariant());
    App().SplashScreen = std::make_shared<QObject>();
    const int result = OpenDatabase();
    EXPECT_EQ(result, vberr::InvalidUseOfNull);
    ASSERT_EQ(ui->messages.size(), 1u);
    const auto& m = ui->messages[0];
    EXPECT_EQ(m.title, "GetGlobalValues Error");
    EXPECT_EQ(m.icon(), vb::vbExclamation);
    // The statement shown is the read of the row that held the Null, not the option read
    // that ran last.
    EXPECT_EQ(m.text, "The following error has occured during 'GetGlobalValues':\nError Number: 94\n"
                      "Description: Invalid use of Null\nLine Number: 0\nLast SQL statement:SELECT * FROM GlobalValues\n\n"
                      "Please copy this error message and email to Orvenna.");
    EXPECT_FALSE(App().DatabaseReady);
    EXPECT_FALSE(App().SplashScreen);
    // Loaded before the failure, kept; after it, not loaded.
    EXPECT_EQ(App().Options.ContactSearchSource, 16);
    EXPECT_EQ(App().Options.PasswordMaxDays, 0);
}

TEST_F(OpenDatabaseTest, ANullMarginOrWordNamesTheReadOfTheRow) {
    const std::function<void()> nulls[] = {
        [&] { storeOption(opt::LetterheadLeftMargin, QVariant()); },
        [&] { storeOption(opt::ConfirmationBottomMargin, QVariant()); },
        [&] { storeOption(opt::TrueWord, QVariant()); },
        [&] { storeOption(opt::InactiveMinutes, QVariant()); },
    };
    for (const auto& storeNull : nulls) {
        SCOPED_TRACE(&storeNull - nulls);
        openDesk(CurrentDBLevel);
        storeNull();
        EXPECT_EQ(GetGlobalValues(), vberr::InvalidUseOfNull);
        ASSERT_EQ(ui->messages.size(), 1u);
        EXPECT_TRUE(ui->messages[0].text.contains("\nLast SQL statement:SELECT * FROM GlobalValues\n"))
            << ui->messages[0].text.toStdString();
        ui->messages.clear();
    }
}

TEST_F(OpenDatabaseTest, AUniqueKeyWhoseRowsClashIsLeftOutTheStartGoesOnAndTheKeyFollowsTheRename) {
    // Two rows of one option text: the upgrade cannot give the table its unique key back.
    execute("DROP INDEX uq_globalstring_stringname");
    // The second row as another desk spelt its name.
    conn->insert("GlobalString", "GlobalStringID",
                 {{"StringName", QString::fromLatin1(opt::Valediction.row).toUpper()}, {"StringValue", "Regards"}});
    const auto ids = conn->select("SELECT GlobalStringID FROM GlobalString WHERE StringName = ? ORDER BY GlobalStringID",
                                  {QString::fromLatin1(opt::Valediction.row)});
    ASSERT_EQ(ids.size(), 2u);
    App().MainConnection.reset();
    App().SplashScreen = std::make_shared<QObject>();
    EXPECT_EQ(OpenDatabase(), 0);
    EXPECT_TRUE(App().DatabaseReady);
    EXPECT_FALSE(App().SplashScreen);
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_EQ(ui->messages[0].title, "Database Check");
    EXPECT_EQ(ui->messages[0].icon(), vb::vbExclamation);
    EXPECT_TRUE(ui->messages[0].text.contains(QStringLiteral("GlobalString.StringName \"Valediction\": GlobalStringID %1, %2")
                                                  .arg(ids[0].int32("GlobalStringID"))
                                                  .arg(ids[1].int32("GlobalStringID"))))
        << ui->messages[0].text.toStdString();
    EXPECT_FALSE(ui->messages[0].text.contains("Regards"));
    // One line for support, without the values.
    QFile log(ErrorLogPath());
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QString line = QString::fromUtf8(log.readAll());
    EXPECT_TRUE(line.contains("GetGlobalValues of modWhereDB | error 3022")) << line.toStdString();
    EXPECT_TRUE(line.contains("CREATE UNIQUE INDEX uq_globalstring_stringname")) << line.toStdString();
    EXPECT_FALSE(line.contains("Regards"));
    EXPECT_FALSE(line.contains("Valediction", Qt::CaseInsensitive));

    // Once the rows differ, the next start adds the key and says nothing.
    execute("UPDATE GlobalString SET StringName = ? WHERE StringValue = 'Regards'",
            {QString::fromLatin1(opt::Valediction.row) + "2"});
    ui->messages.clear();
    App().MainConnection.reset();
    EXPECT_EQ(OpenDatabase(), 0);
    EXPECT_TRUE(ui->messages.empty());
    EXPECT_TRUE(Catalog::read(*conn).hasIndex("uq_globalstring_stringname"));
}

TEST_F(OpenDatabaseTest, AfterALostServerSessionTheNextSaveAndReadWorkWithoutABox) {
    if (conn->engine() != db::Engine::PostgreSQL) GTEST_SKIP() << "an SQLite file has no server session to lose";
    const QVariant pid = App().MainConnection->scalar("SELECT pg_backend_pid()");
    ASSERT_TRUE(conn->scalar("SELECT pg_terminate_backend(?)", {pid}).toBool());
    for (int i = 0; i < 200 && scalar("SELECT COUNT(*) FROM pg_stat_activity WHERE pid = ?", {pid}).toInt() > 0; ++i)
        QThread::msleep(10);
    SetSetting(setting::OnHoldName, "saved");
    EXPECT_EQ(GetSetting(setting::OnHoldName), "saved");
    EXPECT_TRUE(ui->messages.empty()) << ui->texts().join("|").toStdString();
}

TEST_F(OpenDatabaseTest, MissingColumnsAreSkippedAndLogonAttemptsDefaultToThree) {
    dropColumn(opt::SecureGroups);
    dropColumn(opt::MaxLogonAttempts);
    App().Options.SecureGroupsFlag = false;
    EXPECT_EQ(GetGlobalValues(), 0);
    EXPECT_FALSE(App().Options.SecureGroupsFlag);
    EXPECT_EQ(App().Options.MaxLogonAttempts, 3);
    EXPECT_TRUE(ui->messages.empty());

    for (const QVariant& v : {QVariant(), QVariant(0)}) {
        openDesk(CurrentDBLevel);
        storeOption(opt::MaxLogonAttempts, v);
        EXPECT_EQ(GetGlobalValues(), 0);
        EXPECT_EQ(App().Options.MaxLogonAttempts, 3) << v.toString().toStdString();
    }
}

TEST_F(OpenDatabaseTest, LetterFontFollowsTheLanguage) {
    setOption(opt::LetterheadFontSize, "  ");
    setOption(opt::LetterheadFontName, "Times");
    GetFontSettings();
    EXPECT_EQ(App().Options.LetterFontSize, "10");
    EXPECT_EQ(App().Options.LetterFontName, "Times");

    App().Options.CurrentLanguageID = 2;
    GetFontSettings();
    EXPECT_EQ(App().Options.LetterFontName, "Arial");
    EXPECT_EQ(App().Options.LetterFontSize, "10");
    setSetting(setting::LetterFontName, 2, "Garamond");
    GetFontSettings();
    EXPECT_EQ(App().Options.LetterFontName, "Garamond");
    EXPECT_TRUE(ui->messages.empty());
}

TEST_F(OpenDatabaseTest, TheRouteEngineIsTheInstalledProviderAndItsDataPathIsReadFromTheRegistryFiles) {
    EXPECT_FALSE(IsMapPointInstalled());
    EXPECT_EQ(GetMapPointDataPath(), "");
    setOption(opt::MapPointKey, "MapPoint.Map");
    setOption(opt::MapPointDataPath, "Software\\MapPoint");
    EXPECT_FALSE(IsMapPointInstalled());
    // A machine holding the engine's key claims no engine the desk does not have.
    IniFile(Registry::filePath(Hive::ClassesRoot)).write("HKEY_CLASSES_ROOT\\MapPoint.Map", "@", "MapPoint");
    EXPECT_FALSE(IsMapPointInstalled());
    SetRouteProvider([](const RoutePlace&, const RoutePlace&) { return RouteAnswer{}; });
    EXPECT_TRUE(IsMapPointInstalled());
    EXPECT_EQ(GetGlobalValues(), 0);
    EXPECT_TRUE(App().Options.MapPointInstalled);
    SetRouteProvider({});
    EXPECT_FALSE(IsMapPointInstalled());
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
    setOption(opt::LetterheadFontName, "Times");
    dropColumn(opt::LetterheadFontSize);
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
    EXPECT_EQ(storedOption(opt::DBUpdateLevel).toInt(), CurrentDBLevel);
}
