// The group itineraries that the itineraries area gives the group detail window at start:
// every guest's itinerary rows of a group. Until it is set the window hides its itinerary
// icon.
#pragma once
#include "requests/ItineraryPrints.h"

#include <functional>
#include <optional>

namespace brv {

// The group's itineraries; nothing when no logbook entry carries the group (or after a
// failure, its box shown).
using GroupItineraryReader = std::function<std::optional<GroupItinerariesPrint>(qint32 groupId)>;

void SetGroupItineraryReader(GroupItineraryReader reader);
bool HasGroupItineraryReader();
// Nothing while no reader is set.
std::optional<GroupItinerariesPrint> ReadGroupItineraries(qint32 groupId);

} // namespace brv
