#include "printing/frmPrintPanel.h"

#include "app/AppState.h"
#include "app/ErrorBoxes.h"
#include "app/OptionState.h"
#include "app/PrintRequest.h"
#include "app/UserState.h"
#include "common/modCommonKeys.h"
#include "platform/Clock.h"
#include "printing/PrintOutput.h"
#include "requests/frmPrintPanel.h"

namespace brv {

frmPrintPanel::frmPrintPanel(QWidget* parent) : PrintWindowBase(parent, win::frmPrintPanel, false) { Form_Load(); }

void frmPrintPanel::Form_Load() {
    try {
        move(0, 0);
        SetupPanelPage();
        App().LastActivityTime = Clock::now();
        Dispatch();
        App().LastActivityTime = Clock::now();
        if (PrintDirectMode()) closeOnLoad();
    } catch (const std::exception& e) {
        ShowFormError(QStringLiteral("Form_Load"), win::frmPrintPanel, asProcError(e));
    }
}

void frmPrintPanel::SetupPanelPage() {
    PageModel& p = doc();
    const int paper = PaperOrDefault(App().Options.ReportPaperSize);
    const FontSpec headingFont{QStringLiteral("Arial"), 10, true};
    const QString heading = PageHeadingText(Clock::now(), App().Options.CurrentLanguageID, App().User.CurrentConcierge);
    for (const char* style : {"LandHeader", "Header"}) {
        p.setPaperSize(paper);
        p.setMarginLeft(QStringLiteral(".5in"));
        p.setMarginRight(QStringLiteral(".5in"));
        p.setHeadingFont(headingFont);
        p.setTextAlign(1);
        p.setHeading(heading);
        p.recordStyle(QString::fromLatin1(style));
    }
    for (const auto& [style, left] : {std::pair{"Normal", "1.05in"}, std::pair{"Table", "1.0in"}}) {
        p.setPaperSize(paper);
        p.setFontName(QStringLiteral("Arial"));
        p.setFontSize(10);
        p.setFontBold(false);
        p.setSpaceAfter(QStringLiteral("0"));
        p.setMarginLeft(QString::fromLatin1(left));
        p.setTextAlign(0);
        p.recordStyle(QString::fromLatin1(style));
    }
}

void frmPrintPanel::PrintScreenImage() {
    ReportFrame frame(*this, App().Options.ReportPaperSize, PageOrientation::Landscape);
    frame.start();
    frame.vp.applyStyle(QStringLiteral("LandHeader"));
    QWidget* source = App().Print.PrintSourceForm;
    picMap = source ? CaptureForm(source).toImage() : QImage();
    // At the size the window has on the screen, 1.5 in from the left and 1.7 in from the top.
    frame.vp.drawPicture(picMap, 1.5 * kTwipsPerInch, 1.7 * kTwipsPerInch, QStringLiteral("100%"), QStringLiteral("100%"));
    frame.finish();
}

} // namespace brv
