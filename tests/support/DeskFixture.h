// A desk database for one test: a fresh database of this run's engine created at a chosen
// update level, the application state reset, the main connection open on it, the scripted
// UI service installed, the clock fixed and the user's folders in a temporary home.
#pragma once
#include "app/AppState.h"
#include "app/DeskSchema.h"
#include "platform/Clock.h"
#include "platform/SystemInfo.h"
#include "support/ScriptedUi.h"
#include "support/TestDb.h"

#include <gtest/gtest.h>

namespace brv::test {

class DeskFixture : public ::testing::Test {
protected:
    TempHome home;
    ScopedUi ui;
    TestDb testDb;
    std::shared_ptr<db::Connection> conn;
    std::unique_ptr<TestDb> laterDb; // the database of a second openDesk in one test

    void SetUp() override { openDesk(CurrentDBLevel); }
    void TearDown() override {
        App().MainConnection.reset();
        App().CommonConnection.reset();
        ResetAppState();
        Clock::release();
        SystemInfo::reset();
    }

    // Creates the desk tables at the level in a fresh database and opens the main
    // connection on them.
    void openDesk(int level) {
        App().MainConnection.reset();
        ResetAppState();
        Clock::set(QDateTime(QDate(2026, 12, 13), QTime(9, 30)));
        const TestDb* target = &testDb;
        if (conn) {
            conn.reset();
            laterDb = std::make_unique<TestDb>();
            target = laterDb.get();
        }
        conn = target->connect();
        CreateDeskDatabase(*conn, level);
        App().DbConnectionString = target->connectionString();
        App().MainConnection = target->connect();
        App().TrueWord = "True";
        App().FalseWord = "False";
    }

    QVariant scalar(const QString& sql, const db::Params& params = {}) { return conn->scalar(sql, params); }
    int execute(const QString& sql, const db::Params& params = {}) { return conn->execute(sql, params); }
};

} // namespace brv::test
