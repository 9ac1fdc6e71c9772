// The print options ("frmPrintOpt", the configuration area; not built yet).
#pragma once
#include "requests/Window.h"

namespace brv::win {
inline constexpr Window<> frmPrintOpt{"frmPrintOpt", Built::NotYet};
} // namespace brv::win
