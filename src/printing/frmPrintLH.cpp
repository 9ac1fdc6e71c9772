#include "printing/frmPrintLH.h"

#include "app/AppState.h"
#include "app/ErrorBoxes.h"
#include "app/PrintRequest.h"
#include "app/UserState.h"
#include "platform/Clock.h"
#include "printing/PrintOutput.h"
#include "requests/ConfigPrints.h"
#include "requests/frmPrintLH.h"

#include <QEvent>
#include <QLocale>

namespace brv {

frmPrintLH::frmPrintLH(QWidget* parent) : PrintWindowBase(parent, win::frmPrintLH, true) { Form_Load(); }

void frmPrintLH::Form_Load() {
    try {
        move(x(), 0);
        runStylesHook();
        CloseOnActivate = false;
        loadLogoAndFormats();
        Dispatch();
        setWindowTitle(QStringLiteral("The Brevane Print Preview - ") + App().User.CurrentConcierge + QStringLiteral(" - ") +
                       QLocale().toString(Clock::now().date(), QLocale::LongFormat));
        if (App().Print.ReportName != rpt::lh::PrintPreview.text() && PrintDirectMode()) {
            CloseOnActivate = true;
            closeOnLoad();
        }
    } catch (const std::exception& e) {
        ShowFormError(QStringLiteral("Form_Load"), win::frmPrintLH, asProcError(e));
    }
}

void frmPrintLH::Form_Activate() {
    try {
        if (CloseOnActivate) cmdExit_Click();
    } catch (const std::exception& e) {
        ShowReportError(QStringLiteral("Form_Activate"), win::frmPrintLH, asProcError(e));
    }
}

void frmPrintLH::changeEvent(QEvent* event) {
    PrintWindowBase::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) Form_Activate();
}

} // namespace brv
