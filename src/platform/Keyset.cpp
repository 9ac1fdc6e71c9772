#include "platform/Keyset.h"

#include <QStringList>

namespace brv::db {

QString Keyset::orderBy(const QStringList& names) const {
    QStringList parts;
    for (size_t i = 0; i < m_columns.size(); ++i) {
        const QString name = i < size_t(names.size()) ? names[qsizetype(i)] : m_columns[i].name;
        parts << (m_columns[i].descending ? name + QStringLiteral(" DESC") : name);
    }
    return QStringLiteral(" ORDER BY ") + parts.join(QStringLiteral(", "));
}

std::vector<Where> Keyset::rangesAfter(const std::vector<QVariant>& last) const {
    Where after(m_engine);
    if (last.empty() || m_columns.empty()) return {after};

    // One alternative per column: the columns before it equal, it past the key's value.
    QStringList alternatives;
    Params values;
    QStringList equalSoFar;
    Params equalValues;
    for (size_t i = 0; i < m_columns.size() && i < last.size(); ++i) {
        const KeyColumn& c = m_columns[i];
        const QVariant& v = last[i];
        const QString cmp = c.descending ? QStringLiteral(" < ?") : QStringLiteral(" > ?");
        QString past;
        Params pastValues;
        if (v.isNull()) {
            // Past a NULL come the values, where NULLs sort first; nothing where they sort last.
            if (nullsFirst(c)) past = c.name + QStringLiteral(" IS NOT NULL");
        } else {
            past = nullsFirst(c) ? c.name + cmp : "(" + c.name + cmp + " OR " + c.name + " IS NULL)";
            pastValues = {v};
        }
        if (!past.isEmpty()) {
            QStringList parts = equalSoFar;
            parts << past;
            alternatives << "(" + parts.join(QStringLiteral(" AND ")) + ")";
            values.insert(values.end(), equalValues.begin(), equalValues.end());
            values.insert(values.end(), pastValues.begin(), pastValues.end());
        }
        if (v.isNull()) {
            equalSoFar << c.name + QStringLiteral(" IS NULL");
        } else {
            equalSoFar << c.name + QStringLiteral(" = ?");
            equalValues.push_back(v);
        }
    }
    const QString rest = alternatives.isEmpty() ? QStringLiteral("1 = 0") : "(" + alternatives.join(QStringLiteral(" OR ")) + ")";

    // A bound on the first column lets the engine start its index range at the key.
    const KeyColumn& first = m_columns.front();
    const QVariant& v = last.front();
    const QString bound = first.descending ? QStringLiteral(" <= ?") : QStringLiteral(" >= ?");
    if (v.isNull()) {
        if (nullsFirst(first)) {
            after.add(rest, values);
            return {after};
        }
        after.add(first.name + QStringLiteral(" IS NULL")).add(rest, values);
        return {after};
    }
    after.add(first.name + bound, {v}).add(rest, values);
    if (nullsFirst(first)) return {after};
    // The rows without a value in the first column follow every row with one.
    Where nulls(m_engine);
    nulls.add(first.name + QStringLiteral(" IS NULL"));
    return {after, nulls};
}

} // namespace brv::db
