// The printed provider and location sheets of a day: one ruled table a sheet, a row for every
// ten minutes with the booking that takes it, booked and meal rows shaded, the sheets one after
// the other in one document on letterhead paper.
#pragma once
#include "requests/TimedServicePrints.h"

namespace brv {

class PrintWindowBase;

// One sheet per location of the request; the letterhead printer's page event heads every page
// with the date and the location whose sheet it holds (the window's sheet count).
void PrintLocationSheets(PrintWindowBase& window, const TimedServiceSheetsPrint& request);
// One sheet per provider who works on the date, each under its own heading; a provider off that
// day gets no sheet and no page.
void PrintProviderSheets(PrintWindowBase& window, const TimedServiceSheetsPrint& request);

} // namespace brv
