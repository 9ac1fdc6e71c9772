#include "printing/EntryDocumentsUi.h"

#include "app/AppState.h"
#include "app/OptionState.h"
#include "printing/EntryDocuments.h"
#include "printing/PrintWindowUi.h"

namespace brv {

namespace {

// The frame of the four: the report paper with the report printer's page heading.
template <typename LayOut>
void inFrame(PrintWindowBase& window, LayOut layOut) {
    ReportFrame frame(window, App().Options.ReportPaperSize);
    frame.vp.applyStyle(QStringLiteral("Header"));
    frame.start();
    layOut(frame.vp);
    frame.finish();
}

} // namespace

void PrintLogbookEntry(PrintWindowBase& window, const EntryPrint& entry) {
    inFrame(window, [&](PageModel& vp) { LayOutLogbookEntry(vp, entry); });
}

void PrintConfirmationReport(PrintWindowBase& window, const EntryPrint& entry) {
    inFrame(window, [&](PageModel& vp) { LayOutConfirmationReport(vp, entry, window.RefDateFormat); });
}

void PrintGuestServiceRequest(PrintWindowBase& window, const EntryPrint& entry) {
    inFrame(window, [&](PageModel& vp) {
        LayOutGuestServiceRequest(vp, entry, window.RefDateFormat, window.ArrDateFormat);
    });
}

void PrintVendorServiceRequest(PrintWindowBase& window, const EntryPrint& entry) {
    inFrame(window, [&](PageModel& vp) { LayOutVendorServiceRequest(vp, entry); });
}

void InstallEntryDocuments() {
    RegisterReport(rpt::obj::PrintLogbookEntry, PrintLogbookEntry);
    RegisterReport(rpt::obj::PrintConfirmationReport, PrintConfirmationReport);
    RegisterReport(rpt::obj::PrintGuestServiceRequest, PrintGuestServiceRequest);
    RegisterReport(rpt::obj::PrintVendorServiceRequest, PrintVendorServiceRequest);
}

} // namespace brv
