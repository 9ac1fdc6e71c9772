/*
 * Turns column values into typed member values and back, for rows looked up by name and for rows
 * read by place. Both sets of overloads pass the raw value through the same helpers, where the
 * field's As options decide what Null and unreadable values give. Dates go through the text
 * functions, so the text options apply to them when they are read.
 */
#include "platform/RowMap.h"

#include "platform/Vb.h"
#include "platform/VbError.h"

namespace brv::db {

namespace {

// A number read strictly, or the field's value for Null where it declares one.
template <typename Convert>
auto strictOr(const QVariant& v, const As& as, Convert convert) -> decltype(convert(v)) {
    using T = decltype(convert(v));
    // The substitute is kept as a double and cast to the member's type: NullGives(3) on a qint32
    // field makes Null read as 3. Without one, Null goes on to convert.
    if (as.nullGives && v.isNull()) return T(*as.nullGives);
    return convert(v);
}

bool boolOf(const QVariant& v, const As& as) {
    if (as.read == As::Read::Strict) return booleanOf(v);
    return !v.isNull() && booleanOf(v); // Row::flag: empty counts as no
}

qint32 int32From(const QVariant& v, const As& as) {
    // Lenient returns before strictOr is reached, so it wins over NullGives: with both set, Null
    // reads as 0.
    if (as.read == As::Read::Lenient) return v.toInt();
    return strictOr(v, as, int32Of);
}

double doubleFrom(const QVariant& v, const As& as) {
    if (as.read == As::Read::Lenient) return v.toDouble();
    return strictOr(v, as, dblOf);
}

} // namespace

QString readText(const Row& row, const QString& column, const As& as) {
    if (as.read == As::Read::Strict && row.isNull(column)) throw nullError();
    const QString text = row.text(column);
    // A null QString and an empty one differ here: NotNull swaps only the null one for "".
    return as.notNull && text.isNull() ? QStringLiteral("") : text;
}
bool readBool(const Row& row, const QString& column, const As& as) { return boolOf(row.value(column), as); }
qint32 readInt32(const Row& row, const QString& column, const As& as) { return int32From(row.value(column), as); }
qint16 readInt16(const Row& row, const QString& column, const As& as) {
    return strictOr(row.value(column), as, int16Of);
}
double readDouble(const Row& row, const QString& column, const As& as) { return doubleFrom(row.value(column), as); }

QString readText(const RowValues& row, int column, const As& as) {
    if (as.read == As::Read::Strict && row.isNull(column)) throw nullError();
    const QString text = row.text(column);
    return as.notNull && text.isNull() ? QStringLiteral("") : text;
}
bool readBool(const RowValues& row, int column, const As& as) { return boolOf(row.value(column), as); }
qint32 readInt32(const RowValues& row, int column, const As& as) { return int32From(row.value(column), as); }
qint16 readInt16(const RowValues& row, int column, const As& as) { return strictOr(row.value(column), as, int16Of); }
double readDouble(const RowValues& row, int column, const As& as) { return doubleFrom(row.value(column), as); }

QDate readDate(const Row& row, const QString& column, const As& as) {
    // Under Strict a Null raises inside readText, before any parsing.
    return vb::parseDateText(readText(row, column, as));
}
QDate readDate(const RowValues& row, int column, const As& as) { return vb::parseDateText(readText(row, column, as)); }
QString dateValue(const QDate& date) { return vb::dateText(date); }

QVariant textValue(const QString& text, const As& as) {
    const QString written = as.trimmed ? text.trimmed() : text;
    // Tested after trimming, so the check applies to the text that is really written.
    return as.notNull && written.isNull() ? QStringLiteral("") : written;
}

} // namespace brv::db
