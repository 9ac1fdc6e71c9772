// The printed sign-up sheet of an activity: a ruled, numbered table of the lines its attendees
// sign, the names already booked on the list of the sheet's name for the activity date filled
// in. The letterhead printer's page event heads every page with the sheet's name, date and
// text (printing/LetterheadPage.h).
#pragma once
#include "requests/ReservationPrints.h"

namespace brv {

class PrintWindowBase;

// Twenty lines, or as many as the attendee limit says; a limit of 0 or below prints the header
// row alone. A limit that is no number, or one that would make more rows than the sheet can
// count (above 32,766), ends the sheet in the report's error box; a failed read of the names
// ends it after its own box.
void PrintSignUpSheet(PrintWindowBase& window, const SignUpSheetPrint& sheet);

} // namespace brv
