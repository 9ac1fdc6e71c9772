// The rental and inventory items window ("frmRental1", the rentals area; not built yet).
#pragma once
#include "requests/Window.h"

namespace brv::win {
inline constexpr Window<> frmRental1{"frmRental1", Built::NotYet};
} // namespace brv::win
