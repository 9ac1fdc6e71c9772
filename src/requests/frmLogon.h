// The logon dialog ("frmLogon", the security area). It takes no request.
#pragma once
#include "requests/Window.h"

namespace brv::win {
inline constexpr Window<> frmLogon{"frmLogon"};
} // namespace brv::win
