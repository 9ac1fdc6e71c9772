// The interface options ("frmInterfaceOpt", the interfaces area). It takes no request.
#pragma once
#include "requests/Window.h"

namespace brv::win {
inline constexpr Window<> frmInterfaceOpt{"frmInterfaceOpt"};
} // namespace brv::win
