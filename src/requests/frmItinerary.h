// A guest's itinerary by name ("frmItinerary", the itineraries area). The
// request is the logbook tab's search text.
#pragma once
#include "requests/Window.h"

#include <QString>

namespace brv::win {
inline constexpr Window<QString> frmItinerary{"frmItinerary"};
} // namespace brv::win
