// The contacts tab's long list, read a page at a time as the user scrolls: its sorts, and the
// CSV file, a print and a header sort of a list just searched, hold every row.
#include "contacts/ContactSearch.h"
#include "contacts/ContactsPageUi.h"
#include "mainwindow/MainTabControlUi.h"
#include "platform/FlexGrid.h"
#include "requests/ContactPrints.h"
#include "support/LongListFixture.h"

using namespace brv;
using namespace brv::test;

class LongLists : public LongListFixture {};

TEST_F(LongLists, Contacts) {
    // Ten thousand rows in one statement.
    execute("INSERT INTO Contact (ContactName, Ranking, Rating, UpdateDate, City, CommissionType, OTRestaurantID, "
            "PublicPrivate) " +
            kNumbers + "SELECT " + names("Place") +
            ", CASE WHEN i % 11 = 0 THEN NULL ELSE i % 5 END, CASE WHEN i % 13 = 0 THEN NULL ELSE i % 4 END, "
            "CASE WHEN i % 9 = 0 THEN NULL ELSE '2026/12/0' || (i % 9) END, 'Boston', '0', 1, "
            "CASE WHEN i % 50 = 0 THEN 1 ELSE 0 END FROM n");
    ASSERT_TRUE(window->tabControlMain->selectItem(0));
    ContactsPage& page = *tabPage<ContactsPage>(MainList::Contacts);
    FlexGrid& grid = *page.grdSearch0;
    page.selectByChanged(15); // the partner restaurants: every contact, past the count guard
    for (const int sort : {10, 14, 17}) {
        SCOPED_TRACE(sort);
        tabPage<ContactsPage>(MainList::Contacts)->SortCode = sort;
        const std::optional<ContactList> whole = GetTheContactsSQL(page.criteria(), App().User);
        ASSERT_TRUE(whole);
        QStringList ids;
        for (const ContactListRow& row : whole->rows) ids << QString::number(row.contactId);
        page.search();
        expectPagesOf(grid, 8, ids, App().User.SearchStatusTexts[0]);
    }
    EXPECT_EQ(grid.textMatrix(0, 5), "Last Updated");
    // The CSV file, a print and a header sort of a list just searched hold every row.
    page.search();
    ASSERT_TRUE(grid.hasMoreRows());
    page.cmdContactCSV_Click();
    EXPECT_EQ(csvLines("BVContacts.csv").size(), grid.listedRows() + 1);
    page.search();
    const int listed = grid.listedRows();
    EXPECT_EQ(rowsPrinted(grid, rpt::obj::PrintContactList), listed);
    page.search();
    click(grid, 0, 0);
    EXPECT_EQ(grid.rows() - 1, listed);
    for (int r = 2; r < grid.rows(); ++r)
        ASSERT_LE(grid.textMatrix(r - 1, 0).compare(grid.textMatrix(r, 0), Qt::CaseInsensitive), 0) << r;
}
