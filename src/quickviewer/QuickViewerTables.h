// The quick viewer's tables: master tasks and the tasks of each day, day notes, document
// links with their read confirmations, and the card files with their cards.
#pragma once
#include "platform/Schema.h"

namespace brv {

db::TableSet QuickViewerTables();

} // namespace brv
