// The three-month calendar ("frmQuarter", shared windows; F3). It takes no request.
#pragma once
#include "requests/Window.h"

namespace brv::win {
inline constexpr Window<> frmQuarter{"frmQuarter"};
} // namespace brv::win
