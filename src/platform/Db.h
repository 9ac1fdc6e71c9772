// The data layer: connections chosen by an ADO-style connection string, statements with
// bound parameters, typed reads with the desk's rules for Null and overflow, inserts that
// return their new ID, transactions whose inner levels are savepoints, streaming reads, the
// builders of conditions and updates every area shares, and table and column existence
// answered per engine. The connection keeps its last statement, with placeholders and never
// values, for the error reports. A connection whose server went away is opened again on its
// next use. Bound text loses its NUL characters, and an insert or update that would put a
// longer text into a declared column than it holds is refused, naming the column. Rows an
// editor rewrites whole keep a change stamp, so that a save over another desk's change is
// refused instead of undoing it.
#pragma once
#include "platform/VbError.h"

#include <QHash>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace brv::db {

enum class Engine { SQLite, PostgreSQL };

// The pieces of a connection string such as
//   "Provider=SQLite;Data Source=/path/desk.db"  or
//   "Provider=PostgreSQL;Host=h;Port=5432;Database=d;User ID=u;Password=p;Schema=s".
struct ConnectionInfo {
    Engine engine = Engine::SQLite;
    QString dataSource; // SQLite file
    QString host;
    int port = 5432;
    QString database;
    QString user;
    QString password;
    QString schema;     // PostgreSQL schema to work in (search path), optional
    QString error;      // why the text could not be understood; empty when it could
    bool valid() const { return error.isEmpty(); }
};

ConnectionInfo parseConnectionString(const QString& text);
// The connection string with its password blanked, for messages and logs.
QString blankPassword(const QString& text);

// A statement that failed on the server: the driver's error number and text and the statement.
class DbError : public ProcError {
public:
    DbError(long number, const QString& description, const QString& nativeCode, const QString& sql)
        : ProcError(number, description, nativeCode, sql) {}
};

// A unique key refused the row: PostgreSQL's unique_violation, SQLite's unique constraint.
bool isDuplicateKey(const ProcError& error);
// Another connection held SQLite's write lock beyond the busy wait (SQLite's busy or locked,
// with any extended code): the statement wrote nothing. PostgreSQL waits for a row lock
// instead, and the desk sets no lock time-out there, so no PostgreSQL error counts.
bool isLockedByAnotherWriter(const ProcError& error);
// Such a failure as the desk's duplicate-key error (3022, with its long-standing text); any
// other error as it is.
ProcError asDuplicateKeyError(const ProcError& error);

// A save over a stored record that found no row to change: another workstation deleted the
// record, or the window lost its key. Raised inside the save's transaction, so that nothing
// of the save stays; its number and text are the classic "no current record" (3021), and the
// error boxes say it in plain words. `recordGone` tells it from other errors of that number.
ProcError recordGoneError();
bool isRecordGone(const ProcError& error);
// The rows a save's update by key changed; raises recordGoneError when it changed none.
int changedOrGone(int rows);

// One row of a long read, its columns by place.
class RowValues {
public:
    virtual ~RowValues() = default;
    virtual bool isNull(int column) const = 0;
    // Text; NULL gives "".
    virtual QString text(int column) const = 0;
    // A whole number; NULL gives 0.
    virtual qint64 integer(int column) const = 0;
    // The value as the engine holds it (NULL: a null QVariant).
    virtual QVariant value(int column) const = 0;
    // The text as UTF-8 straight from the engine (NULL: empty), valid until the next row;
    // false where the engine hands over no such text (text() then converts).
    virtual bool utf8(int column, QByteArrayView* text) const {
        (void)column;
        (void)text;
        return false;
    }
};

// The strict conversions of a value, as Row's reads make them: Null raises "Invalid use of
// Null", a value out of range "Overflow", a text that is no number "Type mismatch".
bool booleanOf(const QVariant& v);
qint16 int16Of(const QVariant& v);
qint32 int32Of(const QVariant& v);
double dblOf(const QVariant& v);

// One row of a result, read by column name (any letter case) with the desk's conversions.
// A row or value of a query as the database holds it: Qt's PostgreSQL driver reads a text that
// begins with U+FEFF without that character (its UTF-8 decoding takes it for a byte order mark).
QSqlRecord RecordAsStored(const QSqlQuery& q);
QVariant ValueAsStored(const QSqlQuery& q, int column);
// A text read from the engine's UTF-8, a U+FEFF at its start kept.
QString TextOfUtf8(QByteArrayView utf8);
// A value as Qt's SQLite driver binds it so that SQLite stores it as given: the driver binds a
// text as UTF-16, and SQLite takes a U+FEFF or U+FFFE that begins it for a byte order mark (it
// drops the one and reads the text byte-swapped after the other); such a text goes with a U+FEFF
// in front, which SQLite takes as the mark instead.
QVariant SqliteBindable(const QVariant& value);

class Row {
public:
    Row() = default;
    explicit Row(QSqlRecord record) : m_record(std::move(record)) {}
    bool has(const QString& column) const { return m_record.indexOf(column) >= 0; }
    // The raw value; a column the row lacks raises the "item not found" error.
    QVariant value(const QString& column) const;
    bool isNull(const QString& column) const { return value(column).isNull(); }
    // Text; Null gives "".
    QString text(const QString& column) const;
    // Strict conversions: Null raises "Invalid use of Null", a value out of range "Overflow".
    bool boolean(const QString& column) const;
    // A yes/no column as the desk reads it: empty counts as no.
    bool flag(const QString& column) const { return !isNull(column) && boolean(column); }
    qint16 int16(const QString& column) const;
    qint32 int32(const QString& column) const;
    double dbl(const QString& column) const;
    const QSqlRecord& record() const { return m_record; }

private:
    QSqlRecord m_record;
};

using Params = std::vector<QVariant>;
using ColumnValues = std::vector<std::pair<QString, QVariant>>;

// The query of an SQLite trigram table for the rows whose text (ASCII letters in lower case)
// holds every run of three or more ASCII characters of the text, each character in its
// lower case; "" when the text has no such run.
QString trigramQuery(const QString& text);

// "?, ?, ?": n placeholders for an IN list.
QString placeholders(int n);

// A LIKE pattern that matches the text literally: "\\", "%" and "_" are escaped with "\\",
// the one escape character of both engines (kLikeEscape). The areas search through
// Where::contains and Where::startsWith, which use the two; no area writes a LIKE of its own.
QString likePattern(const QString& text);
inline const QString kLikeEscape = QStringLiteral(" ESCAPE '\\'");

// Conditions and their values, joined with AND. Column names come from the program; values
// are always bound. Text compares without regard to case on both engines.
class Where {
public:
    explicit Where(Engine engine) : m_engine(engine) {}
    // Any condition with "?" placeholders and their values in order.
    Where& add(const QString& condition, Params values = {});
    Where& equals(const QString& column, const QVariant& value);
    // column IN (...); an empty list matches nothing.
    Where& in(const QString& column, const Params& values);
    // The column begins with the text (a blank text adds nothing); uses the column's prefix index.
    Where& startsWith(const QString& column, const QString& text);
    // The column holds the text anywhere (a blank text adds nothing).
    Where& contains(const QString& column, const QString& text);
    // The same rows, found through the column's Contains index (Schema.h): on PostgreSQL its
    // trigram index; on SQLite its table of trigrams `trigrams`, which narrows the rows to
    // those holding the text's runs of three or more ASCII characters before the rows are
    // compared. A text without such a run, or a database without the trigram table
    // (`trigrams` empty), reads the column's own index. `table` is the table as the statement
    // names it, `key` its key column (the one the trigrams are keyed by).
    Where& containsIndexed(const QString& table, const QString& column, const QString& text, const QString& key,
                           const QString& trigrams);
    bool empty() const { return m_conditions.isEmpty(); }
    // "a AND b", or "" when empty.
    QString conditions() const { return m_conditions.join(QStringLiteral(" AND ")); }
    // " WHERE a AND b", or "" when empty.
    QString clause() const { return empty() ? QString() : QStringLiteral(" WHERE ") + conditions(); }
    const Params& params() const { return m_params; }
    Engine engine() const { return m_engine; }

private:
    Engine m_engine;
    QStringList m_conditions;
    Params m_params;
};

// A statement and its values.
struct Statement {
    QString sql;
    Params params;
};

// UPDATE table SET a = ?, b = ? WHERE ...; the values bound in order.
class Update {
public:
    explicit Update(QString table) : m_table(std::move(table)) {}
    Update& set(const QString& column, const QVariant& value);
    // An assignment of the program's own without a value ("n = n + 1").
    Update& assign(const QString& assignment);
    bool empty() const { return m_columns.isEmpty(); }
    const QString& table() const { return m_table; }
    Statement where(const Where& condition) const;

private:
    QString m_table;
    QStringList m_columns;
    Params m_params;
};

// The declared columns of the program's tables, as the data layer checks values against
// them: an insert or update that binds a text longer than its column's width is refused, and
// a table that declares the change stamp column keeps one. Set at start from the table
// declarations (DeclareTables in Schema.h); tables it does not know are left unchecked.
struct DeclaredColumn {
    QString table;
    QString column;
    int width = 0; // characters a text column holds; 0 for no limit or no text
};
void SetDeclaredColumns(const std::vector<DeclaredColumn>& columns);
// The width of a declared text column; 0 when it has none (or is not declared).
int declaredWidth(const QString& table, const QString& column);
bool declaresColumn(const QString& table, const QString& column);
// A text from outside the desk (a partner's file) as the declared column can hold it: cut to
// its width in characters, a character of two units never split; whole when it fits or the
// column has no width.
QString cutToColumn(const QString& table, const QString& column, const QString& text);

// The change stamp of rows that an editor reads, shows and rewrites whole: a number every
// write of the row moves on. A rewrite names the stamp it read and is refused when the row
// has moved on since; a narrow update of a column an editor shows moves it on too.
inline const QString kChangeStamp = QStringLiteral("RowVersion");
inline const QString kMoveChangeStamp = QStringLiteral("RowVersion = COALESCE(RowVersion, 0) + 1");
// Whether a declared table keeps the change stamp.
inline bool hasChangeStamp(const QString& table) { return declaresColumn(table, kChangeStamp); }

enum class StampCheck { Written, ChangedElsewhere, RowGone };

// What a save over a stored row came to: stored (true), refused because another workstation
// changed the row since it was read, or failed (the procedure's box was shown).
enum class SaveOutcome { Saved, ChangedElsewhere, Failed };
struct SaveResult {
    SaveOutcome outcome = SaveOutcome::Failed;
    SaveResult(SaveOutcome o = SaveOutcome::Failed) : outcome(o) {}
    explicit operator bool() const { return outcome == SaveOutcome::Saved; }
    bool changedElsewhere() const { return outcome == SaveOutcome::ChangedElsewhere; }
};

class Connection;

// How many connections of this thread hold a transaction open now: while any does, no box,
// question or modal window may stand (on SQLite every other desk's writes would wait on it).
int OpenTransactionsOnThisThread();
// Called on the thread whose last open transaction has just ended by its own commit or rollback.
void SetLastTransactionEndedHook(std::function<void()> hook);

// Rewrites the one row whose key column holds the key, provided its change stamp is still
// the one read with the record, and moves the stamp on; inside the caller's transaction.
// Tells a row another desk changed meanwhile from a row that is gone.
StampCheck updateIfUnchanged(Connection& c, Update update, const QString& keyColumn, const QVariant& key, qint32 stamp);

// Sets the values on the rows whose key column holds the key (table and column names are the
// program's own); the number of rows changed.
int updateByKey(Connection& c, const QString& table, const ColumnValues& values, const QString& keyColumn,
                const QVariant& key);

class Connection {
public:
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // Opens a connection; raises DbError (ConnectionFailed) when it cannot be opened.
    static std::shared_ptr<Connection> open(const QString& connectionString);

    // Opened and not closed by the program. A connection whose server went away counts as
    // open: its next statement opens it again (outside a transaction the statement that met
    // the loss runs once more; inside one, the transaction's error says the link was lost).
    bool isOpen() const;
    void close();
    Engine engine() const { return m_info.engine; }
    const QString& connectionString() const { return m_connectionString; }
    QSqlDatabase database() const;

    // Runs a statement; values reach it only as bound parameters ("?" placeholders).
    QSqlQuery exec(const QString& sql, const Params& params = {});
    // select, selectOne, scalar, execute and insert keep the statements they prepare, by
    // their text, and run them again with new values: PostgreSQL then prepares a statement
    // on the server once per session instead of preparing, running and releasing it on every
    // use. The kept statements are the connection's own; they go when it is closed or opened
    // anew and when the schema changes. exec hands its query to the caller and keeps none.
    std::vector<Row> select(const QString& sql, const Params& params = {});
    std::optional<Row> selectOne(const QString& sql, const Params& params = {});
    // Reads the rows one at a time without holding them all (exports, archives). The
    // callback must not run statements on this connection: the read is still open.
    // Returns the number of rows read.
    qint64 forEach(const QString& sql, const Params& params, const std::function<void(const Row&)>& fn);
    // The same for reads of many rows that know their columns: the callback reads each row
    // straight from the query by column place (no row copy), and the statement is kept.
    qint64 forEachQuery(const QString& sql, const Params& params, const std::function<void(const QSqlQuery&)>& fn);
    // The same for long lists, by column place: on SQLite straight from the engine (only the
    // columns asked for are converted), elsewhere through the query.
    qint64 forEachValues(const QString& sql, const Params& params, const std::function<void(const RowValues&)>& fn);
    // First column of the first row; an invalid value when there is no row.
    QVariant scalar(const QString& sql, const Params& params = {});
    // Number of rows the statement changed.
    int execute(const QString& sql, const Params& params = {});
    int execute(const Statement& statement) { return execute(statement.sql, statement.params); }
    // Inserts a row and returns the ID the database gave it.
    qint64 insert(const QString& table, const QString& idColumn, const ColumnValues& values);

    // Refuses, as running the statement would, a text too long for the declared column an
    // insert or update puts it in, without running anything: for a statement the check cannot
    // read (several writes in one WITH), checked as the plain insert of the same values.
    void checkWidths(const QString& sql, const Params& params);

    // The last statement run or tried, with its placeholders: never a value.
    const QString& lastSql() const { return m_lastSql; }
    // Runs a statement of transaction or lock control, which leaves lastSql as it was.
    void control(const QString& sql);

    // Transactions nest: the outer level is the transaction, inner levels are savepoints.
    // A statement that fails inside a level spoils the level even when its error is caught:
    // committing it then undoes the level and raises, so a save is never half kept.
    // A transaction is there to write, so on SQLite it takes the write lock at its start
    // (Immediate, "BEGIN IMMEDIATE"): a second desk waits its turn (the connection's busy
    // wait) instead of reading first and then being refused the lock at its first write
    // ("database is locked"). Deferred takes no lock before its first statement, for a
    // transaction that only reads. PostgreSQL locks rows as they are written either way.
    enum class Lock { Deferred, Immediate };
    void beginTransaction(Lock lock = Lock::Immediate);
    // Commits the innermost level; when the level was spoilt it is undone and DbError raised.
    void commit();
    // Undoes the innermost level.
    void rollback();
    int transactionDepth() const { return int(m_levels.size()); }

    bool tableExists(const QString& table);
    bool columnExists(const QString& table, const QString& column);
    // The catalogue of the database this connection works on: its user tables by name (on
    // SQLite the tables of its schema, without the engine's own and the inner tables of
    // virtual ones; on PostgreSQL the base tables of the connection's schema), and a table's
    // columns in their order (none for a table it does not hold). Names as the engine keeps them.
    QStringList userTables();
    QStringList tableColumns(const QString& table);
    // A table or column name quoted by the driver, for a statement built from catalogue names.
    QString quotedName(const QString& name) const;

    // The current schema of a PostgreSQL connection ("" on SQLite).
    QString schemaName();

    // Releases the kept statements (the end of the program, a reopened link).
    void dropKeptStatements();
    int keptStatements() const { return int(m_kept.size()); }

private:
    QSqlQuery run(const QString& sql, const Params& params, bool keep);
    qint64 readRows(const QString& sql, const Params& params, bool keep, const std::function<void(const QSqlQuery&)>& fn);
    // The kept statement of that text, prepared now when it is not kept yet; `prepared`
    // tells whether it could be (the query holds the error when not).
    QSqlQuery keptStatement(const QString& sql, bool* prepared);
    void forgetKeptStatement(const QString& sql);
    Connection() = default;
    // Refuses a statement on a closed connection or while a read is open.
    void checkCanRun(const QString& sql);
    void refreshSchemaIfChanged();
    // The session settings every connection gets, at its open and at a reopen.
    void setUpSession();
    // Whether the driver still holds a working link to the server.
    bool linkAlive() const;
    // Opens the link again after a loss; raises the lost-connection error when it cannot.
    void reopen();
    // The values as they are bound: text without NUL characters, checked against the widths
    // of the columns the statement puts them in.
    Params boundValues(const QString& sql, const Params& params);
    [[noreturn]] void raiseLostInTransaction(const QString& nativeCode, const QString& sql);
    // Raises the lost-connection error for a statement that is not run again, after trying to
    // open the link anew (the box says whether that worked); inside a transaction the rest of
    // it is refused from then on.
    [[noreturn]] void raiseLost(const QString& nativeCode, const QString& sql, bool inTransaction);
    QString m_name;
    QString m_connectionString;
    ConnectionInfo m_info;
    QString m_lastSql;
    std::vector<bool> m_levels;  // one per open level: whether a statement in it failed
    bool m_reading = false;      // a forEach read is open
    bool m_lostInTransaction = false; // the link went while levels were open: they are gone
    int m_schemaSeen = 0;        // the program's schema generation this connection last saw
    struct BoundColumn {
        int param;
        QString table;
        QString column;
        int width;
    };
    QHash<QString, std::vector<BoundColumn>> m_boundColumns; // by statement, for the width check
    int m_declarationsSeen = -1;
    struct KeptStatement {
        QSqlQuery query;
        quint64 used = 0; // when it last ran, for making room
    };
    static constexpr int kKeptStatements = 100;
    std::map<QString, KeptStatement> m_kept;
    quint64 m_keptUses = 0;
    int m_keptGeneration = 0; // the schema generation the kept statements were prepared for
};

// Runs fn inside one transaction level: commits when it returns, undoes the level when it
// throws. An inner call is a savepoint of the outer transaction. The outer level takes the
// write lock at its start (beginTransaction).
template <typename Fn>
auto inTransaction(Connection& c, Fn&& fn) -> decltype(fn()) {
    c.beginTransaction();
    if constexpr (std::is_void_v<decltype(fn())>) {
        try {
            fn();
        } catch (...) {
            c.rollback();
            throw;
        }
        c.commit();
    } else {
        auto result = [&] {
            try {
                return fn();
            } catch (...) {
                c.rollback();
                throw;
            }
        }();
        c.commit();
        return result;
    }
}

} // namespace brv::db
