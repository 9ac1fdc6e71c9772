// A long list read a page at a time in its order: each page asks for the rows after the last
// row read, by the values of the order's columns (a keyset), so every page starts from an index
// range instead of skipping the rows before it.
//
// The conditions place NULLs where the engine sorts them (SQLite before every value, PostgreSQL
// after), so no row is lost or read twice whatever the columns hold, as long as the order ends
// in a unique column. The rows after a key come as ranges read one after the other: those that
// share the key's first value, those past it, and, where the engine sorts NULLs after the
// first column's values, those without one.
#pragma once
#include "platform/Db.h"

#include <QString>
#include <QVariant>
#include <utility>
#include <vector>

namespace brv::db {

struct KeyColumn {
    QString name; // as the statement names it ("LogBook.ReferDate")
    bool descending = false;
};

class Keyset {
public:
    Keyset(Engine engine, std::vector<KeyColumn> columns) : m_engine(engine), m_columns(std::move(columns)) {}

    const std::vector<KeyColumn>& columns() const { return m_columns; }
    // " ORDER BY a, b DESC, …" with each column named as given, or by `names` in its place
    // (the same columns as an outer statement names them).
    QString orderBy(const QStringList& names = {}) const;
    // The conditions of the rows after the row whose order values are `last`, each a range
    // of the list in its order: read the first until it runs out, then the next (none when
    // no row can follow). Empty `last`: the list from its start (one range, no condition).
    std::vector<Where> rangesAfter(const std::vector<QVariant>& last) const;

private:
    std::pair<QString, Params> pastFrom(size_t from, const std::vector<QVariant>& last) const;
    // Whether the engine sorts NULLs of this column before its values.
    bool nullsFirst(const KeyColumn& c) const { return (m_engine == Engine::SQLite) != c.descending; }
    Engine m_engine;
    std::vector<KeyColumn> m_columns;
};

} // namespace brv::db
