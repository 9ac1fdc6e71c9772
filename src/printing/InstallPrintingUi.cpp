#include "printing/InstallPrintingUi.h"

#include "app/AppState.h"
#include "app/PrintRequest.h"
#include "platform/Commands.h"
#include "platform/PagePreview.h"
#include "printing/PrintOutput.h"
#include "printing/frmPrintLH.h"
#include "printing/frmPrintObj.h"
#include "printing/frmPrintPanel.h"
#include "requests/CommandIds.h"
#include "requests/frmPrintLH.h"
#include "requests/frmPrintObj.h"
#include "requests/frmPrintPanel.h"

namespace brv {

void InstallPrinting() {
    SetDocumentPrinter(PrintPagesToDefaultPrinter);
    RegisterReport(win::frmPrintPanel, QStringLiteral("PrintScreenImage"),
                   [](PrintWindowBase& w) { static_cast<frmPrintPanel&>(w).PrintScreenImage(); });
    RegisterWindow(win::frmPrintObj, [](QWidget* owner) { return new frmPrintObj(owner); });
    RegisterWindow(win::frmPrintLH, [](QWidget* owner) { return new frmPrintLH(owner); });
    RegisterWindow(win::frmPrintPanel, [](QWidget* owner) { return new frmPrintPanel(owner); });
    // F4 prints a picture of the window where it was pressed.
    Commands::add(
        cmd::ScreenImage,
        [](QWidget* origin) {
            PrintRequest& print = App().Print;
            print.PrintSourceForm = origin;
            print.ReportCaption = QStringLiteral("Screen Image");
            print.ReportName = QStringLiteral("PrintScreenImage");
            print.GuestProfileID = 0;
            OpenModal(win::frmPrintPanel, origin);
        },
        win::frmPrintPanel);
}

} // namespace brv
