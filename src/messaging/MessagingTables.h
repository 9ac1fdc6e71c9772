// The message queue's tables: one row per message per addressee, and the text of a message
// in numbered pieces.
#pragma once
#include "platform/Schema.h"

namespace brv {

db::TableSet MessagingTables();

} // namespace brv
