// The key control window ("frmKeyControl", the key control area; not built yet).
#pragma once
#include "requests/Window.h"

namespace brv::win {
inline constexpr Window<> frmKeyControl{"frmKeyControl", Built::NotYet};
} // namespace brv::win
