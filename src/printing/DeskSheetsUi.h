// The report printer's routines that print only the value their window hands over, beside the
// entry window's: the messenger's message sheet, the rental window's receipt and the route
// sheet. Each runs its layout (DeskSheets.h, RouteSheet.h) in the report frame.
#pragma once
#include "requests/MessagingPrints.h"
#include "requests/RentalPrints.h"
#include "requests/RoutePrints.h"

namespace brv {

class PrintWindowBase;

void PrintMessage(PrintWindowBase& window, const MessagePrint& message);
void PrintRentalCharges(PrintWindowBase& window, const RentalReceiptPrint& receipt);
// The route is asked first; a route the sheet cannot have leaves no document, and the window
// closes on its load without showing.
void PrintMapPointMap(PrintWindowBase& window, const RouteSheetPrint& sheet);

// Registers the three routines (InstallPrinting).
void InstallDeskSheets();

} // namespace brv
