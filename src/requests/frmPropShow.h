// The report heading information ("frmPropShow", shared windows; F8). It takes no request.
#pragma once
#include "requests/Window.h"

namespace brv::win {
inline constexpr Window<> frmPropShow{"frmPropShow"};
} // namespace brv::win
