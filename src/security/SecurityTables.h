// The tables of logon and card protection: workstation logons, failed logons and card views.
#pragma once
#include "platform/Schema.h"

namespace brv {

db::TableSet SecurityTables();

} // namespace brv
