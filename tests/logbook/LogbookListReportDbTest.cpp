// The main window's logbook list on the report printer: the rest of the notes read in batches
// and a page of the list at a time from the logbook the list shows, the table's header and rows (check marks, whole notes, line
// breaks, the confirmation number, element mode, masked card numbers), the RTF run into
// "Export.rtf", a two-page PDF read back and "Create PDF" laying the list out straight into
// its file.
#include "app/AppState.h"
#include "app/OptionKeys.h"
#include "app/OptionState.h"
#include "logbook/LogbookEntries.h"
#include "logbook/LogbookListReportUi.h"
#include "logbook/LogbookSeed.h"
#include "platform/PageModel.h"
#include "printing/PrintWindowUi.h"
#include "requests/LogbookPrints.h"
#include "support/PrintFixture.h"

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QRegularExpression>
#include <algorithm>
#include <stdexcept>

using namespace brv;

namespace {

const QStringList kHeadings = {"Last Name", "First Name", "Room #", "Category", "Notify", "Refer Date", "Time",
                               "Who", "Description", "", "0", "Sort Date", "Entered By", "Complete",
                               "Arrival Date", "Sort Refer Date", "Sort Refer Time", "ContactID"};
const QStringList kPrintedHeadings = {"Done", "Last Name", "First Name", "Room #", "Category", "Refer Date", "Time",
                                      "Who", "Description"};

class LogbookListReportTest : public test::PrintFixture {
protected:
    void SetUp() override {
        PrintFixture::SetUp();
        App().Options.ReportPaperSize = 1;
    }

    // A row of the list as the main window fills it.
    static LogbookListPrintRow row(qint32 logId, const QString& note, bool complete, const QString& last = "Smith") {
        QStringList cells(kHeadings.size());
        cells[0] = last, cells[1] = "Ann", cells[2] = "512", cells[3] = "Dining", cells[4] = "Called";
        cells[5] = "2026/12/14", cells[6] = "19:30", cells[7] = "JD", cells[8] = note;
        cells[10] = QString::number(logId), cells[13] = complete ? "True" : "False";
        return {logId, cells};
    }
    static LogbookListPrint list(std::vector<LogbookListPrintRow> rows, const QString& whichLog = "Current") {
        LogbookListPrint l;
        l.criteria = "Where Category is Dining";
        l.whichLog = whichLog;
        l.headings = kHeadings;
        l.rows = std::move(rows);
        return l;
    }

    void request(const LogbookListPrint& value, std::function<void(PrintWindowBase&)> handler,
                 const QString& caption = "Logbook List") {
        EXPECT_TRUE(PrintFixture::request(rpt::obj::PrintLogbookList, value, handler, caption));
    }
    static const TableData* lastTable(const PageModel& vp) {
        const auto tables = test::FlowTables(vp);
        return tables.empty() ? nullptr : tables.back();
    }
};

} // namespace

TEST_F(LogbookListReportTest, TheRestOfTheNotesIsReadInBatchesFromTheLogbookNamed) {
    test::LogbookSeed seed(conn);
    const qint32 longNote = seed.entry({{"LastName", "Long"}});
    const qint32 shortNote = seed.entry({{"LastName", "Short"}});
    seed.notePiece(longNote, 2, " and the rest.");
    seed.notePiece(longNote, 1, "The second piece");
    const qint32 archived = seed.archived(9001);
    seed.notePiece(archived, 1, "From the archive", true);

    // More entries than one batch holds, the long one listed twice.
    std::vector<qint32> ids{longNote, shortNote, archived};
    for (qint32 id = 20000; id < 20700; ++id) ids.push_back(id);
    ids.push_back(longNote);
    struct Case {
        QString whichLog;
        QHash<qint32, QString> texts;
    };
    for (const Case& c : {Case{"Current", {{longNote, "The second piece and the rest."}}},
                          Case{"Archive", {{archived, "From the archive"}}}}) {
        EXPECT_EQ(GetTheLogTexts(ids, c.whichLog), c.texts) << c.whichLog.toStdString();
        EXPECT_EQ(GetTheLogTexts({shortNote}, c.whichLog), (QHash<qint32, QString>{})) << "an entry without any";
    }
    EXPECT_TRUE(GetTheLogTexts({}, "Current").isEmpty());

    // A page of the list at a time, in its order: each page gets the rests of its own entries,
    // the long note again in the last page, where it is listed once more.
    std::vector<std::pair<size_t, QHash<qint32, QString>>> pages;
    ForEachLogTextPage(ids, "Current", 300,
                       [&](size_t first, const QHash<qint32, QString>& rests) { pages.push_back({first, rests}); });
    const QHash<qint32, QString> longRest{{longNote, "The second piece and the rest."}};
    EXPECT_EQ(pages, (std::vector<std::pair<size_t, QHash<qint32, QString>>>{{0, longRest}, {300, {}}, {600, longRest}}));
    EXPECT_TRUE(ui->messages.empty()) << ui->texts().join('\n').toStdString();

    // A table that cannot be read (dropped by hand, the failure being what is tested): one box,
    // and no page gets a rest.
    execute("DROP TABLE LogTextArch");
    pages.clear();
    ForEachLogTextPage(ids, "Archive", 300,
                       [&](size_t first, const QHash<qint32, QString>& rests) { pages.push_back({first, rests}); });
    EXPECT_EQ(pages, (std::vector<std::pair<size_t, QHash<qint32, QString>>>{{0, {}}, {300, {}}, {600, {}}}));
    EXPECT_EQ(ui->messages.size(), 1u) << ui->texts().join('\n').toStdString();
}

TEST_F(LogbookListReportTest, EachRowPrintsItsCheckMarkAndWholeNote) {
    test::LogbookSeed seed(conn);
    const qint32 current = seed.entry({{"LastName", "Current"}});
    seed.notePiece(current, 1, "; the rest of it\r\nend  ");
    const qint32 archived = seed.archived(current + 500);
    seed.notePiece(archived, 1, " and the archived rest");
    seed.notePiece(archived, 1, " from the archive", true);

    const QString first = QString(250, 'a') + " kept";
    struct Case {
        const char* what;
        LogbookListPrint value;
        bool printId, element, cardProtection;
        int rows;
        bool check;       // a check mark in the first data row
        QString described;  // the first data row's description
    };
    auto element = [](LogbookListPrint l) {
        l.elementMode = true;
        return l;
    };
    const Case cases[] = {
        {"header only", list({}), true, false, false, 1, false, {}},
        {"long note whole, CR LF and blanks", list({row(current, "  " + first + "\r\nline", true)}), false, false, false, 2,
         true, first + "\nline; the rest of it\nend"},
        {"not complete", list({row(current, "Note", false)}), false, false, false, 2, false, "Note; the rest of it\nend"},
        {"confirmation number", list({row(current, "Note", true)}), true, false, false, 2, true,
         QString("Our Confirmation Number: %1\nNote; the rest of it\nend").arg(current)},
        {"element mode", element(list({row(current, "Window table", true)})), false, true, false, 2, true, "Window table"},
        {"archive", list({row(archived, "Note", false)}, "Archive"), false, false, false, 2, false,
         "Note from the archive"},
        {"card masked", list({row(0, "Card 4111 1111 1111 1111", false)}), false, false, true, 2, false,
         "Card xxxxxxxxxxxx1111"},
    };
    for (const Case& c : cases) {
        setOption(opt::PrintMasterID, c.printId);
        protectCards(c.cardProtection);
        request(c.value, [&](PrintWindowBase& w) {
            ASSERT_EQ(w.doc().pageCount(), 1) << c.what;
            EXPECT_EQ(w.doc().pages()[0].orientation, PageOrientation::Landscape) << c.what;
            const QStringList texts = test::BodyTexts(w.doc().pages()[0]);
            EXPECT_EQ(texts.mid(0, 2), (QStringList{"Concierge Logbook List - Using " + c.value.whichLog + " File",
                                                    "Where Category is Dining"}))
                << c.what;
            const TableData* t = lastTable(w.doc());
            ASSERT_TRUE(t) << c.what;
            ASSERT_EQ(t->rows, c.rows) << c.what;
            ASSERT_EQ(t->cols, 9) << c.what;
            EXPECT_EQ(t->border, TableBorder::None) << c.what;
            EXPECT_EQ(test::TableRow(*t, 0), kPrintedHeadings) << c.what << ": the Notify column never prints";
            for (int col = 0; col < 9; ++col) EXPECT_EQ(t->cell(0, col).bold, std::optional<bool>(true)) << c.what;
            EXPECT_TRUE(t->cell(0, 0).picture.isNull()) << c.what;
            if (c.rows < 2) return;
            EXPECT_EQ(test::TableRow(*t, 1).mid(1, 7),
                      (QStringList{c.value.rows[0].cells[0], "Ann", "512", "Dining", "2026/12/14", "19:30", "JD"}))
                << c.what;
            EXPECT_EQ(!t->cell(1, 0).picture.isNull(), c.check) << c.what;
            EXPECT_EQ(t->cell(1, 0).text, "") << c.what;
            EXPECT_EQ(t->cell(1, 8).text, c.described) << c.what;
            EXPECT_EQ(test::Pictures(w.doc().pages()[0]).size(), c.check ? 1u : 0u) << c.what;
        });
    }
    EXPECT_TRUE(ui->messages.empty()) << ui->texts().join('\n').toStdString();
}

TEST_F(LogbookListReportTest, CreateRtfWritesTheTableWithItsCheckMarksAfterABlankLine) {
    const LogbookListPrint value =
        list({row(1, "First", true), row(2, "Second", false), row(3, "Third", true)});
    request(value, [&](PrintWindowBase& w) {
        ASSERT_TRUE(w.cmdRTF && !w.cmdRTF->isHidden());
        EXPECT_NE(w.doc().flow().at(2).kind, FlowBlock::Paragraph) << "no blank line outside RTF";
        w.cmdRTF_Click();
        const auto& flow = w.doc().flow();
        // The titles, the blank line, then the table.
        ASSERT_EQ(flow.size(), 4u);
        EXPECT_EQ(flow[2].runs.at(0).text, " ");
        EXPECT_EQ(flow[3].kind, FlowBlock::Table);
        EXPECT_TRUE(w.doc().exportFile().isEmpty()) << "the export is switched off again";
    });
    const QString rtfPath = QDir(App().WorkFolder).filePath("Export.rtf");
    QFile rtf(rtfPath);
    ASSERT_TRUE(rtf.open(QIODevice::ReadOnly));
    const QByteArray text = rtf.readAll();
    EXPECT_TRUE(text.contains("Third"));
    EXPECT_EQ(text.count("\\trowd\\trgaph60"), 4) << "the table: its header and three rows";
    EXPECT_EQ(text.count("{\\pict"), 2) << "one check mark per completed entry";
    ASSERT_FALSE(ui->opened.empty());
    EXPECT_EQ(ui->opened.back(), rtfPath);
}

TEST_F(LogbookListReportTest, ATwoPageListReadsBackFromItsPdfWithTitlesAndCheckMarks) {
    std::vector<LogbookListPrintRow> rows;
    int checks = 0;
    for (int r = 1; r <= 40; ++r) {
        rows.push_back(row(r, QStringLiteral("Dinner for %1 at the corner table").arg(r), r % 3 == 0,
                           QStringLiteral("Guest%1").arg(r)));
        checks += r % 3 == 0;
    }
    const QString pdf = QDir(App().WorkFolder).filePath("Logbook List.pdf");
    request(list(rows), [&](PrintWindowBase& w) {
        ASSERT_EQ(w.doc().pageCount(), 2);
        w.cmdPDF_Click(0);
    });
    QStringList lines;
    for (const QString& line : test::RunTool("pdftotext", {"-layout", pdf, "-"}).split('\n'))
        if (!line.trimmed().isEmpty()) lines << line.simplified();
    EXPECT_EQ(lines.filter("Concierge Logbook List - Using Current File").size(), 2);
    EXPECT_EQ(lines.filter("Where Category is Dining").size(), 2);
    EXPECT_EQ(lines.filter("Guest40").size(), 1);
    // "pdfimages -list": a line per image drawn (type "image"; its transparency is a line of its own).
    int images = 0;
    for (const QString& line : test::RunTool("pdfimages", {"-list", pdf}).split('\n'))
        images += line.simplified().section(' ', 2, 2) == "image";
    EXPECT_EQ(images, checks);
}

// A long list laid out straight into a PDF, page by page, reads back whole: every row once and
// the titles on every page.
TEST_F(LogbookListReportTest, ALongListStreamedToPdfReadsBackWithEveryRowAndTitle) {
    constexpr int kRows = 1500;
    std::vector<LogbookListPrintRow> rows;
    for (int r = 1; r <= kRows; ++r)
        rows.push_back(row(r, QStringLiteral("Dinner for %1 at the corner table").arg(r), r % 2 == 0,
                           QStringLiteral("Guest%1x").arg(r)));
    const QString pdf = QDir(App().WorkFolder).filePath("Long List.pdf");
    int pages = 0;
    request(list(rows), [&](PrintWindowBase& w) {
        PdfStream stream(pdf);
        w.doc().setPageSink([&](const Page& page) { stream.add(page); });
        w.RunReport(QStringLiteral("PrintLogbookList"));
        w.doc().setPageSink({});
        QString error;
        ASSERT_TRUE(stream.finish(&error)) << error.toStdString();
        pages = w.doc().pageCount();
    });
    ASSERT_GT(pages, 30);
    const QString text = test::RunTool("pdftotext", {"-layout", pdf, "-"});
    EXPECT_EQ(text.count("Concierge Logbook List - Using Current File"), pages);
    EXPECT_EQ(text.count("Where Category is Dining"), pages);
    EXPECT_EQ(text.count("\f"), pages);
    static const QRegularExpression guest("Guest(\\d+)x");
    std::vector<int> seen(kRows + 1);
    for (auto it = guest.globalMatch(text); it.hasNext();) ++seen[size_t(it.next().captured(1).toInt())];
    for (int r = 1; r <= kRows; ++r) EXPECT_EQ(seen[size_t(r)], 1) << "row " << r;
}

// "Create PDF" lays the list out again straight into its file: the pages of that run are
// handed to the file as they are finished, never all held, the preview keeps its own, and the
// file reads as the preview's pages would. A run that fails leaves no file.
TEST_F(LogbookListReportTest, CreatePdfLaysTheListOutStraightIntoItsFileAsThePreviewShowsIt) {
    test::LogbookSeed seed(conn);
    const qint32 noted = seed.entry({{"LastName", "Noted"}});
    seed.notePiece(noted, 1, " and the rest of the note");
    std::vector<LogbookListPrintRow> rows{row(noted, "First part", true, "Guest0x")};
    for (int r = 1; r <= 120; ++r)
        rows.push_back(row(20000 + r, QStringLiteral("Dinner for %1 at the corner table").arg(r), r % 4 == 0,
                           QStringLiteral("Guest%1x").arg(r)));
    // Whether each run of the routine ended holding its pages' contents.
    std::vector<bool> held;
    bool failSecondRun = false;
    RegisterReport(rpt::obj::PrintLogbookList, [&](PrintWindowBase& w, const LogbookListPrint& value) {
        if (failSecondRun && !held.empty()) throw std::runtime_error("laid out again");
        PrintLogbookList(w, value);
        const auto& pages = w.doc().pages();
        held.push_back(std::any_of(pages.begin(), pages.end(), [](const Page& p) { return !p.items.empty(); }));
    });
    const QString pdf = QDir(App().WorkFolder).filePath("Logbook List.pdf");
    const QString fromPreview = QDir(App().WorkFolder).filePath("preview.pdf");
    int pages = 0;
    request(list(rows), [&](PrintWindowBase& w) {
        pages = w.doc().pageCount();
        QString error;
        ASSERT_TRUE(WritePdf(w.doc().pages(), fromPreview, &error)) << error.toStdString();
        w.cmdPDF_Click(0);
        EXPECT_EQ(w.doc().pageCount(), pages) << "the preview keeps its pages";
        EXPECT_FALSE(w.doc().pages().back().items.empty());
    });
    ASSERT_GT(pages, 3);
    EXPECT_EQ(held, (std::vector<bool>{true, false})) << "the PDF's run hands its pages on";
    const QString text = test::RunTool("pdftotext", {"-layout", pdf, "-"});
    EXPECT_EQ(text, test::RunTool("pdftotext", {"-layout", fromPreview, "-"}));
    EXPECT_EQ(text.count("Concierge Logbook List - Using Current File"), pages);
    EXPECT_TRUE(text.contains("First part and the rest of the note"));
    EXPECT_EQ(test::RunTool("pdfimages", {"-list", pdf}), test::RunTool("pdfimages", {"-list", fromPreview}));
    ASSERT_FALSE(ui->messages.empty());
    EXPECT_EQ(ui->messages.back().text, "PDF Created as: " + QDir::toNativeSeparators(pdf));

    QFile::remove(pdf);
    held.clear();
    failSecondRun = true;
    ui->messages.clear();
    request(list(rows), [&](PrintWindowBase& w) { w.cmdPDF_Click(0); });
    EXPECT_FALSE(QFile::exists(pdf));
    ASSERT_EQ(ui->messages.size(), 2u) << ui->texts().join('\n').toStdString();
    EXPECT_TRUE(ui->messages[0].text.startsWith("Error: ")) << "the routine's own box";
    EXPECT_TRUE(ui->messages[1].text.startsWith("The PDF file could not be written."));
}

// A report that "Create RTF" never runs again is not run again for its PDF either (its routine
// may do more than lay out, as the bulk confirmations do): the file holds the preview's pages.
TEST_F(LogbookListReportTest, CreatePdfOfAReportThatIsNeverRunAgainWritesThePreviewsPages) {
    int runs = 0;
    RegisterReport(rpt::obj::PrintLogbookEntry, [&](PrintWindowBase& w, const EntryPrint&) {
        ++runs;
        RunOnReportPaper(w, [](PageModel& vp) { vp.paragraph("The entry, laid out once"); });
    });
    EXPECT_TRUE(PrintFixture::request(rpt::obj::PrintLogbookEntry, EntryPrint{},
                                      [](PrintWindowBase& w) { w.cmdPDF_Click(0); }, "Entry"));
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(test::RunTool("pdftotext", {QDir(App().WorkFolder).filePath("Entry.pdf"), "-"})
                    .contains("The entry, laid out once"));
}
