// The logbook report writer ("frmVenCom", the report writer area; not built yet). It is shown
// without waiting.
#pragma once
#include "requests/Window.h"

namespace brv::win {
inline constexpr Window<> frmVenCom{"frmVenCom", Built::NotYet};
} // namespace brv::win
