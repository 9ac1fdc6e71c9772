// The Guest ID itinerary window: the itinerary of the guest whose Guest ID the logbook list's
// search box holds, loaded at opening, with removals, the print options, print and e-mail.
#pragma once
#include "itineraries/ItineraryWindowUi.h"

namespace brv {

class frmItineraryGI : public ItineraryWindow {
    Q_OBJECT
public:
    explicit frmItineraryGI(const QString& guestId, QWidget* parent = nullptr);
};

} // namespace brv
