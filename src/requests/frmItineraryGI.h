// A guest's itinerary by guest ID ("frmItineraryGI", the itineraries area).
// The request is the typed guest ID.
#pragma once
#include "requests/Window.h"

#include <QString>

namespace brv::win {
inline constexpr Window<QString> frmItineraryGI{"frmItineraryGI"};
} // namespace brv::win
