#include "printing/ListReportsUi.h"

#include "app/AppState.h"
#include "app/OptionState.h"
#include "printing/ListReports.h"
#include "printing/PrintWindowUi.h"

#include <optional>

namespace brv {

namespace {

// A list on the report paper in the orientation given (none: as the print control stands).
template <typename Value>
void registerList(const Report<Value>& report, std::optional<PageOrientation> orientation,
                  void (*layOut)(PageModel&, const Value&)) {
    RegisterReport(report, [orientation, layOut](PrintWindowBase& w, const Value& value) {
        ReportFrame frame(w, App().Options.ReportPaperSize, orientation);
        frame.start();
        layOut(frame.vp, value);
        frame.finish();
    });
}

// The grid prints keep the print control's paper.
void registerGrid(const Report<GridPrint>& report, PageOrientation orientation) {
    RegisterReport(report, [orientation](PrintWindowBase& w, const GridPrint& value) {
        ReportFrame frame(w, std::nullopt, orientation);
        frame.start();
        LayOutGridReport(frame.vp, value, orientation);
        frame.finish();
    });
}

} // namespace

void InstallListReports() {
    registerGrid(rpt::obj::ReportLandscape, PageOrientation::Landscape);
    registerGrid(rpt::obj::ReportPortrait, PageOrientation::Portrait);

    registerList(rpt::obj::PrintDailyDuties, PageOrientation::Landscape, LayOutTaskList);
    registerList(rpt::obj::PrintDailyDiary, std::nullopt, LayOutDiary);
    RegisterReport(rpt::obj::PrintQVList, [](PrintWindowBase& w, const QuickViewerListPrint& value) {
        ReportFrame frame(w, App().Options.ReportPaperSize,
                          CardFileLandscape(value) ? PageOrientation::Landscape : PageOrientation::Portrait);
        frame.start();
        LayOutCardFile(frame.vp, value);
        frame.finish();
    });
    registerList(rpt::obj::PrintDocRead, std::nullopt, LayOutDocumentReaders);
    registerList(rpt::obj::PrintDocsByConcierge, std::nullopt, LayOutDocumentsByConcierge);
    registerList(rpt::obj::PrintDocsRead, std::nullopt, LayOutDocumentsRead);

    registerList(rpt::obj::PrintLostFoundList, PageOrientation::Landscape, LayOutLostFoundList);
}

} // namespace brv
