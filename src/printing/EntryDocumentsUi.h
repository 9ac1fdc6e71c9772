// The logbook entry window's four prints as report routines of the report printer: each runs
// its layout (EntryDocuments.h) in the report frame, on the entry its requester handed over.
#pragma once
#include "requests/LogbookPrints.h"

namespace brv {

class PrintWindowBase;

void PrintLogbookEntry(PrintWindowBase& window, const EntryPrint& entry);
void PrintConfirmationReport(PrintWindowBase& window, const EntryPrint& entry);
void PrintGuestServiceRequest(PrintWindowBase& window, const EntryPrint& entry);
void PrintVendorServiceRequest(PrintWindowBase& window, const EntryPrint& entry);

// Registers the four routines (InstallPrinting).
void InstallEntryDocuments();

} // namespace brv
