/*
 * Binds the entry layouts to the print windows. Four routines pass their layout to
 * RunOnReportPaper as a callback, while the letterhead confirmation builds its own ReportFrame
 * with the letterhead paper size. Date formats and logo come from the window, the values from the
 * entry.
 */
#include "printing/EntryDocumentsUi.h"

#include "app/AppState.h"
#include "app/OptionState.h"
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

void PrintGuestConfirmation(PrintWindowBase& window, const EntryPrint& entry) {
    const int style = App().Options.ConfirmationStyleSetting;
    // Style 0 is the envelope and 2 the letterhead. Any other value, such as 1, returns before a
    // frame exists, so no document is begun.
    if (style != 0 && style != 2) return;
    ReportFrame frame(window, App().Options.LetterheadPaperSize);
    // The frame is not started here: the layout calls startDoc itself, after setting the margins
    // that depend on the style. Starting it earlier would put the first page ahead of those
    // margins.
    LayOutGuestConfirmation(frame.vp, entry, style == 0 ? ConfirmationStyle::Envelope : ConfirmationStyle::Letterhead,
                            window.RefDateFormat, window.ArrDateFormat, window.picLogo);
    frame.finish();
}

void InstallEntryDocuments() {
    RegisterReport(rpt::obj::PrintLogbookEntry, PrintLogbookEntry);
    RegisterReport(rpt::obj::PrintConfirmationReport, PrintConfirmationReport);
    RegisterReport(rpt::obj::PrintGuestServiceRequest, PrintGuestServiceRequest);
    RegisterReport(rpt::obj::PrintVendorServiceRequest, PrintVendorServiceRequest);
    RegisterReport(rpt::lh::PrintGuestConfirmation, PrintGuestConfirmation);
}

} // namespace brv
