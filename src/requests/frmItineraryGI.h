// A guest's itinerary by guest ID ("frmItineraryGI", the itineraries area; not built yet).
// The request is the typed guest ID.
#pragma once
#include "requests/Window.h"

#include <QString>

namespace brv::win {
inline constexpr Window<QString> frmItineraryGI{"frmItineraryGI", Built::NotYet};
} // namespace brv::win
