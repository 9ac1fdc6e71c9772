// A desk database for one test: a copy of the program's desk template at a chosen update
// level, the main connection open on it, the scripted UI service installed, the clock fixed
// and the user's folders in a temporary home. The process-wide state was reset before the
// test began (TestMain).
#pragma once
#include "app/AppState.h"
#include "app/DeskSchema.h"
#include "app/OptionState.h"
#include "platform/Clock.h"
#include "platform/Db.h"
#include "support/OptionValues.h"
#include "support/ScriptedUi.h"
#include "support/TestDb.h"

#include <gtest/gtest.h>

namespace brv::test {

class DeskFixture : public ::testing::Test {
protected:
    TempHome home;
    ScopedUi ui;
    std::unique_ptr<TestDb> testDb;
    std::shared_ptr<db::Connection> conn;

    void SetUp() override { openDesk(CurrentDBLevel); }
    void TearDown() override {
        App().MainConnection.reset();
        App().CommonConnection.reset();
        conn.reset();
    }

    // A desk database at the level (a fresh one for each call), with the main connection
    // open on it and the clock at 2026/12/13 09:30.
    void openDesk(int level) {
        App().MainConnection.reset();
        conn.reset();
        ResetAppState();
        Clock::set(QDateTime(QDate(2026, 12, 13), QTime(9, 30)));
        testDb = TestDb::desk(level);
        conn = testDb->connect();
        App().DbConnectionString = testDb->connectionString();
        App().MainConnection = testDb->connect();
        App().Options.TrueWord = "True";
        App().Options.FalseWord = "False";
    }

    QVariant scalar(const QString& sql, const db::Params& params = {}) { return conn->scalar(sql, params); }
    int execute(const QString& sql, const db::Params& params = {}) { return conn->execute(sql, params); }

    // Card protection switched as the configuration window switches it: stored, which every
    // screening reads, and taken into the desk's options as its start takes it.
    void protectCards(bool on = true) {
        setOption(opt::CardProtection, on);
        App().Options.CardProtectionOn = on;
    }

    // Options and settings by their keys (support/OptionValues.h).
    template <typename Key, typename... Value>
    void setOption(const Key& key, const Value&... value) { SetOption(*conn, key, value...); }
    template <typename Key>
    void storeOption(const Key& key, const QVariant& value) { StoreOption(*conn, key, value); }
    template <typename Key>
    QVariant storedOption(const Key& key) { return StoredOption(*conn, key); }
    template <typename Key>
    void removeOption(const Key& key) { RemoveOption(*conn, key); }
    template <typename Key, typename... Value>
    void setSetting(const Key& key, const Value&... value) { SetSetting(*conn, key, value...); }
    template <typename Key>
    void storeSetting(const Key& key, const QVariant& value) { StoreSetting(*conn, key, value); }
    template <typename Key>
    void removeSetting(const Key& key) { RemoveSetting(*conn, key); }
    template <typename Key, typename... Language>
    QVariant storedSetting(const Key& key, const Language&... language) { return StoredSetting(*conn, key, language...); }
};

} // namespace brv::test
