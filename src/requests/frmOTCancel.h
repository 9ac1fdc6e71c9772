// The cancellation of a restaurant booking ("frmOTCancel", the interfaces area; not built
// yet). The request is the booking's ID as the entry shows it.
#pragma once
#include "requests/Window.h"

#include <QString>

namespace brv::win {
inline constexpr Window<QString> frmOTCancel{"frmOTCancel", Built::NotYet};
} // namespace brv::win
