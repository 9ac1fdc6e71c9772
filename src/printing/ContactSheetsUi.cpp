#include "printing/ContactSheetsUi.h"

#include "app/AppState.h"
#include "app/OptionState.h"
#include "printing/ContactSheets.h"
#include "printing/LetterheadPage.h"
#include "printing/PrintWindowUi.h"

#include <QPointer>
#include <exception>

namespace brv {

// The route is asked before a sheet is laid out: the desk waits for it, and the window may be
// ended meanwhile (the idle log-off ends windows); a window gone is read no more.

void PrintContactEntry(PrintWindowBase& window, const ContactSheetPrint& sheet) {
    ContactSheetPrint shown = sheet;
    const QPointer<PrintWindowBase> alive(&window);
    const std::optional<QImage> map = AskSheetRoute(shown, true);
    if (!alive) return;
    RunOnReportPaper(window, [&](PageModel& vp) { LayOutContactEntry(vp, shown, map); });
}

void PrintContactD(PrintWindowBase& window, const ContactSheetPrint& sheet) {
    ContactSheetPrint shown = sheet;
    const QPointer<PrintWindowBase> alive(&window);
    const std::optional<QImage> map = AskSheetRoute(shown, false);
    if (!alive) return;
    ReportFrame frame(window, App().Options.LetterheadPaperSize);
    SetLetterheadMargins(frame.vp, LetterheadMargins::Letter);
    frame.start();
    LayOutContactDirections(frame.vp, shown, map);
    frame.finish();
}

void PrintContactExtras(PrintWindowBase& window, const ContactSheetPrint& sheet) {
    ContactSheetPrint shown = sheet;
    const QPointer<PrintWindowBase> alive(&window);
    std::optional<QImage> map;
    // From the route on nothing stops the page: a route that fails is passed over.
    try {
        map = AskSheetRoute(shown, false);
    } catch (const std::exception&) {
    }
    if (!alive) return;
    // The report paper here; the letterhead page event sets the letterhead paper on each page.
    ReportFrame frame(window, App().Options.ReportPaperSize);
    SetLetterheadMargins(frame.vp, LetterheadMargins::Letter);
    window.OnFirstPage = true;
    frame.start();
    LayOutContactExtras(frame.vp, shown, map, window.OnFirstPage);
    window.OnFirstPage = false;
    frame.finish();
}

void InstallContactSheets() {
    RegisterReport(rpt::obj::PrintContactEntry, PrintContactEntry);
    RegisterReport(rpt::lh::PrintContactD, PrintContactD);
    RegisterReport(rpt::lh::PrintContactExtras, PrintContactExtras);
}

} // namespace brv
