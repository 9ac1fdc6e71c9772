// The profiles tab's long list, read a page at a time as the user scrolls: its selections and
// sorts, the row of the shown profile read on to, and the CSV file, the phone list and a header
// sort of a list just searched, holding every row.
#include "mainwindow/MainTabControlUi.h"
#include "platform/FlexGrid.h"
#include "profiles/ProfileSearch.h"
#include "profiles/ProfileSeed.h"
#include "profiles/ProfilesPageUi.h"
#include "requests/ProfilePrints.h"
#include "support/LongListFixture.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

using namespace brv;
using namespace brv::test;

class LongLists : public LongListFixture {
protected:
    void seed() override { ProfileSeed(conn).indicatorType("Drink"); }
};

TEST_F(LongLists, Profiles) {
    // Ten thousand rows in one statement each: profiles, their indicator values (a value
    // twice for some, private for others) and their contacts (two or three for each).
    execute("INSERT INTO Profile (LastName, FirstName, StateS, CityS, ColorCode, ProfileColor, PublicPrivate) " + kNumbers +
            "SELECT 'Guest' || (i % 90), " + names("Ann") +
            ", CASE WHEN i % 5 = 0 THEN NULL ELSE 'S' || (i % 3) END, 'C' || (i % 4), "
            "CASE WHEN i % 6 = 0 THEN NULL ELSE i % 2 END, CASE WHEN i % 8 = 0 THEN NULL ELSE '' || (i % 3) * 1000 END, "
            "CASE WHEN i % 50 = 0 THEN 1 ELSE 0 END FROM n");
    const QString first = "(SELECT MIN(ProfileID) FROM Profile)";
    execute("INSERT INTO ProfilePI (ProfileID, PreferenceType, PreferenceSelection, PublicPrivate) " + kNumbers + "SELECT " +
            first + " + i % 6000, 'Drink', CASE WHEN i % 13 = 0 THEN NULL ELSE 'Tea' || (i % 3) END, "
                    "CASE WHEN i % 30 = 0 THEN 1 ELSE 0 END FROM n");
    execute("INSERT INTO ProfileCH (ProfileID, ContactDate, ContactType) " + kNumbers + "SELECT " + first +
            " + i % 4000, '2026/11/0' || (i % 9 + 1), 'Call' FROM n");
    logOn(addStaff("PROF", "Profile User", "PU", Kind::User,
                   {{"Tabs", QString(8, '1')}, {"Profiles", "111"}, {"Globals", "1"}}));
    ASSERT_TRUE(window->tabControlMain->selectItem(window->placeOf(MainList::Profiles)));
    ProfilesPage& page = *tabPage<ProfilesPage>(MainList::Profiles);
    FlexGrid& grid = *page.grdProfiler;
    auto choose = [&](int index) {
        page.optPISelect[size_t(index)]->setChecked(true);
        page.optPISelect_Click(index);
    };
    struct Case {
        int kind;
        int sort; // 0 last name, 1 first name, 2 state and city, 4 colour
    } cases[] = {{profilekind::LastName, 0},
                 {profilekind::LastName, 4},
                 {profilekind::ContactType, 2},
                 {profilekind::Indicator, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(QString("%1 %2").arg(c.kind).arg(c.sort).toStdString());
        choose(c.kind);
        if (c.kind == profilekind::LastName) page.txtSelectPI->setText("uest");
        if (c.kind == profilekind::Indicator) page.cboSelectPI->setCurrentIndex(page.cboSelectPI->findText("Drink"));
        tabPage<ProfilesPage>(MainList::Profiles)->SortCode = c.sort;
        ProfileListSearch search;
        search.criterion = BuildProfileSelectionString(page.TabValues()).criterion;
        search.sortOrder = c.sort;
        const ProfileList whole = GetTheProfiles(search, App().User);
        ASSERT_TRUE(whole.complete);
        QStringList ids;
        for (const ProfileListRow& row : whole.rows) ids << row.cells[8];
        page.SearchProfiles();
        expectPagesOf(grid, 8, ids, App().User.SearchStatusTexts[3]);
    }

    // The shown profile's row is read on to; the CSV file, the phone list and a header sort
    // hold every row.
    choose(profilekind::LastName);
    page.txtSelectPI->setText("uest");
    tabPage<ProfilesPage>(MainList::Profiles)->SortCode = 0;
    page.SearchProfiles();
    const int listed = grid.listedRows();
    scrollToEnd(grid);
    const QString farDown = grid.textMatrix(grid.rows() - 3, 8);
    window->lblProfileID->setText(farDown);
    page.SearchProfiles();
    EXPECT_EQ(grid.textMatrix(grid.row(), 8), farDown);
    EXPECT_GT(grid.row(), 1000);
    window->lblProfileID->setText("0");
    page.SearchProfiles();
    ASSERT_TRUE(grid.hasMoreRows());
    page.optExtract[2]->setChecked(true);
    page.optExtract_Click(2);
    page.cmdExtract_Click();
    EXPECT_EQ(csvLines("BVExtract.csv").size(), listed + 1);
    page.SearchProfiles();
    EXPECT_EQ(rowsPrinted(grid, rpt::obj::PrintProfileList), listed);
    page.SearchProfiles();
    click(grid, 0, 1);
    EXPECT_EQ(grid.rows() - 1, listed);
    for (int r = 2; r < grid.rows(); ++r)
        ASSERT_LE(grid.textMatrix(r - 1, 1).compare(grid.textMatrix(r, 1), Qt::CaseInsensitive), 0) << r;
}
