// The event editor ("frmEvent", the events area; not built yet). It edits the current row of the
// main window's event list, a new event when that row is 0.
#pragma once
#include "requests/Window.h"

namespace brv::win {
inline constexpr Window<> frmEvent{"frmEvent", Built::NotYet};
} // namespace brv::win
