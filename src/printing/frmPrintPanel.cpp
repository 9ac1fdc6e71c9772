/*
 * Prints a picture of another window on a landscape page. The constructor runs Form_Load, which
 * records the styles and then dispatches the request; a direct print closes afterwards.
 * PrintScreenImage captures the window named in the shared print request, keeps the image in
 * picMap and draws it at its screen size or smaller.
 */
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

#include <algorithm>

namespace brv {

frmPrintPanel::frmPrintPanel(QWidget* parent) : PrintWindowBase(parent, win::frmPrintPanel, false) { Form_Load(); }

void frmPrintPanel::Form_Load() {
    try {
        move(0, 0);
        SetupPanelPage();
        // Stamped again after Dispatch, so that a long job ends with a fresh activity time and not
        // the one from its start.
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
    // The two styles differ only in their left margin; the right one stays the .5in of the
    // headers.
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
    // Without a source window the image is null and its size zero, which the scale step below must
    // allow for.
    picMap = source ? CaptureForm(source).toImage() : QImage();
    // 1.5 in from the left and 1.7 in from the top, at the size the window has on the screen
    // where that fits the page's printable area, else made smaller to fit it.
    const double left = 1.5 * kTwipsPerInch, top = 1.7 * kTwipsPerInch;
    // Uses the size without the screen's pixel ratio: 1600 by 900 pixels at ratio 2 count as 800
    // by 450.
    const QSizeF shown = picMap.deviceIndependentSize() * kTwipsPerPixel;
    const Page& page = frame.vp.pages().back();
    const QSizeF room(page.size.width() - left - frame.vp.settings().marginRight, frame.vp.pageBottom() - top);
    // Stays 1 for an empty picture, which avoids a division by zero. Otherwise the tighter side
    // decides: 14400 by 7200 twips in a room of 12960 by 7200 gives 0.9, so 12960 by 6480 is
    // drawn. The upper bound prevents enlarging, the lower one a negative size.
    double scale = 1;
    if (shown.width() > 0 && shown.height() > 0)
        scale = std::clamp(std::min(room.width() / shown.width(), room.height() / shown.height()), 0.0, 1.0);
    // Fixed notation keeps large lengths free of an exponent: 12960 becomes "12960.00tw".
    const auto twips = [](double length) { return QString::number(length, 'f', 2) + QStringLiteral("tw"); };
    frame.vp.drawPicture(picMap, left, top, twips(shown.width() * scale), twips(shown.height() * scale));
    frame.finish();
}

} // namespace brv

// Qt's meta-object code of this file's classes, compiled with it.
#include "moc_frmPrintPanel.cpp"
