// The logbook entry window's four prints, run through the report printer on the entry as its
// requester hands it over: the detail sheet, the guest confirmation in the report style with
// the vendor's picture, the guest service request and the vendor service request. Their rows
// by the options, card numbers with and without protection, the closing texts, large font,
// direct printing, the RTF re-run and the PDF as a reader sees it.
#include "app/AppState.h"
#include "app/GuestFormTexts.h"
#include "app/OptionState.h"
#include "app/PrintRequest.h"
#include "app/UserState.h"
#include "platform/Vb.h"
#include "printing/EntryDocuments.h"
#include "printing/PrintWindowUi.h"
#include "requests/LogbookPrints.h"
#include "support/AppSeed.h"
#include "support/PrintFixture.h"
#include "support/TestCards.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QLocale>
#include <QPushButton>
#include <QRegularExpression>
#include <functional>
#include <map>
#include <optional>

using namespace brv;

namespace {

using brv::test::kVisa;
using brv::test::kMaskedVisa;
// The word expected between a reference date and its time. The reports take it from the stored
// guest texts, type "I", sequence 30, which a later test overwrites to see the effect.
const QString kTimeWord = "at";

QString longDate(const QDate& d) { return QLocale::system().toString(d, QLocale::LongFormat); }


// Options and settings a case turns on (all off otherwise).
struct Switches {
    bool printSpouse = false, noReferTime = false, timeSegments = false, printRoom = false, printRmNo = false,
         printLogId = false, noCards = false, protection = false;
};

// Prints one sample entry through the four reports. A test changes a copy of the entry or the
// stored options, prints it, and compares the table as "label|value" strings and the paragraphs
// below it as texts. The letterhead and new-site fixtures further down build on the same helpers.
class EntryDocumentsTest : public test::PrintFixture {
protected:
    void SetUp() override {
        PrintFixture::SetUp();
        App().Options.ReportPaperSize = 1;
        App().User.CurrentConcierge = "Jane Doe";
        // Stores the numbered guest texts that the reports use as labels. Sequence 2, for
        // instance, is "Confirmation for:", 5 the arrival's label and 8 the heading of the
        // additional information. The new-site tests leave this step out on purpose.
        test::SeedGuestFormTexts(*conn, {2, 3, 4, 5, 6, 7, 8, 9, 10, 14, 15, 16, 17, 18, 19, 29, 30});
    }

    // An entry of the category 5 ("Dining") with three data-entry rows, the third marked
    // do-not-print.
    static EntryPrint entry() {
        // The values are chosen so that omissions can be seen: the spouse and the room are filled
        // in although some reports print them just by option. The tests change a fresh copy each
        // time, so nothing carries over between cases.
        EntryPrint e;
        e.logId = 42;
        e.profileId = 7;
        e.logTypeId = 5;
        e.lastName = "Smith";
        e.firstName = "John";
        e.roomNumber = "1205";
        e.arrival = "12/20/2026";
        e.arrivalDate = QDate(2026, 12, 20);
        // The reference is held twice, as typed and as a date. The reports format the date when it
        // is valid and fall back to the text when it is not, so a case that wants the fallback has
        // to clear referenceDate too.
        e.reference = "5/5/2008";
        e.referenceDate = QDate(2008, 5, 5);
        e.referTime = "19:30";
        e.category = "Dining";
        e.enteredBy = "Jane Doe";
        e.spouse = "Mary";
        e.lineCount = 3;
        // The four parts are the label, whether the row is shown, whether it is marked
        // do-not-print, and the value. The third row is shown and marked at once, which is what
        // tells the vendor request, where it prints, from the others.
        e.fields[0] = {"Restaurant", true, false, "Chez Nous"};
        e.fields[1] = {"Party Size", true, false, "4"};
        e.fields[2] = {"Notes", true, true, "quiet table"};
        return e;
    }

    // Writes every switch, also those that are off, so a case cannot inherit an option from the
    // one before it. Calling it with {} therefore returns to the defaults in the middle of a test.
    void set(const Switches& s) {
        setSetting(setting::PrintSpouseName, s.printSpouse);
        setSetting(setting::NoReferTime, s.noReferTime);
        setOption(opt::TimeSegments, s.timeSegments);
        setOption(opt::PrintRoom, s.printRoom);
        setOption(opt::PrintRmNO, s.printRmNo);
        setOption(opt::PrintLogID, s.printLogId);
        setOption(opt::NoCreditCards, s.noCards);
        protectCards(s.protection);
    }

    // Prints the entry's report; the check sees the print window while it is shown.
    void print(const Report<EntryPrint>& report, const EntryPrint& e, const std::function<void(PrintWindowBase&)>& check) {
        // The result is checked, so a request that fails is reported with the name of its report
        // even when the callback was never reached.
        EXPECT_TRUE(request(report, e, check, "Guest Document")) << report.name;
    }

    // The paragraphs after the table, in order, with the font of their first run.
    struct Para {
        QString text;
        FontSpec font;
        double spaceBefore = 0;
    };
    // Starts collecting at the first table and keeps empty paragraphs, so a blank line is an empty
    // string in the expected lists. The runs of a paragraph are joined, but its font is that of
    // the first run; a paragraph without runs has the default font.
    static std::vector<Para> parasAfterTable(const PageModel& m) {
        std::vector<Para> out;
        bool after = false;
        for (const FlowBlock& b : m.flow()) {
            if (b.kind == FlowBlock::Table) after = true;
            if (!after || b.kind != FlowBlock::Paragraph) continue;
            Para p;
            for (const FlowRun& run : b.runs) p.text += run.text;
            if (!b.runs.empty()) p.font = b.runs.front().font;
            p.spaceBefore = b.spaceBefore;
            out.push_back(p);
        }
        return out;
    }
    static QStringList texts(const std::vector<Para>& paras) {
        QStringList out;
        for (const Para& p : paras) out << p.text;
        return out;
    }
    // The pointers refer to items inside the page model, so they must not be used once the
    // document has been laid out again. With several pictures, page receives the number of the
    // last one; without a picture it is left as it was.
    static std::vector<const PageItem*> pictures(const PageModel& m, int* page = nullptr) {
        std::vector<const PageItem*> out;
        for (const Page& p : m.pages())
            for (const PageItem& i : p.items)
                if (i.kind == PageItem::Picture) {
                    out.push_back(&i);
                    if (page) *page = p.number;
                }
        return out;
    }
    void savePicture(const QString& relative, int width, int height) {
        const QString path = App().DatabaseFolder + relative;
        // Creates the folders on the way first, since saving an image does not. The failed
        // assertion below ends just this helper and not the test that called it.
        QDir().mkpath(QFileInfo(path).absolutePath());
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(Qt::darkBlue);
        ASSERT_TRUE(image.save(path, "PNG")) << path.toStdString();
    }
};

// Rows of a table with some replaced: row number (from 1) to "label|value"; a count that
// differs from the base's ends or extends it with empty rows.
QStringList withRows(QStringList base, const std::vector<std::pair<int, QString>>& changes, int count) {
    while (base.size() < count) base << "|";
    while (base.size() > count) base.removeLast();
    // Rows count from 1, and the list already has its final length here. This order matters: a
    // base of ten rows with a count of 13 first gets three "|" rows, and then changes to rows 11
    // to 13 have something to replace. A change past the count would be out of range.
    for (const auto& [row, text] : changes) base[row - 1] = text;
    return base;
}

} // namespace

TEST_F(EntryDocumentsTest, TheDetailSheetPrintsTheFrontPageAsTypedAndTheWholeNote) {
    struct Case {
        const char* name;
        std::function<void(EntryPrint&)> change;
        QVariant onHoldName; // invalid: no row
        bool protection;
        std::vector<std::pair<int, QString>> rows;
        QString note;
    };
    // The sheet keeps its 13 rows in every case: a blank arrival empties row 4 instead of removing
    // it, and an unsaved entry prints 0 as its ID. The on-hold name loses its colons, so "Waiting:
    // for: guest" becomes the label "Is Entry Waiting for guest?:".
    const Case cases[] = {
        {"as typed", [](EntryPrint&) {}, {}, false, {}, "Line one\nLine two\n"},
        {"blank arrival, colons in the on-hold name",
         [](EntryPrint& e) {
             e.arrival = "   ";
             e.onHold = true;
         },
         QString("Waiting: for: guest"), false, {{4, "|"}, {9, "Is Entry Waiting for guest?:|Yes"}},
         "Line one\nLine two\n"},
        {"unsaved, empty note", [](EntryPrint& e) { e.logId = 0; e.note.clear(); }, {}, false, {{12, "Logbook ID:|0"}}, ""},
        {"a card in the note, protection off", [](EntryPrint& e) { e.note = "Paid with " + kVisa; }, {}, false, {},
         "Paid with " + kVisa},
        {"a card in the note and the room, protection on",
         [](EntryPrint& e) {
             // The card stands in two places because masking has to reach the front page's rows as
             // well as the note.
             e.note = "Paid with " + kVisa;
             e.roomNumber = kVisa;
         },
         {}, true, {{3, "Room Number:|" + kMaskedVisa}}, "Paid with " + kMaskedVisa},
    };
    const QStringList base = {"Last Name:|Smith",
                              "First Name:|John",
                              "Room Number:|1205",
                              "Arrival Date:|12/20/2026",
                              "Reference Date:|5/5/2008",
                              "Type of Entry:|Dining",
                              "Is Entry Complete?:|Yes",
                              "Is Entry Cancelled?:|No",
                              "Is Entry On Hold?:|No",
                              "Is Entry Pending?:|Yes",
                              "Guest Notification:|Left a message",
                              "Logbook ID:|42",
                              "Additional Details:|"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without a stored name the row has its default label, "Is Entry On Hold?:". The setting
        // is removed and not just left alone, so that a name stored by an earlier case has no
        // effect.
        if (c.onHoldName.isValid()) storeSetting(setting::OnHoldName, c.onHoldName);
        else removeSetting(setting::OnHoldName);
        protectCards(c.protection);
        EntryPrint e = entry();
        e.complete = e.pending = true;
        e.notification = "Left a message";
        // The report turns the line ends into single newlines and drops the blanks at the end, but
        // keeps the last newline: the text comes out as "Line one\nLine two\n".
        e.note = "Line one\r\nLine two\r\n   ";
        e.fields[0].value = kVisa; // the data-entry rows reach the sheet only inside the note
        // Runs after the defaults above, so a case can override them, as the one with an empty
        // note does.
        c.change(e);
        print(rpt::obj::PrintLogbookEntry, e, [&](PrintWindowBase& w) {
            const PageModel& m = w.doc();
            EXPECT_FALSE(w.cmdRTF->isVisibleTo(&w));
            EXPECT_EQ(test::LabelRows(m), withRows(base, c.rows, 13));
            const TableData* t = test::FirstTable(m);
            ASSERT_TRUE(t);
            // 1.5 and 5 inches in twips: 1.5 × 1440 = 2160 and 5 × 1440 = 7200.
            EXPECT_EQ(t->colWidths, (std::vector<double>{2160, 7200}));
            EXPECT_EQ(t->border, TableBorder::None);
            EXPECT_EQ(t->cell(0, 1).bold, true);
            EXPECT_EQ(t->cell(12, 0).bold, true) << "Additional Details: is bold";
            // No bold setting of its own, which differs from bold switched off: the cell takes
            // what the table gives it.
            EXPECT_FALSE(t->cell(11, 0).bold.has_value());
            EXPECT_EQ(t->font, (FontSpec{"Arial", 10}));
            ASSERT_FALSE(m.flow().empty());
            EXPECT_EQ(m.flow().front().runs.at(0).text, "Logbook Detail Information");
            EXPECT_EQ(m.flow().front().runs.at(0).font, (FontSpec{"Tahoma", 14}));
            // The whole note is one paragraph with newlines inside it, not one paragraph per line.
            // An empty note still leaves an empty paragraph under the table.
            EXPECT_EQ(texts(parasAfterTable(m)), QStringList{c.note});
            EXPECT_FALSE(m.pages().at(0).heading.isEmpty()) << "the report printer's page heading";
        });
    }
    EXPECT_TRUE(ui->messages.empty());
}

TEST_F(EntryDocumentsTest, TheConfirmationsRowsFollowTheOptionsAndScreenCards) {
    const QString date = longDate(QDate(2008, 5, 5));
    // Spouse, arrival and room have fixed places in rows 2, 3 and 4, which stay empty when there
    // is nothing to print. Two data-entry rows begin at row 8, and two empty rows end the table.
    // The third field is missing because it is marked do-not-print.
    const QStringList base = {"Confirmation for:|John Smith",
                              "|",
                              "Arriving:|" + longDate(QDate(2026, 12, 20)),
                              "|",
                              "Your Request:|Dining",
                              "For This Date:|" + date + " " + kTimeWord + " 07:30 pm is Confirmed as:",
                              "|",
                              "Restaurant|Chez Nous",
                              "Party Size|4",
                              "|",
                              "|"};
    struct Case {
        const char* name;
        Switches options;
        std::function<void(EntryPrint&)> change;
        std::vector<std::pair<int, QString>> rows;
        int count;
    };
    const auto none = [](EntryPrint&) {};
    // The count follows from the layout: seven rows on top, the printed data-entry rows and two
    // empty ones, so 7 + 2 + 2 = 11. One more field gives 12, a card row left out gives 10, and no
    // field at all gives 9. Options that fill rows 2 to 4 leave the count alone.
    const Case cases[] = {
        {"defaults", {}, none, {}, 11},
        {"no reference time", {.noReferTime = true}, none, {{6, "For This Date:|" + date + " is Confirmed as:"}}, 11},
        {"time left blank", {}, [](EntryPrint& e) { e.referTime = "  "; },
         {{6, "For This Date:|" + date + " is Confirmed as:"}}, 11},
        {"time segments: as typed", {.timeSegments = true}, none,
         {{6, "For This Date:|" + date + " " + kTimeWord + " 19:30 is Confirmed as:"}}, 11},
        {"spouse printed", {.printSpouse = true}, none, {{2, "Spouse Name:|Mary"}}, 11},
        {"no spouse to print", {.printSpouse = true}, [](EntryPrint& e) { e.spouse = " "; }, {}, 11},
        {"no arrival", {}, [](EntryPrint& e) { e.arrival = " "; }, {{3, "|"}}, 11},
        {"a date that is none prints as typed", {}, [](EntryPrint& e) { e.arrivalDate = QDate(); e.arrival = "soon"; },
         {{3, "Arriving:|soon"}}, 11},
        {"room printed", {.printRoom = true}, none, {{4, "Room Number:|1205"}}, 11},
        {"numeric rooms only: PH2", {.printRoom = true, .printRmNo = true}, [](EntryPrint& e) { e.roomNumber = "PH2"; },
         {}, 11},
        {"numeric rooms only: 1205", {.printRoom = true, .printRmNo = true}, none, {{4, "Room Number:|1205"}}, 11},
        {"hidden, empty and blank values",
         {},
         [](EntryPrint& e) {
             // Three near misses in one case: a field that is not shown and one with an empty
             // value take no row, but a value of blanks counts as a value and prints. So just one
             // row is added.
             e.fields[3] = {"Hidden", false, false, "x"};
             e.fields[4] = {"Empty", true, false, ""};
             e.fields[5] = {"Blanks", true, false, "  "};
         },
         {{10, "Blanks|  "}}, 12},
        {"a card left out", {.noCards = true}, [](EntryPrint& e) { e.fields[0].value = "Card " + kVisa + " exp 12/28"; },
         {{8, "Party Size|4"}, {9, "|"}}, 10},
        {"a card masked", {.protection = true},
         [](EntryPrint& e) { e.fields[0].value = "Card " + kVisa + " exp 12/28"; },
         {{8, "Restaurant|Card " + kMaskedVisa + " exp 12/28"}}, 11},
        {"a card as typed", {}, [](EntryPrint& e) { e.fields[0].value = "Card " + kVisa + " exp 12/28"; },
         {{8, "Restaurant|Card " + kVisa + " exp 12/28"}}, 11},
        {"a do-not-print card row never prints", {},
         [](EntryPrint& e) { e.fields[2] = {"Credit Card Number", true, true, kVisa}; }, {}, 11},
        {"no data-entry row printed",
         {},
         [](EntryPrint& e) {
             // The fields still have values here; just their shown marks are gone. The next case
             // removes the fields altogether, and both must end with the same nine rows.
             e.fields[0].shown = e.fields[1].shown = false;
         },
         {{8, "|"}, {9, "|"}}, 9},
        {"a category without data-entry rows",
         {},
         [](EntryPrint& e) {
             e.fields = {};
             e.lineCount = 0;
         },
         {{8, "|"}, {9, "|"}}, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        set(c.options);
        EntryPrint e = entry();
        c.change(e);
        print(rpt::obj::PrintConfirmationReport, e, [&](PrintWindowBase& w) {
            // The entry's third field never appears in these rows, even when it holds a card
            // number and a label that the guest service request would print.
            EXPECT_EQ(test::LabelRows(w.doc()), withRows(base, c.rows, c.count));
            EXPECT_FALSE(w.cmdRTF->isVisibleTo(&w));
        });
    }
    // A label stored as "@~~" prints as nothing; its value still prints.
    set({});
    execute("UPDATE EvConText SET NoteField = '@~~' WHERE EvConType = 'I' AND Sequence = 2");
    print(rpt::obj::PrintConfirmationReport, entry(),
          [](PrintWindowBase& w) { EXPECT_EQ(test::LabelRows(w.doc()).value(0), "|John Smith"); });
    EXPECT_TRUE(ui->messages.empty());
}

TEST_F(EntryDocumentsTest, TheConfirmationClosesWithItsTextsInTheLanguageAndTheLargeFont) {
    // Stored without a comma. The report adds the comma and a blank, which is why the expected
    // paragraph reads "Sincerely, ".
    setOption(opt::Valediction, QString("Sincerely"));
    setOption(opt::ConfirmationText1, QString("The Grand Hotel"));
    test::AppSeed seed(conn);
    // The first argument is the owner of the text: 5 is the entry's category for type "W", and 12
    // the language for the labels of type "I". The closing text has the language in its type
    // instead, "S0" or "S12". The category's text has no version for language 12, so it is
    // expected unchanged there.
    seed.text(5, "W", 1, "Jackets are required.");
    seed.text(0, "S0", 1, "We look forward to your stay.");
    seed.text(12, "I", 2, "Bestätigung für:");
    seed.text(12, "I", 8, "Weitere Angaben:");
    seed.text(0, "S12", 1, "Wir freuen uns auf Sie.");
    struct Case {
        const char* name;
        bool team, spacing, large;
        qint32 language;
        QString title;
        QStringList paragraphs;
    };
    const QStringList sincerely = {"Sincerely, ", ""};
    // Large font puts one more empty paragraph in front. Room to sign adds three before the
    // signature, and the team line replaces both the signer and the job title. In language 12 no
    // text for "Concierge Services" is stored, so the signature ends with an empty second line.
    const Case cases[] = {
        {"the signer with a job title", false, false, false, 0, "Head Concierge",
         QStringList{"", "Additional Information:  ", "", "Jackets are required.", "", "",
                     "We look forward to your stay.", ""} + sincerely + QStringList{"Jane Doe\nHead Concierge"}},
        {"without a job title", false, false, false, 0, "",
         QStringList{"", "Additional Information:  ", "", "Jackets are required.", "", "",
                     "We look forward to your stay.", ""} + sincerely + QStringList{"Jane Doe\nConcierge Services"}},
        {"the team, room to sign", true, true, false, 0, "Head Concierge",
         QStringList{"", "Additional Information:  ", "", "Jackets are required.", "", "",
                     "We look forward to your stay.", ""} + sincerely + QStringList{"", "", "",
                     "The Concierge Team\nThe Grand Hotel"}},
        {"large font: an empty paragraph first", false, false, true, 0, "",
         QStringList{"", "", "Additional Information:  ", "", "Jackets are required.", "", "",
                     "We look forward to your stay.", ""} + sincerely + QStringList{"Jane Doe\nConcierge Services"}},
        {"language 12", false, false, false, 12, "",
         QStringList{"", "Weitere Angaben:  ", "", "Jackets are required.", "", "", "Wir freuen uns auf Sie.", ""} +
             sincerely + QStringList{"Jane Doe\n"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setOption(opt::PrintTeam, c.team);
        setOption(opt::SignatureSpacing, c.spacing);
        // The language is an application-wide value that outlives the case, so each case sets it,
        // and the part after the loop has to set it back to 0.
        App().Options.CurrentLanguageID = c.language;
        EntryPrint e = entry();
        e.largeFont = c.large;
        e.signerTitle = c.title;
        print(rpt::obj::PrintConfirmationReport, e, [&](PrintWindowBase& w) {
            const PageModel& m = w.doc();
            const std::vector<Para> paras = parasAfterTable(m);
            EXPECT_EQ(texts(paras), c.paragraphs);
            const TableData* t = test::FirstTable(m);
            ASSERT_TRUE(t);
            EXPECT_EQ(t->font.size, c.large ? 12 : 10);
            // With the large font the value column is not bold. The cell may then have no bold
            // setting at all, which counts as not bold here.
            EXPECT_EQ(t->cell(0, 1).bold.value_or(false), !c.large) << "the value column";
            // 1.7 and 4.9 inches, 6.6 together. The letterhead form uses the same two widths as
            // its starting point.
            EXPECT_EQ(t->colWidths, (std::vector<double>{1.7 * 1440, 4.9 * 1440}));
            EXPECT_EQ(t->cell(0, 0).align, 0);
            EXPECT_EQ(t->border, TableBorder::None);
            EXPECT_EQ(test::LabelRows(m).value(0), (c.language == 12 ? "Bestätigung für:" : "Confirmation for:") + QString("|John Smith"));
            // The paragraphs are found by their first word, since their positions move with the
            // large font. The text comparison above has already proved that they are there, so the
            // loop cannot pass for want of a match.
            for (const Para& p : paras) {
                if (p.text.startsWith("Additional") || p.text.startsWith("Weitere")) {
                    EXPECT_EQ(p.font.bold, !c.large) << "the heading";
                }
                if (p.text.startsWith("Sincerely")) {
                    EXPECT_EQ(p.font.size, c.large ? 12 : 10) << "the closing text";
                    EXPECT_FALSE(p.font.bold);
                }
            }
        });
    }
    // Without the category's text nothing stands under the table but the closing.
    execute("DELETE FROM EvConText WHERE EvConType IN ('W', 'S0', 'S12')");
    // The last case left language 12 behind; without this the label and signature texts would be
    // looked up in the wrong language.
    App().Options.CurrentLanguageID = 0;
    setOption(opt::PrintTeam, false);
    setOption(opt::SignatureSpacing, false);
    print(rpt::obj::PrintConfirmationReport, entry(), [&](PrintWindowBase& w) {
        // One empty paragraph remains between the table and the valediction when both texts are
        // missing.
        EXPECT_EQ(texts(parasAfterTable(w.doc())), (QStringList{""} + sincerely + QStringList{"Jane Doe\nConcierge Services"}));
    });
    EXPECT_TRUE(ui->messages.empty());
}

TEST_F(EntryDocumentsTest, TheVendorsPictureIsAFileInsideImagesFoundWhateverItsCase) {
    // The pictures differ in size, so the width tells which file was found: 40 pixels for the
    // logo, 30 for the card. The folder images2 begins with the same letters as Images, so a
    // comparison of the first characters alone would take it for part of that folder.
    savePicture("Images/Logo.png", 40, 20);
    savePicture("images2/x.png", 40, 20);
    savePicture("Images/Menus/Card.PNG", 30, 30);
    savePicture("secret.png", 40, 20);
    struct Case {
        const char* name;
        qint32 contact;
        QString stored;
        int width; // 0: no picture
    };
    // A stored name may use either separator and other capitals, but it has to stay within Images
    // all the way: "..\Images\Logo.png" ends at an existing logo and still gives no picture. The
    // entry without a vendor shows none although the file is there.
    const Case cases[] = {
        {"as stored", 3, "Logo.png", 40},
        {"another case", 3, "LOGO.png", 40},
        {"in a folder, either separator", 3, "menus\\card.png", 30},
        {"in a folder, either separator", 3, "Menus/Card.PNG", 30},
        {"out of the folder", 3, "..\\secret.png", 0},
        {"out and back in", 3, "..\\Images\\Logo.png", 0},
        {"a full path", 3, App().DatabaseFolder + "secret.png", 0},
        {"a drive", 3, "C:\\secret.png", 0},
        {"missing", 3, "Gone.png", 0},
        {"a folder", 3, "Menus", 0},
        {"no vendor", 0, "Logo.png", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EntryPrint e = entry();
        e.contactId = c.contact;
        e.pictureFile = c.stored;
        print(rpt::obj::PrintConfirmationReport, e, [&](PrintWindowBase& w) {
            const auto shown = pictures(w.doc());
            // The count is asserted before the first picture is looked at, so a missing picture
            // ends the check here and the index below is valid.
            ASSERT_EQ(shown.size(), c.width ? 1u : 0u);
            if (c.width) {
                EXPECT_EQ(shown[0]->picture.width(), c.width);
                EXPECT_EQ(shown[0]->rect.left(), 2160) << "1.5in from the edge, natural size";
                // A pixel is 15 twips (1440 / 96), so the 40-pixel logo is 600 twips wide and the
                // 30-pixel card 450.
                EXPECT_EQ(shown[0]->rect.width(), c.width * 15);
            }
        });
    }
    EXPECT_TRUE(ui->messages.empty()) << "a picture not found is passed over silently";
    // The function returns the path in the spelling of the disk, not in that of the stored name,
    // and an empty text when the name leads out of the folder.
    EXPECT_EQ(VendorPictureFile(App().DatabaseFolder, "logo.png"),
              QFileInfo(App().DatabaseFolder + "Images/Logo.png").canonicalFilePath());
    EXPECT_EQ(VendorPictureFile(App().DatabaseFolder, "../images2/x.png"), "");
}

TEST_F(EntryDocumentsTest, ThePictureStartsANewPagePast10000TwipsAndOneFollowsPast12000) {
    struct Case {
        const char* name;
        int noteLines;  // lines of one data-entry value, to move the print position down
        int height;     // of the picture, pixels (15 twips each)
        int picturePage, closingPage;
    };
    // The tall picture is 500 × 15 = 7500 twips high. It still starts on page 1 under a short
    // table, but its lower end is past 12000, so the closing goes to page 2. The small one takes
    // 600 twips and leaves room. The table of the third case already ends past 10000, so the
    // picture itself moves on.
    const Case cases[] = {
        {"short table, small picture", 1, 40, 1, 1},
        {"short table, tall picture", 1, 500, 1, 2},
        {"long table", 30, 40, 2, 2},
    };
    savePicture("Images/Logo.png", 40, 40);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Written again under the same name in each case, so the stored picture name can stay the
        // same while the height changes.
        savePicture("Images/Logo.png", 40, c.height);
        EntryPrint e = entry();
        e.contactId = 3;
        e.pictureFile = "Logo.png";
        QStringList lines;
        // The lines are joined into one value, so the table grows taller by one high row and keeps
        // its number of rows.
        for (int i = 1; i <= c.noteLines; ++i) lines << QString("line %1").arg(i);
        e.fields[0].value = lines.join("\n");
        print(rpt::obj::PrintConfirmationReport, e, [&](PrintWindowBase& w) {
            const PageModel& m = w.doc();
            int page = 0;
            const auto shown = pictures(m, &page);
            ASSERT_EQ(shown.size(), 1u);
            EXPECT_EQ(page, c.picturePage);
            // The last row of the table on the first page.
            double tableBottom = 0;
            // "Party Size" is the row after the tall one and the last with text in it, so its
            // lower edge tells how far down the table reached.
            for (const PageItem& i : m.pages().at(0).items)
                if (i.kind == PageItem::Text && i.text == "Party Size") tableBottom = i.rect.bottom();
            if (c.picturePage == 2) {
                EXPECT_GT(tableBottom, 10000) << "the position was past 10000";
                // The table did not break by itself. The picture is therefore on page 2 because of
                // its own rule, not because the table had already gone there.
                EXPECT_EQ(test::PageOfText(m, "line 30"), 1) << "the table ended on the first page";
            } else {
                EXPECT_GE(shown[0]->rect.top(), tableBottom) << "below the table and an empty line";
            }
            EXPECT_EQ(test::PageOfText(m, "Jane Doe"), c.closingPage);
        });
    }
    EXPECT_TRUE(ui->messages.empty());
}

TEST_F(EntryDocumentsTest, AFileThatIsNoPictureEndsTheRunWithItsBox) {
    QDir().mkpath(App().DatabaseFolder + "Images");
    QFile bad(App().DatabaseFolder + "Images/menu.png");
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    // The name is fine and the file is found, but its content cannot be read as a picture. This is
    // a different path from a missing file, which is passed over without a message.
    bad.write("this is not a picture");
    // Closing writes the bytes to the disk, so the report finds the whole file.
    bad.close();
    EntryPrint e = entry();
    e.contactId = 3;
    e.pictureFile = "menu.png";
    print(rpt::obj::PrintConfirmationReport, e, [&](PrintWindowBase& w) {
        EXPECT_EQ(test::LabelRows(w.doc()).value(0), "Confirmation for:|John Smith") << "what was laid out stays";
        // Page 0 means that the text is nowhere in the document, as page numbers begin with 1.
        EXPECT_EQ(test::PageOfText(w.doc(), "Jane Doe"), 0) << "the run ended before the closing";
        // The error ends the run before the document is closed, so the window shows a partly
        // laid-out document. Code that handles the window afterwards has to cope with this state.
        EXPECT_FALSE(w.doc().docEnded());
    });
    // Exactly one box: the error is reported once, with the routine and the window it happened in,
    // and not again by a caller.
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_EQ(ui->messages[0].text,
              "Error: 481\nOccurred at:  PrintConfirmationReport of Form frmPrintObj\nDescription:Invalid picture");
}

TEST_F(EntryDocumentsTest, TheServiceRequestMasksCardsButATrackingNumberWithoutProtection) {
    setSetting(setting::ReferenceDateFormat, "dddd, mmmm d");
    setSetting(setting::ArrivalDateFormat, "mm/dd/yyyy");
    // The expected date is made with the same format function and pattern as the setting above, so
    // the comparison does not depend on the system's names for days and months.
    const QString refDate = vb::format(QDate(2008, 5, 5), "dddd, mmmm d");
    const QString ref = refDate + " " + kTimeWord + " 07:30 pm";
    // The data-entry rows begin at row 9 in every case, whatever happens above them. Rows 7 and 8
    // are spare: with the logbook ID printed the block needs one row more and uses row 7.
    const QStringList base = {"Guest Name:|John Smith",
                              "|",
                              "Room Number:|1205",
                              "Arriving:|12/20/2026",
                              "Reference Date:|" + ref,
                              "Type of Request:|Dining",
                              "|",
                              "|",
                              "Restaurant|Chez Nous",
                              "Party Size|4"};
    // Holds the digits of a card number, so a search for card numbers finds one in it. Without
    // protection the row's label is what keeps it from being masked.
    const QString tracking = "1Z " + kVisa;
    struct Case {
        const char* name;
        Switches options;
        std::function<void(EntryPrint&)> change;
        std::vector<std::pair<int, QString>> rows;
        int count;
    };
    const auto none = [](EntryPrint&) {};
    // The first row is marked do-not-print and still prints on this request, because its label is
    // exactly "Credit Card Number". The third has the same label in small letters and stays out,
    // so the comparison depends on capitals. The entry's lineCount is left at 3, yet later rows
    // print.
    const auto cards = [tracking](EntryPrint& e) {
        e.fields[2] = {"Credit Card Number", true, true, "Visa " + kVisa};
        e.fields[3] = {"Tracking Number", true, false, tracking};
        e.fields[4] = {"credit card number", true, true, kVisa};
        e.fields[5] = {"Other Card", true, false, kVisa};
    };
    // When the room alone is blank, row 3 stays empty and the arrival keeps its place. When the
    // arrival is blank too, the reference date moves up to row 3. Leaving cards out also removes
    // the tracking number's row, so the count falls back to 10.
    const Case cases[] = {
        {"as the window shows it", {}, none, {}, 10},
        {"no log ID, room or arrival", {}, [](EntryPrint& e) { e.roomNumber = e.arrival = " "; },
         {{3, "|"}, {4, "Reference Date:|" + ref}, {5, "Type of Request:|Dining"}, {6, "|"}}, 10},
        {"log ID, room and arrival", {.printLogId = true}, none,
         {{3, "Logbook ID:|42"}, {4, "Room Number:|1205"}, {5, "Arriving:|12/20/2026"}, {6, "Reference Date:|" + ref},
          {7, "Type of Request:|Dining"}}, 10},
        {"room blank, arrival present", {}, [](EntryPrint& e) { e.roomNumber.clear(); }, {{3, "|"}}, 10},
        {"no reference time", {}, [](EntryPrint& e) { e.referTime.clear(); }, {{5, "Reference Date:|" + refDate}}, 10},
        {"cards masked, a tracking number not", {}, cards,
         {{11, "Credit Card Number|Visa " + kMaskedVisa}, {12, "Tracking Number|" + tracking},
          {13, "Other Card|" + kMaskedVisa}}, 13},
        {"cards left out", {.noCards = true}, cards, {}, 10},
        {"with protection the tracking number too", {.protection = true}, cards,
         {{11, "Credit Card Number|Visa " + kMaskedVisa}, {12, "Tracking Number|1Z " + kMaskedVisa},
          {13, "Other Card|" + kMaskedVisa}}, 13},
        {"no data-entry row printed", {}, [](EntryPrint& e) { e.fields = {}; }, {}, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        set(c.options);
        EntryPrint e = entry();
        c.change(e);
        print(rpt::obj::PrintGuestServiceRequest, e, [&](PrintWindowBase& w) {
            EXPECT_EQ(test::LabelRows(w.doc()), withRows(base, c.rows, c.count));
            // The two service requests offer "Create RTF", while the detail sheet and the
            // confirmation in the report style hide it.
            EXPECT_TRUE(w.cmdRTF->isVisibleTo(&w));
        });
    }
    EXPECT_TRUE(ui->messages.empty());
}

TEST_F(EntryDocumentsTest, TheServiceRequestsCloseWithTheirTextAndTheLinesToSign) {
    test::AppSeed seed(conn);
    // The guest's request takes its text from type "W" of the category and the vendor's from type
    // "V". Different wording in the two shows a mix-up at once.
    seed.text(5, "W", 1, "Jackets are required.");
    seed.text(5, "V", 1, "Bill the hotel.");
    struct Case {
        const char* name;
        const Report<EntryPrint>* report;
        bool large;
        QStringList paragraphs;
    };
    const QString sign = "Signature:  " + QString(27, '_'), date = "Date:" + QString(7, ' ') + QString(12, '_');
    // The large font adds two empty paragraphs, one at the front and one before the signature
    // line. Here the heading has no trailing blanks and no empty line after it, unlike in the
    // confirmation.
    const Case cases[] = {
        {"guest", &rpt::obj::PrintGuestServiceRequest, false, {"", "Additional Information:", "Jackets are required.", sign, date}},
        {"guest, large", &rpt::obj::PrintGuestServiceRequest, true,
         {"", "", "Additional Information:", "Jackets are required.", "", sign, date}},
        {"vendor", &rpt::obj::PrintVendorServiceRequest, false, {"", "Additional Information:", "Bill the hotel.", sign, date}},
        {"vendor, large", &rpt::obj::PrintVendorServiceRequest, true,
         {"", "", "Additional Information:", "Bill the hotel.", "", sign, date}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EntryPrint e = entry();
        e.largeFont = c.large;
        print(*c.report, e, [&](PrintWindowBase& w) {
            const PageModel& m = w.doc();
            const std::vector<Para> paras = parasAfterTable(m);
            EXPECT_EQ(texts(paras), c.paragraphs);
            for (const Para& p : paras) {
                if (p.text.startsWith("Additional")) {
                    EXPECT_EQ(p.font.bold, !c.large);
                }
                if (p.text.startsWith("Signature") || p.text.startsWith("Date")) {
                    // 720 twips, the same for both font sizes. The room for signing is space
                    // before the paragraph, so it does not appear as an empty string in the lists
                    // above.
                    EXPECT_EQ(p.spaceBefore, 720) << "half an inch before";
                    EXPECT_EQ(p.font.size, c.large ? 12 : 10);
                }
            }
            EXPECT_EQ(test::FirstTable(m)->font.size, c.large ? 12 : 10);
            EXPECT_EQ(test::FirstTable(m)->cell(0, 1).bold.value_or(false), !c.large);
        });
    }
    // Without its text a request prints neither the heading nor the empty line before it.
    execute("DELETE FROM EvConText WHERE EvConType IN ('W', 'V')");
    for (const Report<EntryPrint>* report : {&rpt::obj::PrintGuestServiceRequest, &rpt::obj::PrintVendorServiceRequest})
        print(*report, entry(), [&](PrintWindowBase& w) { EXPECT_EQ(texts(parasAfterTable(w.doc())), (QStringList{sign, date})); });
    EXPECT_TRUE(ui->messages.empty());
}

TEST_F(EntryDocumentsTest, TheVendorRequestListsEveryShownRowInTheLongDateFormat) {
    const QString arrival = longDate(QDate(2026, 12, 20)), ref = longDate(QDate(2008, 5, 5));
    // The room is not printed unless the option asks for it, so rows 2 and 3 are empty here. The
    // third field is marked do-not-print and still prints, since this request goes by the shown
    // mark alone. Dates use the system's long format, not the stored formats of the guest's
    // request.
    const QStringList base = {"Guest Name:|John Smith",
                              "|",
                              "|",
                              "Arriving:|" + arrival,
                              "Reference Date:|" + ref + " " + kTimeWord + " 07:30 pm",
                              "Type of Request:|Dining",
                              "|",
                              "|",
                              "Restaurant|Chez Nous",
                              "Party Size|4",
                              "Notes|quiet table"};
    // The same card number with blanks between the groups. It has to be recognised in spite of
    // them, and its masked form is expected without the grouping.
    const QString grouped = "4111 1111 1111 1111";
    struct Case {
        const char* name;
        Switches options;
        std::function<void(EntryPrint&)> change;
        std::vector<std::pair<int, QString>> rows;
        int count;
    };
    const auto none = [](EntryPrint&) {};
    // An empty shown value keeps its row here, where the confirmation drops it. A card left out
    // lets the next row move up, but the table keeps eleven rows and ends with an empty one. A
    // clock time is completed, "7:05" to "07:05 am", while with time segments the text prints as
    // typed.
    const Case cases[] = {
        {"as the window shows it", {}, none, {}, 11},
        {"log ID and room", {.printRoom = true, .printLogId = true}, none,
         {{3, "Logbook ID:|42"}, {4, "Room Number:|1205"}, {5, "Arriving:|" + arrival},
          {6, "Reference Date:|" + ref + " " + kTimeWord + " 07:30 pm"}, {7, "Type of Request:|Dining"}}, 11},
        {"no arrival", {}, [](EntryPrint& e) { e.arrival.clear(); },
         {{4, "Reference Date:|" + ref + " " + kTimeWord + " 07:30 pm"}, {5, "Type of Request:|Dining"}, {6, "|"}}, 11},
        {"room printed but blank", {.printRoom = true}, [](EntryPrint& e) { e.roomNumber = " "; }, {}, 11},
        {"a time typed short", {}, [](EntryPrint& e) { e.referTime = "7:05"; },
         {{5, "Reference Date:|" + ref + " " + kTimeWord + " 07:05 am"}}, 11},
        {"a time segment", {.timeSegments = true}, [](EntryPrint& e) { e.referTime = "Morning"; },
         {{5, "Reference Date:|" + ref + " " + kTimeWord + " Morning"}}, 11},
        {"no time, a date that is none", {},
         [](EntryPrint& e) {
             // With no time and no valid date the row falls back to the typed reference, without
             // the time word.
             e.referTime = " ";
             e.reference = "next week";
             e.referenceDate = QDate();
         },
         {{5, "Reference Date:|next week"}}, 11},
        {"an empty shown row prints", {}, [](EntryPrint& e) { e.fields[1].value.clear(); }, {{10, "Party Size|"}}, 11},
        {"a card left out", {.noCards = true}, [&](EntryPrint& e) { e.fields[1].value = grouped; },
         {{10, "Notes|quiet table"}, {11, "|"}}, 11},
        {"grouped digits masked", {.protection = true}, [&](EntryPrint& e) { e.fields[1].value = grouped; },
         {{10, "Party Size|" + kMaskedVisa}}, 11},
        {"grouped digits as typed", {}, [&](EntryPrint& e) { e.fields[1].value = grouped; },
         {{10, "Party Size|" + grouped}}, 11},
        {"a category without rows", {}, [](EntryPrint& e) { e.fields = {}; e.lineCount = 0; }, {}, 8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        set(c.options);
        EntryPrint e = entry();
        c.change(e);
        print(rpt::obj::PrintVendorServiceRequest, e, [&](PrintWindowBase& w) {
            EXPECT_EQ(test::LabelRows(w.doc()), withRows(base, c.rows, c.count));
            EXPECT_TRUE(w.cmdRTF->isVisibleTo(&w));
        });
    }
    // The word before the time stored as "@~~": the date, two blanks, the time.
    set({});
    execute("UPDATE EvConText SET NoteField = '@~~' WHERE EvConType = 'I' AND Sequence = 30");
    print(rpt::obj::PrintVendorServiceRequest, entry(), [&](PrintWindowBase& w) {
        // Index 4 is row 5, the reference date. The blanks on both sides of the word remain when
        // the word itself prints as nothing, hence the two in a row.
        EXPECT_EQ(test::LabelRows(w.doc()).value(4), "Reference Date:|" + ref + "  07:30 pm");
    });
    EXPECT_TRUE(ui->messages.empty());
}

TEST_F(EntryDocumentsTest, DirectModePrintsEachOnceWithoutShowingTheWindow) {
    // With this flag the report goes straight to the printer. No window is shown, so there is no
    // check to run in it: the request is made directly with a null callback instead of through the
    // print helper.
    App().Print.PrintDirectFlag = true;
    for (const Report<EntryPrint>* report : {&rpt::obj::PrintLogbookEntry, &rpt::obj::PrintConfirmationReport,
                                             &rpt::obj::PrintGuestServiceRequest, &rpt::obj::PrintVendorServiceRequest}) {
        // Cleared for each report, so the count below belongs to one request and a report that
        // prints twice is caught.
        printed.clear();
        RequestPrint(*report, entry(), nullptr, "Guest Document");
        ASSERT_EQ(printed.size(), 1u) << report->name;
        EXPECT_EQ(printed[0].size(), 1u);
    }
    // Checked once at the end for the four reports together: neither a window nor a message may
    // have come up in direct mode.
    EXPECT_TRUE(ui->modalsShown.empty());
    EXPECT_TRUE(ui->messages.empty());
}

TEST_F(EntryDocumentsTest, CreateRtfMakesTheServiceRequestAgainIntoTheExportFile) {
    EntryPrint e = entry();
    print(rpt::obj::PrintGuestServiceRequest, e, [&](PrintWindowBase& w) {
        // The click runs the whole report a second time with the export file as its target. The
        // entry therefore has to be available for as long as the window is open.
        w.cmdRTF_Click();
        EXPECT_EQ(test::LabelRows(w.doc()).value(0), "Guest Name:|John Smith") << "the preview shows the second run";
        // The export format has to be reset after the run; left set, it would send the next layout
        // to the file as well.
        EXPECT_EQ(w.doc().exportFormat(), ExportFormat::None);
    });
    const QString exportFile = QDir(App().WorkFolder).filePath("Export.rtf");
    EXPECT_EQ(ui->opened, std::vector<QString>{exportFile});
    QFile rtf(exportFile);
    ASSERT_TRUE(rtf.open(QIODevice::ReadOnly));
    const QByteArray content = rtf.readAll();
    EXPECT_TRUE(content.startsWith("{\\rtf1"));
    for (const char* text : {"Guest Name:", "John Smith", "Chez Nous", "Signature:"})
        EXPECT_TRUE(content.contains(text)) << text;
    // The desk says where the file is, also when the desktop opened it.
    EXPECT_EQ(ui->texts(), QStringList{"RTF Created as: " + exportFile});
    EXPECT_EQ(ui->last().style, vb::vbInformation);

    // Without a program for RTF files the desk still says where the file was written.
    ui->messages.clear();
    // The records of the first half are cleared and the file is removed, so its existence further
    // down proves that the second run wrote it.
    ui->opened.clear();
    ui->openSucceeds = false;
    QFile::remove(exportFile);
    print(rpt::obj::PrintGuestServiceRequest, e, [&](PrintWindowBase& w) { w.cmdRTF_Click(); });
    EXPECT_TRUE(QFile::exists(exportFile));
    // Opening is still tried exactly once; the failure changes the wording of the message, not the
    // steps.
    EXPECT_EQ(ui->opened, std::vector<QString>{exportFile});
    EXPECT_EQ(ui->texts(), QStringList{"RTF Created as: " + exportFile +
                                       "\nNo program on this computer opens RTF files; the file is in that folder."});
}

TEST_F(EntryDocumentsTest, TheDetailSheetAndTheConfirmationReadAsTheyPrintInTheirPdf) {
    struct Case {
        const Report<EntryPrint>* report;
        QString caption;
        QStringList lines; // patterns, each on a line of its own
    };
    // The gap between a label and its value differs in text taken from a PDF, so the patterns
    // accept any white space there. The signature is one paragraph in the document but two lines
    // on paper, so it has two patterns.
    const Case cases[] = {
        {&rpt::obj::PrintLogbookEntry, "Logbook Details",
         {"^\\s*Logbook Detail Information\\s*$", "Last Name:\\s+Smith\\s*$", "Is Entry On Hold\\?:\\s+No\\s*$",
          "Logbook ID:\\s+42\\s*$", "^\\s*Window table, quiet please\\s*$"}},
        {&rpt::obj::PrintConfirmationReport, "Guest Confirmation",
         {"Confirmation for:\\s+John Smith\\s*$", "Your Request:\\s+Dining\\s*$", "Restaurant\\s+Chez Nous\\s*$",
          "^\\s*Sincerely,\\s*$", "^\\s*Jane Doe\\s*$", "^\\s*Concierge Services\\s*$"}},
    };
    setOption(opt::Valediction, QString("Sincerely"));
    for (const Case& c : cases) {
        EntryPrint e = entry();
        // The detail sheet alone has a pattern for the note; the confirmation is given the same
        // entry, and its patterns do not mention it.
        e.note = "Window table, quiet please";
        test::ExpectLinesMatch(printPdf(*c.report, e, c.caption), c.lines, c.caption);
    }
}

// ---- The guest confirmation on letterhead ----------------------------------------------------

namespace {

// Adds the letterhead's paper, margins, logo place and date formats to the entry fixture. The
// style decides the form: 0 is the envelope, with the guest block and the request block set apart,
// 2 the letterhead, and 1 belongs to the report printer and lays out nothing here.
class GuestConfirmationLetterTest : public EntryDocumentsTest {
protected:
    void SetUp() override {
        EntryDocumentsTest::SetUp();
        App().Options.LetterheadPaperSize = 1;
        // The first value is the left margin and the third the top. They differ from the
        // envelope's own 1 and 2.1 inches, so a test can tell from a position which set was used.
        App().Options.ConfirmationFormMargins = {1.2, 1.1, 1.6, 0.9};
        App().Options.LogoPlacement = {0.5, 0.2, 1};
        setSetting(setting::ArrivalDateFormat, "mm/dd/yyyy");
        setSetting(setting::ReferenceDateFormat, "dddd, mmmm d");
        setOption(opt::Valediction, QString("Sincerely"));
    }
    void letter(int style, const EntryPrint& e, const std::function<void(PrintWindowBase&)>& check) {
        // The style is an application-wide option, not a part of the entry, so it has to be set
        // before the request is made.
        App().Options.ConfirmationStyleSetting = qint16(style);
        print(rpt::lh::PrintGuestConfirmation, e, check);
    }
    // The paragraph's left margin, by its first text.
    static double marginOf(const PageModel& m, const QString& start) {
        // The first paragraph that matches decides, and runs after its first are not looked at.
        // When nothing matches the result is -1, which equals none of the expected margins, so a
        // missing text fails the comparison.
        for (const FlowBlock& b : m.flow())
            if (b.kind == FlowBlock::Paragraph && !b.runs.empty() && b.runs.front().text.startsWith(start)) return b.marginLeft;
        return -1;
    }
};

} // namespace

TEST_F(GuestConfirmationLetterTest, ItsRowsFollowTheStyleAndTheOptions) {
    const QString ref = vb::format(QDate(2008, 5, 5), "dddd, mmmm d");
    const QString dated = "For This Date:|" + ref + " " + kTimeWord + " 07:30 pm is Confirmed as:";
    const QString undated = "For This Date:|" + ref + " is Confirmed as:";
    // In the envelope form the guest block takes rows 1 to 8 and the request always begins at row
    // 9, so the address stays in its place. The letterhead form has a fixed row for each item and
    // no empty rows at its end, 7 + 2 = 9.
    const QStringList envelope = {"Confirmation for:|John Smith", "Arriving:|12/20/2026", "|", "|", "|", "|", "|", "|",
                                  "Your Request:|Dining", dated, "|", "Restaurant|Chez Nous", "Party Size|4"};
    const QStringList letterhead = {"Confirmation for:|John Smith", "|", "Arriving:|12/20/2026", "|", "Your Request:|Dining",
                                    dated, "|", "Restaurant|Chez Nous", "Party Size|4"};
    // Cuts the two sample fields off and adds fifteen others, so the table has 11 + 15 = 26 rows.
    QStringList fifteen = withRows(envelope, {}, 11);
    for (int k = 0; k < 15; ++k) fifteen << QString("Field %1|value %1").arg(k);
    struct Case {
        const char* name;
        int style;
        Switches options;
        std::function<void(EntryPrint&)> change;
        std::vector<std::pair<int, QString>> rows;
        int count;
    };
    const auto none = [](EntryPrint&) {};
    const auto ph2 = [](EntryPrint& e) { e.roomNumber = "PH2"; };
    const auto card = [](EntryPrint& e) { e.fields[0].value = "Card " + kVisa; };
    // In the envelope form a printed spouse pushes the arrival down within the guest block, from
    // row 2 to 3, and the room follows in row 4. In the letterhead form they fill their own rows 2
    // and 4 and the arrival stays in row 3. The request's rows do not move in either.
    const Case cases[] = {
        {"envelope", 0, {}, none, {}, 13},
        {"letterhead", 2, {}, none, {}, 9},
        {"envelope, spouse and room: the rows move down", 0, {.printSpouse = true, .printRoom = true}, none,
         {{2, "Spouse Name:|Mary"}, {3, "Arriving:|12/20/2026"}, {4, "Room Number:|1205"}}, 13},
        {"letterhead, spouse and room", 2, {.printSpouse = true, .printRoom = true}, none,
         {{2, "Spouse Name:|Mary"}, {4, "Room Number:|1205"}}, 9},
        {"envelope, no arrival", 0, {}, [](EntryPrint& e) { e.arrival = " "; }, {{2, "|"}}, 13},
        {"numeric rooms only: PH2", 0, {.printRoom = true, .printRmNo = true}, ph2, {}, 13},
        {"PH2 as typed", 2, {.printRoom = true}, ph2, {{4, "Room Number:|PH2"}}, 9},
        {"Evening as typed", 0, {.timeSegments = true}, [](EntryPrint& e) { e.referTime = "Evening"; },
         {{10, "For This Date:|" + ref + " " + kTimeWord + " Evening is Confirmed as:"}}, 13},
        {"blank time", 2, {}, [](EntryPrint& e) { e.referTime = "  "; }, {{6, undated}}, 9},
        {"times left out", 0, {.noReferTime = true}, none, {{10, undated}}, 13},
        {"hidden, empty and blank values", 2, {},
         [](EntryPrint& e) {
             e.fields[3] = {"Hidden", false, false, "x"};
             e.fields[4] = {"Empty", true, false, ""};
             e.fields[5] = {"Blanks", true, false, "  "};
         },
         {{10, "Blanks|  "}}, 10},
        {"no field printed", 0, {}, [](EntryPrint& e) { e.fields = {}; }, {}, 11},
        {"a card left out", 2, {.noCards = true}, card, {{8, "Party Size|4"}}, 8},
        {"a card as typed", 2, {}, card, {{8, "Restaurant|Card " + kVisa}}, 9},
        {"cards masked, the guest block too", 0, {.protection = true},
         [](EntryPrint& e) {
             // The card stands in a field and in the guest's first name: masking covers the guest
             // block too, and the rest of the name remains.
             e.fields[0].value = "Card " + kVisa;
             e.firstName = kVisa;
         },
         {{1, "Confirmation for:|" + kMaskedVisa + " Smith"}, {12, "Restaurant|Card " + kMaskedVisa}}, 13},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        set(c.options);
        EntryPrint e = entry();
        c.change(e);
        letter(c.style, e, [&](PrintWindowBase& w) {
            const PageModel& m = w.doc();
            EXPECT_EQ(test::LabelRows(m), withRows(c.style == 0 ? envelope : letterhead, c.rows, c.count));
            const TableData* t = test::FirstTable(m);
            ASSERT_TRUE(t);
            // 6.6 inches: scaled down to the line where the margins leave less.
            ASSERT_EQ(t->colWidths.size(), 2u);
            // The ratio is compared and not the widths, because scaling changes both columns by
            // the same factor. 4.9 to 1.7 has to survive it.
            EXPECT_NEAR(t->colWidths[1] / t->colWidths[0], 4.9 / 1.7, 1e-9);
            EXPECT_EQ(t->cell(0, 1).bold, true);
            EXPECT_EQ(t->border, TableBorder::None);
            // The first four rows of the envelope's guest block have another alignment than the
            // request below. Row index 4 is included in the loop to prove where the change ends.
            for (int r = 0; r < 5; ++r) EXPECT_EQ(t->cell(r, 0).align, c.style == 0 && r < 4 ? 7 : 0) << r;
            // The envelope ignores the form's margins on the left and at the top and uses 1 and
            // 2.1 inches. The letterhead form takes 1.2 and 1.6 from the options.
            EXPECT_EQ(t->left, c.style == 0 ? 1440 : 1.2 * 1440);
            EXPECT_EQ(m.pages().at(0).marginTop, c.style == 0 ? 2.1 * 1440 : 1.6 * 1440);
            EXPECT_EQ(m.flow().front().kind == FlowBlock::Paragraph, c.style == 0) << "the envelope's empty first line";
            EXPECT_TRUE(w.cmdRTF->isVisibleTo(&w));
        });
    }
    // All fifteen fields: rows 12 to 26.
    set({});
    EntryPrint all = entry();
    for (int k = 0; k < 15; ++k) all.fields[size_t(k)] = {QString("Field %1").arg(k), true, false, QString("value %1").arg(k)};
    letter(0, all, [&](PrintWindowBase& w) { EXPECT_EQ(test::LabelRows(w.doc()), fifteen); });
    // A wide right margin narrows the envelope's value column.
    App().Options.ConfirmationFormMargins.right = 1.6;
    // The envelope makes room in another way than scaling: its value column becomes one inch
    // narrower, 3.9 instead of 4.9. The letterhead form below keeps the ratio of its columns.
    letter(0, entry(), [](PrintWindowBase& w) { EXPECT_EQ(test::FirstTable(w.doc())->colWidths.at(1), 3.9 * 1440); });
    letter(2, entry(), [](PrintWindowBase& w) {
        const auto& widths = test::FirstTable(w.doc())->colWidths;
        EXPECT_NEAR(widths.at(1) / widths.at(0), 4.9 / 1.7, 1e-9);
    });
    // The arrival's label stored not to print: the envelope leaves the date out with it.
    execute("UPDATE EvConText SET NoteField = '@~~' WHERE EvConType = 'I' AND Sequence = 5");
    letter(0, entry(), [](PrintWindowBase& w) { EXPECT_EQ(test::LabelRows(w.doc()).value(1), "|"); });
    // The letterhead form drops the label alone and keeps the date beside it, where the envelope
    // leaves the whole row empty. The changed label stays in the database, so this comes last in
    // the test.
    letter(2, entry(), [](PrintWindowBase& w) { EXPECT_EQ(test::LabelRows(w.doc()).value(2), "|12/20/2026"); });
    EXPECT_TRUE(ui->messages.empty());
}

TEST_F(GuestConfirmationLetterTest, ItClosesWithTheCategorysTextTheFooterAndTheSignature) {
    setOption(opt::ConfirmationText1, QString("The Grand Hotel"));
    test::AppSeed seed(conn);
    seed.text(5, "W", 1, "Jackets are required.");
    seed.text(0, "S0", 1, "We look forward to your stay.");
    // The part that the cases have in common: the category's text with its heading, and the
    // footer. The large font puts an empty paragraph in front of it.
    const QStringList words = {"", "Additional Information:  ", "", "Jackets are required.", "", "",
                               "We look forward to your stay.", ""};
    struct Case {
        const char* name;
        int style;
        bool team, spacing, large;
        QString valediction, title;
        QStringList paragraphs;
        bool boldHeading;
    };
    // The expected paragraphs do not depend on the style, but the heading's weight does: with the
    // large font it stays bold in the envelope form and loses its weight in the letterhead form.
    // The value column, checked below, is not bold in either.
    const Case cases[] = {
        {"envelope, the signer's title", 0, false, false, false, "Sincerely", "Head Concierge",
         words + QStringList{"Sincerely, ", "", "Jane Doe\nHead Concierge"}, true},
        {"letterhead, no title, no valediction", 2, false, false, false, "", "",
         words + QStringList{", ", "", "Jane Doe\nConcierge Services"}, true},
        {"envelope, large: the heading stays bold", 0, false, false, true, "Sincerely", "",
         QStringList{""} + words + QStringList{"Sincerely, ", "", "Jane Doe\nConcierge Services"}, true},
        {"letterhead, large: the heading is not", 2, false, false, true, "Sincerely", "",
         QStringList{""} + words + QStringList{"Sincerely, ", "", "Jane Doe\nConcierge Services"}, false},
        {"the team, room to sign", 2, true, true, false, "Sincerely", "Head Concierge",
         words + QStringList{"Sincerely, ", "", "", "", "", "The Concierge Team\nThe Grand Hotel"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setOption(opt::PrintTeam, c.team);
        setOption(opt::SignatureSpacing, c.spacing);
        setOption(opt::Valediction, c.valediction);
        EntryPrint e = entry();
        e.largeFont = c.large;
        e.signerTitle = c.title;
        letter(c.style, e, [&](PrintWindowBase& w) {
            const PageModel& m = w.doc();
            const std::vector<Para> paras = parasAfterTable(m);
            EXPECT_EQ(texts(paras), c.paragraphs);
            for (const Para& p : paras) {
                if (p.text.startsWith("Additional")) {
                    EXPECT_EQ(p.font.bold, c.boldHeading);
                }
            }
            EXPECT_EQ(test::FirstTable(m)->font.size, c.large ? 12 : 10);
            EXPECT_EQ(test::FirstTable(m)->cell(0, 1).bold.value_or(false), !c.large);
            // The closing block: the envelope's left margin of an inch, the form's own else.
            EXPECT_EQ(marginOf(m, "We look"), c.style == 0 ? 1440 : 1.2 * 1440);
        });
    }
    // Without the category's text and the footer: one empty line before the valediction.
    execute("DELETE FROM EvConText WHERE EvConType IN ('W', 'S0')");
    // The last case turned the team and the signature spacing on, so both are switched off again.
    // The valediction it stored, "Sincerely", is used once more.
    setOption(opt::PrintTeam, false);
    setOption(opt::SignatureSpacing, false);
    letter(0, entry(), [](PrintWindowBase& w) {
        EXPECT_EQ(texts(parasAfterTable(w.doc())), (QStringList{"", "Sincerely, ", "", "Jane Doe\nConcierge Services"}));
    });
    EXPECT_TRUE(ui->messages.empty());
}

TEST_F(GuestConfirmationLetterTest, ThePictureBreaksPagesPast10000And12000AndANonPictureEndsTheRun) {
    struct Case {
        const char* name;
        int noteLines, height, picturePage, closingPage;
    };
    // The same limits as in the report style. The tall picture ends past 12000 and sends the
    // closing to page 2; the table of thirty lines ends past 10000 and sends the picture there,
    // with the closing after it.
    const Case cases[] = {{"short table, tall picture", 1, 500, 1, 2}, {"long table", 30, 40, 2, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        savePicture("Images/Logo.png", 40, c.height);
        EntryPrint e = entry();
        e.contactId = 3;
        // Written with other capitals than the file on the disk, so the search that ignores case
        // is covered for the letterhead as well.
        e.pictureFile = "logo.PNG";
        QStringList lines;
        for (int i = 1; i <= c.noteLines; ++i) lines << QString("line %1").arg(i);
        e.fields[0].value = lines.join("\n");
        letter(2, e, [&](PrintWindowBase& w) {
            int page = 0;
            ASSERT_EQ(pictures(w.doc(), &page).size(), 1u);
            EXPECT_EQ(page, c.picturePage);
            EXPECT_EQ(test::PageOfText(w.doc(), "Jane Doe"), c.closingPage);
        });
    }
    // Checked before the unreadable file comes into play, so the single message at the end can be
    // put down to that file.
    EXPECT_TRUE(ui->messages.empty());
    QFile bad(App().DatabaseFolder + "Images/menu.png");
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("this is not a picture");
    bad.close();
    EntryPrint e = entry();
    e.contactId = 3;
    e.pictureFile = "menu.png";
    // The loop above used the letterhead form; this part uses the envelope, so both run through
    // the picture code.
    letter(0, e, [](PrintWindowBase& w) {
        EXPECT_EQ(test::LabelRows(w.doc()).value(0), "Confirmation for:|John Smith") << "what was laid out stays";
        EXPECT_EQ(test::PageOfText(w.doc(), "Jane Doe"), 0);
        EXPECT_FALSE(w.doc().docEnded());
    });
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_EQ(ui->messages[0].text,
              "Error: 481\nOccurred at:  PrintGuestConfirmation of Form frmPrintLH\nDescription:Invalid picture");
}

TEST_F(GuestConfirmationLetterTest, TheLogoStandsOnTheFirstPageOnlyTheReportStyleGetsNothingAndRtfMakesItAgain) {
    QImage logo(40, 20, QImage::Format_RGB32);
    logo.fill(Qt::red);
    ASSERT_TRUE(logo.save(App().DatabaseFolder + "picBVLogo.gif", "PNG"));
    EntryPrint e = entry();
    QStringList lines;
    // Ninety lines in one value make the table run over the first page, which is needed to see the
    // later pages without a logo and with their own margin.
    for (int i = 1; i <= 90; ++i) lines << QString("line %1").arg(i);
    e.fields[0].value = lines.join("\n");
    for (bool logoOn : {true, false}) {
        App().Options.UseLHLogoFlag = logoOn;
        letter(0, e, [&](PrintWindowBase& w) {
            const PageModel& m = w.doc();
            ASSERT_GE(m.pageCount(), 2);
            ASSERT_EQ(pictures(m).size(), logoOn ? 1u : 0u);
            if (logoOn) {
                int page = 0;
                // Placement and size in twips: 0.5 × 1440 = 720 from the left, 0.2 × 1440 = 288
                // from the top, and 40 by 20 pixels at 15 twips each give 600 by 300.
                EXPECT_EQ(pictures(m, &page)[0]->rect, QRectF(720, 288, 600, 300));
                EXPECT_EQ(page, 1);
            }
            // Later pages begin at 2.3 inches, the first one at 2.1. The margin does not depend on
            // the logo, so it is checked in both rounds.
            EXPECT_EQ(m.pages().at(1).marginTop, 2.3 * 1440) << "the later pages' top margin";
        });
    }
    // The report style is printed by the report printer: this routine lays out nothing.
    letter(1, entry(), [](PrintWindowBase& w) {
        EXPECT_EQ(w.doc().pageCount(), 0);
        EXPECT_FALSE(w.doc().docOpen());
    });
    // "Create RTF" lays it out again into the work folder's export file and opens it.
    letter(2, entry(), [](PrintWindowBase& w) {
        w.cmdRTF_Click();
        EXPECT_EQ(w.doc().exportFormat(), ExportFormat::None);
        EXPECT_EQ(test::LabelRows(w.doc()).value(0), "Confirmation for:|John Smith");
    });
    const QString exportFile = QDir(App().WorkFolder).filePath("Export.rtf");
    EXPECT_EQ(ui->opened, std::vector<QString>{exportFile});
    QFile rtf(exportFile);
    ASSERT_TRUE(rtf.open(QIODevice::ReadOnly));
    const QByteArray content = rtf.readAll();
    for (const char* text : {"{\\rtf1", "Confirmation for:", "Chez Nous", "Sincerely, "})
        EXPECT_TRUE(content.contains(text)) << text;
    // A single message for the whole test: the two-page letters and the report style before it
    // ended without one.
    EXPECT_EQ(ui->texts(), QStringList{"RTF Created as: " + exportFile});
}

TEST_F(GuestConfirmationLetterTest, TheEnvelopeStyleReadsAsItPrintsInItsPdf) {
    // Set directly, because the PDF helper is used here in place of the letter helper that
    // normally sets the style.
    App().Options.ConfirmationStyleSetting = 0;
    test::AppSeed(conn).text(0, "S0", 1, "We look forward to your stay.");
    const QString text = printPdf(rpt::lh::PrintGuestConfirmation, entry(), "Guest Confirmation");
    // The weekday is left open in the pattern, but the month and day have to come from the stored
    // reference format. The footer is expected on a line of its own, after being stored for
    // language 0 just above.
    test::ExpectLinesMatch(text,
                           {"Confirmation for:\\s+John Smith\\s*$", "Arriving:\\s+12/20/2026\\s*$",
                            "Your Request:\\s+Dining\\s*$", "For This Date:\\s+\\w+day, May 5",
                            "Restaurant\\s+Chez Nous\\s*$", "^\\s*We look forward to your stay\\.\\s*$",
                            "^\\s*Sincerely,\\s*$", "^\\s*Jane Doe\\s*$", "^\\s*Concierge Services\\s*$"},
                           "Guest Confirmation");
    // The request block stands well below the guest block.
    const QStringList lines = text.split('\n');
    // Gives the first line that contains the label, or -1. The patterns above have already found
    // both labels, so the comparison below works with real line numbers.
    const auto at = [&](const QString& label) {
        for (int i = 0; i < lines.size(); ++i)
            if (lines[i].contains(label)) return i;
        return -1;
    };
    // The empty rows of the envelope's guest block have to survive in the PDF as distance. If they
    // collapsed, the two labels would be closer than four lines.
    EXPECT_GT(at("Your Request:"), at("Arriving:") + 3) << text.toStdString();
}

// ---- A new site ------------------------------------------------------------------------------

namespace {

// A brand-new database, whose guest texts window was never saved.
class NewSiteDocumentsTest : public EntryDocumentsTest {
protected:
    // Calls the print fixture's set-up directly and passes over the one in between, which would
    // store the guest texts. The paper size and the concierge set there are therefore repeated
    // here.
    void SetUp() override {
        test::PrintFixture::SetUp();
        App().Options.ReportPaperSize = 1;
        App().Options.LetterheadPaperSize = 1;
        App().User.CurrentConcierge = "Jane Doe";
    }
};

} // namespace

TEST_F(NewSiteDocumentsTest, TheGuestServiceRequestPrintsTheDefaultCaptions) {
    EntryPrint e = entry();
    // The apostrophe, the bar and "%d" have a meaning in SQL, in table text and in format strings.
    // They have to reach the paper as plain characters.
    e.lastName = "Nakamura-O'Brien | Smith %d";
    // The bar is escaped because it would separate alternatives in the pattern. The underscores
    // are counted, so the lines to sign keep their lengths of 27 and 12 in print.
    test::ExpectLinesMatch(printPdf(rpt::obj::PrintGuestServiceRequest, e, "Service Request"),
                           {"Guest Name:\\s+John Nakamura-O'Brien \\| Smith %d\\s*$", "Reference Date:\\s+\\S",
                            "Type of Request:\\s+Dining\\s*$", "^\\s*Signature:\\s+_{27}\\s*$", "^\\s*Date:\\s+_{12}\\s*$"},
                           "a new site's service request");
}

// The reference time follows its date after "at": on a new site, and where the time word is
// stored as the guest-texts window's label of it, as earlier versions stored it.
TEST_F(NewSiteDocumentsTest, TheReferenceTimeFollowsItsDateAfterAt) {
    // The untouched database has to come first, as the update made in the second round is not
    // undone.
    for (const bool labelStored : {false, true}) {
        SCOPED_TRACE(labelStored ? "the label stored" : "a new database");
        if (labelStored)
            execute("UPDATE EvConText SET NoteField = ? WHERE EvConType = 'I' AND Sequence = 30",
                    {GuestTextCaptions()[kTimeWordText]});
        const QString text = printPdf(rpt::obj::PrintGuestServiceRequest, entry(), "Service Request");
        // The word "at", the time and the end of the line are all part of the pattern, so a longer
        // caption in place of the word does not match. The check after it looks for a piece of
        // that caption by itself.
        test::ExpectLinesMatch(text, {"Reference Date:\\s+\\S.* at 07:30 pm\\s*$"}, "the reference date");
        EXPECT_FALSE(text.contains("for Time following")) << text.toStdString();
    }
}

// Guests' names in other scripts print in the fonts that draw them and read back from the PDF.
TEST_F(NewSiteDocumentsTest, GuestNamesInOtherScriptsComeBackFromThePdf) {
    // The pairs hold the first name and then the last. Three scripts are used, among them one that
    // runs from right to left, so both the choice of font and the order of the text are put to the
    // test.
    const std::pair<QString, QString> guests[] = {
        {QStringLiteral("太郎"), QStringLiteral("山田")},
        {QStringLiteral("محمد"), QStringLiteral("عبد الله")},
        {QStringLiteral("민준"), QStringLiteral("김")},
    };
    for (const auto& [first, last] : guests) {
        SCOPED_TRACE(last.toStdString());
        EntryPrint e = entry();
        e.firstName = first;
        e.lastName = last;
        const QString pdf = test::PdfReadable(printPdf(rpt::obj::PrintGuestServiceRequest, e, "Service Request"));
        // The name becomes part of a pattern, so it is escaped. The first name is expected before
        // the last in these scripts too, with a blank between them.
        test::ExpectLinesMatch(pdf, {"Guest Name:\\s+" + QRegularExpression::escape(first + " " + last) + "\\s*$"},
                               "a guest in another script");
    }
}

// The closing word carries one comma, whatever the stored word ends with; a new database
// stores "Sincerely," and the letter adds its own.
TEST_F(NewSiteDocumentsTest, LettersSignOffWithOneComma) {
    // Commas and blanks at the end of the stored word are dropped before one comma is added:
    // "Cordialement,," and "Warm regards, " both end with a single one. The case without a stored
    // word has to be first, since the later ones overwrite the option for good.
    struct Case {
        std::optional<QString> stored; // none: as the new database holds it
        QString printed;
    } cases[] = {
        {std::nullopt, "Sincerely,"}, {"Sincerely", "Sincerely,"}, {"Warm regards, ", "Warm regards,"},
        {"Cordialement,,", "Cordialement,"}, {"Mit freundlichen Grüßen", "Mit freundlichen Grüßen,"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.printed.toStdString());
        if (c.stored) setOption(opt::Valediction, *c.stored);
        // Both styles are printed for each word, because the report and the letter are separate
        // routines and either could add a second comma.
        for (const Report<EntryPrint>* report : {&rpt::obj::PrintConfirmationReport, &rpt::lh::PrintGuestConfirmation}) {
            const QString pdf = printPdf(*report, entry(), "Letter");
            test::ExpectLinesMatch(pdf, {"^\\s*" + QRegularExpression::escape(c.printed) + "\\s*$"}, report->name);
            // Searches the whole text, so a doubled comma is found even on a line that the pattern
            // above does not cover.
            EXPECT_FALSE(pdf.contains(",,")) << report->name;
        }
    }
}
