// The itinerary of a group entry set on letterhead: under the group's name and arrival, one
// table per template of a known category (its category, date and data-entry values), in
// reference date and time order.
#pragma once
#include "groups/GroupLogs.h"
#include "requests/frmGroupLog.h"

#include <vector>

namespace brv {

class PageModel;
class PrintWindowBase;

// Lays the itinerary out of the group's templates; the document starts with the first template
// printed, and nothing is laid out when none prints. A caption in a template's text without
// its line end throws.
void LayOutGroupItinerary(PageModel& vp, const GroupLogRequest& group, const std::vector<GroupLogValue>& templates);

// The report routine: the group's templates read now, laid out in the report frame, printed,
// previewed or made into RTF.
void PrintGroupItinerary(PrintWindowBase& window, const GroupLogRequest& group);

} // namespace brv
