// The main tabs: who may open which tab (by mouse, keyboard or code), what each tab prepares
// when it is chosen, Enter and the default button, and the fitting of the grids.
#include "app/AppState.h"
#include "app/HandoverState.h"
#include "app/UserState.h"
#include "logbook/LogbookSeed.h"
#include "contacts/ContactsPageUi.h"
#include "events/EventsPageUi.h"
#include "mainwindow/GridLayoutsUi.h"
#include "logbook/LogbookPageUi.h"
#include "mainwindow/MainTabControlUi.h"
#include "mainwindow/OthersPageUi.h"
#include "platform/FlexGrid.h"
#include "requests/MainList.h"
#include "requests/MainTabsUi.h"
#include "requests/MainWindowListsUi.h"
#include "requests/frmEditMsgCtr.h"
#include "support/AppSeed.h"
#include "support/MainWindowFixture.h"

#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabBar>
#include <QTimer>

#include <map>
#include <tuple>
#include <utility>

using namespace brv;
using namespace brv::test;

namespace {
// Loads the main window on a seeded database and checks what choosing a tab sets off. The right is
// checked first, and a refusal leaves the tab and the list index as they were; then, with nobody
// logged on, the logon is asked for; then the tab is prepared with its default button, status text
// and filters. Preparation happens at each choice, so tests that change an option or a row go to
// another tab and back before they look again. The later tests check the layout: the launch pad's
// places, the grid widths and the tabs that areas register.
const QString kRefused = QStringLiteral("You are not authorized to access this tab.");
}

class MainWindowTabs : public MainWindowFixture {
protected:
};

// Calls the check directly, so no tab changes and no logon is asked; the answers for tabs 0 to 6
// are collected as a string such as "YNYNYNY".
TEST_F(MainWindowTabs, WhoMayOpenWhichTab) {
    struct Case {
        const char* who;
        std::optional<Kind> kind; // nothing: nobody logged on
        // Tab n reads digit n + 1, so "1010101" opens tabs 0, 2, 4 and 6. A missing digit refuses:
        // "11" opens just tabs 0 and 1. A "-" means the user has no rights row.
        QString tabs;             // the "Tabs" rights of a plain user
        // The kind can outweigh the digits: an administrator opens all seven with "0000000", while
        // a restricted user gets tabs 0 to 3 and a guest viewer tabs 0 to 2. With nobody logged on
        // the check passes, since the logon is asked for afterwards.
        QString allowed;          // per tab 0 to 6
    } cases[] = {
        {"nobody", std::nullopt, "", "YYYYYYY"},
        {"administrator", Kind::Admin, "0000000", "YYYYYYY"},
        {"restricted", Kind::Restricted, "0000000", "YYYYNNN"},
        {"guest viewer", Kind::Guest, "", "YYYNNNN"},
        {"all rights", Kind::User, "1111111", "YYYYYYY"},
        {"every other", Kind::User, "1010101", "YNYNYNY"},
        {"short rights", Kind::User, "11", "YYNNNNN"},
        {"no rights row", Kind::User, "-", "NNNNNNN"},
    };
    frmSearch& w = load();
    int n = 0;
    for (const Case& c : cases) {
        ++n;
        // Starts each case from an empty user; otherwise the identity of the case before would
        // carry over.
        App().User = {};
        // A guest viewer has no staff row, so the user state is filled directly.
        if (c.kind == Kind::Guest) SetGuestViewer(App().User);
        else if (c.kind) {
            const qint32 id = addStaff(QStringLiteral("L%1").arg(n), c.who, QStringLiteral("I%1").arg(n), *c.kind,
                                       c.tabs == "-" ? std::map<QString, QString>{} : std::map<QString, QString>{{"Tabs", c.tabs}});
            // The whole row goes, not just its digits: a missing row must refuse all seven tabs.
            if (c.tabs == "-") execute("DELETE FROM VodezodizEver WHERE ConciergeID = ?", {id});
            SetCurrentUser(App().User, rowOf(id));
        }
        QString allowed;
        for (int tab = 0; tab < 7; ++tab) {
            ui->messages.clear();
            const bool yes = w.tabControlMain_BeforeItemClick(tab);
            allowed += yes ? 'Y' : 'N';
            // The check also tells the user: a refusal gives exactly one message, and a permitted
            // tab gives none.
            EXPECT_EQ(ui->texts(), yes ? QStringList{} : QStringList{kRefused}) << c.who << " tab " << tab;
        }
        EXPECT_EQ(allowed, c.allowed) << c.who;
    }
}

// "1010000" opens tabs 0 and 2 alone, so each of the three routes aims at tab 1 and must be
// stopped; tab 2 then shows that a permitted choice goes through.
TEST_F(MainWindowTabs, TheRightIsCheckedBeforeTheTabChangesByMouseKeyboardOrCode) {
    frmSearch& w = load();
    logOn(addStaff("SAM", "Sam User", "SU", Kind::User, {{"Tabs", "1010000"}}));
    // The window is sized and shown first so that the tab bar is laid out and tabRect() gives a
    // point that really lies on tab 1.
    w.resize(1000, 700);
    w.show();
    QApplication::processEvents();
    QTabBar* bar = w.tabControlMain->tabBar();

    QKeyEvent right(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
    QApplication::sendEvent(bar, &right);
    EXPECT_EQ(w.tabControlMain->currentIndex(), 0);
    // The bar keeps its own index, so it is checked as well: the marked tab and the page on show
    // must not part.
    EXPECT_EQ(bar->currentIndex(), 0);

    const QPoint at = bar->tabRect(1).center();
    // No release follows, so the refusal has to come at the press.
    QMouseEvent press(QEvent::MouseButtonPress, at, bar->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(bar, &press);
    EXPECT_EQ(w.tabControlMain->currentIndex(), 0);

    EXPECT_FALSE(w.tabControlMain->selectItem(1));
    // The messages are not cleared in between: one refusal for the key, one for the mouse, one for
    // the call.
    EXPECT_EQ(ui->texts(), (QStringList{kRefused, kRefused, kRefused}));
    EXPECT_EQ(App().Handover.CurrentListIndex, 0);

    EXPECT_TRUE(w.tabControlMain->selectItem(2));
    EXPECT_EQ(App().Handover.CurrentListIndex, 2);
    w.close();
}

TEST_F(MainWindowTabs, ChoosingATabWithNobodyLoggedOnAsksForTheLogonFirst) {
    frmSearch& w = load();
    // The logon window is modal and opens inside selectItem(), so its outcome must be queued
    // beforehand.
    queueCancelledLogon();
    // The choice itself succeeds even though the logon is cancelled; what is left out is the
    // preparation.
    EXPECT_TRUE(w.tabControlMain->selectItem(1));
    EXPECT_EQ(ui->modalsShown, std::vector<QString>{"frmLogon"});
    // The logon failed: the tab is not prepared.
    EXPECT_EQ(App().Handover.CurrentListIndex, 0);
    EXPECT_NE(w.defaultButton(), static_cast<QAbstractButton*>(tabPage<EventsPage>(MainList::Events)->pbSearch1));

    // The same route with a logon that succeeds: now the list index and the default button follow
    // the tab.
    queueLogon(addStaff("ADA", "Ada Admin", "AA", Kind::Admin));
    EXPECT_TRUE(w.tabControlMain->selectItem(2));
    EXPECT_EQ(App().Handover.CurrentListIndex, 2);
    EXPECT_EQ(w.defaultButton(), static_cast<QAbstractButton*>(tabPage<LogbookPage>(MainList::Logbook)->pbSearch2));
}

TEST_F(MainWindowTabs, ALogonThatOpensTheLogbookLeavesTheClickedTabUnprepared) {
    // With this option the logon itself chooses the Logbook tab, so one choice runs inside
    // another. The outer one must notice this and not prepare Events, or the list index would say
    // 1 with the Logbook on screen.
    setOption(opt::StartWithToday, true);
    frmSearch& w = load();
    queueLogon(addStaff("ADA", "Ada Admin", "AA", Kind::Admin));
    EXPECT_FALSE(w.tabControlMain->selectItem(1)) << "the logon moved on to another tab";
    // The logon chose the Logbook tab and prepared it; the list index names the list on screen.
    EXPECT_EQ(w.tabControlMain->currentIndex(), 2);
    EXPECT_EQ(App().Handover.CurrentListIndex, 2);
    EXPECT_EQ(w.defaultButton(), static_cast<QAbstractButton*>(tabPage<LogbookPage>(MainList::Logbook)->pbSearch2));
}

TEST_F(MainWindowTabs, TheTabsPrepareTheirSearchAndStatus) {
    frmSearch& w = load();
    logOn(addStaff("ADA", "Ada Admin", "AA", Kind::Admin));
    // Written after the logon, which fills App().User. The text is kept per tab: tab 1 shows this
    // one, tab 0 its own count of none, and the Others tab a blank.
    App().User.SearchStatusTexts[1] = "12 Entries were selected";
    ASSERT_TRUE(w.tabControlMain->selectItem(1));
    EXPECT_EQ(w.defaultButton(), static_cast<QAbstractButton*>(tabPage<EventsPage>(MainList::Events)->pbSearch1));
    EXPECT_EQ(w.statusPanes[0]->text(), "12 Entries were selected");
    EXPECT_TRUE(w.tmrResize->isActive());
    ASSERT_TRUE(w.tabControlMain->selectItem(0));
    EXPECT_EQ(w.defaultButton(), static_cast<QAbstractButton*>(tabPage<ContactsPage>(MainList::Contacts)->pbSearch0));
    EXPECT_EQ(w.statusPanes[0]->text(), " 0 Entries were selected.");
    ASSERT_TRUE(w.tabControlMain->selectItem(4));
    EXPECT_EQ(App().Handover.CurrentListIndex, 4);
    EXPECT_EQ(w.statusPanes[0]->text(), " ");
    EXPECT_EQ(MainWindowLists::currentListGrid(), nullptr) << "no list shows on the Others tab";
    // The Others tab shares no number with the Messages tab's grids: clearing the list on
    // show leaves the staff messages as they are.
    FlexGrid* staff = MainWindowLists::listGrid(MainGrid::StaffMessages);
    ASSERT_NE(staff, nullptr);
    // Two rows beyond the fixed ones give a mistaken clearing something to remove.
    staff->setRows(staff->fixedRows() + 2);
    MainWindowLists::ClearCurrentList();
    EXPECT_EQ(staff->rows(), staff->fixedRows() + 2);
}

// Goes through three preparations of the tab: the first fill, a refill in which both choices still
// exist, and a refill after the chosen type was deleted.
TEST_F(MainWindowTabs, TheLogbookTabRefillsItsFiltersKeepingTheChoices) {
    AppSeed(conn).other("ProType", "Family", {{"OtherValue1", ""}});
    AppSeed(conn).other("ProType", "VIP", {{"OtherValue1", ""}});
    LogbookSeed(conn).category("Dining");
    LogbookSeed(conn).category("Limo");
    frmSearch& w = load();
    logOn(addStaff("ADA", "Ada Admin", "AA", Kind::Admin));
    LogbookPage& page = *tabPage<LogbookPage>(MainList::Logbook);

    ASSERT_TRUE(w.tabControlMain->selectItem(2));
    QStringList types;
    for (int i = 0; i < page.cboSearchProfileTypes->count(); ++i) types << page.cboSearchProfileTypes->itemText(i);
    EXPECT_EQ(types, (QStringList{"No Filter", "Family", "VIP"}));
    // Column 4 has two uses: its heading is "Notify" until UseGuestID is on, and "Guest ID" after
    // the tab is next prepared.
    EXPECT_EQ(page.grdSearch2->textMatrix(0, 4), "Notify");
    EXPECT_TRUE(page.optAccess[19]->isHidden());
    EXPECT_TRUE(tabPage<ContactsPage>(MainList::Contacts)->cmdImportC->isHidden());
    EXPECT_EQ(w.defaultButton(), static_cast<QAbstractButton*>(page.pbSearch2));

    // Index 2 is "VIP", after "No Filter" and "Family".
    page.cboSearchProfileTypes->setCurrentIndex(2);
    page.cboCategory->setCurrentIndex(page.cboCategory->findText("Limo"));
    setOption(opt::UseGuestID, true);
    // An empty file is enough. The QFile is a temporary, so the file is closed again at the end of
    // the statement and just its presence counts.
    QFile(App().DatabaseFolder + "VI_Export.mdb").open(QIODevice::WriteOnly);
    ASSERT_TRUE(w.tabControlMain->selectItem(0));
    ASSERT_TRUE(w.tabControlMain->selectItem(2));
    // Compared by text, since a refill may move an entry to another index.
    EXPECT_EQ(page.cboSearchProfileTypes->currentText(), "VIP");
    EXPECT_EQ(page.cboCategory->currentText(), "Limo");
    EXPECT_EQ(page.grdSearch2->textMatrix(0, 4), "Guest ID");
    EXPECT_FALSE(page.optAccess[19]->isHidden());
    EXPECT_FALSE(tabPage<ContactsPage>(MainList::Contacts)->cmdImportC->isHidden());
    EXPECT_EQ(page.cboSearchProfileTypes->property("Tag").toString(), "");

    // A profile type that is gone falls back to "No Filter".
    execute("DELETE FROM Other WHERE OtherValue = 'VIP'");
    // The deleted type stays in the box until the tab is prepared again, so the test leaves and
    // returns.
    ASSERT_TRUE(w.tabControlMain->selectItem(0));
    ASSERT_TRUE(w.tabControlMain->selectItem(2));
    EXPECT_EQ(page.cboSearchProfileTypes->currentIndex(), 0);
    EXPECT_TRUE(ui->messages.empty()) << ui->texts().join(" | ").toStdString();
}

TEST_F(MainWindowTabs, TheOthersTabShowsTheAddOnsByOptionAndByWindow) {
    // Removed before load(), so the message center's entry starts without a window and entry 4 is
    // missing from the first two patterns.
    Launcher::remove(win::frmEditMsgCtr);  // as if the message-center editor were not built
    frmSearch& w = load();
    logOn(addStaff("ADA", "Ada Admin", "AA", Kind::Admin));
    OthersPage& pad = *w.tabPageOthers;
    // Gives one character per entry: its digit when shown, "-" when hidden. Entry 10 is written as
    // 0 by i % 10, so a 0 in the last place is the web-site import.
    auto shown = [&] {
        QString s;
        for (int i = 0; i < 11; ++i) s += pad.imgOthers[size_t(i)]->isHidden() ? '-' : char('0' + (i % 10));
        return s;
    };
    // The groups, rentals, reservations, report writer, map, lost and found, key control and
    // timed services are built (the last three by option); of the others only the import is
    // there without a window, by option; the incident entry,
    // which has no window at all, never is.
    ASSERT_TRUE(w.tabControlMain->selectItem(4));
    // Entries 0, 1, 2, 5 and 6 show. Entries 3 and 4 have no window, and 7 to 10 wait for their
    // options.
    EXPECT_EQ(shown(), "012--56----");
    setOption(opt::KeyControlEnabled, true);
    setOption(opt::LostAndFoundEnabled, true);
    setOption(opt::TimedServicesEnabled, true);
    setOption(opt::WebSiteInterface, true);
    // Options are read when the tab is prepared, so it has to be left and chosen again.
    ASSERT_TRUE(w.tabControlMain->selectItem(0));
    ASSERT_TRUE(w.tabControlMain->selectItem(4));
    EXPECT_EQ(shown(), "012--567890");

    for (const char* name : {"frmGroups", "frmRental1", "frmReservation", "frmEditMsgCtr", "frmVenCom",
                             "frmLostAndFound", "frmKeyControl", "frmTimedService"})
        standIn(name);
    // After a change in the registered windows this call is enough, with no change of tab. Just
    // the editor was missing, so entry 4 is the one that appears.
    w.ApplyOffered();
    EXPECT_EQ(shown(), "012-4567890");
    setOption(opt::KeyControlEnabled, false);
    setOption(opt::TimedServicesEnabled, false);
    ASSERT_TRUE(w.tabControlMain->selectItem(0));
    ASSERT_TRUE(w.tabControlMain->selectItem(4));
    // Entries 8 and 9 go with their options although their windows are still registered: an add-on
    // needs both.
    EXPECT_EQ(shown(), "012-4567--0");
    for (int i = 0; i < 11; ++i) EXPECT_EQ(pad.lblOthers[size_t(i)]->isHidden(), pad.imgOthers[size_t(i)]->isHidden());
    // The entries on show stand one under another in two columns, without the hidden ones' gaps.
    auto* grid = qobject_cast<QGridLayout*>(pad.imgOthers[0]->parentWidget()->layout());
    ASSERT_TRUE(grid);
    // Returns the column as x and the row as y. The parameter w hides the main window's w inside
    // this lambda.
    auto place = [&](QWidget* w) {
        int row = -1, column = -1, rows = 0, columns = 0;
        grid->getItemPosition(grid->indexOf(w), &row, &column, &rows, &columns);
        return QPoint(column, row);
    };
    // Eight entries show and split evenly: 0, 1, 2 and 4 in the first half, 5, 6, 7 and 10 in the
    // second. Icons stand in grid columns 0 and 2, each caption one column to the right, so entry
    // 10 has its icon at column 2, row 3 and its caption at column 3.
    const std::map<int, QPoint> expected = {{0, {0, 0}}, {1, {0, 1}}, {2, {0, 2}}, {4, {0, 3}},
                                            {5, {2, 0}}, {6, {2, 1}}, {7, {2, 2}}, {10, {2, 3}}};
    for (const auto& [i, at] : expected) {
        EXPECT_EQ(place(pad.imgOthers[size_t(i)]), at) << i;
        EXPECT_EQ(place(pad.lblOthers[size_t(i)]), at + QPoint(1, 0)) << i;
    }
}

TEST_F(MainWindowTabs, EnterInAOneLineBoxPressesTheDefaultButton) {
    frmSearch& w = load();
    // Nobody is logged on in this test, so a cancelled logon is queued before the window is shown.
    queueCancelledLogon();
    w.show();
    QApplication::processEvents();
    int searches = 0;
    // Counts presses of the button, not searches that found something, so a cancelled logon does
    // not spoil the count.
    QObject::connect(tabPage<ContactsPage>(MainList::Contacts)->pbSearch0, &QPushButton::clicked, [&] { ++searches; });
    QLineEdit* box = tabPage<ContactsPage>(MainList::Contacts)->txtSelect0;
    box->setFocus();
    QApplication::processEvents();
    auto enter = [&] {
        QKeyEvent key(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(box, &key);
    };
    enter();
    EXPECT_EQ(searches, 0) << "the hidden default button does nothing";
    // Makes a visible button the default; the same key now reaches it.
    w.setDefaultButton(tabPage<ContactsPage>(MainList::Contacts)->pbSearch0);
    queueCancelledLogon(); // a search with nobody logged on asks for the logon first
    enter();
    EXPECT_EQ(searches, 1);
    EXPECT_TRUE(tabPage<ContactsPage>(MainList::Contacts)->pbSearch0->isDefault());
    // Handing the role to another button must take the default mark off the old one, or two
    // buttons would claim Enter.
    w.setDefaultButton(w.cmdTemp);
    EXPECT_FALSE(tabPage<ContactsPage>(MainList::Contacts)->pbSearch0->isDefault());
    w.close();
}

TEST_F(MainWindowTabs, GridsAreFittedToTheTabWithTheirIdColumnsHidden) {
    frmSearch& w = load();
    logOn(addStaff("ADA", "Ada Admin", "AA", Kind::Admin));
    // Fitting works from real sizes, so the window is sized and shown before ResizeGrids() is
    // called.
    w.resize(1200, 700);
    w.show();
    ASSERT_TRUE(w.tabControlMain->selectItem(2));
    QApplication::processEvents();
    w.ResizeGrids();
    FlexGrid& grid = *w.grdSearch[2];
    int visible = 0;
    // Hidden columns have width 0 and add nothing, so the sum over all columns is the visible
    // width.
    for (int c = 0; c < grid.cols(); ++c) visible += grid.colWidth(c);
    // Widths are in twips, so the permitted difference of ten pixels is converted with
    // TwipsPerPixel.
    EXPECT_NEAR(visible, GridFillWidth(grid), 10 * FlexGrid::TwipsPerPixel);
    for (int c = 10; c < 18; ++c) EXPECT_EQ(grid.colWidth(c), 0) << c;

    // The Others tab fits nothing; the contact list keeps its columns meanwhile.
    const int before = w.grdSearch[0]->colWidth(0);
    ASSERT_TRUE(w.tabControlMain->selectItem(4));
    // The window shrinks from 1200 to 900, so a fit of the contact list by mistake would change
    // the remembered width.
    w.resize(900, 700);
    QApplication::processEvents();
    w.ResizeGrids();
    EXPECT_EQ(w.grdSearch[0]->colWidth(0), before);
    w.close();
}

// ---- Tabs placed by their areas ----------------------------------------------------------------------

TEST_F(MainWindowTabs, TheAreasTabsStandInTheDesksOrder) {
    frmSearch& w = load();
    QStringList captions, pages;
    for (int i = 0; i < w.tabControlMain->count(); ++i) {
        captions << w.tabControlMain->caption(i);
        pages << w.pageOf(i)->objectName();
        // Checks the mapping both ways: place to list, and list back to place. The cast
        // MainList(i) relies on the enum values running in the order of the tabs.
        EXPECT_EQ(w.listAt(i), MainListOfNumber(i)) << i;
        EXPECT_EQ(w.placeOf(MainList(i)), i);
    }
    EXPECT_EQ(captions, (QStringList{"Contacts", "Events", "Logbook", "Messages", "Others", "Profiles", "Administration"}));
    EXPECT_EQ(pages, (QStringList{"tabPageContacts", "tabPageEvents", "tabPageLogbook", "tabPageMessages", "tabPageOthers",
                                  "tabPageProfiles", "tabPageAdministration"}));
    // Each searchable list's grid is its page's, by the name other windows know it by.
    for (MainGrid grid : {MainGrid::Contacts, MainGrid::Events, MainGrid::Logbook, MainGrid::LogbookMessages,
                          MainGrid::StaffMessages}) {
        ASSERT_NE(MainWindowLists::listGrid(grid), nullptr) << MainGridName(grid).toStdString();
        EXPECT_EQ(MainWindowLists::listGrid(grid)->objectName(), MainGridName(grid));
        // The array and the lookup must give the same grid object, not two with the same name.
        EXPECT_EQ(w.grdSearch[size_t(MainGridNumber(grid))], MainWindowLists::listGrid(grid));
    }
    // So are the pages' other grids, and the hidden ID labels the record windows write to.
    const std::pair<MainPageGrid, const char*> pageGrids[] = {{MainPageGrid::Profiles, "grdProfiler"},
                                                             {MainPageGrid::GuestEvents, "grdEvents"},
                                                             {MainPageGrid::Whiteboard, "grdNews"},
                                                             {MainPageGrid::WhiteboardUsage, "grdWBViewer"},
                                                             {MainPageGrid::ManagedMessages, "grdMessages"}};
    for (const auto& [grid, name] : pageGrids) {
        ASSERT_NE(MainWindowLists::grid(grid), nullptr) << name;
        EXPECT_EQ(MainWindowLists::grid(grid)->objectName(), name);
        EXPECT_EQ(MainWindowGrid(grid).name(), name);
    }
    const std::tuple<MainIdLabel, QLabel*, const char*> labels[] = {
        {MainIdLabel::Contact, w.lblContactID, "lblContactID"}, {MainIdLabel::Event, w.lblEventID, "lblEventID"},
        {MainIdLabel::Logbook, w.lblLogBookID, "lblLogBookID"}, {MainIdLabel::Profile, w.lblProfileID, "lblProfileID"},
        {MainIdLabel::Keyword, w.lblKeywordID, "lblKeywordID"}};
    for (const auto& [which, label, name] : labels) {
        EXPECT_EQ(label->objectName(), name);
        // The label's own name serves as the text, so each label gets a different value. Reading
        // it from the widget and then through idLabel() shows up a write or read that goes to the
        // wrong label.
        MainWindowLists::setIdLabel(which, name);
        EXPECT_EQ(label->text(), name);
        EXPECT_EQ(MainWindowLists::idLabel(which), name);
    }
}

TEST_F(MainWindowTabs, TheWindowPlacesThePageAnAreaRegisters) {
    // Another page registered for the events' list takes the Events tab's place, caption and
    // image; the events' list grid goes with the area's page.
    AddMainTab({MainList::Events, QStringLiteral("Happenings"), QIcon(),
                [](MainWindowHost& host) { return new MainTab(host, QStringLiteral("tabPageHappenings"), QStringLiteral("?")); }});
    // The page is registered before this call, because the window places the registered tabs when
    // it loads.
    frmSearch& w = load();
    // Still seven: registering a second page for the same list replaces the first and does not add
    // a tab.
    ASSERT_EQ(w.tabControlMain->count(), 7);
    EXPECT_EQ(w.tabControlMain->caption(1), "Happenings");
    EXPECT_EQ(w.pageOf(1)->objectName(), "tabPageHappenings");
    EXPECT_EQ(w.tab(MainList::Events), w.pageOf(1));
    // The new page brings no grid, so both the lookup and the array entry are null; code that uses
    // either must allow for that.
    EXPECT_EQ(MainWindowLists::listGrid(MainGrid::Events), nullptr);
    EXPECT_EQ(w.grdSearch[size_t(MainGridNumber(MainGrid::Events))], nullptr);

    // Its tab is chosen and printed as any other: a list without a print prints nothing.
    logOn(addStaff("ADA", "Ada Admin", "AA", Kind::Admin));
    ASSERT_TRUE(w.tabControlMain->selectItem(1));
    EXPECT_EQ(CurrentMainList(), MainList::Events);
    ui->messages.clear();
    // With no grid and no print for this list, the command has to end quietly: no message and no
    // window.
    w.PrintMain();
    EXPECT_TRUE(ui->messages.empty());
    EXPECT_TRUE(opened().isEmpty());
}
