// The directory's reports of the two print windows, run from the values their requesters hand
// over: the search lists (columns, closed contacts, the telephone and fax headings, titles on
// every page of a long list, a landscape PDF), the entertainment handouts (event lines by
// style, price, time and dark days, the heading block once per page, the logo, a two-page
// PDF) and the event and group detail sheets, the group's also on letterhead.
#include "app/AppState.h"
#include "app/OptionKeys.h"
#include "app/OptionState.h"
#include "app/PrintRequest.h"
#include "platform/Clock.h"
#include "platform/PageModel.h"
#include "printing/DirectoryReports.h"
#include "printing/PrintWindowUi.h"
#include "printing/frmPrintLH.h"
#include "printing/frmPrintObj.h"
#include "requests/ContactPrints.h"
#include "requests/EventPrints.h"
#include "requests/GroupPrints.h"
#include "requests/ProfilePrints.h"
#include "support/PrintFixture.h"
#include "support/OptionValues.h"

#include <QDir>
#include <QImage>
#include <QLocale>
#include <QPushButton>
#include <QRegularExpression>

using namespace brv;

namespace {

// Runs the directory's reports with fixed paper, font, margins and logo values, so the positions
// and fonts the tests expect can be worked out in twips (1440 to the inch). The static helpers
// build the values that a requester would hand over, and the checks read the laid-out document
// through the print window that the fixture passes to them.
class DirectoryReportsTest : public test::PrintFixture {
protected:
    // The base set-up runs first, so the options written here are the ones in force when a test
    // starts. The letter font size is text, as the option holds it; the group sheet test expects
    // it back as the number 11.
    void SetUp() override {
        PrintFixture::SetUp();
        App().Options.ReportPaperSize = 1;
        App().Options.LetterheadPaperSize = 1;
        App().Options.LetterFontName = "Georgia";
        App().Options.LetterFontSize = "11";
        App().Options.LetterheadMargins = {1, 1, 1.5, 1};
        App().Options.LogoPlacement = {0.5, 0.2, 1};
    }

    // A main-window list of fifteen columns: "H0" … as headings, "r.c" as cells.
    static MainListPrint mainList(int rows, const std::vector<int>& closedRows = {}) {
        // Cell texts name their own place: row 2, column 9 holds "2.9". A report that picks the
        // wrong column therefore shows up in the expected strings. Rows count from 1 and columns
        // from 0. Fifteen columns are needed because the telephone list reads as far as column 14.
        MainListPrint list;
        list.criteria = "Where Keyword is Jazz";
        for (int c = 0; c < 15; ++c) list.headings << QStringLiteral("H%1").arg(c);
        for (int r = 1; r <= rows; ++r) {
            MainListRow row;
            for (int c = 0; c < 15; ++c) row.cells << QStringLiteral("%1.%2").arg(r).arg(c);
            // A closed row keeps its cells filled, so when it prints empty this is the report's
            // doing and not the input's. The numbers in closedRows count from 1, like the first
            // half of the cell texts.
            row.closed = std::find(closedRows.begin(), closedRows.end(), r) != closedRows.end();
            list.rows.push_back(row);
        }
        return list;
    }

    // A date as the date boxes show it: the short date with a four-digit year.
    static QString shortDate(const QDate& d) {
        // A system pattern such as "M/d/yy" becomes "M/d/yyyy"; one that has four digits already
        // stays as it is. With two digits the century would be left open when a report reads the
        // text back as a date.
        QString pattern = QLocale::system().dateFormat(QLocale::ShortFormat);
        if (!pattern.contains("yyyy")) pattern.replace(QRegularExpression("y+"), "yyyy");
        return QLocale::system().toString(d, pattern);
    }

    // A guest events row as the lists fill it (ten columns).
    static QStringList event(const QString& name, const QString& notes = {}) {
        // The tests rely on these positions: 3 holds the dark days, 4 and 5 the low and high
        // price, 6 the notes, 7 and 8 the first and last date, 9 the time. The line tests
        // overwrite 3, 4, 5 and 9.
        return {"Hall", name, "555-0100", "Mondays", "10.00", "25.00", notes, "12/1/2026", "12/20/2026", "8:00 PM"};
    }
};

} // namespace

TEST_F(DirectoryReportsTest, EachSearchListPrintsItsColumnsLandscapeAndOnlyTheContactListLeavesClosedRowsEmpty) {
    const MainListPrint list = mainList(3, {2});
    PhoneListPrint phones;
    phones.headings = list.headings;
    // The telephone and group lists take bare cells, so the closed mark of row 2 does not travel
    // with them and its texts are expected in print.
    for (const MainListRow& r : list.rows) phones.rows.push_back(r.cells);
    GroupListPrint groups{"Where all Groups were selected", list.headings, phones.rows};

    struct Case {
        const char* what;
        // The reports take three different value types, so each case wraps its own request and
        // just the window check is passed in. That lets one loop test six reports. The lambdas
        // capture the lists by reference and are called while those still exist.
        std::function<void(std::function<void(PrintWindowBase&)>)> ask;
        QStringList header, row2;
        bool closedEmpty;
    };
    // The headings show which columns a report picks and in what order. The fax list, for
    // instance, takes 13 before 12 and ends with column 10. The last heading of the telephone and
    // fax lists, "Do Not Call" and "Do Not Fax", replaces the list's own H9 and H10.
    const Case cases[] = {
        {"contacts", [&](auto h) { request(rpt::obj::PrintContactList, list, h); },
         {"H0", "H1", "H2", "H3", "H4", "H5"}, {"2.0", "2.1", "2.2", "2.3", "2.4", "2.5"}, true},
        // The dark days (column 8) never print; the type (column 9) ends the row.
        {"events", [&](auto h) { request(rpt::obj::PrintEventList, list, h); },
         {"H0", "H1", "H2", "H3", "H4", "H5", "H6", "H7", "H9"}, {"2.0", "2.1", "2.2", "2.3", "2.4", "2.5", "2.6", "2.7", "2.9"}, false},
        {"groups", [&](auto h) { request(rpt::obj::PrintGroupList, groups, h); },
         {"H0", "H1", "H2", "H3", "H4", "H5", "H6"}, {"2.0", "2.1", "2.2", "2.3", "2.4", "2.5", "2.6"}, false},
        {"profiles", [&](auto h) { request(rpt::obj::PrintProfileList, list, h); },
         {"H0", "H1", "H2", "H3", "H4", "H5", "H6"}, {"2.0", "2.1", "2.2", "2.3", "2.4", "2.5", "2.6"}, false},
        {"telephones", [&](auto h) { request(rpt::obj::PrintPhoneList, phones, h); },
         {"H0", "H1", "H2", "H3", "H13", "H14", "Do Not Call"}, {"2.0", "2.1", "2.2", "2.3", "2.13", "2.14", "2.9"}, false},
        {"faxes", [&](auto h) { request(rpt::obj::PrintFaxList, phones, h); },
         {"H0", "H1", "H2", "H3", "H13", "H12", "Do Not Fax"}, {"2.0", "2.1", "2.2", "2.3", "2.13", "2.12", "2.10"}, false},
    };
    for (const Case& c : cases) {
        // The checks live in the callback, so a request that never calls it would pass unnoticed
        // without this flag. A failed ASSERT in the callback leaves just the callback, and the
        // loop goes on with the next report.
        bool ran = false;
        c.ask([&](PrintWindowBase& w) {
            ran = true;
            ASSERT_EQ(w.doc().pageCount(), 1) << c.what;
            EXPECT_EQ(w.doc().pages()[0].orientation, PageOrientation::Landscape) << c.what;
            const auto t = test::FlowTables(w.doc());
            ASSERT_EQ(t.size(), 1u) << c.what;
            EXPECT_EQ(t[0]->rows, 4) << c.what << ": one table row per grid row, the closed one kept";
            EXPECT_EQ(t[0]->border, TableBorder::None) << c.what;
            EXPECT_EQ(test::TableRow(*t[0], 0), c.header) << c.what;
            // Bold is optional on a cell. The header must set it to true, while a data cell may
            // have it false or not set at all, which is why the second check is "not true" instead
            // of "false".
            for (int col = 0; col < t[0]->cols; ++col) {
                EXPECT_EQ(t[0]->cell(0, col).bold, std::optional<bool>(true)) << c.what;
                EXPECT_NE(t[0]->cell(1, col).bold, std::optional<bool>(true)) << c.what;
            }
            // For the contact list the closed row is compared with as many empty strings as there
            // are headings, six here. The next check then finds "3.0" in the row after it, which
            // proves that the empty row still takes its place in the table.
            EXPECT_EQ(test::TableRow(*t[0], 2), c.closedEmpty ? QStringList(QVector<QString>(c.header.size())) : c.row2) << c.what;
            EXPECT_EQ(test::TableRow(*t[0], 3).value(0), "3.0") << c.what;
            EXPECT_TRUE(w.doc().softFailures().empty()) << c.what;
        });
        EXPECT_TRUE(ran) << c.what;
    }

    // A list of the header row alone is one bold row; an RTF run of the contact and event
    // lists begins with a paragraph of one blank.
    request(rpt::obj::PrintProfileList, mainList(0), [&](PrintWindowBase& w) {
        ASSERT_EQ(test::FlowTables(w.doc()).size(), 1u);
        EXPECT_EQ(test::FlowTables(w.doc())[0]->rows, 1);
        EXPECT_TRUE(test::BodyTexts(w.doc().pages()[0]).startsWith("H0")) << "no title of its own";
    });
    for (const Report<MainListPrint>* report : {&rpt::obj::PrintContactList, &rpt::obj::PrintEventList}) {
        request(*report, list, [&](PrintWindowBase& w) {
            EXPECT_EQ(w.doc().flow().front().kind, FlowBlock::Paragraph);
            // Before the RTF run the document must not begin with the single blank. The first
            // paragraph may have no runs at all, so this is tested before its text is read.
            EXPECT_NE(w.doc().flow().front().runs.empty() ? QString() : w.doc().flow().front().runs[0].text, " ");
            w.cmdRTF_Click();
            // The flow is read anew after the click, because the RTF run lays the document out
            // again. The two titles are blocks 0 and 1, so the blank is expected at 2 and the
            // table at 3.
            const auto& flow = w.doc().flow();
            // The titles, then the blank, then the table.
            ASSERT_GE(flow.size(), 4u);
            EXPECT_EQ(flow[2].runs.at(0).text, " ") << report->name;
            EXPECT_EQ(flow[3].kind, FlowBlock::Table) << report->name;
        });
    }
    const QString rtfMade = "RTF Created as: " + QDir(App().WorkFolder).filePath("Export.rtf");
    // One message for each of the two RTF runs and nothing else. This also proves that the list
    // requests before them ended without a message box.
    EXPECT_EQ(ui->texts(), (QStringList{rtfMade, rtfMade}));
}

TEST_F(DirectoryReportsTest, ALongListRepeatsItsTitlesOnEveryPageAndReadsBackFromItsPdf) {
    const MainListPrint list = mainList(200, {5});
    // The file takes the name that is passed as the last argument of the request below. It is read
    // after the request has returned, when the window has finished writing it.
    const QString pdf = QDir(App().WorkFolder).filePath("Contact List.pdf");
    request(
        rpt::obj::PrintContactList, list,
        [&](PrintWindowBase& w) {
            const auto& pages = w.doc().pages();
            ASSERT_GE(pages.size(), 3u);
            // Carries the expected row from page to page: after "57.0" it is 58, so the next page
            // has to begin with "58.0". A row lost or repeated at a page break makes the next
            // comparison fail.
            int next = 1;  // the list row each page goes on with
            for (const Page& page : pages) {
                const QStringList texts = test::BodyTexts(page);
                ASSERT_GE(texts.size(), 3) << page.number;
                EXPECT_EQ(texts[0], "Concierge Contact List") << page.number;
                EXPECT_EQ(texts[1], "Where Keyword is Jazz") << page.number;
                EXPECT_EQ(texts.count("Concierge Contact List"), 1) << page.number;
                // The table goes on under the titles in its own style, row after row.
                const QString first = page.number == 1 ? "H0" : QStringLiteral("%1.0").arg(next == 5 ? 6 : next);
                EXPECT_EQ(texts[2], first) << page.number;
                for (const PageItem& i : page.items)
                    if (i.kind == PageItem::Text && !i.heading && i.text.endsWith(".0")) {
                        // Page headings are skipped, and the ending ".0" picks the first column
                        // alone, so this runs once for each printed row. The font is checked here
                        // because a table that goes on after repeated titles could take over their
                        // style.
                        EXPECT_EQ(i.font, (FontSpec{"Arial", 10})) << page.number;
                        next = i.text.section('.', 0, 0).toInt() + 1;
                    }
            }
            // Row 200 was the last one seen, so no row is missing at the end of the list.
            EXPECT_EQ(next, 201);
            w.cmdPDF_Click(0);
        },
        "Contact List");
    const QStringList lines = test::PdfLines(pdf);
    ASSERT_FALSE(lines.isEmpty());
    // The two titles repeat as a pair, so their counts have to agree whatever the number of pages
    // is. The next check asks for three at least, as the preview did.
    EXPECT_EQ(lines.filter("Concierge Contact List").size(), lines.filter("Where Keyword is Jazz").size());
    EXPECT_GE(lines.filter("Concierge Contact List").size(), 3);
    EXPECT_TRUE(lines.contains("H0 H1 H2 H3 H4 H5"));
    EXPECT_TRUE(lines.contains("4.0 4.1 4.2 4.3 4.4 4.5"));
    // The dot is part of the pattern, so rows 50 to 59 do not match it; a line beginning "5."
    // could come from the closed contact alone.
    EXPECT_TRUE(lines.filter(QRegularExpression("^5\\.")).isEmpty()) << "the closed contact";
    EXPECT_TRUE(lines.contains("200.0 200.1 200.2 200.3 200.4 200.5"));
}

TEST_F(DirectoryReportsTest, TheEventLinesFollowTheStyleThePricesAndThePaper) {
    const QStringList row = event("Jazz Night");
    struct NameCase {
        int style;
        QString line;
    };
    // Style 0 puts the place first. The other styles put the event first, and so does -1, a value
    // outside the listed styles.
    for (const NameCase& c : std::vector<NameCase>{{0, "Hall  -  Jazz Night"}, {1, "Jazz Night  at  Hall"},
                                                   {2, "Jazz Night  at  Hall"}, {3, "Jazz Night  at  Hall"},
                                                   {-1, "Jazz Night  at  Hall"}})
        EXPECT_EQ(HandoutNameLine(row, c.style), c.line) << c.style;

    // Copies the sample row and replaces the four columns that the information line depends on.
    // The arguments come in the order low, high, dark, time, which is not the order of the
    // columns.
    auto with = [&](const QString& low, const QString& high, const QString& dark, const QString& time) {
        QStringList r = row;
        r[4] = low, r[5] = high, r[3] = dark, r[9] = time;
        return r;
    };
    const Handout C = Handout::Continuous, L = Handout::Limited;
    struct InfoCase {
        Handout kind;
        bool letterhead;
        QStringList row;
        QString line;
    };
    // Two prices of .00 print nothing, equal ones print once, and different ones print as a range
    // even when the low one is .00. Off letterhead the limited list leaves blank dark days out,
    // except before a price. On letterhead blank parts are dropped, and the limited line omits the
    // time even when there is one, as the handout prints it beside the dates.
    const InfoCase cases[] = {
        {C, false, with(".00", ".00", "", ""), "Telephone: 555-0100;  Time: ;  Dark: "},
        {C, false, with("12.50", "12.50", "Mon", "8 PM"), "Telephone: 555-0100;  Time: 8 PM;  Dark: Mon;  Price: 12.50"},
        {C, false, with(".00", "30.00", "", ""), "Telephone: 555-0100;  Time: ;  Dark: ;  Prices Range from .00  through 30.00"},
        {L, false, with(".00", ".00", "", ""), "Telephone: 555-0100;  Time: "},
        {L, false, with(".00", ".00", " ", ""), "Telephone: 555-0100;  Time: "},
        {L, false, with(".00", ".00", "Tue", ""), "Telephone: 555-0100;  Time: ;  Dark: Tue"},
        {L, false, with("5.00", "5.00", "", ""), "Telephone: 555-0100;  Time: ;  Dark: ;  Price: 5.00"},
        {C, true, with(".00", ".00", " ", " "), "Telephone: 555-0100"},
        {C, true, with("5.00", "9.00", "Sun", "7 PM"), "Telephone: 555-0100;  Time: 7 PM;  Dark: Sun;  Prices Range from 5.00  through 9.00"},
        {L, true, with(".00", ".00", "Sun", "7 PM"), "Telephone: 555-0100;  Dark: Sun"},
    };
    for (const InfoCase& c : cases)
        EXPECT_EQ(HandoutInfoLine(c.kind, c.row, c.letterhead), c.line) << c.line.toStdString();
}

TEST_F(DirectoryReportsTest, AHandoutPrintsItsHeadingOncePerPageWithTheLogoOnLetterheadAsTheOptionSays) {
    QImage logo(40, 20, QImage::Format_RGB32);
    logo.fill(Qt::red);
    // The format is named because Qt has no writer for the .gif ending; the name itself is the one
    // under which the reports look for the logo.
    ASSERT_TRUE(logo.save(App().DatabaseFolder + "picBVLogo.gif", "PNG"));
    // Style 1 puts the show's name at the start of its line. The count further down depends on
    // this, as it recognises an event block by a text beginning with "Show ".
    test::SetOption(*conn, opt::EventStyle, 1);
    GuestEventsPrint value;
    value.from = QDate(2026, 12, 1);
    value.to = QDate(2026, 12, 31);
    // Odd events have a two-line note with trailing blanks, which must print as two trimmed lines;
    // even ones have a note of blanks. Forty blocks are enough to fill three pages.
    for (int i = 1; i <= 40; ++i)
        value.rows.push_back(event(QStringLiteral("Show %1").arg(i), i % 2 ? "Doors at 7\r\nNo cameras  " : "  "));
    const QLocale locale = QLocale::system();
    // Two printed lines in one string, so two body texts are joined before they are compared with
    // it. No clock is set here: the expected day, 13 December 2026, is the one the fixture has to
    // supply.
    const QString asOf = "Event prices and times are subject to change\nAs of: " +
                         locale.toString(QDate(2026, 12, 13), QLocale::LongFormat) +
                         "   -  Events Occurring Between " + locale.toString(QDate(2026, 12, 1), QLocale::ShortFormat) +
                         " and " + locale.toString(QDate(2026, 12, 31), QLocale::ShortFormat);

    struct Case {
        const Report<GuestEventsPrint>* report;
        bool logoOption;
        int logos;  // per page
    };
    // The report window leaves the logo out even with the option on. On letterhead the option
    // decides, and the logo then stands on each page of the handout, not just on the first.
    const Case cases[] = {{&rpt::obj::PrintEventHeadliner, true, 0},
                          {&rpt::lh::PrintEventHeadliner, true, 1},
                          {&rpt::lh::PrintEventHeadliner, false, 0}};
    for (const Case& c : cases) {
        App().Options.UseLHLogoFlag = c.logoOption;
        const std::string what = c.report->window.text().toStdString() + (c.logoOption ? " logo" : "");
        request(*c.report, value, [&](PrintWindowBase& w) {
            const auto& pages = w.doc().pages();
            ASSERT_GE(pages.size(), 3u) << what;
            // Counted over the whole document: exactly 40 means that no block was lost or printed
            // twice where a page ends.
            int events = 0;
            for (const Page& page : pages) {
                const QStringList texts = test::BodyTexts(page);
                EXPECT_EQ(texts.count("EVENTS and ENTERTAINMENT"), 1) << what << " page " << page.number;
                ASSERT_GE(texts.size(), 5) << what;
                EXPECT_EQ(texts[0], "EVENTS and ENTERTAINMENT") << what;
                EXPECT_EQ(texts.mid(1, 2).join('\n'), asOf) << what << " page " << page.number;
                EXPECT_EQ(texts[3], "Limited Engagement Entertainment List") << what;
                EXPECT_EQ(int(test::Pictures(page).size()), c.logos) << what << " page " << page.number;
                for (const PageItem& i : page.items)
                    if (i.text.startsWith("Show ")) {
                        // Just name lines get here, since notes and dates begin otherwise. The
                        // limit below is 13800 twips plus a tenth of an inch (144) plus one twip
                        // of tolerance, 13945 in all.
                        ++events;
                        // A block never begins below the last depth for one.
                        EXPECT_LE(i.rect.top(), 13800 + 0.1 * 1440 + 1) << what;
                        EXPECT_TRUE(i.font.bold) << what;
                    }
            }
            EXPECT_EQ(events, 40) << what;
            const QStringList all = test::BodyTexts(pages[0]);
            EXPECT_TRUE(all.contains("Show 1  at  Hall")) << what;
            // The time belongs to the dates line on letterhead alone; in the report window it is
            // part of the telephone line. A change to one of these lines has to keep the other in
            // step, or the time prints twice or not at all.
            EXPECT_TRUE(all.contains("Event Dates:   12/1/2026 through 12/20/2026" +
                                     QString(c.report->window.text() == "frmPrintLH" ? ";  Time: 8:00 PM" : "")))
                << what;
            EXPECT_TRUE(all.contains("Doors at 7")) << what;
            EXPECT_TRUE(all.contains("No cameras")) << what;
        });
    }
    EXPECT_TRUE(ui->messages.empty()) << ui->texts().join('\n').toStdString();
}

TEST_F(DirectoryReportsTest, TheFutureAndContinuousHandoutsNameTheirDaysAndATwoPageOneReadsBackFromItsPdf) {
    // The heading takes its "As of" day from this clock. The print carries no from or to date, and
    // the day named after "Occurring After" is 22 June, 21 days after the clock's.
    Clock::set(QDateTime(QDate(2026, 6, 1), QTime(9, 0)));
    const QLocale locale = QLocale::system();
    GuestEventsPrint future;
    // The future list uses other columns than the sample event: place, name, first day and last
    // day stand in 0 to 3. The row is filled up to ten columns with empty texts.
    future.rows = {{"Park", "Opera", "6/23/2026", "6/25/2026", "", "", "", "", "", ""}};
    request(rpt::obj::PrintEventFuture, future, [&](PrintWindowBase& w) {
        const QStringList texts = test::BodyTexts(w.doc().pages()[0]);
        EXPECT_EQ(texts.value(2), "As of: " + locale.toString(QDate(2026, 6, 1), QLocale::LongFormat) +
                                      "   -  Events Occurring After: " + locale.toString(QDate(2026, 6, 22), QLocale::ShortFormat));
        EXPECT_EQ(texts.value(3), "Future Entertainment List");
        EXPECT_EQ(texts.value(4), "6/23/2026  -  6/25/2026    Park - Opera");
    });

    GuestEventsPrint continuous;
    // Fifteen blocks with a note spread over exactly two pages, so the heading can be counted both
    // in the preview and in the PDF.
    for (int i = 1; i <= 15; ++i) continuous.rows.push_back(event(QStringLiteral("Gallery %1").arg(i), "Open daily"));
    const QString pdf = QDir(App().WorkFolder).filePath("On-Going Events.pdf");
    request(
        rpt::obj::PrintEventContinuous, continuous,
        [&](PrintWindowBase& w) {
            ASSERT_EQ(w.doc().pageCount(), 2);
            EXPECT_EQ(test::BodyTexts(w.doc().pages()[1]).value(0), "EVENTS and ENTERTAINMENT");
            w.cmdPDF_Click(0);
        },
        "On-Going Events");
    // The expected PDF lines have single blanks where the layout puts two, as in "Hall - Gallery
    // 1". The check for a gallery compares whole lines, so "Gallery 1" is not satisfied by
    // "Gallery 10"; the filters look for a part of a line.
    const QStringList lines = test::PdfLines(pdf);
    EXPECT_EQ(lines.filter("EVENTS and ENTERTAINMENT").size(), 2);
    EXPECT_EQ(lines.filter("Continuous Entertainment List").size(), 2);
    EXPECT_TRUE(lines.contains("Hall - Gallery 1"));
    EXPECT_TRUE(lines.contains("Hall - Gallery 15"));
    EXPECT_EQ(lines.filter("Telephone: 555-0100; Time: 8:00 PM; Dark: Mondays; Prices Range from 10.00 through 25.00").size(), 15);
}

TEST_F(DirectoryReportsTest, TheDetailSheetsPrintEveryLabelAndTheirFormats) {
    struct Price {
        QString shown, printed;
    };
    // A number loses its thousands comma and a leading zero and gets two decimals: "1,250.00"
    // gives "1250.00" and "0.5" gives ".50". Text that is no number prints as typed, and an empty
    // price stays empty.
    for (const Price& p : std::vector<Price>{{"1,250.00", "1250.00"}, {".5", ".50"}, {"0.5", ".50"}, {"0", ".00"},
                                             {"Free", "Free"}, {"", ""}})
        EXPECT_EQ(SheetPrice(p.shown), p.printed) << p.shown.toStdString();

    // Eleven values in the order of the sheet's rows. The table has a twelfth row, "Additional
    // Details:", with nothing beside it, because the note is printed as paragraphs below the
    // table.
    const EventDetailsPrint sheet{{"Jazz Night", "Hall", "555-0100", "", "12/31/2026", "8 PM", "Mon", "No", "Concert",
                                   "1,250.00", "Free"},
                                  "  First line\r\nSecond  line  "};
    request(rpt::obj::PrintEventEntry, sheet, [&](PrintWindowBase& w) {
        const QStringList texts = test::BodyTexts(w.doc().pages()[0]);
        EXPECT_EQ(texts.value(0), "Event Detail Information");
        const auto t = test::FlowTables(w.doc());
        ASSERT_EQ(t.size(), 1u);
        ASSERT_EQ(t[0]->rows, 12);
        EXPECT_EQ(test::TableRow(*t[0], 3), (QStringList{"Starting Date:", ""})) << "a continuous event";
        EXPECT_EQ(test::TableRow(*t[0], 9), (QStringList{"Low Price:", "1250.00"}));
        EXPECT_EQ(test::TableRow(*t[0], 10), (QStringList{"High Price:", "Free"}));
        EXPECT_EQ(test::TableRow(*t[0], 11), (QStringList{"Additional Details:", ""}));
        EXPECT_EQ(t[0]->cell(11, 0).bold, std::optional<bool>(true));
        // The note loses the blanks at its two ends, but the two blanks inside "Second  line"
        // stay.
        EXPECT_EQ(texts.mid(texts.size() - 2), (QStringList{"First line", "Second  line"}));
    });

    // Eight values fill the first eight rows and the notes the ninth. The arrival is handed over
    // as short date text and must come out in the long format, so the report has to read it as a
    // date first.
    GroupDetailsPrint group{{"Acme Sales", "40", shortDate(QDate(2004, 3, 4)), "", "Ann", "Bob", "Carl", "Dee"},
                            "Line 1\nLine 2",
                            {},
                            false};
    const QLocale locale = QLocale::system();
    struct GroupCase {
        int meetings;
        int tables;
    };
    for (const GroupCase& c : std::vector<GroupCase>{{0, 1}, {1, 2}}) {
        group.meetings.clear();
        if (c.meetings) group.meetings.push_back({shortDate(QDate(2004, 3, 5)), "09:00 AM", "10:00 AM", "Keynote", "Ballroom"});
        request(rpt::obj::PrintGroupDetails, group, [&](PrintWindowBase& w) {
            // The empty subtitle leaves no text on the page, so "Group Name:" follows the title
            // directly here. It does exist as a block in the flow, which the next checks look at.
            const QStringList texts = test::BodyTexts(w.doc().pages()[0]);
            // The title, an empty subtitle line, then the table.
            EXPECT_EQ(texts.mid(0, 2), (QStringList{"Group or Convention Details", "Group Name:"}));
            const auto& flow = w.doc().flow();
            ASSERT_GE(flow.size(), 3u);
            EXPECT_EQ(flow[1].kind, FlowBlock::Paragraph);
            EXPECT_TRUE(flow[1].runs.empty() || flow[1].runs[0].text.isEmpty());
            EXPECT_EQ(flow[2].kind, FlowBlock::Table);
            const auto t = test::FlowTables(w.doc());
            ASSERT_EQ(int(t.size()), c.tables);
            ASSERT_EQ(t[0]->rows, 9);
            EXPECT_EQ(test::TableRow(*t[0], 2), (QStringList{"Arrival Date:", locale.toString(QDate(2004, 3, 4), QLocale::LongFormat)}));
            EXPECT_EQ(test::TableRow(*t[0], 3), (QStringList{"Departure Date:", ""}));
            EXPECT_EQ(test::TableRow(*t[0], 8), (QStringList{"Notes:", "Line 1\nLine 2"}));
            EXPECT_EQ(texts.contains("Individual Events Meeting Schedule:"), c.meetings > 0);
            if (c.meetings) {
                ASSERT_EQ(t[1]->rows, 2);
                EXPECT_EQ(test::TableRow(*t[1], 0), (QStringList{"Date:", "Time:", "End:", "What:", "Where:"}));
                // The schedule's day has two digits, "3/05", while the month has no leading zero.
                // Its second heading is "Time:", where the letterhead sheet says "Start:".
                EXPECT_EQ(test::TableRow(*t[1], 1), (QStringList{"Fri, 3/05", "09:00 AM", "10:00 AM", "Keynote", "Ballroom"}));
            }
        });
    }
    EXPECT_TRUE(ui->messages.empty()) << ui->texts().join('\n').toStdString();
}

TEST_F(DirectoryReportsTest, TheGroupSheetOnLetterheadHasItsTitleAndTheLogoOnItsFirstPageOnly) {
    QImage logo(40, 20, QImage::Format_RGB32);
    logo.fill(Qt::red);
    ASSERT_TRUE(logo.save(App().DatabaseFolder + "picBVLogo.gif", "PNG"));
    GroupDetailsPrint group{{"Acme Sales", "40", shortDate(QDate(2004, 3, 4)), "next spring", "Ann", "Bob", "Carl", "Dee"},
                            "Line 1\nLine 2",
                            {},
                            true};
    const QString arrival = QLocale::system().toString(QDate(2004, 3, 4), QLocale::LongFormat);
    struct Case {
        const char* name;
        int meetings;
        bool logoOption;
        int pages;
    };
    // A page count of 1 is checked exactly, 2 as the least, since how many pages the sixty
    // meetings need depends on the font. Sixty meetings make a table of 61 rows with its heading.
    const Case cases[] = {{"no meetings, the logo", 0, true, 1}, {"three meetings, no logo", 3, false, 1},
                          {"a schedule over two pages", 60, true, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        App().Options.UseLHLogoFlag = c.logoOption;
        group.meetings.clear();
        for (int i = 0; i < c.meetings; ++i)
            group.meetings.push_back({shortDate(QDate(2004, 5, 12)), "09:00 AM", "10:00 AM", QString("Session %1").arg(i + 1), "Hall"});
        request(rpt::lh::PrintGroupDetails, group, [&](PrintWindowBase& w) {
            if (c.pages == 1) ASSERT_EQ(w.doc().pageCount(), 1);
            else ASSERT_GE(w.doc().pageCount(), c.pages);
            EXPECT_EQ(test::FlowTitles(w.doc()), QStringList{"Group\\Convention Details"});
            const auto t = test::FlowTables(w.doc());
            ASSERT_EQ(t.size(), c.meetings ? 2u : 1u);
            EXPECT_EQ(t[0]->rows, 9);
            EXPECT_EQ(t[0]->font, (FontSpec{"Georgia", 11})) << "the letter font of the table style";
            EXPECT_EQ(t[0]->left, 1440) << "inside the letterhead margins";
            EXPECT_EQ(test::TableRow(*t[0], 2), (QStringList{"Arrival Date:", arrival}));
            // "next spring" is no date, so it prints as typed, while the arrival above it is
            // turned into the long format.
            EXPECT_EQ(test::TableRow(*t[0], 3), (QStringList{"Departure Date:", "next spring"}));
            EXPECT_EQ(test::TableRow(*t[0], 8), (QStringList{"Notes:", "Line 1\nLine 2"}));
            if (c.meetings) {
                EXPECT_EQ(t[1]->rows, c.meetings + 1);
                EXPECT_EQ(test::TableRow(*t[1], 0), (QStringList{"Date:", "Start:", "End:", "What:", "Where:"}));
                EXPECT_EQ(test::TableRow(*t[1], 1), (QStringList{"Wed, 5/12", "09:00 AM", "10:00 AM", "Session 1", "Hall"}));
            }
            // Unlike the event handouts, this sheet puts the logo on page 1 alone, so the
            // schedule's second page must have none even with the option on.
            for (const Page& page : w.doc().pages())
                EXPECT_EQ(test::Pictures(page).size(), c.logoOption && page.number == 1 ? 1u : 0u) << page.number;
            // Asks whether the button would show within its window, which gives the right answer
            // whether or not the window itself is on the screen.
            EXPECT_FALSE(w.cmdRTF->isVisibleTo(&w));
        });
    }
    EXPECT_TRUE(ui->messages.empty()) << ui->texts().join('\n').toStdString();
}
