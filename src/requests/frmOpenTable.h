// The restaurant booking window ("frmOpenTable", the interfaces area; not built yet).
#pragma once
#include "requests/Window.h"

namespace brv::win {
inline constexpr Window<> frmOpenTable{"frmOpenTable", Built::NotYet};
} // namespace brv::win
