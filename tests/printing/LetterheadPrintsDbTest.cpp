// The letterhead printer's own reports: its seven styles in the letter font of the language in
// use, the steps of its page event (logo place and scale, the text below the logo, margins),
// the profile letter under the logo of each page (pre-printed letterhead or not; direct print,
// RTF re-run, PDF read back with pdftotext) and the layout preview of the typed options.
#include "app/AppState.h"
#include "app/OptionState.h"
#include "app/PrintRequest.h"
#include "app/modWhereDB.h"
#include "platform/Launcher.h"
#include "platform/PageModel.h"
#include "printing/LetterheadPage.h"
#include "printing/PrintWindowUi.h"
#include "printing/frmPrintLH.h"
#include "requests/ConfigPrints.h"
#include "requests/LostFoundPrints.h"
#include "requests/ProfilePrints.h"
#include "requests/frmPrintLH.h"
#include "support/PrintFixture.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPushButton>

using namespace brv;

namespace {

// Each test starts from the print fixture with the letterhead options laid over it. The helpers
// narrow a request to the letterhead window and pick items out of finished pages, so the tests
// compare positions in twips, 1440 to the inch.
class LetterheadPrintsTest : public test::PrintFixture {
protected:
    void SetUp() override {
        // The fixture's own setup comes first, so the letterhead options are put on top of the
        // state it leaves.
        PrintFixture::SetUp();
        setLetterheadOptions();
    }

    // A logo file of the desk's folder, 15 twips to a pixel.
    static QImage saveLogo(const QString& file, int width, int height, Qt::GlobalColor color) {
        QImage logo(width, height, QImage::Format_RGB32);
        logo.fill(color);
        // The format is named because the file names end in .gif and Qt writes no GIF; going by
        // the suffix, the save would fail. The folder and the file name are joined as they are, so
        // DatabaseFolder has to end in a separator.
        EXPECT_TRUE(logo.save(App().DatabaseFolder + file, "PNG"));
        return logo;
    }

    // Asks for the report; the handler sees the letterhead printer while it is shown.
    template <typename Value>
    void request(const Report<Value>& report, const Value& value, const QString& caption,
                 std::function<void(frmPrintLH&)> handler) {
        // This helper hides the fixture's request of the same name, so the base has to be named
        // here or the call would not reach it.
        PrintFixture::request(
            report, value,
            [handler](PrintWindowBase& w) {
                // The cast gives null for any other print window. The test then fails at the check
                // and the handler is skipped, as it also is when the caller passes none.
                auto* lh = qobject_cast<frmPrintLH*>(&w);
                EXPECT_TRUE(lh);
                if (lh && handler) handler(*lh);
            },
            caption);
    }

    // With BREVANE_RENDER_DIR set, the window and its first page as pictures to look at.
    static void render(frmPrintLH& w, const QString& name) {
        const QString dir = QString::fromLocal8Bit(qgetenv("BREVANE_RENDER_DIR"));
        // An ordinary run has no folder set and ends here; a document without pages ends here too,
        // as pages()[0] below needs one.
        if (dir.isEmpty() || w.doc().pageCount() == 0) return;
        w.show();
        w.grab().save(dir + "/" + name + ".png");
        RenderPageImage(w.doc().pages()[0], 60).save(dir + "/" + name + "_page.png");
    }

    // The pointers lead into the page's own item list, so they hold only while that page lives
    // unchanged. After a document has been run again the items must be fetched anew.
    static std::vector<const PageItem*> items(const Page& page, PageItem::Kind kind) {
        std::vector<const PageItem*> out;
        for (const PageItem& i : page.items)
            if (i.kind == kind) out.push_back(&i);
        return out;
    }
    // Texts come page by page in the order of each page's items, so a test can compare a whole
    // letter as one list.
    static QStringList texts(const std::vector<Page>& pages) {
        QStringList out;
        for (const Page& p : pages)
            for (const PageItem* i : items(p, PageItem::Text)) out << i->text;
        return out;
    }
};

} // namespace

TEST_F(LetterheadPrintsTest, TheSevenStylesTakeTheLetterFontOfTheLanguageAndASizeThatIsNoNumberCountsAsTen) {
    // The language is chosen before the settings are stored under the same number, 12, so that
    // GetFontSettings below picks up these and not another language's.
    App().Options.CurrentLanguageID = 12;
    App().Options.LetterheadPaperSize = 5;
    setSetting(setting::LetterFontName, 12, "Garamond");
    // The print options can leave the size blank; no letterhead window could load then.
    struct SizeCase {
        QString stored;
        double size;
    };
    const SizeCase sizes[] = {{"12", 12}, {" 9 ", 9}, {"", 10}, {"large", 10}};
    for (const SizeCase& c : sizes) {
        setSetting(setting::LetterFontSize, 12, c.stored);
        GetFontSettings();
        // The option keeps the text just as stored, blanks and words included. The reading of " 9
        // " as 9 and of "large" as 10 therefore comes later, on the way to the styles, and the
        // window is made only after this point.
        ASSERT_EQ(App().Options.LetterFontSize, c.stored);
        frmPrintLH w;
        for (const char* style : {"Normal", "Table"}) {
            w.doc().applyStyle(style);
            // The extra parentheses keep the commas inside the braces from being taken as
            // separators of the macro's arguments.
            EXPECT_EQ(w.doc().settings().font, (FontSpec{"Garamond", c.size})) << style << " " << c.stored.toStdString();
        }
        EXPECT_TRUE(w.doc().softFailures().empty()) << c.stored.toStdString();
    }
    EXPECT_TRUE(ui->messages.empty()) << ui->texts().join('\n').toStdString();

    // The last size stored above was "large", so this window works with Garamond at the fallback
    // size 10. The table below relies on that for Normal and Table, while the other styles bring
    // sizes of their own.
    frmPrintLH w;
    struct Case {
        const char* style;
        FontSpec font;
        double spaceAfter;
        int align;
    };
    const Case cases[] = {
        {"Normal", {"Garamond", 10}, 0, 0},
        {"Table", {"Garamond", 10}, 0, 0},
        {"Title", {"Garamond", 14}, 144, 7},
        {"Title10", {"Tahoma", 10}, 144, 7},
        {"SubTitle", {"Tahoma", 8}, 144, 7},
        {"LegalSignUp", {"Times New Roman", 8}, 144, 0},
        {"EntertainmentTitle", {"Garamond", 11, true}, 144, 7},
    };
    // Untouched default settings, the yardstick for the margins that the styles must leave alone.
    const PageSettings start;
    for (const Case& c : cases) {
        ASSERT_TRUE(w.doc().hasStyle(c.style)) << c.style;
        // The styles go onto one document in turn, so each must set its values in full:
        // LegalSignUp follows SubTitle and has to bring the alignment back from 7 to 0.
        w.doc().applyStyle(c.style);
        const PageSettings& s = w.doc().settings();
        EXPECT_EQ(s.font, c.font) << c.style;
        EXPECT_NEAR(s.spaceAfter, c.spaceAfter, 0.01) << c.style;
        EXPECT_EQ(s.textAlign, c.align) << c.style;
        EXPECT_EQ(s.paperSize, 5) << c.style;
        // No style sets margins: the reports set them.
        EXPECT_EQ(s.marginLeft, start.marginLeft) << c.style;
        EXPECT_EQ(s.marginTop, start.marginTop) << c.style;
    }
}

TEST_F(LetterheadPrintsTest, ThePageStepsPlaceTheLogoAndTheTextBelowItInTenthsOfAnInch) {
    App().Options.LetterheadPaperSize = 5;
    App().Options.LetterheadMargins = {0.26, 0.75, 1.04, 0.5};
    // Only the sizes of these images matter; their pixels are never filled or read. At 15 twips to
    // a pixel the tall one is 1500 x 2310 twips, which half scale turns into 750 x 1155.
    const QImage tall(100, 154, QImage::Format_RGB32);   // about 1.6 in high
    const QImage square(96, 96, QImage::Format_RGB32);   // 1 in
    const QImage none;
    struct Case {
        const char* what;
        // A reference, so the images above must outlive the table of cases.
        const QImage& logo;
        LogoPlace place;
        // Empty where no picture may be drawn at all.
        std::optional<QRectF> drawn;
        double below;  // twips
    };
    const Case cases[] = {
        // 0.26 in passes as .3in; 1.6 x 0.5 + 0.1 + 0.5 = 1.4 in.
        {"half scale", tall, {0.26, 0.5, 0.5}, QRectF(432, 720, 750, 1155), 1.4 * 1440},
        // 1.04 in passes as 1.0in; 1 + 0.1 + 1.04 = 2.14 in passes as 2.1in.
        {"natural size", square, {3.5, 1.04, 1}, QRectF(5040, 1440, 1440, 1440), 2.1 * 1440},
        // Without a logo file nothing is drawn, and the text starts below the empty holder.
        {"no logo", none, {0.26, 0.5, 0.5}, std::nullopt, 1.1 * 1440},
    };
    for (const Case& c : cases) {
        App().Options.LogoPlacement = c.place;
        PageModel vp;
        // The event must be in place before startDoc, which begins page 1 and runs it; the
        // position and the page are read straight afterwards.
        vp.setPageEvent([&](PageModel& m) {
            SetLetterheadPaper(m);
            DrawLetterheadLogo({m, c.logo});
            MoveBelowLogo({m, c.logo});
        });
        vp.startDoc();
        // The position left by the event is where a report's text would begin: 1.4 in is 2016
        // twips, 2.1 in is 3024.
        EXPECT_NEAR(vp.currentY(), c.below, 0.01) << c.what;
        const Page& page = vp.pages()[0];
        EXPECT_EQ(page.paperSize, 5) << c.what;
        const auto pictures = items(page, PageItem::Picture);
        // This must stop the case on a wrong count, because the next check reads pictures[0].
        ASSERT_EQ(pictures.size(), c.drawn ? 1u : 0u) << c.what;
        if (c.drawn) {
            EXPECT_EQ(pictures[0]->rect, *c.drawn) << c.what;
        }
        EXPECT_TRUE(vp.softFailures().empty()) << c.what;
    }

    // The page event runs the entry of its report only, by its exact name.
    App().Options.LogoPlacement = {0.5, 0.5, 1};
    struct Entry {
        QString report;
        bool letterheadForms;
        bool logo, paper;
    };
    const Entry entries[] = {
        {rpt::lh::PrintLetter.text(), false, true, true},
        {rpt::lh::PrintLetter.text(), true, false, true},
        {"printletter", false, false, false},
        {rpt::lh::PrintFoundItem.text(), false, false, false},  // places its logo itself
    };
    for (const Entry& e : entries) {
        // The heading is handed only the page and the logo; which report runs, and whether it goes
        // onto letterhead forms, it takes from the application's print request. Both must be set
        // before startDoc.
        App().Print.ReportName = e.report;
        App().Print.Value = QVariant::fromValue(LetterPrint{"", e.letterheadForms});
        PageModel vp;
        vp.setPageEvent([&](PageModel& m) { DrawPageHeading({m, square}); });
        vp.startDoc();
        EXPECT_EQ(items(vp.pages()[0], PageItem::Picture).size(), e.logo ? 1u : 0u) << e.report.toStdString();
        // Paper size 1 is what a page keeps when no entry matched. For a letter on letterhead
        // forms the paper is still set to 5, though the logo is left out.
        EXPECT_EQ(vp.pages()[0].paperSize, e.paper ? 5 : 1) << e.report.toStdString();
    }

    // The margins set at the top of the test are left, right, top, bottom: 0.26 passes as 0.3,
    // 0.75 as 0.8, 1.04 as 1.0 and 0.5 stays. The two kinds differ only at the top, where a sheet
    // starts at 720 twips instead of the option's 1440.
    for (const LetterheadMargins kind : {LetterheadMargins::Letter, LetterheadMargins::Sheet}) {
        PageModel vp;
        SetLetterheadMargins(vp, kind);
        EXPECT_EQ(vp.settings().marginLeft, 0.3 * 1440);
        EXPECT_EQ(vp.settings().marginRight, 0.8 * 1440);
        EXPECT_EQ(vp.settings().marginTop, kind == LetterheadMargins::Sheet ? 720 : 1440);
        EXPECT_EQ(vp.settings().marginBottom, 720);
    }
}

TEST_F(LetterheadPrintsTest, TheLetterPrintsUnderTheLogoOfEveryPageUnlessItGoesOntoLetterheadForms) {
    saveLogo("picBVLogo.gif", 40, 20, Qt::red);
    QStringList longLetter;
    for (int i = 1; i <= 120; ++i) longLetter << QStringLiteral("Line %1 of the letter").arg(i);
    struct Case {
        const char* what;
        bool letterheadForms, logoOption;
        QString text;
        int pages;
    };
    // The first four cases pair the letterhead tick with the logo option in every combination. The
    // logo follows the tick alone, whatever the option says.
    const Case cases[] = {
        {"unticked, logo option off", false, false, "Dear Ann,\n\nThank you.", 1},
        {"ticked, logo option on", true, true, "Dear Ann,\n\nThank you.", 1},
        {"empty letter", false, true, "", 1},
        {"empty letter on letterhead forms", true, false, "", 1},
        {"three pages", false, false, longLetter.join('\n'), 3},
    };
    for (const Case& c : cases) {
        App().Options.UseLHLogoFlag = c.logoOption;
        request(rpt::lh::PrintLetter, LetterPrint{c.text, c.letterheadForms}, "Letter", [&](frmPrintLH& w) {
            const auto& pages = w.doc().pages();
            // Inside the handler a failed ASSERT leaves only the handler; the request and the
            // remaining cases still run.
            ASSERT_EQ(int(pages.size()), c.pages) << c.what;
            for (const Page& page : pages) {
                const auto logo = items(page, PageItem::Picture);
                ASSERT_EQ(logo.size(), c.letterheadForms ? 0u : 1u) << c.what << " page " << page.number;
                if (!logo.empty()) {
                    // 40 x 20 pixels at 15 twips each make 600 x 300, so the logo stands at
                    // natural size, 0.5 in from the left and 0.2 in from the top.
                    EXPECT_EQ(logo[0]->rect, QRectF(720, 288, 600, 300)) << c.what;
                }
                // The text in the letter font, inside the letterhead margins on every page.
                const auto lines = items(page, PageItem::Text);
                EXPECT_EQ(lines.empty(), c.text.isEmpty()) << c.what << " page " << page.number;
                if (!lines.empty()) {
                    // The start is the same with and without the logo, so text on pre-printed
                    // forms falls where it would under a drawn one.
                    EXPECT_EQ(lines[0]->rect.top(), 1.5 * 1440) << c.what << " page " << page.number;
                }
                for (const PageItem* line : lines) {
                    EXPECT_EQ(line->font, (FontSpec{"Georgia", 11})) << c.what;
                    EXPECT_EQ(line->rect.left(), 1.2 * 1440) << c.what;
                    EXPECT_LE(line->rect.bottom(), page.size.height() - 1440 + 0.01) << c.what;
                }
            }
            // An empty line of the letter leaves no text item, so the expected text has its double
            // line breaks drawn together. The copy is needed because replace changes the string it
            // is called on.
            EXPECT_EQ(texts(pages).join('\n'), c.text.isEmpty() ? QString() : QString(c.text).replace("\n\n", "\n"))
                << c.what;
            EXPECT_TRUE(w.doc().softFailures().empty()) << c.what;
            if (c.pages == 3) render(w, "frmPrintLH_letter");
        });
    }
    EXPECT_TRUE(printed.empty());
    EXPECT_TRUE(ui->messages.empty()) << ui->texts().join('\n').toStdString();
}

TEST_F(LetterheadPrintsTest, TheLetterPrintsDirectlyRunsAgainAsRtfAndReadsBackFromItsPdf) {
    saveLogo("picBVLogo.gif", 40, 20, Qt::red);
    const LetterPrint letter{"Dear Ann,\n\nThank you for staying with us.\nThe Concierge Team", false};

    // Printed directly: once, with the logo, and the window is never seen.
    App().Options.NoPrintPreviewFlag = true;
    // Asked for without the helper, since no window is to appear and so no handler could run.
    RequestPrint(rpt::lh::PrintLetter, letter, nullptr, "Letter");
    EXPECT_TRUE(ui->modalsShown.empty());
    ASSERT_EQ(printed.size(), 1u);
    ASSERT_EQ(printed[0].size(), 1u);
    EXPECT_EQ(items(printed[0][0], PageItem::Picture).size(), 1u);
    // Back to previewing, or the next request would print straight away and its handler would
    // never see a window.
    App().Options.NoPrintPreviewFlag = false;

    const QString pdf = QDir(App().WorkFolder).filePath("Letter.pdf");
    request(rpt::lh::PrintLetter, letter, "Letter", [&](frmPrintLH& w) {
        // isVisibleTo asks whether the button would show if the window did, so the answer does not
        // depend on the window being on screen.
        ASSERT_TRUE(w.cmdRTF->isVisibleTo(&w));
        w.cmdRTF_Click();
        // The re-run is a new document: its page event draws the logo on page 1 again.
        ASSERT_EQ(w.doc().pageCount(), 1);
        EXPECT_EQ(items(w.doc().pages()[0], PageItem::Picture).size(), 1u);
        // value(0) gives an empty string when there is no text, so a blank re-run fails the
        // comparison instead of reading past the list.
        EXPECT_EQ(texts(w.doc().pages()).value(0), "Dear Ann,");
        w.cmdPDF_Click(0);
    });
    const QString rtfFile = QDir(App().WorkFolder).filePath("Export.rtf");
    // The whole list is compared: the RTF file is opened once, and the PDF export that follows
    // opens nothing.
    EXPECT_EQ(ui->opened, std::vector<QString>{rtfFile});
    QFile rtf(rtfFile);
    ASSERT_TRUE(rtf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(rtf.readAll().contains("Thank you for staying with us."));

    // The empty line after the greeting does not come back as a line of its own.
    EXPECT_EQ(test::PdfLines(pdf), (QStringList{"Dear Ann,", "Thank you for staying with us.", "The Concierge Team"}));
}

TEST_F(LetterheadPrintsTest, TheLayoutPreviewShowsTheTypedOptionsAndAlwaysPreviews) {
    saveLogo("picBVLogo.gif", 40, 20, Qt::red);
    saveLogo("picBVLogo1.gif", 10, 10, Qt::green);
    // The boxes are left, top and scale, as typed text. The first set puts the 600 x 300 logo at
    // 432, 720 in half size, 300 x 150; the second puts the 150 x 150 one at 5760, 1440 in double
    // size, 300 x 300.
    const LogoPreviewPrint::LogoBoxes first{"0.26", "0.5", "0.5"}, second{"4", "1", "2"};
    struct Case {
        const char* what;
        QString left, right;
        bool alternate, direct;
        QRectF logo;
        double columnWidth, marginLeft;  // twips
    };
    // The column is the 8.5 in page less both side margins: 8.5 - 1 - 1 = 6.5 in for the first
    // case and 8.5 - 1 - 1.5 = 6 in for the last.
    const Case cases[] = {
        {"the logo's boxes", "1.0", "1.0", false, false, QRectF(432, 720, 300, 150), 6.5 * 1440, 1440},
        // .75 passes as .8in; the column passes as 8.5 - 1.5 = 7.0in, which the page, 6.9 in
        // between the margins as passed, takes scaled down.
        {"three quarters", "0.75", "0.75", false, true, QRectF(432, 720, 300, 150), 6.9 * 1440, 0.8 * 1440},
        {"the alternate logo's boxes", "1", "1.5", true, true, QRectF(5760, 1440, 300, 300), 6 * 1440, 1440},
    };
    for (const Case& c : cases) {
        App().Options.UseAltLogoFlag = c.alternate;
        App().Options.NoPrintPreviewFlag = c.direct;
        App().Print.PrintDirectFlag = c.direct;
        // Emptied for each case, so that the count after the request covers this window alone.
        ui->modalsShown.clear();
        const LogoPreviewPrint layout{"1.5", "1", c.left, c.right, {first, second}};
        request(rpt::lh::PrintPreview, layout, "Logo Preview", [&](frmPrintLH& w) {
            ASSERT_EQ(w.doc().pageCount(), 1) << c.what;
            const Page& page = w.doc().pages()[0];
            const auto logo = items(page, PageItem::Picture);
            ASSERT_EQ(logo.size(), 1u) << c.what;
            EXPECT_EQ(logo[0]->rect, c.logo) << c.what;
            // The colour tells which file was loaded: the flag for the alternate logo must switch
            // the picture together with its boxes.
            EXPECT_EQ(logo[0]->picture.pixelColor(0, 0), c.alternate ? QColor(Qt::green) : QColor(Qt::red)) << c.what;
            // One column at the top margin, whatever the logo covers, with the sample texts
            // in rows 1, 3, 5 and 7.
            const auto text = items(page, PageItem::Text);
            ASSERT_FALSE(text.empty()) << c.what;
            EXPECT_GE(text[0]->rect.top(), 1.5 * 1440) << c.what;
            EXPECT_LT(text[0]->rect.top(), 1.5 * 1440 + 200) << c.what;
            const FlowBlock* table = nullptr;
            // The flow may hold other blocks; the last table found is the one checked.
            for (const FlowBlock& b : w.doc().flow())
                if (b.kind == FlowBlock::Table) table = &b;
            ASSERT_TRUE(table) << c.what;
            const TableData& t = *table->table;
            ASSERT_EQ(t.rows, 7);
            ASSERT_EQ(t.cols, 1);
            EXPECT_NEAR(t.colWidths[0], c.columnWidth, 0.01) << c.what;
            EXPECT_NEAR(t.left, c.marginLeft, 0.01) << c.what;
            EXPECT_EQ(t.border, TableBorder::None);
            // Rows count from 0 here, so the sample texts sit at 0, 2, 4 and 6 and the odd rows
            // between them are blank.
            for (int r = 0; r < 7; ++r) EXPECT_EQ(t.cell(r, 0).text.isEmpty(), r % 2 == 1) << c.what << " row " << r;
            EXPECT_GT(t.cell(0, 0).text.size(), 300);
            EXPECT_TRUE(w.doc().softFailures().empty()) << c.what;
            // Both cases with the main logo use this one name, so the picture left at the end is
            // that of "three quarters".
            if (!c.alternate) render(w, "frmPrintLH_preview");
        });
        EXPECT_EQ(ui->modalsShown.size(), 1u) << c.what << ": previewed even where prints go straight out";
    }
    EXPECT_TRUE(printed.empty());
    EXPECT_TRUE(ui->messages.empty()) << ui->texts().join('\n').toStdString();

    // A side margin that is no number: the logo is drawn, then the column width cannot be
    // worked out and the routine ends with its box.
    App().Options.UseAltLogoFlag = false;
    request(rpt::lh::PrintPreview, LogoPreviewPrint{"1", "1", "wide", "1", {first, second}}, "Logo Preview",
            [&](frmPrintLH& w) {
                ASSERT_EQ(w.doc().pageCount(), 1);
                EXPECT_EQ(items(w.doc().pages()[0], PageItem::Picture).size(), 1u);
                EXPECT_TRUE(items(w.doc().pages()[0], PageItem::Text).empty());
            });
    // No message had come up to this point, as checked just above, so the single box belongs to
    // this request. The window was shown all the same, with the page as far as it had got.
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_EQ(ui->messages[0].text, "Error: 13\nOccurred at:  PrintPreview of Form frmPrintLH\nDescription:Type mismatch");
}
