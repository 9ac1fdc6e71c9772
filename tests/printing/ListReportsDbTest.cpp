// The report printer's lists that print only their value: the titles on every page (task
// date, diary, documents, the lost-and-found kinds, the grid prints, an unknown name), the
// grid prints' widths and alignment, the quick viewer's diary, task list and card file, who
// read the staff documents, and two PDFs read back.
#include "app/AppState.h"
#include "app/OptionState.h"
#include "app/PrintRequest.h"
#include "platform/Clock.h"
#include "platform/PageModel.h"
#include "platform/Vb.h"
#include "printing/ListReports.h"
#include "printing/PrintWindowUi.h"
#include "printing/ReportPageTitles.h"
#include "requests/GridPrints.h"
#include "requests/LostFoundPrints.h"
#include "requests/QuickViewerPrints.h"
#include "support/PrintFixture.h"

#include <QDir>
#include <QLocale>

using namespace brv;

namespace {

// Each test builds a small print value with one of the static builders, hands it to request with a
// report, and examines the resulting page model inside the handler. The expectations rest on the
// model's tables, titles and paper rather than on pixels. Two PDFs are also read back as text. The
// builders fix the order of columns, which the expected rows then rely on, so a change in a
// builder shifts several tests at once.
class ListReportsTest : public test::PrintFixture {
protected:
    void SetUp() override {
        PrintFixture::SetUp();
        // This follows the base SetUp so that nothing done there can replace it. The titles test
        // expects paper 5 for each of its reports; the test that drives the title printer directly
        // overrides it with 1.
        App().Options.ReportPaperSize = 5;  // legal: the lists' own paper shows
    }

    // Asks for the report, which must show its window without an error box.
    template <typename Value>
    void request(const Report<Value>& report, const Value& value, std::function<void(PrintWindowBase&)> handler,
                 const QString& caption = "Report") {
        // This template hides the base's function of the same name. The qualified call is needed,
        // because an unqualified one would find this template again and recurse.
        EXPECT_TRUE(PrintFixture::request(report, value, handler, caption)) << report.name;
        // The filter matches "Error" anywhere in a text and is case-sensitive. When it finds one,
        // the failure shows all the collected texts, not just the matching one.
        EXPECT_TRUE(ui->texts().filter("Error").isEmpty()) << ui->texts().join('\n').toStdString();
    }

    // Row 0 is the heading row, so the item numbered r lies in table row r, and 200 items make a
    // table of 201 rows. The first item has no name, which gives the tests one empty cell to look
    // for.
    static LostFoundListPrint lostFound(int list, int rows) {
        // Indexed by the list kind. Kinds 0 to 2 have titles of their own; 3 stands for a kind the
        // title printer doesn't name.
        static const char* const dates[] = {"Date Lost", "Date Found", "Date Disposed", "Date Found"};
        LostFoundListPrint p;
        p.list = list;
        // The clamp keeps the index inside the four headings: a list of 7 would read entry 3. Only
        // the heading is clamped, and p.list keeps the number it was given.
        p.rows.push_back({"Category", "Item Description", dates[std::clamp(list, 0, 3)], "Where", "Name"});
        for (int r = 1; r <= rows; ++r)
            p.rows.push_back({"Bags", QStringLiteral("Item %1").arg(r), "12/1/2026", "Lobby", r == 1 ? "" : "Ann Lee"});
        return p;
    }
    // The day travels as text in the title, and the tests expect the printed title line to carry
    // its weekday. With rows at 0 only the headings remain, which is how the empty task list is
    // tested.
    static QuickViewerListPrint tasks(int rows, const QDate& day) {
        QuickViewerListPrint p;
        p.title = vb::dateText(day);
        p.headings = {"Done", "Category", "Task Description", "Assigned to", "Completed by", "Date/Time Done", "Notes"};
        for (int r = 1; r <= rows; ++r)
            p.rows.push_back({"No", "Desk", QStringLiteral("Task %1").arg(r), "AB", "", "", "Call back"});
        return p;
    }
    // The documents panel: "Effective", "Expires", "Document Description", "", "FileName", "KeyField".
    static QuickViewerListPrint documents(const std::vector<std::pair<QString, int>>& docs,
                                          const std::vector<DocumentReader>& staff,
                                          const std::map<std::pair<int, QString>, QString>& read, int* reads = nullptr) {
        // The document's id goes into the last column as text, and the readers function takes the
        // same id as a number. That is how a row is tied to its readers.
        QuickViewerListPrint p;
        p.headings = {"Effective", "Expires", "Document Description", "", "FileName", "KeyField"};
        for (const auto& [description, id] : docs)
            p.rows.push_back({"12/1/2026", "", description, "", description + ".pdf", QString::number(id)});
        // Staff and read are captured by value, because the function outlives this call inside the
        // returned struct. The counter is captured as a pointer, so the caller's variable must
        // live as long as the value is used; null means no counting.
        p.readers = [staff, read, reads](qint32 id) {
            if (reads) ++*reads;
            // Starting from a copy of the whole staff gives one entry per member in staff order,
            // including those who haven't read the document.
            std::vector<DocumentReader> out = staff;
            for (DocumentReader& r : out) {
                // The key is the document id together with the initials. With {7, "AL"} on record,
                // document 7 gives Ann Lee her date, while document 9 finds nothing and leaves
                // hers empty. Two members with the same initials would share a date.
                const auto it = read.find({id, r.initials});
                r.dateRead = it == read.end() ? QString() : it->second;
            }
            return out;
        };
        return p;
    }
};

} // namespace

// The same checks run over a table of reports: the exact title lines, the paper, a last table
// without borders and no soft failures.
TEST_F(ListReportsTest, EachListHasItsTitleLinesOnTheReportPaper) {
    const QDate yesterday = Clock::today().addDays(-1);
    const QLocale locale = QLocale::system();
    // The expected line is built with the system locale, so the test follows the date format of
    // the machine it runs on instead of a fixed one.
    const QString yesterdayLine = locale.toString(yesterday, "dddd") + ", " + locale.toString(yesterday, QLocale::ShortFormat);
    QuickViewerListPrint diary;
    diary.title = "Sunday, 12/13/2026";
    diary.subtitle = "Daily Diary";
    diary.rows.push_back({"Note", ""});
    // A copy that differs only in its subtitle, so the subtitle alone must turn "Concierge Daily
    // Diary" into "Group Event Schedule".
    QuickViewerListPrint groups = diary;
    groups.subtitle = "Group Events";
    // Headings without rows: the report must still draw a table, since the loop below asserts that
    // one exists.
    QuickViewerListPrint reader;
    reader.title = "Fire Drill";
    reader.headings = {"Date Read", "Concierge Name", "", "Initials"};
    const QuickViewerListPrint docs = documents({{"Fire Drill", 7}}, {{"", "Ann Lee", "AL"}}, {});
    QuickViewerListPrint cards;
    cards.title = "Taxis";
    // The rows and the right-alignment flags are both left empty, so a grid that says nothing
    // about alignment must print as well.
    const GridPrint grid{"List Language Skills by Name", {"Concierge Name", "Telephone", "", ""}, {}, {2000, 1500, 240, 0}, {}};

    struct Case {
        const char* what;
        // The reports take values of different types, so each case wraps its own request call
        // behind one signature. The wrappers hold the values above by reference, which is fine
        // while the loop runs inside this function.
        std::function<void(std::function<void(PrintWindowBase&)>)> ask;
        QStringList lines;
        int paper;
    };
    const Case cases[] = {
        // The task list of a "Current" day with Today plain is yesterday's: the requester hands that day.
        {"tasks", [&](auto h) { request(rpt::obj::PrintDailyDuties, tasks(1, yesterday), h); },
         {"Concierge Task List", yesterdayLine}, 5},
        {"lost", [&](auto h) { request(rpt::obj::PrintLostFoundList, lostFound(0, 1), h); }, {"Lost Items List"}, 5},
        {"found", [&](auto h) { request(rpt::obj::PrintLostFoundList, lostFound(1, 1), h); }, {"Found Items List"}, 5},
        {"disposed", [&](auto h) { request(rpt::obj::PrintLostFoundList, lostFound(2, 1), h); }, {"Disposed Items List"}, 5},
        {"another kind", [&](auto h) { request(rpt::obj::PrintLostFoundList, lostFound(3, 1), h); }, {}, 5},
        {"diary", [&](auto h) { request(rpt::obj::PrintDailyDiary, diary, h); },
         {"Concierge Daily Diary", "Sunday, 12/13/2026"}, 5},
        {"group schedule", [&](auto h) { request(rpt::obj::PrintDailyDiary, groups, h); },
         {"Group Event Schedule", "Sunday, 12/13/2026"}, 5},
        {"readers", [&](auto h) { request(rpt::obj::PrintDocRead, reader, h); }, {"When Document Was Read", "Fire Drill"}, 5},
        {"by concierge", [&](auto h) { request(rpt::obj::PrintDocsByConcierge, docs, h); },
         {"When Document Was Read by Concierge"}, 5},
        {"by document", [&](auto h) { request(rpt::obj::PrintDocsRead, docs, h); }, {"When Document Was Read by Document"}, 5},
        {"card file", [&](auto h) { request(rpt::obj::PrintQVList, cards, h); }, {"Concierge Quick Viewer List", ""}, 5},
        {"landscape grid", [&](auto h) { request(rpt::obj::ReportLandscape, grid, h); }, {"List Language Skills by Name"}, 5},
        {"portrait grid", [&](auto h) { request(rpt::obj::ReportPortrait, grid, h); }, {"List Language Skills by Name"}, 5},
    };
    for (const Case& c : cases) {
        c.ask([&](PrintWindowBase& w) {
            // The whole list is compared, so an extra line fails as much as a missing one. The
            // card file's blank second line counts, and the unnamed lost-and-found kind must give
            // no line at all.
            EXPECT_EQ(test::FlowTitles(w.doc()), c.lines) << c.what;
            // A failed ASSERT leaves only the handler, not the test, so the remaining cases still
            // run. It also guards the index into pages() on the next line.
            ASSERT_GE(w.doc().pageCount(), 1) << c.what;
            EXPECT_EQ(w.doc().pages()[0].paperSize, c.paper) << c.what;
            ASSERT_FALSE(test::FlowTables(w.doc()).empty()) << c.what;
            // The last table is taken because a report may draw more than one: the card file puts
            // a table with the name and notes before its list.
            EXPECT_EQ(test::FlowTables(w.doc()).back()->border, TableBorder::None) << c.what;
            EXPECT_TRUE(w.doc().softFailures().empty()) << c.what;
        });
    }
}

// Calls the title printer straight from a page event, without a print window, so that what it does
// to the paper can be seen apart from the rest of the report.
TEST_F(ListReportsTest, AnUnknownNameAndTheGridPrintsLeaveThePaperAsItIs) {
    struct Case {
        const char* name;
        QVariant value;
        QStringList lines;
        int paper;
    };
    // The model starts on paper 9 while the option says 1, so the result tells who set it. The
    // first three cases must keep 9; the card file must switch to 1, which proves that the event
    // is able to change the paper.
    const Case cases[] = {
        {"PrintNoSuchList", {}, {"body"}, 9},
        {rpt::obj::ReportLandscape.name, QVariant::fromValue(GridPrint{"Staff"}), {"Staff", "body"}, 9},
        {rpt::obj::ReportPortrait.name, QVariant::fromValue(GridPrint{"Staff"}), {"Staff", "body"}, 9},
        {rpt::obj::PrintQVList.name, QVariant::fromValue(QuickViewerListPrint{}), {"Concierge Quick Viewer List", "", "body"}, 1},
    };
    App().Options.ReportPaperSize = 1;
    for (const Case& c : cases) {
        PageModel vp;
        vp.setPaperSize(9);
        // The event must be in place before startDoc, or the first page would begin without its
        // titles. The expected lines show them drawn ahead of "body".
        vp.setPageEvent([](PageModel& p) { PrintReportTitles(p, false); });
        // The title printer isn't handed the report; it finds the name and value in this shared
        // state, so both must be set before the first page starts.
        App().Print.ReportName = c.name;
        App().Print.Value = c.value;
        vp.startDoc();
        vp.paragraph("body");
        vp.endDoc();
        EXPECT_EQ(test::FlowTitles(vp), c.lines) << c.name;
        EXPECT_EQ(vp.pages().at(0).paperSize, c.paper) << c.name;
    }
}

// With 200 items the list needs at least three pages, so the loop also checks a page that is
// neither the first nor the last.
TEST_F(ListReportsTest, ALongListRepeatsItsTitleOnEveryPage) {
    request(rpt::obj::PrintLostFoundList, lostFound(1, 200), [&](PrintWindowBase& w) {
        const auto& pages = w.doc().pages();
        ASSERT_GE(pages.size(), 3u);
        for (const Page& page : pages) {
            const QStringList texts = test::BodyTexts(page);
            // The title and at least one cell text must be there, so a page holding nothing but
            // its title fails.
            ASSERT_GE(texts.size(), 2) << page.number;
            EXPECT_EQ(texts[0], "Found Items List") << page.number;
            // count compares whole strings, so this catches a title drawn twice on one page, which
            // the check of texts[0] would miss.
            EXPECT_EQ(texts.count("Found Items List"), 1) << page.number;
            EXPECT_EQ(page.orientation, PageOrientation::Landscape);
        }
        EXPECT_TRUE(test::BodyTexts(pages.back()).contains("Item 200"));
        // The vector returned here is a temporary, but its elements point to tables that outlast
        // it, so the reference stays good for the rest of the handler.
        const TableData& t = *test::FlowTables(w.doc()).at(0);
        // One heading row and 200 items. The table is counted once, however many pages it spreads
        // over.
        EXPECT_EQ(t.rows, 201);
        EXPECT_EQ(test::TableRow(t, 0), (QStringList{"Category", "Item Description", "Date Found", "Where", "Name"}));
        EXPECT_EQ(test::TableRow(t, 1), (QStringList{"Bags", "Item 1", "12/1/2026", "Lobby", ""})) << "an empty cell stays empty";
        EXPECT_EQ(t.cell(0, 4).bold, std::optional<bool>(true));
    });
}

TEST_F(ListReportsTest, TheGridPrintsSizeTheirColumnsAndAlignTheRightAlignedOnes) {
    // The last column holds a "9" so that the test would notice it if it printed. Only "Amount" is
    // flagged as right-aligned.
    GridPrint grid{"Title", {"Name", "Amount", "Notes", "", ""}, {{"Ann", "12.50", "x", "", "9"}}, {3550, 1000, 1000, 240, 0},
                   {false, true, false, false, false}};
    request(rpt::obj::ReportLandscape, grid, [&](PrintWindowBase& w) {
        EXPECT_EQ(w.doc().pages().at(0).orientation, PageOrientation::Landscape);
        const TableData& t = *test::FlowTables(w.doc()).at(0);
        ASSERT_EQ(t.cols, 3) << "the grid's last two columns never print";
        // The three columns come out equal here although the grid gives 3550, 1000 and 1000; the
        // sheet doesn't simply copy the grid's widths.
        EXPECT_EQ(t.colWidths, (std::vector<double>{2550, 2550, 2550}));
        EXPECT_EQ(test::TableRow(t, 0), (QStringList{"Name", "Amount", "Notes"}));
        EXPECT_EQ(test::TableRow(t, 1), (QStringList{"Ann", "12.50", "x"}));
        // The cell keeps its alignment as an optional number. value_or(0) lets a missing one go
        // through the conversion instead of throwing.
        EXPECT_EQ(CellAlignOf(t.cell(1, 1).align.value_or(0)), HAlign::Right);
        // A column that isn't flagged must leave the alignment unset, not set it to left.
        EXPECT_FALSE(t.cell(1, 0).align.has_value());
        EXPECT_EQ(t.cell(0, 2).bold, std::optional<bool>(true));
        // Body cells may leave bold unset or set it to false; both pass here, unlike in the diary
        // test, which demands an explicit value.
        EXPECT_NE(t.cell(1, 2).bold, std::optional<bool>(true));
    });
    // Only the third width changes, from 1000 to 200, and the rows go. The headings and the
    // alignment flags stay as they were.
    grid.widths = {3550, 1000, 200, 240, 0};
    grid.rows.clear();
    request(rpt::obj::ReportPortrait, grid, [&](PrintWindowBase& w) {
        EXPECT_EQ(w.doc().pages().at(0).orientation, PageOrientation::Portrait);
        const TableData& t = *test::FlowTables(w.doc()).at(0);
        EXPECT_EQ(t.rows, 1) << "the header row alone";
        EXPECT_EQ(t.cell(0, 0).bold, std::optional<bool>(true));
        ASSERT_EQ(t.colWidths.size(), 3u);
        // Both columns share one scale, 10080 / 7100. So 3550 becomes 5040, half of the width, and
        // 1000 becomes about 1419.72. The given widths add up to only 4750, so 7100 isn't their
        // plain sum; of the third column just its presence is checked.
        EXPECT_DOUBLE_EQ(t.colWidths[0], 5040);
        EXPECT_NEAR(t.colWidths[1], 1000 * 10080.0 / 7100, 0.01);
    });
}

TEST_F(ListReportsTest, TheDiaryPrintsPlainOnlyLinesThatBeginWithATwoDigitHour) {
    // "09:30" and "12:" print plain, so two digits and a colon are enough. "9:30" has only one
    // digit and "10:00" isn't at the start, so both print bold. The empty line and "ab" are
    // shorter than the pattern and must be handled without reading past their end.
    const std::vector<std::pair<QString, bool>> lines = {
        {"09:30 am - Breakfast at Hall A", false}, {"9:30 am - Breakfast", true}, {"Call the florist at 10:00", true},
        {"", true}, {"ab", true}, {"12:", false}, {"ACME   (40 Attendees)", true}};
    QuickViewerListPrint diary;
    diary.title = "Sunday, 12/13/2026";
    for (const auto& [line, bold] : lines) diary.rows.push_back({line, ""});
    request(rpt::obj::PrintDailyDiary, diary, [&](PrintWindowBase& w) {
        EXPECT_EQ(w.doc().pages().at(0).orientation, PageOrientation::Portrait);
        const TableData& t = *test::FlowTables(w.doc()).at(0);
        // An ASSERT, because the loop below uses the table's row number to index lines, and a
        // surplus row would run past its end.
        ASSERT_EQ(t.rows, int(lines.size())) << "no header row";
        EXPECT_EQ(t.cols, 1);
        for (int r = 0; r < t.rows; ++r) {
            EXPECT_EQ(t.cell(r, 0).text, lines[size_t(r)].first);
            // Plain lines must carry an explicit false; an unset bold would fail the comparison.
            EXPECT_EQ(t.cell(r, 0).bold, std::optional<bool>(lines[size_t(r)].second)) << lines[size_t(r)].first.toStdString();
        }
    });
    // Empty grids: a diary of no lines is its titles alone; a task list and a card file of no
    // rows print their bold header rows.
    diary.rows.clear();
    request(rpt::obj::PrintDailyDiary, diary, [&](PrintWindowBase& w) {
        EXPECT_TRUE(test::FlowTables(w.doc()).empty());
        EXPECT_EQ(test::FlowTitles(w.doc()).size(), 2);
    });
    request(rpt::obj::PrintDailyDuties, tasks(0, Clock::today()), [&](PrintWindowBase& w) {
        EXPECT_EQ(w.doc().pages().at(0).orientation, PageOrientation::Landscape);
        const TableData& t = *test::FlowTables(w.doc()).at(0);
        EXPECT_EQ(t.rows, 1);
        EXPECT_EQ(t.cols, 7);
        // value(6) gives an empty string when the row is too short, so a missing column fails the
        // comparison instead of stopping the program.
        EXPECT_EQ(test::TableRow(t, 0).value(6), "Notes");
        EXPECT_EQ(t.cell(0, 6).bold, std::optional<bool>(true));
    });
}

// One non-blank label among the last two is enough for landscape, and then both columns print,
// even the one whose label is blank.
TEST_F(ListReportsTest, ACardFileWithAFourthOrFifthLabelPrintsLandscapeWithFiveColumns) {
    struct Case {
        QString fourth, fifth;
        bool landscape;
    };
    const Case cases[] = {{"", "", false}, {"Phone", "", true}, {"", "Notes", true}, {"Phone", "Notes", true}};
    for (const Case& c : cases) {
        QuickViewerListPrint cards;
        cards.title = "Taxis";
        cards.subtitle = "";
        cards.labels = {"Company", "Area", "Rate", c.fourth, c.fifth};
        // Each case has all five values, so the portrait case shows that values under blank labels
        // are dropped rather than squeezed in.
        cards.rows.push_back({"Blue Cabs", "North", "2.50", "555-0100", "24 hours"});
        request(rpt::obj::PrintQVList, cards, [&](PrintWindowBase& w) {
            const std::string what = (c.fourth + "/" + c.fifth).toStdString();
            EXPECT_EQ(w.doc().pages().at(0).orientation,
                      c.landscape ? PageOrientation::Landscape : PageOrientation::Portrait) << what;
            const auto t = test::FlowTables(w.doc());
            // The first table holds the card's name and notes, the second the labels and the
            // entries below them.
            ASSERT_EQ(t.size(), 2u) << what;
            EXPECT_EQ(test::TableRow(*t[0], 0), (QStringList{"Taxis", ""})) << what << ": the name and notes, even empty";
            const QStringList expectedRow = c.landscape ? QStringList{"Blue Cabs", "North", "2.50", "555-0100", "24 hours"}
                                                        : QStringList{"Blue Cabs", "North", "2.50"};
            EXPECT_EQ(test::TableRow(*t[1], 1), expectedRow) << what;
            EXPECT_EQ(test::TableRow(*t[1], 0), cards.labels.mid(0, expectedRow.size())) << what;
            EXPECT_EQ(t[1]->cell(0, 0).bold, std::optional<bool>(true)) << what;
        });
    }
}

TEST_F(ListReportsTest, TheDocumentReportsPairEveryDocumentWithEveryMemberReadingEachDocumentOnce) {
    const std::vector<DocumentReader> staff = {{"", "Ann Lee", "AL"}, {"", "Bo Chan", "BC"}};
    // Each member has read one document and not the other, so both reports show a dated and an
    // undated row for each of them.
    const std::map<std::pair<int, QString>, QString> read = {{{7, "AL"}, "12/2/2026"}, {{9, "BC"}, "12/5/2026"}};
    int reads = 0;
    const QuickViewerListPrint two = documents({{"Fire Drill", 7}, {"Dress Code", 9}}, staff, read, &reads);
    request(rpt::obj::PrintDocsByConcierge, two, [&](PrintWindowBase& w) {
        const TableData& t = *test::FlowTables(w.doc()).at(0);
        // One heading row and two members times two documents.
        ASSERT_EQ(t.rows, 5);
        EXPECT_EQ(test::TableRow(t, 0), (QStringList{"Concierge Name", "Date Read", "Effective", "Document Description"}));
        EXPECT_EQ(test::TableRow(t, 1), (QStringList{"Ann Lee", "12/2/2026", "12/1/2026", "Fire Drill"}));
        // A member's name stands only in the first of their rows, while the effective date is
        // repeated in each.
        EXPECT_EQ(test::TableRow(t, 2), (QStringList{"", "", "12/1/2026", "Dress Code"})) << "unread: an empty date";
        EXPECT_EQ(test::TableRow(t, 3), (QStringList{"Bo Chan", "", "12/1/2026", "Fire Drill"}));
        EXPECT_EQ(test::TableRow(t, 4), (QStringList{"", "12/5/2026", "12/1/2026", "Dress Code"}));
        EXPECT_EQ(t.cell(0, 3).bold, std::optional<bool>(true));
    });
    // Two members and two documents make four pairs, so a count of 4 would mean that the readers
    // were fetched again for each member.
    EXPECT_EQ(reads, 2) << "one read per document";
    // The value keeps pointing at the same counter, so it must start from zero again before the
    // second report.
    reads = 0;
    request(rpt::obj::PrintDocsRead, two, [&](PrintWindowBase& w) {
        const TableData& t = *test::FlowTables(w.doc()).at(0);
        ASSERT_EQ(t.rows, 5);
        EXPECT_EQ(test::TableRow(t, 0), (QStringList{"Effective", "Document Description", "Date Read", "Concierge Name"}));
        EXPECT_EQ(test::TableRow(t, 1), (QStringList{"12/1/2026", "Fire Drill", "12/2/2026", "Ann Lee"}));
        // Grouped by document, both the date and the description are left out after the first row
        // of the group.
        EXPECT_EQ(test::TableRow(t, 2), (QStringList{"", "", "", "Bo Chan"}));
        EXPECT_EQ(test::TableRow(t, 3), (QStringList{"12/1/2026", "Dress Code", "", "Ann Lee"}));
        EXPECT_EQ(test::TableRow(t, 4), (QStringList{"", "", "12/5/2026", "Bo Chan"}));
    });
    EXPECT_EQ(reads, 2);

    // One document: a row per member, each with the name. No document or no staff: the header alone.
    request(rpt::obj::PrintDocsByConcierge, documents({{"Fire Drill", 7}}, staff, read), [&](PrintWindowBase& w) {
        const TableData& t = *test::FlowTables(w.doc()).at(0);
        ASSERT_EQ(t.rows, 3);
        EXPECT_EQ(test::TableRow(t, 1).value(0), "Ann Lee");
        EXPECT_EQ(test::TableRow(t, 2).value(0), "Bo Chan");
    });
    for (const Report<QuickViewerListPrint>* report : {&rpt::obj::PrintDocsByConcierge, &rpt::obj::PrintDocsRead}) {
        // The first value has no documents, the second no staff. Either way there are no pairs to
        // print.
        for (const QuickViewerListPrint& value : {documents({}, staff, read), documents({{"Fire Drill", 7}}, {}, read)}) {
            request(*report, value, [&](PrintWindowBase& w) {
                ASSERT_EQ(test::FlowTables(w.doc()).size(), 1u) << report->name;
                EXPECT_EQ(test::FlowTables(w.doc())[0]->rows, 1) << report->name;
            });
        }
    }

    // The open document's readers as the panel lists them; column 1 stays empty.
    QuickViewerListPrint readers;
    readers.title = "Fire Drill";
    readers.headings = {"Date Read", "Concierge Name", "", "Initials"};
    readers.rows = {{"12/2/2026", "Ann Lee", "", "AL"}, {"", "Bo Chan", "", "BC"}};
    request(rpt::obj::PrintDocRead, readers, [&](PrintWindowBase& w) {
        const TableData& t = *test::FlowTables(w.doc()).at(0);
        ASSERT_EQ(t.rows, 3);
        // The print doesn't keep the panel's order: its unnamed column comes first, and the
        // initials aren't printed.
        EXPECT_EQ(test::TableRow(t, 0), (QStringList{"", "Date Read", "Concierge Name"}));
        EXPECT_EQ(test::TableRow(t, 2), (QStringList{"", "", "Bo Chan"}));
    });
    readers.rows.clear();
    request(rpt::obj::PrintDocRead, readers, [&](PrintWindowBase& w) { EXPECT_EQ(test::FlowTables(w.doc()).at(0)->rows, 1); });
}

TEST_F(ListReportsTest, ATaskListAndAGroupedDocumentReportReadBackFromTheirPdfs) {
    // The file is named after the caption passed to request, so the two texts must agree.
    const QString taskPdf = QDir(App().WorkFolder).filePath("Task List.pdf");
    request(rpt::obj::PrintDailyDuties, tasks(3, QDate(2026, 12, 14)), [](PrintWindowBase& w) { w.cmdPDF_Click(0); },
            "Task List");
    const QStringList taskLines = test::PdfLines(taskPdf);
    EXPECT_EQ(taskLines.filter("Concierge Task List").size(), 1);
    // December 14, 2026 is a Monday. The weekday comes from the title line, as no row holds one.
    EXPECT_EQ(taskLines.filter("Monday").size(), 1);
    EXPECT_EQ(taskLines.filter("Task 3").size(), 1);
    EXPECT_EQ(taskLines.filter("Task Description").size(), 1);

    const QString docsPdf = QDir(App().WorkFolder).filePath("Documents Read.pdf");
    request(rpt::obj::PrintDocsRead,
            documents({{"Fire Drill", 7}, {"Dress Code", 9}}, {{"", "Ann Lee", "AL"}, {"", "Bo Chan", "BC"}},
                      {{{7, "AL"}, "12/2/2026"}}),
            [](PrintWindowBase& w) { w.cmdPDF_Click(0); }, "Documents Read");
    const QStringList docLines = test::PdfLines(docsPdf);
    EXPECT_EQ(docLines.filter("When Document Was Read by Document").size(), 1);
    // The cells of a row are read back as one line with single spaces between them. An empty cell
    // leaves no gap, which is why the unread "Dress Code" row runs straight on to the name.
    EXPECT_TRUE(docLines.contains("12/1/2026 Fire Drill 12/2/2026 Ann Lee")) << docLines.join('\n').toStdString();
    // contains compares whole lines, so this row holds the name and nothing else.
    EXPECT_TRUE(docLines.contains("Bo Chan"));
    EXPECT_TRUE(docLines.contains("12/1/2026 Dress Code Ann Lee"));
}
