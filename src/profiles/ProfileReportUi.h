// The profile editor's detail report: every field of the profile, its notes, the lists
// attached to it and its "do not use" flags, from the value the editor hands over. Stored
// cards print masked, whatever the card protection: the report never shows a card number.
#pragma once
#include "requests/ProfilePrints.h"

namespace brv {

class PageModel;
class PrintWindowBase;

// Lays the report out on a started document; `residential` prints the unit number row.
void LayOutProfileReport(PageModel& vp, const ProfileReportPrint& profile, bool residential);

void PrintProfileReport(PrintWindowBase& window, const ProfileReportPrint& profile);

} // namespace brv
