// The support console ("frmQMaster", the configuration area).
#pragma once
#include "requests/Window.h"

namespace brv::win {
inline constexpr Window<> frmQMaster{"frmQMaster"};
} // namespace brv::win
