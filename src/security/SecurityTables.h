// The tables of logon and card protection: staff, workstation logons, failed logons and
// card views, with the built-in accounts every database holds.
#pragma once
#include "platform/Schema.h"

namespace brv {

db::TableSet SecurityTables();

} // namespace brv
