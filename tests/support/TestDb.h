// A fresh, empty database for one test on the engine the test run was started for:
// BREVANE_TEST_ENGINE=sqlite (a file in a temporary folder) or postgres (a schema of its
// own in the server named by BREVANE_TEST_PG, dropped afterwards).
#pragma once
#include "platform/Db.h"

#include <QTemporaryDir>
#include <memory>

namespace brv::test {

class TestDb {
public:
    TestDb();
    ~TestDb();
    static db::Engine engine();
    static QString engineName();
    const QString& connectionString() const { return m_connectionString; }
    std::shared_ptr<db::Connection> connect() const { return db::Connection::open(m_connectionString); }

private:
    QTemporaryDir m_dir;
    QString m_connectionString;
    QString m_schema;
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
