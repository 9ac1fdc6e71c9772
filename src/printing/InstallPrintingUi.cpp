#include "printing/InstallPrintingUi.h"

#include "platform/Launcher.h"
#include "platform/PagePreview.h"
#include "printing/PrintOutput.h"
#include "printing/frmPrintLH.h"
#include "printing/frmPrintObj.h"
#include "printing/frmPrintPanel.h"

namespace brv {

void InstallPrinting() {
    ResetPrintReports();
    SetGuestEmailLookup({});
    SetDocumentPrinter(PrintPagesToDefaultPrinter);
    RegisterReport(kPrintPanel, QStringLiteral("PrintScreenImage"),
                   [](PrintWindowBase& w) { static_cast<frmPrintPanel&>(w).PrintScreenImage(); });
    Launcher::add(kPrintObj, [](const WindowRequest& r) { return new frmPrintObj(r.owner); });
    Launcher::add(kPrintLH, [](const WindowRequest& r) { return new frmPrintLH(r.owner); });
    Launcher::add(kPrintPanel, [](const WindowRequest& r) { return new frmPrintPanel(r.owner); });
}

} // namespace brv
