/*
 * Loads a preview window for letterhead reports from its constructor: the styles are recorded on
 * the page model, the logo and formats are loaded, and the report is dispatched. The styles come
 * first because reports apply them by name. A direct print then sets CloseOnActivate, and the
 * first activation, reaching Form_Activate through changeEvent, closes the window. Errors in
 * loading or activation are caught here and shown, so none leaves the constructor or the event
 * handler.
 */
#include "printing/frmPrintLH.h"

#include "app/AppState.h"
#include "app/ErrorBoxes.h"
#include "app/OptionState.h"
#include "app/PrintRequest.h"
#include "app/UserState.h"
#include "platform/Clock.h"
#include "printing/PrintOutput.h"
#include "requests/ConfigPrints.h"
#include "requests/frmPrintLH.h"

#include <QEvent>
#include <QLocale>
#include <optional>

namespace brv {

frmPrintLH::frmPrintLH(QWidget* parent) : PrintWindowBase(parent, win::frmPrintLH, true) { Form_Load(); }

void frmPrintLH::Form_Load() {
    try {
        move(x(), 0);
        DefinePrintStyles();
        CloseOnActivate = false;
        loadLogoAndFormats();
        Dispatch();
        setWindowTitle(QStringLiteral("The Brevane Print Preview - ") + App().User.CurrentConcierge + QStringLiteral(" - ") +
                       QLocale().toString(Clock::now().date(), QLocale::LongFormat));
        // The preview report is exempt even in direct mode, so its window stays open. The test
        // follows Dispatch, so the report has been produced before any closing starts.
        if (App().Print.ReportName != rpt::lh::PrintPreview.text() && PrintDirectMode()) {
            CloseOnActivate = true;
            closeOnLoad();
        }
    } catch (const std::exception& e) {
        ShowFormError(QStringLiteral("Form_Load"), win::frmPrintLH, asProcError(e));
    }
}

void frmPrintLH::DefinePrintStyles() {
    PageModel& p = doc();
    const OptionState& options = App().Options;
    const int paper = PaperOrDefault(options.LetterheadPaperSize);
    // A letter font size that is no number (a blank left in the options) is the usual 10
    // points, so that the window still loads.
    bool isNumber = false;
    double letterSize = options.LetterFontSize.trimmed().toDouble(&isNumber);
    if (!isNumber) letterSize = 10;
    // Each style takes what its row sets and keeps the rest from the style before it.
    const struct {
        const char* style;
        QString font;
        double size;
        const char* spaceAfter;  // null: unchanged
        std::optional<bool> bold;
        std::optional<int> align;
    } styles[] = {
        {"Normal", options.LetterFontName, letterSize, "0", false, 0},
        {"Table", options.LetterFontName, letterSize, nullptr, {}, 0},
        {"Title", options.LetterFontName, 14, ".1in", {}, 7},
        {"Title10", QStringLiteral("Tahoma"), 10, ".1in", {}, 7},
        {"SubTitle", QStringLiteral("Tahoma"), 8, ".1in", {}, 7},
        {"LegalSignUp", QStringLiteral("Times New Roman"), 8, ".1in", {}, 0},
        {"EntertainmentTitle", options.LetterFontName, 11, ".1in", true, 7},
    };
    // The order of the rows matters: "Table" names no spacing or weight and so keeps "0" and not
    // bold from "Normal", while bold first turns on in the last row, after the other titles are
    // recorded.
    for (const auto& s : styles) {
        p.setPaperSize(paper);
        p.setFontName(s.font);
        p.setFontSize(s.size);
        if (s.spaceAfter) p.setSpaceAfter(QString::fromLatin1(s.spaceAfter));
        // Tests whether the row gives a weight, not which one: the false of "Normal" is still set.
        if (s.bold) p.setFontBold(*s.bold);
        if (s.align) p.setTextAlign(*s.align);
        p.recordStyle(QString::fromLatin1(s.style));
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
    // Qt sends ActivationChange on losing activation as well as on gaining it; the second test
    // lets only the gain through.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) Form_Activate();
}

} // namespace brv

// Qt's meta-object code of this file's classes, compiled with it.
#include "moc_frmPrintLH.cpp"
