#include "printing/LogoPreviewUi.h"

#include "app/AppState.h"
#include "app/ErrorBoxes.h"
#include "app/OptionState.h"
#include "printing/PrintOutput.h"
#include "printing/PrintWindowUi.h"
#include "requests/frmPrintLH.h"

#include <optional>

namespace brv {

namespace {

// Sample text of about a confirmation's lengths: a paragraph and three short sentences.
const char* const kSampleParagraph =
    "This paragraph stands where the text of a confirmation will stand, so that the place and size of the logo "
    "can be judged against the margins before they are saved. It has no meaning of its own: it runs on for a few "
    "lines in the letter font, as a guest's request and its details would, and shows where each line begins and "
    "ends on the page. Change the boxes, preview the page again and compare them. ";
const char* const kSampleSentences[] = {
    "A well-kept desk answers the question a guest has not yet asked, and remembers the one he asked.",
    "The best directions are the ones a guest can follow without any map.",
    "A kind word at the door is remembered long after the stay.",
};

// The number a box holds, if it holds one.
std::optional<double> typedNumber(const QString& text) {
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    return ok ? std::optional<double>(value) : std::nullopt;
}

// A typed length as the reports pass it: a number in inches with one decimal place; any
// other text as typed, which the page model reads if it can and otherwise skips.
QString typedInches(const QString& text) {
    const auto value = typedNumber(text);
    return value ? InchText(*value) : text;
}

void drawLogo(PrintWindowBase& window, const LogoPreviewPrint::LogoBoxes& boxes) {
    if (window.picLogo.isNull()) return;
    const auto left = ParseLength(typedInches(boxes.left));
    const auto top = ParseLength(typedInches(boxes.top));
    if (!left || !top) {
        // A step of the page that cannot be done is skipped and logged, as the page model does.
        LogErrorBox(QStringLiteral("PrintPreview"), win::frmPrintLH,
                    ProcError(1004, QStringLiteral("Picture: Invalid picture position")));
        return;
    }
    const auto aspect = typedNumber(boxes.aspect);
    const QString scale = aspect ? PercentText(*aspect) : boxes.aspect;
    window.doc().drawPicture(window.picLogo, *left, *top, scale, scale);
}

} // namespace

void PrintPreview(PrintWindowBase& window, const LogoPreviewPrint& layout) {
    ReportFrame frame(window, App().Options.LetterheadPaperSize);
    PageModel& vp = frame.vp;
    // Shown whatever the printing options say: the user is judging a layout.
    vp.setPreview(true);
    // The text's style first: it also brings back the margins it was recorded with, so the
    // typed margins come after it.
    vp.applyStyle(QStringLiteral("Table"));
    vp.setMarginLeft(typedInches(layout.marginLeft));
    vp.setMarginRight(typedInches(layout.marginRight));
    vp.setMarginTop(typedInches(layout.marginTop));
    vp.setMarginBottom(typedInches(layout.marginBottom));
    frame.start();
    // Drawing the logo does not move the text, which starts at the top margin.
    drawLogo(window, layout.logos[App().Options.UseAltLogoFlag ? 1 : 0]);
    vp.startTable();
    vp.setTableCols(1);
    vp.setTableRows(7);
    // The column fills a page taken as 8.5 in wide between the typed side margins.
    const auto left = typedNumber(layout.marginLeft);
    const auto right = typedNumber(layout.marginRight);
    if (!left || !right) throw typeMismatchError();
    vp.setColWidth(1, InchText(8.5 - *left - *right));
    vp.setTableBorder(TableBorder::None);
    vp.setCellText(1, 1, QString::fromLatin1(kSampleParagraph));
    for (int i = 0; i < 3; ++i) vp.setCellText(3 + 2 * i, 1, QString::fromLatin1(kSampleSentences[i]));
    vp.endTable();
    vp.showPreview();
    vp.endDoc();
}

} // namespace brv
