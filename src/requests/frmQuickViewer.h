// The quick viewer ("frmQuickViewer", the quick viewer area; not built yet).
#pragma once
#include "requests/Window.h"

namespace brv::win {
inline constexpr Window<> frmQuickViewer{"frmQuickViewer", Built::NotYet};
} // namespace brv::win
