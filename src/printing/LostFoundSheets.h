// The two lost-and-found sheets, from the value their window hands over
// (requests/LostFoundPrints.h): the found item's sheet, which the desk fills in by hand when
// the item goes back, and the acknowledgement the owner signs at a return. Their labels are
// the desk's own, in no guest language. The letterhead printer runs them in its frame
// (LostFoundSheetsUi.h).
#pragma once
#include "requests/LostFoundPrints.h"

namespace brv {

class PageModel;

// The found item's sheet, starting the document: the item with its photograph in the upper
// half, under a rule across the middle of the page the lines of its return. Every measure
// comes from the paper and the sheet's own margins of three quarters of an inch, so that it
// fills one page; a value longer than its row (a long description) makes its row grow and
// moves what follows down, onto a second page where it must, so nothing prints over anything
// else. No photograph, or a file that is no picture, leaves its place empty.
void LayOutFoundItem(PageModel& vp, const FoundItemPrint& item);

// The acknowledgement of a returned item, starting the document inside the letterhead margins,
// below the letterhead page's logo: the item, the lines the owner signs and dates, and the
// owner.
void LayOutMatchedItemSheet(PageModel& vp, const MatchedItemPrint& item);

} // namespace brv
