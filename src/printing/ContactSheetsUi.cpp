#include "printing/ContactSheetsUi.h"

#include "app/AppState.h"
#include "app/OptionState.h"
#include "printing/ContactSheets.h"
#include "printing/LetterheadPage.h"
#include "printing/PrintWindowUi.h"

namespace brv {

void PrintContactEntry(PrintWindowBase& window, const ContactSheetPrint& sheet) {
    ContactSheetPrint shown = sheet;
    RunOnReportPaper(window, [&](PageModel& vp) { LayOutContactEntry(vp, shown); });
}

void PrintContactD(PrintWindowBase& window, const ContactSheetPrint& sheet) {
    ContactSheetPrint shown = sheet;
    ReportFrame frame(window, App().Options.LetterheadPaperSize);
    SetLetterheadMargins(frame.vp, LetterheadMargins::Letter);
    frame.start();
    LayOutContactDirections(frame.vp, shown);
    frame.finish();
}

void PrintContactExtras(PrintWindowBase& window, const ContactSheetPrint& sheet) {
    ContactSheetPrint shown = sheet;
    // The report paper here; the letterhead page event sets the letterhead paper on each page.
    ReportFrame frame(window, App().Options.ReportPaperSize);
    SetLetterheadMargins(frame.vp, LetterheadMargins::Letter);
    window.OnFirstPage = true;
    frame.start();
    LayOutContactExtras(frame.vp, shown, window.OnFirstPage);
    window.OnFirstPage = false;
    frame.finish();
}

void InstallContactSheets() {
    RegisterReport(rpt::obj::PrintContactEntry, PrintContactEntry);
    RegisterReport(rpt::lh::PrintContactD, PrintContactD);
    RegisterReport(rpt::lh::PrintContactExtras, PrintContactExtras);
}

} // namespace brv
