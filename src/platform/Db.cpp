#include "platform/Db.h"


#include "platform/Characters.h"
#include "platform/TextParts.h"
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
#include <map>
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
    std::map<QString, Connection*> names;
    void closeAll() {
        std::lock_guard<std::mutex> lock(mutex);
        for (const auto& [name, connection] : names) {
            // Its kept statements go while their driver is still there.
            if (connection) connection->dropKeptStatements();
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

// The server's message without what may quote a value: PostgreSQL's detail, hint and
// statement lines (the row's values, the statement as the server ran it, with its values),
// and the quoted piece a message about one value ends with ("invalid input syntax for type
// integer: \"...\"", "at or near \"...\""). What is left names the fault, not the value.
QString serverMessage(const QSqlError& error) {
    QString text = error.databaseText().isEmpty() ? error.text() : error.databaseText();
    for (const char* mark : {"DETAIL:", "HINT:", "LINE ", "CONTEXT:", "QUERY:"}) {
        const int at = text.indexOf(QLatin1String(mark));
        if (at >= 0) text = text.left(at);
    }
    static const QRegularExpression quotedValue(QStringLiteral("(: |at or near )\"[^\n]*"));
    text.replace(quotedValue, QStringLiteral("\\1(the value is not shown)"));
    return text;
}

// Errors that end the server session even where the driver still counts the link as open:
// PostgreSQL's connection exceptions (class 08) and the ends of a session by the server
// (administrator command, crash, shutdown).
bool sessionEnded(const QSqlError& error) {
    const QString code = error.nativeErrorCode();
    return code.startsWith(QLatin1String("08")) || code == QLatin1String("57P01") || code == QLatin1String("57P02") ||
           code == QLatin1String("57P03");
}

// The messages of a connection that went away.
QString lostText(bool reopened, const QString& reason = QString()) {
    if (reopened)
        return QStringLiteral("The connection to the database was lost and has been re-established. "
                              "What was being saved when it was lost has not been saved; please try again.");
    QString text = QStringLiteral("The connection to the database was lost and could not be re-established");
    const QString why = reason.trimmed().section(QLatin1Char('\n'), 0, 0).trimmed();
    if (!why.isEmpty()) text += QStringLiteral(" (") + why + QStringLiteral(")");
    return text + QStringLiteral(". Please check the network and the database server, then try again.");
}

// What the data layer knows of the declared tables: lower-case table, lower-case column, its
// name as declared and its width.
struct Declarations {
    std::mutex mutex;
    QHash<QString, QHash<QString, std::pair<QString, int>>> columns;
    std::atomic<int> generation{0};
};

Declarations& declarations() {
    static Declarations d;
    return d;
}

std::optional<std::pair<QString, int>> declaredColumn(const QString& table, const QString& column) {
    auto& d = declarations();
    std::lock_guard<std::mutex> lock(d.mutex);
    const auto t = d.columns.constFind(table.toLower());
    if (t == d.columns.constEnd()) return std::nullopt;
    const auto c = t->constFind(column.toLower());
    if (c == t->constEnd()) return std::nullopt;
    return *c;
}

// The pieces of a list separated by commas at its own level (not inside parentheses or
// quotes), from `from` up to the closing parenthesis of the level or a stop word at it.
// `end` is where the list ended. Nothing when the text does not close the list.
struct ListPieces {
    QStringList pieces;
    qsizetype end = -1;
};

ListPieces splitList(const QString& sql, qsizetype from, bool closedByParenthesis) {
    ListPieces out;
    int depth = 0;
    bool quoted = false;
    qsizetype start = from;
    static const QRegularExpression stopWord(QStringLiteral("^\\s(WHERE|RETURNING|FROM)\\b"),
                                             QRegularExpression::CaseInsensitiveOption);
    for (qsizetype i = from; i <= sql.size(); ++i) {
        const QChar ch = i < sql.size() ? sql.at(i) : QChar();
        if (quoted) {
            if (ch == QLatin1Char('\'')) quoted = false;
            continue;
        }
        if (i == sql.size()) {
            if (closedByParenthesis) return {};
            out.pieces << sql.mid(start, i - start);
            out.end = i;
            return out;
        }
        if (ch == QLatin1Char('\'')) {
            quoted = true;
        } else if (ch == QLatin1Char('(')) {
            ++depth;
        } else if (ch == QLatin1Char(')')) {
            if (depth == 0) {
                if (!closedByParenthesis) return {};
                out.pieces << sql.mid(start, i - start);
                out.end = i;
                return out;
            }
            --depth;
        } else if (ch == QLatin1Char(',') && depth == 0) {
            out.pieces << sql.mid(start, i - start);
            start = i + 1;
        } else if (!closedByParenthesis && depth == 0 && ch.isSpace() &&
                   stopWord.match(QStringView(sql).mid(i)).hasMatch()) {
            out.pieces << sql.mid(start, i - start);
            out.end = i;
            return out;
        }
    }
    return {};
}

// The placeholders of a piece of a statement, outside quoted texts.
int placeholdersIn(const QString& piece) {
    int n = 0;
    bool quoted = false;
    for (const QChar ch : piece) {
        if (ch == QLatin1Char('\'')) quoted = !quoted;
        else if (!quoted && ch == QLatin1Char('?')) ++n;
    }
    return n;
}

// The statement's table and, for each value bound straight into a column, the value's
// position and the column: "INSERT INTO t (a, b) VALUES (?, ?) ..." and
// "UPDATE t SET a = ?, b = ? WHERE ...". Other shapes map nothing.
struct StatementColumns {
    QString table;
    std::vector<std::pair<int, QString>> columns;
};

StatementColumns mapStatement(const QString& sql) {
    static const QRegularExpression insert(QStringLiteral("^\\s*INSERT\\s+INTO\\s+(\\w+)\\s*\\(([^()']*)\\)\\s*VALUES\\s*\\("),
                                           QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression update(QStringLiteral("^\\s*UPDATE\\s+(\\w+)\\s+SET\\s+"),
                                           QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression assignment(QStringLiteral("^\\s*(\\w+)\\s*=\\s*\\?\\s*$"));
    StatementColumns out;
    if (const auto m = insert.match(sql); m.hasMatch()) {
        const QStringList names = m.captured(2).split(QLatin1Char(','));
        out.table = m.captured(1);
        int param = 0;
        // One list of values per row: "VALUES (?, ?), (?, ?)".
        for (qsizetype from = m.capturedEnd(0);;) {
            const ListPieces values = splitList(sql, from, true);
            if (values.end < 0 || values.pieces.size() != names.size()) return {};
            for (qsizetype i = 0; i < names.size(); ++i) {
                const QString value = values.pieces[i].trimmed();
                if (value == QLatin1String("?")) out.columns.push_back({param, names[i].trimmed()});
                param += placeholdersIn(values.pieces[i]);
            }
            static const QRegularExpression nextRow(QStringLiteral("^\\s*,\\s*\\("));
            const auto next = nextRow.match(QStringView(sql).mid(values.end + 1));
            if (!next.hasMatch()) return out;
            from = values.end + 1 + next.capturedEnd(0);
        }
    }
    if (const auto m = update.match(sql); m.hasMatch()) {
        const ListPieces sets = splitList(sql, m.capturedEnd(0), false);
        if (sets.end < 0) return {};
        out.table = m.captured(1);
        int param = 0;
        for (const QString& piece : sets.pieces) {
            if (const auto a = assignment.match(piece); a.hasMatch()) out.columns.push_back({param, a.captured(1)});
            param += placeholdersIn(piece);
        }
    }
    return out;
}


// "SELECT *" or "SELECT t.*, ...": the statement's columns are the table's.
bool readsEveryColumn(const QString& sql) {
    static const QRegularExpression every(QStringLiteral("(SELECT|,)\\s*(\\w+\\.)?\\*"), QRegularExpression::CaseInsensitiveOption);
    return every.match(sql).hasMatch();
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

bool isLockedByAnotherWriter(const ProcError& e) {
    // SQLite's codes are numbers whose low byte is the primary code (5 busy, 6 locked);
    // PostgreSQL's are five-character states and never match.
    const QString& code = e.nativeCode();
    bool number = false;
    const int value = code.toInt(&number);
    if (!number || code.size() > 4 || value < 0) return false;
    return (value & 0xFF) == 5 || (value & 0xFF) == 6;
}

namespace {
// The code of the data layer's refusal of a save over a record that is gone, in the place of
// a driver's code: the support log names it, and no driver gives such a text.
const QString kRecordGoneCode = QStringLiteral("desk:no row");
} // namespace

ProcError recordGoneError() {
    return ProcError(3021,
                     QStringLiteral("Either BOF or EOF is True, or the current record has been deleted. "
                                    "Requested operation requires a current record."),
                     kRecordGoneCode);
}

bool isRecordGone(const ProcError& e) { return e.nativeCode() == kRecordGoneCode; }

int changedOrGone(int rows) {
    if (rows <= 0) throw recordGoneError();
    return rows;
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
        open.names[c->m_name] = c.get();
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
    c->setUpSession();
    return c;
}

void Connection::setUpSession() {
    if (engine() == Engine::SQLite) {
        // Names compare without regard to case for every letter, as on PostgreSQL.
        QSqlDatabase qdb = database();
        InstallSqliteTextRules(qdb);
        exec(QStringLiteral("PRAGMA foreign_keys = ON"));
        exec(QStringLiteral("PRAGMA journal_mode = WAL"));
        // The desk's own memory stays small whatever the size of the file: a page cache of
        // 16 MB, which holds the pages of a large logbook's indexes that searches walk, and no
        // memory map of the file (a map shows every page a list has touched as the desk's
        // own memory, up to the whole file). Pages beyond the cache come from the system's
        // file cache.
        exec(QStringLiteral("PRAGMA cache_size = -16384"));
        exec(QStringLiteral("PRAGMA mmap_size = 0"));
        return;
    }
    // The desk's statements are short reads and writes: compiling them to machine code
    // costs more than it saves, and the sort of a long list is done in memory.
    exec(QStringLiteral("SET work_mem = '32MB'"));
    try {
        exec(QStringLiteral("SET jit = off"));
    } catch (const DbError&) {
        // A server without compilation to machine code.
    }
    // A desk's server keeps its data in memory or on solid-state disks, where a page read
    // out of order costs little more than one read in order: the planner then walks an
    // index in a list's order, and the first rows of a long list come at once.
    exec(QStringLiteral("SET random_page_cost = 1.1"));
    // A backslash in a literal is itself, as on SQLite, whatever the server's own setting:
    // the escape character of the LIKE searches is one backslash on both engines.
    exec(QStringLiteral("SET standard_conforming_strings = on"));
    // The name was checked to be a plain identifier when the string was read.
    if (!m_info.schema.isEmpty()) exec(QStringLiteral("SET search_path TO %1, public").arg(m_info.schema));
}

bool Connection::linkAlive() const {
    if (m_name.isEmpty() || g_closedAtEnd || !QSqlDatabase::contains(m_name)) return false;
    return QSqlDatabase::database(m_name, false).isOpen();
}

void Connection::reopen() {
    // The server forgot the session's prepared statements with the session.
    dropKeptStatements();
    QSqlDatabase qdb = database();
    if (qdb.isOpen()) qdb.close();
    if (!qdb.open()) {
        const QSqlError err = qdb.lastError();
        throw DbError(dberr::ConnectionFailed, lostText(false, serverMessage(err)), err.nativeErrorCode(), m_lastSql);
    }
    const QString last = m_lastSql;
    try {
        setUpSession();
    } catch (const DbError& e) {
        m_lastSql = last;
        throw DbError(dberr::ConnectionFailed, lostText(false, e.description()), e.nativeCode(), last);
    }
    m_lastSql = last;
}

void Connection::raiseLostInTransaction(const QString& nativeCode, const QString& sql) {
    // The server undid the transaction with the link: every open level is spoilt, and no
    // statement of it runs on the new link (it would run outside any transaction).
    for (size_t i = 0; i < m_levels.size(); ++i) m_levels[i] = true;
    raiseLost(nativeCode, sql, true);
}

void Connection::raiseLost(const QString& nativeCode, const QString& sql, bool inTransaction) {
    bool reopened = false;
    QString reason;
    try {
        reopen();
        reopened = true;
    } catch (const DbError& e) {
        reason = e.description();
    }
    // Set only now: the reopen's own session set-up must not be refused as part of the
    // spoilt transaction.
    if (inTransaction) m_lostInTransaction = true;
    m_lastSql = sql;
    throw DbError(dberr::ConnectionFailed, reopened ? lostText(true) : reason, nativeCode, sql);
}

namespace {
// The connections of this thread with a transaction open: a box shown meanwhile would hold it.
thread_local int t_openTransactions = 0;
// Wiring set once by the UI service, not state: it stays through the resets between tests.
std::function<void()>& lastTransactionEndedHook() {
    static std::function<void()> hook;
    return hook;
}
// After the thread's last open transaction ended by its own commit or rollback (never while an
// exception passes): what waited for it (the boxes held meanwhile) goes on.
void lastTransactionEnded() {
    if (t_openTransactions == 0 && lastTransactionEndedHook()) lastTransactionEndedHook()();
}
} // namespace

int OpenTransactionsOnThisThread() { return t_openTransactions; }
void SetLastTransactionEndedHook(std::function<void()> hook) { lastTransactionEndedHook() = std::move(hook); }

Connection::~Connection() { close(); }

bool Connection::isOpen() const { return !m_name.isEmpty() && !g_closedAtEnd && QSqlDatabase::contains(m_name); }

void Connection::close() {
    if (m_name.isEmpty()) return;
    dropKeptStatements();
    if (!m_levels.empty()) --t_openTransactions;
    m_levels.clear();
    m_lostInTransaction = false;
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

Params Connection::boundValues(const QString& sql, const Params& params) {
    Params values;
    values.reserve(params.size());
    for (const QVariant& p : params) {
        // NUL ends a text on the way to PostgreSQL; no box holds one on purpose.
        if (p.typeId() == QMetaType::QString && p.toString().contains(QChar(0)))
            values.emplace_back(p.toString().remove(QChar(0)));
        else
            values.push_back(bindable(p));
    }
    const QString head = sql.left(8).trimmed();
    if (!head.startsWith(QLatin1String("INSERT"), Qt::CaseInsensitive) &&
        !head.startsWith(QLatin1String("UPDATE"), Qt::CaseInsensitive))
        return values;
    const int generation = declarations().generation.load();
    if (m_declarationsSeen != generation) {
        m_boundColumns.clear();
        m_declarationsSeen = generation;
    }
    auto found = m_boundColumns.constFind(sql);
    if (found == m_boundColumns.constEnd()) {
        if (m_boundColumns.size() > 2000) m_boundColumns.clear(); // statements built with long IN lists
        std::vector<BoundColumn> columns;
        const StatementColumns mapped = mapStatement(sql);
        for (const auto& [param, column] : mapped.columns) {
            const auto declared = declaredColumn(mapped.table, column);
            if (declared && declared->second > 0)
                columns.push_back({param, mapped.table, declared->first, declared->second});
        }
        found = m_boundColumns.insert(sql, columns);
    }
    for (const BoundColumn& bound : *found) {
        if (bound.param >= int(values.size())) continue;
        const QVariant& v = values[size_t(bound.param)];
        if (v.typeId() != QMetaType::QString) continue;
        const QString text = v.toString();
        const qsizetype length = CharacterCount(text);
        if (length <= bound.width) continue;
        DbError refused(dberr::StatementFailed,
                        QStringLiteral("The value for %1 is longer than the %2 characters it can hold.")
                            .arg(bound.column)
                            .arg(bound.width),
                        QString(), sql);
        refused.setRefusedText({bound.table, bound.column, bound.width, length, text});
        throw refused;
    }
    return values;
}

void Connection::checkWidths(const QString& sql, const Params& params) { (void)boundValues(sql, params); }

QSqlQuery Connection::exec(const QString& sql, const Params& params) { return run(sql, params, false); }

void Connection::dropKeptStatements() {
    m_kept.clear();
    m_keptGeneration = g_schemaGeneration.loadAcquire();
}

QSqlQuery Connection::keptStatement(const QString& sql, bool* prepared) {
    // A schema change may change what a kept statement reads: they are prepared anew.
    if (m_keptGeneration != g_schemaGeneration.loadAcquire()) dropKeptStatements();
    auto found = m_kept.find(sql);
    if (found != m_kept.end()) {
        found->second.used = ++m_keptUses;
        *prepared = true;
        return found->second.query;
    }
    // Making room never releases a statement inside a transaction, where a release could
    // fail with the transaction.
    if (int(m_kept.size()) >= kKeptStatements && m_levels.empty()) {
        auto oldest = m_kept.begin();
        for (auto it = m_kept.begin(); it != m_kept.end(); ++it)
            if (it->second.used < oldest->second.used) oldest = it;
        m_kept.erase(oldest);
    }
    QSqlQuery q(database());
    q.setForwardOnly(true);
    *prepared = q.prepare(sql);
    if (*prepared) m_kept[sql] = {q, ++m_keptUses};
    return q;
}

void Connection::forgetKeptStatement(const QString& sql) { m_kept.erase(sql); }

void Connection::checkCanRun(const QString& sql) {
    m_lastSql = sql;
    if (!isOpen()) throw DbError(dberr::ConnectionFailed, QStringLiteral("Operation is not allowed when the object is closed."),
                                 QString(), sql);
    if (m_reading)
        throw DbError(dberr::StatementFailed, QStringLiteral("A statement ran while a read of the connection was still open."),
                      QString(), sql);
}

QSqlQuery Connection::run(const QString& sql, const Params& params, bool keep) {
    checkCanRun(sql);
    if (m_lostInTransaction) {
        if (!m_levels.empty()) {
            m_levels.back() = true;
            throw DbError(dberr::ConnectionFailed, lostText(linkAlive()), QString(), sql);
        }
        m_lostInTransaction = false;
    }
    // Kept statements prepared for an earlier schema go first: releasing them may be what
    // tells that the link is gone.
    if (keep && m_keptGeneration != g_schemaGeneration.loadAcquire()) dropKeptStatements();
    Params values;
    try {
        values = boundValues(sql, params);
    } catch (const DbError&) {
        if (!m_levels.empty()) m_levels.back() = true;
        throw;
    }
    if (!linkAlive()) {
        // Lost since the last statement: a transaction went with it; otherwise open it again.
        if (!m_levels.empty()) raiseLostInTransaction(QString(), sql);
        reopen();
        m_lastSql = sql;
    }
    refreshSchemaIfChanged();
    // Only statements with values are kept: one without runs in a single exchange anyway. On
    // SQLite a statement that reads every column ("SELECT *") is prepared anew each time:
    // SQLite prepares a kept one again by itself after a schema change, and Qt's driver would
    // then read more columns than it made room for.
    keep = keep && !values.empty() && !(engine() == Engine::SQLite && readsEveryColumn(sql));
    if (engine() == Engine::SQLite)
        for (QVariant& v : values) v = SqliteBindable(v);
    auto attempt = [&](QSqlQuery& q) {
        if (keep) {
            bool prepared = false;
            q = keptStatement(sql, &prepared);
            if (!prepared) return false;
            for (int i = 0; i < int(values.size()); ++i) q.bindValue(i, values[size_t(i)]);
            return q.exec();
        }
        q = QSqlQuery(database());
        q.setForwardOnly(true);
        if (values.empty()) return q.exec(sql);
        if (!q.prepare(sql)) return false;
        for (const QVariant& p : values) q.addBindValue(p);
        return q.exec();
    };
    QSqlQuery q;
    if (!attempt(q)) {
        QSqlError error = q.lastError();
        bool done = false;
        // A kept statement the server no longer holds as prepared (dropped, or planned for a
        // table another workstation has changed since) is prepared anew, outside a
        // transaction at once.
        if (keep && engine() == Engine::PostgreSQL && linkAlive() &&
            (error.nativeErrorCode() == QLatin1String("26000") || error.nativeErrorCode() == QLatin1String("0A000"))) {
            forgetKeptStatement(sql);
            if (m_levels.empty()) {
                done = attempt(q);
                if (!done) error = q.lastError();
            }
        }
        if (!done) {
            if (linkAlive() && !(engine() == Engine::PostgreSQL && sessionEnded(error))) {
                if (!m_levels.empty()) m_levels.back() = true;
                raise(error, sql);
            }
            // The link went while the statement ran. Inside a transaction it is reported, never
            // run again; outside one it runs once more on a new link.
            q = QSqlQuery();
            if (!m_levels.empty()) raiseLostInTransaction(error.nativeErrorCode(), sql);
            reopen();
            m_lastSql = sql;
            if (!attempt(q)) raise(q.lastError(), sql);
        }
    }
    if (isSchemaChange(sql)) m_schemaSeen = g_schemaGeneration.fetchAndAddOrdered(1) + 1;
    return q;
}

std::vector<Row> Connection::select(const QString& sql, const Params& params) {
    // A row that fails after the first is the statement's failure, never the end of its rows.
    std::vector<Row> rows;
    readRows(sql, params, true, [&](const QSqlQuery& q) { rows.emplace_back(RecordAsStored(q)); });
    return rows;
}

std::optional<Row> Connection::selectOne(const QString& sql, const Params& params) {
    QSqlQuery q = run(sql, params, true);
    std::optional<Row> row;
    if (q.next()) row = Row(RecordAsStored(q));
    // A kept statement is done with: SQLite ends its read, PostgreSQL drops the rest.
    q.finish();
    return row;
}

qint64 Connection::forEach(const QString& sql, const Params& params, const std::function<void(const Row&)>& fn) {
    return readRows(sql, params, false, [&](const QSqlQuery& q) { fn(Row(RecordAsStored(q))); });
}

qint64 Connection::forEachQuery(const QString& sql, const Params& params, const std::function<void(const QSqlQuery&)>& fn) {
    return readRows(sql, params, true, fn);
}

qint64 Connection::readRows(const QString& sql, const Params& params, bool keep,
                            const std::function<void(const QSqlQuery&)>& fn) {
    QSqlQuery q = run(sql, params, keep);
    qint64 count = 0;
    m_reading = true;
    try {
        while (q.next()) {
            ++count;
            fn(q);
        }
    } catch (...) {
        m_reading = false;
        q.finish();
        throw;
    }
    m_reading = false;
    if (q.lastError().isValid()) {
        const QSqlError error = q.lastError();
        q = QSqlQuery();
        // Rows were handed on already: a read that lost its link is reported, never run again.
        if ((!linkAlive() || (engine() == Engine::PostgreSQL && sessionEnded(error))) && isOpen()) {
            if (!m_levels.empty()) raiseLostInTransaction(error.nativeErrorCode(), sql);
            raiseLost(error.nativeErrorCode(), sql, false);
        }
        if (!m_levels.empty()) m_levels.back() = true;
        raise(error, sql);
    }
    q.finish();
    return count;
}

QVariant Connection::scalar(const QString& sql, const Params& params) {
    QSqlQuery q = run(sql, params, true);
    QVariant value;
    if (q.next()) value = ValueAsStored(q, 0);
    q.finish();
    return value;
}

int Connection::execute(const QString& sql, const Params& params) {
    QSqlQuery q = run(sql, params, true);
    const int changed = q.numRowsAffected();
    q.finish();
    return changed;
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
    QSqlQuery q = run(sql, params, true);
    if (!q.next()) throw DbError(dberr::StatementFailed, QStringLiteral("The insert returned no new ID."), QString(), sql);
    const qint64 id = q.value(0).toLongLong();
    q.finish();
    return id;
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
        ++t_openTransactions;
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
        // The level stays open while COMMIT runs: a link lost then is a lost transaction, and
        // COMMIT is never run again on a new link (where it would commit nothing and succeed).
        try {
            control(QStringLiteral("COMMIT"));
        } catch (...) {
            m_levels.pop_back();
            --t_openTransactions;
            if (m_lostInTransaction) {
                m_lostInTransaction = false;
            } else if (linkAlive()) {
                QSqlQuery undo(database());
                undo.exec(QStringLiteral("ROLLBACK"));
            }
            throw;
        }
        m_levels.pop_back();
        --t_openTransactions;
        lastTransactionEnded();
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
    if (m_levels.empty()) --t_openTransactions;
    if (m_lostInTransaction) {
        // The server undid the whole transaction with the lost link; the new link has none.
        if (m_levels.empty()) {
            m_lostInTransaction = false;
            lastTransactionEnded();
        }
        return;
    }
    if (!linkAlive()) {
        if (level == 0) lastTransactionEnded();
        return;
    }
    QSqlQuery undo(database());
    if (level == 0) {
        undo.exec(QStringLiteral("ROLLBACK"));
        lastTransactionEnded();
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

QStringList Connection::userTables() {
    const QString sql =
        engine() == Engine::SQLite
            ? QStringLiteral("SELECT name FROM pragma_table_list WHERE schema = 'main' AND type = 'table' "
                             "AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\' ORDER BY name COLLATE NOCASE")
            : QStringLiteral("SELECT table_name FROM information_schema.tables WHERE table_schema = current_schema() "
                             "AND table_type = 'BASE TABLE' ORDER BY table_name");
    QStringList names;
    for (const Row& row : select(sql)) names << row.text(row.record().fieldName(0));
    return names;
}

QStringList Connection::tableColumns(const QString& table) {
    const QString sql =
        engine() == Engine::SQLite
            ? QStringLiteral("SELECT name FROM pragma_table_info(?) ORDER BY cid")
            : QStringLiteral("SELECT column_name FROM information_schema.columns WHERE table_schema = current_schema() "
                             "AND lower(table_name) = lower(?) ORDER BY ordinal_position");
    QStringList names;
    for (const Row& row : select(sql, {table})) names << row.text(row.record().fieldName(0));
    return names;
}

QString Connection::quotedName(const QString& name) const {
    return database().driver()->escapeIdentifier(name, QSqlDriver::TableName);
}

void SetDeclaredColumns(const std::vector<DeclaredColumn>& columns) {
    auto& d = declarations();
    std::lock_guard<std::mutex> lock(d.mutex);
    d.columns.clear();
    for (const DeclaredColumn& c : columns) d.columns[c.table.toLower()].insert(c.column.toLower(), {c.column, c.width});
    ++d.generation;
}

int declaredWidth(const QString& table, const QString& column) {
    const auto c = declaredColumn(table, column);
    return c ? c->second : 0;
}

bool declaresColumn(const QString& table, const QString& column) { return declaredColumn(table, column).has_value(); }

QString cutToColumn(const QString& table, const QString& column, const QString& text) {
    const int width = declaredWidth(table, column);
    return width > 0 ? CutToFit(text, width) : text;
}

StampCheck updateIfUnchanged(Connection& c, Update update, const QString& keyColumn, const QVariant& key, qint32 stamp) {
    update.assign(kMoveChangeStamp);
    const Statement s =
        update.where(Where(c.engine()).equals(keyColumn, key).add(QStringLiteral("COALESCE(RowVersion, 0) = ?"), {stamp}));
    if (c.execute(s) > 0) return StampCheck::Written;
    const bool present = c.selectOne(QStringLiteral("SELECT %1 FROM %2 WHERE %1 = ?").arg(keyColumn, update.table()), {key}).has_value();
    return present ? StampCheck::ChangedElsewhere : StampCheck::RowGone;
}

QString Connection::schemaName() {
    if (engine() == Engine::SQLite) return QString();
    return scalar(QStringLiteral("SELECT current_schema()")).toString();
}

} // namespace brv::db
