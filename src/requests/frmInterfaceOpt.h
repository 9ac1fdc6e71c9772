// The interface options ("frmInterfaceOpt", the interfaces area; not built yet).
#pragma once
#include "requests/Window.h"

namespace brv::win {
inline constexpr Window<> frmInterfaceOpt{"frmInterfaceOpt", Built::NotYet};
} // namespace brv::win
