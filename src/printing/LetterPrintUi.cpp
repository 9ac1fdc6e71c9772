#include "printing/LetterPrintUi.h"

#include "app/AppState.h"
#include "app/OptionState.h"
#include "printing/LetterheadPage.h"
#include "printing/PrintWindowUi.h"

namespace brv {

void PrintLetter(PrintWindowBase& window, const LetterPrint& letter) {
    ReportFrame frame(window, App().Options.LetterheadPaperSize);
    // The letter font first: the style also brings back the margins it was recorded with, so
    // the letterhead margins come after it and hold on every page, clear of the logo.
    frame.vp.applyStyle(QStringLiteral("Normal"));
    SetLetterheadMargins(frame.vp, LetterheadMargins::Letter);
    // The page event draws the logo on each page (printing/LetterheadPage.h).
    frame.start();
    frame.vp.paragraph(letter.text);
    frame.finish();
}

} // namespace brv
