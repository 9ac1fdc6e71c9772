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
// Creates those tables in a shared database, or completes one that lacks some. Returns what it
// did, one line each; "The shared database is complete." when nothing was needed.
QStringList CreateSharedContactsDatabase(db::Connection& c);

} // namespace brv
