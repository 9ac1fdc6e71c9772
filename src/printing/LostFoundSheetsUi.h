// The lost-and-found sheets as report routines of the letterhead printer: each its layout
// (LostFoundSheets.h) in the report frame, on the value its window handed over.
#pragma once
#include "requests/LostFoundPrints.h"

namespace brv {

class PrintWindowBase;

void PrintFoundItem(PrintWindowBase& window, const FoundItemPrint& item);
void PrintMatchedItemSheet(PrintWindowBase& window, const MatchedItemPrint& item);

// Registers both routines (InstallPrinting).
void InstallLostFoundSheets();

} // namespace brv
