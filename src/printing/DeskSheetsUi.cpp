#include "printing/DeskSheetsUi.h"

#include "printing/DeskSheets.h"
#include "printing/PrintWindowUi.h"
#include "printing/RouteSheet.h"

#include <QPointer>

namespace brv {

void PrintMessage(PrintWindowBase& window, const MessagePrint& message) {
    RunOnReportPaper(window, [&](PageModel& vp) { LayOutMessageSheet(vp, message); });
}

void PrintRentalCharges(PrintWindowBase& window, const RentalReceiptPrint& receipt) {
    RunOnReportPaper(window, [&](PageModel& vp) { LayOutRentalReceipt(vp, receipt); });
}

void PrintMapPointMap(PrintWindowBase& window, const RouteSheetPrint& sheet) {
    // The route is a request the desk waits for, and its refusal a box: the window may be
    // ended meanwhile, and is then read no more.
    const QPointer<PrintWindowBase> alive(&window);
    const std::optional<RouteForSheet> route = AskRouteForSheet(sheet);
    if (!alive) return;
    if (!route) {
        // Its message said why; a blank sheet would only print, or overwrite the last PDF.
        window.ShowNothing();
        return;
    }
    // The window holds the route's directions and map while the sheet shows them.
    window.txtDirections = route->directions;
    window.picMap = route->map;
    RunOnReportPaper(window, [&](PageModel& vp) { LayOutRouteSheet(vp, sheet, *route); });
}

void InstallDeskSheets() {
    RegisterReport(rpt::obj::PrintMessage, PrintMessage);
    RegisterReport(rpt::obj::PrintRentalCharges, PrintRentalCharges);
    RegisterReport(rpt::obj::PrintMapPointMap, PrintMapPointMap);
}

} // namespace brv
