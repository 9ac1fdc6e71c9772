// Tables are declared once, in one neutral form, and rendered for each engine. Text
// columns compare without regard to letter case on both engines (NOCASE on SQLite, citext
// on PostgreSQL); codes, hashes and cipher texts are case-sensitive text; booleans are 0/1
// integers; new IDs come from identity columns. Indexes are named by their columns, so a
// declaration that gains an index renames none of the others, and completing a database
// adds whatever it lacks: tables, columns, indexes and unique keys.
#pragma once
#include "platform/Db.h"

#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <array>
#include <functional>
#include <iterator>
#include <vector>

namespace brv::db {

enum class ColType { Identity, Integer, BigInt, Bool, Double, Text, Memo, Code };

struct ColumnDef {
    QString name;
    ColType type = ColType::Text;
    int size = 0;            // declared length of a text column (not enforced)
    QString defaultValue;    // SQL literal, optional
    int sinceLevel = 0;      // update level that added the column; 0 = always there
};

// Plain: equality and order. Unique: no two rows share the columns' values. Prefix: "begins
// with" searches on one text column (Where::startsWith). Contains: "holds anywhere" searches
// on one text column (Where::containsIndexed): a trigram index (pg_trgm) of
// lower(column::text) on PostgreSQL, which serves lower(column::text) LIKE lower(?); on
// SQLite a table of trigrams (FTS5, trigram tokenizer) of the column's text with its ASCII
// letters in lower case, kept by the table's own triggers in the transaction of the row's
// write and keyed by the table's key, beside an index of the column alone (none when a
// Prefix index of the column is there) that a search too short for trigrams reads in place
// of the table.
enum class IndexKind { Plain, Unique, Prefix, Contains };

struct IndexDef {
    IndexKind kind = IndexKind::Plain;
    QStringList columns;
    // Columns a plain index carries beside its keys, so that a count or a search that reads
    // them is answered from the index alone. PostgreSQL keeps them out of the keys (INCLUDE):
    // a row's entry is placed by its keys only, without comparing them, which matters for
    // case-insensitive texts (each comparison folds both). SQLite orders by them after the keys.
    QStringList included;
};

inline IndexDef Index(QStringList columns) { return {IndexKind::Plain, std::move(columns)}; }
// A plain index of the keys that carries other columns beside them (see IndexDef::included).
inline IndexDef Covering(QStringList keys, QStringList included) {
    return {IndexKind::Plain, std::move(keys), std::move(included)};
}
inline IndexDef Unique(QStringList columns) { return {IndexKind::Unique, std::move(columns)}; }
inline IndexDef Prefix(const QString& column) { return {IndexKind::Prefix, {column}}; }
inline IndexDef Contains(const QString& column) { return {IndexKind::Contains, {column}}; }

struct TableDef {
    QString name;
    std::vector<ColumnDef> columns;
    std::vector<IndexDef> indexes;
    // Indexes earlier versions made that the declared ones replace; a completion drops them.
    QStringList retiredIndexes;
    // PostgreSQL: how full (percent) new rows fill a page, leaving room for rows the desk
    // rewrites in place; 0 for the server's default (full). SQLite has no such setting.
    int fillfactor = 0;

    const ColumnDef* column(const QString& name) const;
};

// Column declaration shorthands.
inline ColumnDef Identity(const QString& n) { return {n, ColType::Identity, 0, {}}; }
inline ColumnDef Int(const QString& n, QString def = {}) { return {n, ColType::Integer, 0, def}; }
inline ColumnDef Big(const QString& n) { return {n, ColType::BigInt, 0, {}}; }
inline ColumnDef Bool(const QString& n, QString def = QStringLiteral("0")) { return {n, ColType::Bool, 0, def}; }
inline ColumnDef Dbl(const QString& n, QString def = {}) { return {n, ColType::Double, 0, def}; }
inline ColumnDef Text(const QString& n, int size, QString def = {}) { return {n, ColType::Text, size, def}; }
inline ColumnDef Memo(const QString& n) { return {n, ColType::Memo, 0, {}}; }
// Case-sensitive text: codes, hashes, cipher texts.
inline ColumnDef Code(const QString& n, int size, QString def = {}) { return {n, ColType::Code, size, def}; }
inline ColumnDef Since(ColumnDef c, int level) { c.sinceLevel = level; return c; }

// A column as a table lists it at compile time, so that a row mapping's column names are
// checked against it (RowMap.h): the same shorthands with literal names give these, and the
// table's TableDef is made from the list (tableOf).
struct ColumnDecl {
    const char* name = "";
    ColType type = ColType::Text;
    int size = 0;
    const char* defaultValue = "";
    int sinceLevel = 0;
    operator ColumnDef() const {
        return {QString::fromLatin1(name), type, size, QString::fromLatin1(defaultValue), sinceLevel};
    }
};
constexpr ColumnDecl Identity(const char* n) { return {n, ColType::Identity, 0, ""}; }
constexpr ColumnDecl Int(const char* n, const char* def = "") { return {n, ColType::Integer, 0, def}; }
constexpr ColumnDecl Big(const char* n) { return {n, ColType::BigInt, 0, ""}; }
constexpr ColumnDecl Bool(const char* n, const char* def = "0") { return {n, ColType::Bool, 0, def}; }
constexpr ColumnDecl Dbl(const char* n, const char* def = "") { return {n, ColType::Double, 0, def}; }
constexpr ColumnDecl Text(const char* n, int size, const char* def = "") { return {n, ColType::Text, size, def}; }
constexpr ColumnDecl Memo(const char* n) { return {n, ColType::Memo, 0, ""}; }
constexpr ColumnDecl Code(const char* n, int size, const char* def = "") { return {n, ColType::Code, size, def}; }
constexpr ColumnDecl Since(ColumnDecl c, int level) { c.sinceLevel = level; return c; }

// Column lists joined into one, in order: for tables that share a run of columns.
template <std::size_t... N>
consteval auto joinColumns(const ColumnDecl (&... lists)[N]) {
    std::array<ColumnDecl, (N + ...)> out{};
    std::size_t at = 0;
    ((std::copy(std::begin(lists), std::end(lists), out.begin() + at), at += N), ...);
    return out;
}

// The TableDef of a table declared as a type with its name and column list:
//   struct ContactTable { static constexpr const char* name = "Contact";
//                         static constexpr db::ColumnDecl columns[] = {db::Identity("ContactID"), ...}; };
template <typename Table>
TableDef tableOf(std::vector<IndexDef> indexes = {}) {
    return {QString::fromLatin1(Table::name), {std::begin(Table::columns), std::end(Table::columns)}, std::move(indexes)};
}

// A unique key the completion left out because rows of its table already share a value it
// would keep unique: the start goes on, and the key is added at the first completion after
// the rows were told apart.
struct KeyClash {
    QString key;       // the index name
    QString statement; // the statement that adds it
    QString rows;      // which rows clash: table, columns, the shared value and the rows' IDs
};

// What a database completion did, for the seeds and the report.
struct Completion {
    int level = 0;            // the update level the database is being brought to
    QStringList createdTables;
    QStringList report;       // one line per change
    std::vector<KeyClash> clashes; // unique keys left out, one each
    bool created(const QString& table) const { return createdTables.contains(table, Qt::CaseInsensitive); }
};

// The tables of one area and the rows its tables must hold. The seed runs after every
// completion (inside its transaction) and adds only what is missing. The optional prepare
// runs before the completion, in the same transaction: it brings an earlier shape of the
// area's tables to the declarations where adding would not do (a renamed key column).
struct TableSet {
    QString area;
    std::vector<TableDef> tables;
    std::function<void(Connection&, Completion&)> seed;
    std::function<void(Connection&, Completion&)> prepare;
};

QString columnSql(Engine engine, const ColumnDef& column);
// The name of an index: its kind's prefix, the table and its columns, lower case.
QString indexName(const QString& table, const IndexDef& index);
// The statement that makes the index; empty when the engine has no such index.
QString indexSql(Engine engine, const TableDef& table, const IndexDef& index);
// The SQLite table of trigrams of a Contains index, and the key column it is keyed by (the
// table's identity column, else the column of a one-column unique key; "" when the table has
// neither and gets no trigrams).
QString trigramTable(const QString& table, const QString& column);
QString trigramKey(const TableDef& table);
// CREATE TABLE and its indexes for the engine; columns added after atLevel are left out.
QStringList createTableSql(Engine engine, const TableDef& table, int atLevel = 0x7fffffff);

// What the database holds now: its tables, their columns and its indexes (lower-case names).
struct Catalog {
    QSet<QString> tables;
    QHash<QString, QSet<QString>> columns;
    QSet<QString> indexes;
    QSet<QString> triggers; // SQLite
    QHash<QString, int> fillfactors; // PostgreSQL: the tables whose fill factor is set
    static Catalog read(Connection& c);
    bool hasTable(const QString& t) const { return tables.contains(t.toLower()); }
    bool hasColumn(const QString& t, const QString& col) const { return columns.value(t.toLower()).contains(col.toLower()); }
    bool hasIndex(const QString& name) const { return indexes.contains(name.toLower()); }
    bool hasTrigger(const QString& name) const { return triggers.contains(name.toLower()); }
    int fillfactor(const QString& t) const { return fillfactors.value(t.toLower()); }
};

// The statements that would bring the database to the declarations: missing tables,
// columns (added up to atLevel) and indexes. Empty when it is complete.
QStringList missingSql(Engine engine, const Catalog& catalog, const std::vector<TableDef>& tables, int atLevel);

// Runs the missing statements and reports them; the caller holds the transaction. A unique
// key whose rows clash is left out and recorded in done.clashes.
void completeTables(Connection& c, const std::vector<TableDef>& tables, int atLevel, Completion& done);

// Hands the declared columns (their widths, the change stamps) to the data layer's checks.
void DeclareTables(const std::vector<TableDef>& tables);

// Adds a column unless it is already there; true when it was added.
bool addColumnIfMissing(Connection& c, const QString& table, const ColumnDef& column);
// Prepares a PostgreSQL database for the declarations (the citext type, the trigram indexes).
// Refuses (DbError) a database whose character type folds the letter case of A to Z only
// (LC_CTYPE "C"): names would then find their own kind only in the same letter case.
void prepareEngine(Connection& c);

// Runs fn while this connection holds the database's schema lock, so that two workstations
// starting at once upgrade one after the other. PostgreSQL: an advisory lock of the schema,
// held over fn's own transactions. SQLite: one immediate transaction around fn (its
// transactions become savepoints), committed when fn returns.
void withSchemaLock(Connection& c, const std::function<void()>& fn);

} // namespace brv::db
