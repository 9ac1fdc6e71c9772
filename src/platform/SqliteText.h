// Letter case on SQLite as on PostgreSQL's case-insensitive text: NOCASE compares every
// letter without regard to case (not only A to Z), and LIKE matches the same way.
#pragma once

class QSqlDatabase;

namespace brv::db {

// Installs the comparison and LIKE on an open SQLite connection.
void InstallSqliteTextRules(QSqlDatabase& database);

} // namespace brv::db
