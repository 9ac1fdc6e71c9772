// The itinerary header and footer texts ("frmItinText", the itineraries area), opened from
// the print options. It takes no request.
#pragma once
#include "requests/Window.h"

namespace brv::win {
inline constexpr Window<> frmItinText{"frmItinText"};
} // namespace brv::win
