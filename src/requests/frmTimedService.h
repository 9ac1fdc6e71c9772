// The timed services window ("frmTimedService", the timed services area; not built yet).
#pragma once
#include "requests/Window.h"

namespace brv::win {
inline constexpr Window<> frmTimedService{"frmTimedService", Built::NotYet};
} // namespace brv::win
