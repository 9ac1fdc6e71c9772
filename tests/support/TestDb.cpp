/*
 * Gives each test a database of its own and clears it away afterwards. On PostgreSQL an empty
 * database is a schema, while a desk copy is a whole database cloned from a template that is built
 * on the first request for its level. Copies are dropped through a queue by a background thread,
 * schemas directly in the destructor. FinishTestDatabases belongs after the last test, because it
 * queues the templates as well and then ends that thread. Two further guards change process-wide
 * state, the declared widths and the folder variables, for as long as they live.
 */
#include "support/TestDb.h"

#include "app/DeskSchema.h"

#include <QAtomicInt>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QRandomGenerator>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <gtest/gtest.h>
#include <mutex>
#include <stdexcept>
#include <thread>

namespace brv::test {

namespace {
QAtomicInt g_counter;

QString adminConnectionString() {
    const QString base = qEnvironmentVariable("BREVANE_TEST_PG");
    if (base.isEmpty())
        throw std::runtime_error("BREVANE_TEST_ENGINE is postgres but BREVANE_TEST_PG names no server");
    return base;
}

// The process ID keeps apart programs that share a server, the counter keeps apart names within
// one program, and the random part makes a clash with leftovers of an earlier run unlikely. The
// first schema might be t_4242_0_731906: lower case, digits and underscores, so the SQL needs no
// quotes.
QString uniqueName(const char* prefix) {
    return QStringLiteral("%1_%2_%3_%4")
        .arg(QString::fromLatin1(prefix))
        .arg(QCoreApplication::applicationPid())
        .arg(g_counter.fetchAndAddRelaxed(1))
        .arg(QRandomGenerator::global()->bounded(1000000));
}

QString databaseConnectionString(const QString& database) { return adminConnectionString() + ";Database=" + database; }

// One connection to the server's own database for making databases, kept for the program.
db::Connection& admin() {
    static std::shared_ptr<db::Connection> connection;
    if (!connection || !connection->isOpen()) connection = db::Connection::open(adminConnectionString());
    return *connection;
}

// Drops the copied databases on a thread of its own, so that no test waits for a drop; the
// program's end waits for the last of them.
class Dropper {
public:
    static Dropper& instance() {
        static Dropper dropper;
        return dropper;
    }
    void drop(const QString& database) {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            if (!m_thread.joinable()) m_thread = std::thread([this] { run(); });
            m_queue.push_back(database);
        }
        m_wake.notify_one();
    }
    // Waits for the last drop.
    void finish() {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_stop = true;
        }
        m_wake.notify_one();
        // Not joinable when nothing was dropped or an earlier call has joined already, so the
        // destructor can call this again after FinishTestDatabases.
        if (m_thread.joinable()) m_thread.join();
    }
    ~Dropper() { finish(); }

private:
    void run() {
        std::shared_ptr<db::Connection> admin;
        for (;;) {
            QString database;
            {
                std::unique_lock<std::mutex> lock(m_mutex);
                m_wake.wait(lock, [this] { return m_stop || !m_queue.empty(); });
                // Stopping does not discard work: with two names still queued when m_stop is set,
                // both are dropped first and only the empty queue ends the loop.
                if (m_queue.empty()) break;
                database = m_queue.front();
                m_queue.pop_front();
            }
            // The lock is released by now, so a test can queue its name while the server is busy
            // with this drop.
            try {
                // Opened inside the try, so a failed connection costs this one drop and the next
                // name tries again.
                if (!admin) admin = db::Connection::open(adminConnectionString());
                // FORCE ends sessions still connected to the database; without it PostgreSQL would
                // refuse the drop.
                admin->execute("DROP DATABASE IF EXISTS " + database + " WITH (FORCE)");
            } catch (const std::exception&) {
                // The throwaway server goes with the run.
            }
        }
        admin.reset();
    }
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::deque<QString> m_queue;
    std::thread m_thread;
    bool m_stop = false;
};

// The desk templates of this program, one per update level, removed when it ends.
class Templates {
public:
    static Templates& instance() {
        static Templates templates;
        return templates;
    }
    // The template of a level: a file path (SQLite) or a database name (PostgreSQL).
    QString of(int level) {
        auto it = m_made.find(level);
        if (it != m_made.end()) return *it;
        QString where;
        QString connectionString;
        if (TestDb::engine() == db::Engine::SQLite) {
            where = m_dir.path() + QStringLiteral("/desk-%1.db").arg(level);
            connectionString = "Provider=SQLite;Data Source=" + where;
        } else {
            where = uniqueName("brv_tpl");
            admin().execute("CREATE DATABASE " + where);
            // Noted before the tables are made, so that a template whose build throws is still
            // dropped at the end.
            m_databases << where;
            connectionString = databaseConnectionString(where);
        }
        {
            // The block lets go of the connection before the template is used, as PostgreSQL does
            // not clone a database that other sessions are connected to.
            auto c = db::Connection::open(connectionString);
            CreateDeskDatabase(*c, level);
            // Moves what is still in the write-ahead log into the main file, because the copy made
            // for a test takes the .db file alone.
            if (c->engine() == db::Engine::SQLite) c->execute("PRAGMA wal_checkpoint(TRUNCATE)");
        }
        m_made.insert(level, where);
        return where;
    }
    void dropAll() {
        // The list is filled on PostgreSQL only; SQLite templates are files that go with m_dir.
        for (const QString& database : m_databases) Dropper::instance().drop(database);
        m_databases.clear();
        m_made.clear();
    }

private:
    Templates() { (void)Dropper::instance(); } // made first, so it outlives the templates
    QTemporaryDir m_dir;
    QMap<int, QString> m_made;
    QStringList m_databases;
};

} // namespace

void CreateTable(db::Connection& c, const db::TableDef& table) {
    for (const QString& sql : db::createTableSql(c.engine(), table)) c.execute(sql);
}

bool AnotherSessionWaitsForALock(db::Connection& c, const QString& kind, const std::function<bool()>& gaveUp) {
    const QString sql = "SELECT COUNT(*) FROM pg_stat_activity WHERE datname = current_database() "
                        "AND wait_event_type = 'Lock'" + QString(kind.isEmpty() ? "" : " AND wait_event = ?");
    // The values must match the optional placeholder: an empty kind leaves out both, and a wait
    // for any kind of lock counts.
    const db::Params params = kind.isEmpty() ? db::Params{} : db::Params{kind};
    // A thousand turns of 10 milliseconds make the ten seconds, with the queries' own time on top.
    // gaveUp is asked before each query, so once it holds the answer is false without another
    // look.
    for (int i = 0; i < 1000 && !gaveUp(); ++i) {
        if (c.scalar(sql, params).toInt() > 0) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

void FinishTestDatabases() {
    Templates::instance().dropAll();
    Dropper::instance().finish();
}

// An unset variable or any value other than postgres, in any letter case, means SQLite.
db::Engine TestDb::engine() {
    return qEnvironmentVariable("BREVANE_TEST_ENGINE").compare("postgres", Qt::CaseInsensitive) == 0
               ? db::Engine::PostgreSQL
               : db::Engine::SQLite;
}

QString TestDb::engineName() { return engine() == db::Engine::PostgreSQL ? "postgres" : "sqlite"; }

TestDb::TestDb() {
    if (engine() == db::Engine::SQLite) {
        m_connectionString = "Provider=SQLite;Data Source=" + m_dir.path() + "/desk.db";
        // m_schema and m_database stay empty, which tells the destructor that no server holds
        // anything to drop.
        return;
    }
    m_schema = uniqueName("t");
    auto admin = db::Connection::open(adminConnectionString());
    admin->execute("CREATE SCHEMA " + m_schema);
    m_connectionString = adminConnectionString() + ";Schema=" + m_schema;
}

TestDb::TestDb(Desk, int level) {
    const QString source = Templates::instance().of(level);
    if (engine() == db::Engine::SQLite) {
        const QString file = m_dir.path() + "/desk.db";
        if (!QFile::copy(source, file)) throw std::runtime_error("Could not copy the desk template");
        // QFile::copy passes on the template's permissions, so they are set here to let the test
        // write to its copy.
        QFile(file).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        m_connectionString = "Provider=SQLite;Data Source=" + file;
        return;
    }
    m_database = uniqueName("brv_t");
    // FILE_COPY copies the template's files as they are instead of writing each block through the
    // write-ahead log.
    admin().execute("CREATE DATABASE " + m_database + " TEMPLATE " + source + " STRATEGY FILE_COPY");
    m_connectionString = databaseConnectionString(m_database);
}

std::unique_ptr<TestDb> TestDb::desk(int level) { return std::unique_ptr<TestDb>(new TestDb(Desk{}, level)); }

TestDb::~TestDb() {
    if (!m_database.isEmpty()) {
        Dropper::instance().drop(m_database);
        return;
    }
    if (m_schema.isEmpty()) return;
    // An exception leaving a destructor would end the program, so a failed drop is reported as a
    // test failure instead.
    try {
        auto admin = db::Connection::open(adminConnectionString());
        admin->execute("DROP SCHEMA " + m_schema + " CASCADE");
    } catch (const std::exception& e) {
        ADD_FAILURE() << "Could not drop the test schema: " << e.what();
    }
}

WidthChecksOff::WidthChecksOff() { db::SetDeclaredColumns({}); }

// The declarations come from DeskTables() and not from a saved state, so with nested objects the
// inner one's end turns the checks on for both.
WidthChecksOff::~WidthChecksOff() { SetDeskTables(DeskTables()); }

TempHome::TempHome() {
    const char* names[] = {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_DATA_DIRS", "XDG_CONFIG_DIRS"};
    const char* subs[] = {"/home/data", "/home/config", "/system/data", "/system/config"};
    for (int i = 0; i < 4; ++i) {
        // The old value is read before it is overwritten. qgetenv returns a null array for an
        // unset variable, which the destructor tells apart from an empty one.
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
