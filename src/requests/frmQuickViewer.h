// The quick viewer ("frmQuickViewer", the quick viewer area).
#pragma once
#include "requests/Window.h"

namespace brv::win {
inline constexpr Window<> frmQuickViewer{"frmQuickViewer"};
} // namespace brv::win
