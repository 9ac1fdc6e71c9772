// The contacts' tables: the directory's contacts with their data items, contact types and
// keywords, and the document links of every kind of owner.
#pragma once
#include "platform/Schema.h"

#include <QStringList>

namespace brv {

db::TableSet ContactTables();

// The tables a shared contacts-and-events database holds: the contact tables, the text store
// and the document links.
std::vector<db::TableDef> SharedContactTableDefs();
// Creates the tables in a shared database, or completes one that lacks some (the program passes
// the whole shared set, with the events tables). Returns what it did, one line each; "The
// shared database is complete." when nothing was needed.
QStringList CreateSharedContactsDatabase(db::Connection& c,
                                         const std::vector<db::TableDef>& tables = SharedContactTableDefs());

} // namespace brv
