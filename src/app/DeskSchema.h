// The desk database: every table of the areas built so far, declared once, and the rows a
// new database starts with (the option row, the named option texts, the built-in staff).
#pragma once
#include "platform/Schema.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace brv {

// The update level the program brings every database to.
constexpr int CurrentDBLevel = 81054;

// Tables by area.
std::vector<db::TableDef> startupTables();    // option row and texts, key/value settings
std::vector<db::TableDef> securityTables();   // staff, logons, card views
std::vector<db::TableDef> recordTables();     // the record tables the schema upgrade touches
std::vector<db::TableDef> deskTables();       // all of them

// The named option texts a new database holds, with their first values.
std::vector<std::pair<QString, QString>> globalStringDefaults();

// Creates every missing table and column, the option row at the current level and the
// missing named option texts and built-in staff rows. Returns what it did, one line each.
QStringList CreateDeskDatabase(db::Connection& c, int atLevel = CurrentDBLevel);

} // namespace brv
