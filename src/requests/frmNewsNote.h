// The whiteboard window ("frmNewsNote", the messaging area). It takes no request.
#pragma once
#include "requests/Window.h"

namespace brv::win {
inline constexpr Window<> frmNewsNote{"frmNewsNote"};
} // namespace brv::win
