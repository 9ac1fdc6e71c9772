/*
 * Carries out the groups area's keyed updates and deletes on the main connection and shows the
 * error box for procedures that fail.
 */
#include "groups/GroupStore.h"

#include "app/ErrorBoxes.h"
#include "app/MainConnection.h"

namespace brv {

bool GroupProcedureFailed(const char* procedure, const std::exception& e) {
    ShowModuleError(FailedProcedure(e, QString::fromLatin1(procedure)), QStringLiteral("modDatabase"), asProcError(e));
    return false;
}

void UpdateGroupRow(const QString& table, const QString& keyColumn, qint32 id, const db::ColumnValues& values) {
    db::changedOrGone(db::updateByKey(RequireMainConnection(), table, values, keyColumn, id));
}

// The number of rows deleted is not checked, so an ID with no row passes silently, unlike in
// UpdateGroupRow.
void DeleteGroupRow(const QString& table, const QString& keyColumn, qint32 id) {
    // Table and key are the area's own names, never typed text.
    RequireMainConnection().execute(QStringLiteral("DELETE FROM %1 WHERE %2 = ?").arg(table, keyColumn), {id});
}

} // namespace brv
