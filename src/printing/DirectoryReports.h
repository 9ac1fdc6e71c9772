// The directory's reports that print only what their requester handed over, laid out on a
// started document: the search lists of the main window and the groups window (one table
// writer), the entertainment handouts of the Events tab on plain paper or letterhead, and
// the detail sheets of the event and group windows. The print windows run them in their
// report frame (DirectoryReportsUi.h); the report printer's page event prints the lists' and
// handouts' titles (ReportPageTitles.h).
#pragma once
#include "requests/EventPrints.h"
#include "requests/GroupPrints.h"
#include "requests/MainListPrints.h"
#include "requests/ProfilePrints.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace brv {

class PageModel;

// ---- Search lists ----

// One list's table: which grid column each table column shows and its width, whether it is
// laid out in "GridTable", whether an RTF run begins with a blank paragraph, and a heading of
// its own for the last column ("" keeps the grid's).
struct ListColumn {
    int source;
    const char* width;
};
struct ListTable {
    std::vector<ListColumn> columns;
    bool gridTable = true;
    bool rtfBlank = false;
    QString lastHeading;
};
enum class SearchList { Contacts, Events, Groups, Profiles, Phones, Faxes };
const ListTable& ListTableOf(SearchList list);

// The table writer: after "LandHeader", one table row per grid row, the header row bold. A
// row marked empty keeps its place and prints nothing.
void LayOutListTable(PageModel& vp, const ListTable& table, const QStringList& headings,
                     const std::vector<QStringList>& rows, const std::vector<bool>& emptyRows, bool rtf);
void LayOutMainList(PageModel& vp, SearchList list, const MainListPrint& value, bool rtf);
void LayOutGroupList(PageModel& vp, const GroupListPrint& value);
void LayOutPhoneList(PageModel& vp, SearchList list, const PhoneListPrint& value);

// ---- Entertainment handouts ----

enum class Handout { Continuous, Limited, Future };
// The handout a report name asks for; nothing for another name.
std::optional<Handout> HandoutOf(const QString& reportName);
// The heading block of every page: title, the subtitle with today's date (and, for the
// limited-engagement list, the window of dates it was made for; for the future list the day
// three weeks on), the list's title, then "Normal". The dates are taken anew each time.
void PrintHandoutHeading(PageModel& vp, Handout kind, const GuestEventsPrint& value);
// The events of a handout, after its heading; the letterhead handouts leave empty parts out.
void LayOutHandoutEvents(PageModel& vp, Handout kind, const GuestEventsPrint& value, bool letterhead);
// The two texts of an event handout line the tests check alone.
QString HandoutNameLine(const QStringList& row, int eventStyle);
QString HandoutInfoLine(Handout kind, const QStringList& row, bool letterhead);

// ---- Detail sheets ----

void LayOutEventDetails(PageModel& vp, const EventDetailsPrint& value);
// The group's sheet; on letterhead under its own title, inside the letterhead margins and with
// the meetings' start column headed as such.
void LayOutGroupDetails(PageModel& vp, const GroupDetailsPrint& value);
// A price as the event sheet prints it: without thousands separators, two decimals, no
// leading zero; a text that is no number as it stands.
QString SheetPrice(const QString& shown);
// A date box's text in a named format ("Long Date") or a pattern; as typed when it is no date.
QString DateBoxText(const QString& typed, const QString& format);

} // namespace brv
