/*
 * Looks up holders and keys, issues keys and takes them back, and lists or deletes history rows. A
 * lookup of an issued key carries its open history row and issue time, and KeyCheckIn uses them to
 * make sure it closes that same issue. Issue and return each change KeyMaster and KeyHistory in
 * one transaction, where a conditional UPDATE decides whether the move may happen. The database
 * functions catch their own errors, show the box and return an empty, failed or error value.
 */
#include "keycontrol/KeyIssue.h"

#include "app/ErrorBoxes.h"
#include "app/MainConnection.h"
#include "app/TextRules.h"
#include "platform/Clock.h"
#include "keycontrol/KeyControlTables.h"
#include "platform/Db.h"
#include "platform/RowMap.h"

#include <QTimeZone>

namespace brv {

namespace {
// Fixed width with the largest unit first, so that comparing two stamps as text also compares them
// in time.
const QString kStampFormat = QStringLiteral("yyyy/MM/dd HH:mm");

void failed(const char* procedure, const std::exception& e) {
    ShowModuleError(FailedProcedure(e, QString::fromLatin1(procedure)), kModDatabaseKC, asProcError(e));
}

// Stored due times have no seconds, so the return time must lose its own before the two are
// subtracted.
QDateTime toMinute(const QDateTime& t) { return QDateTime(t.date(), QTime(t.time().hour(), t.time().minute())); }
} // namespace

QString KeyTimeText(const QDateTime& time) { return time.toString(kStampFormat); }

// A key taken at 14:30 for 3 Hours is due at 17:30, and for 2 Days at 14:30 two days later. Any
// unit other than "Hours" counts as days. Days keep the clock reading when the clocks change,
// whereas hours count elapsed time.
QDateTime KeyDueTime(const QDateTime& out, qint32 duration, const QString& unit) {
    return unit == QLatin1String("Hours") ? out.addSecs(qint64(duration) * 3600) : out.addDays(duration);
}

// Positive means late, negative early: due at 10:00, a return at 10:45:50 gives 45 and one at
// 09:30 gives -30. A due text that cannot be read gives no value.
std::optional<qint32> MinutesFromDue(const QString& dueText, const QDateTime& back) {
    const QDateTime due = QDateTime::fromString(dueText, kStampFormat);
    if (!due.isValid()) return std::nullopt;
    return qint32(due.secsTo(toMinute(back)) / 60);
}

// Prefers the UTC due time and falls back to the local text when the UTC one is empty or
// unreadable.
std::optional<qint32> MinutesFromDue(const QString& dueText, const QString& dueUtcText, const QDateTime& back) {
    QDateTime due = QDateTime::fromString(dueUtcText, kStampFormat);
    if (!due.isValid()) return MinutesFromDue(dueText, back);
    // The parsed text was taken as local time. This call keeps the clock reading and only marks it
    // as UTC; a conversion would shift it.
    due.setTimeZone(QTimeZone::utc());
    const QDateTime backUtc = back.toUTC();
    return qint32(due.secsTo(QDateTime(backUtc.date(), QTime(backUtc.time().hour(), backUtc.time().minute()), QTimeZone::utc())) / 60);
}

// Only leading zeros go: "00120" becomes "120" and "1020" stays. A text of nothing but zeros
// becomes empty.
QString RemovePrecedingZeros(const QString& text) {
    qsizetype i = 0;
    while (i < text.size() && text[i] == QLatin1Char('0')) ++i;
    return text.mid(i);
}

// An unknown number and a failed query both return an empty result; only the failure also shows a
// box.
HolderLookup KeyCheckEmployeeNumber(const QString& number) {
    try {
        const auto row = RequireMainConnection().selectOne(
            QStringLiteral("SELECT KeyEmployeeID, EmployeeName, JobTitle FROM KeyEmployee WHERE EmployeeNumber = ?"),
            {NotNullText(number)});
        if (!row) return {};
        return {row->int32("KeyEmployeeID"), row->text("EmployeeName"), row->text("JobTitle")};
    } catch (const std::exception& e) {
        failed("KeyCheckEmployeeNumber", e);
        return {};
    }
}

// The key must have the wanted status, so one that exists with the other status counts as not
// found. The holder does not limit the search: it only decides whether the key is marked as
// assigned to that person.
KeyLookup KeyCheckKeyNumber(const QString& number, const QString& status, qint32 holderId) {
    try {
        db::Connection& c = RequireMainConnection();
        const auto row = c.selectOne(QStringLiteral("SELECT KeyMasterID, KeyGroupName, Description, DateTimeOut FROM KeyMaster "
                                                    "WHERE KeyNumber = ? AND KeyStatus = ?"),
                                     {NotNullText(number), status});
        if (!row) return {};
        KeyLookup key{row->int32("KeyMasterID"), row->text("KeyGroupName"), row->text("Description"), false,
                      row->text("DateTimeOut"), 0};
        if (status == QLatin1String("O")) {
            // The issue on show: its open history row, the first of the key's issue time.
            const auto open = c.selectOne(QStringLiteral("SELECT KeyHistoryID FROM KeyHistory WHERE KeyMasterID = ? AND "
                                                         "KeyStatus = 'O' AND DateTimeOut = ? ORDER BY KeyHistoryID"),
                                          {key.id, NotNullText(key.dateTimeOut)});
            // Without an open history row the id stays 0, which makes KeyCheckIn go by the issue
            // time instead.
            if (open) key.historyId = open->int32("KeyHistoryID");
        }
        key.assigned = c.selectOne(QStringLiteral("SELECT KeyMasterID FROM KeyAssignment WHERE KeyEmployeeID = ? AND "
                                                  "KeyMasterID = ?"),
                                   {holderId, key.id})
                           .has_value();
        return key;
    } catch (const std::exception& e) {
        failed("KeyCheckKeyNumber", e);
        return {};
    }
}

namespace {

const db::RowMap<AssignedKeyRow, db::Join<KeyMasterTable, KeyAssignmentTable>>& assignedRow() {
    // The map is built at the first call and reused for the rows that follow.
    static const db::RowMap<AssignedKeyRow, db::Join<KeyMasterTable, KeyAssignmentTable>> map{
        {"KeyMasterID", &AssignedKeyRow::keyId},    {"KeyEmployeeID", &AssignedKeyRow::holderId},
        {"KeyNumber", &AssignedKeyRow::number},     {"KeyGroupName", &AssignedKeyRow::group},
        {"Description", &AssignedKeyRow::description}};
    return map;
}

const db::RowMap<OverdueRow, db::Join<KeyHistoryTable, KeyMasterTable, KeyEmployeeTable>>& overdueRow() {
    static const db::RowMap<OverdueRow, db::Join<KeyHistoryTable, KeyMasterTable, KeyEmployeeTable>> map{
        {"DateTimeDue", &OverdueRow::due},             {"KeyGroupName", &OverdueRow::group},
        {"KeyNumber", &OverdueRow::number},            {"Description", &OverdueRow::description},
        {"EmployeeName", &OverdueRow::holderName},     {"JobTitle", &OverdueRow::jobTitle}};
    return map;
}

} // namespace

// An empty list means the holder has no such keys, while no value at all means the query failed.
// The key id in the sort order keeps rows with equal numbers in a steady order.
std::optional<std::vector<AssignedKeyRow>> KeyGetAssigned(const QString& status, qint32 holderId) {
    try {
        std::vector<AssignedKeyRow> rows;
        for (const db::Row& r : RequireMainConnection().select(
                 QStringLiteral("SELECT KeyMaster.KeyMasterID, KeyAssignment.KeyEmployeeID, KeyNumber, KeyGroupName, "
                                "Description FROM KeyMaster INNER JOIN KeyAssignment ON KeyMaster.KeyMasterID = "
                                "KeyAssignment.KeyMasterID WHERE KeyMaster.KeyStatus = ? AND KeyAssignment.KeyEmployeeID = ? "
                                "ORDER BY KeyNumber, KeyMaster.KeyMasterID"),
                 {status, holderId}))
            rows.push_back(assignedRow().read(r));
        return rows;
    } catch (const std::exception& e) {
        failed("KeyGetAssigned", e);
        return std::nullopt;
    }
}

KeyMove KeyCheckOut(qint32 keyId, qint32 holderId) {
    try {
        // The clock is read once, so the issue time and the due time start from the same moment.
        const QDateTime now = Clock::now();
        db::Connection& c = RequireMainConnection();
        return db::inTransaction(c, [&]() -> KeyMove {
            const auto key = c.selectOne(
                QStringLiteral("SELECT OutDuration, OutHoursDays FROM KeyMaster WHERE KeyMasterID = ?"), {keyId});
            // A key that no longer exists is an error and ends as Failed; Refused is kept for a
            // key that is already out.
            if (!key) throw noCurrentRecordError();
            const QString out = KeyTimeText(now);
            const QDateTime dueTime =
                KeyDueTime(now, key->isNull("OutDuration") ? 0 : key->int32("OutDuration"), key->text("OutHoursDays"));
            // The UTC text comes from the time itself. Made from the local text, it could not tell
            // the two passes of an hour that repeats.
            const QString due = KeyTimeText(dueTime), dueUtc = KeyTimeText(dueTime.toUTC());
            // Only a key that is in changes hands: of two desks issuing it, one wins.
            const int changed = c.execute(
                QStringLiteral("UPDATE KeyMaster SET DateTimeOut = ?, DateTimeDue = ?, KeyEmployeeID = ?, KeyStatus = 'O' "
                               "WHERE KeyMasterID = ? AND KeyStatus = 'I'"),
                {out, due, holderId, keyId});
            // Leaving here keeps a refused issue from adding a history row.
            if (changed == 0) return KeyMove::Refused;
            // The row gets the same issue text as KeyMaster, because KeyCheckKeyNumber finds the
            // open row by matching the two.
            c.insert(QStringLiteral("KeyHistory"), QStringLiteral("KeyHistoryID"),
                     {{"KeyEmployeeID", holderId},
                      {"KeyMasterID", keyId},
                      {"KeyStatus", QStringLiteral("O")},
                      {"DateTimeOut", out},
                      {"DateTimeDue", due},
                      {"DateTimeDueUTC", dueUtc}});
            return KeyMove::Done;
        });
    } catch (const std::exception& e) {
        failed("KeyCheckOut", e);
        return KeyMove::Failed;
    }
}

KeyMove KeyCheckIn(qint32 keyId, const KeyLookup& shown) {
    try {
        const QDateTime now = Clock::now();
        db::Connection& c = RequireMainConnection();
        return db::inTransaction(c, [&]() -> KeyMove {
            // Only the issue the page showed is taken back: its history row still open, not
            // one another desk has closed, even when it issued the key again within the minute.
            const QString takeBack =
                QStringLiteral("UPDATE KeyMaster SET DateTimeOut = '', DateTimeDue = '', KeyEmployeeID = 0, KeyStatus = 'I' "
                               "WHERE KeyMasterID = ? AND KeyStatus = 'O' AND ");
            // With a history id, that very row must still be open: if the page shows row 12 and
            // another desk has since closed it and issued the key as row 15, nothing changes and
            // the return is refused. Without an id, the issue time must match and the key must
            // have no open history row at all.
            const int changed =
                shown.historyId > 0
                    ? c.execute(takeBack + QStringLiteral("EXISTS (SELECT 1 FROM KeyHistory WHERE KeyHistoryID = ? AND "
                                                          "KeyMasterID = ? AND KeyStatus = 'O')"),
                                {keyId, shown.historyId, keyId})
                    : c.execute(takeBack + QStringLiteral("DateTimeOut = ? AND NOT EXISTS (SELECT 1 FROM KeyHistory WHERE "
                                                          "KeyMasterID = ? AND KeyStatus = 'O')"),
                                {keyId, NotNullText(shown.dateTimeOut), keyId});
            if (changed == 0) return KeyMove::Refused;
            if (shown.historyId > 0) {
                // The due time has to come from the history row, since the update above has just
                // cleared it in KeyMaster.
                const auto open = c.selectOne(
                    QStringLiteral("SELECT DateTimeDue, DateTimeDueUTC FROM KeyHistory WHERE KeyHistoryID = ?"), {shown.historyId});
                const auto minutes =
                    open ? MinutesFromDue(open->text("DateTimeDue"), open->text("DateTimeDueUTC"), now) : std::nullopt;
                // An unreadable due time stores Null for the minutes, because 0 would say the key
                // came back exactly on time.
                c.execute(QStringLiteral("UPDATE KeyHistory SET DateTimeBack = ?, MinutesFromDue = ?, KeyStatus = 'I' "
                                         "WHERE KeyHistoryID = ?"),
                          {KeyTimeText(now), minutes ? QVariant(*minutes) : QVariant(), shown.historyId});
            }
            return KeyMove::Done;
        });
    } catch (const std::exception& e) {
        failed("KeyCheckIn", e);
        return KeyMove::Failed;
    }
}

// Each row is compared with the current time in its own kind, so the two parameters must stay in
// the order UTC, then local. A Null UTC text fails the test against '' and falls to the local
// comparison. The comparison is strict: a key due at 10:00 appears from 10:01. The left join keeps
// an issue whose key has been deleted, while one whose holder is gone is left out.
std::optional<std::vector<OverdueRow>> KeyGetDueOverDue() {
    try {
        std::vector<OverdueRow> rows;
        for (const db::Row& r : RequireMainConnection().select(
                 QStringLiteral("SELECT KeyHistory.DateTimeDue, KeyGroupName, KeyNumber, Description, EmployeeName, JobTitle "
                                "FROM KeyHistory INNER JOIN KeyEmployee ON KeyHistory.KeyEmployeeID = "
                                "KeyEmployee.KeyEmployeeID LEFT JOIN KeyMaster ON KeyHistory.KeyMasterID = "
                                "KeyMaster.KeyMasterID WHERE KeyHistory.KeyStatus = 'O' AND CASE WHEN "
                                "KeyHistory.DateTimeDueUTC > '' THEN KeyHistory.DateTimeDueUTC < ? ELSE "
                                "KeyHistory.DateTimeDue < ? END ORDER BY KeyHistory.DateTimeDue, KeyHistory.KeyHistoryID"),
                 {KeyTimeText(Clock::now().toUTC()), KeyTimeText(Clock::now())}))
            rows.push_back(overdueRow().read(r));
        return rows;
    } catch (const std::exception& e) {
        failed("KeyGetDueOverDue", e);
        return std::nullopt;
    }
}

// Returns 0 on success, the error's number for a ProcError and -1 for any other exception. An
// empty list deletes nothing and also returns 0.
qint32 KeyDeleteHistoryRows(const std::vector<qint32>& ids) {
    try {
        db::Connection& c = RequireMainConnection();
        db::inTransaction(c, [&] {
            // Databases limit how many values one statement can bind, so 1200 ids go as 500, 500
            // and 200. They share one transaction, so a failure in a later part does not leave the
            // earlier ones deleted.
            constexpr size_t kChunk = 500;
            for (size_t start = 0; start < ids.size(); start += kChunk) {
                const size_t n = std::min(kChunk, ids.size() - start);
                // The statement needs exactly as many placeholders as there are values in this
                // part, so both are made from n.
                db::Params params(ids.begin() + qsizetype(start), ids.begin() + qsizetype(start + n));
                c.execute(QStringLiteral("DELETE FROM KeyHistory WHERE KeyHistoryID IN (%1)").arg(db::placeholders(int(n))),
                          params);
            }
        });
        return 0;
    } catch (const std::exception& e) {
        failed("KeyDeleteOldHistory", e);
        const auto* error = dynamic_cast<const ProcError*>(&e);
        return error ? qint32(error->number()) : -1;
    }
}

} // namespace brv
