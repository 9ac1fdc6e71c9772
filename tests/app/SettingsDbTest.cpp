// Key/value settings and the two small lookups on their own connection.
#include "app/modDatabaseCommon.h"
#include "app/Settings.h"
#include "support/DeskFixture.h"
#include "support/DeskRace.h"

#include <chrono>
#include <atomic>
#include <thread>

using namespace brv;

class SettingsTest : public brv::test::DeskFixture {
protected:
    // The rows stored under a key, of any spelling of it.
    template <typename Key>
    int rows(const Key& key) {
        return scalar("SELECT COUNT(*) FROM BvSettings WHERE Key = ?", {QString::fromLatin1(key.key)}).toInt();
    }
};

TEST_F(SettingsTest, ReadsGiveTheStoredValueOrTheKeysFallback) {
    EXPECT_EQ(GetSetting(setting::OnHoldName), "On Hold");  // never written
    storeSetting(setting::QueryMasterUsers, QVariant());
    EXPECT_EQ(GetSetting(setting::QueryMasterUsers), "CONCIERGE");  // Null: the first-run account
    SetSetting(setting::OnHoldName, "");
    EXPECT_EQ(GetSetting(setting::OnHoldName), "");  // the empty text is a value
    SetSetting(setting::OnHoldName, "Wait'n See");
    EXPECT_EQ(GetSetting(setting::OnHoldName), "Wait'n See");
    EXPECT_EQ(storedSetting(setting::OnHoldName).toString(), "Wait'n See");
    // Keys compare without regard to case: a key as another desk may have spelt it.
    conn->insert("BvSettings", "BvSettingsID",
                 {{"Key", QString::fromLatin1(setting::TutorialURL.key).toLower()}, {"Value", "https://desk.example/"}});
    EXPECT_EQ(GetSetting(setting::TutorialURL), "https://desk.example/");
    // A value of another language is a key of its own.
    WriteSetting(*conn, setting::LetterFontName, 3, "Garamond");
    EXPECT_EQ(GetSetting(setting::LetterFontName, 3), "Garamond");
    EXPECT_EQ(GetSetting(setting::LetterFontName, 4), "Arial");
    EXPECT_EQ(storedSetting(setting::LetterFontName, 3).toString(), "Garamond");
    EXPECT_TRUE(ui->messages.empty());
}

// A switch is stored as its own two words, and reads as on only for its word for on.
TEST_F(SettingsTest, SwitchesReadTheirWordForOnAndStoreTheirOwnWords) {
    struct Case {
        FlagSetting key;
        std::optional<QVariant> stored;  // nothing: no row; QVariant(): a Null
        bool on;
    };
    const Case cases[] = {
        {setting::Vertilinc, std::nullopt, false}, {setting::Vertilinc, QVariant("TRUE"), true},
        {setting::Vertilinc, QVariant(" True "), true}, {setting::Vertilinc, QVariant("1"), false},
        {setting::Vertilinc, QVariant(), false}, {setting::UseItemIdAsTag, QVariant("1"), true},
        {setting::UseItemIdAsTag, QVariant("True"), false}, {setting::UseItemIdAsTag, QVariant("0"), false},
        {setting::OdsLimoInterface, QVariant("true"), true}, {setting::OdsLimoInterface, QVariant("yes"), false},
    };
    for (const Case& c : cases) {
        removeSetting(c.key);
        if (c.stored) storeSetting(c.key, *c.stored);
        const std::string label = std::string(c.key.key) + " " + (c.stored ? c.stored->toString().toStdString() : "-");
        EXPECT_EQ(GetSetting(c.key), c.on) << label;
        EXPECT_EQ(ReadSetting(c.key), std::optional<bool>(c.on)) << label;
    }
    SetSetting(setting::UseItemIdAsTag, true);
    EXPECT_EQ(storedSetting(setting::UseItemIdAsTag).toString(), "1");
    SetSetting(setting::Vertilinc, false);
    EXPECT_EQ(storedSetting(setting::Vertilinc).toString(), "False");
    SetSetting(setting::ItineraryNoRefTime, true);
    EXPECT_EQ(storedSetting(setting::ItineraryNoRefTime).toString(), "True");
    EXPECT_TRUE(ui->messages.empty());
}

TEST_F(SettingsTest, AKeyNeverHasTwoRows) {
    SetSetting(setting::Vertilinc, false);
    // Another workstation writes the same key on its own connection.
    {
        ResetAppState();
        App().MainConnection = testDb->connect();
        SetSetting(setting::Vertilinc, true);
    }
    App().MainConnection = testDb->connect();
    SetSetting(setting::Vertilinc, true);
    EXPECT_EQ(rows(setting::Vertilinc), 1);
    EXPECT_TRUE(GetSetting(setting::Vertilinc));
    // A key stored in another spelling is the same key: the write replaces its value.
    removeSetting(setting::Vertilinc);
    conn->insert("BvSettings", "BvSettingsID", {{"Key", QString::fromLatin1(setting::Vertilinc.key).toUpper()}, {"Value", "True"}});
    SetSetting(setting::Vertilinc, false);
    EXPECT_EQ(rows(setting::Vertilinc), 1);
    EXPECT_FALSE(GetSetting(setting::Vertilinc));
    // The table itself refuses a second row of a key, so no writer can leave two.
    EXPECT_THROW(conn->insert("BvSettings", "BvSettingsID",
                              {{"Key", QString::fromLatin1(setting::Vertilinc.key)}, {"Value", "x"}}),
                 db::DbError);
}

// Workstation A has written a new key but not yet committed when workstation B writes the
// same key: B waits for A and then overwrites it; the key keeps one row. Only PostgreSQL
// serves several workstations, and only there can the test see B waiting.
TEST_F(SettingsTest, TwoWorkstationsWritingANewKeyAtOnceLeaveOneRow) {
    if (conn->engine() != db::Engine::PostgreSQL) GTEST_SKIP() << "one workstation per SQLite file";
    conn->beginTransaction();
    WriteSetting(*conn, setting::MapProvider, "Bing");
    std::atomic<bool> done{false};
    std::string failure;
    const QString connectionString = testDb->connectionString();
    std::thread workstationB([&] {
        try {
            auto b = db::Connection::open(connectionString);
            WriteSetting(*b, setting::MapProvider, "Google");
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
    EXPECT_EQ(rows(setting::MapProvider), 1);
    EXPECT_EQ(GetSetting(setting::MapProvider), "Google");
    EXPECT_TRUE(ui->messages.empty()) << ui->texts().join("|").toStdString();
}

// A default goes only where the key has no value: a value stored before, or by another desk
// at the same moment, stays (desks starting while an administrator saves the map provider).
TEST_F(SettingsTest, ADefaultIsWrittenOnlyWhereTheKeyHasNoValue) {
    struct Case {
        std::optional<QVariant> stored; // nothing: no row; QVariant(): a Null
        QString after;
    };
    const Case cases[] = {{std::nullopt, "Google"}, {QVariant(), "Google"}, {QVariant(""), "Google"},
                          {QVariant("   "), "Google"}, {QVariant("Routes"), "Routes"}, {QVariant("google"), "google"}};
    for (const Case& c : cases) {
        removeSetting(setting::MapProvider);
        if (c.stored) storeSetting(setting::MapProvider, *c.stored);
        EXPECT_TRUE(SetSettingWhereEmpty(setting::MapProvider, "Google"));
        EXPECT_EQ(storedSetting(setting::MapProvider).toString(), c.after);
        EXPECT_EQ(rows(setting::MapProvider), 1);
    }
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        removeSetting(setting::MapProvider);
        constexpr int desks = 6;
        const test::RaceCounts race = test::RaceDesks(*testDb, desks, [](db::Connection& c, int n) {
            if (n % 2 == 0) WriteSettingWhereEmpty(c, setting::MapProvider, "Google");
            else WriteSetting(c, setting::MapProvider, "Routes");
            return test::DeskOutcome::Saved;
        });
        EXPECT_EQ(race, (test::RaceCounts{desks, 0, 0})) << "no desk met an error";
        EXPECT_EQ(storedSetting(setting::MapProvider).toString(), "Routes") << "the choice is never written over";
        EXPECT_EQ(rows(setting::MapProvider), 1);
    }
    EXPECT_TRUE(ui->messages.empty()) << ui->texts().join("|").toStdString();
}

TEST_F(SettingsTest, FailuresShowThePlainBoxAndReadAsEmpty) {
    App().MainConnection.reset();
    EXPECT_EQ(GetSetting(setting::OnHoldName), "");
    EXPECT_FALSE(ReadSetting(setting::OnHoldName).has_value());
    EXPECT_FALSE(GetSetting(setting::Vertilinc));
    SetSetting(setting::OnHoldName, "x");
    ASSERT_EQ(ui->messages.size(), 4u);
    EXPECT_EQ(ui->messages[0].text, "Error 3704 (Operation is not allowed when the object is closed.)\n"
                                    "Procedure: GetValueFromKey of Module modWhereDB");
    EXPECT_EQ(ui->messages[0].style, vb::vbOKOnly);
    EXPECT_EQ(ui->messages[3].text, "Error 3704 (Operation is not allowed when the object is closed.)\n"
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
    setOption(opt::MapName, "  Grand Hotel  ");
    EXPECT_EQ(GetMapName(), "Grand Hotel");
    storeOption(opt::MapName, QVariant());
    EXPECT_EQ(GetMapName(), "");
    removeOption(opt::MapName);
    EXPECT_EQ(GetMapName(), "");
    EXPECT_TRUE(ui->messages.empty());
    App().DbConnectionString = "Provider=Nothing";
    EXPECT_EQ(GetMapName(), "");
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_TRUE(ui->last().text.contains("Occurred at:  GetMapName of Module modDatabaseCommon"));
}
