#include "platform/Db.h"

#include "platform/SqliteText.h"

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
// Raised by every schema change any connection of this program makes; an SQLite connection
// that has not seen the latest refreshes its schema once before its next statement.
QAtomicInt g_schemaGeneration;

bool isSchemaChange(const QString& sql) {
    const QString s = sql.trimmed();
    return s.startsWith(QLatin1String("CREATE"), Qt::CaseInsensitive) ||
           s.startsWith(QLatin1String("ALTER"), Qt::CaseInsensitive) ||
           s.startsWith(QLatin1String("DROP"), Qt::CaseInsensitive);
}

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

// The server's message without the detail lines PostgreSQL adds, which quote the values of
// the row (a key, a card number) that must not reach a box or a log.
QString serverMessage(const QSqlError& error) {
    QString text = error.databaseText().isEmpty() ? error.text() : error.databaseText();
    const int detail = text.indexOf(QLatin1String("DETAIL:"));
    if (detail >= 0) text = text.left(detail);
    return text;
}

[[noreturn]] void raise(const QSqlError& error, const QString& sql) {
    const QString text = serverMessage(error);
    long number = error.type() == QSqlError::ConnectionError ? dberr::ConnectionFailed : dberr::StatementFailed;
    throw DbError(number, text.trimmed(), error.nativeErrorCode(), sql);
}

QString savepointName(size_t level) { return QStringLiteral("brv_sp%1").arg(level); }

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

bool isDuplicateKey(const ProcError& e) {
    const QString& code = e.nativeCode();
    // PostgreSQL's unique_violation; SQLite's extended codes of a unique or primary key.
    if (code == QLatin1String("23505") || code == QLatin1String("2067") || code == QLatin1String("1555")) return true;
    return code == QLatin1String("19") && e.description().contains(QLatin1String("UNIQUE constraint failed"));
}

ProcError asDuplicateKeyError(const ProcError& e) {
    if (!isDuplicateKey(e)) return e;
    return ProcError(vberr::DuplicateKey,
                     QStringLiteral("The changes you requested to the table were not successful because they would create "
                                    "duplicate values in the index, primary key, or relationship. Change the data in the "
                                    "field or fields that contain duplicate data, remove the index, or redefine the index "
                                    "to permit duplicate entries and try again."),
                     e.nativeCode(), e.sql());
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

// ---- Builders -----------------------------------------------------------------------

QString placeholders(int n) {
    QStringList marks;
    for (int i = 0; i < n; ++i) marks << QStringLiteral("?");
    return marks.join(QStringLiteral(", "));
}

QString likePattern(const QString& text) {
    QString out;
    out.reserve(text.size() + 4);
    for (const QChar ch : text) {
        if (ch == '\\' || ch == '%' || ch == '_') out += '\\';
        out += ch;
    }
    return out;
}

Where& Where::add(const QString& condition, Params values) {
    m_conditions << condition;
    for (auto& v : values) m_params.push_back(std::move(v));
    return *this;
}

Where& Where::equals(const QString& column, const QVariant& value) { return add(column + QStringLiteral(" = ?"), {value}); }

Where& Where::in(const QString& column, const Params& values) {
    if (values.empty()) return add(QStringLiteral("1 = 0"));
    return add(QStringLiteral("%1 IN (%2)").arg(column, placeholders(int(values.size()))), values);
}

Where& Where::startsWith(const QString& column, const QString& text) {
    if (text.isEmpty()) return *this;
    if (m_engine == Engine::SQLite) {
        // A range on the column's own collation: the prefix index serves it, and the
        // collation compares without regard to case.
        return add(QStringLiteral("(%1 >= ? AND %1 < ?)").arg(column), {text, text + QChar(0xFFFF)});
    }
    // The prefix index of a case-insensitive column is on lower(column::text).
    return add(QStringLiteral("lower(%1::text) LIKE lower(?)").arg(column) + kLikeEscape, {likePattern(text) + "%"});
}

Where& Where::contains(const QString& column, const QString& text) {
    if (text.isEmpty()) return *this;
    return add(column + QStringLiteral(" LIKE ?") + kLikeEscape, {"%" + likePattern(text) + "%"});
}

Update& Update::set(const QString& column, const QVariant& value) {
    m_columns << column + QStringLiteral(" = ?");
    m_params.push_back(value);
    return *this;
}

Statement Update::where(const Where& condition) const {
    Statement s;
    s.sql = QStringLiteral("UPDATE %1 SET %2").arg(m_table, m_columns.join(QStringLiteral(", "))) + condition.clause();
    s.params = m_params;
    s.params.insert(s.params.end(), condition.params().begin(), condition.params().end());
    return s;
}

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
        throw DbError(dberr::ConnectionFailed, serverMessage(err).trimmed(), err.nativeErrorCode(), QString());
    }
    c->m_schemaSeen = g_schemaGeneration.loadAcquire();
    if (sqlite) {
        // Names compare without regard to case for every letter, as on PostgreSQL.
        InstallSqliteTextRules(qdb);
        c->exec(QStringLiteral("PRAGMA foreign_keys = ON"));
        c->exec(QStringLiteral("PRAGMA journal_mode = WAL"));
        // A larger page cache (64 MB) keeps a large logbook's indexes in memory.
        c->exec(QStringLiteral("PRAGMA cache_size = -65536"));
        // Reads go through a memory map of the file instead of a copy of each page: a list
        // of many rows scattered over a large table reads them at memory speed.
        c->exec(QStringLiteral("PRAGMA mmap_size = 4294967296"));
    } else {
        // The desk's statements are short reads and writes: compiling them to machine code
        // costs more than it saves, and the sort of a long list is done in memory.
        c->exec(QStringLiteral("SET work_mem = '32MB'"));
        try {
            c->exec(QStringLiteral("SET jit = off"));
        } catch (const DbError&) {
            // A server without compilation to machine code.
        }
        // A desk's server keeps its data in memory or on solid-state disks, where a page read
        // out of order costs little more than one read in order: the planner then walks an
        // index in a list's order, and the first rows of a long list come at once.
        c->exec(QStringLiteral("SET random_page_cost = 1.1"));
        // The name was checked to be a plain identifier when the string was read.
        if (!c->m_info.schema.isEmpty()) c->exec(QStringLiteral("SET search_path TO %1, public").arg(c->m_info.schema));
    }
    return c;
}

Connection::~Connection() { close(); }

bool Connection::isOpen() const {
    return !m_name.isEmpty() && !g_closedAtEnd && QSqlDatabase::contains(m_name) && QSqlDatabase::database(m_name, false).isOpen();
}

void Connection::close() {
    if (m_name.isEmpty()) return;
    m_levels.clear();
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

void Connection::refreshSchemaIfChanged() {
    // SQLite notices another connection's schema change only when a statement runs, after
    // the next statement was prepared on the old column list; one tiny read catches up.
    // Inside a transaction the schema cannot change under this connection.
    if (engine() != Engine::SQLite || !m_levels.empty()) return;
    const int generation = g_schemaGeneration.loadAcquire();
    if (m_schemaSeen == generation) return;
    m_schemaSeen = generation;
    QSqlQuery refresh(database());
    refresh.exec(QStringLiteral("SELECT 1 FROM sqlite_master LIMIT 1"));
}

QSqlQuery Connection::exec(const QString& sql, const Params& params) {
    m_lastSql = sql;
    if (!isOpen()) throw DbError(dberr::ConnectionFailed, QStringLiteral("Operation is not allowed when the object is closed."),
                                 QString(), sql);
    if (m_reading)
        throw DbError(dberr::StatementFailed, QStringLiteral("A statement ran while a read of the connection was still open."),
                      QString(), sql);
    refreshSchemaIfChanged();
    QSqlQuery q(database());
    q.setForwardOnly(true);
    const bool ok = params.empty() ? q.exec(sql) : [&] {
        if (!q.prepare(sql)) return false;
        for (const QVariant& p : params) q.addBindValue(bindable(p));
        return q.exec();
    }();
    if (!ok) {
        if (!m_levels.empty()) m_levels.back() = true;
        raise(q.lastError(), sql);
    }
    if (isSchemaChange(sql)) m_schemaSeen = g_schemaGeneration.fetchAndAddOrdered(1) + 1;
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

qint64 Connection::forEach(const QString& sql, const Params& params, const std::function<void(const Row&)>& fn) {
    QSqlQuery q = exec(sql, params);
    qint64 count = 0;
    m_reading = true;
    try {
        while (q.next()) {
            ++count;
            fn(Row(q.record()));
        }
    } catch (...) {
        m_reading = false;
        throw;
    }
    m_reading = false;
    if (q.lastError().isValid()) {
        if (!m_levels.empty()) m_levels.back() = true;
        raise(q.lastError(), sql);
    }
    return count;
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
    QStringList columns;
    Params params;
    for (const auto& [column, value] : values) {
        columns << column;
        params.push_back(value);
    }
    QString sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3) RETURNING %4")
                      .arg(table, columns.join(", "), placeholders(int(values.size())), idColumn);
    if (values.empty()) sql = QStringLiteral("INSERT INTO %1 DEFAULT VALUES RETURNING %2").arg(table, idColumn);
    QSqlQuery q = exec(sql, params);
    if (!q.next()) throw DbError(dberr::StatementFailed, QStringLiteral("The insert returned no new ID."), QString(), sql);
    return q.value(0).toLongLong();
}

void Connection::control(const QString& sql) {
    // Transaction statements leave the last data statement in place for the error reports.
    const QString last = m_lastSql;
    try {
        exec(sql);
    } catch (...) {
        m_lastSql = last;
        throw;
    }
    m_lastSql = last;
}

void Connection::beginTransaction(Lock lock) {
    if (m_levels.empty()) {
        const bool immediate = lock == Lock::Immediate && engine() == Engine::SQLite;
        control(immediate ? QStringLiteral("BEGIN IMMEDIATE") : QStringLiteral("BEGIN"));
    } else {
        control(QStringLiteral("SAVEPOINT ") + savepointName(m_levels.size()));
    }
    m_levels.push_back(false);
}

void Connection::commit() {
    if (m_levels.empty()) return;
    if (m_levels.back()) {
        rollback();
        throw DbError(dberr::StatementFailed,
                      QStringLiteral("The changes were undone because a statement among them failed."), QString(),
                      QStringLiteral("COMMIT"));
    }
    const size_t level = m_levels.size() - 1;
    if (level == 0) {
        m_levels.pop_back();
        try {
            control(QStringLiteral("COMMIT"));
        } catch (...) {
            QSqlQuery undo(database());
            undo.exec(QStringLiteral("ROLLBACK"));
            throw;
        }
        return;
    }
    try {
        control(QStringLiteral("RELEASE SAVEPOINT ") + savepointName(level));
    } catch (...) {
        rollback();
        throw;
    }
    m_levels.pop_back();
}

void Connection::rollback() {
    if (m_levels.empty()) return;
    const size_t level = m_levels.size() - 1;
    m_levels.pop_back();
    if (!isOpen()) return;
    QSqlQuery undo(database());
    if (level == 0) {
        undo.exec(QStringLiteral("ROLLBACK"));
        return;
    }
    // Back to the start of the level; the outer level goes on as if it had not begun.
    undo.exec(QStringLiteral("ROLLBACK TO SAVEPOINT ") + savepointName(level));
    undo.exec(QStringLiteral("RELEASE SAVEPOINT ") + savepointName(level));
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

QString Connection::schemaName() {
    if (engine() == Engine::SQLite) return QString();
    return scalar(QStringLiteral("SELECT current_schema()")).toString();
}

} // namespace brv::db
