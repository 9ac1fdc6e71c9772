// The timed services window ("frmTimedService", the timed services area): booking a guest on a
// provider's day and keeping the services, providers and links the bookings rest on.
#pragma once
#include "requests/Window.h"

namespace brv::win {
inline constexpr Window<> frmTimedService{"frmTimedService"};
} // namespace brv::win
