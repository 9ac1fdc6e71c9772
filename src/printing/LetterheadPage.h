// The letterhead printer's page event: at the start of every page of a letterhead report, the
// paper, the logo and the place where the page's text begins, as that report wants them. Each
// report with a page of its own has one entry here, which reads only the running report's
// value and the options; a report without an entry places its logo itself.
#pragma once

class QImage;
class QString;

namespace brv {

class PageModel;

// What the page event works on: the window's page model and the logo the window loaded
// (empty when the desk has no logo file); onFirstPage while a handout starts its document
// and prints its heading itself.
struct LetterheadPage {
    PageModel& vp;
    const QImage& logo;
    // The window's first-page mark, set by a routine around its first page.
    bool onFirstPage = false;
    // The window's sheet count: while a location sheet is laid out, its place in the list.
    int sheetCount = 0;
    // The window's mark that an itinerary's first page is done: the page event sets it after
    // the first page it starts; none outside a window.
    bool* firstPageDone = nullptr;
};

// The page event: runs the entry of the report being laid out (App().Print.ReportName, letter
// case included); a report without an entry leaves the page untouched.
void DrawPageHeading(const LetterheadPage& page);

// The steps the entries are made of.
// The letterhead paper.
void SetLetterheadPaper(PageModel& vp);
// The logo at the options' place and scale; nothing without a logo file.
void DrawLetterheadLogo(const LetterheadPage& page);
// The print position 0.1 in below the drawn logo, whether it was drawn or not (without a logo
// file, below where a logo of the empty holder's height would end).
void MoveBelowLogo(const LetterheadPage& page);
// The letterhead margins; a sheet's top margin is half an inch whatever the options say.
enum class LetterheadMargins { Letter, Sheet };
void SetLetterheadMargins(PageModel& vp, LetterheadMargins kind);
// A style applied on a sheet: the style, then the sheet margins again, which the style would
// otherwise take back to those it was recorded with.
void ApplySheetStyle(PageModel& vp, const QString& style);

} // namespace brv
