/*
 * Lays out search lists, entertainment handouts and detail sheets on a started document, from
 * values the requester has already gathered. The lists share LayOutListTable, which picks and
 * orders grid columns by the ListTable that ListTableOf returns. A handout is PrintHandoutHeading
 * followed by LayOutHandoutEvents, in that order, because the heading leaves the "Normal" style
 * the events are written in. The detail sheets share a label table helper that leaves its table
 * open for the caller to finish. Rows are text lists read by fixed column numbers, so a change in
 * the requester's column order must be followed here.
 */
#include "printing/DirectoryReports.h"

#include "app/Options.h"
#include "app/TextRules.h"
#include "platform/Clock.h"
#include "platform/PageModel.h"
#include "platform/Vb.h"
#include "printing/LabelTable.h"
#include "printing/LetterheadPage.h"

#include <QLocale>
#include <QRegularExpression>

namespace brv {

namespace {

const QString kNormal = QStringLiteral("Normal");
const QString kGridTableDirectoryReports = QStringLiteral("GridTable");

// Notes as a paragraph: each line break a single line feed, blanks at both ends gone.
QString noteText(const QString& notes) { return TrimBlanks(QString(notes).remove(QLatin1Char('\r'))); }

// A column past the end of the row gives an empty text, so a short row prints blank cells instead
// of failing.
QString cellOf(const QStringList& row, int c) { return row.value(c); }

// Lays out a table of label and value rows, the value column bold, without borders.
void labelTableDirectoryReports(PageModel& vp, const QStringList& labels, const QStringList& values) {
    // Pairs labels and values by position; a label without a value gets an empty cell. The table
    // is still open on return, so the caller can format cells and must call endTable.
    LabelRows rows;
    for (int r = 0; r < int(labels.size()); ++r) rows.emplace_back(labels[r], values.value(r));
    LayLabelTable(vp, rows);
}

} // namespace

// ---- Search lists ----

const ListTable& ListTableOf(SearchList list) {
    // Each pair gives a grid column, counted from 0, and its printed width; the order of the pairs
    // is the order on paper. The tables are built once, on the first call, so the returned
    // reference stays valid between calls.
    static const ListTable contacts{{{0, "1.9in"}, {1, "1.5in"}, {2, "2.4in"}, {3, "1.5in"}, {4, "1.5in"}, {5, ".9in"}},
                                    true, true, {}};
    // The dark days (column 8) do not print: the type follows the location.
    static const ListTable events{{{0, "1.6in"}, {1, "1.4in"}, {2, "1in"}, {3, "1in"}, {4, "1.3in"}, {5, ".6in"},
                                   {6, ".6in"}, {7, "1.4in"}, {9, ".9in"}},
                                  true, true, {}};
    static const ListTable groups{{{0, "1.9in"}, {1, "1.0in"}, {2, "1.0in"}, {3, "1.2in"}, {4, "1.4in"}, {5, "1.4in"},
                                   {6, "2.0in"}},
                                  true, false, {}};
    static const ListTable profiles{{{0, "1.5in"}, {1, "1.5in"}, {2, "1.5in"}, {3, "1in"}, {4, "1.5in"}, {5, "1.5in"},
                                     {6, "1.5in"}},
                                    false, false, {}};
    // The order here is not the grid's: columns 13 and 14 print before column 9, which comes last
    // so that it falls under the table's own heading.
    static const ListTable phones{{{0, "1.5in"}, {1, "1.5in"}, {2, "2in"}, {3, "1in"}, {13, "1.5in"}, {14, "1.5in"},
                                   {9, "1in"}},
                                  false, false, QStringLiteral("Do Not Call")};
    // Differs from the phone table in its last two columns, 12 and 10 in place of 14 and 9, and in
    // the closing heading.
    static const ListTable faxes{{{0, "1.5in"}, {1, "1.5in"}, {2, "2in"}, {3, "1in"}, {13, "1.5in"}, {12, "1.5in"},
                                  {10, "1in"}},
                                 false, false, QStringLiteral("Do Not Fax")};
    switch (list) {
    case SearchList::Contacts: return contacts;
    case SearchList::Events: return events;
    case SearchList::Groups: return groups;
    case SearchList::Profiles: return profiles;
    case SearchList::Phones: return phones;
    case SearchList::Faxes: return faxes;
    }
    // Reached only by a value outside the enumerators, which then gets the contact table.
    return contacts;
}

// Writes headings and rows through the column map in table. The emptyRows flags match rows by
// index and may be shorter than rows, or empty; a row without a flag prints.
void LayOutListTable(PageModel& vp, const ListTable& table, const QStringList& headings,
                     const std::vector<QStringList>& rows, const std::vector<bool>& emptyRows, bool rtf) {
    vp.applyStyle(QStringLiteral("LandHeader"));
    if (rtf && table.rtfBlank) {
        vp.applyStyle(kNormal);
        vp.paragraph(QStringLiteral(" "));
    }
    // Without this style the table stays in "LandHeader". The tables that ask for the RTF blank
    // paragraph also ask for this style, so "Normal" does not carry over into them.
    if (table.gridTable) vp.applyStyle(kGridTableDirectoryReports);
    const int cols = int(table.columns.size());
    vp.startTable();
    vp.setTableCols(cols);
    // One row more than the data, for the headings; data row r, counted from 0, therefore lands in
    // table row r + 2.
    vp.setTableRows(1 + int(rows.size()));
    vp.setCellBold(CellSpan::rows(1, 1, 1, cols), true);
    for (int c = 0; c < cols; ++c) vp.setColWidth(c + 1, QString::fromLatin1(table.columns[size_t(c)].width));
    vp.setTableBorder(TableBorder::None);
    for (int c = 0; c < cols; ++c) {
        // Only the last column can take the table's own heading. In the phone list that is the
        // seventh column: its heading reads "Do Not Call" while its cells still come from grid
        // column 9.
        const bool own = c == cols - 1 && !table.lastHeading.isEmpty();
        vp.setCellText(1, c + 1, own ? table.lastHeading : headings.value(table.columns[size_t(c)].source));
    }
    for (size_t r = 0; r < rows.size(); ++r) {
        // The row was already counted in setTableRows, so skipping it leaves a blank line and the
        // rows after it keep their places.
        if (r < emptyRows.size() && emptyRows[r]) continue;
        for (int c = 0; c < cols; ++c)
            vp.setCellText(int(r) + 2, c + 1, cellOf(rows[r], table.columns[size_t(c)].source));
    }
    vp.endTable();
}

// Splits each row into its cells and its flag. Both vectors grow together, which keeps their
// indexes in step for the table writer.
void LayOutMainList(PageModel& vp, SearchList list, const MainListPrint& value, bool rtf) {
    std::vector<QStringList> rows;
    std::vector<bool> closed;
    rows.reserve(value.rows.size());
    for (const MainListRow& row : value.rows) {
        rows.push_back(row.cells);
        // Only the contact list leaves closed rows empty.
        closed.push_back(list == SearchList::Contacts && row.closed);
    }
    LayOutListTable(vp, ListTableOf(list), value.headings, rows, closed, rtf);
}

// Group rows carry no closed mark, so the empty flag list lets each of them print.
void LayOutGroupList(PageModel& vp, const GroupListPrint& value) {
    LayOutListTable(vp, ListTableOf(SearchList::Groups), value.headings, value.rows, {}, false);
}

void LayOutPhoneList(PageModel& vp, SearchList list, const PhoneListPrint& value) {
    LayOutListTable(vp, ListTableOf(list), value.headings, value.rows, {}, false);
}

// ---- Entertainment handouts ----

std::optional<Handout> HandoutOf(const QString& reportName) {
    if (reportName == QLatin1String(rpt::obj::PrintEventContinuous.name)) return Handout::Continuous;
    if (reportName == QLatin1String(rpt::obj::PrintEventHeadliner.name)) return Handout::Limited;
    if (reportName == QLatin1String(rpt::obj::PrintEventFuture.name)) return Handout::Future;
    return std::nullopt;
}

// Locale and date are read on each call, so a run that crosses midnight can show a different day
// on its later pages.
void PrintHandoutHeading(PageModel& vp, Handout kind, const GuestEventsPrint& value) {
    const QLocale locale = QLocale::system();
    const QDate today = Clock::today();
    vp.applyStyle(QStringLiteral("Title"));
    vp.paragraph(QStringLiteral("EVENTS and ENTERTAINMENT"));
    vp.applyStyle(QStringLiteral("SubTitle"));
    // The line feed keeps both lines in one paragraph; the cases below add to the second line,
    // after the date.
    QString subtitle = QStringLiteral("Event prices and times are subject to change\nAs of: ") +
                       locale.toString(today, QLocale::LongFormat);
    QString title;
    switch (kind) {
    case Handout::Continuous:
        title = QStringLiteral("Continuous Entertainment List");
        break;
    case Handout::Limited:
        // The window the list was made for, whether the pickers showed or not.
        subtitle += QStringLiteral("   -  Events Occurring Between ") + locale.toString(value.from, QLocale::ShortFormat) +
                    QStringLiteral(" and ") + locale.toString(value.to, QLocale::ShortFormat);
        title = QStringLiteral("Limited Engagement Entertainment List");
        break;
    case Handout::Future:
        // The 21 days only word the heading: on 1 March it names 22 March. The rows are printed as
        // handed over and are not filtered by this date.
        subtitle += QStringLiteral("   -  Events Occurring After: ") + locale.toString(today.addDays(21), QLocale::ShortFormat);
        title = QStringLiteral("Future Entertainment List");
        break;
    }
    vp.paragraph(subtitle);
    vp.applyStyle(QStringLiteral("EntertainmentTitle"));
    vp.paragraph(title);
    vp.applyStyle(kNormal);
}

// With column 0 "Main Hall" and column 1 "Jazz Night", style 0 gives "Main Hall  -  Jazz Night"
// and any other style "Jazz Night  at  Main Hall".
QString HandoutNameLine(const QStringList& row, int eventStyle) {
    return eventStyle == 0 ? cellOf(row, 0) + QStringLiteral("  -  ") + cellOf(row, 1)
                           : cellOf(row, 1) + QStringLiteral("  at  ") + cellOf(row, 0);
}

QString HandoutInfoLine(Handout kind, const QStringList& row, bool letterhead) {
    const QString low = cellOf(row, 4), high = cellOf(row, 5), dark = cellOf(row, 3), time = cellOf(row, 9);
    QString price;
    // The two prices are compared as text. "10.00" and "25.00" print as a range, "10.00" twice
    // prints as one price, and "0" twice adds nothing.
    if (low != high)
        price = QStringLiteral(";  Prices Range from ") + low + QStringLiteral("  through ") + high;
    else if (vb::val(low) > 0)
        price = QStringLiteral(";  Price: ") + low;

    bool withTime, withDark;
    if (letterhead) {
        // On letterhead only the continuous list shows the time here; for a limited engagement
        // handoutDateLine prints it instead.
        withTime = kind == Handout::Continuous && !TrimBlanks(time).isEmpty();
        withDark = !TrimBlanks(dark).isEmpty();
    } else {
        withTime = true;
        // Plain paper always names the time, even an empty one, but the dark days depend on the
        // event. A limited engagement with no price and an empty dark column leaves them out; with
        // a price the label prints even if its value is empty.
        withDark = kind == Handout::Continuous || !price.isEmpty() || dark > QStringLiteral(" ");
    }
    // The telephone always opens the line, and each later part brings its own leading semicolon,
    // so a part left out leaves no stray separator.
    QString line = QStringLiteral("Telephone: ") + cellOf(row, 2);
    if (withTime) line += QStringLiteral(";  Time: ") + time;
    if (withDark) line += QStringLiteral(";  Dark: ") + dark;
    return line + price;
}

namespace {

// The date line of a limited-engagement event; on letterhead its time ends it.
QString handoutDateLine(const QStringList& row, bool letterhead) {
    const QString from = cellOf(row, 7), through = cellOf(row, 8);
    QString line = through == from ? QStringLiteral("Event Date:    ") + from
                                   : QStringLiteral("Event Dates:   ") + from + QStringLiteral(" through ") + through;
    // Takes the place of the time that HandoutInfoLine withholds for this list on letterhead. On
    // plain paper the info line has it, so each version prints it once.
    if (letterhead && !TrimBlanks(cellOf(row, 9)).isEmpty()) line += QStringLiteral(";  Time: ") + cellOf(row, 9);
    return line;
}

// An event block that would begin below this depth starts on a new page.
constexpr double kLastBlockTop = 13800;

} // namespace

void LayOutHandoutEvents(PageModel& vp, Handout kind, const GuestEventsPrint& value, bool letterhead) {
    for (const QStringList& row : value.rows) {
        const int style = GetOption(opt::EventStyle);
        // A future event is a single line, without a page check, info line or notes. Its columns 2
        // and 3 open that line, while the other handouts read the telephone and the dark days from
        // them.
        if (kind == Handout::Future) {
            vp.paragraph(cellOf(row, 2) + QStringLiteral("  -  ") + cellOf(row, 3) + QStringLiteral("    ") +
                         (style == 0 ? cellOf(row, 0) + QStringLiteral(" - ") + cellOf(row, 1)
                                     : cellOf(row, 1) + QStringLiteral(" at ") + cellOf(row, 0)));
            continue;
        }
        vp.setSpaceBefore(QStringLiteral(".1in"));
        // Tests only where the block begins: at 13900 it moves to a new page, at exactly 13800 it
        // stays. Long notes can still run on past that depth.
        if (vp.currentY() > kLastBlockTop) vp.newPage();
        vp.setFontBold(true);
        vp.paragraph(HandoutNameLine(row, style));
        vp.setFontBold(false);
        // The gap belongs above the event name only; without this reset it would also separate the
        // lines within one event.
        vp.setSpaceBefore(QStringLiteral("0"));
        if (kind == Handout::Limited) vp.paragraph(handoutDateLine(row, letterhead));
        vp.paragraph(HandoutInfoLine(kind, row, letterhead));
        if (!TrimBlanks(cellOf(row, 6)).isEmpty()) vp.paragraph(noteText(cellOf(row, 6)));
    }
}

// ---- Detail sheets ----

QString SheetPrice(const QString& shown) {
    if (shown.isEmpty()) return shown;
    bool ok = false;
    double value = QLocale::system().toDouble(shown.trimmed(), &ok);
    // The second try accepts a price written with a decimal point where the system locale uses
    // another sign. If both fail, the text is returned unchanged.
    if (!ok) value = QLocale::c().toDouble(shown.trimmed(), &ok);
    return ok ? vb::formatNumber(value, QStringLiteral("#.00")) : shown;
}

QString DateBoxText(const QString& typed, const QString& format) {
    const QString t = typed.trimmed();
    if (t.isEmpty()) return typed;
    // The date boxes show the workstation's short date with a four-digit year.
    QString pattern = QLocale::system().dateFormat(QLocale::ShortFormat);
    // The year must be widened because the box shows four digits: "M/d/yy" becomes "M/d/yyyy",
    // which fits "3/5/2024". A pattern that already has four is left alone.
    if (!pattern.contains(QStringLiteral("yyyy"))) pattern.replace(QRegularExpression(QStringLiteral("y+")), QStringLiteral("yyyy"));
    QDate date = QLocale::system().toDate(t, pattern);
    // A text that does not fit the short date gets a second, more general reading; if that fails
    // too, it is returned as typed, outer blanks included.
    if (!date.isValid()) date = vb::parseDateText(t);
    if (!date.isValid()) return typed;
    if (format == QLatin1String("Long Date")) return QLocale::system().toString(date, QLocale::LongFormat);
    return vb::format(date, format);
}

void LayOutEventDetails(PageModel& vp, const EventDetailsPrint& value) {
    vp.applyStyle(QStringLiteral("Title"));
    vp.paragraph(QStringLiteral("Event Detail Information"));
    vp.setFontName(QStringLiteral("Arial"));
    vp.setFontSize(10);
    vp.setSpaceAfter(QStringLiteral("8pt"));
    const QStringList& f = value.fields;
    const QStringList labels = {"Event Name:",  "Location:",  "Telephone:",            "Starting Date:",
                                "Through Date:", "Time:",      "Dark:",                 "Print on Guest List?:",
                                "Type of Event:", "Low Price:", "High Price:",          "Additional Details:"};
    QStringList values;
    for (int i = 0; i < 9; ++i) values << f.value(i);
    // Fields 0 to 8 fill the first nine rows and the two prices the next two. The empty twelfth
    // value leaves "Additional Details:" alone in its row, as the heading for the notes below the
    // table.
    values << SheetPrice(f.value(9)) << SheetPrice(f.value(10)) << QString();
    labelTableDirectoryReports(vp, labels, values);
    // Row 12 is the last label, so adding or removing a label means changing this number as well.
    vp.setCellBold(CellSpan::cell(12, 1), true);
    vp.endTable();
    vp.applyStyle(kNormal);
    vp.setFontBold(false);
    vp.paragraph(noteText(value.notes));
}

void LayOutGroupDetails(PageModel& vp, const GroupDetailsPrint& value) {
    // On letterhead the text keeps to the letterhead margins, which a style would take back to
    // those it was recorded with.
    const auto style = [&](const QString& name) {
        vp.applyStyle(name);
        if (value.letterhead) SetLetterheadMargins(vp, LetterheadMargins::Letter);
    };
    // Chosen once, so that the details and the meeting schedule share one table style.
    const QString tableStyle = value.letterhead ? QStringLiteral("Table") : kGridTableDirectoryReports;
    if (value.letterhead) {
        style(QStringLiteral("Title"));
        vp.paragraph(QStringLiteral("Group\\Convention Details"));
    }
    style(tableStyle);
    const QStringList& f = value.fields;
    const QStringList labels = {"Group Name:",    "Attendees:",     "Arrival Date:",  "Departure Date:", "Group Contact:",
                                "Meeting Planner:", "Group Manager:", "Sales Manager:", "Notes:"};
    const QString longDate = QStringLiteral("Long Date");
    // Nine values in the order of the nine labels. Arrival and departure turn into long dates, and
    // a text such as "open" that is no date stays as typed.
    const QStringList values = {f.value(0), f.value(1), DateBoxText(f.value(2), longDate), DateBoxText(f.value(3), longDate),
                                f.value(4), f.value(5), f.value(6), f.value(7), value.notes};
    labelTableDirectoryReports(vp, labels, values);
    vp.endTable();
    // Without meetings the sheet ends here, so no schedule heading stands over an empty table.
    if (value.meetings.empty()) return;

    style(kNormal);
    vp.paragraph(QString());
    vp.paragraph(QString());
    vp.setFontBold(true);
    vp.appendText(QStringLiteral("Individual Events Meeting Schedule:"));
    vp.setFontBold(false);
    vp.paragraph(QString());
    vp.paragraph(QString());
    style(tableStyle);
    const int rows = 1 + int(value.meetings.size());
    vp.startTable();
    vp.setTableCols(5);
    vp.setTableRows(rows);
    // The widths add up to 7.4 inches; widening one column widens the whole table unless another
    // gives way.
    const char* widths[] = {"1in", "0.8in", "0.8in", "2.4in", "2.4in"};
    for (int c = 0; c < 5; ++c) vp.setColWidth(c + 1, QString::fromLatin1(widths[c]));
    vp.setTableBorder(TableBorder::None);
    vp.setCellBold(CellSpan::rows(1, 1, 1, 5), true);
    const char* headings[] = {"Date:", value.letterhead ? "Start:" : "Time:", "End:", "What:", "Where:"};
    for (int c = 0; c < 5; ++c) vp.setCellText(1, c + 1, QString::fromLatin1(headings[c]));
    for (int i = 0; i < int(value.meetings.size()); ++i) {
        const QStringList& m = value.meetings[size_t(i)];
        // The weekday helps to read the schedule: 5 March 2024 prints as "Tue, 3/05". The other
        // four columns are copied as they are.
        vp.setCellText(i + 2, 1, DateBoxText(m.value(0), QStringLiteral("ddd, m/dd")));
        for (int c = 1; c < 5; ++c) vp.setCellText(i + 2, c + 1, m.value(c));
    }
    vp.endTable();
}

} // namespace brv
