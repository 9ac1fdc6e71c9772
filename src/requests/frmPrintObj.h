// The print window of lists and reports ("frmPrintObj", the printing area). It prints what
// App().Print asks for.
#pragma once
#include "requests/Window.h"

namespace brv::win {
inline constexpr Window<> frmPrintObj{"frmPrintObj"};
} // namespace brv::win
