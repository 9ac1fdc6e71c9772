// The tables of start-up and the database core: the option row and its named texts, the
// key/value settings, the text store and the lookup lists, with the rows they start with.
#pragma once
#include "platform/Schema.h"

#include <utility>
#include <vector>

namespace brv {

db::TableSet AppTables();

// The named option texts a database holds, with their first values.
std::vector<std::pair<QString, QString>> globalStringDefaults();

} // namespace brv
