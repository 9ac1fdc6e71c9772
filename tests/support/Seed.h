// The base of the seed builders: each area's test rows come from one builder, owned next to
// the area's fixture (tests/support/AppSeed.h for the app's own tables, tests/<area>/<Area>Seed.h
// for an area's). A builder method inserts one row with the defaults a test would otherwise
// write out, takes any further columns by name ({{"Restricted", 1}}: they replace a default
// of the same name) and returns the ID the database gave the row, as the data layer's insert
// does. Values are bound, so a builder writes the same rows on both engines. A row of a table
// the program declares takes its columns as that table's (FieldsOf<Table>): a column the
// table does not declare does not compile, in the builder or in a test.
#pragma once
#include "platform/Db.h"
#include "platform/RowMap.h"

#include <memory>

namespace brv::test {

// Further columns of a seeded row, by name.
using Fields = db::ColumnValues;

// A column of a declared table with its value.
template <typename Table>
struct Field {
    db::Col<Table> column;
    QVariant value;
};
// Further columns of a seeded row of a declared table.
template <typename Table>
using FieldsOf = std::vector<Field<Table>>;

class Seed {
public:
    explicit Seed(db::Connection& c) : m_conn(c) {}
    explicit Seed(const std::shared_ptr<db::Connection>& c) : m_conn(*c) {}

protected:
    // Inserts the defaults with the fields put over them (a field replaces the default of the
    // same column, in any letter case); returns the row's idColumn.
    qint32 insert(const QString& table, const QString& idColumn, Fields defaults, const Fields& fields = {});
    // The same for a declared table, its columns checked when the program compiles.
    template <typename Table>
    qint32 insert(db::Col<Table> idColumn, const FieldsOf<Table>& defaults, const FieldsOf<Table>& fields = {}) {
        return insert(QString::fromLatin1(Table::name), idColumn.name(), plain(defaults), plain(fields));
    }
    db::Connection& conn() { return m_conn; }

private:
    template <typename Table>
    static Fields plain(const FieldsOf<Table>& fields) {
        Fields out;
        for (const Field<Table>& f : fields) out.emplace_back(f.column.name(), f.value);
        return out;
    }

    db::Connection& m_conn;
};

} // namespace brv::test
