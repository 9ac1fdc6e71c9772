// The report printer's sheets made from the value their window hands over: the messenger's
// message sheet, the rental window's receipt in each of its frames, and the route sheet with
// a fake route engine (the three sources, the map past seven inches) and with the null one
// the desk brings. Card numbers with protection on and off, and one PDF of each as a reader
// sees it.
#include "app/AppState.h"
#include "app/GuestFormTexts.h"
#include "app/OptionState.h"
#include "app/PrintRequest.h"
#include "app/UserState.h"
#include "platform/RouteService.h"
#include "printing/PrintWindowUi.h"
#include "requests/MessagingPrints.h"
#include "requests/RentalPrints.h"
#include "requests/RoutePrints.h"
#include "support/AppSeed.h"
#include "support/PrintFixture.h"
#include "support/TestCards.h"

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

using namespace brv;

namespace {

using brv::test::kVisa;
using brv::test::kMaskedVisa;
// The rule printed after the payment and signature labels. Whole rows are compared, so its length
// of 39 underscores counts as much as the label before it.
const QString kLine = QString(39, '_');


// The helpers take a finished page model apart: paragraphs and pictures pick blocks and items,
// textOf and texts turn blocks into strings to compare. They hand back pointers into the model, so
// the results are good only while that model stands, and the tests use them inside the check that
// print runs.
class DeskSheetsTest : public test::PrintFixture {
protected:
    // The receipt's guest-form texts.
    static inline const std::vector<int> kReceiptTexts = {3, 9, 10, 18, 19, 20, 21, 22, 23, 24, 25, 26};

    // The base set-up goes first, since the lines after it work on the application state and on
    // the connection inherited from the fixture.
    void SetUp() override {
        PrintFixture::SetUp();
        App().Options.ReportPaperSize = 1;
        // Each label on the receipt comes from one of these numbered texts. Number 19, for
        // example, is the guest's label and 3 the room's, as the language test shows by changing
        // just those two.
        test::SeedGuestFormTexts(*conn, kReceiptTexts);
    }

    // Prints the report; the check sees the print window while it is shown.
    template <typename Value>
    void print(const Report<Value>& report, const Value& value, const std::function<void(PrintWindowBase&)>& check,
               const QString& caption = "Sheet") {
        // The expectations of a test stand inside the check. A request that ended without showing
        // the window would skip them unnoticed, so its result is expected to be true here.
        EXPECT_TRUE(request(report, value, check, caption)) << report.name;
    }

    // The paragraphs of the flow: before the first table, or after it.
    static std::vector<const FlowBlock*> paragraphs(const PageModel& m, bool afterTable) {
        // The flag turns at the first table and never turns back. On a sheet with two tables, a
        // paragraph between them counts as after the table, and a flow without a table gives an
        // empty list for afterTable.
        std::vector<const FlowBlock*> out;
        bool after = false;
        for (const FlowBlock& b : m.flow()) {
            if (b.kind == FlowBlock::Table) after = true;
            if (b.kind == FlowBlock::Paragraph && after == afterTable) out.push_back(&b);
        }
        return out;
    }
    // Runs are joined with nothing between them, so a change of font inside a paragraph does not
    // show in the text. Tests that care about bold look at the runs themselves.
    static QString textOf(const FlowBlock& b) {
        QString text;
        for (const FlowRun& run : b.runs) text += run.text;
        return text;
    }
    static QStringList texts(const std::vector<const FlowBlock*>& blocks) {
        QStringList out;
        for (const FlowBlock* b : blocks) out << textOf(*b);
        return out;
    }
    // Each picture is paired with the number of its page, counted from 1, because the route tests
    // need to know on which page the map landed as well as where it stands.
    static std::vector<std::pair<int, const PageItem*>> pictures(const PageModel& m) {
        std::vector<std::pair<int, const PageItem*>> out;
        for (const Page& p : m.pages())
            for (const PageItem& i : p.items)
                if (i.kind == PageItem::Picture) out.push_back({p.number, &i});
        return out;
    }
};

// The fields of an entry stay at their defaults here. The tests take plain to mean the sheet of
// six rows that ends in "Text of Message:", with the note printed below it.
MessagePrint plainMessage() {
    MessagePrint m;
    m.plain = true;
    m.target = "Ann O'Neil";
    m.sender = "Bob Kent  (2 Group)";
    m.dueTime = "2026/12/13 09:00";
    m.created = "2026/12/13 08:00";
    // The blanks at both ends and the \r\n are there on purpose: the sheet is expected to print
    // "Please call room 1205.\nThanks", trimmed and with plain line feeds.
    m.note = "  Please call room 1205.\r\nThanks  ";
    return m;
}

// Starts from the plain message, so target and sender are the same in both and the two layouts can
// share their first two expected rows.
MessagePrint entryMessage() {
    MessagePrint m = plainMessage();
    m.plain = false;
    m.dueTime = "12/13/2026 09:00 am";
    m.created = "12/13/2026 08:00 am";
    // With the note empty, the text under the table can come only from the description.
    m.note.clear();
    m.guestName = "Jo Smith";
    m.roomNumber = "1205";
    m.entryType = "Dining";
    m.referenceDate = "12/14/2026";
    m.complete = true;
    // The arrows are part of the text and must come through unchanged, while the \r\n becomes \n
    // and the last blank is dropped.
    m.description = "Current Notes -> call back <-End Notes...\r\nTable for four ";
    return m;
}

// A receipt as the rental window hands it for its frame.
RentalReceiptPrint receipt(const QString& frame) {
    // The frame decides how row is laid out. "3" is the return panel, with ten columns that begin
    // with the return time; "4", "5" and "6" are the hourly, daily and inventory tabs, with nine
    // columns that begin with the category.
    RentalReceiptPrint r;
    r.frameIndex = frame;
    r.renterName = "Ann O'Neil";
    r.roomNumber = "1204";
    r.itemName = "Bike";
    r.itemNumber = "B7";
    r.category = "Sports";
    r.concierge = "Anna Lind";
    if (frame == "3") {
        r.row = {"12/14/2026 11:00 AM", "Bike", "B7", "Ann O'Neil", "1204", "", "9", "10.00", "5", "Sports"};
        r.returnDate = "12/14/2026";
        r.returnTime = "11:00 AM";
        r.charge = "30.00";
    } else {
        // On the item tabs column 3 is the period and column 4 the rate. The inventory frame has
        // the period "0", and its receipt is expected to show neither a rate nor a return date.
        const QString period = frame == "6" ? "0" : "3";
        r.row = {"Sports", "Bike", "B7", period, "10.00", "", "", "", "9"};
        r.returnDate = frame == "6" ? "" : "12/16/2026";
        // Only the hourly frame hands over a time on the item tabs, which gives "12/16/2026 at
        // 11:30 AM". The return panel sets a time too, yet its receipt is expected to print the
        // date alone.
        r.returnTime = frame == "4" ? "11:30 AM" : "";
        r.charge = "30.00";
    }
    r.confirmation = frame == "6" ? "" : "Helmets are required.";
    return r;
}

} // namespace

// ---- The message sheet ------------------------------------------------------------------------

TEST_F(DeskSheetsTest, TheMessageSheetHasOneLayoutForEachKindOfMessage) {
    // A case with empty rows leaves out the comparison of the whole table. The row count, the
    // sender and, for an entry, the guest and completion rows are still checked.
    struct Case {
        const char* name;
        MessagePrint message;
        bool protection;
        QStringList rows;
        QString text;
        double spaceBefore;
    };
    const QStringList head = {"Message Sent To:|Ann O'Neil", "Message Sent From:|Bob Kent  (2 Group)"};
    MessagePrint empty = plainMessage();
    // Blanks alone trim down to an empty text, but the paragraph after the table must still be
    // there.
    empty.note = "   ";
    MessagePrint unchecked = entryMessage();
    // Covers the other branch of "Is Entry Complete?:" and a missing guest name, whose row keeps
    // its label with an empty value and does not drop out.
    unchecked.complete = false;
    unchecked.guestName.clear();
    MessagePrint card = plainMessage();
    // The number goes into the note and the sender because they print in different places, the
    // paragraph and the table, and masking has to reach both.
    card.note = "Card " + kVisa;
    card.sender = "Desk " + kVisa;
    const Case cases[] = {
        {"a plain message", plainMessage(), false,
         head + QStringList{"Time and Date:|2026/12/13 09:00", "Message Created:|2026/12/13 08:00", "|", "Text of Message:|"},
         "Please call room 1205.\nThanks", 0},
        {"an empty text prints an empty paragraph", empty, false, {}, "", 0},
        {"a message about an entry", entryMessage(), false,
         head + QStringList{"Time and Date:|12/13/2026 09:00 am", "Message Created:|12/13/2026 08:00 am", "|",
                            "Guest Name:|Jo Smith", "Room Number:|1205", "Type of Entry:|Dining",
                            "Reference Date:|12/14/2026", "Is Entry Complete?:|Yes", "Additional Details:|"},
         "Current Notes -> call back <-End Notes...\nTable for four", 144},
        {"not complete, no guest name", unchecked, false, {}, "Current Notes -> call back <-End Notes...\nTable for four", 144},
        {"cards as typed without protection", card, false, {}, "Card " + kVisa, 0},
        {"cards masked with protection", card, true, {}, "Card " + kMaskedVisa, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        protectCards(c.protection);
        print(rpt::obj::PrintMessage, c.message, [&](PrintWindowBase& w) {
            const PageModel& m = w.doc();
            EXPECT_FALSE(w.cmdRTF->isVisibleTo(&w));
            EXPECT_EQ(texts(paragraphs(m, false)), QStringList{"The Brevane Messenger"});
            const QStringList rows = test::LabelRows(m);
            // Four rows and a blank one come first in both layouts. A plain message adds its text
            // label, making 6; an entry adds five fields and the details label, making 11. The
            // ASSERT leaves the lambda on a mismatch, before rows are read by index below.
            ASSERT_EQ(rows.size(), c.message.plain ? 6 : 11);
            if (!c.rows.isEmpty()) {
                EXPECT_EQ(rows, c.rows);
            }
            if (!c.message.plain) {
                EXPECT_EQ(rows[5], "Guest Name:|" + c.message.guestName);
                EXPECT_EQ(rows[9], QString("Is Entry Complete?:|") + (c.message.complete ? "Yes" : "No"));
            }
            EXPECT_EQ(rows[1], "Message Sent From:|" + (c.protection ? QString("Desk ") + kMaskedVisa : c.message.sender));
            // Cells are addressed as row, then column: column 0 holds the labels and column 1 the
            // values.
            const TableData* t = test::FlowTables(m).front();
            EXPECT_EQ(t->colWidths, (std::vector<double>{2160, 7200}));
            EXPECT_EQ(t->border, TableBorder::None);
            EXPECT_EQ(t->font, (FontSpec{"Arial", 10}));
            EXPECT_EQ(t->cell(0, 1).bold, true) << "the values are bold";
            EXPECT_EQ(t->cell(t->rows - 1, 0).bold, true) << "the last label is bold";
            // Bold is optional on a cell. An ordinary label must leave it unset, which is not the
            // same as setting it to false.
            EXPECT_FALSE(t->cell(0, 0).bold.has_value());
            const auto after = paragraphs(m, true);
            ASSERT_EQ(after.size(), 1u);
            EXPECT_EQ(textOf(*after[0]), c.text);
            // An entry's text stands 144 below the table, a plain message's directly under it.
            EXPECT_EQ(after[0]->spaceBefore, c.spaceBefore);
            EXPECT_FALSE(after[0]->runs.at(0).font.bold);
            EXPECT_FALSE(m.pages().at(0).heading.isEmpty()) << "the report printer's page footer";
        });
    }
    EXPECT_TRUE(ui->messages.empty());
}

// The title belongs to the flow and so appears once, on the first page, while the page footer is
// kept for each page of the document.
TEST_F(DeskSheetsTest, ALongMessageRunsOnToPagesWithTheFooterButNoTitle) {
    MessagePrint m = plainMessage();
    QStringList lines;
    for (int i = 1; i <= 120; ++i) lines << QString("line %1").arg(i);
    m.note = lines.join("\r\n");
    print(rpt::obj::PrintMessage, m, [&](PrintWindowBase& w) {
        const PageModel& doc = w.doc();
        ASSERT_GE(doc.pageCount(), 2);
        EXPECT_EQ(test::PageOfText(doc, "line 120"), doc.pageCount());
        EXPECT_EQ(test::PageOfText(doc, "The Brevane Messenger"), 1);
        for (const Page& p : doc.pages()) EXPECT_FALSE(p.heading.isEmpty()) << p.number;
    });
}

// ---- The rental receipt -----------------------------------------------------------------------

TEST_F(DeskSheetsTest, TheRentalReceiptReadsTheFrameItWasAskedFrom) {
    // The 19 rows expected for receipt("3"). The other cases are written as changes to this list,
    // so a row added here moves the row numbers they use.
    const QStringList base = {"Guest Name:|Ann O'Neil",
                              "|",
                              "Room Number:|1204",
                              "|",
                              "Item:|Bike  (B7)",
                              "|",
                              "Return Date:|12/14/2026",
                              "|",
                              "Charge:|30.00",
                              "|",
                              "Payment Method:|" + kLine,
                              "|",
                              "|",
                              "|",
                              "Signature:|" + kLine,
                              "|",
                              "Date:|____/____/________",
                              "|",
                              "Rental Notes:|Helmets are required."};
    // The rows are the differences from the base list, numbered from 1: {9, "Charge:|0"} replaces
    // the ninth row. An empty list means the receipt must equal the base.
    struct Case {
        const char* name;
        RentalReceiptPrint receipt;
        std::vector<std::pair<int, QString>> rows;
        bool protection = false;
    };
    RentalReceiptPrint blankCharge = receipt("3");
    blankCharge.charge = "0";  // the return writes "0" for a blank charge
    // An item number of blanks counts as none, so the item prints as "Bike" without empty brackets
    // after it.
    RentalReceiptPrint noNumber = receipt("5");
    noNumber.itemNumber = "  ";
    // The confirmation text is still set here. The blank period alone must remove the notes row,
    // its label included, leaving "|".
    RentalReceiptPrint noPeriod = receipt("4");
    noPeriod.row[3] = "";
    RentalReceiptPrint card = receipt("3");
    card.renterName = "Ann " + kVisa;
    card.confirmation = "Deposit on " + kVisa;
    // The per-unit rate is expected for frames "4" and "5" and comes from column 4 of the row.
    // Frame "6" has the same 10.00 there, but its charge row stays as in the base, "30.00" alone.
    const Case cases[] = {
        {"the return panel", receipt("3"), {}},
        {"a blank charge returned", blankCharge, {{9, "Charge:|0"}}},
        {"an hourly item", receipt("4"),
         {{7, "Return Date:|12/16/2026 at 11:30 AM"}, {9, "Charge:|30.00 (at 10.00 per day or hour)"}}},
        {"a daily item", receipt("5"), {{7, "Return Date:|12/16/2026"}, {9, "Charge:|30.00 (at 10.00 per day or hour)"}}},
        {"a daily item without its number", noNumber,
         {{5, "Item:|Bike"}, {7, "Return Date:|12/16/2026"}, {9, "Charge:|30.00 (at 10.00 per day or hour)"}}},
        {"an inventory item: no return date, no rate, no conditions", receipt("6"), {{7, "|"}, {19, "|"}}},
        {"an item tab without a period: no conditions", noPeriod,
         {{7, "Return Date:|12/16/2026 at 11:30 AM"}, {9, "Charge:|30.00 (at 10.00 per day or hour)"}, {19, "|"}}},
        {"cards as typed", card, {{1, "Guest Name:|Ann " + kVisa}, {19, "Rental Notes:|Deposit on " + kVisa}}},
        {"cards masked", card, {{1, "Guest Name:|Ann " + kMaskedVisa}, {19, "Rental Notes:|Deposit on " + kMaskedVisa}}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        protectCards(c.protection);
        // A fresh copy for each case, so that one case's changes do not carry over into the next.
        QStringList expected = base;
        for (const auto& [row, text] : c.rows) expected[row - 1] = text;
        print(rpt::obj::PrintRentalCharges, c.receipt, [&](PrintWindowBase& w) {
            const PageModel& m = w.doc();
            EXPECT_FALSE(w.cmdRTF->isVisibleTo(&w));
            // The empty second paragraph is the space between the title and the table.
            EXPECT_EQ(texts(paragraphs(m, false)), (QStringList{"Rental Charge Details/Return Receipt", ""}));
            EXPECT_EQ(test::LabelRows(m), expected);
            const TableData* t = test::FlowTables(m).front();
            EXPECT_EQ(t->colWidths, (std::vector<double>{2160, 7200}));
            EXPECT_EQ(t->border, TableBorder::None);
            EXPECT_EQ(t->cell(0, 1).bold, true);
            EXPECT_EQ(texts(paragraphs(m, true)), (QStringList{"", "Thank You,  ", "Anna Lind", "Concierge Services"}));
        });
    }
    EXPECT_TRUE(ui->messages.empty());
}

// The three cases are a text switched off, a language with some texts and a language with none.
// Only the last is filled up with the English ones; a missing text in the second prints as an
// empty label.
TEST_F(DeskSheetsTest, TheReceiptsLabelsAreTheGuestFormTextsOfTheLanguage) {
    test::AppSeed(conn).text(12, "I", 19, "Gast:");
    // The update names no language, and it runs before language 7 has rows. That language is later
    // expected to print "Room Number:", so its texts do not come from the changed row of language
    // 0.
    execute("UPDATE EvConText SET NoteField = '@~~' WHERE EvConType = 'I' AND Sequence = 3");
    struct Case {
        const char* name;
        qint32 language;
        QString guest, room;
        QStringList closing;
    } cases[] = {
        {"a text saved as do-not-print", 0, "Guest Name:|Ann O'Neil", "|1204",
         {"", "Thank You,  ", "Anna Lind", "Concierge Services"}},
        {"a language with only one text", 12, "Gast:|Ann O'Neil", "|1204", {"", ",  ", "Anna Lind", ""}},
        // A language that never had texts is given the English ones at its first print.
        {"a language without texts", 7, "Guest Name:|Ann O'Neil", "Room Number:|1204",
         {"", "Thank You,  ", "Anna Lind", "Concierge Services"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        App().Options.CurrentLanguageID = c.language;
        print(rpt::obj::PrintRentalCharges, receipt("5"), [&](PrintWindowBase& w) {
            const QStringList rows = test::LabelRows(w.doc());
            // value() gives an empty string for a row that is not there, so a short table fails
            // the comparison and does not stop the test.
            EXPECT_EQ(rows.value(0), c.guest);
            EXPECT_EQ(rows.value(2), c.room);
            EXPECT_EQ(texts(paragraphs(w.doc(), true)), c.closing);
        });
    }
    // The counts are taken after the prints: language 7 now has the full set of texts, while
    // language 12 still has its single one, so printing did not add to it.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM EvConText WHERE EvConType = 'I' AND EvConKey = 7").toInt(), kGuestTextCount);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM EvConText WHERE EvConType = 'I' AND EvConKey = 12").toInt(), 1);
}

// ---- The route sheet --------------------------------------------------------------------------

namespace {

// The engine's answer is in two parts. The steps before SUMMARY are what gets printed, and the
// distance after it fills the proximity box as "2.5 miles", without the kilometres in brackets.
const QString kDirections = "Time: 12 min\r\nTurn left on Elm\r\nSUMMARY\r\nSummary:\r\n2.5 miles (4 km)";
// The cut falls just before the line feed in front of SUMMARY, so the carriage return of the last
// step stays. Unlike the message's text, the directions keep their \r\n, and the expected strings
// must too.
const QString kStepsDeskSheets = "Time: 12 min\r\nTurn left on Elm\r";

// The blanks around the ending street and its empty zip code show the two uses of an address: the
// table prints the parts as typed, while the search text has them trimmed.
RouteSheetPrint routeSheet(RouteSheetSource source) {
    RouteSheetPrint s;
    s.source = source;
    s.start = {"Grand Hotel", "12 Main St", "Springfield", "IL", "62701"};
    s.end = {"Cafe Roma", " 5 Oak Ave ", "Springfield", "IL", ""};
    return s;
}

// A fake engine: the places it was asked for, and its answer.
struct FakeEngine {
    std::vector<std::pair<QString, QString>> searched;
    RouteAnswer answer{RouteAnswer::Outcome::Routed, kDirections, QImage(200, 100, QImage::Format_RGB32)};
    // The provider keeps this engine's address and copies the answer at each call. A test may
    // therefore change the answer after installing it, and the engine must live as long as prints
    // are made with it.
    void install() {
        // A new QImage has undefined pixels, so it is filled before it is drawn.
        answer.map.fill(Qt::darkGreen);
        SetRouteProvider([this](const RoutePlace& start, const RoutePlace& end) {
            searched.push_back({RouteSearchText(start, false), RouteSearchText(end, false)});
            return answer;
        });
    }
};

} // namespace

// Also covers what the contact window gets back. A proximity already typed is kept and a blank one
// is filled from the summary; directions are replaced when blank or when they begin with the
// heading of generated ones, and otherwise kept.
TEST_F(DeskSheetsTest, TheRouteSheetPrintsBothAddressesTheDirectionsAndTheMapForEachSource) {
    FakeEngine engine;
    engine.install();
    struct Case {
        const char* name;
        RouteSheetSource source;
        RouteBoxes boxes;
        QString printed;             // the directions under "Directions:"
        std::optional<RouteBoxes> back;  // what went back to the contact window
    };
    // "Times Square exit" is the narrow case: it begins with the same letters as the engine's
    // "Time:" line but is the user's own text, so it must be printed and handed back unchanged.
    const Case cases[] = {
        {"contact, blank boxes", RouteSheetSource::Contact, {"", ""}, kStepsDeskSheets, RouteBoxes{"2.5 miles", kStepsDeskSheets}},
        {"contact, directions made before", RouteSheetSource::Contact,
         {"near", RouteDirectionsHeading() + "\n0:00  0.2 mi  old"}, kStepsDeskSheets, RouteBoxes{"near", kStepsDeskSheets}},
        {"contact, the user's own directions beginning with Time", RouteSheetSource::Contact,
         {"", "Times Square exit, then two blocks north"}, "Times Square exit, then two blocks north",
         RouteBoxes{"2.5 miles", "Times Square exit, then two blocks north"}},
        {"contact, the user's own directions", RouteSheetSource::Contact, {"", "Ask the doorman"}, "Ask the doorman",
         RouteBoxes{"2.5 miles", "Ask the doorman"}},
        {"logbook entry: nothing goes back", RouteSheetSource::Entry, {"", ""}, kStepsDeskSheets, std::nullopt},
        {"map page: nothing goes back", RouteSheetSource::MapPage, {"", ""}, kStepsDeskSheets, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine.searched.clear();
        // Empty again for each case. It stays so unless the sheet calls returnBoxes, which is how
        // the logbook entry and the map page show that nothing went back, although they are given
        // the same callback.
        std::optional<RouteBoxes> back;
        RouteSheetPrint sheet = routeSheet(c.source);
        sheet.contactBoxes = c.boxes;
        sheet.returnBoxes = [&](const RouteBoxes& b) { back = b; };
        print(rpt::obj::PrintMapPointMap, sheet, [&](PrintWindowBase& w) {
            const PageModel& m = w.doc();
            EXPECT_FALSE(w.cmdRTF->isVisibleTo(&w));
            EXPECT_EQ(m.pageCount(), 1);
            EXPECT_EQ(texts(paragraphs(m, false)), (QStringList{"        Point to Point Directions", ""}));
            const auto tables = test::FlowTables(m);
            ASSERT_EQ(tables.size(), 1u);
            EXPECT_EQ(test::LabelRows(tables[0]), (QStringList{"Starting Address:|Ending Address:", "Grand Hotel|Cafe Roma",
                                                       "12 Main St| 5 Oak Ave ", "Springfield, IL  62701|Springfield, IL  ",
                                                       "|"}));
            EXPECT_EQ(tables[0]->colWidths, (std::vector<double>{5040, 5040}));
            EXPECT_EQ(tables[0]->cell(0, 1).bold, true);
            // Unlike the label check on the message sheet, either an unset or a false bold passes
            // here.
            EXPECT_FALSE(tables[0]->cell(1, 1).bold.value_or(false));
            EXPECT_EQ(tables[0]->border, TableBorder::None);
            const auto after = paragraphs(m, true);
            ASSERT_EQ(after.size(), 1u);
            // The heading is a bold run in the same paragraph as the directions. The two line
            // feeds at the end are the empty lines that count towards the seven-inch limit.
            EXPECT_EQ(textOf(*after[0]), "Directions:  \n" + c.printed + "\n\n");
            EXPECT_TRUE(after[0]->runs.at(0).font.bold);
            EXPECT_FALSE(after[0]->runs.at(1).font.bold);
            const auto maps = pictures(m);
            ASSERT_EQ(maps.size(), 1u);
            EXPECT_EQ(maps[0].second->rect.left(), 1500);
            // A pixel is 15 twips. The 200 by 100 picture comes out 2700 wide, since the width is
            // cut to nine tenths, and 1500 high, since the height is not.
            EXPECT_EQ(maps[0].second->rect.width(), 0.9 * 200 * 15);
            EXPECT_EQ(maps[0].second->rect.height(), 100 * 15);
            EXPECT_EQ(w.txtDirections, c.printed);
        });
        // The engine is asked once for each print, also when the user's own directions are
        // printed, because the map is still needed.
        ASSERT_EQ(engine.searched.size(), 1u);
        EXPECT_EQ(engine.searched[0].first, "12 Main St, Springfield, IL, 62701");
        EXPECT_EQ(engine.searched[0].second, "5 Oak Ave, Springfield, IL, ") << "the end's parts trimmed";
        EXPECT_EQ(back.has_value(), c.back.has_value());
        if (back && c.back) {
            EXPECT_EQ(back->proximity, c.back->proximity);
            EXPECT_EQ(back->directions, c.back->directions);
        }
    }
    EXPECT_TRUE(ui->messages.empty());
}

// Seven inches are 10080 twips. The limit applies to where the directions end, not to whether the
// map would fit, so the cases bracket that position by a line on either side.
TEST_F(DeskSheetsTest, DirectionsEndingPastSevenInchesPutTheMapOnANewPageUnderTheHeadingAgain) {
    FakeEngine engine;
    engine.install();
    // The steps are numbered so that a single line can be found on the page, and they follow a
    // "Time:" line that stands above "step 1".
    auto directions = [](int lines) {
        QStringList steps;
        for (int i = 1; i <= lines; ++i) steps << QString("step %1").arg(i);
        return "Time: 1 hour\r\n" + steps.join("\r\n");
    };
    // Where the directions start and how far apart their lines stand depend on the machine's
    // fonts: measured on a short text, they give the lengths that end a line above and a line
    // below seven inches (the text ends with two empty lines).
    double firstTop = 0, pitch = 0;
    engine.answer.directions = directions(2);
    print(rpt::obj::PrintMapPointMap, routeSheet(RouteSheetSource::MapPage), [&](PrintWindowBase& w) {
        double second = 0;
        for (const PageItem& i : w.doc().pages().at(0).items) {
            if (i.kind == PageItem::Text && i.text == "step 1") firstTop = i.rect.top();
            if (i.kind == PageItem::Text && i.text == "step 2") second = i.rect.top();
        }
        pitch = second - firstTop;
    });
    // A pitch of zero would mean that the two steps were not found or not set on separate lines,
    // and the divisions below depend on it.
    ASSERT_GT(pitch, 0);
    // With n steps the text ends at firstTop + (n + 2) * pitch. For a firstTop of 3000 and a pitch
    // of 240, 6840 / 240 rounds down to 28, so n is 26 and the end is 9720, at least a line above
    // the limit.
    const int above = int(std::floor((10080 - pitch - firstTop) / pitch)) - 2;
    // Rounded up for the other side: with the same numbers 7320 / 240 gives 31, so n is 29 and the
    // text ends at 10440, at least a line below the limit.
    const int below = int(std::ceil((10080 + pitch - firstTop) / pitch)) - 2;
    struct Case {
        const char* name;
        int lines;
        int mapPage;
    } cases[] = {{"short directions", 3, 1}, {"ending a line above seven inches", above, 1},
                 {"ending a line below seven inches", below, 2}, {"long directions", below + 9, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine.answer.directions = directions(c.lines);
        print(rpt::obj::PrintMapPointMap, routeSheet(RouteSheetSource::MapPage), [&](PrintWindowBase& w) {
            const PageModel& m = w.doc();
            // Keeps the cases honest: the map must move because of where the text ends, not
            // because the text itself ran over to a second page.
            EXPECT_EQ(test::PageOfText(m, QString("step %1").arg(c.lines)), 1) << "the directions end on the first page";
            const auto maps = pictures(m);
            ASSERT_EQ(maps.size(), 1u);
            EXPECT_EQ(maps[0].first, c.mapPage);
            EXPECT_EQ(m.pageCount(), c.mapPage);
            ASSERT_EQ(test::FlowTables(m).size(), size_t(c.mapPage)) << "the address table again on the map's page";
            // The map 36 twips below what stands above it on its page.
            double above = 0;
            // Finds the lowest text that ends at or above the top of the map. Heading items are
            // left out because they do not belong to the flow the map is placed under.
            for (const PageItem& i : m.pages().at(size_t(c.mapPage - 1)).items)
                if (i.kind == PageItem::Text && !i.heading && i.rect.bottom() <= maps[0].second->rect.top())
                    above = std::max(above, i.rect.bottom());
            EXPECT_GE(maps[0].second->rect.top(), above + 36);
            if (c.mapPage == 1) {
                EXPECT_LE(maps[0].second->rect.top(), 10080 + 36) << "the position was not past seven inches";
                // Leaves only this check, as the rest is about a second page; the loop goes on
                // with the next case.
                return;
            }
            int headings = 0;
            for (const PageItem& i : m.pages().at(1).items)
                if (i.kind == PageItem::Text && i.text.contains("Point to Point Directions")) ++headings;
            EXPECT_EQ(headings, 1);
            EXPECT_EQ(test::PageOfText(m, "Directions:"), 1) << "the directions' heading is not repeated";
            EXPECT_EQ(test::LabelRows(test::FlowTables(m)[1]), test::LabelRows(test::FlowTables(m)[0]));
            EXPECT_LT(maps[0].second->rect.top(), 10080) << "right under the table";
        });
    }
}

// Each failure must give exactly one message and nothing else: no window, no PDF and no boxes
// handed back. The number of searches shows whether the engine was asked before the print gave up.
TEST_F(DeskSheetsTest, WithoutARouteTheSheetEndsWithItsMessageAndNoWindow) {
    FakeEngine engine;
    struct Case {
        const char* name;
        bool engineInstalled;
        RouteAnswer::Outcome outcome;
        RoutePlace end;
        QString message;
        size_t searches;
    };
    // A street alone is enough to count as an address, so the cases that use it get past the check
    // for a missing ending address.
    const RoutePlace cafe{"Cafe Roma", "5 Oak Ave", "", "", ""};
    const Case cases[] = {
        {"the null engine, as when an engine cannot start", false, RouteAnswer::Outcome::Routed, cafe,
         "We could not find the Starting address in the database.", 0},
        {"no ending address", true, RouteAnswer::Outcome::Routed, {"Cafe Roma", "  ", "", " ", ""},
         "We do NOT have an Ending address.", 0},
        {"no ending address, the null engine", false, RouteAnswer::Outcome::Routed, {}, "We do NOT have an Ending address.", 0},
        {"start not found", true, RouteAnswer::Outcome::StartNotFound, cafe,
         "We could not find the Starting address in the database.", 1},
        {"end not found", true, RouteAnswer::Outcome::EndNotFound, cafe,
         "We could not find the Ending address in the database.", 1},
        {"the engine not available", true, RouteAnswer::Outcome::NotAvailable, cafe,
         "We could not find the Starting address in the database.", 1},
        {"no road between the two", true, RouteAnswer::Outcome::NoRoute, cafe,
         "We could not find a route between the two addresses.", 1},
        {"the service down", true, RouteAnswer::Outcome::Failed, cafe,
         "The route could not be made: the router did not answer.", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Messages and searches pile up over the loop, and both are counted for each case.
        ui->messages.clear();
        engine.searched.clear();
        // Set for each case before the provider may be called. The problem text is always filled,
        // but it is expected in the message only for Failed, after "The route could not be made:
        // ".
        engine.answer.outcome = c.outcome;
        engine.answer.problem = QStringLiteral("the router did not answer.");
        // An earlier case may have left the fake engine installed, so the null engine has to be
        // put back explicitly.
        if (c.engineInstalled) engine.install();
        else SetRouteProvider({});
        bool boxesBack = false;
        RouteSheetPrint sheet = routeSheet(RouteSheetSource::Contact);
        // The name does not make an address: "Cafe Roma" with blank parts is refused. This is
        // found before the engine is asked, since the null engine gives the same message and the
        // fake one sees no search.
        sheet.end = c.end;
        sheet.returnBoxes = [&](const RouteBoxes&) { boxesBack = true; };
        // No empty preview either, whose "Create PDF" would write a blank sheet over the last.
        EXPECT_FALSE(request(rpt::obj::PrintMapPointMap, sheet, [](PrintWindowBase& w) { w.cmdPDF_Click(0); }, "Sheet"));
        EXPECT_FALSE(QFile::exists(App().WorkFolder + "Sheet.pdf"));
        ASSERT_EQ(ui->messages.size(), 1u);
        EXPECT_EQ(ui->messages[0].text, c.message);
        EXPECT_EQ(engine.searched.size(), c.searches);
        EXPECT_FALSE(boxesBack) << "the contact's boxes are left as they are";
    }
}

// The number reaches the sheet by two ways, the place's name in the table and the engine's own
// directions, and both must follow the protection setting.
TEST_F(DeskSheetsTest, TheRouteSheetMasksCardNumbersUnderProtection) {
    FakeEngine engine;
    engine.answer.directions = "Time: 2 min\r\nPay with " + kVisa;
    engine.install();
    RouteSheetPrint sheet = routeSheet(RouteSheetSource::MapPage);
    sheet.end.name = "Cafe " + kVisa;
    for (const bool protection : {false, true}) {
        SCOPED_TRACE(protection);
        protectCards(protection);
        const QString number = protection ? kMaskedVisa : kVisa;
        print(rpt::obj::PrintMapPointMap, sheet, [&](PrintWindowBase& w) {
            EXPECT_EQ(test::LabelRows(w.doc()).value(1), "Grand Hotel|Cafe " + number);
            // The line feed after the number makes sure that it ends there, with nothing left over
            // behind the masked form.
            EXPECT_TRUE(textOf(*paragraphs(w.doc(), true).at(0)).contains("Pay with " + number + "\n"));
        });
    }
}

// ---- The three as a reader sees them ----------------------------------------------------------

TEST_F(DeskSheetsTest, TheMessageSheetTheReceiptAndTheRouteSheetReadAsTheyPrintInTheirPdf) {
    // A label a wide font makes too long for its column goes on in a second line.
    test::ExpectLinesMatch(printPdf(rpt::obj::PrintMessage, entryMessage(), "Message"),
                {"^\\s*The Brevane Messenger\\s*$", "Message Sent To:\\s+Ann O'Neil\\s*$", "Guest Name:\\s+Jo Smith\\s*$",
                 "Is Entry Complete\\?:\\s+Yes\\s*$", "^\\s*Additional( Details:)?\\s*$", "^\\s*Table for four\\s*$"});
    // The hourly frame is used because it fills the most: a time after the return date, a rate
    // after the charge, and the notes.
    test::ExpectLinesMatch(printPdf(rpt::obj::PrintRentalCharges, receipt("4"), "Rental Charges"),
                {"Rental Charge Details/Return Receipt", "Guest Name:\\s+Ann O'Neil\\s*$", "Item:\\s+Bike\\s+\\(B7\\)\\s*$",
                 "Return Date:\\s+12/16/2026 at 11:30 AM\\s*$", "Charge:\\s+30.00 \\(at 10.00 per day or hour\\)\\s*$",
                 "Rental Notes:\\s+Helmets are required.\\s*$", "^\\s*Thank You,\\s*$", "^\\s*Anna Lind\\s*$"});
    FakeEngine engine;
    engine.install();
    // The gaps are matched as runs of blanks, because the space between two columns in the text
    // taken from a PDF depends on the fonts.
    test::ExpectLinesMatch(printPdf(rpt::obj::PrintMapPointMap, routeSheet(RouteSheetSource::MapPage), "Directions"),
                {"^\\s*Point to Point Directions\\s*$", "Starting Address:\\s+Ending Address:\\s*$",
                 "Grand Hotel\\s+Cafe Roma\\s*$", "Springfield, IL\\s+62701\\s+Springfield, IL\\s*$", "^\\s*Directions:\\s*$",
                 "^\\s*Turn left on Elm\\s*$"});
}
