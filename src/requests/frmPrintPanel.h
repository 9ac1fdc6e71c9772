// The print window of a picture of a window ("frmPrintPanel", the printing area; F4). It prints
// the window App().Print names.
#pragma once
#include "requests/Window.h"

namespace brv::win {
inline constexpr Window<> frmPrintPanel{"frmPrintPanel"};
} // namespace brv::win
