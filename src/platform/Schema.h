// Tables are declared once, in one neutral form, and rendered for each engine. Text
// columns compare without regard to letter case on both engines (NOCASE on SQLite,
// citext on PostgreSQL); booleans are 0/1 integers; new IDs come from identity columns.
#pragma once
#include "platform/Db.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace brv::db {

enum class ColType { Identity, Integer, BigInt, Bool, Double, Text, Memo };

struct ColumnDef {
    QString name;
    ColType type = ColType::Text;
    int size = 0;            // declared length of a text column (not enforced)
    QString defaultValue;    // SQL literal, optional
    int sinceLevel = 0;      // update level that added the column; 0 = always there
};

struct TableDef {
    QString name;
    std::vector<ColumnDef> columns;
    std::vector<QStringList> uniqueKeys; // each a set of columns that must be unique together
    std::vector<QStringList> indexes;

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
inline ColumnDef Since(ColumnDef c, int level) { c.sinceLevel = level; return c; }

QString columnSql(Engine engine, const ColumnDef& column);
// CREATE TABLE (and its indexes) for the engine; columns added after atLevel are left out.
QStringList createTableSql(Engine engine, const TableDef& table, int atLevel = 0x7fffffff);
// Creates each missing table and adds each missing column; returns the names of the tables created.
QStringList ensureTables(Connection& c, const std::vector<TableDef>& tables, int atLevel = 0x7fffffff);
// Adds a column unless it is already there; true when it was added.
bool addColumnIfMissing(Connection& c, const QString& table, const ColumnDef& column);
// Prepares a fresh PostgreSQL database for the declarations (the citext type).
void prepareEngine(Connection& c);

} // namespace brv::db
