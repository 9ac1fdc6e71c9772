// The reservations window ("frmReservation", the reservations area; not built yet).
#pragma once
#include "requests/Window.h"

namespace brv::win {
inline constexpr Window<> frmReservation{"frmReservation", Built::NotYet};
} // namespace brv::win
