// The rental and inventory items window ("frmRental1", the rentals area). It takes no request.
#pragma once
#include "requests/Window.h"

namespace brv::win {
inline constexpr Window<> frmRental1{"frmRental1"};
} // namespace brv::win
