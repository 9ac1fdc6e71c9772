// Databases for tests, on the engine the run was started for: BREVANE_TEST_ENGINE=sqlite (a
// file in a temporary folder) or postgres (on the server named by BREVANE_TEST_PG).
//
// An empty database is a fresh file, or a schema of its own. A desk database is a copy of a
// template that the test program builds once per update level (a file copy on SQLite, a
// database made from a template database on PostgreSQL), so a test pays for a copy, not for
// creating every table.
#pragma once
#include "platform/Db.h"
#include "platform/Schema.h"
#include "support/ScriptedUi.h"

#include <QTemporaryDir>
#include <functional>
#include <memory>

namespace brv::test {

class TestDb {
public:
    // A fresh, empty database.
    TestDb();
    // A desk database at the update level: every table of the program, its first rows.
    static std::unique_ptr<TestDb> desk(int level);
    ~TestDb();
    TestDb(const TestDb&) = delete;
    TestDb& operator=(const TestDb&) = delete;

    static db::Engine engine();
    static QString engineName();
    const QString& connectionString() const { return m_connectionString; }
    std::shared_ptr<db::Connection> connect() const { return db::Connection::open(m_connectionString); }

private:
    struct Desk {};
    TestDb(Desk, int level);
    QTemporaryDir m_dir;
    QString m_connectionString;
    QString m_schema;    // PostgreSQL: the schema of an empty database
    QString m_database;  // PostgreSQL: the database of a desk copy
};

// Creates a table as the program would declare it (a table of an area not built yet).
void CreateTable(db::Connection& c, const db::TableDef& table);

// PostgreSQL: waits (up to ten seconds, or until gaveUp says so) until another session of the
// connection's database waits for a lock (of the kind when one is named: "advisory", ...).
bool AnotherSessionWaitsForALock(db::Connection& c, const QString& kind, const std::function<bool()>& gaveUp);

// Drops the program's templates and waits for every copy to be dropped; the test runner
// calls it once all tests have run, while the connections can still be made.
void FinishTestDatabases();

// Rows as another program or an older version left them: while the object lives, the data
// layer does not check texts against their declared widths.
class WidthChecksOff {
public:
    WidthChecksOff();
    ~WidthChecksOff();
    WidthChecksOff(const WidthChecksOff&) = delete;
    WidthChecksOff& operator=(const WidthChecksOff&) = delete;
};

// Points the user's and the system's data and configuration folders at a temporary folder
// for the life of the object.
class TempHome {
public:
    TempHome();
    ~TempHome();
    QString path() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
    QList<QPair<QByteArray, QByteArray>> m_saved;
};

} // namespace brv::test
