// The main window's long lists other than the logbook (contacts, events, profiles, the message
// manager's messages) read a page
// at a time: ten thousand seeded rows with empty values, ties and letter-case twins in the
// sorted columns. After a search the grid holds a page and the counter the whole count;
// scrolled to its end it holds every row once, in the order of the whole read, on both
// engines. A sort, the CSV file and a print of a long list hold every row, and the row of the
// shown profile is read on to.
#include "contacts/ContactSearch.h"
#include "events/EventSearch.h"
#include "events/EventSeed.h"
#include "mainwindow/AdministrationPageUi.h"
#include "contacts/ContactsPageUi.h"
#include "events/EventsPageUi.h"
#include "mainwindow/MainTabControlUi.h"
#include "profiles/ProfilesPageUi.h"
#include "messaging/MessageLists.h"
#include "platform/FlexGrid.h"
#include "printing/PrintWindowUi.h"
#include "profiles/ProfileSearch.h"
#include "profiles/ProfileSeed.h"
#include "requests/ContactPrints.h"
#include "requests/EventPrints.h"
#include "requests/ProfilePrints.h"
#include "support/MainWindowFixture.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QRadioButton>
#include <QScrollBar>

using namespace brv;
using namespace brv::test;

namespace {

// Ten thousand rows in one statement each; every expression runs on both engines.
const QString kNumbers = QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 10000) ");
// A name of forty, a twin in the other letter case and every seventh empty.
QString names(const QString& stem) {
    return QStringLiteral("CASE WHEN i % 7 = 0 THEN NULL WHEN i % 2 = 0 THEN '%1' || (i % 40) ELSE '%2' || (i % 40) END")
        .arg(stem.toLower(), stem);
}

QString selectedText(qint64 n) { return QString("%1 Entries were selected").arg(QLocale(QLocale::English).toString(n)); }

} // namespace

class LongLists : public MainWindowFixture {
protected:
    void SetUp() override {
        MainWindowFixture::SetUp();
        App().WorkFolder = home.path() + "/Work/";
        QDir().mkpath(App().WorkFolder);
        ProfileSeed(conn).indicatorType("Drink");
        EventSeed(conn).type("Concert");
        load();
        // Private contacts and profiles are an administrator's: the lists of a restricted user,
        // and of a user, leave them out.
        logOn(addStaff("DESK", "Desk User", "DU", Kind::Restricted, {{"Tabs", QString(8, '1')}}));
    }

    // The IDs the grid holds, in order.
    static QStringList held(FlexGrid& grid, int idColumn) {
        QStringList ids;
        for (int r = grid.fixedRows(); r < grid.rows(); ++r) ids << grid.textMatrix(r, idColumn).trimmed();
        return ids;
    }
    static void scrollToEnd(FlexGrid& grid) {
        auto* view = grid.findChild<QAbstractItemView*>();
        for (int turns = 0; grid.hasMoreRows() && turns < 100; ++turns) {
            view->verticalScrollBar()->setValue(view->verticalScrollBar()->maximum());
            QApplication::processEvents();
        }
    }
    // After a search: a page in the grid, the whole count, then every row once in the order
    // of the whole read as the user scrolls to the end.
    void expectPagesOf(FlexGrid& grid, int idColumn, const QStringList& whole, const std::optional<QString>& status) {
        ASSERT_GT(whole.size(), 2000);
        const QStringList first = held(grid, idColumn);
        EXPECT_LT(first.size(), 1000); // a page, not the list
        EXPECT_EQ(first, whole.mid(0, first.size()));
        EXPECT_EQ(grid.listedRows(), whole.size());
        if (status) {
            EXPECT_EQ(*status, selectedText(whole.size()));
        }
        scrollToEnd(grid);
        EXPECT_FALSE(grid.hasMoreRows());
        EXPECT_EQ(held(grid, idColumn), whole);
    }
    // The lines of a CSV file of the work folder.
    QStringList csvLines(const QString& name) {
        QFile file(App().WorkFolder + name);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
    }
    // The data rows the grid holds while the Print command's print window opens.
    int rowsPrinted(FlexGrid& grid, const Report<MainListPrint>& report) {
        RegisterReport(report, [](PrintWindowBase&, const MainListPrint&) {});
        int rows = -1;
        Launcher::add("frmPrintObj", [&](const WindowRequest& r) {
            rows = grid.rows() - grid.fixedRows();
            return new QDialog(r.owner);
        });
        ui->modalHandlers.push_back(accept);
        window->PrintMain();
        // The whole list goes with the request.
        EXPECT_EQ(int(RequestedValue(report).rows.size()), rows);
        return rows;
    }
};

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

TEST_F(LongLists, Events) {
    // Ten thousand rows in one statement.
    execute("INSERT INTO Event (EventName, StartingDate, ThroughDate, LowPrice, EventType, Location) " + kNumbers +
            "SELECT " + names("Show") +
            ", CASE WHEN i % 9 = 0 THEN NULL ELSE '2027/01/0' || (i % 9) END, '2027/12/31', "
            "CASE WHEN i % 11 = 0 THEN NULL ELSE (i % 6) * 2.5 END, "
            "CASE i % 4 WHEN 0 THEN 'Concert' WHEN 1 THEN 'concert' WHEN 2 THEN NULL ELSE 'Concert' END, "
            "'Hall ' || (i % 3) FROM n");
    ASSERT_TRUE(window->tabControlMain->selectItem(1));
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
    ASSERT_TRUE(window->tabControlMain->selectItem(5));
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

TEST_F(LongLists, MessageManager) {
    // Ten thousand rows in one statement; a tenth are plain messages, whose text is read.
    execute("INSERT INTO MsgTimer (MsgDateTime, ConciergeName, SentFrom, LogbookID) " + kNumbers +
            "SELECT CASE WHEN i % 9 = 0 THEN NULL ELSE '2026/12/0' || (i % 9) || ' 08:00' END, " + names("Desk") +
            ", 'Bob', CASE WHEN i % 10 = 0 THEN 0 ELSE i END FROM n");
    logOn(addStaff("ADM", "Ann Admin", "AA", Kind::Admin));
    AdministrationPage& page = *window->tabPageAdministration;
    FlexGrid& grid = *page.grdMessages;
    page.cmdSelect_Click(6);
    for (const QString key : {"Date", "Name"}) {
        SCOPED_TRACE(key.toStdString());
        window->MessageSortKey = key;
        QStringList ids;
        for (const MessageListRow& m : GetMessagesAll(key, false)) ids << QString::number(m.timerId);
        page.SearchMessages();
        expectPagesOf(grid, 4, ids, std::nullopt);
    }
    // The sort by the other key holds every row.
    page.SearchMessages();
    ASSERT_TRUE(grid.hasMoreRows());
    page.lblMessageSort_Click();
    EXPECT_EQ(grid.rows() - 1, 10000);
}
