// The contact window's three sheets from the value it hands over: the detail sheet's rows, the
// route asked of a fake engine (the contact's boxes as a route fills them, the map's place and
// scale on each sheet) and of none, the letterhead logo on every page or on the first only,
// the paper of the extras page, and the directions sheet as a reader sees it in its PDF.
#include "app/AppState.h"
#include "app/OptionState.h"
#include "app/PrintRequest.h"
#include "platform/PageModel.h"
#include "platform/RouteService.h"
#include "printing/PrintWindowUi.h"
#include "requests/ContactPrints.h"
#include "support/PrintFixture.h"

#include <QDir>
#include <QPushButton>
#include <functional>

using namespace brv;

namespace {

// An engine's directions text with its markers: the step list, the section "SUMMARY" and the
// distance summary after "Summary:".
const QString kRouteText = "Time: 12 minutes\r\nTurn left on Elm St\r\n SUMMARY\r\nSummary:\r\n3.4 miles (5 km)\r\n";
// What a route leaves in the directions box: kRouteText up to its " SUMMARY" line. The distance
// goes to the proximity box, as "3.4 miles" without the kilometres in brackets.
const QString kSteps = "Time: 12 minutes\r\nTurn left on Elm St\r\n";

// Prints one contact through a report and looks at the finished window's page model. The members
// record what the route code did: the provider counts its calls, and the contact's callback
// collects the boxes handed back. Googletest builds a new fixture for each test, so both start
// empty.
class ContactSheetsTest : public test::PrintFixture {
protected:
    // Twice as wide as high, so a map drawn with its sides swapped or its proportions lost fails
    // the size checks.
    QImage map{200, 100, QImage::Format_RGB32};
    int routesAsked = 0;
    // One entry for each call of returnBoxes; it stays empty while no route fills the boxes.
    std::vector<RouteBoxes> returned;

    void SetUp() override {
        PrintFixture::SetUp();
        // Report and letterhead paper start out the same; the logo test sets them apart to see
        // which one a page takes.
        App().Options.ReportPaperSize = 1;
        App().Options.LetterheadPaperSize = 1;
        App().Options.LetterheadMargins = {1.2, 1, 1.5, 1};
        App().Options.LogoPlacement = {0.5, 0.2, 1};
        map.fill(Qt::blue);
    }

    // Mapping set up, with an engine that finds every route.
    void withEngine() {
        // The route starts at the hotel's address from these options and ends at the contact's.
        // The name alone does not set mapping up, as the test without an engine shows.
        setOption(opt::MapName, QString("Grand Hotel"));
        setOption(opt::MapAddress, QString("12 Main St"));
        App().Options.MapPointInstalled = true;
        // The provider keeps a pointer to this fixture, so it must not be called after the test
        // has ended.
        SetRouteProvider([this](const RoutePlace& start, const RoutePlace& end) {
            ++routesAsked;
            EXPECT_EQ(start.address, "12 Main St");
            EXPECT_EQ(end.address, "1 Elm St") << "the contact's parts trimmed";
            return RouteAnswer{RouteAnswer::Outcome::Routed, kRouteText, map};
        });
    }

    // The street has a blank on both sides on purpose: the detail sheet must print it as it
    // stands, while the engine must be given "1 Elm St". A test changes its copy before printing.
    ContactSheetPrint contact() {
        ContactSheetPrint c;
        c.name = "Cafe Roma";
        c.nickName = "Ask for Luigi";
        c.address = " 1 Elm St ";
        c.city = "Boston";
        c.state = "MA";
        c.postalCode = "02101";
        c.returnBoxes = [this](const RouteBoxes& boxes) { returned.push_back(boxes); };
        return c;
    }

    // Asks for the report and runs check on its window. An ASSERT inside check leaves only that
    // lambda, so the test goes on with its next case or statement.
    template <typename Value>
    void print(const Report<Value>& report, const Value& value, const std::function<void(PrintWindowBase&)>& check) {
        EXPECT_TRUE(request(report, value, check, "Sheet")) << report.name;
    }

    // Every text of the flow's paragraphs, runs joined.
    static QString flowText(const PageModel& m) {
        // Nothing is put between the blocks, so each line break in an expected text comes from the
        // runs themselves.
        QString text;
        for (const FlowBlock& b : m.flow())
            for (const FlowRun& r : b.runs) text += r.text;
        return text;
    }
    // The first match in page order, or null. Headings are passed over, so that a page heading
    // with the same words is not taken for the body. The pointer leads into the model and is good
    // only while the window's document lives, that is inside check.
    static const PageItem* textItem(const PageModel& m, const QString& text) {
        for (const Page& p : m.pages())
            for (const PageItem& i : p.items)
                if (i.kind == PageItem::Text && !i.heading && i.text.contains(text)) return &i;
        return nullptr;
    }
    // Page number and picture, in page order. Maps and logos count alike, so a test that looks at
    // one kind keeps the other off its sheets.
    static std::vector<std::pair<int, const PageItem*>> pictures(const PageModel& m) {
        std::vector<std::pair<int, const PageItem*>> out;
        for (const Page& p : m.pages())
            for (const PageItem& i : p.items)
                if (i.kind == PageItem::Picture) out.push_back({p.number, &i});
        return out;
    }
};

} // namespace

TEST_F(ContactSheetsTest, TheDetailSheetKeepsItsTwelveRowsWhateverIsFilled) {
    // Rows are counted from 1 in the names and from 0 in the list, so row9 is rows[8]. A row with
    // nothing to say stays as "|", an empty label beside an empty value, which keeps the count at
    // twelve. Guest information of three blanks empties its row, but a guest list of a single line
    // break prints with its label.
    const struct {
        int rating;
        QString guestInfo, guestList;
        QString row9, row11, row12;
    } cases[] = {
        {0, "", "", "Contact Rating:|Unrated", "|", "|"},
        {1, "   ", "Try the tiramisu", "Contact Rating:|1 Stars", "|",
         "Information for Special Guest List:|Try the tiramisu"},
        {5, "Valet parking", "\n", "Contact Rating:|5 Stars", "Guest Information (for Logbook):|Valet parking",
         "Information for Special Guest List:|\n"}, // only blanks count as empty
    };
    for (const auto& c : cases) {
        ContactSheetPrint sheet = contact();
        sheet.rating = c.rating;
        sheet.guestInfo = c.guestInfo;
        sheet.guestList = c.guestList;
        print(rpt::obj::PrintContactEntry, sheet, [&](PrintWindowBase& w) {
            const auto t = test::FlowTables(w.doc());
            ASSERT_EQ(t.size(), 1u) << "no further data, no second table";
            const QStringList rows = test::LabelRows(t[0]);
            ASSERT_EQ(rows.size(), 12);
            EXPECT_EQ(rows[0], "Primary Name:|Cafe Roma");
            EXPECT_EQ(rows[2], "Address:| 1 Elm St ") << "values as the boxes hold them";
            EXPECT_EQ(rows[8], c.row9);
            EXPECT_EQ(rows[10], c.row11);
            EXPECT_EQ(rows[11], c.row12);
            EXPECT_TRUE(t[0]->cell(0, 1).bold.value_or(false));
        });
    }

    // Further data prints under its bold headings; directions and notes under their labels.
    ContactSheetPrint sheet = contact();
    // Two entries make a second table of three rows, its headings first.
    sheet.contactData = {{"Business Phone", "555-0100"}, {"Web Site", "roma.example"}};
    // The outer blanks go and "\r\n" prints as "\n", so the text below expects "North on Elm\nThen
    // left".
    sheet.directions = "  North on Elm\r\nThen left  ";
    sheet.notes = "Closed Mondays";
    print(rpt::obj::PrintContactEntry, sheet, [&](PrintWindowBase& w) {
        const auto t = test::FlowTables(w.doc());
        ASSERT_EQ(t.size(), 2u);
        EXPECT_EQ(test::LabelRows(t[1]), QStringList({"Contact Type:|Contact Data:", "Business Phone|555-0100", "Web Site|roma.example"}));
        EXPECT_TRUE(t[1]->cell(0, 0).bold.value_or(false));
        const QString text = flowText(w.doc());
        EXPECT_TRUE(text.contains("Directions:  \nNorth on Elm\nThen left\n\nAdditional Details:  \nClosed Mondays\n\n"))
            << text.toStdString();
        // isVisibleTo asks whether the button would show once its window does, so the answer does
        // not depend on the window being on the screen.
        EXPECT_FALSE(w.cmdRTF->isVisibleTo(&w));
    });
    EXPECT_EQ(routesAsked, 0);
    EXPECT_TRUE(ui->messages.empty());
}

TEST_F(ContactSheetsTest, WithoutAnEngineNoRouteIsAskedAndTheDirectionsSheetOffersRtf) {
    // The desk's null provider: no engine, so mapping is not set up even with a map name.
    setOption(opt::MapName, QString("Grand Hotel"));
    ContactSheetPrint sheet = contact();
    sheet.directions = "Take the ferry";
    print(rpt::lh::PrintContactD, sheet, [&](PrintWindowBase& w) {
        EXPECT_TRUE(w.cmdRTF->isVisibleTo(&w));
        EXPECT_TRUE(pictures(w.doc()).empty());
        // Eight rows here against the detail sheet's twelve; the last keeps its place although
        // label and value are empty.
        EXPECT_EQ(test::LabelRows(test::FlowTables(w.doc())[0]).size(), 8);
        EXPECT_EQ(test::LabelRows(test::FlowTables(w.doc())[0]).back(), "|");
        EXPECT_TRUE(flowText(w.doc()).endsWith("Directions:  \nTake the ferry\n\n"));
    });
    print(rpt::lh::PrintContactExtras, sheet, [&](PrintWindowBase& w) {
        EXPECT_FALSE(flowText(w.doc()).contains("Take the ferry")) << "without a route the page prints no directions";
    });
    // The boxes are handed back only after a route, so the contact's callback has not run.
    EXPECT_TRUE(returned.empty());
    EXPECT_TRUE(ui->messages.empty());
}

TEST_F(ContactSheetsTest, ARouteFillsOnlyTheBoxesItMayAndEachSheetPlacesItsMap) {
    withEngine();
    struct BoxCase {
        QString proximity, directions;
        RouteBoxes after;
    };
    // An empty box is filled and a typed one kept: "1 mile" stays although the route says 3.4.
    // Directions that begin with the route heading come from an earlier route and are replaced.
    // The last case begins with "Time" as a route's text does, but is the user's own and must
    // stay.
    const BoxCase boxes[] = {
        {"", "", {"3.4 miles", kSteps}},
        {"1 mile", RouteDirectionsHeading() + "\r\n0:00  1.0 mi  made before", {"1 mile", kSteps}},
        {"", "Take the ferry", {"3.4 miles", "Take the ferry"}},
        {"", "Times Square exit, then two blocks north", {"3.4 miles", "Times Square exit, then two blocks north"}},
    };
    // Each sheet: its report, the map's scale, and whether the directions stand above the map.
    const struct {
        const Report<ContactSheetPrint>* report;
        double scale;
        bool directionsAbove;
    } sheets[] = {{&rpt::obj::PrintContactEntry, 0.88, false},
                  {&rpt::lh::PrintContactD, 0.88, false},
                  {&rpt::lh::PrintContactExtras, 0.95, true}};
    for (const auto& s : sheets)
        for (const BoxCase& b : boxes) {
            // Emptied before each print, so that the count of one below belongs to this sheet and
            // this case alone.
            returned.clear();
            ContactSheetPrint sheet = contact();
            sheet.proximity = b.proximity;
            sheet.directions = b.directions;
            print(*s.report, sheet, [&](PrintWindowBase& w) {
                const auto pics = pictures(w.doc());
                ASSERT_EQ(pics.size(), 1u) << s.report->name;
                // The rectangle is in twips. At 0.88 the map of 200 by 100 pixels covers 176 by 88
                // pixels' worth, and 190 by 95 at 0.95; one twip is allowed for rounding.
                const QRectF r = pics[0].second->rect;
                EXPECT_DOUBLE_EQ(r.left(), 1500);
                EXPECT_NEAR(r.width(), s.scale * 200 * kTwipsPerPixel, 1) << s.report->name;
                EXPECT_NEAR(r.height(), s.scale * 100 * kTwipsPerPixel, 1);
                // The directions print as the route left the box.
                const QString firstLine = b.after.directions.section('\r', 0, 0);
                // Only the text before the first carriage return is looked for, "Time: 12 minutes"
                // for a route's steps, so the item found is where the directions begin.
                const PageItem* directions = textItem(w.doc(), firstLine);
                ASSERT_TRUE(directions) << s.report->name << " " << firstLine.toStdString();
                if (s.directionsAbove) {
                    EXPECT_LT(directions->rect.bottom(), r.top());
                    EXPECT_TRUE(textItem(w.doc(), "Directions:")->font.italic) << "the second emphasis";
                } else {
                    // Below the map the directions keep a gap of 144 twips, a tenth of an inch,
                    // less one twip for rounding.
                    EXPECT_GE(directions->rect.top(), r.bottom() + 144 - 1) << s.report->name;
                }
            });
            ASSERT_EQ(returned.size(), 1u) << s.report->name;
            EXPECT_EQ(returned[0].proximity, b.after.proximity);
            EXPECT_EQ(returned[0].directions, b.after.directions);
        }
    // Three sheets with four cases each: every print asks for its route once, also where a box was
    // already filled.
    EXPECT_EQ(routesAsked, 12);

    // A contact without any address asks no route; the detail sheet says so.
    ContactSheetPrint nowhere = contact();
    // Blanks alone are no address, and with city, state and postal code empty nothing is left to
    // route to. The engine stays set up, so only the address can be what stops the route.
    nowhere.address = "  ";
    nowhere.city = nowhere.state = nowhere.postalCode = "";
    nowhere.directions = "Take the ferry";
    print(rpt::obj::PrintContactEntry, nowhere, [&](PrintWindowBase& w) { EXPECT_TRUE(pictures(w.doc()).empty()); });
    print(rpt::lh::PrintContactD, nowhere, [&](PrintWindowBase& w) {
        EXPECT_TRUE(pictures(w.doc()).empty());
        EXPECT_FALSE(w.cmdRTF->isVisibleTo(&w)) << "no RTF while an engine is installed";
    });
    EXPECT_EQ(routesAsked, 12);
    // One message after two prints: the directions sheet leaves its map out without a word.
    EXPECT_EQ(ui->texts(), QStringList{"We do NOT have an Ending address."});
}

TEST_F(ContactSheetsTest, TheLetterheadLogoStandsOnEveryPageOfTheDirectionsAndOnTheFirstOfTheExtras) {
    QImage logo(40, 20, QImage::Format_RGB32);
    logo.fill(Qt::red);
    // The file holds PNG data under a .gif name, as Qt has no GIF writer, so the format has to be
    // told from the content.
    ASSERT_TRUE(logo.save(App().DatabaseFolder + "picBVLogo.gif", "PNG"));
    App().Options.ReportPaperSize = 9;  // A4; the letterhead is Letter
    ContactSheetPrint sheet = contact();
    sheet.address = "";
    // Both texts are long because the sheets differ in what they print: without a route the extras
    // page leaves the directions out and needs the guest list to reach a second page.
    sheet.directions = QString("Straight on\r\n").repeated(120);
    sheet.guestList = QString("Ask for the terrace\n").repeated(120);
    const struct {
        const Report<ContactSheetPrint>* report;
        bool flag;
        bool everyPage;
    } cases[] = {{&rpt::lh::PrintContactD, true, true},
                 {&rpt::lh::PrintContactD, false, false},
                 {&rpt::lh::PrintContactExtras, true, false},
                 {&rpt::lh::PrintContactExtras, false, false}};
    for (const auto& c : cases) {
        App().Options.UseLHLogoFlag = c.flag;
        print(*c.report, sheet, [&](PrintWindowBase& w) {
            const PageModel& m = w.doc();
            ASSERT_GE(m.pageCount(), 2) << c.report->name;
            std::vector<int> pagesWithLogo;
            for (const auto& [page, item] : pictures(m)) pagesWithLogo.push_back(page);
            std::vector<int> expected;
            // The option puts the logo on page 1 and everyPage adds the rest: three pages give 1,
            // 2, 3 on the directions sheet and 1 on the extras. A logo drawn twice on a page would
            // list that page twice and fail.
            if (c.flag) expected.push_back(1);
            if (c.everyPage)
                for (int p = 2; p <= m.pageCount(); ++p) expected.push_back(p);
            EXPECT_EQ(pagesWithLogo, expected) << c.report->name << " logo option " << c.flag;
            // The extras page starts on the report paper; the page event puts the letterhead's in.
            for (const Page& p : m.pages()) EXPECT_EQ(p.paperSize, 1) << c.report->name << " page " << p.number;
        });
    }
}

TEST_F(ContactSheetsTest, TheExtrasPagePrintsOnlyTheAddressLinesThereAre) {
    const struct {
        QString city, state, postal, nick;
        QString expected;
    } cases[] = {
        {"", "", "", "", "Cafe Roma\n"},
        {"Boston", "", "", "", "Cafe Roma 1 Elm St\nBoston,   \n\n"},
        {"Boston", "MA", "02101", "Ask for Luigi", "Cafe Roma 1 Elm St\nBoston, MA  02101\nAsk for Luigi\n\n\n"},
    };
    // The whole flow is compared, so one line too many fails as well. A city alone still gets its
    // comma and the three blanks that stand around state and postal code; a nickname adds its text
    // and two more line breaks. Without city and street only the name is left.
    for (const auto& c : cases) {
        ContactSheetPrint sheet = contact();
        sheet.address = c.city.isEmpty() ? "" : " 1 Elm St";
        sheet.city = c.city;
        sheet.state = c.state;
        sheet.postalCode = c.postal;
        sheet.nickName = c.nick;
        print(rpt::lh::PrintContactExtras, sheet, [&](PrintWindowBase& w) {
            QStringList paragraphs;
            for (const FlowBlock& b : w.doc().flow()) {
                QString t;
                for (const FlowRun& r : b.runs) t += r.text;
                paragraphs << t;
            }
            EXPECT_EQ(paragraphs.join(""), c.expected) << c.city.toStdString();
            EXPECT_FALSE(w.cmdRTF->isVisibleTo(&w));
        });
    }
}

TEST_F(ContactSheetsTest, TheDirectionsSheetReadsAsItPrints) {
    withEngine();
    // The contact has no directions of its own, so the steps found in the PDF can only have come
    // from the engine.
    ContactSheetPrint sheet = contact();
    const QString text = printPdf(rpt::lh::PrintContactD, sheet, "Contact Directions");
    for (const char* expected : {"Directions to: Cafe Roma", "Contact Data:", "Ask for Luigi", "Address:", "1 Elm St",
                                    "City:", "Boston", "Directions:", "Time: 12 minutes", "Turn left on Elm St"})
        EXPECT_TRUE(text.contains(expected)) << expected << "\n" << text.toStdString();
    EXPECT_LT(text.indexOf("Postal Code:"), text.indexOf("Time: 12 minutes")) << "the directions below the table";
}
