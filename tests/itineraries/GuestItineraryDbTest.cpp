// The itineraries run through the print windows on the values the windows hand over. A guest's
// itinerary on plain paper: the title block once, a table per entry of a known category with
// its concierge (or the team's empty row), date and time and data-entry values, the closing
// blocks also when no entry prints, the language's texts, card numbers and RTF. On letterhead:
// the window's date formats, the category across each table with its text inside, the
// contacts' pictures, damaged notes, the logo on the first page of every run. A group's
// itineraries on letterhead: guest after guest, namesakes as one, each on a page of its own
// with the logo, and a PDF of them read back.
#include "app/AppState.h"
#include "app/OptionState.h"
#include "app/PrintRequest.h"
#include "contacts/ContactSeed.h"
#include "groups/GroupSeed.h"
#include "itineraries/ItineraryData.h"
#include "logbook/LogbookSeed.h"
#include "printing/PrintWindowUi.h"
#include "profiles/ProfileSeed.h"
#include "requests/ItineraryPrints.h"
#include "support/AppSeed.h"
#include "support/PrintFixture.h"
#include "support/TestCards.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QLocale>
#include <QPushButton>
#include <functional>
#include <map>

using namespace brv;

namespace {

// The line end of the stored notes. A document's paragraphs use "\n" instead, so expected closing
// texts are written with that.
const QString CRLF = "\r\n";
using brv::test::kVisa;
using brv::test::kMaskedVisa;

// Formats through the system's locale, so the expected dates agree with the print on a machine of
// whatever language.
QString longDate(int y, int m, int d) { return QLocale::system().toString(QDate(y, m, d), QLocale::LongFormat); }

// The guest-form texts the itinerary prints.
const std::vector<int> kFormTexts = {0, 1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 29};

// Prints a guest's itinerary on plain paper and turns the document into lines of text to compare.
// row() stores an entry and returns it as the window would list it, itinerary() wraps the rows,
// and print() runs the request and hands the window to a check. The letterhead tests build on the
// same steps.
class GuestItineraryTest : public test::PrintFixture {
protected:
    qint32 dinner = 0;

    void SetUp() override {
        PrintFixture::SetUp();
        App().Options.ReportPaperSize = 1;
        test::SeedGuestFormTexts(*conn, kFormTexts);
        test::LogbookSeed seed(conn);
        dinner = seed.category("Dinner");
        // The two fields set the order of the value rows in each table. Their captions have no
        // colon and one contains "&", so the notes' lines must be matched on exactly this text.
        seed.designField(dinner, "Restaurant", {{"SequenceNo", 0}});
        seed.designField(dinner, "Party & Guests", {{"SequenceNo", 1}});
    }

    // An entry of the guest's itinerary, stored with its whole note, as the window lists it.
    ItineraryRow row(const QString& category, const QString& referTime, const QString& note,
                     const QString& concierge = "Jane Doe") {
        // The entry field takes the first 255 characters, and what is left goes into a piece
        // numbered 1. The returned row has only the first part, so a print that needs more must
        // fetch it by logId.
        const qint32 id = test::LogbookSeed(conn).entry(
            {{"LastName", "Smith"}, {"EntryType", category}, {"EnteredBy", concierge}, {"NoteField", note.left(255)}});
        // 254 dots, a line end and kNote make 296 characters. The cut falls between "\r" and "\n",
        // leaving 41 characters in the piece, so a value from such a note prints only if the parts
        // are joined without a seam.
        if (note.size() > 255) test::LogbookSeed(conn).notePiece(id, 1, note.mid(255));
        ItineraryRow r;
        // Fixed values for every entry: a visit on June 2, an arrival on June 1 and a numeric
        // room. A test overrides just the field it is about.
        r.referDate = "2026/06/02";
        r.referTime = referTime;
        r.category = category;
        r.arrivalDate = "2026/06/01";
        r.logId = id;
        r.note = note.left(255);
        r.room = "1204";
        return r;
    }
    // The plain-paper form of the request. onLetterhead() starts from it and switches the
    // letterhead on.
    static GuestItineraryPrint itinerary(std::vector<ItineraryRow> rows) {
        GuestItineraryPrint v;
        v.rows = std::move(rows);
        v.guest = "John Smith";
        v.letterhead = false;
        return v;
    }

    // The check runs while the print window is open. It is the only place to look at the document,
    // so each test puts its document checks there.
    void print(const GuestItineraryPrint& v, const std::function<void(PrintWindowBase&)>& check) {
        EXPECT_TRUE(request(rpt::obj::PrintGuestItinerary, v, check, "Guest Itinerary"));
    }

    // The document's flow: paragraphs as their text, a table as "[" its rows "label|value" "]",
    // a new page as "<page>".
    static QStringList flow(const PageModel& m) {
        // Blocks of other kinds are passed over, so the expected lists name only paragraphs,
        // tables and page breaks.
        QStringList out;
        for (const FlowBlock& b : m.flow()) {
            if (b.kind == FlowBlock::PageBreak) {
                out << "<page>";
            } else if (b.kind == FlowBlock::Table) {
                out << "[" + test::LabelRows(b.table.get()).join(" / ") + "]";
            } else if (b.kind == FlowBlock::Paragraph) {
                // A paragraph may be split into runs with formats of their own. Joining them makes
                // the comparison one of wording alone.
                QString text;
                for (const FlowRun& run : b.runs) text += run.text;
                out << text;
            }
        }
        return out;
    }
};

// Both fields in design order, each line ended: 22 and 18 characters, 40 in all.
const QString kNote = "Restaurant Chez Nous" + CRLF + "Party & Guests 4" + CRLF;

} // namespace

TEST_F(GuestItineraryTest, EachEntryOfAKnownCategoryIsATableUnderOneTitle) {
    const QString date = longDate(2026, 6, 2);
    // On plain paper two blanks follow the colon, on letterhead one. The expected texts here and
    // in the letterhead tests differ for that reason.
    const QString title = "Itinerary for:  John Smith";
    const QString arriving = "Arriving:  " + longDate(2026, 6, 1);
    const QString table = "[Your Request:|Dinner / Completed by Concierge:|Jane Doe / For This Date:|" + date +
                          " - 07:30 pm is Confirmed as: / Restaurant|Chez Nous / Party & Guests|4]";
    // Rows and options are functions so that they run inside the loop, once the previous case's
    // settings have been cleared, and not while the table of cases is built.
    struct Case {
        const char* name;
        std::function<std::vector<ItineraryRow>()> rows;
        std::function<void()> options;
        QStringList flow;
    };
    const auto none = [] {};
    const Case cases[] = {
        {"one entry", [&] { return std::vector{row("Dinner", "19:30", kNote)}; }, none, {title, arriving, table}},
        // The arrival and room are the first row's, whichever row prints first.
        {"an unknown category first, a room printed",
         [&] {
             // "Gone" is not a seeded category, so this row yields no table. It still supplies the
             // room in the title block: "12A" prints, not the second row's "1204".
             ItineraryRow gone = row("Gone", "", kNote);
             gone.room = "12A";
             return std::vector{gone, row("Dinner", "19:30", kNote)};
         },
         [this] {
             setOption(opt::PrintRoomItin, true);
             setOption(opt::PrintRoom, true);
         },
         {title, arriving, "Room Number: 12A", table}},
        {"only numeric rooms", [&] { ItineraryRow r = row("Dinner", "19:30", kNote); r.room = "12A"; return std::vector{r}; },
         [this] {
             // The third option restricts the line to numeric rooms, so "12A" disappears although
             // printing the room is switched on.
             setOption(opt::PrintRoomItin, true);
             setOption(opt::PrintRoom, true);
             setOption(opt::PrintRmNO, true);
         },
         {title, arriving, table}},
        {"two entries, two empty lines between",
         [&] { return std::vector{row("Dinner", "19:30", kNote), row("Dinner", "19:30", kNote)}; }, none,
         {title, arriving, table, "", "", table}},
        {"a time of blanks, the team signs, values out of order",
         [&] { return std::vector{row("Dinner", "  ", "Party & Guests 4" + CRLF + "Restaurant Chez Nous" + CRLF)}; },
         [this] { setOption(opt::PrintTeam, true); },
         {title, arriving,
          "[Your Request:|Dinner / | / For This Date:|" + date + " is Confirmed as: / Restaurant|Chez Nous / |]"}},
        {"a value in the rest of the note, the category's text",
         [&] { return std::vector{row("Dinner", "19:30", QString(254, '.') + CRLF + kNote)}; },
         [this] { test::AppSeed(conn).text(dinner, "W", 1, "Jackets required."); },
         {title, arriving, table, "", "Additional Information:  ", "Jackets required."}},
        {"the spouse", [&] { return std::vector{row("Dinner", "19:30", kNote)}; },
         [this] {
             setSetting(setting::PrintSpouseName, true);
             test::ProfileSeed(conn).indicator(7, "Spouse Name", "Mary");
         },
         {title, "Spouse Name: Mary", arriving, table}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Options live in the shared state and in the database, so a case would otherwise inherit
        // those of the one before. The spouse setting and the category texts are reset for the
        // same reason.
        for (const auto* o : {&opt::PrintRoomItin, &opt::PrintRoom, &opt::PrintRmNO, &opt::PrintTeam}) setOption(*o, false);
        setSetting(setting::PrintSpouseName, false);
        execute("DELETE FROM EvConText WHERE EvConType = 'W'");
        c.options();
        GuestItineraryPrint v = itinerary(c.rows());
        // Each case carries the profile, but the spouse line appears only in the one that switches
        // the setting on and stores a name.
        v.profileId = 7;
        print(v, [&](PrintWindowBase& w) {
            EXPECT_EQ(flow(w.doc()), c.flow);
            EXPECT_TRUE(w.cmdRTF->isVisibleTo(&w));
        });
    }
    EXPECT_TRUE(ui->messages.empty());
}

// An entry whose panel block the desk keeps prints the rows of its block alone: a row it lacks is
// left out, however a line typed outside it in the panel's own form reads; an older desk's note (its
// place not known) is read by caption.
TEST_F(GuestItineraryTest, AKeptBlockPrintsItsOwnRowsAlone) {
    // The heading takes 17 characters and the block 22, so the block covers offsets 17 to 38. The
    // "Party & Guests 3" line starts at offset 58, well outside it.
    const QString heading = "Birthday dinner" + CRLF, block = "Restaurant Chez Nous" + CRLF;
    const QString note = heading + block + "For the children:" + CRLF + "Party & Guests 3" + CRLF;
    const QString date = longDate(2026, 6, 2);
    // Left without its closing bracket: each case adds the rest, either just "]" or one more value
    // row.
    const QString head = "[Your Request:|Dinner / Completed by Concierge:|Jane Doe / For This Date:|" + date +
                         " - 07:30 pm is Confirmed as: / Restaurant|Chez Nous";
    const struct {
        const char* what;
        qint32 start, length;
        QString table;
    } cases[] = {
        {"kept", qint32(heading.size()), qint32(block.size()), head + "]"},
        {"not known", -1, 0, head + " / Party & Guests|3]"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ItineraryRow r = row("Dinner", "19:30", note);
        r.blockStart = c.start;
        r.blockLength = c.length;
        print(itinerary({r}), [&](PrintWindowBase& w) {
            const QStringList printed = flow(w.doc());
            // Title, arrival and one table. The count is asserted first because the next line
            // reads the third element.
            ASSERT_EQ(printed.size(), 3) << printed.join("\n").toStdString();
            EXPECT_EQ(printed[2], c.table);
        });
    }
}

TEST_F(GuestItineraryTest, TheClosingBlocksPrintAlsoWhenNoEntryDoes) {
    App().Options.CurrentLanguageID = 12;
    test::AppSeed seed(conn);
    // The type is a letter joined to the language number: H12 is the header and F12 the footer of
    // language 12.
    seed.text(0, "H12", 1, "Welcome to the hotel.");
    seed.text(0, "F12", 1, "Enjoy your stay.");
    // The prefix marks the texts of this language, so a text taken from another one would fail the
    // comparison.
    test::SeedGuestFormTexts(*conn, kFormTexts, 12, "L12 ");
    const QString sign = "L12 Signature:  " + QString(27, '_'), date = "L12 Date:" + QString(7, ' ') + QString(12, '_');
    struct Case {
        const char* name;
        bool entry, signature, headFoot;
        QString closing;
        QStringList flow;
    };
    // The first closing text is nothing but blanks and counts as none, so no document is made. In
    // the second, outer blanks are trimmed and "\r\n" becomes "\n". Without an entry the title and
    // the header are left out too, while the signature lines, closing text and footer remain.
    const Case cases[] = {
        {"nothing to print: no document", false, false, false, "   ", {}},
        {"no entry: the closing blocks alone", false, true, true, " See you soon,\r\nThe desk ",
         {"L12 Please sign.", sign, date, "See you soon,\nThe desk", "", "", "Enjoy your stay."}},
        {"an entry under the header",
         true, false, true, "",
         {"L12 Itinerary for:  John Smith", "L12 Arriving:  " + longDate(2026, 6, 1), "", "Welcome to the hotel.", "", "",
          "[L12 Your Request:|Dinner / L12 Completed by Concierge:|Jane Doe / L12 For This Date:|" + longDate(2026, 6, 2) +
              " L12 is Confirmed as: / Restaurant|Chez Nous / Party & Guests|4]",
          "", "", "Enjoy your stay."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GuestItineraryPrint v = itinerary(c.entry ? std::vector{row("Dinner", "", kNote)} : std::vector<ItineraryRow>{});
        v.languageId = 12;
        v.signature = c.signature;
        v.useHeadFoot = c.headFoot;
        v.closingText = c.closing;
        print(v, [&](PrintWindowBase& w) {
            EXPECT_EQ(flow(w.doc()), c.flow);
            // An empty flow has to mean no page at all, not a blank one.
            EXPECT_EQ(w.doc().pageCount(), c.flow.isEmpty() ? 0 : 1);
            for (const FlowBlock& b : w.doc().flow()) {
                // The underscores pick out the signature and date lines. 720 twips is half of
                // 1440, leaving room to write by hand.
                if (b.kind == FlowBlock::Paragraph && !b.runs.empty() && b.runs[0].text.contains("_")) {
                    EXPECT_EQ(b.spaceBefore, 720) << "half an inch before";
                }
            }
        });
    }
    EXPECT_TRUE(ui->messages.empty());
}

TEST_F(GuestItineraryTest, CardNumbersAreMaskedOnlyUnderProtectionAndCreateRtfMakesItAgain) {
    // The order matters: the RTF is made in the second round only, so the file read after the loop
    // comes from the protected print.
    for (bool protection : {false, true}) {
        SCOPED_TRACE(protection ? "protection on" : "protection off");
        protectCards(protection);
        // The number stands both in a field's value and in the closing text, two separate ways
        // into the document, and each has to be masked.
        GuestItineraryPrint v = itinerary({row("Dinner", "", "Restaurant paid with " + kVisa + CRLF)});
        v.closingText = "Card " + kVisa;
        print(v, [&](PrintWindowBase& w) {
            const QStringList f = flow(w.doc());
            const QString shown = protection ? kMaskedVisa : kVisa;
            // The table comes third, after title and arrival. value() gives an empty string for a
            // list that is too short, so the check fails without reading past the end.
            EXPECT_TRUE(f.value(2).contains("Restaurant|paid with " + shown + "]")) << f.value(2).toStdString();
            EXPECT_EQ(f.last(), "Card " + shown);
            // Leaves the check, not the test: without protection no RTF is made.
            if (!protection) return;
            w.cmdRTF_Click();
            // Making the RTF lays the document out again under an export format. That format must
            // be back at None, or a later run in the same window would export once more.
            EXPECT_EQ(w.doc().exportFormat(), ExportFormat::None);
        });
    }
    QFile rtf(QDir(App().WorkFolder).filePath("Export.rtf"));
    ASSERT_TRUE(rtf.open(QIODevice::ReadOnly));
    const QByteArray content = rtf.readAll();
    EXPECT_TRUE(content.startsWith("{\\rtf1"));
    EXPECT_TRUE(content.contains("Chez") || content.contains("paid with")) << content.left(400).toStdString();
    // Looks for the full number in the file itself, since the masked document on screen says
    // nothing about what was written out.
    EXPECT_FALSE(content.contains(kVisa.toLatin1()));
    // The file opens in its program, and the desk says where it was written.
    EXPECT_EQ(ui->texts(), QStringList{"RTF Created as: " + QDir(App().WorkFolder).filePath("Export.rtf")});
}

namespace {

// The letterhead itineraries in language 2, with its header, footer and the category's text.
class LetterheadItineraryTest : public GuestItineraryTest {
protected:
    // Runs after the plain set-up and adds to it, so the Dinner category and its two fields are
    // already there and its id can carry a text.
    void SetUp() override {
        GuestItineraryTest::SetUp();
        App().Options.LetterheadPaperSize = 1;
        // The first value is the left margin in inches: the tables are expected at 1.2 * 1440 =
        // 1728 twips.
        App().Options.LetterheadMargins = {1.2, 1, 1.5, 1};
        // The first two values place the logo from the left and the top: 0.5 and 0.2 inches are
        // the 720 and 288 twips checked below.
        App().Options.LogoPlacement = {0.5, 0.2, 1};
        App().Options.CurrentLanguageID = 2;
        test::SeedGuestFormTexts(*conn, kFormTexts, 2);
        test::AppSeed seed(conn);
        seed.text(0, "H2", 1, "Welcome to the hotel.");
        seed.text(0, "F2", 1, "Enjoy your stay.");
        seed.text(dinner, "W", 1, "Jackets required.");
    }

    // Language 2 is set on the print itself as well as in the options, matching the texts seeded
    // in SetUp.
    static GuestItineraryPrint onLetterhead(std::vector<ItineraryRow> rows) {
        GuestItineraryPrint v = itinerary(std::move(rows));
        v.letterhead = true;
        v.languageId = 2;
        return v;
    }
    void printOnLetterhead(const GuestItineraryPrint& v, const std::function<void(PrintWindowBase&)>& check) {
        EXPECT_TRUE(request(rpt::lh::PrintGuestItinerary, v, check, "Guest Itinerary"));
    }
    void printGroup(const GroupItinerariesPrint& v, const std::function<void(PrintWindowBase&)>& check) {
        EXPECT_TRUE(request(rpt::lh::PrintGroupItineraries, v, check, "Group Itineraries"));
    }

    // A picture file under the desk's folder, 15 twips to a pixel.
    static void savePicture(const QString& relative, int width, int height) {
        // The folder must exist before the picture is written; saving does not create it.
        QDir().mkpath(QFileInfo(App().DatabaseFolder + relative).path());
        QImage picture(width, height, QImage::Format_RGB32);
        picture.fill(Qt::darkGreen);
        // The format is given outright and not taken from the name, so the logo file ending in
        // .gif holds PNG data as well.
        EXPECT_TRUE(picture.save(App().DatabaseFolder + relative, "PNG"));
    }

    // An entry table on letterhead: the category across its first row, the concierge unless
    // the team signs, the date, the values, and the category's text under its heading.
    static QString table(const QString& date, bool team = false, bool text = true) {
        // The category spans both columns, so its row has nothing after the bar. The same goes for
        // the category's text and its heading at the end.
        QStringList rows{"Dinner|"};
        if (!team) rows << "Completed by Concierge:|Jane Doe";
        rows << "For This Date:|" + date + " is Confirmed as:" << "Restaurant|Chez Nous" << "Party & Guests|4";
        // When the team signs, the concierge row is dropped and an empty row follows the values.
        if (team) rows << "|";
        if (text) rows << "Additional Information:|" << "Jackets required.|";
        return "[" + rows.join(" / ") + "]";
    }
};

} // namespace

TEST_F(LetterheadItineraryTest, OneTitleBlockThenATableHeadedByItsCategoryForEachEntry) {
    // Only the arrival date follows this setting: June 1 prints as 01/06/2026, while the date of
    // each entry keeps the long format.
    setSetting(setting::ArrivalDateFormat, "dd/mm/yyyy");
    const QString title = "Itinerary for: John Smith", arriving = "Arriving: 01/06/2026";
    // A time stored as 19:30 prints in twelve-hour form after the date, and an entry without a
    // time prints the date alone.
    const QString date = longDate(2026, 6, 2), atSeven = date + " - 07:30 pm";
    // Here the options also receive the print, since some cases change the print itself and not
    // only the stored settings.
    struct Case {
        const char* name;
        std::function<std::vector<ItineraryRow>()> rows;
        std::function<void(GuestItineraryPrint&)> options;
        QStringList flow;
    };
    const auto none = [](GuestItineraryPrint&) {};
    // All three room options at once, so that a room prints only if it is a number: 1204 does and
    // 12A does not.
    const auto rooms = [this] {
        setOption(opt::PrintRoomItin, true);
        setOption(opt::PrintRoom, true);
        setOption(opt::PrintRmNO, true);
    };
    const Case cases[] = {
        {"three entries", [&] { return std::vector{row("Dinner", "19:30", kNote), row("Dinner", "", kNote), row("Dinner", "19:30", kNote)}; },
         none, {title, arriving, "", table(atSeven), "", table(date), "", table(atSeven), ""}},
        // The arrival and room are the first row's, whichever row prints first.
        {"row 1 of an unknown category, its room numeric",
         [&] {
             // This row prints no table, yet its arrival and room head the page. Both rows differ
             // in these values so that the source can be told.
             ItineraryRow gone = row("Gone", "", kNote);
             gone.arrivalDate = "2026/05/31";
             ItineraryRow r = row("Dinner", "19:30", kNote);
             r.room = "12A";
             return std::vector{gone, r};
         },
         [&](GuestItineraryPrint&) { rooms(); }, {title, "Arriving: 31/05/2026", "Room Number: 1204", "", table(atSeven), ""}},
        {"a room that is no number",
         [&] { ItineraryRow r = row("Dinner", "19:30", kNote); r.room = "12A"; return std::vector{r}; },
         [&](GuestItineraryPrint&) { rooms(); }, {title, arriving, "", table(atSeven), ""}},
        {"the team signs, no times, no category text",
         [&] { return std::vector{row("Dinner", "19:30", kNote)}; },
         [this](GuestItineraryPrint& v) {
             setOption(opt::PrintTeam, true);
             execute("DELETE FROM EvConText WHERE EvConType = 'W'");
             // Drops the time from the date row even though the entry has one: 19:30 is stored,
             // but only the date is expected.
             v.noTime = true;
         },
         {title, arriving, "", table(date, true, false), ""}},
        {"header and footer",
         [&] { return std::vector{row("Dinner", "19:30", kNote)}; }, [](GuestItineraryPrint& v) { v.useHeadFoot = true; },
         {title, arriving, "", "Welcome to the hotel.", "", "", table(atSeven), "", "", "", "Enjoy your stay."}},
        {"a blank header: nothing between the title block and the table",
         [&] { return std::vector{row("Dinner", "19:30", kNote)}; },
         [this](GuestItineraryPrint& v) {
             // With the header switched on but its text deleted, the empty line that otherwise
             // stands before the table goes too.
             v.useHeadFoot = true;
             execute("DELETE FROM EvConText WHERE EvConType = 'H2'");
         },
         {title, arriving, table(atSeven), "", "", "", "Enjoy your stay."}},
        // A guest chosen by name has no profile: no spouse line, and the run goes on.
        {"no profile: no spouse",
         [&] { return std::vector{row("Dinner", "19:30", kNote)}; },
         [this](GuestItineraryPrint& v) {
             setSetting(setting::PrintSpouseName, true);
             // A name is stored under profile 0 on purpose: if 0 were looked up like a real
             // profile, "Nobody" would print.
             test::ProfileSeed(conn).indicator(0, "Spouse Name", "Nobody");
             v.profileId = 0;
         },
         {title, arriving, "", table(atSeven), ""}},
        {"the spouse, a value in the rest of the note",
         [&] { return std::vector{row("Dinner", "19:30", QString(254, '.') + CRLF + kNote)}; },
         [this](GuestItineraryPrint& v) {
             setSetting(setting::PrintSpouseName, true);
             test::ProfileSeed(conn).indicator(7, "Spouse Name", "Mary");
             v.profileId = 7;
         },
         {title, "Spouse Name: Mary", arriving, "", table(atSeven), ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const auto* o : {&opt::PrintRoomItin, &opt::PrintRoom, &opt::PrintRmNO, &opt::PrintTeam}) setOption(*o, false);
        setSetting(setting::PrintSpouseName, false);
        // Some cases delete these texts. All are removed and then written once more, because
        // adding without deleting would double those from SetUp.
        execute("DELETE FROM EvConText WHERE EvConType IN ('W', 'H2')");
        test::AppSeed(conn).text(0, "H2", 1, "Welcome to the hotel.");
        test::AppSeed(conn).text(dinner, "W", 1, "Jackets required.");
        // The rows are made first and the options applied afterwards, since they alter the
        // finished print. The stored settings still take effect, as printing comes last.
        GuestItineraryPrint v = onLetterhead(c.rows());
        c.options(v);
        printOnLetterhead(v, [&](PrintWindowBase& w) {
            EXPECT_EQ(flow(w.doc()), c.flow);
            EXPECT_TRUE(w.cmdRTF->isVisibleTo(&w));
            const TableData* first = test::FirstTable(w.doc());
            ASSERT_TRUE(first);
            EXPECT_EQ(first->cell(0, 0).colSpan, 2);
            EXPECT_EQ(first->cell(0, 0).fontSize, 12);
            // Italic and underline may be unset on a cell, and unset counts as off here.
            EXPECT_TRUE(first->cell(0, 0).italic.value_or(false) && first->cell(0, 0).underline.value_or(false));
            // The text keeps to the letterhead margins.
            EXPECT_EQ(first->left, 1.2 * 1440);
        });
    }
    EXPECT_TRUE(ui->messages.empty()) << ui->texts().join('\n').toStdString();
}

TEST_F(LetterheadItineraryTest, TheClosingBlocksAreIndentedAndCardNumbersMaskedUnderProtection) {
    // Card numbers stand in the guest's name, a field's value and the closing text, so masking is
    // checked in the title, the table and the closing paragraphs.
    protectCards(true);
    GuestItineraryPrint v = onLetterhead({row("Dinner", "", "Restaurant paid with " + kVisa + CRLF)});
    v.signature = true;
    v.closingText = "Card " + kVisa + "\r\nThe desk";
    v.guest = "John " + kVisa;
    printOnLetterhead(v, [&](PrintWindowBase& w) {
        const QStringList f = flow(w.doc());
        EXPECT_EQ(f.first(), "Itinerary for: John " + kMaskedVisa);
        EXPECT_TRUE(f.join("\n").contains("Restaurant|paid with " + kMaskedVisa)) << f.join("\n").toStdString();
        EXPECT_EQ(f.mid(f.size() - 4),
                  (QStringList{"Please sign.", "Signature:  " + QString(27, '_'), "Date:" + QString(7, ' ') + QString(12, '_'),
                               "Card " + kMaskedVisa + "\nThe desk"}));
        int indented = 0;
        for (const FlowBlock& b : w.doc().flow())
            if (b.kind == FlowBlock::Paragraph && !b.runs.empty() && (b.runs[0].text.contains("_") || b.runs[0].text.startsWith("Card"))) {
                // The left margin of 1.2 inches plus 0.5 makes 1.7, or 2448 twips.
                EXPECT_EQ(b.marginLeft, 1.7 * 1440) << "half an inch in from the margin";
                ++indented;
            }
        // Signature, date and closing text. The count keeps the loop from passing when it matches
        // no paragraph at all.
        EXPECT_EQ(indented, 3);
    });
    EXPECT_TRUE(ui->messages.empty()) << ui->texts().join('\n').toStdString();
}

TEST_F(LetterheadItineraryTest, TheContactsPictureFollowsItsTableAndAFileThatIsNoPictureEndsTheRun) {
    // The contact below names the file "menu.png", so the picture must be found although the
    // letter case differs.
    savePicture("Images/Menu.png", 40, 30);
    QDir().mkpath(App().DatabaseFolder + "Images");
    QFile bad(App().DatabaseFolder + "Images/Bad.png");
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    // The file exists and has a picture's name but not its content, so the failure comes from
    // loading it and not from a missing file.
    bad.write("no picture");
    bad.close();
    test::ContactSeed contacts(conn);
    const qint32 menu = contacts.contact("Chez Nous", {{"GraphicFile", "menu.png"}});
    const qint32 broken = contacts.contact("Broken", {{"GraphicFile", "Bad.png"}});
    const qint32 without = contacts.contact("Plain");
    ItineraryRow withPicture = row("Dinner", "", kNote), plain = row("Dinner", "", kNote);
    withPicture.contactId = menu;
    plain.contactId = without;
    printOnLetterhead(onLetterhead({withPicture, plain}), [&](PrintWindowBase& w) {
        const auto pictures = test::Pictures(w.doc().pages().at(0));
        ASSERT_EQ(pictures.size(), 1u);
        // 40 by 30 pixels at 15 twips each give 600 by 450. The second contact has no file, so its
        // table gets no picture and the page holds just this one.
        EXPECT_EQ(pictures[0]->rect.size(), QSizeF(600, 450));
        EXPECT_EQ(pictures[0]->rect.left(), 1.5 * 1440);
        const auto tables = test::FlowTables(w.doc());
        ASSERT_EQ(tables.size(), 2u);
        EXPECT_TRUE(w.doc().docEnded());
        // With BREVANE_RENDER_DIR set, the page to look at.
        const QString dir = QString::fromLocal8Bit(qgetenv("BREVANE_RENDER_DIR"));
        // Does nothing unless the variable is set, so an ordinary run writes no file.
        if (!dir.isEmpty()) RenderPageImage(w.doc().pages().at(0), 100).save(dir + "/Guest Itinerary.png");
    });
    EXPECT_TRUE(ui->messages.empty()) << ui->texts().join('\n').toStdString();

    ItineraryRow brokenRow = row("Dinner", "", kNote);
    brokenRow.contactId = broken;
    printOnLetterhead(onLetterhead({brokenRow, plain}), [&](PrintWindowBase& w) {
        EXPECT_FALSE(w.doc().docEnded());
        // The entry's table was laid out before its picture failed. The plain entry behind it is
        // not reached, and the document stays unfinished.
        EXPECT_EQ(test::FlowTables(w.doc()).size(), 1u);
    });
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_EQ(ui->messages[0].text, "Error: 481\nOccurred at:  PrintGuestItinerary of Form frmPrintLH\nDescription:Invalid picture");
}

TEST_F(LetterheadItineraryTest, EveryRunHasTheLogoOnItsFirstPageAlsoAfterDamagedDataEndedOne) {
    App().Options.UseLHLogoFlag = true;
    savePicture("picBVLogo.gif", 40, 20);
    // Counting pictures amounts to counting logos here, since these entries have no contact whose
    // picture could appear.
    const auto logos = [](const PageModel& m, int page) { return test::Pictures(m.pages().at(size_t(page))).size(); };
    // One stored entry repeated twelve times, enough tables to reach a second page.
    std::vector<ItineraryRow> rows(12, row("Dinner", "19:30", kNote));
    printOnLetterhead(onLetterhead(rows), [&](PrintWindowBase& w) {
        // Round 0 looks at the preview and ends by asking for the RTF, which lays the document out
        // again. Round 1 then makes the same checks on that second layout.
        for (int run = 0; run < 2; ++run) {
            SCOPED_TRACE(run == 0 ? "preview" : "RTF");
            ASSERT_GE(w.doc().pageCount(), 2);
            ASSERT_EQ(logos(w.doc(), 0), 1u);
            EXPECT_EQ(test::Pictures(w.doc().pages()[0])[0]->rect.topLeft(), QPointF(720, 288));
            EXPECT_EQ(logos(w.doc(), 1), 0u);
            // Later pages start where the logo's top would be.
            for (const PageItem& i : w.doc().pages()[1].items)
                if (i.kind == PageItem::Text) {
                    // 288 twips is the logo's top, 0.2 inches. Only the first text of the page is
                    // measured, with some tolerance for the font, before the loop stops.
                    EXPECT_NEAR(i.rect.top(), 288, 150) << i.text.toStdString();
                    break;
                }
            // The flag must be down again after each run. Left set, it would make the next run in
            // this window treat its first page as already done.
            EXPECT_FALSE(w.FirstPageDone);
            if (run == 0) w.cmdRTF_Click();
        }
        EXPECT_TRUE(QFile::exists(QDir(App().WorkFolder).filePath("Export.rtf")));
    });
    EXPECT_EQ(ui->texts(), QStringList{"RTF Created as: " + QDir(App().WorkFolder).filePath("Export.rtf")});
    // Removes the RTF message, because the loop below counts messages from zero.
    ui->messages.clear();

    ItineraryRow damaged = row("Dinner", "", "Party & Guests 4" + CRLF + "Restaurant Chez Nous");
    const QString message =
        QString("There is a problem with the information in the Logbook Entry with the Logbook ID of %1.  this will result in an "
                "incomplete Itineray.  Please open this entry and correct the data in the field that contains the text '** "
                "Damaged Data'.  You should be able to find the original information in the yellow box on the first page of "
                "the Logbook Maintenance panel. Thank you.")
            .arg(damaged.logId);
    // The damaged entry stands in the middle: the table before it is kept and the intact entry
    // after it is never printed.
    printOnLetterhead(onLetterhead({row("Dinner", "", kNote), damaged, row("Dinner", "", kNote)}), [&](PrintWindowBase& w) {
        for (int run = 0; run < 2; ++run) {
            SCOPED_TRACE(run == 0 ? "preview" : "RTF");
            // The message comes once for each run: one after the preview, two after the RTF.
            ASSERT_EQ(int(ui->messages.size()), run + 1);
            EXPECT_EQ(ui->messages.back().text, message);
            EXPECT_EQ(ui->messages.back().style, vb::vbOKOnly);
            EXPECT_EQ(test::FlowTables(w.doc()).size(), 1u) << "the run ends at the damaged entry";
            EXPECT_FALSE(w.doc().docEnded());
            EXPECT_EQ(logos(w.doc(), 0), 1u);
            EXPECT_FALSE(w.FirstPageDone);
            // A run that breaks off must also put the export format back, or the window would stay
            // in export mode.
            EXPECT_EQ(w.doc().exportFormat(), ExportFormat::None);
            if (run == 0) w.cmdRTF_Click();
        }
    });
}

TEST_F(LetterheadItineraryTest, AGroupPrintsGuestAfterGuestEachOnAPageOfItsOwn) {
    App().Options.UseLHLogoFlag = true;
    savePicture("picBVLogo.gif", 40, 20);
    setOption(opt::PrintRoomItin, true);
    setOption(opt::PrintRoom, true);
    setOption(opt::PrintRmNO, true);
    const qint32 group = test::GroupSeed(conn).group("Dental Congress", "2026/06/01", "2026/06/05");
    test::LogbookSeed seed(conn);
    // Stores an entry as row() does, with a long note in two parts, but with a name, room and
    // group, because the rows are read back from the database here.
    const auto entry = [&](const QString& first, const QString& last, const QString& date, const QString& room,
                           const QString& note) {
        const qint32 id = seed.entry({{"FirstName", first}, {"LastName", last}, {"EntryType", "Dinner"}, {"ReferDate", date},
                                      {"ArrivalDate", "2026/06/01"}, {"RoomNumber", room}, {"GroupID", group},
                                      {"EnteredBy", "Jane Doe"}, {"NoteField", note.left(255)}});
        if (note.size() > 255) seed.notePiece(id, 1, note.mid(255));
    };
    // The namesakes' rows are read in date order among each other, whatever their letter case.
    entry("John", "Smith", "2026/06/02", "1204", QString(254, '.') + CRLF + kNote);
    // Differs from the other two only in letter case. The three entries have to share one heading
    // and one page.
    entry("JOHN", "SMITH", "2026/06/03", "1204", kNote);
    entry("John", "Smith", "2026/06/04", "1204", kNote);
    entry("Amy", "Adams", "2026/06/05", "12A", kNote);
    GroupItinerariesPrint v{group, GetGroupItineraries(group).rows};
    ASSERT_EQ(v.rows.size(), 4u);
    // A guest whose entries are all of a category gone since: no heading, no page.
    ItineraryRow gone = v.rows.back();
    // A copy of the last row under another name, placed between the two guests. Its name must not
    // appear, and it must not cause an empty page either.
    gone.category = "Gone";
    gone.guestName = "Zed Gone";
    v.rows.insert(v.rows.begin() + 1, gone);

    const QString arriving = "Arriving: " + longDate(2026, 6, 1);
    // The group's tables are laid out like those on plain paper, with "Your Request:" in front of
    // the category, and the category's text follows as paragraphs below the table.
    const auto groupTable = [](const QString& date) {
        return "[Your Request:|Dinner / Completed by Concierge:|Jane Doe / For This Date:|" + date +
               " is Confirmed as: / Restaurant|Chez Nous / Party & Guests|4]";
    };
    const QStringList entryEnd = {"", "Additional Information:  ", "Jackets required.", ""};
    const QStringList footer = {"", "", "Enjoy your stay."};
    const QStringList heading = {"", "Welcome to the hotel.", "", ""};
    // Adams comes before Smith although the Smith entries were stored first. Her room, 12A, is no
    // number and gets no line, while 1204 does.
    QStringList expected = QStringList{"Itinerary for: Amy Adams", arriving} + heading;
    expected << groupTable(longDate(2026, 6, 5));
    // The footer closes each guest's part before the page break, and the next guest starts with an
    // empty paragraph.
    expected << entryEnd << footer << "<page>" << "";
    expected << "Itinerary for: John Smith" << arriving << "Room Number: 1204";
    expected << heading;
    for (int day : {2, 3, 4}) expected << groupTable(longDate(2026, 6, day)) << entryEnd;
    expected << footer;
    printGroup(v, [&](PrintWindowBase& w) {
        EXPECT_EQ(flow(w.doc()), expected);
        // The group print offers no RTF, unlike the print for a single guest.
        EXPECT_FALSE(w.cmdRTF->isVisibleTo(&w));
        ASSERT_EQ(w.doc().pageCount(), 2);
        for (const Page& page : w.doc().pages()) EXPECT_EQ(test::Pictures(page).size(), 1u) << "the logo on every page";
        EXPECT_EQ(test::PageOfText(w.doc(), "John Smith"), 2);
        EXPECT_FALSE(w.FirstPageDone);
    });
    EXPECT_TRUE(ui->messages.empty()) << ui->texts().join('\n').toStdString();

    // Nothing to print lays out nothing; a damaged note ends the run in the family's box.
    printGroup({group, {}}, [&](PrintWindowBase& w) { EXPECT_EQ(w.doc().pageCount(), 0); });
    EXPECT_TRUE(ui->messages.empty()) << ui->texts().join('\n').toStdString();
    // After the inserted row, index 3 is the second Smith entry. Its new note lacks the second
    // field and the line end.
    v.rows[3].note = "Restaurant Chez Nous";
    printGroup(v, [&](PrintWindowBase& w) { EXPECT_FALSE(w.doc().docEnded()); });
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_EQ(ui->messages[0].text,
              "Error: 5\nOccurred at:  PrintGroupItineraries of Form frmPrintLH\nDescription:Invalid procedure call or argument");
}

TEST_F(LetterheadItineraryTest, AGroupsItinerariesReadBackFromTheirPdf) {
    const qint32 group = test::GroupSeed(conn).group("Dental Congress", "2026/06/01", "2026/06/05");
    test::LogbookSeed seed(conn);
    // John is stored before Amy, so the page order checked below must come from reading the group
    // and not from the order of entry.
    for (const auto& [first, last] : {std::pair{"John", "Smith"}, std::pair{"Amy", "Adams"}})
        seed.entry({{"FirstName", first}, {"LastName", last}, {"EntryType", "Dinner"}, {"ReferDate", "2026/06/02"},
                    {"ArrivalDate", "2026/06/01"}, {"GroupID", group}, {"EnteredBy", "Jane Doe"}, {"NoteField", kNote}});
    const GroupItinerariesPrint v{group, GetGroupItineraries(group).rows};
    const QString pdf = printPdf(rpt::lh::PrintGroupItineraries, v, "Group Itineraries");
    // A label a wide font makes too long for its column goes on in a second line.
    test::ExpectLinesMatch(pdf, {"Itinerary for: Amy Adams", "Itinerary for: John Smith", "Welcome to the hotel\\.",
                                 "Your Request:\\s+Dinner", "Completed by( Concierge:)?\\s+Jane Doe",
                                 "Restaurant\\s+Chez Nous", "Party & Guests\\s+4", "Jackets required\\.", "Enjoy your stay\\."});
    // The text read back ends each page with a form feed, so two of them mean two pages. Amy's
    // name must stand before the first and John's after it.
    EXPECT_EQ(pdf.count('\f'), 2) << "one page for each guest";
    EXPECT_LT(pdf.indexOf("Amy Adams"), pdf.indexOf('\f'));
    EXPECT_GT(pdf.indexOf("John Smith"), pdf.indexOf('\f'));
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_TRUE(ui->messages[0].text.startsWith("PDF Created as: ")) << ui->texts().join('\n').toStdString();
}
