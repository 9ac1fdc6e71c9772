#include "printing/LetterheadPage.h"

#include "app/AppState.h"
#include "app/OptionState.h"
#include "app/PrintRequest.h"
#include "platform/PageModel.h"
#include "printing/DirectoryReports.h"
#include "printing/PrintOutput.h"
#include "requests/ContactPrints.h"
#include "requests/EventPrints.h"
#include "requests/GroupPrints.h"
#include "requests/ItineraryPrints.h"
#include "requests/LogbookPrints.h"
#include "requests/LostFoundPrints.h"
#include "requests/ProfilePrints.h"
#include "requests/ReservationPrints.h"
#include "requests/TimedServicePrints.h"

#include <QImage>
#include <QLocale>

namespace brv {

namespace {

// The height the logo holder keeps while it holds no picture.
constexpr double kEmptyLogoHeightInches = 0.97;

// The twips of a length in inches as the reports pass it, rounded to one decimal place.
double passedTwips(double inches) { return ParseLength(InchText(inches)).value_or(0); }

// A letter of the correspondence window: the logo on every page unless it goes onto the
// hotel's pre-printed letterhead; the logo option is not asked.
void letterPage(const LetterheadPage& page) {
    SetLetterheadPaper(page.vp);
    // Read in place: the page event runs on every page.
    if (!ReadRequestedValue(rpt::lh::PrintLetter, [](const LetterPrint& letter) { return letter.letterheadForms; }))
        DrawLetterheadLogo(page);
}

// The contact window's directions sheet and the guest contact list: the logo on every page
// where the desk prints its logo.
void contactPage(const LetterheadPage& page) {
    SetLetterheadPaper(page.vp);
    if (App().Options.UseLHLogoFlag) DrawLetterheadLogo(page);
}

// The contact extras page: the logo on its first page only.
void contactExtrasPage(const LetterheadPage& page) {
    SetLetterheadPaper(page.vp);
    if (App().Options.UseLHLogoFlag && page.onFirstPage) DrawLetterheadLogo(page);
}

// An entertainment handout: the logo on every page when the desk prints it, the heading block
// on every page but the first (the handout prints that one), then the body inside the
// letterhead margins.
template <const Report<GuestEventsPrint>& report>
void handoutPage(const LetterheadPage& page) {
    SetLetterheadPaper(page.vp);
    if (App().Options.UseLHLogoFlag) DrawLetterheadLogo(page);
    if (!page.onFirstPage)
        ReadRequestedValue(report, [&](const GuestEventsPrint& value) {
            PrintHandoutHeading(page.vp, *HandoutOf(report.text()), value);
        });
    page.vp.applyStyle(QStringLiteral("Normal"));
    SetLetterheadMargins(page.vp, LetterheadMargins::Letter);
}

QString longDate(const QDate& date) {
    return date.isValid() ? QLocale::system().toString(date, QLocale::LongFormat) : QString();
}

// The logbook entry's correspondence letter: the logo on every page. Whether a letter goes
// onto pre-printed letterhead is chosen in the profile correspondence window, never for
// this letter, so it always has its logo.
void correspondencePage(const LetterheadPage& page) {
    SetLetterheadPaper(page.vp);
    DrawLetterheadLogo(page);
}

// A location sheet: on every page the sheets' date and the location whose sheet is being laid
// out (the window's sheet count), then the ruled table style, inside the sheet margins. No logo.
void locationSheetPage(const LetterheadPage& page) {
    SetLetterheadPaper(page.vp);
    ReadRequestedValue(rpt::lh::PrintLocationSheets, [&](const TimedServiceSheetsPrint& sheets) {
        ApplySheetStyle(page.vp, QStringLiteral("Title"));
        page.vp.paragraph(longDate(sheets.date));
        const bool listed = page.sheetCount >= 0 && size_t(page.sheetCount) < sheets.subjects.size();
        page.vp.paragraph(listed ? sheets.subjects[size_t(page.sheetCount)].name : QString());
    });
    ApplySheetStyle(page.vp, QStringLiteral("Table"));
    page.vp.setTableBorder(TableBorder::Ruled);
}

// A provider sheet: the sheet margins only; the routine prints each sheet's heading once.
void providerSheetPage(const LetterheadPage& page) {
    SetLetterheadPaper(page.vp);
    SetLetterheadMargins(page.vp, LetterheadMargins::Sheet);
}

// A sign-up sheet: on every page its name, activity date and text, then the letter style,
// inside the sheet margins. No logo.
void signUpSheetPage(const LetterheadPage& page) {
    SetLetterheadPaper(page.vp);
    ReadRequestedValue(rpt::lh::PrintSignUpSheet, [&](const SignUpSheetPrint& sheet) {
        ApplySheetStyle(page.vp, QStringLiteral("Title"));
        page.vp.paragraph(sheet.name);
        page.vp.paragraph(longDate(sheet.activityDate));
        ApplySheetStyle(page.vp, QStringLiteral("LegalSignUp"));
        page.vp.paragraph(sheet.text);
    });
    ApplySheetStyle(page.vp, QStringLiteral("Normal"));
}

// The itineraries tell their first page from the later ones by the window's mark, which the
// page event sets once it has started a page and the report frame clears at the run's end.
bool firstPageDone(const LetterheadPage& page) { return page.firstPageDone && *page.firstPageDone; }
void markFirstPageDone(const LetterheadPage& page) {
    if (page.firstPageDone) *page.firstPageDone = true;
}

// A guest's itinerary: where the desk prints its logo, the logo on the first page with the
// text below it, and the text of later pages from where the logo's top would be.
void guestItineraryPage(const LetterheadPage& page) {
    SetLetterheadPaper(page.vp);
    if (App().Options.UseLHLogoFlag) {
        if (!firstPageDone(page)) {
            DrawLetterheadLogo(page);
            MoveBelowLogo(page);
        } else {
            page.vp.setCurrentY(passedTwips(App().Options.LogoPlacement.top));
        }
    }
    markFirstPageDone(page);
}

// A group's itineraries, and a group's own: the logo on every page where the desk prints it;
// the first page in the table style without borders, the later ones below the logo's place.
void groupItineraryPage(const LetterheadPage& page) {
    SetLetterheadPaper(page.vp);
    if (App().Options.UseLHLogoFlag) DrawLetterheadLogo(page);
    if (!firstPageDone(page)) {
        // The style would take the page back to the margins it was recorded with.
        page.vp.applyStyle(QStringLiteral("Table"));
        SetLetterheadMargins(page.vp, LetterheadMargins::Letter);
        page.vp.setTableBorder(TableBorder::None);
    } else {
        MoveBelowLogo(page);
        page.vp.paragraph(QString());
    }
    markFirstPageDone(page);
}

// The acknowledgement of a returned item: the logo on every page where the desk prints it,
// and the text below the logo's place whether it was drawn or not.
void matchedItemPage(const LetterheadPage& page) {
    SetLetterheadPaper(page.vp);
    if (App().Options.UseLHLogoFlag) DrawLetterheadLogo(page);
    MoveBelowLogo(page);
    page.vp.paragraph(QString());
}

struct Entry {
    const ReportId* report;
    void (*draw)(const LetterheadPage&);
};

const Entry kEntries[] = {
    {&rpt::lh::PrintLetter, letterPage},
    {&rpt::lh::PrintContactD, contactPage},
    {&rpt::lh::PrintContactExtras, contactExtrasPage},
    {&rpt::lh::PrintContactGL, contactPage},
    {&rpt::lh::PrintGroupItineraries, groupItineraryPage},
    {&rpt::lh::PrintGroupItinerary, groupItineraryPage},
    {&rpt::lh::PrintGuestItinerary, guestItineraryPage},
    {&rpt::lh::PrintEventContinuous, handoutPage<rpt::lh::PrintEventContinuous>},
    {&rpt::lh::PrintEventHeadliner, handoutPage<rpt::lh::PrintEventHeadliner>},
    {&rpt::lh::PrintEventFuture, handoutPage<rpt::lh::PrintEventFuture>},
    {&rpt::lh::PrintLocationSheets, locationSheetPage},
    {&rpt::lh::PrintLogbookCorrespondence, correspondencePage},
    {&rpt::lh::PrintMatchedItemSheet, matchedItemPage},
    {&rpt::lh::PrintProviderSheets, providerSheetPage},
    {&rpt::lh::PrintSignUpSheet, signUpSheetPage},
};

} // namespace

void DrawPageHeading(const LetterheadPage& page) {
    const QString& report = App().Print.ReportName;
    for (const Entry& entry : kEntries)
        if (report == QLatin1String(entry.report->name)) {
            entry.draw(page);
            return;
        }
}

void SetLetterheadPaper(PageModel& vp) { vp.setPaperSize(PaperOrDefault(App().Options.LetterheadPaperSize)); }

void DrawLetterheadLogo(const LetterheadPage& page) {
    // A desk without a logo file prints its letterhead without one, and says nothing.
    if (page.logo.isNull()) return;
    const LogoPlace& place = App().Options.LogoPlacement;
    const QString scale = PercentText(place.aspect);
    page.vp.drawPicture(page.logo, passedTwips(place.left), passedTwips(place.top), scale, scale);
}

void MoveBelowLogo(const LetterheadPage& page) {
    const LogoPlace& place = App().Options.LogoPlacement;
    const double height =
        page.logo.isNull() ? kEmptyLogoHeightInches : page.logo.height() * kTwipsPerPixel / kTwipsPerInch;
    page.vp.setCurrentY(passedTwips(height * place.aspect + 0.1 + place.top));
}

void SetLetterheadMargins(PageModel& vp, LetterheadMargins kind) {
    const Margins& m = App().Options.LetterheadMargins;
    vp.setMarginLeft(InchText(m.left));
    vp.setMarginRight(InchText(m.right));
    vp.setMarginTop(kind == LetterheadMargins::Sheet ? QStringLiteral("0.5in") : InchText(m.top));
    vp.setMarginBottom(InchText(m.bottom));
}

void ApplySheetStyle(PageModel& vp, const QString& style) {
    vp.applyStyle(style);
    SetLetterheadMargins(vp, LetterheadMargins::Sheet);
}

} // namespace brv
