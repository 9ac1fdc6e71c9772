// Every area's tables, in one list: what the creation and the upgrade of a desk database
// work from. Builds without widgets.
#pragma once
#include "platform/Schema.h"

#include <vector>

namespace brv {

std::vector<db::TableSet> DeskTableList();
// Makes that list the desk's (SetDeskTables): what a program's install list calls first.
void InstallDeskTables();
// The tables a shared contacts-and-events database holds: the contacts' shared set and the
// events tables.
std::vector<db::TableDef> SharedDeskTableDefs();

} // namespace brv
