#include "printing/InstallPrintingUi.h"

#include "platform/PagePreview.h"
#include "printing/PrintOutput.h"
#include "printing/frmPrintLH.h"
#include "printing/frmPrintObj.h"
#include "printing/frmPrintPanel.h"
#include "requests/frmPrintLH.h"
#include "requests/frmPrintObj.h"
#include "requests/frmPrintPanel.h"

namespace brv {

void InstallPrinting() {
    ResetPrintReports();
    SetGuestEmailLookup({});
    SetDocumentPrinter(PrintPagesToDefaultPrinter);
    RegisterReport(win::frmPrintPanel, QStringLiteral("PrintScreenImage"),
                   [](PrintWindowBase& w) { static_cast<frmPrintPanel&>(w).PrintScreenImage(); });
    RegisterWindow(win::frmPrintObj, [](QWidget* owner) { return new frmPrintObj(owner); });
    RegisterWindow(win::frmPrintLH, [](QWidget* owner) { return new frmPrintLH(owner); });
    RegisterWindow(win::frmPrintPanel, [](QWidget* owner) { return new frmPrintPanel(owner); });
}

} // namespace brv
