// The correspondence letter of a logbook entry: the template named like the entry's category,
// with its merge codes ("~~~" and the code's name) replaced by the entry's values, printed on
// letterhead under the logo of every page (printing/LetterheadPage.h); also as RTF.
#pragma once
#include "requests/LogbookPrints.h"

namespace brv {

class PrintWindowBase;

// The codes, each replaced wherever it stands, with its letter case: the departure, arrival
// and reference dates in the long date format (a text that is no date as typed), the refer
// time (as typed with the time segments, else "hh:mm am/pm"), first and last name, the
// spouse of the linked guest profile, the room with its caption in the language in use
// ("~~~LogRoomNumber" before "~~~LogRoom", so both read whole), then one code per data-entry
// label of the category (less a final ":"), the longest first so that a label that begins
// another ("Date", "Date Out") does not cut it. Blank values remove their code; a label that no
// row of the entry shows leaves its code. Card numbers in the values are masked while card
// protection is on. A step that fails shows the report's box and the letter goes on.
void PrintLogbookCorrespondence(PrintWindowBase& window, const EntryPrint& entry);

} // namespace brv
