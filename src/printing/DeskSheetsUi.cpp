#include "printing/DeskSheetsUi.h"

#include "app/AppState.h"
#include "app/OptionState.h"
#include "printing/DeskSheets.h"
#include "printing/PrintWindowUi.h"
#include "printing/RouteSheet.h"

namespace brv {

namespace {

// The frame of the three: the report paper with the report printer's page heading.
template <typename LayOut>
void inFrame(PrintWindowBase& window, LayOut layOut) {
    ReportFrame frame(window, App().Options.ReportPaperSize);
    frame.vp.applyStyle(QStringLiteral("Header"));
    frame.start();
    layOut(frame.vp);
    frame.finish();
}

} // namespace

void PrintMessage(PrintWindowBase& window, const MessagePrint& message) {
    inFrame(window, [&](PageModel& vp) { LayOutMessageSheet(vp, message); });
}

void PrintRentalCharges(PrintWindowBase& window, const RentalReceiptPrint& receipt) {
    inFrame(window, [&](PageModel& vp) { LayOutRentalReceipt(vp, receipt); });
}

void PrintMapPointMap(PrintWindowBase& window, const RouteSheetPrint& sheet) {
    const std::optional<RouteForSheet> route = AskRouteForSheet(sheet);
    if (!route) return;
    // The window holds the route's directions and map while the sheet shows them.
    window.txtDirections = route->directions;
    window.picMap = route->map;
    inFrame(window, [&](PageModel& vp) { LayOutRouteSheet(vp, sheet, *route); });
}

void InstallDeskSheets() {
    RegisterReport(rpt::obj::PrintMessage, PrintMessage);
    RegisterReport(rpt::obj::PrintRentalCharges, PrintRentalCharges);
    RegisterReport(rpt::obj::PrintMapPointMap, PrintMapPointMap);
}

} // namespace brv
