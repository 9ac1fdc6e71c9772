/*
 * Connects each desk list's report name to the routine that lays it out. InstallDeskListReports
 * only registers; the layouts run later, when a report is printed, on the page model of a frame
 * opened for that print window. The frame is started before a layout writes and finished after it.
 */
#include "printing/DeskListReportsUi.h"

#include "app/AppState.h"
#include "app/OptionState.h"
#include "common/DeskPictures.h"
#include "printing/DeskListReports.h"
#include "printing/PrintWindowUi.h"

#include <QPixmap>
#include <optional>

namespace brv {

namespace {

// The same check mark the lists of the main window show for a completed entry.
const QImage& checkMark() {
    // Built at the first print and kept for the rest of the run, so the returned reference stays
    // valid. Making a pixmap needs the running Qt application, which a static at file level could
    // not count on.
    static const QImage mark = DeskIcon(Picture::Check).pixmap(12, 12).toImage();
    return mark;
}

void registerWithCheckMarks(const Report<ReportWriterPrint>& report,
                            void (*layOut)(PageModel&, const ReportWriterPrint&, const QImage&)) {
    // The layout pointer is captured by value because the handler runs after this function has
    // returned.
    RegisterReport(report, [layOut](PrintWindowBase& w, const ReportWriterPrint& value) {
        ReportFrame frame(w, App().Options.ReportPaperSize, PageOrientation::Landscape);
        frame.start();
        layOut(frame.vp, value, checkMark());
        frame.finish();
    });
}

} // namespace

void InstallDeskListReports() {
    // The due-back list takes its page set-up before its first page.
    RegisterReport(rpt::obj::PrintDueBack, [](PrintWindowBase& w, const RentalListPrint& value) {
        ReportFrame frame(w, App().Options.ReportPaperSize);
        frame.vp.applyStyle(QStringLiteral("Header"));
        frame.start();
        LayOutDueBack(frame.vp, value);
        frame.finish();
    });
    RegisterListReport(rpt::obj::PrintRentalResults, PageOrientation::Landscape, LayOutRentalResults);
    RegisterListReport(rpt::obj::PrintInventoryList, PageOrientation::Landscape, LayOutInventoryList);
    // No orientation is named for this list, unlike the landscape ones above.
    RegisterListReport(rpt::obj::PrintShoppingList, std::nullopt, LayOutShoppingList);

    RegisterListReport(rpt::obj::PrintReservations, std::nullopt, LayOutReservations);
    RegisterListReport(rpt::obj::PrintReservationsByName, PageOrientation::Landscape, LayOutReservationsByName);
    RegisterListReport(rpt::obj::PrintUnavailability, std::nullopt, LayOutUnavailability);
    RegisterListReport(rpt::obj::PrintWaitList, std::nullopt, LayOutWaitList);

    // These two layouts also take the check mark image, hence their own registration helper.
    registerWithCheckMarks(rpt::obj::PrintVCLogs, LayOutReportWriterList);
    registerWithCheckMarks(rpt::obj::PrintVCLogsDE1, LayOutReportWriterByVendor);
}

} // namespace brv
