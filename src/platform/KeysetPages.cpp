/*
 * Reads a list in pages by adding the order's columns to each row under names of their own and
 * remembering their values from the last row read. The next page asks the keyset for the ranges
 * after those values and reads them in turn, each limited to what the page still lacks. The list
 * has ended once no range fills that remainder.
 */
#include "platform/KeysetPages.h"

#include <QStringList>

namespace brv::db {

// The list is split at every comma, so a column must not contain one itself.
Keyset KeysetOf(Engine engine, const QString& orderList) {
    std::vector<KeyColumn> columns;
    for (const QString& part : orderList.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QString column = part.trimmed();
        const bool descending = column.endsWith(QLatin1String(" DESC"), Qt::CaseInsensitive);
        columns.push_back({descending ? column.chopped(5).trimmed() : column, descending});
    }
    return Keyset(engine, std::move(columns));
}

KeysetPages::KeysetPages(Connection& connection, ListQuery query, Keyset keyset)
    : m_c(connection), m_query(std::move(query)), m_keyset(std::move(keyset)) {
    for (size_t i = 0; i < m_keyset.columns().size(); ++i)
        m_keyColumns += QStringLiteral(", %1 AS KeysetKey%2").arg(m_keyset.columns()[i].name).arg(i);
}

int KeysetPages::readRange(const Where& range, int count, int& listed, const std::function<bool(const Row&)>& take) {
    Where where = m_query.where;
    if (!range.empty()) where.add(range.conditions(), range.params());
    // The limit's placeholder comes last in the statement, so its value must follow those of the
    // conditions.
    Params params = where.params();
    params.push_back(count);
    const std::vector<Row> rows = m_c.select(m_query.select + m_keyColumns + m_query.from + where.clause() +
                                                 m_keyset.orderBy() + QStringLiteral(" LIMIT ?"),
                                             params);
    const int keys = int(m_keyset.columns().size());
    for (const Row& row : rows) {
        const QSqlRecord& record = row.record();
        // The key moves on before the row is offered, so a row passed over is not read again. With
        // four columns of which two are keys, it takes columns 2 and 3.
        m_last.clear();
        for (int k = record.count() - keys; k < record.count(); ++k) m_last.push_back(record.value(k));
        if (take(row)) ++listed;
    }
    return int(rows.size());
}

void KeysetPages::next(int count, const std::function<bool(const Row&)>& take) {
    int listed = 0;
    while (!m_atEnd && listed < count) {
        // The ranges after the last row in turn: a range that fills the page leaves the rest
        // for the next turn, which starts after the new last row.
        bool full = false;
        for (const Where& range : m_keyset.rangesAfter(m_last)) {
            const int want = count - listed;
            // Compares rows read, not rows listed: if 50 are wanted and 50 read but only 45
            // listed, the outer loop goes on for 5 more from the new key.
            if (readRange(range, want, listed, take) >= want) {
                full = true;
                break;
            }
        }
        if (!full) m_atEnd = true;
    }
}

qint64 KeysetPages::count() {
    // Duplicates fall away only in the inner statement, so a distinct list is counted from outside
    // it.
    const bool distinct = m_query.select.trimmed().startsWith(QLatin1String("SELECT DISTINCT"), Qt::CaseInsensitive);
    const QString rows = m_query.from + m_query.where.clause();
    const QString sql = distinct ? QStringLiteral("SELECT COUNT(*) FROM (") + m_query.select + rows + QStringLiteral(") AS listed")
                                 : QStringLiteral("SELECT COUNT(*)") + rows;
    return m_c.scalar(sql, m_query.where.params()).toLongLong();
}

} // namespace brv::db
