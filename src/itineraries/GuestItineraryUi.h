// The itineraries printed from the itinerary rows the windows hand over. A guest's itinerary,
// on plain paper or on letterhead: under a title block with the guest, spouse, arrival and
// room, one table per entry of a known category (its category, concierge, date and time, and
// its data-entry values), then the lines to sign, the closing text and the footer. A group's
// itineraries on letterhead: the same tables, guest after guest, each guest under a heading
// of its own and from the second on a new page.
#pragma once
#include "requests/ItineraryPrints.h"

#include <QString>

namespace brv {

class PageModel;
class PrintWindowBase;

// Lays the plain-paper itinerary out; the document starts with the first entry printed, or
// with the first closing block when no entry prints.
void LayOutGuestItinerary(PageModel& vp, const GuestItineraryPrint& itinerary);

// The print window's date formats, which the letterhead itinerary prints its dates in.
struct ItineraryDateFormats {
    QString reference, arrival;
};
// Lays the letterhead itinerary out, started as the plain one, with the contacts' pictures.
// False when an entry's note holds a caption without its line end: the message naming the
// entry is shown and the layout ends there. A picture file that is no picture throws.
bool LayOutLetterheadItinerary(PageModel& vp, const GuestItineraryPrint& itinerary, const ItineraryDateFormats& formats);

// Lays a group's itineraries out on letterhead; nothing when no entry prints. A caption
// without its line end, or a picture file that is no picture, throws.
void LayOutGroupItineraries(PageModel& vp, const GroupItinerariesPrint& itineraries);

// The report routines: the layouts in the report frame, printed, previewed or made into RTF.
void PrintGuestItinerary(PrintWindowBase& window, const GuestItineraryPrint& itinerary);
void PrintLetterheadItinerary(PrintWindowBase& window, const GuestItineraryPrint& itinerary);
void PrintGroupItineraries(PrintWindowBase& window, const GroupItinerariesPrint& itineraries);

} // namespace brv
