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

// The rows after `last` among those that share its values in the columns before `from`: one
// alternative per column from `from` on, the columns between equal to the key, that column
// past it. Empty when no row can follow (the rest of the key is NULLs sorted last).
std::pair<QString, Params> Keyset::pastFrom(size_t from, const std::vector<QVariant>& last) const {
    QStringList alternatives;
    Params values;
    QStringList equalSoFar;
    Params equalValues;
    for (size_t i = from; i < m_columns.size() && i < last.size(); ++i) {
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
    if (alternatives.isEmpty()) return {};
    return {"(" + alternatives.join(QStringLiteral(" OR ")) + ")", values};
}

// The rows after a key come in up to three ranges: the rest of the rows that share the key's
// first value, then the rows past that value, then (where NULLs sort last) the rows without
// one. Kept apart, each range is a plain condition on the first column that the engine reads
// from the list's index in its order; written as one OR of every case, PostgreSQL's planner
// takes the whole for a row or two and reads it by another index and a sort.
std::vector<Where> Keyset::rangesAfter(const std::vector<QVariant>& last) const {
    if (last.empty() || m_columns.empty()) return {Where(m_engine)};
    const KeyColumn& first = m_columns.front();
    const QVariant& v = last.front();
    std::vector<Where> ranges;

    auto [rest, values] = pastFrom(1, last);
    if (!rest.isEmpty()) {
        Where same(m_engine);
        if (v.isNull()) same.add(first.name + QStringLiteral(" IS NULL"));
        else same.add(first.name + QStringLiteral(" = ?"), {v});
        ranges.push_back(same.add(rest, std::move(values)));
    }
    if (v.isNull()) {
        // Past a NULL come the values, where NULLs sort first; nothing where they sort last.
        if (nullsFirst(first)) ranges.push_back(Where(m_engine).add(first.name + QStringLiteral(" IS NOT NULL")));
        return ranges;
    }
    const QString past = first.descending ? QStringLiteral(" < ?") : QStringLiteral(" > ?");
    ranges.push_back(Where(m_engine).add(first.name + past, {v}));
    // The rows without a value in the first column follow every row with one.
    if (!nullsFirst(first)) ranges.push_back(Where(m_engine).add(first.name + QStringLiteral(" IS NULL")));
    return ranges;
}

} // namespace brv::db
