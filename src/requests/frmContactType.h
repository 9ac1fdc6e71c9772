// The contact types window ("frmContactType", the contacts area). It takes no request.
#pragma once
#include "requests/Window.h"

namespace brv::win {
inline constexpr Window<> frmContactType{"frmContactType"};
} // namespace brv::win
