// The main window's logbook list on the report printer: one landscape table of the listed
// entries with a check mark for each completed one and each entry's whole note (the list
// shows only its first part), also as RTF. The page event prints its titles.
#pragma once
#include "requests/LogbookPrints.h"

namespace brv {

class PageModel;
class PrintWindowBase;

// The table on a started document: after "LandHeader" (and, for RTF, a blank line in
// "Normal"), the header row bold and one row per entry. The rest of the notes comes from the
// logbook the list reads, unless the list shows a data-entry element; card numbers in the
// descriptions are masked while card protection is on.
void LayOutLogbookList(PageModel& vp, const LogbookListPrint& list, bool rtf);

// The report's routine: the list in the report frame on landscape report paper.
void PrintLogbookList(PrintWindowBase& w, const LogbookListPrint& list);

} // namespace brv
