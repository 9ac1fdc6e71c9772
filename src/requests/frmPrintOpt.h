// The print options ("frmPrintOpt", the configuration area), shown beside the main window.
#pragma once
#include "requests/Window.h"

namespace brv::win {
inline constexpr Window<> frmPrintOpt{"frmPrintOpt"};
} // namespace brv::win
