#include "printing/EntryDocumentsUi.h"

#include "printing/EntryDocuments.h"
#include "printing/PrintWindowUi.h"

namespace brv {

void PrintLogbookEntry(PrintWindowBase& window, const EntryPrint& entry) {
    RunOnReportPaper(window, [&](PageModel& vp) { LayOutLogbookEntry(vp, entry); });
}

void PrintConfirmationReport(PrintWindowBase& window, const EntryPrint& entry) {
    RunOnReportPaper(window, [&](PageModel& vp) { LayOutConfirmationReport(vp, entry, window.RefDateFormat); });
}

void PrintGuestServiceRequest(PrintWindowBase& window, const EntryPrint& entry) {
    RunOnReportPaper(window, [&](PageModel& vp) {
        LayOutGuestServiceRequest(vp, entry, window.RefDateFormat, window.ArrDateFormat);
    });
}

void PrintVendorServiceRequest(PrintWindowBase& window, const EntryPrint& entry) {
    RunOnReportPaper(window, [&](PageModel& vp) { LayOutVendorServiceRequest(vp, entry); });
}

void InstallEntryDocuments() {
    RegisterReport(rpt::obj::PrintLogbookEntry, PrintLogbookEntry);
    RegisterReport(rpt::obj::PrintConfirmationReport, PrintConfirmationReport);
    RegisterReport(rpt::obj::PrintGuestServiceRequest, PrintGuestServiceRequest);
    RegisterReport(rpt::obj::PrintVendorServiceRequest, PrintVendorServiceRequest);
}

} // namespace brv
