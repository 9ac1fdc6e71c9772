// The base of the seed builders: each area's test rows come from one builder, owned next to
// the area's fixture (tests/support/AppSeed.h for the app's own tables, tests/<area>/<Area>Seed.h
// for an area's). A builder method inserts one row with the defaults a test would otherwise
// write out, takes any further columns by name ({{"Restricted", 1}}: they replace a default
// of the same name) and returns the ID the database gave the row, as the data layer's insert
// does. Values are bound, so a builder writes the same rows on both engines.
#pragma once
#include "platform/Db.h"

#include <memory>

namespace brv::test {

// Further columns of a seeded row, by name.
using Fields = db::ColumnValues;

class Seed {
public:
    explicit Seed(db::Connection& c) : m_conn(c) {}
    explicit Seed(const std::shared_ptr<db::Connection>& c) : m_conn(*c) {}

protected:
    // Inserts the defaults with the fields put over them (a field replaces the default of the
    // same column, in any letter case); returns the row's idColumn.
    qint32 insert(const QString& table, const QString& idColumn, Fields defaults, const Fields& fields = {});
    db::Connection& conn() { return m_conn; }

private:
    db::Connection& m_conn;
};

} // namespace brv::test
