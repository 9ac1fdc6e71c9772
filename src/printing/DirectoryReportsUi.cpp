/*
 * Connects the directory's reports to the report printer: InstallDirectoryReports registers, for
 * each report, a routine that receives the print window and the requester's value. The routine
 * opens a report frame, sets what the first page needs, starts the frame, runs a layout from
 * DirectoryReports.h and finishes. Lists run in landscape on report paper, while handouts and the
 * group sheet come in a plain and a letterhead form. The window's OnFirstPage flag is shared with
 * the page event, which prints the handout headings of later pages.
 */
#include "printing/DirectoryReportsUi.h"

#include "app/AppState.h"
#include "app/OptionState.h"
#include "printing/DirectoryReports.h"
#include "printing/LetterheadPage.h"
#include "printing/PrintWindowUi.h"
#include "requests/ContactPrints.h"

namespace brv {

namespace {

// A list: landscape report paper; the page event prints the titles of those that have them.
template <typename LayOut>
void listInFrame(PrintWindowBase& window, LayOut layOut) {
    ReportFrame frame(window, App().Options.ReportPaperSize, PageOrientation::Landscape);
    frame.start();
    layOut(frame.vp);
    frame.finish();
}

// Value is the report's own type, yet the routine takes a MainListPrint, so it serves only reports
// whose value can be passed as one. The list is captured by copy because the routine runs after
// this function has returned.
template <typename Value>
void registerMainList(const Report<Value>& report, SearchList list) {
    RegisterReport(report, [list](PrintWindowBase& w, const MainListPrint& value) {
        listInFrame(w, [&](PageModel& vp) { LayOutMainList(vp, list, value, w.RtfMode); });
    });
}

void registerPhoneList(const Report<PhoneListPrint>& report, SearchList list) {
    RegisterReport(report, [list](PrintWindowBase& w, const PhoneListPrint& value) {
        listInFrame(w, [&](PageModel& vp) { LayOutPhoneList(vp, list, value); });
    });
}

// A handout on plain paper: the page footer of "Header"; the routine prints the heading of
// page 1, the page event that of every later page.
void plainHandout(const Report<GuestEventsPrint>& report, Handout kind) {
    RegisterReport(report, [kind](PrintWindowBase& w, const GuestEventsPrint& value) {
        ReportFrame frame(w, App().Options.ReportPaperSize);
        frame.vp.applyStyle(QStringLiteral("Header"));
        // The flag must be up while start opens page 1, or the page event would print a heading
        // besides the one below. It comes down at once, because later pages rely on the page event
        // for theirs.
        w.OnFirstPage = true;
        frame.start();
        w.OnFirstPage = false;
        PrintHandoutHeading(frame.vp, kind, value);
        LayOutHandoutEvents(frame.vp, kind, value, false);
        frame.finish();
    });
}

// A handout on letterhead, inside the letterhead margins.
void letterheadHandout(const Report<GuestEventsPrint>& report, Handout kind) {
    RegisterReport(report, [kind](PrintWindowBase& w, const GuestEventsPrint& value) {
        ReportFrame frame(w, App().Options.LetterheadPaperSize);
        // Set before start so that page 1 already opens with the letterhead margins.
        SetLetterheadMargins(frame.vp, LetterheadMargins::Letter);
        w.OnFirstPage = true;
        frame.start();
        w.OnFirstPage = false;
        PrintHandoutHeading(frame.vp, kind, value);
        // The heading applies styles, and a style brings back its own margins, so the letterhead
        // ones are set again before the events.
        SetLetterheadMargins(frame.vp, LetterheadMargins::Letter);
        LayOutHandoutEvents(frame.vp, kind, value, true);
        frame.finish();
    });
}

// A detail sheet: portrait report paper with the page footer.
template <typename Value, typename LayOut>
void registerSheet(const Report<Value>& report, LayOut layOut) {
    // Copies layOut into the routine, which outlives this call; the value is only borrowed while
    // the sheet is laid out.
    RegisterReport(report, [layOut](PrintWindowBase& w, const Value& value) {
        RunOnReportPaper(w, [&](PageModel& vp) { layOut(vp, value); });
    });
}

} // namespace

void InstallDirectoryReports() {
    registerMainList(rpt::obj::PrintContactList, SearchList::Contacts);
    registerMainList(rpt::obj::PrintEventList, SearchList::Events);
    registerMainList(rpt::obj::PrintProfileList, SearchList::Profiles);
    registerPhoneList(rpt::obj::PrintPhoneList, SearchList::Phones);
    registerPhoneList(rpt::obj::PrintFaxList, SearchList::Faxes);
    RegisterReport(rpt::obj::PrintGroupList, [](PrintWindowBase& w, const GroupListPrint& value) {
        listInFrame(w, [&](PageModel& vp) { LayOutGroupList(vp, value); });
    });

    plainHandout(rpt::obj::PrintEventContinuous, Handout::Continuous);
    plainHandout(rpt::obj::PrintEventHeadliner, Handout::Limited);
    plainHandout(rpt::obj::PrintEventFuture, Handout::Future);
    // The letterhead reports have the same names as the plain ones above but are separate entries,
    // with their own paper, margins and a true letterhead argument for the events.
    letterheadHandout(rpt::lh::PrintEventContinuous, Handout::Continuous);
    letterheadHandout(rpt::lh::PrintEventHeadliner, Handout::Limited);
    letterheadHandout(rpt::lh::PrintEventFuture, Handout::Future);

    registerSheet(rpt::obj::PrintEventEntry, LayOutEventDetails);
    registerSheet(rpt::obj::PrintGroupDetails, LayOutGroupDetails);
    // On letterhead the sheet draws the logo on its first page itself.
    RegisterReport(rpt::lh::PrintGroupDetails, [](PrintWindowBase& w, const GroupDetailsPrint& value) {
        ReportFrame frame(w, App().Options.LetterheadPaperSize);
        SetLetterheadMargins(frame.vp, LetterheadMargins::Letter);
        frame.start();
        // Drawn after start, when there is a page to draw on, and before the sheet's text; the
        // option can turn it off.
        if (App().Options.UseLHLogoFlag) DrawLetterheadLogo({frame.vp, w.picLogo});
        // The value handed over is constant, so the letterhead mark goes on a copy. It gives the
        // sheet its title, its margins and the "Start:" heading.
        GroupDetailsPrint sheet = value;
        sheet.letterhead = true;
        LayOutGroupDetails(frame.vp, sheet);
        frame.finish();
    });
}

} // namespace brv
