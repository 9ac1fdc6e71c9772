// The staff window ("frmStaffPlus", the staff area). It takes no request.
#pragma once
#include "requests/Window.h"

namespace brv::win {
inline constexpr Window<> frmStaffPlus{"frmStaffPlus"};
} // namespace brv::win
