/*
 * Looks up facts about a category with a fresh query on the main connection; nothing is kept
 * between calls. The flag and number lookups go through categoryColumn, which fetches a single
 * column, and fold a Null, a missing row and an exception into false or 0. CountDayEntries instead
 * returns an empty optional on failure, which keeps a count of zero distinct.
 */
#include "logbook/CategoryLookups.h"

#include "app/AppState.h"
#include "app/MainConnection.h"
#include "app/UserState.h"

namespace brv {

namespace {

// The one column of the category of that name, or nothing (no row, or a failure).
std::optional<db::Row> categoryColumn(const QString& column, const QString& name) {
    try {
        // A column name cannot be a bound parameter, so it is put into the SQL text: pass only
        // fixed names here. The category name is bound.
        return RequireMainConnection().selectOne(QStringLiteral("SELECT %1 FROM LogType WHERE LogType = ?").arg(column),
                                                 {name});
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// A flag of the category; a Null flag, no row and a failure all read as false.
bool categoryFlag(const QString& column, const QString& name) {
    const auto row = categoryColumn(column, name);
    // Covers reading the value out of the row, which happens after categoryColumn's own try has
    // ended.
    try {
        return row && !row->isNull(column) && row->boolean(column);
    } catch (const std::exception&) {
        return false;
    }
}

qint32 categoryNumber(const QString& column, const QString& name) {
    const auto row = categoryColumn(column, name);
    try {
        return row && !row->isNull(column) ? row->int32(column) : 0;
    } catch (const std::exception&) {
        return 0;
    }
}

} // namespace

qint32 GetLogTypeID(const QString& name) { return categoryNumber(QStringLiteral("LogTypeID"), name); }

qint32 CheckForCategoryID(const QString& name) { return GetLogTypeID(name); }

QString GetLogTypeName(qint32 logTypeId) {
    try {
        return RequireMainConnection()
            .scalar(QStringLiteral("SELECT LogType FROM LogType WHERE LogTypeID = ?"), {logTypeId})
            .toString();
    } catch (const std::exception&) {
        return QString();
    }
}

bool GetLogTypeRestricted(const QString& name) { return categoryFlag(QStringLiteral("Restricted"), name); }

bool IsCategoryReserved(const QString& name) { return categoryFlag(QStringLiteral("IsReserved"), name); }

qint32 GetMaxDayLogs(const QString& name) { return categoryNumber(QStringLiteral("DayLogs"), name); }

bool GetCategoryAllowed(const QString& name, const UserState& user) {
    try {
        // The grant is a row that holds the category's name, not its ID, so a renamed category no
        // longer matches grants stored under the old name.
        return RequireMainConnection()
            .selectOne(QStringLiteral("SELECT NoteField FROM EvConText WHERE EvConKey = ? AND EvConType = ? AND NoteField = ?"),
                       {user.CurrentConciergeID, QStringLiteral("U"), name})
            .has_value();
    } catch (const std::exception&) {
        return false;
    }
}

std::optional<qint32> CountDayEntries(const QString& name, const QDate& referDate) {
    // An invalid QDate formats as empty text, which the query would otherwise compare with
    // ReferDate.
    if (!referDate.isValid()) return std::nullopt;
    try {
        const auto row = RequireMainConnection().selectOne(
            QStringLiteral("SELECT COUNT(EntryType) AS CountType FROM LogBook WHERE ReferDate = ? AND EntryType = ?"),
            {referDate.toString(QStringLiteral("yyyy/MM/dd")), name});
        // COUNT gives a row even when nothing matches, so a day without entries reads 0 from it.
        return row ? row->int32(QStringLiteral("CountType")) : 0;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

} // namespace brv
