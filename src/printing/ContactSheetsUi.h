// The contact window's three sheets run in the frame of their print window: the detail sheet
// on the report paper, the directions sheet and the extras page on letterhead (ContactSheets.h).
#pragma once
#include "requests/ContactPrints.h"

namespace brv {

class PrintWindowBase;

void PrintContactEntry(PrintWindowBase& window, const ContactSheetPrint& sheet);
void PrintContactD(PrintWindowBase& window, const ContactSheetPrint& sheet);
void PrintContactExtras(PrintWindowBase& window, const ContactSheetPrint& sheet);

// Registers the three routines (InstallPrinting).
void InstallContactSheets();

} // namespace brv
