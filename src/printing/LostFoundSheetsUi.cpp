/*
 * Runs each lost-and-found layout inside a report frame on the letterhead paper size and registers
 * both routines under their letterhead report names. The layouts start the document themselves, so
 * the routines go straight from layout to frame.finish().
 */
#include "printing/LostFoundSheetsUi.h"

#include "app/AppState.h"
#include "app/OptionState.h"
#include "printing/LostFoundSheets.h"
#include "printing/PrintWindowUi.h"

namespace brv {

void PrintFoundItem(PrintWindowBase& window, const FoundItemPrint& item) {
    ReportFrame frame(window, App().Options.LetterheadPaperSize);
    LayOutFoundItem(frame.vp, item);
    frame.finish();
}

void PrintMatchedItemSheet(PrintWindowBase& window, const MatchedItemPrint& item) {
    ReportFrame frame(window, App().Options.LetterheadPaperSize);
    LayOutMatchedItemSheet(frame.vp, item);
    frame.finish();
}

void InstallLostFoundSheets() {
    RegisterReport(rpt::lh::PrintFoundItem, PrintFoundItem);
    RegisterReport(rpt::lh::PrintMatchedItemSheet, PrintMatchedItemSheet);
}

} // namespace brv
