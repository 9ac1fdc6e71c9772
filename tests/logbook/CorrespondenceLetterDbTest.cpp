// The correspondence letter of a logbook entry, printed on letterhead from the entry its window
// hands over: every merge code with its value (dates, time, names, spouse, room with its
// caption, the data-entry labels longest first, "&" included), blanks, letter case and the
// codes of other letters left alone, card numbers masked, the template found by the category's
// name, the logo on every page of the preview and of its RTF re-run, a template that cannot
// be read, and the letter read back from its PDF.
#include "app/AppState.h"
#include "app/OptionState.h"
#include "app/TextStore.h"
#include "logbook/LogbookSeed.h"
#include "platform/PageModel.h"
#include "printing/PrintWindowUi.h"
#include "requests/LogbookPrints.h"
#include "support/AppSeed.h"
#include "support/PrintFixture.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QPushButton>

using namespace brv;

namespace {

const QString CRLF = "\r\n";
const QString kSpacedVisa = "4111 1111 1111 1111";

QString longDate(const QDate& d) { return QLocale::system().toString(d, QLocale::LongFormat); }

// The template: every code of the entry, a code in small letters and two of other letters.
const QString kTemplate = "Dear ~~~LogFirstName ~~~LogLastName and ~~~NameSpouse," + CRLF +
                          "arriving ~~~LogArrival, leaving ~~~LogDeparture, on ~~~LogReferDate at ~~~LogReferTime." +
                          CRLF + "[~~~LogRoomNumber] [~~~LogRoom]" + CRLF +
                          "~~~Date to ~~~Date Out, ~~~Bed & Breakfast, ~~~Flight, ~~~Card." + CRLF +
                          "~~~logfirstname ~~~NameFirst ~~~AddressHomeLine1";

class CorrespondenceLetterTest : public test::PrintFixture {
protected:
    qint32 transfer = 0;

    void SetUp() override {
        PrintFixture::SetUp();
        setLetterheadOptions();
        test::LogbookSeed seed(conn);
        transfer = seed.category("Transfer");
        // Stored in sequence order; the codes go longest first whatever the order.
        int sequence = 0;
        for (const char* label : {"Date", "Bed & Breakfast:", "Date Out", "Flight:", "Card"})
            seed.designField(transfer, label, {{"SequenceNo", sequence++}});
        templateOf("Transfer", kTemplate);
        test::SeedGuestFormTexts(*conn, {3});
    }

    qint32 templateOf(const QString& name, const QString& text) {
        const qint32 id = test::AppSeed(conn).other("B", name);
        InsertEvConText(id, "B", text);
        return id;
    }

    // The entry of the transfer as the entry window hands it over, its rows as laid out.
    static EntryPrint entry() {
        EntryPrint e;
        e.logId = 7;
        e.category = "Transfer";
        e.firstName = "Ann";
        e.lastName = "Lee";
        e.profileId = 5;
        e.spouse = "Bo Lee";
        e.roomNumber = "12";
        e.arrival = "2026/12/20";
        e.departure = "2026/12/27";
        e.reference = "2026/12/24";
        e.arrivalDate = QDate(2026, 12, 20);
        e.departureDate = QDate(2026, 12, 27);
        e.referenceDate = QDate(2026, 12, 24);
        e.referTime = "19:30";
        const char* captions[] = {"Date", "Bed & Breakfast:", "Date Out", "Flight:", "Card"};
        const char* values[] = {"Dec 1", "Yes", "Dec 9", "BA 12", "none"};
        for (int i = 0; i < 5; ++i) e.fields[size_t(i)] = {captions[i], true, false, values[i]};
        return e;
    }

    // The letter's text, its line breaks (the template's CR LF) as "\n".
    static QString letter(const PageModel& doc) {
        QStringList paragraphs;
        for (const FlowBlock& b : doc.flow()) {
            if (b.kind != FlowBlock::Paragraph) continue;
            QString text;
            for (const FlowRun& r : b.runs) text += r.text;
            paragraphs << text;
        }
        return paragraphs.join('\n').replace(CRLF, "\n");
    }

    QString merged(const EntryPrint& e) {
        QString text;
        EXPECT_TRUE(request(rpt::lh::PrintLogbookCorrespondence, e, [&](PrintWindowBase& w) { text = letter(w.doc()); }));
        return text;
    }
};

} // namespace

TEST_F(CorrespondenceLetterTest, EveryCodeTakesItsValueAndOtherTextStaysAsItIs) {
    const QString dates = "arriving " + longDate(QDate(2026, 12, 20)) + ", leaving " + longDate(QDate(2026, 12, 27)) +
                          ", on " + longDate(QDate(2026, 12, 24));
    const QString others = "~~~logfirstname ~~~NameFirst ~~~AddressHomeLine1";
    struct Case {
        const char* what;
        std::function<void(EntryPrint&)> change;
        QStringList lines;
        bool timeSegments = false, cardProtection = false;
    };
    const Case cases[] = {
        {"every code", [](EntryPrint&) {},
         {"Dear Ann Lee and Bo Lee,", dates + " at 07:30 pm.", "[Room Number: 12] [Room Number: 12]",
          "Dec 1 to Dec 9, Yes, BA 12, none.", others}},
        {"blanks remove their codes; a label no row shows keeps its own",
         [](EntryPrint& e) {
             e.firstName = e.lastName = e.roomNumber = e.arrival = e.departure = e.reference = e.referTime = "  ";
             e.arrivalDate = e.departureDate = e.referenceDate = QDate();
             e.profileId = 0;  // a spouse without a linked profile does not print
             e.fields[0].value.clear();
             e.fields[3].shown = false;
         },
         {"Dear   and ,", "arriving , leaving , on  at .", "[] []", " to Dec 9, Yes, ~~~Flight, none.", others}},
        {"texts that are no date or time print as typed; the time segments as typed",
         [](EntryPrint& e) {
             e.arrival = "next week";
             e.arrivalDate = QDate();
             e.referTime = "Evening";
             e.spouse.clear();
         },
         {"Dear Ann Lee and ,",
          "arriving next week, leaving " + longDate(QDate(2026, 12, 27)) + ", on " + longDate(QDate(2026, 12, 24)) +
              " at Evening.",
          "[Room Number: 12] [Room Number: 12]", "Dec 1 to Dec 9, Yes, BA 12, none.", others},
         true},
        {"card numbers in the values are masked",
         [](EntryPrint& e) {
             e.fields[4].value = kSpacedVisa;
             e.lastName = "Lee " + kSpacedVisa;
         },
         {"Dear Ann Lee xxxxxxxxxxxx1111 and Bo Lee,", dates + " at 07:30 pm.", "[Room Number: 12] [Room Number: 12]",
          "Dec 1 to Dec 9, Yes, BA 12, xxxxxxxxxxxx1111.", others},
         false, true},
    };
    for (const Case& c : cases) {
        setOption(opt::TimeSegments, c.timeSegments);
        protectCards(c.cardProtection);
        EntryPrint e = entry();
        c.change(e);
        EXPECT_EQ(merged(e), c.lines.join('\n')) << c.what;
    }
    EXPECT_TRUE(ui->messages.empty()) << ui->texts().join('\n').toStdString();
}

TEST_F(CorrespondenceLetterTest, TheTemplateIsFoundByTheCategorysNameAndTheRoomByTheLanguagesCaption) {
    // A name with an apostrophe, two templates of that name (another letter case): the first
    // one made.
    test::LogbookSeed(conn).category("Guest's Transfer");
    templateOf("Guest's Transfer", "First ~~~LogRoom");
    templateOf("GUEST'S TRANSFER", "Second ~~~LogRoom");
    struct Case {
        QString category;
        int language;
        QString caption;  // stored for the language; null: none
        QString text;
    };
    const Case cases[] = {
        {"Guest's Transfer", 0, QString(), "First Room Number: 12"},
        {"guest's transfer", 3, "Zimmernummer:", "First Zimmernummer: 12"},
        {"Guest's Transfer", 4, "@~~", "First  12"},  // a caption marked not to print
        {"Guest's Transfer", 5, QString(), "First  12"},  // a language without the caption
        {"Transfer's", 0, QString(), ""},  // no template of that name: an empty letter
    };
    test::AppSeed(conn).text(5, "I", 0, QString::fromUtf8("Itinéraire pour:")); // texts, but not the room's
    for (const Case& c : cases) {
        App().Options.CurrentLanguageID = c.language;
        if (!c.caption.isNull()) test::AppSeed(conn).text(c.language, "I", 3, c.caption);
        EntryPrint e = entry();
        e.category = c.category;
        EXPECT_EQ(merged(e), c.text) << c.category.toStdString() << " " << c.language;
    }
    EXPECT_TRUE(ui->messages.empty()) << ui->texts().join('\n').toStdString();
}

TEST_F(CorrespondenceLetterTest, TheLogoHeadsEveryPageOfThePreviewAndOfItsRtfAndThePdfReadsBack) {
    QImage logo(40, 20, QImage::Format_RGB32);
    logo.fill(Qt::red);
    ASSERT_TRUE(logo.save(App().DatabaseFolder + "picBVLogo.gif", "PNG"));
    QStringList lines;
    for (int i = 1; i <= 120; ++i) lines << QStringLiteral("Line %1 for ~~~LogFirstName").arg(i);
    const qint32 id = test::AppSeed(conn).other("B", "Long Transfer");
    InsertEvConText(id, "B", lines.join(CRLF));
    EntryPrint e = entry();
    e.category = "Long Transfer";
    auto logoOnEveryPage = [](const PageModel& doc) {
        for (const Page& page : doc.pages()) {
            const auto pictures = test::Pictures(page);
            ASSERT_EQ(pictures.size(), 1u) << page.number;
            EXPECT_EQ(pictures[0]->rect, QRectF(720, 288, 600, 300)) << page.number;
            const QStringList body = test::BodyTexts(page);
            ASSERT_FALSE(body.isEmpty());
            EXPECT_TRUE(body[0].startsWith("Line ")) << page.number;
        }
    };
    ASSERT_TRUE(request(rpt::lh::PrintLogbookCorrespondence, e, [&](PrintWindowBase& w) {
        ASSERT_EQ(w.doc().pageCount(), 3);
        logoOnEveryPage(w.doc());
        EXPECT_TRUE(w.doc().shown());
        EXPECT_EQ(test::BodyTexts(w.doc().pages()[0]).value(0), "Line 1 for Ann");
        ASSERT_TRUE(w.cmdRTF->isVisibleTo(&w));
        // The re-run merges again and lays the pages out anew, the logo on each.
        w.cmdRTF_Click();
        ASSERT_EQ(w.doc().pageCount(), 3);
        logoOnEveryPage(w.doc());
    }, "Logbook Correspondence"));
    const QString rtfFile = QDir(App().WorkFolder).filePath("Export.rtf");
    EXPECT_EQ(ui->opened, std::vector<QString>{rtfFile});
    QFile rtf(rtfFile);
    ASSERT_TRUE(rtf.open(QIODevice::ReadOnly));
    const QByteArray rtfText = rtf.readAll();
    EXPECT_TRUE(rtfText.contains("Line 120 for Ann"));
    EXPECT_FALSE(rtfText.contains("~~~"));

    // The short letter as a PDF, read back.
    ASSERT_TRUE(request(rpt::lh::PrintLogbookCorrespondence, entry(), [&](PrintWindowBase& w) { w.cmdPDF_Click(0); },
                        "Logbook Correspondence"));
    const QStringList pdf = test::PdfLines(QDir(App().WorkFolder).filePath("Logbook Correspondence.pdf"));
    ASSERT_FALSE(pdf.isEmpty());
    EXPECT_EQ(pdf[0], "Dear Ann Lee and Bo Lee,");
    EXPECT_TRUE(pdf.contains("[Room Number: 12] [Room Number: 12]")) << pdf.join('|').toStdString();
    EXPECT_TRUE(pdf.contains("Dec 1 to Dec 9, Yes, BA 12, none.")) << pdf.join('|').toStdString();

    // A template that cannot be read: its box, then an empty letter with the logo all the same.
    ui->messages.clear();
    execute("DROP TABLE EvConText");
    ASSERT_TRUE(request(rpt::lh::PrintLogbookCorrespondence, entry(), [&](PrintWindowBase& w) {
        ASSERT_EQ(w.doc().pageCount(), 1);
        EXPECT_EQ(test::Pictures(w.doc().pages()[0]).size(), 1u);
        EXPECT_TRUE(test::BodyTexts(w.doc().pages()[0]).isEmpty());
        EXPECT_TRUE(w.doc().shown());
    }));
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_TRUE(ui->messages[0].text.contains("GetECT")) << ui->messages[0].text.toStdString();
}
