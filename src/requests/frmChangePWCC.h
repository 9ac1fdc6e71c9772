// The dialog that sets the card-view password ("frmChangePWCC", the security area). It takes
// no request.
#pragma once
#include "requests/Window.h"

namespace brv::win {
inline constexpr Window<> frmChangePWCC{"frmChangePWCC"};
} // namespace brv::win
