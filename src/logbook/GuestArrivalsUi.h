// The bulk guest confirmations of the main window's logbook list, on plain paper or as
// letters on letterhead: one page or letter for each listed entry that is complete or
// pending, in one document, each entry marked as notified once its page is laid out when the
// desk asks for it. The values of the category's data-entry fields come from the entry's
// whole note, read from the logbook the list shows.
#pragma once
#include "printing/EntryDocuments.h"
#include "requests/LogbookPrints.h"

#include <QString>

class QImage;

namespace brv {

class PageModel;
class PrintWindowBase;

// Lays the confirmations out on the document (started by the first page); the reference
// dates in the window's reference-date format.
void LayOutGuestArrivals(PageModel& vp, const GuestArrivalsPrint& arrivals, const QString& refDateFormat);

// The report routine: the layout in the report frame, printed or previewed.
void PrintGuestArrivals(PrintWindowBase& window, const GuestArrivalsPrint& arrivals);

// The letters on letterhead, in the envelope or the letterhead style, each from a page of its
// own with the letterhead logo when the desk prints it. With "UnNotifiedOnly" a whole list
// passes over the entries told already; the row asked for alone is printed again.
void LayOutGuestArrivalLetters(PageModel& vp, const GuestArrivalsPrint& arrivals, ConfirmationStyle style,
                               const QString& refDateFormat, const QImage& logo);
// Their report routine: the letters in the style the desk chose, printed or previewed.
void PrintGuestArrivalLetters(PrintWindowBase& window, const GuestArrivalsPrint& arrivals);

} // namespace brv
