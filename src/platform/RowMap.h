// One row mapping per record: a declared list of which column fills which member, used by the
// record's reads (a row by name, or a long read's row by place in the select list) and by its
// writes (the column values of an insert or update). Column names are checked when the program
// compiles against the table's declared column list (ColumnDecl, Schema.h): a misspelt name
// in a mapping is a compile error.
//
//   const db::RowMap<ContactRecord, ContactTable> kContactRow{
//       {"ContactID", &ContactRecord::ContactID, db::ReadOnly},
//       {"ContactName", &ContactRecord::ContactName},
//       {"Ranking", &ContactRecord::Ranking, db::NullGives(3)},
//       {"PublicPrivate", &ContactRecord::PublicPrivate}};
//   ContactRecord c = kContactRow.read(row);
//   c.insert("Contact", "ContactID", kContactRow.values(contact));
//
// How a member reads its column follows its type, the desk's reads: text (Null gives ""),
// yes/no (Row::flag: Null counts as no), whole numbers and doubles strictly (Null raises
// "Invalid use of Null", out of range "Overflow"). A field declares where the store reads
// otherwise: Lenient (value().toInt() or toDouble(): Null and non-numbers give 0), Strict for a yes/no or a
// text that must not be Null (Row::boolean; a Null text raises as a Null number does),
// NullGives(x) for a number whose Null reads as x.
// A date member reads and writes its "yyyy/mm/dd" text. Writes put text as it is (Trimmed:
// without its outer blanks; NotNull: an empty text as "", never Null, and read so too), yes/no
// as 1 or 0 and numbers as they are.
#pragma once
#include "platform/Db.h"
#include "platform/Schema.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <initializer_list>
#include <optional>
#include <type_traits>
#include <variant>
#include <vector>

namespace brv::db {

namespace detail {
constexpr bool sameName(const char* a, const char* b) {
    while (*a && *a == *b) ++a, ++b;
    return *a == *b;
}
// Not constexpr: reaching it while a mapping compiles makes the compile fail here.
void column_is_not_declared_in_the_table();

template <typename Table>
consteval bool declares(const char* name) {
    if constexpr (requires { Table::declares(name); }) {
        return Table::declares(name);
    } else {
        bool declared = false;
        for (const ColumnDecl& c : Table::columns) declared = declared || sameName(c.name, name);
        return declared;
    }
}
} // namespace detail

// The columns of several tables, for a record read from a join of them: a name is declared
// when one of the tables declares it.
template <typename... Tables>
struct Join {
    static consteval bool declares(const char* name) {
        bool declared = false;
        ((declared = declared || detail::declares<Tables>(name)), ...);
        return declared;
    }
};

// A column of the table, by its declared name; a name the table does not declare does not compile.
template <typename Table>
class Col {
public:
    template <std::size_t N>
    consteval Col(const char (&name)[N]) : m_name(name) {
        if (!detail::declares<Table>(name)) detail::column_is_not_declared_in_the_table();
    }
    QString name() const { return QString::fromLatin1(m_name); }

private:
    const char* m_name;
};

// How a field reads and writes; combine with |.
struct As {
    enum class Read : unsigned char { ByType, Lenient, Strict };
    Read read = Read::ByType;
    std::optional<double> nullGives; // a Null number reads as this
    bool readOnly = false;           // read, never written (keys, stamps the store sets itself)
    bool ifPresent = false;          // a row without the column leaves the member as it is
    bool trimmed = false;            // a text is written without its leading and trailing blanks
    bool notNull = false;            // a text without a value is read and written as "", never as Null
};
inline As operator|(As a, const As& b) {
    if (b.read != As::Read::ByType) a.read = b.read;
    if (b.nullGives) a.nullGives = b.nullGives;
    a.readOnly = a.readOnly || b.readOnly;
    a.ifPresent = a.ifPresent || b.ifPresent;
    a.trimmed = a.trimmed || b.trimmed;
    a.notNull = a.notNull || b.notNull;
    return a;
}
inline const As Lenient{As::Read::Lenient};
inline const As Strict{As::Read::Strict};
inline const As ReadOnly{As::Read::ByType, std::nullopt, true};
inline const As IfPresent{As::Read::ByType, std::nullopt, false, true};
inline const As Trimmed{As::Read::ByType, std::nullopt, false, false, true};
inline const As NotNull{As::Read::ByType, std::nullopt, false, false, false, true};
inline As NullGives(double value) { return {As::Read::ByType, value}; }

// One member's value as read from a row (by name, or a long read's by place), and as written.
QString readText(const Row& row, const QString& column, const As& as);
bool readBool(const Row& row, const QString& column, const As& as);
qint32 readInt32(const Row& row, const QString& column, const As& as);
qint16 readInt16(const Row& row, const QString& column, const As& as);
double readDouble(const Row& row, const QString& column, const As& as);
QString readText(const RowValues& row, int column, const As& as);
bool readBool(const RowValues& row, int column, const As& as);
qint32 readInt32(const RowValues& row, int column, const As& as);
qint16 readInt16(const RowValues& row, int column, const As& as);
double readDouble(const RowValues& row, int column, const As& as);
// A date kept as "yyyy/mm/dd" text: read as the desk parses it (an invalid date for a blank or
// Null), written as that text ("" for an invalid date).
QDate readDate(const Row& row, const QString& column, const As& as);
QDate readDate(const RowValues& row, int column, const As& as);
QString dateValue(const QDate& date);
// A text as written: trimmed and never Null where the field says so.
QVariant textValue(const QString& text, const As& as);

template <typename Record, typename Table>
class RowMap {
public:
    class Field {
    public:
        Field(Col<Table> column, QString Record::*member, As as = {}) : m_column(column.name()), m_member(member), m_as(as) {}
        Field(Col<Table> column, bool Record::*member, As as = {}) : m_column(column.name()), m_member(member), m_as(as) {}
        Field(Col<Table> column, qint32 Record::*member, As as = {}) : m_column(column.name()), m_member(member), m_as(as) {}
        Field(Col<Table> column, qint16 Record::*member, As as = {}) : m_column(column.name()), m_member(member), m_as(as) {}
        Field(Col<Table> column, double Record::*member, As as = {}) : m_column(column.name()), m_member(member), m_as(as) {}
        Field(Col<Table> column, QDate Record::*member, As as = {}) : m_column(column.name()), m_member(member), m_as(as) {}

        const QString& column() const { return m_column; }
        bool written() const { return !m_as.readOnly; }
        // Row by name, or RowValues by place.
        template <typename Source, typename At>
        void read(const Source& row, At at, Record& into) const {
            std::visit([&](auto member) { into.*member = readAs(row, at, member); }, m_member);
        }
        void read(const Row& row, Record& into) const {
            if (m_as.ifPresent && !row.has(m_column)) return;
            read(row, m_column, into);
        }
        QVariant value(const Record& from) const {
            return std::visit(
                [&](auto member) -> QVariant {
                    using Member = std::remove_cvref_t<decltype(from.*member)>;
                    if constexpr (std::is_same_v<Member, bool>) return int(from.*member);
                    else if constexpr (std::is_same_v<Member, QString>) return textValue(from.*member, m_as);
                    else if constexpr (std::is_same_v<Member, QDate>) return dateValue(from.*member);
                    else if constexpr (std::is_same_v<Member, qint16>) return int(from.*member);
                    else return from.*member;
                },
                m_member);
        }

    private:
        template <typename Source, typename At>
        QString readAs(const Source& row, At at, QString Record::*) const { return readText(row, at, m_as); }
        template <typename Source, typename At>
        bool readAs(const Source& row, At at, bool Record::*) const { return readBool(row, at, m_as); }
        template <typename Source, typename At>
        qint32 readAs(const Source& row, At at, qint32 Record::*) const { return readInt32(row, at, m_as); }
        template <typename Source, typename At>
        qint16 readAs(const Source& row, At at, qint16 Record::*) const { return readInt16(row, at, m_as); }
        template <typename Source, typename At>
        double readAs(const Source& row, At at, double Record::*) const { return readDouble(row, at, m_as); }
        template <typename Source, typename At>
        QDate readAs(const Source& row, At at, QDate Record::*) const { return readDate(row, at, m_as); }

        QString m_column;
        std::variant<QString Record::*, bool Record::*, qint32 Record::*, qint16 Record::*, double Record::*, QDate Record::*>
            m_member;
        As m_as;
    };

    RowMap(std::initializer_list<Field> fields) : m_fields(fields) {}

    // The record a row holds; members without a field keep their defaults.
    Record read(const Row& row) const {
        Record r;
        readInto(row, r);
        return r;
    }
    void readInto(const Row& row, Record& into) const {
        for (const Field& f : m_fields) f.read(row, into);
    }
    // A long read's row whose columns, from `first` on, are selectList()'s.
    void readInto(const RowValues& row, Record& into, int first = 0) const {
        for (const Field& f : m_fields) f.read(row, first++, into);
    }
    // "A, B, C": the mapped columns for a select list, in the order the long reads take them.
    QString selectList() const {
        QStringList names;
        for (const Field& f : m_fields) names << f.column();
        return names.join(QStringLiteral(", "));
    }
    // The written columns with the record's values, for an insert or an update.
    ColumnValues values(const Record& from) const {
        ColumnValues out;
        for (const Field& f : m_fields)
            if (f.written()) out.emplace_back(f.column(), f.value(from));
        return out;
    }
    const std::vector<Field>& fields() const { return m_fields; }

private:
    std::vector<Field> m_fields;
};

// One text column of a row, by the table's declared name (a name the table does not declare
// does not compile), read as a mapped text member is: for the reads that gather one column over
// several rows (a note kept in pieces, a list of names) rather than fill a record.
template <typename Table>
QString textOf(const Row& row, Col<Table> column, const As& as = {}) {
    return readText(row, column.name(), as);
}

// Puts a value over a column of the list (or adds it): what a store writes otherwise than the
// member holds (a trimmed text, the clock's date).
template <typename Table>
void setValue(ColumnValues& values, Col<Table> column, const QVariant& value) {
    const QString name = column.name();
    for (auto& [c, v] : values)
        if (c.compare(name, Qt::CaseInsensitive) == 0) {
            v = value;
            return;
        }
    values.emplace_back(name, value);
}

} // namespace brv::db
