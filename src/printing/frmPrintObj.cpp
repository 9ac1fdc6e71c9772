/*
 * Loads a report window from its constructor: it records the report styles on the page model,
 * loads the logo and formats, and dispatches the report. The styles must be there before Dispatch,
 * as reports use them by name. A direct print then closes, while a preview goes on to get its
 * dated title. The style code relies on the page model keeping each setting until it is set again,
 * so its order is part of the result.
 */
#include "printing/frmPrintObj.h"

#include "app/AppState.h"
#include "app/ErrorBoxes.h"
#include "app/OptionState.h"
#include "app/UserState.h"
#include "platform/Clock.h"
#include "printing/PrintOutput.h"
#include "requests/frmPrintObj.h"

#include <QLocale>

namespace brv {

frmPrintObj::frmPrintObj(QWidget* parent) : PrintWindowBase(parent, win::frmPrintObj, true) { Form_Load(); }

void frmPrintObj::Form_Load() {
    try {
        move(x(), 0);
        CreatePrintStyles();
        loadLogoAndFormats();
        Dispatch();
        // Asked only after Dispatch, so the report is made first; the return skips the title,
        // which only a preview needs.
        if (PrintDirectMode()) {
            closeOnLoad();
            return;
        }
        setWindowTitle(QStringLiteral("The Brevane Print Preview - ") + App().User.CurrentConcierge + QStringLiteral(" - ") +
                       QLocale().toString(Clock::now().date(), QLocale::LongFormat));
    } catch (const std::exception& e) {
        ShowFormError(QStringLiteral("Form_Load"), win::frmPrintObj, asProcError(e));
    }
}

void frmPrintObj::CreatePrintStyles() {
    PageModel& p = doc();
    const int paper = PaperOrDefault(App().Options.ReportPaperSize);
    const FontSpec headingFont{QStringLiteral("Arial"), 10, true};
    // Built once, so both header styles carry the same text and moment.
    const QString heading = PageHeadingText(Clock::now(), App().Options.CurrentLanguageID, App().User.CurrentConcierge);
    // Sets paper, font and size only; spacing, weight, margins and alignment stay as the style
    // before left them unless set after the call.
    auto body = [&](const char* font, double size) {
        p.setPaperSize(paper);
        p.setFontName(QString::fromLatin1(font));
        p.setFontSize(size);
    };

    p.setPaperSize(paper);
    p.setHeadingFont(headingFont);
    p.setTextAlign(9);
    p.setHeading(heading);
    p.recordStyle(QStringLiteral("Header"));

    p.setPaperSize(paper);
    p.setMarginLeft(QStringLiteral(".5in"));
    p.setMarginRight(QStringLiteral(".5in"));
    p.setHeadingFont(headingFont);
    p.setTextAlign(1);
    p.setHeading(heading);
    p.recordStyle(QStringLiteral("LandHeader"));

    // These titles set no margins and so keep the .5in ones of "LandHeader".
    const struct {
        const char* style;
        double size;
    } titles[] = {{"Title", 14}, {"Title10", 10}, {"SubTitle", 8}};
    for (const auto& t : titles) {
        body("Tahoma", t.size);
        p.setSpaceAfter(QStringLiteral(".1in"));
        p.setTextAlign(7);
        p.recordStyle(QString::fromLatin1(t.style));
    }
    body("Tahoma", 11);
    p.setFontBold(true);
    p.setSpaceAfter(QStringLiteral(".1in"));
    p.setTextAlign(7);
    p.recordStyle(QStringLiteral("EntertainmentTitle"));

    body("Arial", 10);
    // Needed because "EntertainmentTitle" just before turned bold on.
    p.setFontBold(false);
    p.setSpaceAfter(QStringLiteral("0"));
    p.setMarginLeft(QStringLiteral("1.05in"));
    p.setTextAlign(0);
    p.recordStyle(QStringLiteral("Normal"));

    // Sets no spacing, so the "0" of "Normal" stays in force here.
    p.setPaperSize(paper);
    p.setMarginLeft(QStringLiteral(".5in"));
    p.setMarginRight(QStringLiteral(".5in"));
    p.setFontName(QStringLiteral("Arial"));
    p.setFontSize(10);
    p.setFontBold(false);
    p.setTextAlign(0);
    p.setTableBorder(TableBorder::None);
    p.recordStyle(QStringLiteral("GridTable"));

    body("Arial", 10);
    p.setFontBold(false);
    p.setSpaceAfter(QStringLiteral("0"));
    // Only the left margin is changed; the right one remains the .5in set for "GridTable".
    p.setMarginLeft(QStringLiteral("1.0in"));
    p.setTextAlign(0);
    p.recordStyle(QStringLiteral("Table"));
}

} // namespace brv

// Qt's meta-object code of this file's classes, compiled with it.
#include "moc_frmPrintObj.cpp"
