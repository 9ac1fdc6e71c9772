// The logbook export ("frmExport", the export area).
#pragma once
#include "requests/Window.h"

namespace brv::win {
inline constexpr Window<> frmExport{"frmExport"};
} // namespace brv::win
