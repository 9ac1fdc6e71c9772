// The maintenance console ("frmQMaster", the configuration area; not built yet).
#pragma once
#include "requests/Window.h"

namespace brv::win {
inline constexpr Window<> frmQMaster{"frmQMaster", Built::NotYet};
} // namespace brv::win
