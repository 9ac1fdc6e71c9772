// The cancellation of a restaurant booking at the partner ("frmOTCancel", the interfaces
// area). The request is the booking's number as the entry shows it; the window answers 1
// when the booking was cancelled.
#pragma once
#include "requests/Window.h"

#include <QString>

namespace brv::win {
inline constexpr Window<QString> frmOTCancel{"frmOTCancel"};
} // namespace brv::win
