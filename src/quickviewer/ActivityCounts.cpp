/*
 * Turns a StatCriteria into one SELECT, runs it, and returns either a list of groups with their
 * counts or a single number. The grouped counts share one runner that takes the connection, the
 * SQL builder and the label reader as callbacks, so an exception from any of the three ends in the
 * same error box and a result marked failed. The single counts catch their own exceptions and
 * return 0. Dates are compared as text, and values are added to the parameters in the order of
 * their placeholders.
 */
#include "quickviewer/ActivityCounts.h"

#include "app/ErrorBoxes.h"
#include "app/MainConnection.h"
#include "contacts/ContactsConnection.h"
#include "platform/Db.h"
#include "platform/Vb.h"
#include "platform/VbError.h"
#include "staff/StaffRecords.h"

#include <QLocale>
#include <functional>

namespace brv {

namespace {


// The table and column names below are the program's own; every value is bound.
QString logTable(bool archive) { return archive ? QStringLiteral("LogbookArch") : QStringLiteral("LogBook"); }
// A placeholder can stand for a value but not for a column name, so the name is joined into the
// SQL as one of two fixed literals.
QString dateColumn(bool referenceDate) { return referenceDate ? QStringLiteral("ReferDate") : QStringLiteral("EntryDate"); }

// A date as the stored texts compare; a date that is none fails as a conversion would.
QString boundDate(const QDate& date) {
    // The callers bind their dates inside a try, so a missing date ends as a failed count and no
    // query runs with it.
    if (!date.isValid()) throw ProcError(vberr::TypeMismatch, QStringLiteral("Type mismatch"));
    return vb::dateText(date);
}

// Relies on the grouped SELECTs naming their count CountType; a new one must use the same alias.
qint64 countOf(const db::Row& row) { return row.value(QStringLiteral("CountType")).toLongLong(); }

// Runs a grouped count and keeps the rows it read before a failure.
GroupedCounts grouped(const QString& procedure, const std::function<db::Connection&()>& connection,
                      const std::function<void(QString&, db::Params&)>& build,
                      const std::function<QString(const db::Row&)>& label) {
    // Declared outside the try so that the rows survive an exception and can still be returned.
    GroupedCounts result;
    try {
        QString sql;
        db::Params params;
        build(sql, params);
        // The SQL is built before the connection is asked for, so a bad date fails without needing
        // the database.
        connection().forEach(sql, params, [&](const db::Row& row) { result.rows.push_back({label(row), countOf(row)}); });
    } catch (const std::exception& e) {
        result.failed = true;
        ShowModuleError(procedure, kModDatabase, asProcError(e));
    }
    return result;
}

// A COUNT without GROUP BY yields one row even when nothing matches, so an empty range gives 0
// rather than no result. The value is narrowed to 32 bits, which holds up to 2,147,483,647.
qint32 single(db::Connection& connection, const QString& sql, const db::Params& params) {
    return qint32(connection.scalar(sql, params).toLongLong());
}

} // namespace

// After a failure this adds up only the rows read until then, so check failed before showing it as
// a full total.
qint64 GroupedCounts::total() const {
    qint64 sum = 0;
    for (const CountRow& r : rows) sum += r.count;
    return sum;
}

QString CountTotalText(qint64 total) {
    if (total == 0) return QString();
    // The locale is fixed so that the separator does not follow the machine's settings: 1234567
    // becomes "1,234,567" everywhere.
    QLocale english(QLocale::English, QLocale::UnitedStates);
    return english.toString(total);
}

GroupedCounts CountLogEntries(const StatCriteria& c) {
    return grouped(
        QStringLiteral("CountLogEntries"), []() -> db::Connection& { return RequireMainConnection(); },
        [&c](QString& sql, db::Params& params) {
            const QString column = dateColumn(c.referenceDate);
            // With archive false and referenceDate true this reads FROM LogBook WHERE ReferDate >=
            // ? AND ReferDate <= ?. COUNT over a column skips nulls, so entries without an
            // EntryType form a group whose count is 0.
            sql = QStringLiteral("SELECT EntryType, COUNT(EntryType) AS CountType FROM ") + logTable(c.archive) +
                  QStringLiteral(" WHERE ") + column + QStringLiteral(" >= ? AND ") + column + QStringLiteral(" <= ?");
            // The two dates fill the first two placeholders; a filter added below must append its
            // text and its value together.
            params = {boundDate(c.from), boundDate(c.through)};
            // A staff member chosen wins over a group chosen.
            if (c.staffName) {
                sql += QStringLiteral(" AND EnteredBy = ?");
                params.push_back(*c.staffName);
            } else if (c.groupId) {
                sql += QStringLiteral(" AND GroupID = ?");
                params.push_back(*c.groupId);
            }
            // Added last because GROUP BY has to follow every WHERE condition.
            sql += QStringLiteral(" GROUP BY EntryType");
        },
        [](const db::Row& row) { return row.text(QStringLiteral("EntryType")); });
}

// The staff and group filters of the criteria are not applied here: the result covers everyone who
// entered something in the range.
GroupedCounts CountConciergeEntries(const StatCriteria& c) {
    return grouped(
        QStringLiteral("CountConciergeEntries"), []() -> db::Connection& { return RequireMainConnection(); },
        [&c](QString& sql, db::Params& params) {
            const QString column = dateColumn(c.referenceDate);
            sql = QStringLiteral("SELECT EnteredBy, COUNT(EnteredBy) AS CountType FROM ") + logTable(c.archive) +
                  QStringLiteral(" WHERE ") + column + QStringLiteral(" >= ? AND ") + column +
                  QStringLiteral(" <= ? GROUP BY EnteredBy");
            params = {boundDate(c.from), boundDate(c.through)};
        },
        [](const db::Row& row) { return row.text(QStringLiteral("EnteredBy")); });
}

GroupedCounts CountConEventEntries(const StatCriteria& c) {
    // One column serves as the selected key, the counted column, the grouping and the label read
    // back. The lambdas hold it by reference, which works because grouped runs them before it
    // returns.
    const QString by = c.updated ? QStringLiteral("LUInitials") : QStringLiteral("EnteredBy");
    GroupedCounts counts = grouped(
        QStringLiteral("CountConEventEntries"),
        [&c]() -> db::Connection& { return c.events ? EventsConnection() : ContactsConnection(); },
        [&c, &by](QString& sql, db::Params& params) {
            // Has to follow the same flag as the key column: who updated goes with UpdateDate, who
            // added with EntryDate.
            const QString column = c.updated ? QStringLiteral("UpdateDate") : QStringLiteral("EntryDate");
            sql = QStringLiteral("SELECT ") + by + QStringLiteral(", COUNT(") + by + QStringLiteral(") AS CountType FROM ") +
                  (c.events ? QStringLiteral("Event") : QStringLiteral("Contact")) + QStringLiteral(" WHERE ") + column +
                  QStringLiteral(" >= ? AND ") + column + QStringLiteral(" <= ? GROUP BY ") + by;
            params = {boundDate(c.from), boundDate(c.through)};
        },
        [&by](const db::Row& row) { return row.text(by); });
    // The staff live in the main database: the names are looked up once every row is read.
    if (c.updated)
        for (CountRow& r : counts.rows) r.label = GetConciergeName(r.label);
    // Names replace the initials after the grouping, so two sets of initials that lead to the same
    // name stay two rows. Rows kept from a failed read are renamed too.
    return counts;
}

// Reads LogbookArch whatever the archive flag says. A range of 1 to 31 March 2024 counts the
// entries of 1 to 31 March 2023.
qint32 CountLogArchEntries(const StatCriteria& c, const QString& category) {
    try {
        const QString column = dateColumn(c.referenceDate);
        QString sql = QStringLiteral("SELECT COUNT(EntryType) AS CountType FROM LogbookArch WHERE ") + column +
                      QStringLiteral(" >= ? AND ") + column + QStringLiteral(" <= ?");
        // QDate moves 29 February back to 28 February.
        db::Params params{boundDate(c.from.addYears(-1)), boundDate(c.through.addYears(-1))};
        if (c.staffName) {
            sql += QStringLiteral(" AND EnteredBy = ?");
            params.push_back(*c.staffName);
        }
        sql += QStringLiteral(" AND EntryType = ?");
        // The category's placeholder comes after the optional staff one, so its value must be
        // pushed after the staff name.
        params.push_back(category);
        return single(RequireMainConnection(), sql, params);
    } catch (const std::exception&) {
        return 0; // the window takes it as no entries a year earlier
    }
}

// The upper end is exclusive: for March, from is 1 March and before is 1 April, which takes in the
// 31st without working out the month's length.
qint32 CountArchiveEntries(const StatCriteria& c) {
    try {
        const QString column = dateColumn(c.referenceDate);
        QString sql = QStringLiteral("SELECT COUNT(EntryType) AS CountType FROM LogbookArch WHERE ");
        db::Params params;
        if (c.category) {
            sql += QStringLiteral("EntryType = ? AND ");
            // Pushed before the dates because its condition stands first in the WHERE; without a
            // category the dates are the only parameters.
            params.push_back(*c.category);
        }
        sql += column + QStringLiteral(" >= ? AND ") + column + QStringLiteral(" < ?");
        params.push_back(boundDate(c.from));
        params.push_back(boundDate(c.before));
        return single(RequireMainConnection(), sql, params);
    } catch (const std::exception& e) {
        ShowModuleError(QStringLiteral("CountArchiveEntries"), kModDatabase, asProcError(e));
        return 0;
    }
}

qint32 CountEntriesByDay(const StatCriteria& c) {
    try {
        return single(RequireMainConnection(),
                      QStringLiteral("SELECT COUNT(EntryType) AS CountType FROM ") + logTable(c.archive) +
                          QStringLiteral(" WHERE ") + dateColumn(c.referenceDate) + QStringLiteral(" = ?"),
                      {boundDate(c.day)});
    } catch (const std::exception& e) {
        ShowModuleError(QStringLiteral("CountEntriesByDay"), kModDatabaseQV, asProcError(e));
        return 0;
    }
}

// Uses EntryDate even when referenceDate is set, since EntryTime is matched together with the day
// of entry.
qint32 CountEntriesByTime(const StatCriteria& c) {
    try {
        // Checked first because hour 24 would give the prefix "24:", match no time of day and pass
        // for an hour without entries. Hour 9 gives "09:", which matches "09:00" to "09:59".
        if (c.hour < 0 || c.hour > 23) throw ProcError(5, QStringLiteral("Invalid procedure call or argument"));
        // Every minute of the hour: its two digits and the colon, then anything.
        const QString prefix = QStringLiteral("%1:").arg(c.hour, 2, 10, QLatin1Char('0'));
        db::Connection& connection = RequireMainConnection();
        db::Where where(connection.engine());
        where.equals(QStringLiteral("EntryDate"), boundDate(c.day)).startsWith(QStringLiteral("EntryTime"), prefix);
        // The clause and its parameters come from the same Where, which keeps placeholders and
        // values in step.
        return single(connection,
                      QStringLiteral("SELECT COUNT(EntryType) AS CountType FROM ") + logTable(c.archive) + where.clause(),
                      where.params());
    } catch (const std::exception& e) {
        ShowModuleError(QStringLiteral("CountEntriesByTime"), kModDatabaseQV, asProcError(e));
        return 0;
    }
}

} // namespace brv
