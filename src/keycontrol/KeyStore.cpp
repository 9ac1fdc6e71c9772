/*
 * Maintains the key, holder and assignment tables and reads them back as lists or single values.
 * The public functions catch database exceptions themselves: writes and lists show a box and
 * return false or an empty optional, while the single-value look-ups stay silent and return empty
 * text. Work that takes several statements runs in one transaction. Lists are filled through row
 * maps that tie column names to struct members, so a SELECT and its map have to change together.
 */
#include "keycontrol/KeyStore.h"

#include "app/ErrorBoxes.h"
#include "app/MainConnection.h"
#include "app/TextRules.h"
#include "keycontrol/KeyControlTables.h"
#include "platform/Db.h"
#include "platform/RowMap.h"
#include "platform/UiService.h"
#include "platform/Vb.h"

namespace brv {

namespace {

void failedKeyStore(const char* procedure, const std::exception& e) {
    ShowModuleError(FailedProcedure(e, QString::fromLatin1(procedure)), kModDatabaseKC, asProcError(e));
}

// The pointer form of dynamic_cast gives null for another exception type, so such an error counts
// as no duplicate and gets the general error box.
bool duplicate(const std::exception& e) {
    const auto* error = dynamic_cast<const ProcError*>(&e);
    return error && db::isDuplicateKey(*error);
}

// The column name is put into the SQL text because a placeholder can only stand for a value; pass
// fixed names only, never user input. MAX finds the latest time because the stored text sorts by
// time. A failure returns the same empty text as no history, and shows no box.
QString latestIssue(const char* column, qint32 id) {
    try {
        const QVariant v = RequireMainConnection().scalar(
            QStringLiteral("SELECT MAX(DateTimeOut) FROM KeyHistory WHERE %1 = ?").arg(QLatin1String(column)), {id});
        // MAX over no rows still yields one row, holding NULL, so a key or holder without history
        // arrives here as a null value.
        return v.isNull() ? QString(QStringLiteral("")) : v.toString();
    } catch (const std::exception&) {
        return QStringLiteral("");
    }
}

// Reads one column of one key. As in latestIssue, `column` becomes SQL text and must be a fixed
// name, and a failure looks the same as an empty value.
QString keyColumn(const char* column, qint32 keyId) {
    try {
        const QVariant v = RequireMainConnection().scalar(
            QStringLiteral("SELECT %1 FROM KeyMaster WHERE KeyMasterID = ?").arg(QLatin1String(column)), {keyId});
        return v.isNull() ? QString(QStringLiteral("")) : v.toString();
    } catch (const std::exception&) {
        return QStringLiteral("");
    }
}

// A key or holder goes with its history and assignments; children first.
bool deleteWithChildren(const char* procedure, const char* table, const char* idColumn, qint32 id) {
    // `idColumn` must name the ID in `table` and also the reference to it in KeyHistory and
    // KeyAssignment. For a holder, all three statements use KeyEmployeeID.
    try {
        db::Connection& c = RequireMainConnection();
        const QString column = QLatin1String(idColumn);
        // One transaction, so a failure at the last statement does not leave a key or holder
        // stripped of its history. The number of deleted rows is not checked: an ID that is
        // already gone still returns true. Nor is the status, so a key that is out is deleted with
        // its open history row.
        db::inTransaction(c, [&] {
            c.execute(QStringLiteral("DELETE FROM KeyHistory WHERE %1 = ?").arg(column), {id});
            c.execute(QStringLiteral("DELETE FROM KeyAssignment WHERE %1 = ?").arg(column), {id});
            c.execute(QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(QLatin1String(table), column), {id});
        });
        return true;
    } catch (const std::exception& e) {
        failedKeyStore(procedure, e);
        return false;
    }
}
} // namespace

std::optional<qint32> KeyInsertKey(const KeyValues& key) {
    try {
        // A new key starts as in ("I"). Holder and issue time are not set here and take whatever
        // the table gives them.
        return qint32(RequireMainConnection().insert(QStringLiteral("KeyMaster"), QStringLiteral("KeyMasterID"),
                                                     {{"KeyNumber", NotNullText(key.number)},
                                                      {"KeyStatus", QStringLiteral("I")},
                                                      {"KeyGroupName", NotNullText(key.group)},
                                                      {"Description", NotNullText(key.description)},
                                                      {"OutDuration", key.duration},
                                                      {"OutHoursDays", NotNullText(key.unit)}}));
    } catch (const std::exception& e) {
        // Uniqueness is decided by the table during the insert, not by a query beforehand, so two
        // desks adding the same number at once cannot both succeed. Either branch shows a box
        // before the empty result, so callers need not show another.
        if (duplicate(e))
            Ui().msgBox(QStringLiteral("The Key Number must be unique.  This Key Number already exists in your Key List."),
                        vb::vbOKOnly);
        else
            failedKeyStore("KeyInsertKey", e);
        return std::nullopt;
    }
}

// `key.number` is ignored, because the statement does not set it. That is why there is no branch
// for duplicates here.
bool KeyUpdateKey(qint32 keyId, const KeyValues& key) {
    try {
        // A key deleted meanwhile is refused: nothing looks saved that was not.
        db::changedOrGone(RequireMainConnection().execute(
            QStringLiteral("UPDATE KeyMaster SET KeyGroupName = ?, Description = ?, OutDuration = ?, OutHoursDays = ? "
                           "WHERE KeyMasterID = ?"),
            {NotNullText(key.group), NotNullText(key.description), key.duration, NotNullText(key.unit), keyId}));
        return true;
    } catch (const std::exception& e) {
        failedKeyStore("KeyUpdateKey", e);
        return false;
    }
}

bool KeyDeleteKey(qint32 keyId) { return deleteWithChildren("KeyDeleteKey", "KeyMaster", "KeyMasterID", keyId); }

std::optional<qint32> KeyInsertEmployee(const HolderValues& holder) {
    try {
        return qint32(RequireMainConnection().insert(QStringLiteral("KeyEmployee"), QStringLiteral("KeyEmployeeID"),
                                                     {{"EmployeeName", NotNullText(holder.name)},
                                                      {"EmployeeNumber", NotNullText(holder.number)},
                                                      {"JobTitle", NotNullText(holder.jobTitle)}}));
    } catch (const std::exception& e) {
        // Handled as in KeyInsertKey: the table's unique key refuses the number, and that one case
        // gets its own message.
        if (duplicate(e))
            Ui().msgBox(QStringLiteral("The Employee Number must be unique.  This Employee Number already exists in your "
                                       "Employee List."),
                        vb::vbOKOnly);
        else
            failedKeyStore("KeyInsertEmployee", e);
        return std::nullopt;
    }
}

// Unlike a key's number, the staff number can be changed here, so the unique key can refuse the
// update. That refusal goes through the general error box, not the message of KeyInsertEmployee.
bool KeyUpdateEmployee(qint32 holderId, const HolderValues& holder) {
    try {
        // A holder deleted meanwhile matches no row and is refused, as in KeyUpdateKey.
        db::changedOrGone(RequireMainConnection().execute(
            QStringLiteral("UPDATE KeyEmployee SET EmployeeName = ?, EmployeeNumber = ?, JobTitle = ? WHERE KeyEmployeeID = ?"),
            {NotNullText(holder.name), NotNullText(holder.number), NotNullText(holder.jobTitle), holderId}));
        return true;
    } catch (const std::exception& e) {
        failedKeyStore("KeyUpdateEmployee", e);
        return false;
    }
}

bool KeyDeleteEmployee(qint32 holderId) {
    return deleteWithChildren("KeyDeleteEmployee", "KeyEmployee", "KeyEmployeeID", holderId);
}

// `keyIds` is the complete new set, not a list of additions. With 5 and 7 assigned, saving 5 and 9
// removes both old rows and writes 5 and 9; an empty list leaves the holder with none.
bool KeySaveAssignments(qint32 holderId, const std::vector<qint32>& keyIds) {
    try {
        db::Connection& c = RequireMainConnection();
        // The delete and the inserts share a transaction, so if one insert fails the holder keeps
        // the old assignments.
        db::inTransaction(c, [&] {
            c.execute(QStringLiteral("DELETE FROM KeyAssignment WHERE KeyEmployeeID = ?"), {holderId});
            for (qint32 keyId : keyIds)
                c.execute(QStringLiteral("INSERT INTO KeyAssignment (KeyEmployeeID, KeyMasterID) VALUES (?, ?)"),
                          {holderId, keyId});
        });
        return true;
    } catch (const std::exception& e) {
        // The error is reported under KeyInsertAssignment, not under this function's name;
        // remember that when tracing a reported error back to the code.
        failedKeyStore("KeyInsertAssignment", e);
        return false;
    }
}

// Empty text can also mean that the query failed, so it does not prove that there is no history.
QString KeyCheckKeyHistory(qint32 keyId) { return latestIssue("KeyMasterID", keyId); }
QString KeyCheckEmployeeHistory(qint32 holderId) { return latestIssue("KeyEmployeeID", holderId); }
QString KeyGetKeyGroupName(qint32 keyId) { return keyColumn("KeyGroupName", keyId); }
QString KeyGetKeyNumber(qint32 keyId) { return keyColumn("KeyNumber", keyId); }

namespace {

// The map is built on the first call and then shared by all rows read. Its column names must be
// among those KeyGetAllKeys selects.
const db::RowMap<KeyRow, KeyMasterTable>& keyRow() {
    // OutDuration alone has a rule for NULL: it is read as 0.
    static const db::RowMap<KeyRow, KeyMasterTable> map{
        {"KeyMasterID", &KeyRow::id},          {"KeyGroupName", &KeyRow::group},
        {"KeyNumber", &KeyRow::number},        {"Description", &KeyRow::description},
        {"OutDuration", &KeyRow::duration, db::NullGives(0)}, {"OutHoursDays", &KeyRow::unit}};
    return map;
}

// Works like keyRow, for the columns that KeyGetAllEmployees selects.
const db::RowMap<HolderRow, KeyEmployeeTable>& holderRow() {
    static const db::RowMap<HolderRow, KeyEmployeeTable> map{
        {"KeyEmployeeID", &HolderRow::id}, {"EmployeeName", &HolderRow::name},
        {"EmployeeNumber", &HolderRow::number}, {"JobTitle", &HolderRow::jobTitle}};
    return map;
}

} // namespace

std::optional<std::vector<KeyRow>> KeyGetAllKeys() {
    try {
        std::vector<KeyRow> rows;
        // Key numbers are text, so "10" comes before "9" within a group. The ID as last sort
        // column settles ties.
        for (const db::Row& r : RequireMainConnection().select(
                 QStringLiteral("SELECT KeyMasterID, KeyGroupName, KeyNumber, Description, OutDuration, OutHoursDays "
                                "FROM KeyMaster ORDER BY KeyGroupName, KeyNumber, KeyMasterID")))
            rows.push_back(keyRow().read(r));
        return rows;
    } catch (const std::exception& e) {
        failedKeyStore("KeyGetAllKeys", e);
        return std::nullopt;
    }
}

std::optional<std::vector<HolderRow>> KeyGetAllEmployees() {
    try {
        std::vector<HolderRow> rows;
        // Names need not be unique, so the ID keeps holders of the same name in a steady order.
        for (const db::Row& r : RequireMainConnection().select(
                 QStringLiteral("SELECT KeyEmployeeID, EmployeeName, EmployeeNumber, JobTitle FROM KeyEmployee "
                                "ORDER BY EmployeeName, KeyEmployeeID")))
            rows.push_back(holderRow().read(r));
        return rows;
    } catch (const std::exception& e) {
        failedKeyStore("KeyGetAllEmployees", e);
        return std::nullopt;
    }
}

// A holder without assignments gives an empty list; only a failure gives an empty optional.
std::optional<std::vector<qint32>> KeyGetAssignedKeys(qint32 holderId) {
    try {
        std::vector<qint32> ids;
        // Sorts by the assignment row's own ID, not by key ID or key number.
        for (const db::Row& r : RequireMainConnection().select(
                 QStringLiteral("SELECT KeyMasterID FROM KeyAssignment WHERE KeyEmployeeID = ? ORDER BY KeyAssignmentID"),
                 {holderId}))
            ids.push_back(r.int32("KeyMasterID"));
        return ids;
    } catch (const std::exception& e) {
        failedKeyStore("KeyGetAssignedKeys", e);
        return std::nullopt;
    }
}

} // namespace brv
