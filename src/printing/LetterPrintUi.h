// The letterhead printer's letter: a letter of the correspondence window, as it goes out.
#pragma once
#include "requests/ProfilePrints.h"

namespace brv {

class PrintWindowBase;

// The letter's text as one paragraph in the letter font, on the letterhead paper and margins,
// under the logo of each page unless it goes onto pre-printed letterhead.
void PrintLetter(PrintWindowBase& window, const LetterPrint& letter);

} // namespace brv
