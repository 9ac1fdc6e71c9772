// The limousine billing codes ("frmOdsCodes", the interfaces area; not built yet). The
// request is the window's caption.
#pragma once
#include "requests/Window.h"

#include <QString>

namespace brv::win {
inline constexpr Window<QString> frmOdsCodes{"frmOdsCodes", Built::NotYet};
} // namespace brv::win
