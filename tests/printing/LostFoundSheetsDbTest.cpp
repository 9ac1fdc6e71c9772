// The lost-and-found sheets on the letterhead printer, from the values their windows hand
// over: the found item's sheet with its measures on Letter paper, its tag or ID and its
// photograph (or none), and the acknowledgement of a return with empty owner boxes and the
// logo on or off; the found item's sheet as a reader sees its PDF.
#include "app/AppState.h"
#include "app/OptionState.h"
#include "platform/PageModel.h"
#include "printing/PrintWindowUi.h"
#include "requests/LostFoundPrints.h"
#include "support/PrintFixture.h"

#include <QFile>
#include <QImage>
#include <QPushButton>
#include <QRegularExpression>

using namespace brv;

namespace {

// The sheets are requested with the base fixture's request and measured item by item in the page
// model, in twips, 1440 to the inch. SetUp fixes the letterhead options that these measures depend
// on, the builders supply a found and a returned item, and two lookups pick drawn items out of the
// model. What they return points into that model, so it is used only inside the handler. Later
// tests look for overlaps instead of exact places, so that long values can move the rows.
class LostFoundSheetsTest : public test::PrintFixture {
protected:
    void SetUp() override {
        PrintFixture::SetUp();
        App().Options.LetterheadPaperSize = 1;
        // The margins are in inches and unequal, so a sheet that centres on the page can be told
        // from one that centres between the margins.
        App().Options.LetterheadMargins = {1, 0.9, 1.5, 1};
        // The first two numbers are the logo's left and top in inches: 0.5 and 0.2 give the 720
        // and 288 twips checked below.
        App().Options.LogoPlacement = {0.5, 0.2, 1};
        App().Options.LetterFontName = "Arial";
        App().Options.LetterFontSize = "10";
    }

    // The caller picks the shape, since what matters is how pictures of different proportions are
    // fitted. The file goes into the fixture's work folder.
    QString savePicture(const QString& name, int width, int height) {
        const QString path = work.filePath(name);
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(Qt::darkGreen);
        EXPECT_TRUE(image.save(path, "PNG"));
        return path;
    }

    // Both the tag and the ID are filled in, so a test can see which one the sheet chooses.
    // tagShown keeps its default, which the first test expects to show the tag.
    static FoundItemPrint umbrella() {
        FoundItemPrint item;
        item.tagNumber = "T-17";
        item.itemId = "42";
        item.foundDate = "12/1/2026";
        item.category = "Umbrellas";
        item.description = "Black umbrella";
        item.whereFound = "Lobby";
        item.roomNumber = "1205";
        item.storage = "Shelf 3";
        item.finder = "Ann Lee";
        item.value = "25.00";
        return item;
    }

    // The work phone and the other phone are left unset, so even a complete report has two owner
    // rows that must print with an empty value.
    static MatchedItemPrint ring() {
        MatchedItemPrint item;
        item.description = "Gold ring";
        item.category = "Jewelry";
        item.whereLost = "Pool";
        item.dateLost = "11/30/2026";
        item.lostValue = "300.00";
        item.finder = "Ann Lee";
        item.firstName = "Olga";
        item.lastName = "Berg";
        item.address = "1 Main St";
        item.city = "Ghent";
        item.state = "OV";
        item.postalCode = "9000";
        item.homePhone = "555-0100";
        item.email = "olga@example.org";
        return item;
    }

    // Goes through the pages in order and keeps each page's drawing order. The pointers lead into
    // the model and are good only as long as it is.
    static std::vector<const PageItem*> items(const PageModel& m, PageItem::Kind kind) {
        std::vector<const PageItem*> out;
        for (const Page& p : m.pages())
            for (const PageItem& i : p.items)
                if (i.kind == kind) out.push_back(&i);
        return out;
    }
    // Gives the first match in drawing order, or null when there is none. Spaces in the start
    // count: this sheet writes "Signature: " with one space, the acknowledgement with two.
    static const PageItem* text(const PageModel& m, const QString& start) {
        for (const PageItem* i : items(m, PageItem::Text))
            if (i->text.startsWith(start)) return i;
        return nullptr;
    }
};

} // namespace

TEST_F(LostFoundSheetsTest, TheFoundItemSheetFillsALetterPageWithTheWorkedMeasures) {
    // The letterhead's margins and logo are not the sheet's.
    QImage logo(40, 20, QImage::Format_RGB32);
    logo.fill(Qt::red);
    // The format is named because the suffix would ask for GIF, which Qt can read but not write.
    ASSERT_TRUE(logo.save(App().DatabaseFolder + "picBVLogo.gif", "PNG"));
    // The logo is there and switched on, so finding a single picture later proves that this sheet
    // leaves it out.
    App().Options.UseLHLogoFlag = true;
    FoundItemPrint item = umbrella();
    item.photoPath = savePicture("umbrella.png", 30, 10);
    EXPECT_TRUE(request(rpt::lh::PrintFoundItem, item, [](PrintWindowBase& w) {
        const PageModel& m = w.doc();
        ASSERT_EQ(m.pageCount(), 1);
        // isVisibleTo asks whether the button would show within its window, so the answer doesn't
        // depend on the window itself being on screen.
        EXPECT_FALSE(w.cmdRTF->isVisibleTo(&w));
        // The item's eight rows as two tables, the photograph's place beside the last five.
        const std::vector<const TableData*> tables = test::FlowTables(m);
        ASSERT_EQ(tables.size(), 3u);
        const TableData& upper = *tables[0];
        const TableData& beside = *tables[1];
        for (const TableData* t : {&upper, &beside}) {
            // 2016 + 3024 + 5040 is 10080, which is Letter's 12240 less 1080 on either side.
            EXPECT_EQ(t->colWidths, (std::vector<double>{2016, 3024, 5040}));
            EXPECT_EQ(t->rowHeight, 824);
            EXPECT_FALSE(t->exactRowHeight) << "a row grows with a long value";
            // 1080 is three quarters of an inch. The letterhead's left margin of one inch would
            // have given 1440.
            EXPECT_EQ(t->left, 1080);
            EXPECT_EQ(t->border, TableBorder::None);
        }
        EXPECT_EQ(upper.rows, 3);
        EXPECT_EQ(beside.rows, 5);
        EXPECT_EQ(test::TableRow(upper, 0), (QStringList{"Found Item Details", "", ""}));
        EXPECT_EQ(test::TableRow(upper, 1), (QStringList{"TAG#  T-17", "Date Found:  12/1/2026", "Item Category:  Umbrellas"}));
        EXPECT_EQ(test::TableRow(upper, 2), (QStringList{"Item Description:", "Black umbrella", ""}));
        // The photograph's cell holds a single space, not an empty string. That blank text is
        // drawn in the picture's place, which the overlap check further down has to allow for.
        EXPECT_EQ(test::TableRow(beside, 0), (QStringList{"Where Found:", "Lobby", " "}));
        EXPECT_EQ(test::TableRow(beside, 4), (QStringList{"Estimated Value:", "25.00", ""}));
        // A covered cell has been taken over by a merged neighbour: the title's to its right, the
        // description's to its right, and the photograph's downwards.
        EXPECT_TRUE(upper.cell(0, 1).covered && upper.cell(2, 2).covered && beside.cell(4, 2).covered);

        // The title centred across the page in 16 points bold; the rows 824 twips apart.
        const PageItem* title = text(m, "Found Item Details");
        ASSERT_TRUE(title);
        EXPECT_EQ(title->font.size, 16);
        EXPECT_TRUE(title->font.bold);
        // Half of Letter's width of 12240, which is also the middle of the table: 1080 + 10080 /
        // 2.
        EXPECT_NEAR(title->rect.center().x(), 6120, 1);
        // Texts start 30 twips below the top of their row, hence the 30 in each of these
        // positions.
        EXPECT_EQ(title->rect.top(), 1080 + 30);
        EXPECT_EQ(text(m, "Estimated Value:")->rect.top(), 1080 + 7 * 824 + 30) << "the table ends at 7672";
        // The photograph stretched to its place, the only picture.
        const auto pictures = items(m, PageItem::Picture);
        ASSERT_EQ(pictures.size(), 1u);
        // Left is 1080 + 2016 + 3024 = 6120 and top is 1080 + 3 * 824 = 3552, below the upper
        // table. The height is five rows, 5 * 824 = 4120, so the picture ends with the table at
        // 7672.
        EXPECT_EQ(pictures[0]->rect, QRectF(6120, 3552, 5040, 4120));
        // The rule across the middle and the return's rows 300 twips apart below it.
        const auto rules = items(m, PageItem::Rule);
        ASSERT_EQ(rules.size(), 1u);
        // 7920 is half of Letter's height of 15840. A rule has no height of its own.
        EXPECT_EQ(rules[0]->rect, QRectF(1080, 7920, 10080, 0));
        EXPECT_EQ(tables[2]->colWidths, std::vector<double>{10080});
        EXPECT_EQ(tables[2]->rowHeight, 300);
        EXPECT_EQ(text(m, "Return Information:")->rect.top(), 7920 + 3 * 300 + 30);
        EXPECT_EQ(text(m, "Date Returned: ")->text, "Date Returned: " + QString(30, '_'));
        EXPECT_EQ(text(m, "Returned To: ")->text, "Returned To: " + QString(32, '_'));
        const PageItem* signature = text(m, "Signature: ");
        ASSERT_TRUE(signature);
        EXPECT_EQ(signature->text, "Signature: " + QString(34, '_'));
        // The row ends at 7920 + 22 * 300 = 14520, and the bottom margin begins at 15840 - 1080 =
        // 14760.
        EXPECT_EQ(signature->rect.top(), 7920 + 21 * 300 + 30) << "the last row ends 240 twips above the margin";
        int notes = 0;
        // Whole texts are compared, so a writing line that had been split over two lines wouldn't
        // count.
        for (const PageItem* i : items(m, PageItem::Text)) notes += i->text == QString(87, '_');
        EXPECT_EQ(notes, 4);
        EXPECT_TRUE(m.softFailures().empty());
        EXPECT_TRUE(m.docEnded());
    }, "Found Item"));
    EXPECT_TRUE(ui->messages.empty());
}

TEST_F(LostFoundSheetsTest, TheFoundItemShowsItsTagOrIDAndAPhotographOnlyWhenThereIsOne) {
    // This file exists but can't be decoded, while "gone.png" below is never created. The sheet
    // must get past both kinds of failure.
    QFile bad(work.filePath("bad.png"));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("not a picture");
    // Closing writes the buffered text out before the sheet tries to open the file.
    bad.close();
    // A tall picture, against the wide one of the first test; both must fill the same place.
    const QString photo = savePicture("tall.png", 10, 80);
    struct Case {
        const char* name;
        bool tagShown;
        QString tag, id, photoPath;
        QString first;
        bool picture;
    };
    // tagShown alone decides the label. With no tag yet the sheet prints "TAG#" and nothing after
    // it instead of falling back to the ID, and with tagShown off it prints the ID even though a
    // tag exists.
    const Case cases[] = {
        {"the tag", true, "T-17", "42", photo, "TAG#  T-17", true},
        {"no tag yet", true, "", "42", "", "TAG#  ", false},
        {"the item's ID", false, "T-17", "42", work.filePath("gone.png"), "ID#  42", false},
        {"unsaved", false, "", "0", work.filePath("bad.png"), "ID#  0", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FoundItemPrint item = umbrella();
        item.tagShown = c.tagShown;
        item.tagNumber = c.tag;
        item.itemId = c.id;
        item.photoPath = c.photoPath;
        // The spaces at both ends must survive, so a trimmed description would fail.
        item.description = "  typed, not saved  ";
        request(rpt::lh::PrintFoundItem, item, [&](PrintWindowBase& w) {
            const TableData* upper = test::FirstTable(w.doc());
            ASSERT_TRUE(upper);
            EXPECT_EQ(test::TableRow(*upper, 1).value(0), c.first);
            EXPECT_EQ(test::TableRow(*upper, 2).value(1), "  typed, not saved  ") << "as the window holds it";
            const auto pictures = items(w.doc(), PageItem::Picture);
            ASSERT_EQ(pictures.size(), c.picture ? 1u : 0u);
            if (c.picture) {
                EXPECT_EQ(pictures[0]->rect.size(), QSizeF(5040, 4120)) << "stretched whatever its shape";
            }
            EXPECT_EQ(w.doc().pageCount(), 1);
        });
    }
    EXPECT_TRUE(ui->messages.empty()) << "a photograph that cannot be shown is passed over";
}

TEST_F(LostFoundSheetsTest, TheAcknowledgementListsTheItemAndTheOwnerBelowTheLogosPlace) {
    QImage logo(40, 20, QImage::Format_RGB32);
    logo.fill(Qt::red);
    ASSERT_TRUE(logo.save(App().DatabaseFolder + "picBVLogo.gif", "PNG"));
    // Each row is written as label, bar and value, the form in which LabelRows gives them back.
    const QStringList itemRows = {"Item Description|Gold ring", "Item Category|Jewelry", "Where Lost|Pool",
                                  "Date Lost|11/30/2026", "Lost Value|300.00", "Finder Name|Ann Lee"};
    struct Case {
        const char* name;
        bool logo;
        bool lostReport;
        QStringList owner;
    };
    // The separators print even when the parts are empty. First and last name are joined by a
    // space, so two empty names leave " ". City, state and postal code become "Ghent, OV   9000",
    // or a comma and four spaces when all three are empty.
    const Case cases[] = {
        {"from the lost report, logo on", true, true,
         {"Name|Olga Berg", "Address|1 Main St", "City, State|Ghent, OV   9000", "Home Phone|555-0100", "Work Phone|",
          "Other Phone|", "Email Address|olga@example.org"}},
        {"without a report, nothing typed, logo off", false, false,
         {"Name| ", "Address|", "City, State|,    ", "Home Phone|", "Work Phone|", "Other Phone|", "Email Address|"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        App().Options.UseLHLogoFlag = c.logo;
        MatchedItemPrint item = ring();
        if (!c.lostReport) {
            const MatchedItemPrint found = item;
            // Clearing the whole item and putting back three fields models a return without a lost
            // report: the description, category and finder are known, and the rest stays blank.
            item = {};
            item.description = found.description;
            item.category = found.category;
            item.finder = found.finder;
        }
        request(rpt::lh::PrintMatchedItemSheet, item, [&](PrintWindowBase& w) {
            const PageModel& m = w.doc();
            ASSERT_EQ(m.pageCount(), 1);
            EXPECT_FALSE(w.cmdRTF->isVisibleTo(&w));
            const std::vector<const TableData*> tables = test::FlowTables(m);
            ASSERT_EQ(tables.size(), 2u);
            // Rows 2, 3 and 4 are where, when and for what value the item was lost. Without a
            // report they keep the label and the bar but lose the value.
            QStringList expectedItem = itemRows;
            if (!c.lostReport)
                for (int r : {2, 3, 4}) expectedItem[r] = expectedItem[r].section('|', 0, 0) + "|";
            EXPECT_EQ(test::LabelRows(tables[0]), expectedItem);
            EXPECT_EQ(test::LabelRows(tables[1]), c.owner);
            for (const TableData* t : tables) {
                // 1.7 and 4.9 inches add up to 6.6, exactly what Letter's 8.5 inches leave between
                // margins of 1 and 0.9.
                EXPECT_EQ(t->colWidths, (std::vector<double>{1.7 * 1440, 4.9 * 1440}));
                EXPECT_EQ(t->cell(0, 1).bold, true);
                EXPECT_EQ(t->border, TableBorder::None);
                EXPECT_EQ(t->left, 1440);
            }
            // The logo where the desk prints it; the text below its place either way.
            const auto pictures = items(m, PageItem::Picture);
            ASSERT_EQ(pictures.size(), c.logo ? 1u : 0u);
            if (c.logo) {
                // The 40 by 20 pixel logo comes out at 15 twips per pixel, which is 96 pixels to
                // the inch.
                EXPECT_EQ(pictures[0]->rect, QRectF(720, 288, 600, 300));
            }
            const PageItem* heading = text(m, "Acknowledgement of Returned Lost Item");
            ASSERT_TRUE(heading);
            EXPECT_TRUE(heading->font.bold);
            EXPECT_GT(heading->rect.top(), 0.5 * 1440) << "below the logo's place";
            // The text runs from 1440 to 12240 - 1296 = 10944, so its centre is 6192. The middle
            // of the page, 6120, would fail.
            EXPECT_NEAR(heading->rect.center().x(), (1440 + 12240 - 0.9 * 1440) / 2, 1) << "centred";
            const PageItem* signature = text(m, "Signature:  ");
            ASSERT_TRUE(signature);
            EXPECT_EQ(signature->text, "Signature:  " + QString(27, '_'));
            EXPECT_EQ(signature->rect.left(), 1440 + 720) << "half an inch in";
            EXPECT_EQ(text(m, "Date:       ")->rect.left(), 1440 + 720);
            // "Date:" is padded to the same 12 characters as "Signature:" with its two spaces.
            EXPECT_EQ(text(m, "Date:       ")->text, "Date:       " + QString(12, '_'));
            EXPECT_FALSE(text(m, "Signature:  ")->font.bold);
        });
    }
    EXPECT_TRUE(ui->messages.empty());
}

TEST_F(LostFoundSheetsTest, TheFoundItemSheetReadsAsItPrintsInItsPdf) {
    FoundItemPrint item = umbrella();
    item.photoPath = savePicture("umbrella.png", 30, 10);
    // The patterns allow any run of spaces between cells, because the gaps in a PDF's text depend
    // on the layout. The end anchors make sure that nothing follows the value on its line.
    test::ExpectLinesMatch(printPdf(rpt::lh::PrintFoundItem, item, "Found Item"),
                           {"^\\s*Found Item Details\\s*$", "TAG#\\s+T-17\\s+Date Found:\\s+12/1/2026\\s+Item Category:\\s+Umbrellas",
                            "Item Description:\\s+Black umbrella\\s*$", "Estimated Value:\\s+25\\.00\\s*$",
                            "^\\s*Return Information:\\s*$", "^\\s*Date Returned: _{30}\\s*$", "^\\s*Signature: _{34}\\s*$"},
                           "Found Item");
}

namespace {

// What a page draws over something else it draws: texts (blank ones aside), pictures and
// rules whose boxes cross, as "page: first / second".
QStringList Overprints(const PageModel& m) {
    QStringList out;
    // A rule at 7920 has no height, and QRectF finds no intersection with an empty rectangle, so
    // without the added thickness a text running over it would go unnoticed. It becomes 7919.5 to
    // 7920.5.
    auto box = [](const PageItem& i) {
        // A rule is a line: a box one twip high (or wide) around it; a text's line box loses a
        // hair at each edge, so that lines set one under the other only touch.
        if (i.kind == PageItem::Rule) return i.rect.adjusted(0, -0.5, 0, 0.5);
        return i.rect.adjusted(0.5, 0.5, -0.5, -0.5);
    };
    auto name = [](const PageItem& i) {
        return i.kind == PageItem::Picture ? QStringLiteral("[picture]") : i.kind == PageItem::Rule ? QStringLiteral("[rule]") : i.text;
    };
    // Positions begin anew on each page, so only items of the same page are compared.
    for (const Page& p : m.pages()) {
        // Fills are left out since they lie behind texts on purpose. Blank texts are left out
        // because the space in the photograph's cell would otherwise count as printed over by the
        // picture.
        std::vector<const PageItem*> drawn;
        for (const PageItem& i : p.items)
            if (i.kind != PageItem::Fill && !(i.kind == PageItem::Text && i.text.trimmed().isEmpty())) drawn.push_back(&i);
        // The second index starts after the first, so each pair is tested once and no item is
        // tested against itself.
        for (size_t a = 0; a < drawn.size(); ++a)
            for (size_t b = a + 1; b < drawn.size(); ++b)
                if (box(*drawn[a]).intersects(box(*drawn[b])))
                    out << QStringLiteral("%1: %2 / %3").arg(p.number).arg(name(*drawn[a]), name(*drawn[b]));
    }
    return out;
}

// The texts of every page's body in the order they were drawn, simplified to one line.
QString DrawnText(const PageModel& m) {
    QStringList all;
    for (const Page& p : m.pages()) all << test::BodyTexts(p);
    return all.join(' ').simplified();
}

// Numbering makes each word different: Words(3, "rib") is "rib1 rib2 rib3". A dropped, repeated or
// misplaced word then breaks the comparison, which identical words could hide.
QString Words(int count, const QString& stem) {
    QStringList words;
    for (int i = 1; i <= count; ++i) words << stem + QString::number(i);
    return words.join(' ');
}

} // namespace

// A description of a few lines (or of pages) prints whole, every row below moves down with
// it, and nothing prints over anything else, on Letter and on A4; the return's lines never
// wrap into the row below.
TEST_F(LostFoundSheetsTest, ALongDescriptionPrintsWholeAndNothingOverprints) {
    struct Case {
        const char* name;
        int paper;
        QString description;
        int pages; // at least; a one-page sheet exactly
    } cases[] = {
        {"one line, Letter", 1, "Black umbrella", 1},
        {"a few lines, Letter", 1, "Black umbrella with a carved wooden handle; " + Words(60, "rib"), 1},
        {"a few lines, A4", 9, "Black umbrella with a carved wooden handle; " + Words(60, "rib"), 1},
        {"most of a page, A4", 9, Words(350, "note"), 2},
        {"pages of it, Letter", 1, Words(2500, "word"), 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Replaces the Letter size from SetUp, so that the same sheet is also laid out on A4.
        App().Options.LetterheadPaperSize = c.paper;
        FoundItemPrint item = umbrella();
        item.description = c.description;
        // A long finder sits in a later row than the description, so two rows grow in the same
        // sheet.
        item.finder = "Ann Lee of the night team, who found it behind the second sofa of the lobby bar";
        item.photoPath = savePicture("umbrella.png", 30, 10);
        request(rpt::lh::PrintFoundItem, item, [&](PrintWindowBase& w) {
            const PageModel& m = w.doc();
            // A 1 means exactly one page: a few extra lines must not push the sheet onto a second.
            if (c.pages == 1) EXPECT_EQ(m.pageCount(), 1);
            else EXPECT_GE(m.pageCount(), c.pages);
            EXPECT_EQ(Overprints(m), QStringList());
            const QString drawn = DrawnText(m);
            // Requiring the next label straight after the description shows that its end wasn't
            // cut off and that the rows kept their order.
            EXPECT_TRUE(drawn.contains("Item Description: " + c.description + " Where Found: Lobby")) << "whole, in order";
            EXPECT_TRUE(drawn.contains("Finder: " + item.finder + " Estimated Value: 25.00"));
            // A writing line that wrapped would leave a second text starting with underscores and
            // raise the count above 4. The labelled lines don't count, as they start with their
            // label.
            int rules = 0;
            for (const Page& p : m.pages())
                for (const PageItem& i : p.items) rules += i.kind == PageItem::Text && i.text.startsWith("____");
            EXPECT_EQ(rules, 4) << "each writing line on one line";
            const PageItem* signature = text(m, "Signature: ");
            ASSERT_TRUE(signature);
            // The last page's own height is used because A4 and Letter differ; on Letter the limit
            // is 15840 - 1080 = 14760.
            EXPECT_LE(signature->rect.bottom(), m.pages().back().size.height() - 1080) << "inside the bottom margin";
            EXPECT_TRUE(m.softFailures().empty());
        });
    }
    // The PDF holds the description to its last word, in Latin letters or in Japanese written
    // without spaces, broken between characters.
    FoundItemPrint item = umbrella();
    item.description = "Black umbrella with a carved wooden handle; " + Words(60, "rib");
    test::ExpectLinesMatch(printPdf(rpt::lh::PrintFoundItem, item, "Found Item"),
                           {"Item Description:\\s+Black umbrella with a carved", "\\brib60\\s*$", "Where Found:\\s+Lobby\\s*$"},
                           "Found Item");
    // Without spaces the only possible breaks lie between characters, so this description can't go
    // through DrawnText, which would put a space at each break.
    item.description = QStringLiteral("黒い長傘、木製の持ち手に金の飾り。").repeated(12);
    // A name written from right to left, which must still read in its proper order next to its
    // label.
    item.finder = QStringLiteral("محمد عبد الله");
    const QString pdf = test::PdfReadable(printPdf(rpt::lh::PrintFoundItem, item, "Found Item"));
    // All white space is removed to undo the line breaks, so the labels are written without spaces
    // here too. The copy leaves pdf intact for the failure message and the check below.
    EXPECT_TRUE(QString(pdf).remove(QRegularExpression("\\s")).contains("ItemDescription:" + item.description + "WhereFound:Lobby"))
        << pdf.toStdString();
    test::ExpectLinesMatch(pdf, {QStringLiteral("Finder:\\s+محمد عبد الله\\s*$")}, "Found Item");
}

// The acknowledgement of a return grows with long values as well.
TEST_F(LostFoundSheetsTest, TheAcknowledgementWithLongValuesOverprintsNothing) {
    MatchedItemPrint item = ring();
    item.description = "Gold ring with an engraving on the inside; " + Words(80, "facet");
    item.whereLost = "Pool, " + Words(20, "lounger");
    item.address = Words(30, "Street");
    // An address without spaces gives the layout no ordinary place to break, unlike the other long
    // values.
    item.email = "olga.berg.with.a.very.long.address.that.does.not.break.anywhere@example.org";
    for (const int paper : {1, 9}) {
        SCOPED_TRACE(paper);
        App().Options.LetterheadPaperSize = paper;
        request(rpt::lh::PrintMatchedItemSheet, item, [&](PrintWindowBase& w) {
            // All four long values are checked for overlaps, while only the description is also
            // checked to be complete. The labels on this sheet have no colon, unlike those of the
            // found item's sheet.
            EXPECT_EQ(Overprints(w.doc()), QStringList());
            EXPECT_TRUE(DrawnText(w.doc()).contains("Item Description " + item.description + " Item Category Jewelry"));
        });
    }
}
