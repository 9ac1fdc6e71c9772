#include "platform/Db.h"

#include <QAtomicInt>
#include <QCoreApplication>
#include <QRegularExpression>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlField>
#include <atomic>
#include <cmath>
#include <limits>
#include <mutex>
#include <set>

namespace brv::db {

namespace {

QAtomicInt g_connectionCounter;

// Qt's register of database connections and its drivers go away when the program ends: with
// the application object (a normal end) or, for a program ended at once, with the static
// objects. A connection closed after that crashes, and the application state keeps its
// connections until then (the shared connection is never closed; a program ended from inside
// a window still holds its main connection). So whatever is still open is closed first: when
// the application object goes, else by this guard, which is made right after the register and
// therefore goes away just before it. Later closes do nothing.
std::atomic<bool> g_closedAtEnd{false};

struct OpenConnections {
    std::mutex mutex;
    std::set<QString> names;
    void closeAll() {
        std::lock_guard<std::mutex> lock(mutex);
        for (const QString& name : names) {
            {
                QSqlDatabase qdb = QSqlDatabase::database(name, false);
                if (qdb.isOpen()) qdb.close();
            }
            QSqlDatabase::removeDatabase(name);
        }
        names.clear();
        g_closedAtEnd = true;
    }
    ~OpenConnections() { closeAll(); }
};

OpenConnections& openConnections() {
    static OpenConnections connections;
    return connections;
}

void closeAllAtEnd() { openConnections().closeAll(); }

// Key=Value pairs separated by ";"; keys compared without regard to case or blanks.
std::vector<std::pair<QString, QString>> splitPairs(const QString& text) {
    std::vector<std::pair<QString, QString>> pairs;
    for (const QString& part : text.split(';', Qt::SkipEmptyParts)) {
        const int eq = part.indexOf('=');
        if (eq < 0) continue;
        pairs.emplace_back(part.left(eq).trimmed(), part.mid(eq + 1).trimmed());
    }
    return pairs;
}

QString normalKey(const QString& key) { return key.toLower().remove(' '); }

[[noreturn]] void raise(const QSqlError& error, const QString& sql) {
    QString text = error.databaseText().isEmpty() ? error.text() : error.databaseText();
    long number = error.type() == QSqlError::ConnectionError ? dberr::ConnectionFailed : dberr::StatementFailed;
    throw DbError(number, text.trimmed(), error.nativeErrorCode(), sql);
}

QVariant bindable(const QVariant& v) {
    // Booleans are stored as 0/1 on both engines.
    if (v.typeId() == QMetaType::Bool) return QVariant(v.toBool() ? 1 : 0);
    return v;
}

} // namespace

ConnectionInfo parseConnectionString(const QString& text) {
    ConnectionInfo info;
    QString provider;
    for (const auto& [key, value] : splitPairs(text)) {
        const QString k = normalKey(key);
        if (k == "provider") provider = value.toLower();
        else if (k == "datasource") info.dataSource = value;
        else if (k == "host" || k == "server") info.host = value;
        else if (k == "port") info.port = value.toInt();
        else if (k == "database" || k == "initialcatalog") info.database = value;
        else if (k == "userid" || k == "uid" || k == "user" || k == "username") info.user = value;
        else if (k == "password" || k == "pwd") info.password = value;
        else if (k == "schema" || k == "searchpath") info.schema = value;
    }
    if (provider == "sqlite" || provider == "sqlite3") {
        info.engine = Engine::SQLite;
        if (info.dataSource.isEmpty()) info.dataSource = info.database;
        if (info.dataSource.isEmpty()) info.error = QStringLiteral("The connection string names no Data Source.");
    } else if (provider == "postgresql" || provider == "postgres" || provider == "psql") {
        info.engine = Engine::PostgreSQL;
        if (info.host.isEmpty() && !info.dataSource.isEmpty()) info.host = info.dataSource;
        if (info.database.isEmpty()) info.error = QStringLiteral("The connection string names no Database.");
        if (info.port <= 0) info.port = 5432;
        static const QRegularExpression plainName(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
        if (!info.schema.isEmpty() && !plainName.match(info.schema).hasMatch())
            info.error = QStringLiteral("The schema name of the connection string is not a plain name.");
    } else if (provider.isEmpty()) {
        info.error = QStringLiteral("The connection string names no Provider.");
    } else {
        info.error = QStringLiteral("Provider cannot be found. It may not be properly installed.");
    }
    return info;
}

QString blankPassword(const QString& text) {
    static const QRegularExpression pwd(QStringLiteral("((?:^|;)\\s*(?:Password|Pwd)\\s*=)[^;]*"),
                                        QRegularExpression::CaseInsensitiveOption);
    QString out = text;
    out.replace(pwd, QStringLiteral("\\1"));
    return out;
}

// ---- Row ----------------------------------------------------------------------------

QVariant Row::value(const QString& column) const {
    const int i = m_record.indexOf(column);
    if (i < 0) throw itemNotFoundError(column);
    return m_record.value(i);
}

QString Row::text(const QString& column) const {
    const QVariant v = value(column);
    if (v.isNull()) return QString();
    if (v.typeId() == QMetaType::Double) {
        const double d = v.toDouble();
        if (std::floor(d) == d && std::fabs(d) < 1e15) return QString::number(qint64(d));
        return QString::number(d, 'g', 15);
    }
    return v.toString();
}

namespace {
double numberOf(const QVariant& v) {
    if (v.isNull()) throw nullError();
    bool ok = false;
    double d = v.toDouble(&ok);
    if (!ok) {
        const QString s = v.toString().trimmed();
        if (s.compare("true", Qt::CaseInsensitive) == 0) return -1;
        if (s.compare("false", Qt::CaseInsensitive) == 0) return 0;
        d = s.toDouble(&ok);
        if (!ok) throw typeMismatchError();
    }
    return d;
}
} // namespace

bool Row::boolean(const QString& column) const { return numberOf(value(column)) != 0; }

qint16 Row::int16(const QString& column) const {
    const double d = std::nearbyint(numberOf(value(column)));
    if (d < std::numeric_limits<qint16>::min() || d > std::numeric_limits<qint16>::max()) throw overflowError();
    return qint16(d);
}

qint32 Row::int32(const QString& column) const {
    const double d = std::nearbyint(numberOf(value(column)));
    if (d < std::numeric_limits<qint32>::min() || d > std::numeric_limits<qint32>::max()) throw overflowError();
    return qint32(d);
}

double Row::dbl(const QString& column) const { return numberOf(value(column)); }

// ---- Connection ---------------------------------------------------------------------

std::shared_ptr<Connection> Connection::open(const QString& connectionString) {
    std::shared_ptr<Connection> c(new Connection());
    c->m_connectionString = connectionString;
    c->m_info = parseConnectionString(connectionString);
    if (!c->m_info.valid()) throw DbError(dberr::ConnectionFailed, c->m_info.error, QString(), QString());
    c->m_name = QStringLiteral("brv_%1").arg(g_connectionCounter.fetchAndAddRelaxed(1));

    const bool sqlite = c->m_info.engine == Engine::SQLite;
    QSqlDatabase qdb = QSqlDatabase::addDatabase(sqlite ? "QSQLITE" : "QPSQL", c->m_name);
    {
        static std::once_flag registered;
        if (QCoreApplication::instance()) std::call_once(registered, [] { qAddPostRoutine(closeAllAtEnd); });
        auto& open = openConnections();
        std::lock_guard<std::mutex> lock(open.mutex);
        open.names.insert(c->m_name);
    }
    if (!qdb.isValid())
        throw DbError(dberr::ConnectionFailed, QStringLiteral("Provider cannot be found. It may not be properly installed."),
                      QString(), QString());
    if (sqlite) {
        qdb.setDatabaseName(c->m_info.dataSource);
        qdb.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=10000"));
    } else {
        qdb.setHostName(c->m_info.host);
        qdb.setPort(c->m_info.port);
        qdb.setDatabaseName(c->m_info.database);
        qdb.setUserName(c->m_info.user);
        qdb.setPassword(c->m_info.password);
        qdb.setConnectOptions(QStringLiteral("connect_timeout=5"));
    }
    if (!qdb.open()) {
        QSqlError err = qdb.lastError();
        qdb = QSqlDatabase();
        c->close();
        throw DbError(dberr::ConnectionFailed, (err.databaseText().isEmpty() ? err.text() : err.databaseText()).trimmed(),
                      err.nativeErrorCode(), QString());
    }
    if (sqlite) {
        c->exec(QStringLiteral("PRAGMA foreign_keys = ON"));
        c->exec(QStringLiteral("PRAGMA journal_mode = WAL"));
    } else if (!c->m_info.schema.isEmpty()) {
        // The name was checked to be a plain identifier when the string was read.
        c->exec(QStringLiteral("SET search_path TO %1, public").arg(c->m_info.schema));
    }
    return c;
}

Connection::~Connection() { close(); }

bool Connection::isOpen() const {
    return !m_name.isEmpty() && !g_closedAtEnd && QSqlDatabase::contains(m_name) && QSqlDatabase::database(m_name, false).isOpen();
}

void Connection::close() {
    if (m_name.isEmpty()) return;
    if (g_closedAtEnd) {
        m_name.clear(); // closed already, when the program ended
        return;
    }
    {
        QSqlDatabase qdb = QSqlDatabase::database(m_name, false);
        if (qdb.isOpen()) qdb.close();
    }
    QSqlDatabase::removeDatabase(m_name);
    {
        auto& open = openConnections();
        std::lock_guard<std::mutex> lock(open.mutex);
        open.names.erase(m_name);
    }
    m_name.clear();
}

QSqlDatabase Connection::database() const { return QSqlDatabase::database(m_name, false); }

QSqlQuery Connection::exec(const QString& sql, const Params& params) {
    if (!isOpen()) throw DbError(dberr::ConnectionFailed, QStringLiteral("Operation is not allowed when the object is closed."),
                                 QString(), sql);
    if (engine() == Engine::SQLite && m_transactionDepth == 0) {
        // Another connection may have changed the schema: SQLite notices that only when a
        // statement runs, after the next one was prepared on the old column list. Running
        // this tiny read first brings the schema up to date.
        QSqlQuery refresh(database());
        refresh.exec(QStringLiteral("SELECT 1 FROM sqlite_master LIMIT 1"));
    }
    QSqlQuery q(database());
    q.setForwardOnly(true);
    if (params.empty()) {
        if (!q.exec(sql)) raise(q.lastError(), sql);
        return q;
    }
    if (!q.prepare(sql)) raise(q.lastError(), sql);
    for (const QVariant& p : params) q.addBindValue(bindable(p));
    if (!q.exec()) raise(q.lastError(), sql);
    return q;
}

std::vector<Row> Connection::select(const QString& sql, const Params& params) {
    QSqlQuery q = exec(sql, params);
    std::vector<Row> rows;
    while (q.next()) rows.emplace_back(q.record());
    return rows;
}

std::optional<Row> Connection::selectOne(const QString& sql, const Params& params) {
    QSqlQuery q = exec(sql, params);
    if (q.next()) return Row(q.record());
    return std::nullopt;
}

QVariant Connection::scalar(const QString& sql, const Params& params) {
    QSqlQuery q = exec(sql, params);
    if (q.next()) return q.value(0);
    return QVariant();
}

int Connection::execute(const QString& sql, const Params& params) {
    QSqlQuery q = exec(sql, params);
    return q.numRowsAffected();
}

qint64 Connection::insert(const QString& table, const QString& idColumn, const ColumnValues& values) {
    QStringList columns, marks;
    Params params;
    for (const auto& [column, value] : values) {
        columns << column;
        marks << QStringLiteral("?");
        params.push_back(value);
    }
    QString sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3) RETURNING %4")
                      .arg(table, columns.join(", "), marks.join(", "), idColumn);
    if (values.empty()) sql = QStringLiteral("INSERT INTO %1 DEFAULT VALUES RETURNING %2").arg(table, idColumn);
    QSqlQuery q = exec(sql, params);
    if (!q.next()) throw DbError(dberr::StatementFailed, QStringLiteral("The insert returned no new ID."), QString(), sql);
    return q.value(0).toLongLong();
}

void Connection::beginTransaction() {
    if (m_transactionDepth++ > 0) return;
    if (!database().transaction()) {
        m_transactionDepth = 0;
        raise(database().lastError(), QStringLiteral("BEGIN TRANSACTION"));
    }
}

void Connection::commit() {
    if (m_transactionDepth == 0) return;
    if (--m_transactionDepth > 0) return;
    if (!database().commit()) {
        QSqlError err = database().lastError();
        database().rollback();
        raise(err, QStringLiteral("COMMIT"));
    }
}

void Connection::rollback() {
    if (m_transactionDepth == 0) return;
    // An inner failure undoes the whole transaction: the outer level sees it fail too.
    m_transactionDepth = 0;
    database().rollback();
}

bool Connection::tableExists(const QString& table) {
    if (engine() == Engine::SQLite) {
        return scalar(QStringLiteral("SELECT COUNT(*) FROM sqlite_master WHERE type IN ('table','view') AND name = ? COLLATE NOCASE"),
                      {table}).toInt() > 0;
    }
    // to_regclass follows the search path and folds the name as an unquoted identifier.
    static const QRegularExpression plainName(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    if (!plainName.match(table).hasMatch()) return false;
    return !scalar(QStringLiteral("SELECT to_regclass(?)::text"), {table.toLower()}).toString().isEmpty();
}

bool Connection::columnExists(const QString& table, const QString& column) {
    if (engine() == Engine::SQLite) {
        return scalar(QStringLiteral("SELECT COUNT(*) FROM pragma_table_info(?) WHERE name = ? COLLATE NOCASE"),
                      {table, column}).toInt() > 0;
    }
    if (!tableExists(table)) return false;
    return scalar(QStringLiteral("SELECT COUNT(*) FROM pg_attribute WHERE attrelid = to_regclass(?) "
                                 "AND attname = ? AND attnum > 0 AND NOT attisdropped"),
                  {table.toLower(), column.toLower()}).toInt() > 0;
}

} // namespace brv::db
