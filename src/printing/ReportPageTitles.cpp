#include "printing/ReportPageTitles.h"

#include "app/AppState.h"
#include "app/OptionState.h"
#include "app/PrintRequest.h"
#include "platform/PageModel.h"
#include "platform/Vb.h"
#include "printing/DirectoryReports.h"
#include "printing/PrintOutput.h"
#include "requests/ContactPrints.h"
#include "requests/EventPrints.h"
#include "requests/GridPrints.h"
#include "requests/GroupPrints.h"
#include "requests/LogbookPrints.h"
#include "requests/LostFoundPrints.h"
#include "requests/QuickViewerPrints.h"

#include <QDate>
#include <QLocale>

namespace brv {

namespace {

// A list report's titles: the report paper again (unless the report keeps the control's), the
// first line in "Title" where it has one, a second line in its style where it has one, then
// the table style without borders, in which a broken table resumes.
struct Titles {
    std::optional<QString> first, second;
    QString secondStyle = QStringLiteral("SubTitle");
    bool paper = true;
};
void listTitles(PageModel& vp, const Titles& titles) {
    if (titles.paper) vp.setPaperSize(PaperOrDefault(App().Options.ReportPaperSize));
    vp.applyStyle(QStringLiteral("Title"));
    if (titles.first) vp.paragraph(*titles.first);
    if (titles.second) {
        vp.applyStyle(titles.secondStyle);
        vp.paragraph(*titles.second);
    }
    vp.applyStyle(QStringLiteral("GridTable"));
    vp.setTableBorder(TableBorder::None);
}
void listTitles(PageModel& vp, const QString& title, const std::optional<QString>& second) {
    listTitles(vp, Titles{title, second});
}

// A date given as "yyyy/mm/dd": its weekday, a comma and the short date; as it stands when
// it is no date.
QString weekdayAndDate(const QString& text) {
    const QDate date = vb::parseDateText(text);
    if (!date.isValid()) return text;
    const QLocale locale = QLocale::system();
    return locale.toString(date, QStringLiteral("dddd")) + QStringLiteral(", ") + locale.toString(date, QLocale::ShortFormat);
}

QString lostFoundTitle(int list) {
    switch (list) {
    case 0: return QStringLiteral("Lost Items List");
    case 1: return QStringLiteral("Found Items List");
    case 2: return QStringLiteral("Disposed Items List");
    }
    return QString();
}

template <const Report<GridPrint>& report>
void gridTitles(PageModel& vp, bool) {
    listTitles(vp, Titles{RequestedValue(report).title, std::nullopt, QString(), false});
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
    // The quick viewer's lists, the document-reading reports, the lost-and-found list and the
    // grid prints.
    {&rpt::obj::PrintDailyDuties,
     [](PageModel& vp, bool) {
         listTitles(vp, QStringLiteral("Concierge Task List"), weekdayAndDate(RequestedValue(rpt::obj::PrintDailyDuties).title));
     }},
    {&rpt::obj::PrintLostFoundList,
     [](PageModel& vp, bool) {
         const QString title = lostFoundTitle(RequestedValue(rpt::obj::PrintLostFoundList).list);
         listTitles(vp, Titles{title.isEmpty() ? std::nullopt : std::optional<QString>(title)});
     }},
    {&rpt::obj::PrintDocRead,
     [](PageModel& vp, bool) {
         listTitles(vp, Titles{QStringLiteral("When Document Was Read"), RequestedValue(rpt::obj::PrintDocRead).title,
                               QStringLiteral("Title")});
     }},
    {&rpt::obj::PrintDocsByConcierge,
     [](PageModel& vp, bool) { listTitles(vp, QStringLiteral("When Document Was Read by Concierge"), std::nullopt); }},
    {&rpt::obj::PrintDocsRead,
     [](PageModel& vp, bool) { listTitles(vp, QStringLiteral("When Document Was Read by Document"), std::nullopt); }},
    {&rpt::obj::PrintDailyDiary,
     [](PageModel& vp, bool) {
         const QuickViewerListPrint diary = RequestedValue(rpt::obj::PrintDailyDiary);
         listTitles(vp, Titles{diary.subtitle == QLatin1String("Group Events") ? QStringLiteral("Group Event Schedule")
                                                                                : QStringLiteral("Concierge Daily Diary"),
                               diary.title, QStringLiteral("Title10")});
     }},
    {&rpt::obj::PrintQVList,
     [](PageModel& vp, bool) {
         listTitles(vp, Titles{QStringLiteral("Concierge Quick Viewer List"), QString(), QStringLiteral("Title10")});
     }},
    {&rpt::obj::ReportLandscape, gridTitles<rpt::obj::ReportLandscape>},
    {&rpt::obj::ReportPortrait, gridTitles<rpt::obj::ReportPortrait>},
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
