// The letterhead printer's letter: a letter of the correspondence window, as it goes out.
#pragma once
#include "requests/ProfilePrints.h"

namespace brv {

class PrintWindowBase;

// The letter's text as one paragraph on the letterhead paper and margins.
void PrintLetter(PrintWindowBase& window, const LetterPrint& letter);

} // namespace brv
