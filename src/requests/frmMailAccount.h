// The mail account dialog ("frmMailAccount", the mail area). It takes no request.
#pragma once
#include "requests/Window.h"

namespace brv::win {
inline constexpr Window<> frmMailAccount{"frmMailAccount"};
} // namespace brv::win
