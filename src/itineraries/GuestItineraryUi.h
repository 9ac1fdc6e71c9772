// A guest's itinerary on plain paper: under a title block with the guest, spouse, arrival and
// room, one table per entry of a known category (its category, concierge, date and time, and
// its data-entry values), then the lines to sign, the closing text and the footer.
#pragma once
#include "requests/ItineraryPrints.h"

namespace brv {

class PageModel;
class PrintWindowBase;

// Lays the itinerary out; the document starts with the first entry printed, or with the first
// closing block when no entry prints.
void LayOutGuestItinerary(PageModel& vp, const GuestItineraryPrint& itinerary);

// The report routine: the layout in the report frame, printed, previewed or made into RTF.
void PrintGuestItinerary(PrintWindowBase& window, const GuestItineraryPrint& itinerary);

} // namespace brv
