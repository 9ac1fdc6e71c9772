// The map page of the Administration tab, reached through the launch pad's map entry: the
// three options that move the hotel's address between the points, the page's own reset when
// chosen, the web map's link (no map service runs: the link handed to the desktop is
// compared), the message for a map page that is not set up, the directions sheet of another
// provider, the save of the hotel's address and the hidden sample shortcut.
#include "app/modDatabaseCommon.h"
#include "config/AdminMapPageUi.h"
#include "contacts/ContactSeed.h"
#include "contacts/frmContactForm.h"
#include "logbook/EntryOutputUi.h"
#include "logbook/LogbookSeed.h"
#include "logbook/frmLogbook.h"
#include "mainwindow/AdministrationPageUi.h"
#include "mainwindow/MainTabControlUi.h"
#include "mainwindow/OthersPageUi.h"
#include "platform/Launcher.h"
#include "platform/PageModel.h"
#include "platform/RouteService.h"
#include "platform/Vb.h"
#include "printing/PrintWindowUi.h"
#include "requests/RoutePrints.h"
#include "support/Controls.h"
#include "support/DeskRace.h"
#include "support/MainWindowFixture.h"
#include "support/PrintCapture.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTextEdit>

#include <array>

using namespace brv;
using namespace brv::test;

namespace {

// Tests compare this text whole, including the two spaces after the first full stop. The route
// service has a different "not set up" message, spelled out in its own test.
const QString kNotSetUp = "The map page is not set up.  Please ask your administrator to enter its web address.";

// The ten boxes: the starting point's five, then the ending point's.
const char* const kPointBoxes[] = {"txtName1", "txtAddress1", "txtCity1", "txtState1", "txtPostalCode1",
                              "txtName2", "txtAddress2", "txtCity2", "txtState2", "txtPostalCode2"};
using Points = std::array<QString, 10>;

// These are the values SetUp stores as the hotel's address, entered for both points. A change to
// either place has to be made in the other too, and in the expected links and stored texts below.
const Points kHotelBoth = {"Grand Hotel", "12 Main St", "Springfield", "IL", "62701",
                           "Grand Hotel", "12 Main St", "Springfield", "IL", "62701"};

// Opens the map page for a chosen kind of staff member and reads or fills its ten boxes as one
// array. The tests then call the page's click handlers directly and look at what the fixture
// recorded: message boxes in ui->messages, links in ui->opened and launched windows in openings.
class AdminMapPageTest : public MainWindowFixture {
protected:
    // The options and settings are stored before open() loads the main window, so the page finds
    // the hotel's address when it is first shown. Tests that need another provider or web address
    // change the setting after opening, and the page uses the new value at the next click.
    void SetUp() override {
        MainWindowFixture::SetUp();
        setOption(opt::MapName, QString("Grand Hotel"));
        setOption(opt::MapAddress, QString("12 Main St"));
        setOption(opt::MapCity, QString("Springfield"));
        setOption(opt::MapState, QString("IL"));
        setOption(opt::MapPostalCode, QString("62701"));
        setSetting(setting::MapProvider, "Google");
        setSetting(setting::MapURL, "https://maps.example.org/route");
        // The blank is deliberate: the property goes into the web link as "ID=Inn+7", which shows
        // that it is encoded like the address parts.
        setSetting(setting::PropertyID, "Inn 7");
    }
    // The page as the launch pad's map entry opens it.
    AdminMapPage& open(Kind kind = Kind::Admin) {
        load();
        logOn(addStaff("ADA", "Ada", "AD", kind, {{"Tabs", "1111111"}, {"Others", "000001"}, {"Administration", "000000001"}}));
        EXPECT_TRUE(window->tabControlMain->selectItem(window->placeOf(MainList::Others)));
        window->tabPageOthers->imgOthers_DblClick(kMap);
        // The map page has index 7 here, the same number the tests pass to cmdSelect_Click to
        // choose the page again.
        EXPECT_EQ(window->tabPageAdministration->shownPage(), 7);
        auto* page = window->tabPageAdministration->findChild<AdminMapPage*>();
        // ASSERT macros only work in functions that return void, so the checks in this helper are
        // EXPECT and record the failure without leaving it.
        EXPECT_TRUE(page);
        // Whatever was shown while logging on and opening is dropped, so a test that expects no
        // message, or exactly one, counts only its own clicks.
        ui->messages.clear();
        return *page;
    }
    QLineEdit* box(const char* name) { return control<QLineEdit>(*window->tabPageAdministration, name); }
    // Reads the boxes in the order of kPointBoxes: indexes 0 to 4 are the starting point and 5 to
    // 9 the ending point, each as name, address, city, state, postal code.
    Points points() {
        Points p;
        for (size_t i = 0; i < 10; ++i) p[i] = box(kPointBoxes[i])->text();
        return p;
    }
    // Overwrites all ten boxes, empty strings included, so nothing of an earlier case remains when
    // a table of cases runs on one page.
    void type(const Points& p) {
        for (size_t i = 0; i < 10; ++i) box(kPointBoxes[i])->setText(p[i]);
    }
    // isHidden() reports the button's own hidden flag. isVisible() would also depend on every
    // parent being on the screen.
    bool saveShown() { return !control<QPushButton>(*window->tabPageAdministration, "cmdSaveAddress")->isHidden(); }
};

} // namespace

// The option numbers are 0 for the hotel as start, 1 for the hotel as end and 2 for the reset of
// both points.
TEST_F(AdminMapPageTest, TheOptionsMoveTheHotelsAddressBetweenThePoints) {
    AdminMapPage& page = open();
    struct Case {
        const char* what;
        Points typed;
        int option;
        Points expected;
    } cases[] = {
        {"the hotel as start, the end was the hotel but in another state",
         {"", "", "", "", "", "Grand Hotel", "12 Main St", "Springfield", "WI", "62701"},
         0,
         {"Grand Hotel", "12 Main St", "Springfield", "IL", "62701", "", "", "Springfield", "", ""}},
        {"the hotel as start, the end in another city",
         {"", "", "", "", "", "Lobster Pot", "5 Dock Rd", "Portland", "ME", "04101"},
         0,
         {"Grand Hotel", "12 Main St", "Springfield", "IL", "62701", "Lobster Pot", "5 Dock Rd", "", "", "04101"}},
        {"the hotel as end, the start in another city",
         {"Lobster Pot", "5 Dock Rd", "Portland", "ME", "04101", "", "", "", "", ""},
         1,
         {"Lobster Pot", "5 Dock Rd", "Springfield", "IL", "04101", "Grand Hotel", "12 Main St", "Springfield", "IL", "62701"}},
        {"the hotel as end, the start was the hotel (compared exactly)",
         {"Grand Hotel", "12 main st", "Springfield", "IL", "62701", "", "", "", "", ""},
         1,
         {"", "12 main st", "Springfield", "IL", "", "Grand Hotel", "12 Main St", "Springfield", "IL", "62701"}},
        {"both reset", kHotelBoth, 2, {"", "", "Springfield", "IL", "", "", "", "Springfield", "IL", ""}},
    };
    // For options 0 and 1 the other point loses a name, address or postal code equal to the
    // hotel's and keeps a different one. Its city and state follow another rule: option 0 keeps
    // them only where they equal the hotel's, so "Springfield" stays while "WI" or "Portland" is
    // emptied, but option 1 writes the hotel's into the start, so "Portland, ME" becomes
    // "Springfield, IL". The comparison minds capitals: "12 main st" is not "12 Main St" and
    // stays.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        type(c.typed);
        page.optMapAddress_Click(c.option);
        EXPECT_EQ(points(), c.expected);
        EXPECT_TRUE(control<QRadioButton>(page, QString("optMapAddress(%1)").arg(c.option))->isChecked());
        // The save belongs to option 0 alone, so the cases with options 1 and 2 also prove that
        // the button is hidden again after an earlier case has shown it.
        EXPECT_EQ(saveShown(), c.option == 0) << "the save, for an administrator after the hotel as start";
    }
    EXPECT_TRUE(ui->messages.empty()) << ui->texts().join("|").toStdString();
}

TEST_F(AdminMapPageTest, ChoosingThePageResetsThePointsOnlyAfterAnotherOption) {
    AdminMapPage& page = open();
    EXPECT_EQ(points(), (Points{"", "", "Springfield", "IL", "", "", "", "Springfield", "IL", ""}));
    // The reset is the chosen option: what was typed stays, but the cities and states.
    const Points typed = {"Lobster Pot", "5 Dock Rd", "Portland", "ME", "04101", "Bistro", "9 Elm St", "Salem", "MA", "01970"};
    type(typed);
    // Option 2 is still checked from the opening, so choosing the page again does not clear the
    // points. It only writes the default city and state: "Portland, ME" and "Salem, MA" both turn
    // into "Springfield, IL", while names, addresses and postal codes stay.
    window->tabPageAdministration->cmdSelect_Click(7);
    EXPECT_EQ(points(), (Points{"Lobster Pot", "5 Dock Rd", "Springfield", "IL", "04101", "Bistro", "9 Elm St",
                                "Springfield", "IL", "01970"}));
    // After another option both points go back to the defaults, and the save goes.
    page.optMapAddress_Click(0);
    ASSERT_TRUE(saveShown());
    window->tabPageAdministration->cmdSelect_Click(7);
    // Option 0 had filled the start with the hotel and left "Bistro", "9 Elm St" and "01970" in
    // the end. Choosing the page now switches back to option 2 and empties those as well, unlike
    // the first time.
    EXPECT_EQ(points(), (Points{"", "", "Springfield", "IL", "", "", "", "Springfield", "IL", ""}));
    EXPECT_TRUE(control<QRadioButton>(page, "optMapAddress(2)")->isChecked());
    EXPECT_FALSE(saveShown());
}

TEST_F(AdminMapPageTest, TheWebMapOpensTheRouteBetweenBothPoints) {
    AdminMapPage& page = open();
    // Each point is written as address,city,state,postal code, then %20 and the name in brackets.
    // Blanks inside a part become "+", an ampersand becomes %26 so that it cannot end the
    // parameter, and an empty part becomes %20. With postal code and name both empty the start
    // therefore ends in "IL,%20%20(%20)": the postal code, the separator, then the name.
    const QString url = "https://maps.example.org/route?from=";
    struct Case {
        const char* what;
        QString provider;
        Points typed;
        QString link;
    } cases[] = {
        {"from the hotel to another city", "Google",
         {"Grand Hotel", "12 Main St", "Springfield", "IL", "62701", "Lobster Pot", "5 Dock Rd", "Portland", "ME", "04101"},
         url + "12+Main+St,Springfield,IL,62701%20(Grand+Hotel)&to=5+Dock+Rd,Portland,ME,04101%20(Lobster+Pot)&ID=Inn+7"},
        {"an empty name, an ampersand in an address, names trimmed", "google",
         {"", "1 Oak & Elm", "Springfield", "IL", "", "  Lobster Pot ", "5 Dock Rd", "Portland", "ME", "04101"},
         url + "1+Oak+%26+Elm,Springfield,IL,%20%20(%20)&to=5+Dock+Rd,Portland,ME,04101%20(Lobster+Pot)&ID=Inn+7"},
        {"the provider in capitals", "GOOGLE",
         {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j"},
         url + "b,c,d,e%20(a)&to=g,h,i,j%20(f)&ID=Inn+7"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The provider is changed while the page is open, and "Google", "google" and "GOOGLE" all
        // lead to the web map, so the setting is compared without regard to capitals.
        setSetting(setting::MapProvider, c.provider);
        type(c.typed);
        ui->opened.clear();
        // An empty time is invalid, so a valid one after the click proves that the click itself
        // recorded the activity.
        App().LastActivityTime = {};
        page.cmdMakeMap_Click();
        EXPECT_EQ(ui->opened, std::vector<QString>{c.link});
        EXPECT_TRUE(App().LastActivityTime.isValid());
    }
    EXPECT_TRUE(ui->messages.empty()) << ui->texts().join("|").toStdString();
    EXPECT_TRUE(openings.empty()) << "no directions sheet";
}

TEST_F(AdminMapPageTest, AMapPageThatIsNoneOrNoWebAddressIsNotSetUp) {
    AdminMapPage& page = open();
    // An empty address and one of blanks count as missing. A file address and a program path are
    // refused with the same message, because the link is handed to the desktop, which could open a
    // local file or start something other than a web page.
    for (const char* mapUrl : {"", "   ", "file:///tmp/route.html", "/usr/bin/xterm"}) {
        SCOPED_TRACE(mapUrl);
        setSetting(setting::MapURL, mapUrl);
        ui->messages.clear();
        page.cmdMakeMap_Click();
        EXPECT_EQ(ui->texts(), QStringList{kNotSetUp});
        EXPECT_TRUE(ui->opened.empty());
    }
}

TEST_F(AdminMapPageTest, AnotherProviderPrintsTheDirectionsOnceOffered) {
    AdminMapPage& page = open();
    setSetting(setting::MapProvider, "MapPoint");
    SetRouteProvider([](const RoutePlace&, const RoutePlace&) { return RouteAnswer{}; });
    // The blank before "Grand Hotel" is deliberate. The sheet must carry the text exactly as
    // typed, whereas the web link trims names.
    const Points typed = {" Grand Hotel", "12 Main St", "Springfield", "IL", "62701", "Lobster Pot", "5 Dock Rd",
                          "Portland", "ME", "04101"};
    type(typed);
    // Without its print window the sheet is passed over.
    Launcher::remove(win::frmPrintObj);
    page.cmdMakeMap_Click();
    EXPECT_TRUE(ui->messages.empty());
    EXPECT_TRUE(ui->opened.empty());

    standIn("frmPrintObj");
    // An empty report body is enough here, since the test only looks at the request that reaches
    // the print window and not at a drawn sheet.
    RegisterReport(rpt::obj::PrintMapPointMap, [](PrintWindowBase&, const RouteSheetPrint&) {});
    // The handler runs while the first click is still waiting for its dialog, so the second click
    // is nested inside the first. Without the page's guard it would add a second entry to
    // openings.
    ui->modalHandlers.push_back([&](QDialog*) {
        page.cmdMakeMap_Click();  // a second click while the sheet is open
        return 0;
    });
    page.cmdMakeMap_Click();
    ASSERT_EQ(opened(), QStringList{"frmPrintObj"}) << "the second click is ignored";
    const PrintRequest& print = openings[0].print;
    EXPECT_EQ(print.ReportName, "PrintMapPointMap");
    EXPECT_EQ(print.ReportCaption, "Directions");
    EXPECT_EQ(print.GuestProfileID, 0);
    EXPECT_EQ(openings[0].owner, "frmSearch");
    // The two points travel inside the print request's Value as a RouteSheetPrint, and its source
    // field says that the sheet was asked for by the map page.
    const auto sheet = print.Value.value<RouteSheetPrint>();
    EXPECT_EQ(sheet.source, RouteSheetSource::MapPage);
    const Points carried = {sheet.start.name, sheet.start.address, sheet.start.city, sheet.start.state,
                            sheet.start.postalCode, sheet.end.name, sheet.end.address, sheet.end.city,
                            sheet.end.state, sheet.end.postalCode};
    EXPECT_EQ(carried, typed) << "as the boxes hold them";
    EXPECT_TRUE(ui->opened.empty());

    // Once it has closed, the button asks again.
    ui->modalHandlers.push_back([](QDialog*) { return 0; });
    // The guard against a second click must be released when the sheet closes, or the button would
    // stay dead. openings is not cleared in between, so the count goes from 1 to 2.
    page.cmdMakeMap_Click();
    EXPECT_EQ(openings.size(), 2u);
}

// The route service chosen: "Generate Map" prints the route between the page's two points
// through the real print window (a fake engine makes the route), or says that routes are not
// set up. Neither this page's sheet nor an entry's fills the boxes of a contact window that is
// open on the same place: only the contact window's own sheet does.
TEST_F(AdminMapPageTest, TheRouteServicePrintsThePointsRouteAndLeavesAnOpenContactAlone) {
    AdminMapPage& page = open();
    setSetting(setting::MapProvider, "Routes");
    type({"Grand Hotel", "12 Main St", "Springfield", "IL", "62701", "Lobster Pot", " 5 Dock Rd ", "Portland", "ME", "04101"});
    // Queues the check as the handler of the next modal dialog, runs the click and returns whether
    // a print window came up. Messages are cleared first, so the texts read afterwards belong to
    // this click alone.
    auto generate = [&](const std::function<void()>& click, const std::function<void(PrintWindowBase&)>& check) {
        bool shown = false;
        ui->modalHandlers.push_back([&](QDialog* d) {
            auto* p = qobject_cast<PrintWindowBase*>(d);
            EXPECT_TRUE(p);
            if (p) check(*p);
            shown = true;
            return 0;
        });
        ui->messages.clear();
        click();
        // A handler that was not used has to be taken off again. It holds a reference to the local
        // variable shown, which is gone after the return, and it would otherwise answer the next
        // dialog.
        if (!shown) ui->modalHandlers.pop_back();
        return shown;
    };
    const QString notSetUp = "Routes and route maps are not set up.  Please ask your administrator to set the route "
                             "service on the Mapping Options tab of the Configuration Options.";
    EXPECT_FALSE(generate([&] { page.cmdMakeMap_Click(); }, [](PrintWindowBase&) {})) << "no empty sheet";
    EXPECT_EQ(ui->texts(), QStringList{notSetUp});
    // The second function tells whether the service is ready. A provider that is registered but
    // answers false gets the same message as none at all, and no print window opens.
    SetRouteProvider([](const RoutePlace&, const RoutePlace&) { return RouteAnswer{}; }, [] { return false; });
    EXPECT_FALSE(generate([&] { page.cmdMakeMap_Click(); }, [](PrintWindowBase&) {}));
    EXPECT_EQ(ui->texts(), QStringList{notSetUp});

    std::vector<std::pair<QString, QString>> searched;
    // This provider is registered without a readiness function and counts as ready. It notes the
    // search text of both points at each request, so the tests can tell how often the service was
    // asked and for what.
    SetRouteProvider([&](const RoutePlace& start, const RoutePlace& end) {
        searched.push_back({RouteSearchText(start, false), RouteSearchText(end, false)});
        QImage map(200, 100, QImage::Format_RGB32);
        map.fill(Qt::darkGreen);
        return RouteAnswer{RouteAnswer::Outcome::Routed,
                           "Time\tDistance\tDirections\r\n0:00\t0.0 mi\tDepart\r\nSUMMARY\r\nSummary:\r\n190 miles (306 km)", map};
    });
    // A contact window open on the same place, its Proximity and Directions blank.
    const qint32 pot = ContactSeed(conn).contact(
        "Lobster Pot", {{"Address", "5 Dock Rd"}, {"City", "Portland"}, {"State", "ME"}, {"PostalCode", "04101"}});
    // The contact window stays open through both prints below. It has to start unchanged, or the
    // check of RecordChanged at the end would prove nothing.
    frmContactForm contactWindow(ContactFormRequest{pot, {}});
    ASSERT_FALSE(contactWindow.RecordChanged);

    EXPECT_TRUE(generate([&] { page.cmdMakeMap_Click(); }, [](PrintWindowBase& p) {
        EXPECT_EQ(App().Print.ReportCaption, "Directions");
        // The sheet prints the address with its blanks, " 5 Dock Rd ", as it stands in the box,
        // while the search text sent to the service is trimmed.
        EXPECT_EQ(test::LabelRows(p.doc()), (QStringList{"Starting Address:|Ending Address:", "Grand Hotel|Lobster Pot",
                                                          "12 Main St| 5 Dock Rd ", "Springfield, IL  62701|Portland, ME  04101",
                                                          "|"}));
        EXPECT_EQ(test::Pictures(p.doc().pages().at(0)).size(), 1u);
        // The directions end before the SUMMARY line. The cut falls at the line feed in front of
        // it, so the carriage return of the last step remains at the end of the text.
        EXPECT_EQ(p.txtDirections, "Time\tDistance\tDirections\r\n0:00\t0.0 mi\tDepart\r");
    }));
    EXPECT_TRUE(ui->messages.empty()) << ui->texts().join("|").toStdString();
    ASSERT_EQ(searched.size(), 1u);
    EXPECT_EQ(searched[0].first, "12 Main St, Springfield, IL, 62701");
    EXPECT_EQ(searched[0].second, "5 Dock Rd, Portland, ME, 04101") << "addresses only, the end's parts trimmed";

    // An entry of the same contact: its map image prints the route from the hotel.
    LogbookSeed(conn).category("Dining");
    const qint32 entry = LogbookSeed(conn).entry(
        {{"LastName", "Smith"}, {"FirstName", "Jo"}, {"EntryType", "Dining"}, {"ReferDate", "2026/12/24"}, {"ContactID", pot}});
    LogbookOpenRequest request;
    request.logId = entry;
    frmLogbook entryWindow(nullptr, request);
    EXPECT_TRUE(generate([&] { entryWindow.output().imgMap_DblClick(); }, [](PrintWindowBase& p) {
        EXPECT_EQ(test::LabelRows(p.doc()).value(1), "Grand Hotel|Lobster Pot");
    }));
    // The count goes from 1 to 2: the entry's sheet asks the service itself instead of reusing the
    // route made for the map page.
    EXPECT_EQ(searched.size(), 2u);

    // The entry belongs to the very contact shown in this window, and the map page's end point has
    // the same address, so a match by place or by contact would have filled these boxes and marked
    // the record as changed.
    EXPECT_EQ(contactWindow.txtProximity->text(), "");
    EXPECT_EQ(contactWindow.txtDirections->toPlainText(), "");
    EXPECT_FALSE(contactWindow.RecordChanged);
    EXPECT_TRUE(ui->opened.empty()) << "no web map page";
}

TEST_F(AdminMapPageTest, AnAdministratorSavesAFullStartingPointAsTheHotelsAddress) {
    AdminMapPage& page = open();
    // Reads the five stored options in the order of the starting point's boxes, so a result can be
    // compared directly with what was typed.
    auto stored = [&] {
        QStringList texts;
        for (const TextOption* key : {&opt::MapName, &opt::MapAddress, &opt::MapCity, &opt::MapState, &opt::MapPostalCode})
            texts << storedOption(*key).toString();
        return texts;
    };
    const QStringList hotel = {"Grand Hotel", "12 Main St", "Springfield", "IL", "62701"};
    // Option 0 fills the start with the stored address and shows the save button. The steps below
    // then change single boxes of a full address.
    page.optMapAddress_Click(0);
    ASSERT_TRUE(saveShown());
    // An empty box is refused; a box of blanks counts as filled.
    box("txtName1")->setText("Grand Hotel & Spa");
    box("txtPostalCode1")->clear();
    page.cmdSaveAddress_Click();
    EXPECT_EQ(ui->texts(), QStringList{"We require a full address for MapPoint to work properly."});
    // The changed name was valid, but the empty postal code refuses the save as a whole, so the
    // name is not stored either.
    EXPECT_EQ(stored(), hotel);

    ui->messages.clear();
    box("txtPostalCode1")->setText(" ");
    page.cmdSaveAddress_Click();
    ASSERT_EQ(ui->texts(), QStringList{"Your address has been saved."});
    EXPECT_EQ(ui->last().icon(), vb::vbInformation);
    EXPECT_EQ(ui->last().title, "Address Saved");
    // The boxes are tested for being empty without trimming, so a single blank passes and is
    // stored as that blank.
    EXPECT_EQ(stored(), (QStringList{"Grand Hotel & Spa", "12 Main St", "Springfield", "IL", " "}));

    // A save that fails shows its own box and no confirmation.
    ui->messages.clear();
    // Without the main connection the save cannot reach the database. This step comes last because
    // the stored address is not read again after it.
    App().MainConnection.reset();
    page.cmdSaveAddress_Click();
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_TRUE(ui->last().text.contains("UpdateMapName")) << ui->last().text.toStdString();
}

// Another desk saved the hotel's address after this page showed it: the save is refused with
// the question to reload and writes nothing; Yes shows the stored address, and a save from
// there goes through.
TEST_F(AdminMapPageTest, ASaveOverAnotherDesksAddressIsRefusedAndOffersAReload) {
    AdminMapPage& page = open();
    page.optMapAddress_Click(0);
    const MapAddress moved{"Grand Hotel Riverside", "1 River Rd", "Springfield", "IL", "62702"};
    {
        auto other = testDb->connect();
        // The last argument is the address the saving desk believes to be stored, and the write
        // only succeeds if that still holds. Using a second connection changes the address behind
        // the page's back, so the page still holds the old one as its basis.
        ASSERT_TRUE(UpdateMapAddressOn(*other, moved, GetMapAddress()));
    }
    box("txtName1")->setText("Grand Hotel & Spa");
    // The answer is queued before the click because the question is asked, and has to be answered,
    // while the click is running.
    ui->answers.push_back(vb::vbNo);
    page.cmdSaveAddress_Click();
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_TRUE(ui->last().text.startsWith("This hotel's address was changed at another workstation since you opened it."));
    EXPECT_EQ(GetMapAddress(), moved) << "nothing of the refused save is written";
    EXPECT_EQ(box("txtName1")->text(), "Grand Hotel & Spa") << "the typed name stays";

    // After No the page keeps its old basis, so the same save is refused a second time. Only Yes
    // loads the stored address and makes it the new basis.
    ui->answers.push_back(vb::vbYes);
    page.cmdSaveAddress_Click();
    EXPECT_EQ(box("txtAddress1")->text(), "1 River Rd") << "reloaded";
    EXPECT_EQ(box("txtName1")->text(), "Grand Hotel Riverside");
    box("txtName1")->setText("Grand Hotel & Spa");
    ui->messages.clear();
    page.cmdSaveAddress_Click();
    EXPECT_EQ(ui->texts(), QStringList{"Your address has been saved."});
    // The result joins the newly typed name with the other desk's street and postal code, which
    // shows that the save started from the reloaded address.
    EXPECT_EQ(GetMapAddress(), (MapAddress{"Grand Hotel & Spa", "1 River Rd", "Springfield", "IL", "62702"}));
}

// Desks saving the hotel's address at the same moment, each over the address it showed: one
// desk's address is stored whole, the others are refused without a database error.
TEST_F(AdminMapPageTest, DesksSavingTheAddressAtOnceStoreOneWholeAddress) {
    // Read once before the race, so all four desks start from the same address. The first write
    // makes that basis out of date for the other three.
    const MapAddress shown = GetMapAddress();
    constexpr int desks = 4;
    const test::RaceCounts race = test::RaceDesks(*testDb, desks, [&](db::Connection& c, int n) {
        const QString d = QString::number(n);
        // The desk's number goes into all five parts: desk 2 writes "Hotel 2", "2 Main St", "City
        // 2", "S2" and "00002". A stored address mixed from two desks would show two different
        // numbers.
        return test::OutcomeOf(UpdateMapAddressOn(c, {"Hotel " + d, d + " Main St", "City " + d, "S" + d, "0000" + d}, shown));
    });
    EXPECT_EQ(race, test::OneSavedOf(desks));
    const MapAddress stored = GetMapAddress();
    // "Hotel " has six characters, so the rest of the stored name is the winner's number. The
    // other four parts are then expected to carry the same one.
    const QString d = stored.name.mid(6);
    EXPECT_EQ(stored, (MapAddress{"Hotel " + d, d + " Main St", "City " + d, "S" + d, "0000" + d})) << "one desk's, whole";
}

TEST_F(AdminMapPageTest, OnlyAnAdministratorIsOfferedTheSave) {
    AdminMapPage& page = open(Kind::User);
    page.optMapAddress_Click(0);
    EXPECT_FALSE(saveShown());
    // The handler is called directly although its button is hidden, because it has to check the
    // kind of user itself. The empty message list is the real proof: a save would have confirmed
    // itself, while the boxes hold the stored address and would write the same "62701" again.
    page.cmdSaveAddress_Click();
    EXPECT_TRUE(ui->messages.empty());
    EXPECT_EQ(storedOption(opt::MapPostalCode).toString(), "62701");
}

TEST_F(AdminMapPageTest, CtrlAndARightClickOnTheHiddenImageFillASampleEndPoint) {
    AdminMapPage& page = open();
    auto* image = control<QLabel>(page, "imgHidden");
    // Only the right button with Ctrl and no other key fills the sample. The last two cases show
    // that the keys are compared exactly, so adding Shift or Alt stops it.
    struct Case {
        Qt::MouseButton button;
        Qt::KeyboardModifiers keys;
        bool fills;
    } cases[] = {
        {Qt::RightButton, Qt::ControlModifier, true},
        {Qt::RightButton, Qt::NoModifier, false},
        {Qt::LeftButton, Qt::ControlModifier, false},
        {Qt::RightButton, Qt::ControlModifier | Qt::ShiftModifier, false},
        {Qt::RightButton, Qt::ControlModifier | Qt::AltModifier, false},
    };
    for (const Case& c : cases) {
        // Each case needs an empty ending point. The first one fills it, and without this reset
        // the following cases would find that sample and seem to have filled it themselves.
        page.optMapAddress_Click(2);
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(2, 2), image->mapToGlobal(QPointF(2, 2)), c.button,
                            Qt::NoButton, c.keys);
        // The event is sent straight to the label, so it arrives although the image is hidden and
        // no real mouse could reach it.
        QApplication::sendEvent(image, &release);
        const Points p = points();
        EXPECT_EQ(!p[5].isEmpty(), c.fills) << int(c.button) << " " << c.keys.toInt();
        if (!c.fills) continue;
        EXPECT_FALSE(p[6].isEmpty());
        EXPECT_FALSE(p[7].isEmpty());
        // Only the form of the sample is fixed, two capitals for the state and five digits for the
        // postal code, so its actual address may change without breaking the test.
        EXPECT_TRUE(QRegularExpression("^[A-Z]{2}$").match(p[8]).hasMatch()) << p[8].toStdString();
        EXPECT_TRUE(QRegularExpression("^[0-9]{5}$").match(p[9]).hasMatch()) << p[9].toStdString();
        EXPECT_EQ(p[0], "") << "the starting point stays";
    }
}
