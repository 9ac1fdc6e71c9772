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
#include "requests/RentalPrints.h"
#include "requests/ReportWriterPrints.h"
#include "requests/ReservationPrints.h"

#include <QDate>
#include <QLocale>
#include <functional>

namespace brv {

namespace {

// A list report's titles: the report paper again (unless the report keeps the control's), the
// first line in "Title" where it has one, a second line in its style where it has one, then
// the table style without borders (unless the report keeps the style's), in which a broken
// table resumes.
struct Titles {
    std::optional<QString> first, second;
    QString secondStyle = QStringLiteral("SubTitle");
    bool paper = true;
    bool noBorder = true;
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
    if (titles.noBorder) vp.setTableBorder(TableBorder::None);
}
void listTitles(PageModel& vp, const QString& title, const std::optional<QString>& second) {
    listTitles(vp, Titles{title, second});
}

// A field of the request's value, read in place: the titles run on every page, and a copy of
// the value would copy the report's whole list each time.
template <typename Value, typename Read>
auto requested(const Report<Value>& report, Read read) {
    return ReadRequestedValue(report, [&](const Value& value) { return std::invoke(read, value); });
}

// A date's weekday, a comma and the short date; the text as it stands when it is no date.
QString weekdayAndDate(const QDate& date, const QString& text) {
    if (!date.isValid()) return text;
    const QLocale locale = QLocale::system();
    return locale.toString(date, QStringLiteral("dddd")) + QStringLiteral(", ") + locale.toString(date, QLocale::ShortFormat);
}
// The same of a date given as "yyyy/mm/dd".
QString weekdayAndDate(const QString& text) { return weekdayAndDate(vb::parseDateText(text), text); }

// A date box's date as a short date; its text as typed when it is no date.
QString shortDate(const QDate& date, const QString& text) {
    return date.isValid() ? QLocale::system().toString(date, QLocale::ShortFormat) : text;
}

// The reservation list and the dates searched: the second date only when its box reads
// otherwise than the first.
QString listAndDates(const ReservationListPrint& list) {
    QString line = list.listName + QStringLiteral(" on ") + shortDate(list.fromDay, list.from);
    if (list.through != list.from) line += QStringLiteral(" through ") + shortDate(list.throughDay, list.through);
    return line;
}

// The inventory list's subtitle names the item tab it was printed from.
std::optional<QString> itemTabTitle(const QString& frameIndex) {
    switch (frameIndex.trimmed().toInt()) {
    case 4: return QStringLiteral("Items Rented by the Hour");
    case 5: return QStringLiteral("Items Rented by the Day");
    case 6: return QStringLiteral("Inventory or Need-it-Now Items");
    }
    return std::nullopt;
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
    listTitles(vp, Titles{requested(report, &GridPrint::title), std::nullopt, QString(), false});
}

// The handouts: the heading block on every page but the first, which the handout prints.
template <const Report<GuestEventsPrint>& report>
void handoutTitles(PageModel& vp, bool onFirstPage) {
    vp.setPaperSize(PaperOrDefault(App().Options.ReportPaperSize));
    if (!onFirstPage)
        ReadRequestedValue(report, [&](const GuestEventsPrint& value) {
            PrintHandoutHeading(vp, *HandoutOf(report.text()), value);
        });
    vp.applyStyle(QStringLiteral("Normal"));
}

struct EntryReportPageTitles {
    const ReportId* report;
    void (*titles)(PageModel& vp, bool onFirstPage);
};

const EntryReportPageTitles kEntriesReportPageTitles[] = {
    {&rpt::obj::PrintEventContinuous, handoutTitles<rpt::obj::PrintEventContinuous>},
    {&rpt::obj::PrintEventHeadliner, handoutTitles<rpt::obj::PrintEventHeadliner>},
    {&rpt::obj::PrintEventFuture, handoutTitles<rpt::obj::PrintEventFuture>},
    {&rpt::obj::PrintContactList,
     [](PageModel& vp, bool) {
         listTitles(vp, QStringLiteral("Concierge Contact List"),
                    requested(rpt::obj::PrintContactList, &MainListPrint::criteria));
     }},
    {&rpt::obj::PrintEventList,
     [](PageModel& vp, bool) {
         listTitles(vp, QStringLiteral("Concierge Event List"),
                    requested(rpt::obj::PrintEventList, &MainListPrint::criteria));
     }},
    {&rpt::obj::PrintGroupDetails,
     [](PageModel& vp, bool) { listTitles(vp, QStringLiteral("Group or Convention Details"), QString()); }},
    {&rpt::obj::PrintGroupList,
     [](PageModel& vp, bool) {
         listTitles(vp, QStringLiteral("Groups and Conventions List"),
                    requested(rpt::obj::PrintGroupList, &GroupListPrint::criteria));
     }},
    // The quick viewer's lists, the document-reading reports, the lost-and-found list and the
    // grid prints.
    {&rpt::obj::PrintDailyDuties,
     [](PageModel& vp, bool) {
         listTitles(vp, QStringLiteral("Concierge Task List"),
                    weekdayAndDate(requested(rpt::obj::PrintDailyDuties, &QuickViewerListPrint::title)));
     }},
    {&rpt::obj::PrintLostFoundList,
     [](PageModel& vp, bool) {
         const QString title = lostFoundTitle(requested(rpt::obj::PrintLostFoundList, &LostFoundListPrint::list));
         listTitles(vp, Titles{title.isEmpty() ? std::nullopt : std::optional<QString>(title)});
     }},
    {&rpt::obj::PrintDocRead,
     [](PageModel& vp, bool) {
         listTitles(vp, Titles{QStringLiteral("When Document Was Read"),
                               requested(rpt::obj::PrintDocRead, &QuickViewerListPrint::title),
                               QStringLiteral("Title")});
     }},
    {&rpt::obj::PrintDocsByConcierge,
     [](PageModel& vp, bool) { listTitles(vp, QStringLiteral("When Document Was Read by Concierge"), std::nullopt); }},
    {&rpt::obj::PrintDocsRead,
     [](PageModel& vp, bool) { listTitles(vp, QStringLiteral("When Document Was Read by Document"), std::nullopt); }},
    {&rpt::obj::PrintDailyDiary,
     [](PageModel& vp, bool) {
         ReadRequestedValue(rpt::obj::PrintDailyDiary, [&](const QuickViewerListPrint& diary) {
             listTitles(vp, Titles{diary.subtitle == QLatin1String("Group Events") ? QStringLiteral("Group Event Schedule")
                                                                                    : QStringLiteral("Concierge Daily Diary"),
                                   diary.title, QStringLiteral("Title10")});
         });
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
         ReadRequestedValue(rpt::obj::PrintLogbookList, [&](const LogbookListPrint& list) {
             listTitles(vp, QStringLiteral("Concierge Logbook List - Using ") + list.whichLog + QStringLiteral(" File"),
                        list.criteria);
         });
     }},
    // The reservation window's lists.
    {&rpt::obj::PrintReservations,
     [](PageModel& vp, bool) {
         listTitles(vp, QStringLiteral("Reservations"), requested(rpt::obj::PrintReservations, &ReservationListPrint::criteria));
     }},
    {&rpt::obj::PrintReservationsByName,
     [](PageModel& vp, bool) {
         listTitles(vp, QStringLiteral("Reservations"),
                    requested(rpt::obj::PrintReservationsByName, &ReservationListPrint::criteria));
     }},
    {&rpt::obj::PrintUnavailability,
     [](PageModel& vp, bool) {
         listTitles(vp, QStringLiteral("Reservation Unavailability"),
                    QStringLiteral("Unavailability for ") + requested(rpt::obj::PrintUnavailability, listAndDates));
     }},
    {&rpt::obj::PrintWaitList,
     [](PageModel& vp, bool) {
         listTitles(vp, QStringLiteral("Reservation Wait List"),
                    QStringLiteral("Requests for ") + requested(rpt::obj::PrintWaitList, listAndDates));
     }},
    // The rental window's lists (its shopping list prints its own title, once).
    {&rpt::obj::PrintDueBack,
     [](PageModel& vp, bool) {
         ReadRequestedValue(rpt::obj::PrintDueBack, [&](const RentalListPrint& list) {
             listTitles(vp, QStringLiteral("Rental Items Due Back"),
                        list.showAll ? QStringLiteral("All Dates have been selected")
                                     : QStringLiteral("As of: ") + weekdayAndDate(list.listDay, list.listDate));
         });
     }},
    {&rpt::obj::PrintInventoryList,
     [](PageModel& vp, bool) {
         listTitles(vp, QStringLiteral("Rental and Need-It-Now Items"),
                    itemTabTitle(requested(rpt::obj::PrintInventoryList, &RentalListPrint::frameIndex)));
     }},
    {&rpt::obj::PrintRentalResults,
     [](PageModel& vp, bool) {
         ReadRequestedValue(rpt::obj::PrintRentalResults, [&](const RentalListPrint& list) {
             listTitles(vp,
                        list.category.isEmpty() ? QStringLiteral("Items Rented by Date")
                                                : QStringLiteral("Items Rented by Date - ") + list.category,
                        QStringLiteral("From ") + list.from + QStringLiteral(" Through ") + list.through);
         });
     }},
    // The report writer's lists; the by-vendor list names its grouping column and keeps the
    // table style's border.
    {&rpt::obj::PrintVCLogs,
     [](PageModel& vp, bool) {
         listTitles(vp, QStringLiteral("The Logbook Report Writer List"),
                    requested(rpt::obj::PrintVCLogs, &ReportWriterPrint::criteria));
     }},
    {&rpt::obj::PrintVCLogsDE1,
     [](PageModel& vp, bool) {
         ReadRequestedValue(rpt::obj::PrintVCLogsDE1, [&](const ReportWriterPrint& result) {
             listTitles(vp, Titles{QStringLiteral("The Logbook Report Writer List"),
                                   QStringLiteral("By ") + result.headings.value(result.groupColumn).remove(QLatin1Char(':')),
                                   QStringLiteral("SubTitle"), true, false});
         });
     }},
};

} // namespace

void PrintReportTitles(PageModel& vp, bool onFirstPage) {
    const QString& report = App().Print.ReportName;
    for (const EntryReportPageTitles& entry : kEntriesReportPageTitles)
        if (report == QLatin1String(entry.report->name)) {
            entry.titles(vp, onFirstPage);
            return;
        }
}

} // namespace brv
