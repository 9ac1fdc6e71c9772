// Key/value settings and the two small lookups on their own connection.
#include "app/modDatabaseCommon.h"
#include "app/modWhereDB.h"
#include "support/AppSeed.h"
#include "support/DeskFixture.h"

#include <chrono>
#include <atomic>
#include <thread>

using namespace brv;

class SettingsTest : public brv::test::DeskFixture {};

TEST_F(SettingsTest, ReadsGiveTheStoredValueOrTheCallersDefault) {
    EXPECT_EQ(GetValueFromKey("OnHoldName", "On Hold"), "On Hold");  // never written
    test::AppSeed(conn).setting("PropertyID", QVariant());
    EXPECT_EQ(GetValueFromKey("PropertyID", "0"), "0");              // Null
    SetValueFromKey("MapURL", "");
    EXPECT_EQ(GetValueFromKey("MapURL", "default"), "");             // the empty text is a value
    SetValueFromKey("OnHoldName", "Wait'n See");
    EXPECT_EQ(GetValueFromKey("onholdname", "On Hold"), "Wait'n See"); // keys compare without case
    EXPECT_TRUE(ui->messages.empty());
}

TEST_F(SettingsTest, AKeyNeverHasTwoRows) {
    SetValueFromKey("Vertilinc", "False");
    // Another workstation writes the same key on its own connection.
    {
        ResetAppState();
        App().MainConnection = testDb->connect();
        SetValueFromKey("Vertilinc", "True");
    }
    App().MainConnection = testDb->connect();
    SetValueFromKey("VERTILINC", "True");
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM BvSettings WHERE Key = 'Vertilinc'").toInt(), 1);
    EXPECT_EQ(GetValueFromKey("Vertilinc", "False"), "True");
    // The table itself refuses a second row of a key, so no writer can leave two.
    EXPECT_THROW(execute("INSERT INTO BvSettings (Key, Value) VALUES ('Vertilinc', 'x')"), db::DbError);
}

// Workstation A has written a new key but not yet committed when workstation B writes the
// same key: B waits for A and then overwrites it; the key keeps one row. Only PostgreSQL
// serves several workstations, and only there can the test see B waiting.
TEST_F(SettingsTest, TwoWorkstationsWritingANewKeyAtOnceLeaveOneRow) {
    if (conn->engine() != db::Engine::PostgreSQL) GTEST_SKIP() << "one workstation per SQLite file";
    conn->beginTransaction();
    WriteSetting(*conn, "MapProvider", "Bing");
    std::atomic<bool> done{false};
    std::string failure;
    const QString connectionString = testDb->connectionString();
    std::thread workstationB([&] {
        try {
            auto b = db::Connection::open(connectionString);
            WriteSetting(*b, "MapProvider", "Google");
        } catch (const std::exception& e) {
            failure = e.what();
        }
        done = true;
    });
    auto watcher = testDb->connect();
    EXPECT_TRUE(test::AnotherSessionWaitsForALock(*watcher, {}, [&] { return bool(done); }))
        << "workstation B did not wait for A";
    EXPECT_FALSE(done);
    conn->commit();
    workstationB.join();
    EXPECT_EQ(failure, "");
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM BvSettings WHERE Key = 'MapProvider'").toInt(), 1);
    EXPECT_EQ(GetValueFromKey("MapProvider", ""), "Google");
    EXPECT_TRUE(ui->messages.empty()) << ui->texts().join("|").toStdString();
}

TEST_F(SettingsTest, FailuresShowThePlainBoxAndReadAsEmpty) {
    App().MainConnection.reset();
    EXPECT_EQ(GetValueFromKey("OnHoldName", "On Hold"), "");
    SetValueFromKey("OnHoldName", "x");
    ASSERT_EQ(ui->messages.size(), 2u);
    EXPECT_EQ(ui->messages[0].text, "Error 3704 (Operation is not allowed when the object is closed.)\n"
                                    "Procedure: GetValueFromKey of Module modWhereDB");
    EXPECT_EQ(ui->messages[0].style, vb::vbOKOnly);
    EXPECT_EQ(ui->messages[1].text, "Error 3704 (Operation is not allowed when the object is closed.)\n"
                                    "Procedure: SetValueFromKey of Module modWhereDB");
}

TEST_F(SettingsTest, CapTableValueTakesThirtyTwoBitKeysAndTextKeys) {
    // Raw: this program links no area, so no area's seed builder.
    execute("INSERT INTO Concierge (ConciergeID, UserProfile, Concierge, EmailAddress, Telephone) "
            "VALUES (70000, 'ANNA', 'Anna Lind', 'anna@hotel', NULL)");
    EXPECT_EQ(GetCapTableValue("Concierge", "ConciergeID", 70000, 4, "int", "EmailAddress"), "anna@hotel");
    EXPECT_EQ(GetCapTableValue("Concierge", "ConciergeID", "70000", 4, "int", "EmailAddress"), "anna@hotel");
    EXPECT_EQ(GetCapTableValue("Concierge", "ConciergeID", 70000, 4, "int", "Telephone"), "");  // Null
    EXPECT_EQ(GetCapTableValue("Concierge", "ConciergeID", 12, 4, "int", "EmailAddress"), "");     // no row
    for (const char* kind : {"string", "String", "STRING"})
        EXPECT_EQ(GetCapTableValue("Concierge", "UserProfile", "anna", 50, kind, "Concierge"), "Anna Lind") << kind;
    EXPECT_TRUE(ui->messages.empty());

    EXPECT_EQ(GetCapTableValue("Concierge", "ConciergeID", "abc", 4, "int", "EmailAddress"), "");
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_EQ(ui->last().text, "Error 13 (Type mismatch) in procedure GetCapTableValue of Module modDatabaseCommon");
    EXPECT_EQ(ui->last().style, vb::vbOKOnly);
    // Names are the program's own; anything but a plain name is refused before any statement.
    EXPECT_EQ(GetCapTableValue("Concierge; DELETE FROM Concierge", "ConciergeID", 1, 4, "int", "Concierge"), "");
    EXPECT_EQ(ui->messages.size(), 2u);
    EXPECT_GT(scalar("SELECT COUNT(*) FROM Concierge").toInt(), 0);
}

TEST_F(SettingsTest, MapNameIsTrimmedAndEmptyWhenMissing) {
    execute("UPDATE GlobalString SET StringValue = '  Grand Hotel  ' WHERE StringName = 'MapName'");
    EXPECT_EQ(GetMapName(), "Grand Hotel");
    execute("UPDATE GlobalString SET StringValue = NULL WHERE StringName = 'MapName'");
    EXPECT_EQ(GetMapName(), "");
    execute("DELETE FROM GlobalString WHERE StringName = 'MapName'");
    EXPECT_EQ(GetMapName(), "");
    EXPECT_TRUE(ui->messages.empty());
    App().DbConnectionString = "Provider=Nothing";
    EXPECT_EQ(GetMapName(), "");
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_TRUE(ui->last().text.contains("Occurred at:  GetMapName of Module modDatabaseCommon"));
}
