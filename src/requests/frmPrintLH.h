// The letterhead print window ("frmPrintLH", the printing area). It prints what App().Print
// asks for.
#pragma once
#include "requests/Window.h"

namespace brv::win {
inline constexpr Window<> frmPrintLH{"frmPrintLH"};
} // namespace brv::win
