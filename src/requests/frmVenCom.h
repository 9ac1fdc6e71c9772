// The logbook report writer ("frmVenCom", the report writer area). It is shown without
// waiting, beside the main window.
#pragma once
#include "requests/Window.h"

namespace brv::win {
inline constexpr Window<> frmVenCom{"frmVenCom"};
} // namespace brv::win
