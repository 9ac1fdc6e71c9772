/*
 * Reads one entry's change records and its waiting messages on the main connection, each with a
 * single query whose rows are copied as text into a list for the caller.
 */
#include "logbook/LogbookHistory.h"

#include "app/ErrorBoxes.h"
#include "app/MainConnection.h"

namespace brv {

namespace {
}

std::vector<LogbookHistoryRow> GetTheLogbookHistory(qint32 logId) {
    try {
        std::vector<LogbookHistoryRow> rows;
        // The stamps are year-first texts, so sorting them as text is sorting by time: "2024/02/01
        // 08:00" comes before "2024/01/31 09:05" here.
        for (const auto& row : RequireMainConnection().select(
                 "SELECT LogDateTime, Initials, Reason FROM LogbookHistory WHERE LogbookID = ? "
                 "ORDER BY LogDateTime DESC, LogbookHistoryID DESC",
                 {logId}))
            rows.push_back({row.text("LogDateTime"), row.text("Initials"), row.text("Reason")});
        return rows;
    } catch (const std::exception& e) {
        ShowModuleError("GetTheLogbookHistory", kModDatabase, asProcError(e));
        // Rows read before the failure are dropped, so a caller sees the same empty list as for an
        // entry without history.
        return {};
    }
}

std::vector<LogbookMessageRow> GetTheLogbookMessages(qint32 logId) {
    // 0 and -1 are not entries: they mark plain and read messages.
    if (logId <= 0) return {};
    try {
        std::vector<LogbookMessageRow> rows;
        // TimerID settles the order of messages due at the same minute for one addressee.
        for (const auto& row : RequireMainConnection().select(
                 "SELECT MsgDateTime, ConciergeName, SentFrom FROM MsgTimer WHERE LogbookID = ? "
                 "ORDER BY MsgDateTime, ConciergeName, TimerID",
                 {logId}))
            rows.push_back({row.text("MsgDateTime"), row.text("ConciergeName"), row.text("SentFrom")});
        return rows;
    } catch (const std::exception& e) {
        ShowModuleError("GetTheLogbookMessages", kModDatabase, asProcError(e));
        return {};
    }
}

} // namespace brv
