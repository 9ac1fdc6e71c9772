// The restaurant list tab of "Interface Options" on a real list file in the database folder:
// which restaurants are listed and how, the messages before a listing, the contact search a
// chosen restaurant starts, a new partner contact and the link of an existing one (written
// where the contacts live) made once however many desks add it at once, and a restaurant
// whose contact could not be written staying listed and unmarked.
#include "app/AppState.h"
#include "app/ErrorBoxes.h"
#include "app/UserState.h"
#include "contacts/ContactSeed.h"
#include "contacts/SharedDeskFixture.h"
#include "interfaces/frmInterfaceOpt.h"
#include "interfaces/OTRestaurantList.h"
#include "interfaces/frmInterfaceOptRestaurants.h"
#include "logbook/LogbookSeed.h"
#include "platform/DesktopDb.h"
#include "platform/FlexGrid.h"
#include "support/Controls.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>

#include <atomic>
#include <memory>
#include <thread>

using namespace brv;
using namespace brv::test;

namespace {

// Fixture behind each test here. A test writes a list file with makeList, builds the window with
// open, drives the page by calling its click handlers directly, then checks three places: the
// grids and labels, the recorded messages in ui, and the databases. It runs with a bool parameter
// that decides where contacts live, so contact checks go through shared and list marks are read
// back from the file.
class RestaurantListTab : public SharedDeskFixture {
protected:
    // The window that page, grid, control and label work on. It is null until open runs and again
    // after it is moved from, so those helpers need a live window here first.
    std::unique_ptr<frmInterfaceOpt> window;
    QString listFile;

    // Sets what a listing needs to get past its checks: the "Dining" category, seeded and chosen,
    // and a stored area matching makeList's default. The list file itself is not created, so a
    // test without makeList has none.
    void SetUp() override {
        openDesks(&AppState::CommonContactsOn);
        App().User.IsAuthorized = true;
        App().DatabaseFolder = home.path() + "/db/";
        ASSERT_TRUE(QDir().mkpath(App().DatabaseFolder));
        listFile = App().DatabaseFolder + "OTList.sqlite";
        LogbookSeed(conn).category("Dining");
        setOption(opt::OTCategory, "Dining");
        setOption(opt::MetroArea, "Bay Area");
        setSetting(setting::PartnerConciergeHost, "partner.example.com");
    }
    void TearDown() override {
        // The window goes before the fixture beneath it is torn down. Left to the member's
        // destructor it would outlive TearDown and could still refer to what that had closed.
        window.reset();
        SharedDeskFixture::TearDown();
    }
    // The list file as a site places it, with its restaurants (each a few columns over the
    // defaults; a table the test makes for itself, so its rows are written here).
    void makeList(const std::vector<db::ColumnValues>& restaurants) {
        // WriteOnly creates the file or empties an existing one, and SQLite takes a zero-byte file
        // for a new database. A second makeList in the same test can therefore run CREATE TABLE
        // again without meeting the old table.
        QFile f(listFile);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.close();
        auto file = DesktopDb::open(listFile);
        // OTID is declared without a type, so SQLite stores a value as it is given: 4242 stays a
        // number and "n/a" stays text, which the failed-insert test needs.
        file->execute("CREATE TABLE Restaurant (OTListID INTEGER, MetroArea TEXT, Imported TEXT, Restaurant TEXT, "
                      "Phone TEXT, Address TEXT, City TEXT, Cuisine TEXT, State TEXT, PostalCode TEXT, "
                      "Neighborhood TEXT, Price TEXT, OTID)");
        int n = 0;
        for (const db::ColumnValues& fields : restaurants) {
            // Numbering starts at 1 and follows the order of the argument, so the third restaurant
            // gets OTListID 3 and, unless overridden, OTID 103. Calls such as imported(2) rely on
            // this.
            ++n;
            std::map<QString, QVariant> row{{"OTListID", n},           {"MetroArea", "Bay Area"}, {"Imported", "No"},
                                            {"Restaurant", "Place"},   {"Phone", "4155550100"},   {"Address", "1 Main St"},
                                            {"City", "San Francisco"}, {"Cuisine", "Italian"},    {"State", "CA"},
                                            {"PostalCode", "94110"},   {"Neighborhood", "Mission"}, {"Price", "$$"},
                                            {"OTID", 100 + n}};
            // Assigning through the map replaces the default, so a column appears once in the
            // INSERT however the test overrides it. A QVariant() takes the default away and leaves
            // no value.
            for (const auto& [column, value] : fields) row[column] = value;
            QStringList columns;
            db::Params values;
            // Names and values are gathered in the same pass over the map, which keeps each value
            // at the position of its column.
            for (const auto& [column, value] : row) {
                columns << column;
                values.push_back(value);
            }
            // One question mark per column, 13 with the defaults. Values are bound rather than
            // pasted into the text, so the apostrophe in "Joe's Crab Shack" needs no escaping.
            file->execute("INSERT INTO Restaurant (" + columns.join(", ") + ") VALUES (" +
                              QStringList(columns.size(), "?").join(", ") + ")",
                          values);
        }
    }
    QString imported(int listId) {
        QString mark = "<none>";
        DesktopDb::open(listFile)->forEachRow("SELECT Imported FROM Restaurant WHERE OTListID = ?", {listId},
                                              [&](const db::Row& r) { mark = r.text("Imported"); });
        return mark;
    }
    // Replaces any earlier window; the new one is built before the old one is destroyed. A test
    // that wants to keep the old one has to move it out first.
    void open() { window = std::make_unique<frmInterfaceOpt>(); }
    InterfaceRestaurantsPage& page() { return *window->restaurantsPage; }
    FlexGrid* grid(const char* name) { return control<FlexGrid>(*window, name); }
    QString label(const char* name) { return control<QLabel>(*window, name)->text(); }
    // The listed restaurants: columns 0 to 4 and 6 to 11 joined by "|".
    QStringList listed() {
        QStringList rows;
        FlexGrid* g = grid("grdIncoming");
        // Row 0 is the header, so a grid with one row lists nothing.
        for (int r = 1; r < g->rows(); ++r) {
            QStringList cells;
            // With column 5 left out, the fields after it move up one: the OTListID in column 8 is
            // the eighth field of the joined text, and the OTID in column 11 is the last.
            for (int c = 0; c < g->cols(); ++c)
                if (c != 5) cells << g->textMatrix(r, c);
            rows << cells.join('|');
        }
        return rows;
    }
    QStringList listedNames() {
        QStringList names;
        // The name is column 0, the text before the first "|". This holds as long as no test name
        // contains that character.
        for (const QString& row : listed()) names << row.section('|', 0, 0);
        return names;
    }
    // Lists the file and double-clicks the restaurant of that name.
    void choose(const QString& name) {
        page().cmdImport_Click();
        // The first list row is grid row 1, hence the added one. A missing name gives -1 and so
        // row 0, which the check below catches; of two equal names the first is taken.
        const int r = int(listedNames().indexOf(name)) + 1;
        // A failed ASSERT leaves this helper but not the test that called it, so the steps after
        // choose still run and may fail as well.
        ASSERT_GT(r, 0) << name.toStdString();
        // The double-click handler takes no row argument and works on the grid's current row, so
        // the row has to be set first.
        grid("grdIncoming")->setRow(r);
        page().grdIncoming_DblClick();
    }
    // Seeds a contact where the contacts live and returns its ContactID. The given fields are
    // appended to the default, not merged as in makeList, so passing CommissionType would put it
    // in the list twice.
    qint32 contact(const QString& name, const FieldsOf<ContactTable>& fields = {}) {
        FieldsOf<ContactTable> all{{"CommissionType", "0"}};
        all.insert(all.end(), fields.begin(), fields.end());
        return ContactSeed(shared).contact(name, all);
    }
};

} // namespace

TEST_P(RestaurantListTab, ListsTheAreasRestaurantsNotYetLinkedInTheFilesOrder) {
    // Each row tries one rule. The mark is compared by exact case, so "yes" is still listed while
    // "Yes" is not; a missing mark counts as not linked; Delta belongs to another area.
    makeList({{{"Restaurant", "Alpha Bistro"}, {"Imported", "yes"}},
              {{"Restaurant", "Beta"}, {"Imported", "Yes"}},
              {{"Restaurant", "Gamma"}, {"Imported", QVariant()}, {"Phone", "5550100"}},
              {{"Restaurant", "Delta"}, {"MetroArea", "Napa Valley"}},
              {{"Restaurant", "Epsilon"}, {"Phone", ""}, {"Neighborhood", QVariant()}, {"OTID", 77}},
              {{"Restaurant", "Zeta"}, {"Phone", QVariant()}, {"Price", QVariant()}}});
    open();
    page().cmdImport_Click();
    // The phone is cut by position into three, three and the rest: "4155550100" gives "(415)
    // 555-0100", the short "5550100" gives "(555) 010-0", and an empty or missing one leaves "()
    // -". The ids 1, 3, 5 and 6 are those of the file, with gaps where rows were left out.
    EXPECT_EQ(listed(), (QStringList{
                            "Alpha Bistro|(415) 555-0100|1 Main St|San Francisco|Italian|CA|94110|1|Mission|$$|101",
                            "Gamma|(555) 010-0|1 Main St|San Francisco|Italian|CA|94110|3|Mission|$$|103",
                            "Epsilon|() -|1 Main St|San Francisco|Italian|CA|94110|5||$$|77",
                            "Zeta|() -|1 Main St|San Francisco|Italian|CA|94110|6|Mission||106",
                        }));
    EXPECT_TRUE(ui->messages.empty()) << ui->texts().join("|").toStdString();
    // A second listing starts afresh.
    page().cmdImport_Click();
    // Four and not eight: the rows of the first listing are replaced, not added to.
    EXPECT_EQ(listed().size(), 4);
}

TEST_P(RestaurantListTab, WhatStopsAListing) {
    const QString noFile = "You have not downloaded the Open Table List file (OTList.sqlite)\r"
                           "from our ftp site.  Please download the file and try again.";
    const QString noCategory = "You must select the Logbook Category used for Open Table Reservations\r"
                               "before importing the list.  Please select it and try again.";
    const QString noArea = "You must define your Metropolitan Area before you import your restaurants.  Thank you.";
    const struct {
        const char* label;
        bool file;
        QString category, area, typedArea;
        QString message;
    } cases[] = {
        {"no list file", false, "Dining", "Bay Area", "", noFile},
        {"no category chosen", true, "Golf", "Bay Area", "", noCategory},
        {"the stored area counts, not one typed and not saved", true, "Dining", " ", "Bay Area", noArea},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // The previous case may have left a list file, and the missing-file case must find none.
        QFile::remove(listFile);
        if (c.file) makeList({{{"Restaurant", "Alpha"}}});
        // "Golf" is not seeded as a category by this fixture, so an option naming it counts as no
        // choice made.
        setOption(opt::OTCategory, c.category);
        setOption(opt::MetroArea, c.area);
        open();
        // The stored area in this case is a single space, which counts as undefined. The text box
        // holds a usable area, so a listing that read the box would go through and the case would
        // fail.
        if (!c.typedArea.isEmpty()) control<QLineEdit>(*window, "txtOTMetroName")->setText(c.typedArea);
        // Cleared after the window is open, so the comparison below sees the messages of the
        // listing alone.
        ui->messages.clear();
        page().cmdImport_Click();
        EXPECT_EQ(ui->texts(), QStringList{c.message});
        EXPECT_TRUE(listed().isEmpty());
    }
    // A restaurant without a name ends the listing there, with its box.
    setOption(opt::MetroArea, "Bay Area");
    // The nameless row sits between two good ones to show both sides of the stop: Alpha, already
    // listed, stays, and Gamma is not reached. The category is still "Dining" from the last case.
    makeList({{{"Restaurant", "Alpha"}}, {{"Restaurant", QVariant()}}, {{"Restaurant", "Gamma"}}});
    open();
    ui->messages.clear();
    page().cmdImport_Click();
    EXPECT_EQ(listedNames(), QStringList{"Alpha"});
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_TRUE(ui->messages[0].text.contains("GetOpenTableIL")) << ui->messages[0].text.toStdString();
}

TEST_P(RestaurantListTab, ChoosingARestaurantSearchesTheContactsByItsFirstWord) {
    // Seeded out of alphabetical order, and with the word at the end of one name, so the expected
    // result shows that the search matches inside a name and sorts by it.
    contact("Chez Panisse");
    contact("Chez Nous");
    contact("Bistro Chez");
    makeList({{{"Restaurant", "Chez Panisse Cafe"}}, {{"Restaurant", "Chez"}}, {{"Restaurant", " Leading Blank"}}});
    const struct {
        QString restaurant, searched;
        QStringList found;
        QString warning;
    } cases[] = {
        {"Chez Panisse Cafe", "Chez", {"Bistro Chez", "Chez Nous", "Chez Panisse"}, ""},
        {"Chez", "Chez", {"Bistro Chez", "Chez Nous", "Chez Panisse"}, ""},
        {" Leading Blank", "", {}, "Please enter the information you wish to use to filter your selections."},
    };
    // One window serves the three cases, so each choice has to replace what the last one left. The
    // blank case comes last and expects an empty result grid after a search that found three.
    open();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.restaurant.toStdString());
        ui->messages.clear();
        // From the address search too: the choice searches by name.
        page().optAccess_Click(1);
        choose(c.restaurant);
        EXPECT_EQ(label("lblData(0)"), c.restaurant);
        EXPECT_EQ(label("lblSelect(0)"), "Enter Primary Name:");
        // The search word is the text before the first space. For " Leading Blank" that is empty,
        // so the page warns instead of searching.
        EXPECT_EQ(control<QLineEdit>(*window, "txtSelect(0)")->text(), c.searched);
        QStringList found;
        for (int r = 1; r < grid("grdSearch")->rows(); ++r) found << grid("grdSearch")->textMatrix(r, 0);
        EXPECT_EQ(found, c.found);
        EXPECT_EQ(ui->texts(), c.warning.isEmpty() ? QStringList() : QStringList{c.warning});
    }
}

TEST_P(RestaurantListTab, AddMakesAPartnerContactWhereTheContactsLiveAndMarksTheRestaurant) {
    makeList({{{"Restaurant", "Joe's Crab Shack"}, {"Address", "12 False Creek Rd"}, {"City", "Sausalito"},
               {"Cuisine", "Seafood"}, {"Neighborhood", "Waterfront"}, {"Price", "$$$"}, {"OTID", 4242},
               {"Phone", "4155550123"}, {"State", "CA"}, {"PostalCode", "94965"}}});
    open();
    // Nothing has been chosen yet, so Add asks for a restaurant and writes nothing.
    page().cmdAdd_Click();
    EXPECT_EQ(ui->texts(), QStringList{"Please select the Restaurant to Add."});
    ui->messages.clear();
    // Taken before the choice and the Add, for the check that the main database gains no contact
    // when contacts live elsewhere.
    const int before = count(*conn, "Contact");
    choose("Joe's Crab Shack");
    page().cmdAdd_Click();
    EXPECT_TRUE(ui->messages.empty()) << ui->texts().join("|").toStdString();

    // The list's OTID becomes the contact's OTRestaurantID, the value that ties the two together
    // and by which a repeated Add is recognised.
    const auto row = shared->selectOne("SELECT * FROM Contact WHERE OTRestaurantID = ?", {4242});
    ASSERT_TRUE(row.has_value());
    // Not a plain copy of the list row: NickName takes the formatted phone, Affiliation the chosen
    // category, KeywordSet "Restaurant, " plus the cuisine, and OTHost the host setting. The fixed
    // UpdateDate means the test's clock must stand at that day.
    const std::pair<const char*, QString> texts[] = {
        {"ContactName", "Joe's Crab Shack"}, {"NickName", "(415) 555-0123"}, {"Address", "12 False Creek Rd"},
        {"CrossStreets", ""}, {"City", "Sausalito"}, {"State", "CA"}, {"Country", "USA"}, {"PostalCode", "94965"},
        {"Affiliation", "Dining"}, {"Proximity", ""}, {"KeywordSet", "Restaurant, Seafood"}, {"CommissionType", "0"},
        {"DocumentLink", ""}, {"UpdateDate", "2026/12/13"}, {"GuestInfo", ""}, {"OTCuisine", "Seafood"},
        {"OTNeighborhood", "Waterfront"}, {"OTPrice", "$$$"}, {"OTHost", "partner.example.com"}};
    for (const auto& [column, value] : texts) EXPECT_EQ(row->text(column), value) << column;
    const std::pair<const char*, int> numbers[] = {{"Rating", 0}, {"Ranking", 3}, {"PublicPrivate", 0},
                                                   {"Commissionable", 0}, {"IsReserved", 0}, {"IsClosed", 0}};
    for (const auto& [column, value] : numbers) EXPECT_EQ(row->int32(column), value) << column;
    // With the parameter false the contacts live in the main database itself, where the count
    // rightly grows by one, so the check applies to the shared case.
    if (GetParam()) {
        EXPECT_EQ(count(*conn, "Contact"), before) << "nothing in the main database";
    }

    EXPECT_EQ(imported(1), "Yes");
    EXPECT_EQ(grid("grdIncoming")->rows(), 1) << "the only restaurant leaves the header alone";
    EXPECT_EQ(label("lblData(0)"), "");
    // The next listing leaves it out.
    page().cmdImport_Click();
    EXPECT_TRUE(listed().isEmpty());
}

// Two desks list the same restaurant; the second to press Add finds it linked by the first and
// makes no second contact.
TEST_P(RestaurantListTab, ASecondDeskAddingTheSameRestaurantMakesNoSecondContact) {
    makeList({{{"Restaurant", "Joe's Crab Shack"}, {"OTID", 4242}}, {{"Restaurant", "Other Place"}}});
    open();
    choose("Joe's Crab Shack");
    // Moving the window out keeps the first desk alive; otherwise the next open would destroy it.
    // Both desks have chosen the restaurant before either presses Add, so the second works from an
    // outdated listing.
    auto first = std::move(window);
    open();
    choose("Joe's Crab Shack");
    auto second = std::move(window);

    // Called through first because window is null at this point and page() would dereference it.
    first->restaurantsPage->cmdAdd_Click();
    EXPECT_TRUE(ui->messages.empty()) << ui->texts().join("|").toStdString();
    second->restaurantsPage->cmdAdd_Click();
    EXPECT_EQ(ui->texts(), QStringList{"Joe's Crab Shack is already linked to the contact Joe's Crab Shack.  No second "
                                       "contact was made."});
    EXPECT_EQ(count(*shared, "Contact WHERE OTRestaurantID = 4242"), 1);
    EXPECT_EQ(imported(1), "Yes");
    // Put back so that listedNames reads the second desk's grid. No new listing is asked for: the
    // refused Add itself has taken the restaurant off.
    window = std::move(second);
    EXPECT_EQ(listedNames(), QStringList{"Other Place"}) << "linked, so no longer offered";
}

// Several desks, each on a connection of its own to where the contacts live, add the same
// restaurants at once: one contact each, the other desks told which one.
TEST_P(RestaurantListTab, DesksAddingARestaurantAtOnceMakeOneContact) {
    const QString where = GetParam() ? sharedDb->connectionString() : testDb->connectionString();
    constexpr int kDesks = 4, kRounds = 5;
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE(round);
        // No window or list file takes part; InsertContactI is called directly with the fields it
        // needs. The partner id is new in each round, 5000 to 5004, so no contact from an earlier
        // round can satisfy it.
        PartnerRestaurant restaurant;
        restaurant.name = "Round " + QString::number(round);
        restaurant.partnerId = QString::number(5000 + round);
        // Starting gate: each thread counts itself in and spins until the count reaches kDesks, so
        // that the inserts overlap.
        std::atomic<int> ready{0};
        // Each thread writes its own slot here and in failures, and the slots are read after the
        // joins, so no lock is needed.
        RestaurantContact results[kDesks];
        QString failures[kDesks];
        std::vector<std::thread> desks;
        // The desk number is captured by value, since d changes while the threads run; the rest is
        // captured by reference and outlives them because they are joined within the round.
        for (int d = 0; d < kDesks; ++d)
            desks.emplace_back([&, d] {
                // An exception leaving a thread's function would end the whole test program, so
                // its text is kept and checked after the join.
                try {
                    // The connection is opened before the thread counts itself in, so differences
                    // in opening time do not spread the inserts apart.
                    auto c = db::Connection::open(where);
                    ++ready;
                    while (ready.load() < kDesks) std::this_thread::yield();
                    results[d] = InsertContactI(*c, restaurant, "Dining", "partner.example.com");
                } catch (const std::exception& e) {
                    failures[d] = QString::fromUtf8(e.what());
                }
            });
        for (std::thread& t : desks) t.join();
        // Exactly one desk may report Added. The other three must report neither that nor Failed,
        // yet still return the ContactID of the one row.
        int added = 0;
        for (int d = 0; d < kDesks; ++d) {
            EXPECT_EQ(failures[d], "") << d;
            EXPECT_NE(results[d].outcome, RestaurantContact::Failed) << d;
            if (results[d].outcome == RestaurantContact::Added) ++added;
        }
        EXPECT_EQ(added, 1);
        const auto ids = shared->select("SELECT ContactID FROM Contact WHERE OTRestaurantID = ?", {5000 + round});
        ASSERT_EQ(ids.size(), 1u);
        for (int d = 0; d < kDesks; ++d) EXPECT_EQ(results[d].contactId, ids[0].int32("ContactID")) << d;
    }
}

TEST_P(RestaurantListTab, UpdateLinksTheChosenContactKeepingItsNameAndKeywords) {
    // Each seeded value has a part: 99 must be replaced by the new partner id, the keywords and
    // country must survive, the address must be overwritten, and version 4 must move on.
    const qint32 chez = contact("Chez Panisse", {{"OTRestaurantID", 99}, {"KeywordSet", "French"}, {"Address", "old"},
                                                 {"Country", "United States"}, {"RowVersion", 4}});
    // The chosen restaurant is second in the file, so a mark written to the wrong row would show
    // up in imported(1).
    makeList({{{"Restaurant", "Other Place"}},
              {{"Restaurant", "Chez Panisse Cafe"}, {"Address", "1517 Shattuck Ave"}, {"City", "Berkeley"},
               {"OTID", 555}, {"Cuisine", "Californian"}}});
    open();
    choose("Chez Panisse Cafe");
    // A restaurant is chosen but no contact yet, and Update needs both. The search results alone
    // do not count as a choice.
    page().cmdSelect_Click();
    EXPECT_EQ(ui->texts(), QStringList{"Please select the Restaurant to Update."});
    ui->messages.clear();
    grid("grdSearch")->setRow(1);
    // The double-click takes the contact from the result grid's current row and puts its id and
    // name in the labels checked below.
    page().grdSearch_DblClick();
    EXPECT_EQ(label("lblContactID"), QString::number(chez));
    EXPECT_EQ(label("lblRestaurant"), "Chez Panisse");
    page().cmdSelect_Click();
    EXPECT_TRUE(ui->messages.empty()) << ui->texts().join("|").toStdString();

    const auto row = shared->selectOne("SELECT * FROM Contact WHERE ContactID = ?", {chez});
    ASSERT_TRUE(row.has_value());
    EXPECT_EQ(row->text("ContactName"), "Chez Panisse");
    EXPECT_EQ(row->text("KeywordSet"), "French");
    EXPECT_EQ(row->text("Country"), "United States");
    EXPECT_EQ(row->text("Address"), "1517 Shattuck Ave");
    EXPECT_EQ(row->text("City"), "Berkeley");
    EXPECT_EQ(row->text("OTCuisine"), "Californian");
    EXPECT_EQ(row->int32("OTRestaurantID"), 555);
    EXPECT_EQ(row->text("UpdateDate"), "2026/12/13");
    // The link raises the version from 4 to 5, so a window that loaded the contact at version 4
    // can tell that it has changed since.
    EXPECT_EQ(row->int32("RowVersion"), 5) << "an open contact window does not write over the link";
    EXPECT_EQ(imported(2), "Yes");
    EXPECT_EQ(imported(1), "No");
    EXPECT_EQ(listedNames(), QStringList{"Other Place"});
    // After a link the page is back to no chosen contact, shown as "0" and an empty name.
    EXPECT_EQ(label("lblContactID"), "0");
    EXPECT_EQ(label("lblRestaurant"), "");
}

TEST_P(RestaurantListTab, ARestaurantWhoseContactWasNotWrittenStaysListedAndUnmarked) {
    contact("Gone Bistro");
    // "n/a" cannot serve as the numeric restaurant id of a contact, so the Add fails after the
    // restaurant was listed and chosen as usual.
    makeList({{{"Restaurant", "Odd ID"}, {"OTID", "n/a"}}, {{"Restaurant", "Gone Bistro"}}});
    open();
    // Cleared before the choice, so the single message counted below covers the listing, the
    // search and the Add together.
    ui->messages.clear();
    choose("Odd ID");
    page().cmdAdd_Click();
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_TRUE(ui->messages[0].text.contains("InsertContactI")) << ui->messages[0].text.toStdString();
    EXPECT_TRUE(listedNames().contains("Odd ID"));
    EXPECT_EQ(count(*shared, "Contact WHERE ContactName = ?", {"Odd ID"}), 0);
    EXPECT_EQ(imported(1), "No");
    // The chosen contact was deleted meanwhile: nothing took the link.
    ui->messages.clear();
    choose("Gone Bistro");
    grid("grdSearch")->setRow(1);
    page().grdSearch_DblClick();
    // The page still holds the contact's id, but its row is gone, so the update reaches no record.
    // The restaurant must then stay unmarked, or it would drop out of the listing without a
    // contact.
    shared->execute("DELETE FROM Contact");
    page().cmdSelect_Click();
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_EQ(ui->messages[0].text, kRecordGoneText);
    EXPECT_EQ(imported(2), "No");
    EXPECT_EQ(listedNames(), (QStringList{"Odd ID", "Gone Bistro"}));
}

// The partner's list is not the user's typing: a value longer than the contact's column (a real
// cuisine, "Contemporary European / Mediterranean", is 37 characters against 30) is stored cut
// to its column, a character of two units whole, and the restaurant is added and marked.
TEST_P(RestaurantListTab, ThePartnersLongerValuesAreStoredCutToTheirColumns) {
    const QString rare = QString::fromUtf8("\xF0\xA0\xAE\xB7");  // U+20BB7, two UTF-16 units
    const QString cuisine = "Contemporary European / Mediterranean";
    // The neighborhood is 31 characters but 62 units long. Keeping 30 whole characters takes 60
    // units; a cut at 30 units would leave just 15 of them.
    makeList({{{"Restaurant", "Long Cuisine"}, {"Cuisine", cuisine}, {"Neighborhood", rare.repeated(31)}},
              {{"Restaurant", "Update Me"}, {"OTID", 77}, {"Cuisine", cuisine}}});
    const qint32 linked = contact("Update Me");
    open();
    choose("Long Cuisine");
    page().cmdAdd_Click();
    EXPECT_TRUE(ui->messages.empty()) << ui->texts().join("|").toStdString();
    const auto row = shared->selectOne("SELECT OTCuisine, OTNeighborhood, KeywordSet FROM Contact WHERE ContactName = ?",
                                       {"Long Cuisine"});
    ASSERT_TRUE(row);
    // The first 30 characters, ending in "Medite".
    EXPECT_EQ(row->text("OTCuisine"), cuisine.left(30));
    EXPECT_EQ(row->text("OTNeighborhood"), rare.repeated(30));
    // The keywords are built from the full cuisine, not the cut one: 12 characters of prefix and
    // 37 of cuisine, 49 in all, are stored whole.
    EXPECT_EQ(row->text("KeywordSet"), "Restaurant, " + cuisine);
    EXPECT_EQ(imported(1), "Yes");
    EXPECT_FALSE(listedNames().contains("Long Cuisine"));
    // The link to an existing contact takes the same values.
    choose("Update Me");
    grid("grdSearch")->setRow(1);
    page().grdSearch_DblClick();
    page().cmdSelect_Click();
    EXPECT_TRUE(ui->messages.empty()) << ui->texts().join("|").toStdString();
    EXPECT_EQ(shared->scalar("SELECT OTCuisine FROM Contact WHERE ContactID = ?", {linked}).toString(), cuisine.left(30));
}

// Runs each test twice: with false the contacts are in the main database, with true in a separate
// shared one.
INSTANTIATE_TEST_SUITE_P(Interfaces, RestaurantListTab, ::testing::Bool(), test::SharedName);
