// The military time chart ("frmMTime", shared windows; F9). It takes no request.
#pragma once
#include "requests/Window.h"

namespace brv::win {
inline constexpr Window<> frmMTime{"frmMTime"};
} // namespace brv::win
