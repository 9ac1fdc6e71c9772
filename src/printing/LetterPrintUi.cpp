#include "printing/LetterPrintUi.h"

#include "app/AppState.h"
#include "app/OptionState.h"
#include "printing/PrintOutput.h"
#include "printing/PrintWindowUi.h"

namespace brv {

void PrintLetter(PrintWindowBase& window, const LetterPrint& letter) {
    const OptionState& options = App().Options;
    ReportFrame frame(window, options.LetterheadPaperSize);
    const Margins& m = options.LetterheadMargins;
    if (m.left > 0) frame.vp.setMarginLeft(InchText(m.left));
    if (m.right > 0) frame.vp.setMarginRight(InchText(m.right));
    if (m.top > 0) frame.vp.setMarginTop(InchText(m.top));
    if (m.bottom > 0) frame.vp.setMarginBottom(InchText(m.bottom));
    frame.start();
    if (frame.vp.hasStyle(QStringLiteral("Normal"))) frame.vp.applyStyle(QStringLiteral("Normal"));
    frame.vp.paragraph(letter.text);
    frame.finish();
}

} // namespace brv
