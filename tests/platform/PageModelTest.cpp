// The page model as recorded: lengths, styles, the page heading, page geometry set inside
// and outside the page event, tables across pages, pictures, soft failures, printing once,
// unended documents; and its PDF and RTF back ends.
#include "platform/PageLayoutParts.h"
#include "platform/PageModel.h"
#include "platform/RtfWriter.h"
#include "platform/VbError.h"
#include "support/PrintCapture.h"

#include <QFile>
#include <QGlyphRun>
#include <QImage>
#include <QPainterPath>
#include <QRawFont>
#include <QTextLayout>
#include <QPainter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace brv;

namespace {

// The body texts of a page (the heading left out), in the order they were laid out.
QStringList bodyTexts(const Page& page) {
    // Items of other kinds, rules and pictures, are passed over, so the indexes of the result
    // count text lines only.
    QStringList out;
    for (const PageItem& item : page.items)
        if (item.kind == PageItem::Text) out << item.text;
    return out;
}

// Finds the first text item equal to the whole of text, searching page by page. A paragraph or
// cell that wrapped is held as several items and is not found by its full text. The pointer
// reaches into the model's own pages, so use it before laying out more. Without a match the result
// is null and pageNumber keeps the value it had.
const PageItem* findText(const PageModel& m, const QString& text, int* pageNumber = nullptr) {
    for (const Page& page : m.pages())
        for (const PageItem& item : page.items)
            if (item.kind == PageItem::Text && item.text == text) {
                if (pageNumber) *pageNumber = page.number;
                return &item;
            }
    return nullptr;
}

int countKind(const Page& page, PageItem::Kind kind) {
    return int(std::count_if(page.items.begin(), page.items.end(), [&](const PageItem& i) { return i.kind == kind; }));
}

// The fill is needed because a new QImage has undefined pixels.
QImage picture(int w, int h) {
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::darkBlue);
    return image;
}

// A file that cannot be opened gives an empty array, so a missing file shows up as a failed
// contains or count check in the test.
QByteArray readFile(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

// Lengths come out in twips, 1440 to the inch and 20 to the point: "8pt" is 8 * 20 = 160, "2.54cm"
// is one inch or 1440, and "10px" is 10 * 15 = 150. A number with no unit is taken as twips
// already.
TEST(PageModel, LengthsReadAsTheReportsWriteThem) {
    struct Case {
        const char* text;
        // Empty where the text must be refused.
        std::optional<double> twips;
    };
    // Blanks around the text and the case of the unit do not matter: "1.05IN" is 1.05 * 1440 =
    // 1512. A missing number, an unknown unit such as "inch" and a decimal comma give no length at
    // all, rather than the part that could be read.
    const Case cases[] = {
        {"1.0in", 1440}, {".5in", 720},  {"8pt", 160},   {"0", 0},         {"2880", 2880}, {" .1in ", 144},
        {"2.54cm", 1440}, {"25.4mm", 1440}, {"10px", 150}, {"1.05IN", 1512}, {"", {}},        {"abc", {}},
        {"1.0inch", {}}, {"in", {}},     {"1,5in", {}},
    };
    for (const Case& c : cases) {
        const auto v = ParseLength(c.text);
        // Fatal, so that the comparison below never reads an expected value that is not there.
        ASSERT_EQ(v.has_value(), c.twips.has_value()) << c.text;
        if (v) {
            EXPECT_NEAR(*v, *c.twips, 0.01) << c.text;
        }
    }
    // Portrait sizes, width first: 8.5 by 11 inches is 12240 by 15840, 7.25 by 10.5 inches is
    // 10440 by 15120, and 210 by 297 mm rounds to 11906 by 16838.
    EXPECT_EQ(PaperSizeTwips(1), QSizeF(12240, 15840));
    EXPECT_EQ(PaperSizeTwips(7), QSizeF(10440, 15120));
    EXPECT_EQ(PaperSizeTwips(9), QSizeF(11906, 16838));
    // A paper number outside the table gives no size, which lets setPaperSize refuse it as a soft
    // failure.
    EXPECT_FALSE(PaperSizeTwips(0));
    EXPECT_FALSE(PaperSizeTwips(256));
}

TEST(PageModel, StylesRecordEverySettingButTheOrientation) {
    PageModel m;
    m.setPaperSize(9);
    m.setMarginLeft(".5in");
    m.setMarginTop("2in");
    m.setFontName("Tahoma");
    m.setFontSize(14);
    m.setSpaceAfter(".1in");
    m.setTextAlign(7);
    m.setTableBorder(TableBorder::None);
    m.setHeading("a|b|c");
    m.setHeadingFont({"Arial", 10, true});
    // The style is a copy of the settings as they stand here, so the calls above must come first.
    m.recordStyle("Title");
    // Set after the recording: if styles carried the orientation, applying "Title" below would
    // undo this.
    m.setOrientation(PageOrientation::Landscape);
    m.setFontSize(8); // a later change does not alter the recorded style

    PageModel fresh; // another control knows no such style
    fresh.applyStyle("Title");
    // Styles belong to the model that recorded them. An unknown name is noted as a soft failure
    // and does not throw.
    ASSERT_EQ(fresh.softFailures().size(), 1u);
    EXPECT_EQ(fresh.softFailures()[0].operation, "Style");

    // Move some settings away from their recorded values, so that applyStyle has to bring them
    // back for the checks to pass.
    m.setPaperSize(1);
    m.setMarginLeft("3in");
    m.setHeading("");
    m.applyStyle("Title");
    const PageSettings& s = m.settings();
    EXPECT_EQ(s.paperSize, 9);
    // Settings hold the parsed twips, not the text: .5 * 1440 = 720, and likewise 2880 for the top
    // margin and 144 for the space after.
    EXPECT_EQ(s.marginLeft, 720);
    EXPECT_EQ(s.marginTop, 2880);
    EXPECT_EQ(s.font, (FontSpec{"Tahoma", 14}));
    EXPECT_EQ(s.spaceAfter, 144);
    EXPECT_EQ(s.textAlign, 7);
    EXPECT_EQ(s.tableBorder, TableBorder::None);
    EXPECT_EQ(s.heading, "a|b|c");
    EXPECT_EQ(s.headingFont, (FontSpec{"Arial", 10, true}));
    EXPECT_EQ(m.orientation(), PageOrientation::Landscape) << "the orientation is the control's, not the style's";
    EXPECT_TRUE(m.softFailures().empty());
}

// A heading is one string: "|" parts it into left, middle and right, a line feed starts a new line
// within a part, and "%d" becomes the page number. HeadingLiteral guards free text against all of
// that.
TEST(PageModel, HeadingFormsFillThePageNumberAndTakeTheHeadingAtThePagesEnd) {
    struct Case {
        QString heading;
        // The lines expected on page 2, one list for each part.
        QStringList left, middle, right;
    };
    // A part with n line feeds has n + 1 lines, so a closing line feed leaves an empty last line
    // and "\n\n" gives three. A part with nothing in it has no lines at all, and with no "|" the
    // whole text is the left part.
    const Case cases[] = {
        // Texts given as literals keep their "|" and "%" as they stand.
        {"|" + HeadingLiteral("Smith | Jones %d, 100%") + "|" + HeadingLiteral("Pg|") + " %d\n" + HeadingLiteral("Ann|%d%%") +
             "\n",
         {}, {"Smith | Jones %d, 100%"}, {"Pg| 2", "Ann|%d%%", ""}},
        {"50% off|%x|%", {"50% off"}, {"%x"}, {"%"}}, // a "%" before any other character is itself
        {"12/13/2026\n09:30 am\n|Hotel\nStreet\nTown|Page: %d\nJ. Smith\n",
         {"12/13/2026", "09:30 am", ""}, {"Hotel", "Street", "Town"}, {"Page: 2", "J. Smith", ""}},
        {"d\nt\n|\n\n|Page: %d\n\n", {"d", "t", ""}, {"", "", ""}, {"Page: 2", "", ""}}, // empty lines still count
        {"|%d of %d|", {}, {"2 of 2"}, {}},
        {"left only", {"left only"}, {}, {}},
    };
    for (const Case& c : cases) {
        PageModel m;
        m.startDoc();
        m.setHeading(c.heading); // after the start: page 1 still takes it
        m.paragraph("one");
        m.newPage();
        m.paragraph("two");
        m.endDoc();
        SCOPED_TRACE(c.heading.toStdString());
        ASSERT_EQ(m.pageCount(), 2);
        // Page 2 is the one read, so a number stuck at 1 would show.
        const Page& p2 = m.pages()[1];
        EXPECT_EQ(p2.headingLines(0), c.left);
        EXPECT_EQ(p2.headingLines(1), c.middle);
        EXPECT_EQ(p2.headingLines(2), c.right);
        // The page keeps the heading as it was given, with "%d" still in it; headingLines fills in
        // the number when asked.
        EXPECT_EQ(m.pages()[0].heading, c.heading);
    }
    // The heading never overlaps the body: the body starts below it.
    PageModel m;
    // .2in is 288 twips, far less than the heading needs, so the top margin alone would put the
    // body inside the heading.
    m.setMarginTop(".2in");
    m.setHeading("a\nb\nc\nd|x|y");
    m.setHeadingFont({"Arial", 10, true});
    m.startDoc();
    m.paragraph("body");
    const PageItem* body = findText(m, "body");
    ASSERT_TRUE(body);
    // Four lines of 10 points are at least 4 * 10 * 20 = 800 twips; the tallest part, here the
    // left one, decides.
    EXPECT_GT(body->rect.top(), 4 * 10 * kTwipsPerPoint);
}

// Both ways of changing the page must lead to the same three pages: page 1 as it began, pages 2
// and 3 with the new geometry.
TEST(PageModel, PaperOrientationAndTopMarginActOnThePageOfThePageEventElseOnTheNext) {
    struct Case {
        const char* name;
        bool inEvent;
    };
    for (const Case& c : {Case{"inside the page event", true}, Case{"between pages", false}}) {
        PageModel m;
        m.setPaperSize(1);
        // Counts the calls of the page event, which come once for each page, so it also tells
        // which page is opening.
        int eventPage = 0;
        m.setPageEvent([&](PageModel& vp) {
            ++eventPage;
            // Inside the event the page that is just opening takes the changes, even though its
            // event has already begun.
            if (c.inEvent && eventPage == 2) {
                vp.setPaperSize(9);
                vp.setOrientation(PageOrientation::Landscape);
                vp.setMarginTop("2in");
                vp.setMarginBottom("2in");
            }
        });
        m.startDoc();
        m.paragraph("page one");
        // Page 1 is open here and has text on it, so the changes must wait: this page keeps its
        // paper and margins, and its next paragraph still goes onto it.
        if (!c.inEvent) {
            m.setPaperSize(9);
            m.setOrientation(PageOrientation::Landscape);
            m.setMarginTop("2in");
            m.setMarginBottom("2in");
            m.paragraph("still page one");
        }
        m.newPage();
        m.paragraph("page two");
        m.newPage();
        m.paragraph("page three");
        m.endDoc();
        ASSERT_EQ(m.pageCount(), 3) << c.name;
        const Page& p1 = m.pages()[0];
        const Page& p2 = m.pages()[1];
        EXPECT_EQ(p1.paperSize, 1) << c.name;
        EXPECT_EQ(p1.orientation, PageOrientation::Portrait) << c.name;
        EXPECT_EQ(p1.size, QSizeF(12240, 15840)) << c.name;
        EXPECT_EQ(p2.paperSize, 9) << c.name;
        EXPECT_EQ(p2.orientation, PageOrientation::Landscape) << c.name;
        // Landscape swaps the sides of paper 9, 11906 by 16838.
        EXPECT_EQ(p2.size, QSizeF(16838, 11906)) << c.name;
        EXPECT_EQ(p2.marginBottom, 2880) << c.name;
        int page = 0;
        const PageItem* two = findText(m, "page two", &page);
        ASSERT_TRUE(two);
        EXPECT_EQ(page, 2);
        // Two inches, 2 * 1440 = 2880, within a twip.
        EXPECT_NEAR(two->rect.top(), 2880, 1) << c.name << ": the top margin of its page";
        // The settings stay in force after the page that first took them; nothing sets them again
        // for page 3.
        EXPECT_EQ(m.pages()[2].paperSize, 9) << c.name;
    }
}

TEST(PageModel, ATableRunsOverPagesUnderThePageEventKeepingItsOwnSettings) {
    PageModel m;
    m.setMarginLeft(".5in");
    m.setMarginRight(".5in");
    // Recorded before the page event has run, so the style holds the half-inch margins and not the
    // three inches the event sets.
    m.recordStyle("GridTable");
    int events = 0;
    // The event leaves the font, the border and the left margin changed on each page. A running
    // table must not pick any of that up when it goes on over a page break.
    m.setPageEvent([&](PageModel& vp) {
        ++events;
        vp.setFontName("Tahoma");
        vp.setFontSize(14);
        vp.setFontBold(true);
        vp.paragraph(QStringLiteral("Title %1").arg(events));
        vp.setTableBorder(TableBorder::Ruled); // a setting for later tables, not the running one
        vp.setMarginLeft("3in");
    });
    m.startDoc();
    // Page 1 has opened and its event has already moved the left margin to 3 inches; the style
    // brings back .5in before the table starts.
    m.applyStyle("GridTable");
    m.setFontName("Arial");
    m.setFontSize(10);
    m.setFontBold(false);
    m.setTableBorder(TableBorder::None);
    m.startTable();
    m.setTableCols(3);
    // One heading row and 150 rows of data, enough for three pages or more.
    m.setTableRows(151);
    m.setCellBold(CellSpan::row(1), true);
    // Table rows and columns are numbered from 1 in the setters.
    for (int c = 1; c <= 3; ++c) {
        m.setColWidth(c, "2in");
        m.setCellText(1, c, QStringLiteral("Head %1").arg(c));
    }
    for (int r = 2; r <= 151; ++r)
        for (int c = 1; c <= 3; ++c) m.setCellText(r, c, QStringLiteral("r%1c%2").arg(r).arg(c));
    m.setFontName("Courier New"); // the font in force at the end is the table's
    m.endTable();
    m.paragraph("after the table");
    m.endDoc();

    ASSERT_GE(m.pageCount(), 3);
    // One event for each page, those opened by breaks inside the table included.
    EXPECT_EQ(events, m.pageCount());
    // Row 1 is the heading row, so the first data row met must be 2.
    int lastRow = 1;
    for (const Page& page : m.pages()) {
        const QStringList texts = bodyTexts(page);
        ASSERT_FALSE(texts.isEmpty());
        EXPECT_EQ(texts[0], QStringLiteral("Title %1").arg(page.number)) << "the title leads every page";
        EXPECT_EQ(countKind(page, PageItem::Rule), 0) << "the border the table was ended with";
        double titleBottom = 0;
        for (const PageItem& item : page.items) {
            if (item.text.startsWith("Title")) {
                titleBottom = item.rect.bottom();
                // The title takes its font from the event, so the checks for table text do not
                // apply to it.
                continue;
            }
            // Only cell texts begin with "r" or "Head"; the closing paragraph and the titles fall
            // outside.
            if (item.text.startsWith("r") || item.text.startsWith("Head")) {
                EXPECT_EQ(item.font.name, "Courier New");
                EXPECT_EQ(item.font.size, 10);
                // Bold comes from the cell setting of row 1 alone; the bold the event switches on
                // must not reach the data rows.
                EXPECT_EQ(item.font.bold, item.text.startsWith("Head"));
                EXPECT_GE(item.rect.top(), titleBottom) << "rows go on below the page event's title";
                if (item.text.endsWith("c1") || item.text == "Head 1") {
                    // The table starts at 720 twips, the .5in margin; at the event's margin its
                    // first column would start at 4320.
                    EXPECT_LT(item.rect.left(), 3 * kTwipsPerInch) << "the table keeps its left edge";
                }
                EXPECT_LE(item.rect.bottom(), page.size.height() - page.marginBottom + 1);
            }
        }
        // Rows continue in order from page to page, none lost.
        for (const QString& t : texts) {
            // Matches the first cell of a data row only, so that each row is counted once; static
            // keeps the pattern from being compiled again for each text.
            static const QRegularExpression rowText("^r(\\d+)c1$");
            const auto match = rowText.match(t);
            if (!match.hasMatch()) continue;
            EXPECT_EQ(match.captured(1).toInt(), lastRow + 1);
            // Taken from the text and not counted up, so one lost row gives one failure and the
            // rows after it are still checked.
            lastRow = match.captured(1).toInt();
        }
    }
    // The step-by-step check cannot see rows missing at the end; this one can.
    EXPECT_EQ(lastRow, 151);
    int page = 0;
    ASSERT_TRUE(findText(m, "after the table", &page));
    EXPECT_EQ(page, m.pageCount());
}

TEST(PageModel, TablesTooWideAreScaledDownNeverCutAndLongCellsWrap) {
    PageModel m; // letter, one-inch margins: 6.5 in of line
    m.startDoc();
    m.startTable();
    m.setTableCols(3);
    m.setTableRows(1);
    // Fifteen inches of columns for 6.5 inches of line: each shrinks by the same factor to 6.5 / 3
    // inches, 3120 twips.
    for (int c = 1; c <= 3; ++c) m.setColWidth(c, "5in");
    m.setCellText(1, 3, "the last column's text, which must still be on the paper");
    m.endTable();
    const Page& page = m.pages()[0];
    // The right margin lies at 12240 - 1440 = 10800 twips; the extra twip allows for rounding.
    for (const PageItem& item : page.items) EXPECT_LE(item.rect.right(), page.size.width() - 1440 + 1) << item.text.toStdString();
    // The flow is the document as a series of blocks, beside the laid-out pages; its table block
    // holds the widths after scaling.
    ASSERT_EQ(m.flow().back().kind, FlowBlock::Table);
    const auto& widths = m.flow().back().table->colWidths;
    EXPECT_NEAR(widths[0] + widths[1] + widths[2], 6.5 * 1440, 1);
    EXPECT_NEAR(widths[0], widths[2], 0.01);
    QStringList joined;
    for (const PageItem& item : page.items)
        if (item.kind == PageItem::Text) joined << item.text;
    EXPECT_GT(joined.size(), 1) << "the long cell wraps within its column";
    // Blanks may be dropped where a line breaks, so both sides are compared without them.
    EXPECT_EQ(joined.join("").remove(' '), QString("the last column's text, which must still be on the paper").remove(' '));
}

// A row taller than a page goes on over the next pages line by line; the row after it starts
// below its last line, however the lines fell on the pages.
TEST(PageModel, ARowRunningOverPagesEndsBeforeTheNextRow) {
    // Several lengths, so that the result does not hang on one lucky place for the row to end.
    for (const int lines : {70, 130, 200}) {
        SCOPED_TRACE(lines);
        PageModel m;
        m.startDoc();
        m.startTable();
        m.setTableCols(2);
        m.setTableRows(2);
        m.setColWidth(1, "2in");
        m.setColWidth(2, "4in");
        // A least height, not an exact one: the row grows to hold its lines.
        m.setRowHeight(".5in");
        QStringList text;
        for (int i = 1; i <= lines; ++i) text << QStringLiteral("line %1").arg(i);
        m.setCellText(1, 1, "Notes:");
        // Each line feed in a cell starts a new line, and each line becomes its own text item,
        // which lets the last one be found by its text.
        m.setCellText(1, 2, text.join('\n'));
        m.setCellText(2, 1, "After:");
        m.setCellText(2, 2, "the next row");
        m.endTable();
        int lastPage = 0, nextPage = 0;
        const PageItem* last = findText(m, text.last(), &lastPage);
        const PageItem* next = findText(m, "the next row", &nextPage);
        ASSERT_TRUE(last && next);
        // Heights can be compared only on the same page, so a later page is enough by itself; on
        // the same page the next row must start at or below the bottom of the last line.
        EXPECT_TRUE(nextPage > lastPage || next->rect.top() >= last->rect.bottom())
            << lastPage << " " << last->rect.bottom() << " / " << nextPage << " " << next->rect.top();
        // Counts the lines over all pages, to catch any dropped or laid out twice at a break.
        int printed = 0;
        for (const Page& p : m.pages())
            for (const PageItem& i : p.items) printed += i.kind == PageItem::Text && i.text.startsWith("line ");
        EXPECT_EQ(printed, lines) << "every line once";
    }
}

TEST(PageModel, AMergedCellTakesTheWidthOfItsColumnsAndCoversTheirCells) {
    PageModel m;
    m.startDoc();
    m.setTableBorder(TableBorder::None);
    m.startTable();
    m.setTableCols(3);
    m.setTableRows(2);
    for (int c = 1; c <= 3; ++c) m.setColWidth(c, "1in");
    m.setCellText(1, 1, "a merged heading");
    // Given before the span is made; the span must still hide it.
    m.setCellText(1, 2, "covered");
    m.setCellText(1, 3, "right");
    // The arguments are row, column, rows, columns: from the first cell, one row high and two
    // columns wide.
    m.setCellSpan(1, 1, 1, 2);
    m.setCellItalic(CellSpan::cell(1, 1), true);
    m.setCellUnderline(CellSpan::cell(1, 1), true);
    m.setCellText(2, 2, "plain");
    m.setCellSpan(2, 3, 1, 2);  // past the last column: skipped
    m.endTable();
    // The span that does not fit is refused as a whole, not cut to the columns left, and this is
    // its one trace.
    ASSERT_EQ(m.softFailures().size(), 1u);
    const PageItem* heading = findText(m, "a merged heading");
    ASSERT_TRUE(heading) << "one line in two inches, not wrapped in one";
    EXPECT_TRUE(heading->font.italic && heading->font.underline);
    EXPECT_FALSE(findText(m, "covered"));
    // The third column still starts two columns of 1440 twips to the right of the first.
    EXPECT_NEAR(findText(m, "right")->rect.left() - heading->rect.left(), 2 * 1440, 1);
    EXPECT_FALSE(findText(m, "plain")->font.italic);

    const QByteArray rtf = RtfDocument(m);
    // In RTF \clmgf marks the first cell of a horizontal merge and \clmrg a cell joined to it.
    // Each \cellx gives a right edge measured from the margin, so the widths add up: 1440, 2880,
    // 4320.
    EXPECT_TRUE(rtf.contains("\\clmgf\\cellx1440\\clmrg\\cellx2880\\cellx4320\n")) << "the first row: a merged pair";
    EXPECT_TRUE(rtf.contains("\\cellx1440\\cellx2880\\cellx4320\n")) << "the second: three cells";
    EXPECT_TRUE(rtf.contains("\\i\\ul a merged heading"));
    EXPECT_FALSE(rtf.contains("covered"));
}

TEST(PageModel, PicturesTakeTheirOwnSizeFifteenTwipsAPixel) {
    struct Case {
        const char* width;
        const char* height;
        double w, h;
    };
    // The picture is 100 by 50 pixels, so its full size is 100 * 15 = 1500 by 50 * 15 = 750 twips.
    // A percentage is of that size, 88% of 1500 being 1320, while a length replaces it.
    const Case cases[] = {{"100%", "100%", 1500, 750}, {"88%", "50%", 1320, 375}, {"2in", "1in", 2880, 1440}};
    for (const Case& c : cases) {
        PageModel m;
        m.startDoc();
        const double yBefore = m.currentY();
        m.drawPicture(picture(100, 50), 2160, 2448, c.width, c.height);
        EXPECT_EQ(m.currentY(), yBefore) << "a picture does not move the text";
        const Page& page = m.pages()[0];
        ASSERT_EQ(countKind(page, PageItem::Picture), 1) << c.width;
        // The position is counted in twips from the corner of the paper; the margins are not
        // added.
        EXPECT_EQ(page.items[0].rect, QRectF(2160, 2448, c.w, c.h)) << c.width;
    }
    // A cell picture makes its row as tall as the picture needs.
    PageModel m;
    m.startDoc();
    m.startTable();
    m.setTableCols(2);
    m.setTableRows(2);
    m.setCellPictureAlign(1, 1, 1);
    // Eighty pixels are 1200 twips, taller than a line of text, so the row's height must come from
    // the picture.
    m.setCellPicture(1, 1, picture(16, 80));
    m.setCellText(2, 1, "next row");
    m.endTable();
    const PageItem* next = findText(m, "next row");
    ASSERT_TRUE(next);
    // The table starts at the top margin, 1440, so the second row's text cannot start above 1440 +
    // 1200 = 2640.
    EXPECT_GE(next->rect.top(), 1440 + 80 * kTwipsPerPixel);
}

TEST(PageModel, SpannedCellsLayTheirTextOverTheCellsTheyCoverAndLinesAreRules) {
    PageModel m; // letter, one-inch margins
    // With columns of 1000 twips, the column edges fall at 1000, 2000, 3000 and 4000, the numbers
    // the checks below use.
    m.setMarginLeft("1000");
    EXPECT_EQ(m.pageSize(), QSizeF(12240, 15840)) << "before the document";
    m.startDoc();
    m.setTableBorder(TableBorder::Ruled);
    m.startTable();
    m.setTableCols(3);
    m.setTableRows(6);
    for (int c = 1; c <= 3; ++c) m.setColWidth(c, "1000");
    m.setRowHeight("400");
    m.setCellText(1, 1, "Title across");
    m.setCellAlign(CellSpan::cell(1, 1), 4);
    m.setCellSpan(1, 1, 1, 3);
    m.setCellText(1, 2, "covered");
    m.setCellText(2, 1, "left");
    // Far too long for a column of 1000 twips, so it wraps into more lines than three rows of 400
    // can hold.
    m.setCellText(2, 3, "down " + QStringList(20, "word").join(' '));
    // Rows 2 to 4 of the third column.
    m.setCellSpan(2, 3, 3, 1);
    m.setCellText(3, 3, "covered");
    m.setCellText(5, 1, "last");
    m.setCellSpan(5, 1, 2, 1);
    // Starts in the last column and asks for two, so it is refused and counted below.
    m.setCellSpan(1, 3, 1, 2); // off the table: skipped
    EXPECT_EQ(m.softFailures().size(), 1u);
    // Row 6 goes away after the span over rows 5 and 6 was made. The cut is no soft failure: the
    // count is 2 at the end of the line checks, the second coming from the slanting line.
    m.setTableRows(5); // the last span is cut back to the table
    m.endTable();
    // TableData counts rows and columns from 0: cell(0, 1) is row 1, column 2 of the setters.
    const TableData& t = *m.flow().back().table;
    EXPECT_TRUE(t.cell(0, 1).covered && t.cell(0, 2).covered && t.cell(2, 2).covered && t.cell(3, 2).covered);
    EXPECT_FALSE(t.cell(1, 1).covered);
    // Row 5 had a span of two rows and keeps only the row that is left.
    EXPECT_EQ(t.cell(4, 0).rowSpan, 1);
    EXPECT_FALSE(findText(m, "covered"));
    const PageItem* title = findText(m, "Title across");
    ASSERT_TRUE(title);
    // The left margin of 1000 plus half of the three columns' 3000 twips.
    EXPECT_NEAR(title->rect.center().x(), 1000 + 1500, 1) << "centred over the three columns";
    // The spanning text starts in its first row and wraps in its own column; the last row of
    // the span grows so that the rows hold it, and the next row follows below.
    const PageItem* down = nullptr;
    for (const PageItem& i : m.pages()[0].items)
        if (i.kind == PageItem::Text && i.text.startsWith("down")) down = &i;
    ASSERT_TRUE(down);
    // The third column starts at 3000 and the text stands 60 twips inside the cell.
    EXPECT_EQ(down->rect.left(), 3000 + 60) << "in its own column";
    // The top margin, the first row of 400 and 30 twips above the text: 1870.
    EXPECT_EQ(down->rect.top(), 1440 + 400 + 30);
    double textBottom = 0;
    // The wrapped lines of the spanning text are the texts starting at 3000 or beyond; the title
    // is centred about 2500 and starts left of that.
    for (const PageItem& i : m.pages()[0].items)
        if (i.kind == PageItem::Text && i.rect.left() >= 3000) textBottom = std::max(textBottom, i.rect.bottom());
    const PageItem* last = findText(m, "last");
    ASSERT_TRUE(last);
    EXPECT_GE(last->rect.top(), textBottom) << "the span's rows hold its text";
    // Four rows of 400 twips would end at 1440 + 1600 = 3040; text below that shows that the
    // span's rows grew.
    EXPECT_GT(textBottom, 1440 + 4 * 400) << "more than its three rows give";
    // The span is outlined whole: no rule across it between its rows.
    for (const PageItem& i : m.pages()[0].items) {
        // Keeps only the horizontal rules of the third column. Such a rule may lie at 1840, the
        // top of the span, or at the text's end and below; one at 2240, between rows 2 and 3,
        // would be caught here.
        if (i.kind == PageItem::Rule && i.rect.height() == 0 && i.rect.left() >= 3000) {
            EXPECT_TRUE(i.rect.top() == 1440 + 400 || i.rect.top() >= textBottom - 31) << i.rect.top();
        }
    }
    // A line across the page is a rule of no height; a slanting one is skipped.
    m.drawLine(1080, 7920, 11160, 7920);
    m.drawLine(0, 0, 10, 10);
    EXPECT_EQ(m.softFailures().size(), 2u);
    // The slanting line left no item behind, so the last one is still the rule drawn before it.
    const PageItem& rule = m.pages()[0].items.back();
    EXPECT_EQ(rule.kind, PageItem::Rule);
    // The line runs from (1080, 7920) to (11160, 7920), which makes it 11160 - 1080 = 10080 twips
    // wide.
    EXPECT_EQ(rule.rect, QRectF(1080, 7920, 10080, 0));
    m.setPaperSize(9);
    // A new paper size waits for the next page, so the size reported stays that of the open page.
    EXPECT_EQ(m.pageSize(), QSizeF(12240, 15840)) << "the page being laid out";
    // Rows of an exact height keep it; of a taller text only the lines starting inside print.
    m.startTable();
    m.setTableCols(1);
    m.setTableRows(2);
    // The second argument makes the height exact, so the row does not grow with its text as the
    // rows above did.
    m.setRowHeight("300", true);
    m.setCellText(1, 1, "first\nsecond\nthird");
    m.setCellText(2, 1, "next");
    m.endTable();
    const PageItem* first = findText(m, "first");
    ASSERT_TRUE(first);
    // The second row starts exactly 300 twips on, though the first holds three lines.
    EXPECT_EQ(findText(m, "next")->rect.top(), first->rect.top() + 300);
    EXPECT_FALSE(findText(m, "third"));
    EXPECT_TRUE(m.flow().back().table->exactRowHeight);
    // The RTF marks the merges and the exact height.
    const QByteArray rtf = RtfDocument(m);
    // The title spans three columns, giving one first cell and two joined ones; the long text
    // spans three rows, giving the same for the vertical marks. The span cut back to one row gets
    // no mark.
    EXPECT_EQ(rtf.count("\\clmgf"), 1);
    EXPECT_EQ(rtf.count("\\clmrg"), 2);
    EXPECT_EQ(rtf.count("\\clvmgf"), 1);
    EXPECT_EQ(rtf.count("\\clvmrg"), 2);
    // RTF gives an exact row height as a negative number; a positive one would be a least height.
    EXPECT_TRUE(rtf.contains("\\trrh-300"));
}

// Each step is run inside an open table of two rows and two columns, between two good cell texts.
// It must be reported once under its operation, change nothing and leave the rest of the report
// whole.
TEST(PageModel, SoftFailuresSkipOneStepAndTheReportGoesOn) {
    struct Case {
        const char* operation;
        std::function<void(PageModel&)> step;
    };
    // Cells are counted from 1, so row 3, column 0, column 3 and column 5 all lie outside the
    // table. A margin that reads as a length but is negative is refused too.
    const Case cases[] = {
        {"MarginLeft", [](PageModel& m) { m.setMarginLeft("wide"); }},
        {"MarginTop", [](PageModel& m) { m.setMarginTop("-1in"); }},
        {"SpaceAfter", [](PageModel& m) { m.setSpaceAfter("1.0inch"); }},
        {"PaperSize", [](PageModel& m) { m.setPaperSize(0); }},
        {"Style", [](PageModel& m) { m.applyStyle("NoSuchStyle"); }},
        {"FontSize", [](PageModel& m) { m.setFontSize(0); }},
        {"Picture", [](PageModel& m) { m.drawPicture(QImage(), 0, 0); }},
        {"Picture", [](PageModel& m) { m.drawPicture(picture(4, 4), 0, 0, "lots"); }},
        {"CellText", [](PageModel& m) { m.setCellText(3, 1, "x"); }},
        {"CellText", [](PageModel& m) { m.setCellText(1, 0, "x"); }},
        {"CellBold", [](PageModel& m) { m.setCellBold(CellSpan::column(5), true); }},
        {"ColWidth", [](PageModel& m) { m.setColWidth(3, "1in"); }},
        {"ColWidth", [](PageModel& m) { m.setColWidth(1, "?"); }},
        {"CellPicture", [](PageModel& m) { m.setCellPicture(1, 1, QImage()); }},
        {"RowHeight", [](PageModel& m) { m.setRowHeight("tall"); }},
    };
    for (const Case& c : cases) {
        PageModel m;
        std::vector<SoftFailure> reported;
        // The handler hears of each failure as it happens; the model keeps its own list as well,
        // and the two must agree.
        m.setSoftFailureHandler([&](const SoftFailure& f) { reported.push_back(f); });
        // Chosen here so that a refused paper size can be seen to leave it alone.
        m.setPaperSize(1);
        m.startDoc();
        m.startTable();
        m.setTableCols(2);
        m.setTableRows(2);
        m.setCellText(1, 1, "kept");
        // A copy, taken before the step, to compare the settings with afterwards.
        const PageSettings before = m.settings();
        EXPECT_NO_THROW(c.step(m)) << c.operation;
        m.setCellText(2, 2, "goes on");
        m.endTable();
        m.endDoc();
        ASSERT_EQ(reported.size(), 1u) << c.operation;
        EXPECT_EQ(reported[0].operation, c.operation);
        EXPECT_EQ(m.softFailures().size(), 1u);
        EXPECT_EQ(m.settings().marginLeft, before.marginLeft) << c.operation;
        EXPECT_EQ(m.settings().paperSize, 1) << c.operation;
        EXPECT_TRUE(findText(m, "kept")) << c.operation;
        EXPECT_TRUE(findText(m, "goes on")) << c.operation;
    }
    PageModel m;
    m.setTableRows(3);
    m.endTable();
    // Both calls need an open table; without one each is noted and skipped.
    EXPECT_EQ(m.softFailures().size(), 2u) << "table settings without a table";
}

TEST(PageModel, AnUnendedDocumentPreviewsConvertsAndIsNotPrinted) {
    QTemporaryDir dir;
    PageModel m;
    int printed = 0;
    m.setPrinter([&](const std::vector<Page>&, QString*) { ++printed; return true; });
    m.setHeading("|Hotel|%d");
    m.startDoc();
    // Enough lines to run onto a second page, so that the page left open is not the first.
    for (int i = 0; i < 80; ++i) m.paragraph(QStringLiteral("line %1").arg(i));
    // Only notes the wish to print; the printer is called from endDoc, which never comes here.
    m.printDoc();
    // The routine stops here: no end of the document.
    EXPECT_FALSE(m.docEnded());
    ASSERT_EQ(m.pageCount(), 2);
    EXPECT_EQ(m.pages()[1].headingLines(1), QStringList{"Hotel"}) << "the open page has its heading";
    EXPECT_EQ(m.pages()[1].headingLines(2), QStringList{"2"});
    EXPECT_EQ(printed, 0) << "only a finished document is printed";
    QString error;
    ASSERT_TRUE(WritePdf(m.pages(), dir.filePath("open.pdf"), &error)) << error.toStdString();
    // The line feed belongs to the pattern: without it the "/Type /Pages" of the page tree would
    // be counted as well.
    EXPECT_EQ(readFile(dir.filePath("open.pdf")).count("/Type /Page\n"), 2);
}

TEST(PageModel, APrintAskedForGoesOutOnceWhenTheDocumentEnds) {
    PageModel m;
    std::vector<int> printedPages;
    m.setPrinter([&](const std::vector<Page>& pages, QString*) {
        printedPages.push_back(int(pages.size()));
        return true;
    });
    m.startDoc();
    m.paragraph("a");
    // Asked for while only page 1 exists, yet the printer gets both pages, since it is called when
    // the document ends.
    m.printDoc();
    m.printDoc();
    m.newPage();
    m.paragraph("b");
    EXPECT_TRUE(printedPages.empty());
    m.endDoc();
    EXPECT_EQ(printedPages, std::vector<int>{2}) << "the whole document, once";
    // The document has ended and was printed, so neither asking again nor ending again sends it
    // out twice.
    m.printDoc();
    m.endDoc();
    EXPECT_EQ(printedPages.size(), 1u);
    // A new start forgets the earlier request.
    m.startDoc();
    m.paragraph("again");
    m.endDoc();
    EXPECT_EQ(printedPages.size(), 1u) << "a new document is printed only when asked";

    PageModel none;
    // An empty function stands for no printer at all.
    none.setPrinter({});
    none.startDoc();
    none.printDoc();
    none.endDoc();
    EXPECT_FALSE(none.printError().isEmpty()) << "no printer is a failure, not a silent success";
    PageModel refused;
    // A printer reports failure by returning false and may give the reason through the pointer,
    // which then becomes printError.
    refused.setPrinter([](const std::vector<Page>&, QString* e) {
        *e = "paper jam";
        return false;
    });
    refused.startDoc();
    refused.printDoc();
    refused.endDoc();
    EXPECT_EQ(refused.printError(), "paper jam");
    // Only a print that succeeded is counted.
    EXPECT_EQ(refused.printCount(), 0);
}

TEST(PageModel, ParagraphsWrapAppendedTextJoinsTheLineAndFullPagesBreak) {
    PageModel m;
    int events = 0;
    m.setPageEvent([&](PageModel&) { ++events; });
    m.startDoc();
    // Leaves the line open, so the next paragraph goes on where this text ends instead of below
    // it.
    m.appendText("Name: ");
    // Changed between the two pieces: each keeps the font in force when it was added.
    m.setFontBold(true);
    m.paragraph("Smith");
    const PageItem* label = findText(m, "Name: ");
    const PageItem* name = findText(m, "Smith");
    ASSERT_TRUE(label && name);
    EXPECT_EQ(label->rect.top(), name->rect.top()) << "one line";
    EXPECT_GT(name->rect.left(), label->rect.left());
    EXPECT_TRUE(name->font.bold);
    EXPECT_FALSE(label->font.bold);
    m.setFontBold(false);
    m.paragraph(QString("word ").repeated(200));
    const Page& page = m.pages()[0];
    int lines = 0;
    // The items include the name line, which must keep inside the right margin too, while only
    // lines beginning with "word" are counted.
    for (const PageItem& item : page.items) {
        EXPECT_LE(item.rect.right(), page.size.width() - 1440 + 1);
        if (item.text.startsWith("word")) ++lines;
    }
    EXPECT_GT(lines, 5);
    // A Tab pasted into a text is laid out as a blank: measured, wrapped and drawn as one.
    m.paragraph("Closed\tall day");
    EXPECT_TRUE(findText(m, "Closed all day"));
    m.paragraph("first\nsecond");
    EXPECT_GT(findText(m, "second")->rect.top(), findText(m, "first")->rect.top());
    while (m.pageCount() < 3) m.paragraph("more");
    // The loop stops as soon as a third page exists, so the event has run once for each of the
    // three.
    EXPECT_EQ(events, 3);
    for (const Page& p : m.pages())
        for (const PageItem& item : p.items) EXPECT_LE(item.rect.bottom(), p.size.height() - p.marginBottom + 1);
}

// ---- RTF ----------------------------------------------------------------------------------

TEST(RtfWriter, EscapesTextAsRtfReadersExpect) {
    struct Case {
        QString text;
        QByteArray rtf;
    };
    const Case cases[] = {
        {"plain", "plain"},
        {"a\\b{c}", "a\\\\b\\{c\\}"},
        {"tab\there", "tab\\tab here"},
        {"one\r\ntwo\nthree", "one\\line two\\line three"},
        {QString::fromUtf8("Café"), "Caf\\u233?"},
        {QString::fromUtf8("€"), "\\u8364?"},
        {QString::fromUtf8("가"), "\\u-21504?"},
        {QString::fromUtf8("😀"), "\\u-10179?\\u-8704?"},
        {QString("bell\x07" "null") + QChar(0) + "x", "bellnullx"},
    };
    for (const Case& c : cases) EXPECT_EQ(RtfEscape(c.text), c.rtf) << c.text.toStdString();
}

TEST(RtfWriter, TheDocumentKeepsWidthsPageBreaksPaperMarginsAndHeading) {
    PageModel m;
    m.setPaperSize(9);
    m.setOrientation(PageOrientation::Landscape);
    m.setMarginLeft(".5in");
    m.setMarginRight(".5in");
    m.setHeadingFont({"Arial", 10, true});
    m.setHeading("date|Hotel {Grand}|Page: %d");
    int events = 0;
    // Counts before it writes, so the title carries the number of the page, and events ends as the
    // number of the last page.
    m.setPageEvent([&](PageModel& vp) { vp.paragraph(QStringLiteral("Title on page %1").arg(++events)); });
    m.startDoc();
    m.setFontBold(true);
    m.paragraph("Guest: O'Brien {VIP}");
    m.setFontBold(false);
    m.startTable();
    m.setTableCols(2);
    // Too many rows for one landscape page, so the layout breaks pages by itself besides the one
    // break asked for.
    m.setTableRows(60);
    m.setColWidth(1, "1.5in");
    m.setColWidth(2, "3in");
    m.setCellBold(CellSpan::row(1), true);
    m.setCellBackColor(CellSpan::cell(2, 2), QColor(255, 255, 192));
    m.setCellText(1, 1, "Name");
    m.setCellText(2, 2, "Smith, Jr.");
    m.setCellPicture(3, 1, picture(4, 4));
    m.endTable();
    m.newPage();
    m.paragraph("second page");
    m.endDoc();
    ASSERT_GT(m.pageCount(), 2) << "the table itself ran over a page";

    const QByteArray rtf = RtfDocument(m);
    EXPECT_TRUE(rtf.startsWith("{\\rtf1\\ansi"));
    EXPECT_TRUE(rtf.endsWith("}\n"));
    // Escaped braces are text and open no group, so they are taken off the count on each side.
    EXPECT_EQ(rtf.count('{') - rtf.count("\\{"), rtf.count('}') - rtf.count("\\}")) << "balanced groups";
    EXPECT_TRUE(rtf.contains("\\paperw16838\\paperh11906\\margl720\\margr720")) << "A4 landscape, half-inch sides";
    EXPECT_TRUE(rtf.contains("\\landscape"));
    // What follows the number is part of the match, so that a longer number beginning with 2160
    // does not pass.
    EXPECT_TRUE(rtf.contains("\\cellx2160\\") || rtf.contains("\\cellx2160\n")) << "1.5 in from the margin";
    // The second edge is 1.5 + 3 = 4.5 inches from the margin: 2160 + 4320 = 6480.
    EXPECT_TRUE(rtf.contains("\\cellx6480")) << "widths add up";
    EXPECT_TRUE(rtf.contains("Guest: O'Brien \\{VIP\\}"));
    // A run states bold, italic and underline each time, on or off, so nothing carries over from
    // the run before.
    EXPECT_TRUE(rtf.contains("\\b\\i0\\ul0 Guest")) << "bold run";
    EXPECT_TRUE(rtf.contains("Smith, Jr."));
    // The cell names its background by its place in the colour table, where the colour itself must
    // be found.
    EXPECT_TRUE(rtf.contains("\\clcbpat1"));
    EXPECT_TRUE(rtf.contains("\\red255\\green255\\blue192;"));
    // The goal sizes are in twips: 4 pixels * 15 = 60.
    EXPECT_TRUE(rtf.contains("{\\pict\\pngblip\\picw4\\pich4\\picwgoal60\\pichgoal60"));
    EXPECT_TRUE(rtf.contains("{\\header "));
    EXPECT_TRUE(rtf.contains("Hotel \\{Grand\\}"));
    // "%d" becomes a PAGE field, because the word processor breaks the pages itself and its
    // numbers may differ from the layout's.
    EXPECT_TRUE(rtf.contains("Page: {\\field{\\*\\fldinst PAGE}"));
    EXPECT_EQ(rtf.count("\\page\n"), 1) << "the explicit break only; the layout's own breaks are the word processor's";
    EXPECT_EQ(rtf.count("\\row\n"), 60 + 0) << "every table row";
    EXPECT_TRUE(rtf.contains("Title on page 1")) << "the page event's text of the first page";
    // The page begun by newPage is the last one, so its title carries the final value of events.
    EXPECT_TRUE(rtf.contains(QStringLiteral("Title on page %1").arg(events).toUtf8())) << "and of the explicit new page";
    EXPECT_EQ(rtf.count("Title on page"), 2) << "none at the breaks inside the table";
    EXPECT_LT(rtf.indexOf("Smith, Jr."), rtf.indexOf("second page"));
}

TEST(RtfWriter, TheExportIsWrittenWhenTheDocumentEndsAndAFailedWriteIsAnError) {
    QTemporaryDir dir;
    PageModel m;
    m.setExportFormat(ExportFormat::Rtf);
    m.setExportFile(dir.filePath("Export.rtf"));
    m.startDoc();
    m.paragraph("exported");
    // The file is written by endDoc, not as the text arrives.
    EXPECT_FALSE(QFile::exists(dir.filePath("Export.rtf")));
    m.endDoc();
    EXPECT_TRUE(readFile(dir.filePath("Export.rtf")).contains("exported"));

    // No such folder exists, so the file cannot be written.
    m.setExportFile(dir.filePath("missing/folder/Export.rtf"));
    m.startDoc();
    m.paragraph("lost");
    try {
        m.endDoc();
        // Reached only if endDoc returned without throwing.
        FAIL() << "a failed export is not a success";
    } catch (const ProcError& e) {
        EXPECT_EQ(e.number(), 75);
    }
    // Unlike a soft failure this one is thrown to the caller, yet the model already counts the
    // document as ended.
    EXPECT_TRUE(m.docEnded()) << "the document itself is complete";
}

// ---- PDF ----------------------------------------------------------------------------------

TEST(PdfWriter, OnePdfPagePerPageOnItsOwnPaper) {
    QTemporaryDir dir;
    struct Case {
        int paper;
        PageOrientation orientation;
        int width, height; // points
    };
    // A point is 20 twips: 12240 / 20 = 612 and 15840 / 20 = 792. For paper 9 the sides are 595.3
    // and 841.9, hence the rounding in the checks.
    const Case cases[] = {
        {1, PageOrientation::Portrait, 612, 792},
        {1, PageOrientation::Landscape, 792, 612},
        {9, PageOrientation::Portrait, 595, 842},
        {7, PageOrientation::Portrait, 522, 756},
    };
    for (const Case& c : cases) {
        PageModel m;
        m.setPaperSize(c.paper);
        m.setOrientation(c.orientation);
        m.startDoc();
        for (int i = 0; i < 3; ++i) {
            if (i > 0) m.newPage();
            m.paragraph(QStringLiteral("page %1").arg(i + 1));
        }
        m.endDoc();
        // The two cases for paper 1 share a file name, so the second also shows that an existing
        // file is replaced.
        const QString path = dir.filePath(QStringLiteral("p%1.pdf").arg(c.paper));
        QString error;
        ASSERT_TRUE(WritePdf(m.pages(), path, &error)) << error.toStdString();
        // Latin-1 turns each byte into one character, so the binary parts of the file do no harm
        // to the search.
        const QString pdf = QString::fromLatin1(readFile(path));
        EXPECT_TRUE(pdf.startsWith("%PDF-"));
        EXPECT_EQ(pdf.count("/Type /Page\n"), 3) << c.paper;
        static const QRegularExpression mediaBox("/MediaBox \\[0 0 ([0-9.]+) ([0-9.]+)\\]");
        int boxes = 0;
        for (auto it = mediaBox.globalMatch(pdf); it.hasNext();) {
            const auto match = it.next();
            EXPECT_EQ(qRound(match.captured(1).toDouble()), c.width) << c.paper;
            EXPECT_EQ(qRound(match.captured(2).toDouble()), c.height) << c.paper;
            ++boxes;
        }
        EXPECT_EQ(boxes, 3) << c.paper;
    }
    // A failed write leaves no file behind and says why.
    QString error;
    EXPECT_FALSE(WritePdf({}, dir.filePath("no/such/folder/x.pdf"), &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(QFile::exists(dir.filePath("no/such/folder/x.pdf")));
}

// A document laid out straight into a PDF, page by page, writes the same file as the document
// held whole: the pages, their sizes as they change, the headings with their numbers and a table
// broken over pages. The pages handed on keep no items; a document of no page is one blank page.
TEST(PdfWriter, APdfStreamedAsThePagesFinishMatchesTheHeldDocument) {
    QTemporaryDir dir;
    // One routine lays out both models, so any difference in the files comes from the way they
    // were written.
    auto layOut = [](PageModel& m) {
        m.setHeading("Streamed|Middle|Page %d");
        m.startDoc();
        m.paragraph("Before the table");
        m.startTable();
        m.setTableCols(2);
        m.setTableRows(120);
        for (int r = 1; r <= 120; ++r) {
            m.setCellText(r, 1, QStringLiteral("Row%1").arg(r));
            m.setCellText(r, 2, QStringLiteral("Note of row %1").arg(r));
        }
        m.endTable();
        // Set between pages, so it acts on the page newPage opens and not on the table's last
        // page.
        m.setOrientation(PageOrientation::Landscape);
        m.newPage();
        m.paragraph("The last page");
        m.endDoc();
    };
    PageModel held;
    layOut(held);
    // Several pages are needed for the comparison to cover breaks inside the table.
    ASSERT_GE(held.pageCount(), 4);
    QString error;
    ASSERT_TRUE(WritePdf(held.pages(), dir.filePath("held.pdf"), &error)) << error.toStdString();

    PageModel streamed;
    PdfStream pdf(dir.filePath("streamed.pdf"));
    int handed = 0;
    // The sink gets each page when it is finished, in page order and with its items still there;
    // add must use them now, as the model drops them afterwards.
    streamed.setPageSink([&](const Page& page) {
        EXPECT_EQ(page.number, ++handed);
        EXPECT_FALSE(page.items.empty());
        pdf.add(page);
    });
    layOut(streamed);
    EXPECT_FALSE(QFile::exists(dir.filePath("streamed.pdf"))) << "nothing in place before the end";
    ASSERT_TRUE(pdf.finish(&error)) << error.toStdString();
    EXPECT_EQ(handed, held.pageCount());
    ASSERT_EQ(streamed.pageCount(), held.pageCount());
    for (const Page& page : streamed.pages()) {
        EXPECT_TRUE(page.items.empty()) << page.number;
        // Page numbers start at 1 and the list at 0. The heading can still be read from a page
        // whose items are gone.
        EXPECT_EQ(page.headingLines(2), held.pages()[size_t(page.number - 1)].headingLines(2));
    }
    // The "-" sends the text to standard output, which RunTool returns.
    const QString heldText = test::RunTool("pdftotext", {"-layout", dir.filePath("held.pdf"), "-"});
    EXPECT_TRUE(heldText.contains("Row120"));
    EXPECT_EQ(test::RunTool("pdftotext", {"-layout", dir.filePath("streamed.pdf"), "-"}), heldText);
    const QString heldPdf = QString::fromLatin1(readFile(dir.filePath("held.pdf")));
    const QString streamedPdf = QString::fromLatin1(readFile(dir.filePath("streamed.pdf")));
    // 792 by 612 points is the landscape page, the one whose size differs from the others.
    EXPECT_EQ(streamedPdf.count("/MediaBox [0 0 792 612]"), heldPdf.count("/MediaBox [0 0 792 612]"));
    EXPECT_EQ(streamedPdf.count("/Type /Page\n"), held.pageCount());

    PdfStream empty(dir.filePath("empty.pdf"));
    ASSERT_TRUE(empty.finish(&error)) << error.toStdString();
    EXPECT_EQ(QString::fromLatin1(readFile(dir.filePath("empty.pdf"))).count("/Type /Page\n"), 1);
    PdfStream nowhere(dir.filePath("no/such/folder/x.pdf"));
    // add gives no result to check; the trouble with the file is told by finish.
    nowhere.add(held.pages().front());
    EXPECT_FALSE(nowhere.finish(&error));
    EXPECT_FALSE(error.isEmpty());
}

// The PDF writer draws a plain line from its glyphs: it lands exactly where the painter's own
// text drawing puts it, pixel for pixel, in every face and size; lines it does not draw that way
// (shaped or right-to-left scripts, marks, characters another font supplies, underlines) are
// drawn as before.
TEST(PdfWriter, PlainLinesDrawnFromTheirGlyphsLandWhereTheTextWould) {
    PageModel m;
    m.setFontName("Arial");
    m.startDoc();
    // A mix on purpose: plain Latin, accents and signs, Greek, Russian and Armenian, then Arabic,
    // Japanese, a combining mark and a soft hyphen, and blanks at both ends, which would shift the
    // line if they were dropped.
    const QStringList lines = {
        QStringLiteral("Dinner for two at 19:30, table by the window - confirmed (ref. #4471)"),
        QStringLiteral("Café Zürich, naïve façade; Ærø, Łódź, Œuvre \u201cquoted\u201d \u2013 dash \u2026 \u20ac12"),
        QStringLiteral("Ελένη Παπαδοπούλου · Сергей Иванов · Հայերեն"),
        QStringLiteral("محمد عبد الله"), QStringLiteral("山田 太郎"), QStringLiteral("e\u0301 and soft\u00adhyphen"),
        QStringLiteral("   leading and trailing spaces   ")};
    for (const char* face : {"Arial", "Times New Roman", "Courier New"})
        for (double size : {8.0, 10.0, 14.5})
            for (int style = 0; style < 4; ++style) {
                m.setFontName(face);
                m.setFontSize(size);
                // The two low bits of style give the four faces: 0 plain, 1 bold, 2 italic, 3
                // both.
                m.setFontBold(style & 1);
                m.setFontItalic(style & 2);
                // Underlines one of the twelve size and style pairs in each face, enough to send
                // some plain lines to the painter.
                m.setFontUnderline(size == 14.5 && style == 0);
                for (const QString& line : lines) m.paragraph(line);
            }
    m.endDoc();
    ASSERT_GE(m.pageCount(), 2);
    int drawnByGlyphs = 0, leftToThePainter = 0;
    for (const Page& page : m.pages()) {
        // Ten twips to a dot: letter paper becomes 1224 by 1584 dots.
        const QSize size(int(page.size.width() / 10), int(page.size.height() / 10)); // 144 dots an inch
        QImage byText(size, QImage::Format_RGB32), byGlyphs(size, QImage::Format_RGB32);
        byText.fill(Qt::white);
        byGlyphs.fill(Qt::white);
        {
            // The block ends the painter before the image is compared; a QPainter must be done
            // with its image first.
            QPainter painter(&byText);
            RenderPage(painter, page, QRectF(QPointF(0, 0), QSizeF(size)));
        }
        {
            QPainter painter(&byGlyphs);
            pagelayout::PlainGlyphs glyphs;
            pagelayout::RenderPageGlyphs(painter, page, QRectF(QPointF(0, 0), QSizeF(size)), glyphs);
            // The count draws each text a second time, so it goes to a scratch image and leaves
            // the compared one untouched.
            QImage scratch(8, 8, QImage::Format_RGB32);
            QPainter probe(&scratch);
            // draw tells whether it could draw the item from its glyphs; a false means the
            // painter's own text drawing is needed.
            for (const PageItem& item : page.items)
                if (item.kind == PageItem::Text) ++(glyphs.draw(probe, item) ? drawnByGlyphs : leftToThePainter);
        }
        EXPECT_TRUE(byText == byGlyphs) << "page " << page.number;
    }
    // Both counts must be above zero, or the equal images would say nothing about one of the two
    // ways.
    EXPECT_GT(drawnByGlyphs, 0);
    EXPECT_GT(leftToThePainter, 0);
}

// Names in other scripts print with the fonts that can draw them and come back from the PDF:
// Japanese, Korean, Chinese, Arabic, Hebrew, Greek, Russian and Thai, in a paragraph and in
// table cells; Arabic and
// Hebrew come back in reading order once the presentation forms and direction marks of the
// PDF's text are read as letters.
TEST(PdfWriter, NamesInOtherScriptsComeBackFromThePdf) {
    const QStringList names = {QStringLiteral("山田 太郎"), QStringLiteral("김민준"), QStringLiteral("王小明"),
                               QStringLiteral("محمد عبد الله"), QStringLiteral("דוד כהן"),
                               QStringLiteral("Ελένη Παπαδοπούλου"), QStringLiteral("Сергей Иванов"),
                               QStringLiteral("สมชาย ใจดี")};
    QTemporaryDir dir;
    PageModel m;
    m.setFontName("Arial");
    m.startDoc();
    // The font asked for stays Arial throughout; the other scripts depend on fallback fonts.
    m.paragraph(QStringLiteral("Guests: ") + names.join(QStringLiteral(", ")));
    m.startTable();
    m.setTableCols(2);
    m.setTableRows(int(names.size()));
    m.setColWidth(1, "1.5in");
    m.setColWidth(2, "3in");
    // The list counts from 0 and the table from 1.
    for (int r = 0; r < names.size(); ++r) {
        m.setCellText(r + 1, 1, "Guest Name:");
        m.setCellText(r + 1, 2, names[r]);
    }
    m.endTable();
    m.endDoc();
    const QString path = dir.filePath("names.pdf");
    QString error;
    ASSERT_TRUE(WritePdf(m.pages(), path, &error)) << error.toStdString();
    const QString text = test::PdfReadable(test::RunTool("pdftotext", {"-layout", path, "-"}));
    for (const QString& name : names) {
        // The name must stand on the same line as its label and be the last thing there, so a name
        // with its words swapped or cut does not pass.
        EXPECT_TRUE(text.contains(QRegularExpression("Guest Name:\\s+" + QRegularExpression::escape(name) + "\\s*$",
                                                     QRegularExpression::MultilineOption)))
            << name.toStdString() << "\n" << text.toStdString();
        // once in the paragraph, which may wrap between a name's words, and once in its cell
        EXPECT_EQ(text.simplified().count(name), 2) << name.toStdString() << "\n" << text.toStdString();
    }
}

// Emoji a user typed (a guest's name, a note) show and print as typed: the font the desk falls
// back to for them draws each one as an outline (a real glyph, not the missing-glyph box, and no
// colour bitmap, which the PDF writer cannot embed and leaves blank), that font is embedded in the
// PDF, and the page read back draws them. (The PDF's text map holds the first plane only, so
// pdftotext gives back the emoji of the first plane and leaves the others out.)
TEST(PdfWriter, EmojiPrintFromAFontThatDrawsThem) {
    const QStringList texts = {QStringLiteral("Ana \U0001F600"), QStringLiteral("\U0001F382 Birthday dinner"),
                               QStringLiteral("Wine \U0001F377 and coffee \u2615"),
                               QStringLiteral("\U0001F44D \U0001F697 \u2764")};
    QStringList families;
    for (const QString& text : texts) {
        // Both the page model's default font and the application's are tried, since each may fall
        // back to a different font.
        for (const QFont& font : {FontSpec{}.toFont(), QFont()}) {
            QTextLayout layout(text, font);
            // Glyph runs exist only once the layout has a line and has been ended.
            layout.beginLayout();
            layout.createLine();
            layout.endLayout();
            // Fallback splits a line into runs, each with the one font that really draws it.
            for (const QGlyphRun& run : layout.glyphRuns()) {
                const QRawFont raw = run.rawFont();
                for (const quint32 glyph : run.glyphIndexes()) {
                    // Glyph 0 is the box a font shows for a character it lacks.
                    EXPECT_NE(glyph, 0u) << text.toStdString() << " in " << raw.familyName().toStdString();
                    // A blank has no outline either, so it must not reach the next check.
                    if (raw.boundingRect(glyph).isEmpty()) continue; // a blank
                    EXPECT_FALSE(raw.pathForGlyph(glyph).isEmpty())
                        << text.toStdString() << ": " << raw.familyName().toStdString() << " has no outline";
                }
                if (!families.contains(raw.familyName())) families << raw.familyName();
            }
        }
    }
    QTemporaryDir dir;
    // Returns the path of the file written. It uses EXPECT rather than ASSERT because the fatal
    // form returns without a value and cannot stand in a function that gives one back.
    const auto write = [&](const QString& name, const QStringList& paragraphs, double size = 10) {
        PageModel m;
        m.setFontSize(size);
        m.startDoc();
        for (const QString& p : paragraphs) m.paragraph(p);
        m.endDoc();
        const QString path = dir.filePath(name + ".pdf");
        QString error;
        EXPECT_TRUE(WritePdf(m.pages(), path, &error)) << error.toStdString();
        return path;
    };
    const QString all = write("all", texts);
    const QString fonts = test::RunTool("pdffonts", {all});
    // Font names in a PDF hold no blanks, so they are taken out of the family name before the
    // search.
    for (const QString& family : families)
        EXPECT_TRUE(fonts.contains(QString(family).remove(QLatin1Char(' ')))) << family.toStdString() << "\n" << fonts.toStdString();
    const QString text = test::RunTool("pdftotext", {"-layout", all, "-"});
    EXPECT_EQ(text.count(QStringLiteral("coffee \u2615")), 1) << text.toStdString();
    EXPECT_EQ(text.count(QStringLiteral("\u2764")), 1) << text.toStdString();
    // A page of emoji beyond the first plane alone: read back, it holds their ink.
    const QString beyond = write("beyond", {QStringLiteral("\U0001F600 \U0001F382 \U0001F377 \U0001F44D \U0001F697")}, 24);
    // Draws the page in grey at 100 dots an inch into a file named after the prefix with "-1.pgm"
    // added.
    test::RunTool("pdftoppm", {"-gray", "-r", "100", beyond, dir.filePath("beyond")});
    const QImage page(dir.filePath("beyond-1.pgm"));
    ASSERT_FALSE(page.isNull());
    // Counts the dark dots; the text map cannot show these emoji, so their ink is the evidence.
    int ink = 0;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x) ink += qGray(page.pixel(x, y)) < 128;
    EXPECT_GT(ink, 400) << "the emoji drew nothing";
}

// A word wider than its column breaks between characters as a reader sees them: never inside
// a character of two UTF-16 units, nor between a letter and its marks.
TEST(PageModel, AWordTooWideBreaksBetweenWholeCharacters) {
    // Three characters in five UTF-16 units: a pair of surrogates, an "e" with its accent, and one
    // plain unit. Forty times over that is 200 units with no blank to break at.
    const QString word = QString(QStringLiteral("\U00020BB7e\u0301\u5C71")).repeated(40);
    PageModel m;
    m.startDoc();
    m.startTable();
    m.setTableCols(1);
    m.setTableRows(1);
    // .6in is 864 twips, room for a few characters, so the many breaks fall at different places in
    // the pattern.
    m.setColWidth(1, ".6in");
    m.setCellText(1, 1, word);
    m.endTable();
    QString joined;
    int lines = 0;
    for (const PageItem& i : m.pages()[0].items)
        if (i.kind == PageItem::Text) {
            ++lines;
            // A break inside a surrogate pair would leave half of it at the end of one line and
            // half at the start of the next, and neither is valid UTF-16.
            EXPECT_TRUE(i.text.isValidUtf16()) << lines;
            EXPECT_FALSE(i.text.startsWith(QChar(0x0301))) << "a mark stays with its letter";
            joined += i.text;
        }
    EXPECT_GT(lines, 1);
    // Nothing is dropped, repeated or added at the breaks, not even a hyphen.
    EXPECT_EQ(joined, word);
}
