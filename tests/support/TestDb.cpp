#include "support/TestDb.h"

#include <QAtomicInt>
#include <QCoreApplication>
#include <QRandomGenerator>
#include <gtest/gtest.h>
#include <stdexcept>

namespace brv::test {

namespace {
QAtomicInt g_counter;

QString adminConnectionString() {
    const QString base = qEnvironmentVariable("BREVANE_TEST_PG");
    if (base.isEmpty())
        throw std::runtime_error("BREVANE_TEST_ENGINE is postgres but BREVANE_TEST_PG names no server");
    return base;
}
} // namespace

db::Engine TestDb::engine() {
    return qEnvironmentVariable("BREVANE_TEST_ENGINE").compare("postgres", Qt::CaseInsensitive) == 0
               ? db::Engine::PostgreSQL
               : db::Engine::SQLite;
}

QString TestDb::engineName() { return engine() == db::Engine::PostgreSQL ? "postgres" : "sqlite"; }

TestDb::TestDb() {
    if (engine() == db::Engine::SQLite) {
        m_connectionString = "Provider=SQLite;Data Source=" + m_dir.path() + "/desk.db";
        return;
    }
    m_schema = QStringLiteral("t_%1_%2_%3")
                   .arg(QCoreApplication::applicationPid())
                   .arg(g_counter.fetchAndAddRelaxed(1))
                   .arg(QRandomGenerator::global()->bounded(1000000));
    auto admin = db::Connection::open(adminConnectionString());
    admin->execute("CREATE SCHEMA " + m_schema);
    m_connectionString = adminConnectionString() + ";Schema=" + m_schema;
}

TestDb::~TestDb() {
    if (m_schema.isEmpty()) return;
    try {
        auto admin = db::Connection::open(adminConnectionString());
        admin->execute("DROP SCHEMA " + m_schema + " CASCADE");
    } catch (const std::exception& e) {
        ADD_FAILURE() << "Could not drop the test schema: " << e.what();
    }
}

TempHome::TempHome() {
    const char* names[] = {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_DATA_DIRS", "XDG_CONFIG_DIRS"};
    const char* subs[] = {"/home/data", "/home/config", "/system/data", "/system/config"};
    for (int i = 0; i < 4; ++i) {
        m_saved.append({names[i], qgetenv(names[i])});
        qputenv(names[i], (m_dir.path() + subs[i]).toUtf8());
    }
}

TempHome::~TempHome() {
    for (const auto& [name, value] : m_saved) {
        if (value.isNull()) qunsetenv(name.constData());
        else qputenv(name.constData(), value);
    }
}

} // namespace brv::test
