// The rows of the printed provider and location sheets of a day: a provider's sheet over the
// provider's hours that day with the meal break, a location's over the span of every
// provider's default week, each painted with that day's bookings.
#pragma once
#include "requests/TimedServicePrints.h"

namespace brv {

// One sheet per location of the request, and one per provider who works on its date with
// hours that lay out rows (others are passed over); nothing after the error box.
std::optional<std::vector<TimedServiceSheet>> TimedServiceSheetRows(const TimedServiceSheetsPrint& request);

} // namespace brv
