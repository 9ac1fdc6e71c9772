/*
 * Runs fixed SELECTs over the key, holder and history tables and turns each result row into cell
 * texts in the order the grid shows them. The plain lists go straight to one shared runner; the
 * two history reports first pass through a step that adds the date range and the sort order. The
 * preview of a history deletion builds its own result, because it needs row IDs beside the cells.
 * A database exception ends in an error box and an empty optional, so callers can tell a failed
 * report from one with no rows.
 */
#include "keycontrol/KeyReports.h"

#include "app/ErrorBoxes.h"
#include "app/MainConnection.h"
#include "platform/Db.h"

namespace brv {

namespace {

void failedKeyReports(const char* procedure, const std::exception& e) {
    ShowModuleError(FailedProcedure(e, QString::fromLatin1(procedure)), kModDatabaseKC, asProcError(e));
}

// Gives the date part of the stored time form. Zero padding with the largest unit first makes text
// order equal time order (2024/02/09 sorts before 2024/02/10), which the comparisons below rely
// on.
QString dayText(const QDate& d) { return d.toString(QStringLiteral("yyyy/MM/dd")); }

// The cells follow `columns`, not the SELECT list, so a name here must match a column the
// statement returns.
std::optional<ReportRows> report(const char* procedure, const QString& sql, const db::Params& params,
                                 const QStringList& columns) {
    try {
        ReportRows rows;
        for (const db::Row& r : RequireMainConnection().select(sql, params)) {
            QStringList cells;
            // A blank name adds a blank cell, which keeps the later cells in their grid places.
            for (const QString& column : columns) cells << (column.isEmpty() ? QString(QStringLiteral("")) : r.text(column));
            rows.push_back(cells);
        }
        return rows;
    } catch (const std::exception& e) {
        failedKeyReports(procedure, e);
        return std::nullopt;
    }
}

// `sql` must end inside a WHERE clause whose one placeholder takes `id`, since further conditions
// are appended with AND and the parameters are bound in order.
std::optional<ReportRows> activity(const char* procedure, QString sql, qint32 id, const IssueRange& range,
                                   const QStringList& columns) {
    db::Params params{id};
    // Without `from` no limit is added and `through` is ignored.
    if (range.from) {
        // Both ends are included. For 2024/03/05 through 2024/03/06 the lower bound is the bare
        // date, which sorts before "2024/03/05 00:00", and the upper one is "2024/03/06 23:59",
        // the last minute a stored time can have.
        sql += QStringLiteral(" AND KeyHistory.DateTimeOut >= ? AND KeyHistory.DateTimeOut <= ?");
        params.push_back(dayText(*range.from));
        params.push_back(dayText(range.through) + QStringLiteral(" 23:59"));
    }
    // Stored times have no seconds, so issues in the same minute are ordered by their ID.
    sql += QStringLiteral(" ORDER BY KeyHistory.DateTimeOut, KeyHistory.KeyHistoryID");
    return report(procedure, sql, params, columns);
}
} // namespace

// The inner join drops a key marked out that has no matching holder row.
std::optional<ReportRows> KeyKeyReport1() {
    return report("KeyKeyReport1",
                  QStringLiteral("SELECT KeyGroupName, KeyNumber, Description, DateTimeOut, EmployeeName, JobTitle FROM "
                                 "KeyMaster INNER JOIN KeyEmployee ON KeyMaster.KeyEmployeeID = KeyEmployee.KeyEmployeeID "
                                 "WHERE KeyStatus = 'O' ORDER BY KeyGroupName, KeyNumber"),
                  {}, {"KeyGroupName", "KeyNumber", "Description", "DateTimeOut", "EmployeeName", "JobTitle", "", ""});
}

std::optional<ReportRows> KeyKeyReport2() {
    return report("KeyKeyReport2",
                  QStringLiteral("SELECT KeyGroupName, KeyNumber, Description, OutDuration, OutHoursDays FROM KeyMaster "
                                 "WHERE KeyStatus = 'I' ORDER BY KeyGroupName, KeyNumber"),
                  {}, {"KeyGroupName", "KeyNumber", "Description", "OutDuration", "OutHoursDays", "", ""});
}

// Gives the same seven cells as KeyKeyReport2, but without the status condition, so keys that are
// out appear too.
std::optional<ReportRows> KeyKeyReport3() {
    return report("KeyKeyReport3",
                  QStringLiteral("SELECT KeyGroupName, KeyNumber, Description, OutDuration, OutHoursDays FROM KeyMaster "
                                 "ORDER BY KeyGroupName, KeyNumber"),
                  {}, {"KeyGroupName", "KeyNumber", "Description", "OutDuration", "OutHoursDays", "", ""});
}

// The key ID is the last cell, after a blank one. History whose key no longer exists is left out
// by the inner join.
std::optional<ReportRows> KeyActivityReport1(qint32 holderId, const IssueRange& range) {
    return activity("KeyActivityReport1",
                    QStringLiteral("SELECT KeyHistory.DateTimeOut, KeyHistory.DateTimeDue, KeyHistory.KeyMasterID, DateTimeBack, "
                                   "KeyGroupName, KeyNumber, Description FROM KeyHistory INNER JOIN KeyMaster ON "
                                   "KeyHistory.KeyMasterID = KeyMaster.KeyMasterID WHERE KeyHistory.KeyEmployeeID = ?"),
                    holderId, range,
                    {"DateTimeOut", "DateTimeDue", "DateTimeBack", "KeyGroupName", "KeyNumber", "Description", "",
                     "KeyMasterID"});
}

std::optional<ReportRows> KeyActivityReport2(qint32 keyId, const IssueRange& range) {
    return activity("KeyActivityReport2",
                    QStringLiteral("SELECT KeyHistory.DateTimeOut, KeyHistory.DateTimeDue, KeyHistory.DateTimeBack, "
                                   "KeyHistory.MinutesFromDue, KeyHistory.KeyMasterID, EmployeeName, JobTitle FROM KeyHistory "
                                   "INNER JOIN KeyEmployee ON KeyHistory.KeyEmployeeID = KeyEmployee.KeyEmployeeID WHERE "
                                   "KeyHistory.KeyMasterID = ?"),
                    keyId, range,
                    {"DateTimeOut", "DateTimeDue", "DateTimeBack", "MinutesFromDue", "EmployeeName", "JobTitle", "",
                     "KeyMasterID"});
}

std::optional<DeletedHistory> KeyActivityReportD(const QDate& date) {
    try {
        // The comparison is strict and applies to both times. With 2024/03/05, a row due and
        // returned by 23:58 that day is taken; one returned at 23:59, or on the 6th, stays. A NULL
        // return time never satisfies it.
        const QString cutOff = dayText(date) + QStringLiteral(" 23:59");
        DeletedHistory out;
        // Left joins keep history whose key or holder is gone, so such rows can be deleted too.
        for (const db::Row& r : RequireMainConnection().select(
                 QStringLiteral("SELECT KeyHistoryID, KeyGroupName, KeyNumber, KeyHistory.DateTimeOut, KeyHistory.DateTimeDue, "
                                "DateTimeBack, MinutesFromDue, EmployeeName, JobTitle FROM KeyHistory LEFT JOIN KeyMaster ON "
                                "KeyHistory.KeyMasterID = KeyMaster.KeyMasterID LEFT JOIN KeyEmployee ON "
                                "KeyHistory.KeyEmployeeID = KeyEmployee.KeyEmployeeID WHERE KeyHistory.DateTimeDue < ? AND "
                                "KeyHistory.DateTimeBack < ? ORDER BY KeyHistory.DateTimeDue, KeyHistoryID"),
                 {cutOff, cutOff})) {
            // ID and cells are added together: ids[i] belongs to rows[i].
            out.ids.push_back(r.int32("KeyHistoryID"));
            out.rows.push_back({r.text("KeyGroupName"), r.text("KeyNumber"), r.text("DateTimeOut"), r.text("DateTimeDue"),
                                r.text("DateTimeBack"), r.text("MinutesFromDue"), r.text("EmployeeName"),
                                r.text("JobTitle")});
        }
        return out;
    } catch (const std::exception& e) {
        failedKeyReports("KeyActivityReportD", e);
        return std::nullopt;
    }
}

} // namespace brv
