// The groups area's own steps for its three tables: the module box of a failed procedure and
// a row's update and delete by its key. No widgets.
#pragma once
#include "platform/Db.h"

#include <exception>

namespace brv {

// Shows the module error box of a failed group procedure; false, for the caller to return.
bool GroupProcedureFailed(const char* procedure, const std::exception& e);
// Updates the row whose key column holds id; throws the record-gone error when no row has it,
// so that an update of a row deleted meanwhile is a failure its box says in plain words.
void UpdateGroupRow(const QString& table, const QString& keyColumn, qint32 id, const db::ColumnValues& values);
// Deletes the row whose key column holds id.
void DeleteGroupRow(const QString& table, const QString& keyColumn, qint32 id);

} // namespace brv
