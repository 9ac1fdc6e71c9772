// The configuration options window ("frmConfigOpt", the configuration area). It takes no
// request.
#pragma once
#include "requests/Window.h"

namespace brv::win {
inline constexpr Window<> frmConfigOpt{"frmConfigOpt"};
} // namespace brv::win
