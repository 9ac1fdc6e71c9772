/*
 * Ties each list report to a routine that opens a report frame, lays out the requested value on
 * the frame's page model and finishes the frame. Reports with a fixed orientation, or none given,
 * go through the shared list registration, while the grids and the card file have routines of
 * their own.
 */
#include "printing/ListReportsUi.h"

#include "app/AppState.h"
#include "app/OptionState.h"
#include "printing/ListReports.h"
#include "printing/PrintWindowUi.h"

#include <optional>

namespace brv {

namespace {

// The grid prints keep the print control's paper.
void registerGrid(const Report<GridPrint>& report, PageOrientation orientation) {
    // The orientation is captured by value because the routine runs after this function has
    // returned.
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

    RegisterListReport(rpt::obj::PrintDailyDuties, PageOrientation::Landscape, LayOutTaskList);
    RegisterListReport(rpt::obj::PrintDailyDiary, std::nullopt, LayOutDiary);
    // The orientation depends on the value printed, so it is worked out on each run, with the same
    // test the layout uses to choose its columns.
    RegisterReport(rpt::obj::PrintQVList, [](PrintWindowBase& w, const QuickViewerListPrint& value) {
        ReportFrame frame(w, App().Options.ReportPaperSize,
                          CardFileLandscape(value) ? PageOrientation::Landscape : PageOrientation::Portrait);
        frame.start();
        LayOutCardFile(frame.vp, value);
        frame.finish();
    });
    RegisterListReport(rpt::obj::PrintDocRead, std::nullopt, LayOutDocumentReaders);
    RegisterListReport(rpt::obj::PrintDocsByConcierge, std::nullopt, LayOutDocumentsByConcierge);
    RegisterListReport(rpt::obj::PrintDocsRead, std::nullopt, LayOutDocumentsRead);

    RegisterListReport(rpt::obj::PrintLostFoundList, PageOrientation::Landscape, LayOutLostFoundList);
}

} // namespace brv
