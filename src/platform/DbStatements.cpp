// The data layer's reads of a row by column name and its statement builders: the conditions
// of a WHERE clause (with the engines' LIKE and trigram forms) and an UPDATE's assignments.
#include "platform/Db.h"

#include "platform/SqliteText.h"
#include "platform/VbError.h"

#include <QRegularExpression>
#include <cmath>
#include <limits>

namespace brv::db {

// ---- Row ----------------------------------------------------------------------------

QVariant Row::value(const QString& column) const {
    // indexOf() gives -1 for a name the record does not hold. That must throw here, because
    // value() would hand out an invalid QVariant, which reads as a null field.
    const int i = m_record.indexOf(column);
    if (i < 0) throw itemNotFoundError(column);
    return m_record.value(i);
}

// A null gives a null string, where the numeric readers below throw. Doubles are written with at
// most 15 significant digits, so 0.1 + 0.2 reads "0.3"; a whole 1200.0 reads "1200", while 1e15 is
// past the integer branch and reads "1e+15".
QString Row::text(const QString& column) const {
    const QVariant v = value(column);
    if (v.isNull()) return QString();
    if (v.typeId() == QMetaType::Double) {
        const double d = v.toDouble();
        if (std::floor(d) == d && std::fabs(d) < 1e15) return QString::number(qint64(d));
        return QString::number(d, 'g', 15);
    }
    return v.toString();
}

// Null throws instead of counting as 0. Only a value that does not convert as a number is tried as
// a word, so the text " TRUE " gives -1, while a QVariant holding a bool converts at the first
// attempt and gives 1. Callers should compare with 0, as booleanOf() does, not with 1 or -1.
double dblOf(const QVariant& v) {
    if (v.isNull()) throw nullError();
    bool ok = false;
    double d = v.toDouble(&ok);
    if (!ok) {
        const QString s = v.toString().trimmed();
        if (s.compare("true", Qt::CaseInsensitive) == 0) return -1;
        if (s.compare("false", Qt::CaseInsensitive) == 0) return 0;
        d = s.toDouble(&ok);
        if (!ok) throw typeMismatchError();
    }
    return d;
}

bool booleanOf(const QVariant& v) { return dblOf(v) != 0; }

qint16 int16Of(const QVariant& v) {
    // nearbyint() under the default rounding mode sends a half to the even neighbour: 2.5 gives 2,
    // 3.5 gives 4. The range is tested after rounding, so 32767.4 passes as 32767 and 32767.5
    // overflows.
    const double d = std::nearbyint(dblOf(v));
    if (d < std::numeric_limits<qint16>::min() || d > std::numeric_limits<qint16>::max()) throw overflowError();
    return qint16(d);
}

qint32 int32Of(const QVariant& v) {
    const double d = std::nearbyint(dblOf(v));
    if (d < std::numeric_limits<qint32>::min() || d > std::numeric_limits<qint32>::max()) throw overflowError();
    return qint32(d);
}

bool Row::boolean(const QString& column) const { return booleanOf(value(column)); }
qint16 Row::int16(const QString& column) const { return int16Of(value(column)); }
qint32 Row::int32(const QString& column) const { return int32Of(value(column)); }
double Row::dbl(const QString& column) const { return dblOf(value(column)); }

// ---- Builders -----------------------------------------------------------------------

QString placeholders(int n) {
    // Three give "?, ?, ?"; zero gives an empty string, so in() must treat an empty list itself.
    QStringList marks;
    for (int i = 0; i < n; ++i) marks << QStringLiteral("?");
    return marks.join(QStringLiteral(", "));
}

// Escapes the wildcards and the escape sign itself: 50%_a becomes 50\%\_a. The pattern works only
// in a condition that ends with kLikeEscape, and the caller adds its own outer "%".
QString likePattern(const QString& text) {
    QString out;
    out.reserve(text.size() + 4);
    for (const QChar ch : text) {
        if (ch == '\\' || ch == '%' || ch == '_') out += '\\';
        out += ch;
    }
    return out;
}

// Values are matched to the "?" marks by position, so a condition must bring its values in the
// order of its marks.
Where& Where::add(const QString& condition, Params values) {
    m_conditions << condition;
    for (auto& v : values) m_params.push_back(std::move(v));
    return *this;
}

Where& Where::equals(const QString& column, const QVariant& value) { return add(column + QStringLiteral(" = ?"), {value}); }

Where& Where::in(const QString& column, const Params& values) {
    // An empty list must match no row, and "IN ()" is not valid in every engine.
    if (values.empty()) return add(QStringLiteral("1 = 0"));
    return add(QStringLiteral("%1 IN (%2)").arg(column, placeholders(int(values.size()))), values);
}

Where& Where::startsWith(const QString& column, const QString& text) {
    // An empty text sets no condition, so it lets every row through.
    if (text.isEmpty()) return *this;
    // The range for "ab" runs from "ab" up to "ab" followed by U+FFFF, so "abc" is inside and "ac"
    // is not. The text is bound unescaped because no LIKE reads it.
    if (m_engine == Engine::SQLite) {
        // A range on the column's own collation: the prefix index serves it, and the
        // collation compares without regard to case.
        return add(QStringLiteral("(%1 >= ? AND %1 < ?)").arg(column), {text, text + QChar(0xFFFF)});
    }
    // The prefix index of a case-insensitive column is on lower(column::text).
    return add(QStringLiteral("lower(%1::text) LIKE lower(?)").arg(column) + kLikeEscape, {likePattern(text) + "%"});
}

Where& Where::contains(const QString& column, const QString& text) {
    if (text.isEmpty()) return *this;
    return add(column + QStringLiteral(" LIKE ?") + kLikeEscape, {"%" + likePattern(text) + "%"});
}

// Cuts the text into overlapping pieces of three ASCII characters, each a quoted string; the blank
// between them means AND in a MATCH. "Cafe" gives "caf" "afe". A text without three ASCII
// characters in a row gives an empty string, which containsIndexed() takes as a sign to do without
// the index.
QString trigramQuery(const QString& text) {
    QStringList trigrams;
    QString run;
    auto endRun = [&] {
        for (qsizetype i = 0; i + 3 <= run.size(); ++i) {
            QString t = run.mid(i, 3);
            // A quote inside an FTS string is written twice; left single, it would end the string
            // early.
            t.replace(QLatin1Char('"'), QStringLiteral("\"\""));
            t = QLatin1Char('"') + t + QLatin1Char('"');
            if (!trigrams.contains(t)) trigrams << t;
        }
        run.clear();
    };
    for (const char32_t c : text.toUcs4()) {
        // The two characters beyond ASCII whose lower case is an ASCII letter count as it.
        const char32_t lower = c == 0x0130 ? U'i' : c == 0x212A ? U'k' : c;
        // Other characters split the text instead of being folded, so the index may offer too many
        // rows but the LIKE still decides.
        if (lower >= 0x80 || lower == 0) {
            endRun();
            continue;
        }
        run += QChar(lower).toLower();
    }
    endRun();
    return trigrams.join(QLatin1Char(' '));
}

Where& Where::containsIndexed(const QString& table, const QString& column, const QString& text, const QString& key,
                              const QString& trigrams) {
    if (text.isEmpty()) return *this;
    const QString pattern = "%" + likePattern(text) + "%";
    const QString qualified = table + "." + column;
    if (m_engine == Engine::PostgreSQL)
        return add(QStringLiteral("lower(%1::text) LIKE lower(?)").arg(qualified) + kLikeEscape, {pattern});
    // An empty trigrams name means there is no index table; otherwise its rowid has to equal the
    // key column.
    const QString match = trigrams.isEmpty() ? QString() : trigramQuery(text);
    if (match.isEmpty())
        return add(QStringLiteral("%1.%2 IN (SELECT %2 FROM %1 WHERE %3 LIKE ?").arg(table, key, column) + kLikeEscape + ")",
                   {pattern});
    // The trigrams find the candidates, the comparison keeps exactly the rows that hold it.
    return add(QStringLiteral("%1.%2 IN (SELECT rowid FROM %3 WHERE %3 MATCH ?) AND %4 LIKE ?").arg(table, key, trigrams, qualified) +
                   kLikeEscape,
               {match, pattern});
}

Update& Update::set(const QString& column, const QVariant& value) {
    m_columns << column + QStringLiteral(" = ?");
    m_params.push_back(value);
    return *this;
}

// Binds no value, so the assignment must hold no "?": one would shift every value after it.
Update& Update::assign(const QString& assignment) {
    m_columns << assignment;
    return *this;
}

Statement Update::where(const Where& condition) const {
    Statement s;
    s.sql = QStringLiteral("UPDATE %1 SET %2").arg(m_table, m_columns.join(QStringLiteral(", "))) + condition.clause();
    s.params = m_params;
    // The SET marks stand before the WHERE marks in the text, so the values follow in that order.
    s.params.insert(s.params.end(), condition.params().begin(), condition.params().end());
    return s;
}

int updateByKey(Connection& c, const QString& table, const ColumnValues& values, const QString& keyColumn,
                const QVariant& key) {
    Update update(table);
    for (const auto& [column, value] : values) update.set(column, value);
    return c.execute(update.where(Where(c.engine()).equals(keyColumn, key)));
}

} // namespace brv::db
