#include "printing/InstallPrintingUi.h"

#include "app/AppState.h"
#include "app/PrintRequest.h"
#include "platform/Commands.h"
#include "platform/PagePreview.h"
#include "printing/ContactSheetsUi.h"
#include "printing/DeskListReportsUi.h"
#include "printing/DeskSheetsUi.h"
#include "printing/DirectoryReportsUi.h"
#include "printing/EntryDocumentsUi.h"
#include "printing/LetterPrintUi.h"
#include "printing/LetterheadPage.h"
#include "printing/ListReportsUi.h"
#include "printing/LogoPreviewUi.h"
#include "printing/LostFoundSheetsUi.h"
#include "printing/MessageListReportsUi.h"
#include "printing/PrintOutput.h"
#include "printing/ReportPageTitles.h"
#include "printing/frmPrintLH.h"
#include "printing/frmPrintObj.h"
#include "printing/frmPrintPanel.h"
#include "requests/CommandIds.h"
#include "requests/CommonPrints.h"
#include "requests/ConfigPrints.h"
#include "requests/ProfilePrints.h"
#include "requests/frmPrintLH.h"
#include "requests/frmPrintObj.h"
#include "requests/frmPrintPanel.h"

namespace brv {

void InstallPrinting() {
    SetDocumentPrinter(PrintPagesToDefaultPrinter);
    // The routines that read only their request live here; those that read an area's data
    // are registered by that area.
    RegisterReport(rpt::panel::PrintScreenImage, [](PrintWindowBase& w) { static_cast<frmPrintPanel&>(w).PrintScreenImage(); });
    RegisterReport(rpt::lh::PrintLetter, PrintLetter);
    RegisterReport(rpt::lh::PrintPreview, PrintPreview);
    SetPageEventHook(win::frmPrintLH, [](PrintWindowBase& w) {
        DrawPageHeading({w.doc(), w.picLogo, w.OnFirstPage, w.SheetCount, &w.FirstPageDone});
    });
    InstallEntryDocuments();
    InstallDeskSheets();
    InstallContactSheets();
    // The found item's sheet and the acknowledgement of a return.
    InstallLostFoundSheets();
    // The directory's lists, handouts and detail sheets, with the report printer's titles.
    SetPageEventHook(win::frmPrintObj, [](PrintWindowBase& w) { PrintReportTitles(w.doc(), w.OnFirstPage); });
    InstallDirectoryReports();
    // The grid prints, the quick viewer's lists and the lost-and-found hub's list.
    InstallListReports();
    // The main window's two message lists.
    InstallMessageListReports();
    // The rental window's, the reservation window's and the report writer's lists.
    InstallDeskListReports();
    RegisterWindow(win::frmPrintObj, [](QWidget* owner) { return new frmPrintObj(owner); });
    RegisterWindow(win::frmPrintLH, [](QWidget* owner) { return new frmPrintLH(owner); });
    RegisterWindow(win::frmPrintPanel, [](QWidget* owner) { return new frmPrintPanel(owner); });
    // F4 prints a picture of the window where it was pressed.
    Commands::add(
        cmd::ScreenImage,
        [](QWidget* origin) {
            App().Print.PrintSourceForm = origin;
            RequestPrint(rpt::panel::PrintScreenImage, origin, QStringLiteral("Screen Image"));
        },
        win::frmPrintPanel);
}

} // namespace brv
