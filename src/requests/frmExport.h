// The logbook export ("frmExport", the export area; not built yet).
#pragma once
#include "requests/Window.h"

namespace brv::win {
inline constexpr Window<> frmExport{"frmExport", Built::NotYet};
} // namespace brv::win
