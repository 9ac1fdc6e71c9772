// The events tab's long list, read a page at a time as the user scrolls: its sorts and type
// filter, and a print and a re-sort of a list just searched, hold every row.
#include "events/EventSearch.h"
#include "events/EventSeed.h"
#include "events/EventsPageUi.h"
#include "mainwindow/MainTabControlUi.h"
#include "platform/FlexGrid.h"
#include "requests/EventPrints.h"
#include "support/LongListFixture.h"

#include <QComboBox>
#include <QLineEdit>

using namespace brv;
using namespace brv::test;

class LongLists : public LongListFixture {
protected:
    void seed() override { EventSeed(conn).type("Concert"); }
};

TEST_F(LongLists, Events) {
    // Ten thousand rows in one statement.
    execute("INSERT INTO Event (EventName, StartingDate, ThroughDate, LowPrice, EventType, Location) " + kNumbers +
            "SELECT " + names("Show") +
            ", CASE WHEN i % 9 = 0 THEN NULL ELSE '2027/01/0' || (i % 9) END, '2027/12/31', "
            "CASE WHEN i % 11 = 0 THEN NULL ELSE (i % 6) * 2.5 END, "
            "CASE i % 4 WHEN 0 THEN 'Concert' WHEN 1 THEN 'concert' WHEN 2 THEN NULL ELSE 'Concert' END, "
            "'Hall ' || (i % 3) FROM n");
    ASSERT_TRUE(window->tabControlMain->selectItem(window->placeOf(MainList::Events)));
    EventsPage& page = *tabPage<EventsPage>(MainList::Events);
    FlexGrid& grid = *page.grdSearch1;
    tabPage<EventsPage>(MainList::Events)->optAccess_Click(22); // by location: past the count guard
    page.txtEventSearch->setText("Hall");
    struct Case {
        int sortIndex; // 0 name, 1 date, 4 low price
        bool concerts; // of the type "Concert" as written: its lower-case twin left out
    } cases[] = {{0, false}, {1, false}, {4, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sortIndex);
        window->IgnoreListEvents = true;
        page.cboEventSort->setCurrentIndex(c.sortIndex);
        window->IgnoreListEvents = false;
        tabPage<EventsPage>(MainList::Events)->SortCode = page.cboEventSort->currentData().toInt();
        page.cboEventType->setCurrentIndex(c.concerts ? page.cboEventType->findText("Concert") : -1);
        EventCriteria k;
        k.kind = 22;
        k.text = "Hall";
        k.order = tabPage<EventsPage>(MainList::Events)->SortCode;
        if (c.concerts) k.type = "Concert";
        const std::optional<EventList> whole = GetTheEventsSQL(k);
        ASSERT_TRUE(whole);
        QStringList ids;
        for (const EventListRow& row : whole->rows) ids << QString::number(row.eventId);
        tabPage<EventsPage>(MainList::Events)->pbSearch_Click();
        expectPagesOf(grid, 11, ids, App().User.SearchStatusTexts[1]);
        EXPECT_EQ(ids.size(), c.concerts ? 5000 : 10000);
    }
    // A print and a re-sort by price of a list just searched hold every row.
    tabPage<EventsPage>(MainList::Events)->pbSearch_Click();
    const int listed = grid.listedRows();
    ASSERT_TRUE(grid.hasMoreRows());
    EXPECT_EQ(rowsPrinted(grid, rpt::obj::PrintEventList), listed);
    tabPage<EventsPage>(MainList::Events)->pbSearch_Click();
    page.cboEventSort->setCurrentIndex(5); // high price
    EXPECT_EQ(grid.rows() - 1, listed);
}
