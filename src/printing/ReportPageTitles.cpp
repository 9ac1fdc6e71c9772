#include "printing/ReportPageTitles.h"

#include "app/AppState.h"
#include "app/OptionState.h"
#include "app/PrintRequest.h"
#include "platform/PageModel.h"
#include "printing/DirectoryReports.h"
#include "printing/PrintOutput.h"
#include "requests/ContactPrints.h"
#include "requests/EventPrints.h"
#include "requests/GroupPrints.h"
#include "requests/LogbookPrints.h"

namespace brv {

namespace {

// A list report's titles: the report paper again, the first line in "Title", a second line
// where it has one, then the table style without borders, in which a broken table resumes.
void listTitles(PageModel& vp, const QString& title, const std::optional<QString>& second) {
    vp.setPaperSize(PaperOrDefault(App().Options.ReportPaperSize));
    vp.applyStyle(QStringLiteral("Title"));
    vp.paragraph(title);
    if (second) {
        vp.applyStyle(QStringLiteral("SubTitle"));
        vp.paragraph(*second);
    }
    vp.applyStyle(QStringLiteral("GridTable"));
    vp.setTableBorder(TableBorder::None);
}

// The handouts: the heading block on every page but the first, which the handout prints.
template <const Report<GuestEventsPrint>& report>
void handoutTitles(PageModel& vp, bool onFirstPage) {
    vp.setPaperSize(PaperOrDefault(App().Options.ReportPaperSize));
    if (!onFirstPage) PrintHandoutHeading(vp, *HandoutOf(report.text()), RequestedValue(report));
    vp.applyStyle(QStringLiteral("Normal"));
}

struct Entry {
    const ReportId* report;
    void (*titles)(PageModel& vp, bool onFirstPage);
};

const Entry kEntries[] = {
    {&rpt::obj::PrintEventContinuous, handoutTitles<rpt::obj::PrintEventContinuous>},
    {&rpt::obj::PrintEventHeadliner, handoutTitles<rpt::obj::PrintEventHeadliner>},
    {&rpt::obj::PrintEventFuture, handoutTitles<rpt::obj::PrintEventFuture>},
    {&rpt::obj::PrintContactList,
     [](PageModel& vp, bool) {
         listTitles(vp, QStringLiteral("Concierge Contact List"), RequestedValue(rpt::obj::PrintContactList).criteria);
     }},
    {&rpt::obj::PrintEventList,
     [](PageModel& vp, bool) {
         listTitles(vp, QStringLiteral("Concierge Event List"), RequestedValue(rpt::obj::PrintEventList).criteria);
     }},
    {&rpt::obj::PrintGroupDetails,
     [](PageModel& vp, bool) { listTitles(vp, QStringLiteral("Group or Convention Details"), QString()); }},
    {&rpt::obj::PrintGroupList,
     [](PageModel& vp, bool) {
         listTitles(vp, QStringLiteral("Groups and Conventions List"), RequestedValue(rpt::obj::PrintGroupList).criteria);
     }},
    // The main window's logbook list names the logbook it reads. (Its two message lists print
    // their own title, once.)
    {&rpt::obj::PrintLogbookList,
     [](PageModel& vp, bool) {
         const LogbookListPrint list = RequestedValue(rpt::obj::PrintLogbookList);
         listTitles(vp, QStringLiteral("Concierge Logbook List - Using ") + list.whichLog + QStringLiteral(" File"),
                    list.criteria);
     }},
};

} // namespace

void PrintReportTitles(PageModel& vp, bool onFirstPage) {
    const QString& report = App().Print.ReportName;
    for (const Entry& entry : kEntries)
        if (report == QLatin1String(entry.report->name)) {
            entry.titles(vp, onFirstPage);
            return;
        }
}

} // namespace brv
