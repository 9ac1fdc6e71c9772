// The data layer: connections chosen by an ADO-style connection string, statements with
// bound parameters, typed reads with the desk's rules for Null and overflow, inserts that
// return their new ID, transactions, and table and column existence answered per engine.
#pragma once
#include "platform/VbError.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QString>
#include <QVariant>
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
        : ProcError(number, description), m_nativeCode(nativeCode), m_sql(sql) {}
    const QString& nativeCode() const { return m_nativeCode; }
    const QString& sql() const { return m_sql; }

private:
    QString m_nativeCode;
    QString m_sql;
};

// One row of a result, read by column name (any letter case) with the desk's conversions.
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
    qint16 int16(const QString& column) const;
    qint32 int32(const QString& column) const;
    double dbl(const QString& column) const;
    const QSqlRecord& record() const { return m_record; }

private:
    QSqlRecord m_record;
};

using Params = std::vector<QVariant>;
using ColumnValues = std::vector<std::pair<QString, QVariant>>;

class Connection {
public:
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // Opens a connection; raises DbError (ConnectionFailed) when it cannot be opened.
    static std::shared_ptr<Connection> open(const QString& connectionString);

    bool isOpen() const;
    void close();
    Engine engine() const { return m_info.engine; }
    const QString& connectionString() const { return m_connectionString; }
    QSqlDatabase database() const;

    // Runs a statement; values reach it only as bound parameters ("?" placeholders).
    QSqlQuery exec(const QString& sql, const Params& params = {});
    std::vector<Row> select(const QString& sql, const Params& params = {});
    std::optional<Row> selectOne(const QString& sql, const Params& params = {});
    // First column of the first row; an invalid value when there is no row.
    QVariant scalar(const QString& sql, const Params& params = {});
    // Number of rows the statement changed.
    int execute(const QString& sql, const Params& params = {});
    // Inserts a row and returns the ID the database gave it.
    qint64 insert(const QString& table, const QString& idColumn, const ColumnValues& values);

    void beginTransaction();
    void commit();
    void rollback();

    bool tableExists(const QString& table);
    bool columnExists(const QString& table, const QString& column);

private:
    Connection() = default;
    QString m_name;
    QString m_connectionString;
    ConnectionInfo m_info;
    int m_transactionDepth = 0;
};

// Runs fn inside one transaction: commits when it returns, rolls back when it throws.
template <typename Fn>
auto inTransaction(Connection& c, Fn&& fn) -> decltype(fn()) {
    c.beginTransaction();
    try {
        if constexpr (std::is_void_v<decltype(fn())>) {
            fn();
            c.commit();
        } else {
            auto result = fn();
            c.commit();
            return result;
        }
    } catch (...) {
        c.rollback();
        throw;
    }
}

} // namespace brv::db
