// The bulk guest confirmations of the main window's logbook list on plain paper: one page for
// each listed entry that is complete or pending, in one document, each entry marked as
// notified once its page is laid out when the desk asks for it.
#pragma once
#include "requests/LogbookPrints.h"

#include <QString>

namespace brv {

class PageModel;
class PrintWindowBase;

// Lays the confirmations out on the document (started by the first page); the reference
// dates in the window's reference-date format.
void LayOutGuestArrivals(PageModel& vp, const GuestArrivalsPrint& arrivals, const QString& refDateFormat);

// The report routine: the layout in the report frame, printed or previewed.
void PrintGuestArrivals(PrintWindowBase& window, const GuestArrivalsPrint& arrivals);

} // namespace brv
