// The logbook entry window's prints as report routines: its four prints of the report printer
// and the guest confirmation on letterhead, each its layout (EntryDocuments.h) in the report
// frame, on the entry its requester handed over.
#pragma once
#include "requests/LogbookPrints.h"

namespace brv {

class PrintWindowBase;

void PrintLogbookEntry(PrintWindowBase& window, const EntryPrint& entry);
void PrintConfirmationReport(PrintWindowBase& window, const EntryPrint& entry);
void PrintGuestServiceRequest(PrintWindowBase& window, const EntryPrint& entry);
void PrintVendorServiceRequest(PrintWindowBase& window, const EntryPrint& entry);

// The guest confirmation letter on letterhead, in the style the desk chose (envelope or
// letterhead); any other style lays out nothing.
void PrintGuestConfirmation(PrintWindowBase& window, const EntryPrint& entry);

// Registers the routines (InstallPrinting).
void InstallEntryDocuments();

} // namespace brv
