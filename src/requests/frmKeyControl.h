// The key control window ("frmKeyControl", the key control area). It takes no request.
#pragma once
#include "requests/Window.h"

namespace brv::win {
inline constexpr Window<> frmKeyControl{"frmKeyControl"};
} // namespace brv::win
