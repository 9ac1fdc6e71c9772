#include "platform/SqliteText.h"

#include <QSqlDatabase>

namespace brv::db {

void InstallSqliteTextRules(QSqlDatabase&) {}

} // namespace brv::db
