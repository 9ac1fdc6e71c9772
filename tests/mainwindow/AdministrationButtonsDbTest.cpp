// The Administration tab's buttons and its first page: the keyword, category, indicator and map
// page buttons and each window button by user kind and right (refusal, bold mark, the page
// prepared or the window opened, modal or not), offered only once built or registered, and
// the page the tab opens on for who logs on.
#include "config/AdminMapPageUi.h"
#include "contacts/AdminKeywordsPageUi.h"
#include "contacts/ContactSeed.h"
#include "events/AdminEventTypesPageUi.h"
#include "events/EventSeed.h"
#include "logbook/AdminCategoriesPageUi.h"
#include "mainwindow/AdministrationPageUi.h"
#include "mainwindow/MainTabControlUi.h"
#include "profiles/AdminIndicatorsPageUi.h"
#include "profiles/ProfileSeed.h"
#include "requests/CommandIds.h"
#include "requests/frmInterfaceOpt.h"
#include "requests/frmPrintOpt.h"
#include "requests/frmStaffPlus.h"
#include "security/DeclaredRights.h"
#include "support/Controls.h"
#include "support/MainWindowFixture.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>

#include <algorithm>
#include <functional>

using namespace brv;
using namespace brv::test;

namespace {

class AdministrationButtons : public MainWindowFixture {
protected:
    AdministrationPage& admin() { return *window->tabPageAdministration; }
    // The bold buttons of the column, by object name.
    QStringList bold() {
        QStringList names;
        // Searches the whole tab, pages included, and keeps the buttons whose names begin with
        // "cmd". Comparing the result with a single name therefore also shows that no other such
        // button is bold.
        for (QPushButton* b : admin().findChildren<QPushButton*>())
            if (b->font().bold() && (b->objectName().startsWith("cmd"))) names << b->objectName();
        return names;
    }
};

} // namespace

// Each of the four buttons is pressed by four users. Administrators and restricted users get
// through without the digit; for an ordinary user the digit decides.
TEST_F(AdministrationButtons, EachWindowButtonByUserKindAndRight) {
    for (const char* name : {"frmStaffPlus", "frmConfigOpt", "frmPrintOpt", "frmInterfaceOpt"}) standIn(name);
    load();
    ASSERT_FALSE(admin().cmdStaff->isHidden());
    ASSERT_FALSE(admin().cmdPrintOpt->isHidden());
    const QString general = "You are not authorized to use this Administration feature.";
    struct Button {
        // Pointers to members, so that a row names a button and its handler without an object;
        // they are applied to admin() in the loop.
        QPushButton* AdministrationPage::*button;
        void (AdministrationPage::*click)();
        // Counted from 1, so the index into the rights text is one less.
        int position;
        QString refusal;
        QString window;
        // A modal window needs a handler queued to close it; the print options are shown without
        // waiting and stay open after the press.
        bool modal;
    } buttons[] = {
        {&AdministrationPage::cmdStaff, &AdministrationPage::cmdStaff_Click, 5,
         "You are not authorized to Maintain Staff Information.", "frmStaffPlus", true},
        {&AdministrationPage::cmdConfigOpt, &AdministrationPage::cmdConfigOpt_Click, 10, general, "frmConfigOpt", true},
        {&AdministrationPage::cmdPrintOpt, &AdministrationPage::cmdPrintOpt_Click, 11, general, "frmPrintOpt", false},
        {&AdministrationPage::cmdInterOpt, &AdministrationPage::cmdInterOpt_Click, 12, general, "frmInterfaceOpt", true},
    };
    struct Who {
        Kind kind;
        bool granted; // the position is set in the rights
        bool opens;
    } users[] = {
        {Kind::Admin, false, true},
        {Kind::Restricted, false, true},
        {Kind::User, true, true},
        {Kind::User, false, false},
    };
    int n = 0;
    for (const Button& b : buttons) {
        for (const Who& who : users) {
            // All other digits are 1, so a refusal can come from the tested position alone. For
            // the staff window, position 5, the refused user has "111101111111111". It also leaves
            // position 7 set, which page 5 needs when it is chosen as the starting point below.
            QString rights(15, '1');
            rights[b.position - 1] = who.granted ? '1' : '0';
            const QString id = QString::number(++n);
            logOn(addStaff("U" + id, "User " + id, "U" + id, who.kind, {{"Administration", rights}}));
            // Another button was the bold one before.
            admin().cmdSelect_Click(5);
            ui->messages.clear();
            ui->windowsShown.clear();
            // Queued only when a window will be waited for. After a refusal the handler would
            // remain and be used up by a later press.
            if (who.opens && b.modal) ui->modalHandlers.push_back(accept);
            // Cleared so that a valid time afterwards can only have been set by this press.
            App().LastActivityTime = {};
            (admin().*b.click)();
            QPushButton* pressed = admin().*b.button;
            const std::string label = b.window.toStdString() + " user " + id.toStdString();
            if (!who.opens) {
                EXPECT_EQ(ui->texts(), QStringList{b.refusal}) << label;
                EXPECT_TRUE(openings.empty()) << label;
                // The button made bold by the earlier choice of page 5 must keep its mark, so the
                // right has to be checked before the mark is moved.
                EXPECT_EQ(bold(), QStringList{"cmdSelect(5)"}) << label << " a refusal changes nothing";
                continue;
            }
            EXPECT_TRUE(ui->messages.empty()) << label << ui->texts().join("|").toStdString();
            ASSERT_EQ(opened(), QStringList{b.window}) << label;
            EXPECT_EQ(openings[0].owner, "frmSearch");
            EXPECT_EQ(bold(), QStringList{pressed->objectName()}) << label;
            EXPECT_EQ(admin().shownPage(), 5) << "the page stays";
            if (!b.modal) {
                EXPECT_EQ(ui->windowsShown, std::vector<QString>{b.window}) << "without waiting";
                EXPECT_FALSE(App().LastActivityTime.isValid());
                // The window is still open at this point. It is deleted so that the next user's
                // press opens a new one instead of bringing this one forward.
                delete Launcher::openWindow(b.window);
            } else {
                // The staff and configuration windows stamp the activity when they close.
                EXPECT_EQ(App().LastActivityTime.isValid(), b.position == 5 || b.position == 10) << label;
            }
        }
    }
}

// Every page is seeded with something to list, so that an empty page after a refusal and a filled
// one after success can be told apart.
TEST_F(AdministrationButtons, EachMaintenancePageButtonByUserKindAndRight) {
    // What each page's preparation lists.
    ContactSeed(conn).keyword("Spa");
    // Only "Dinner" gets a design row, so both categories are listed but it alone is offered for
    // cloning.
    const qint32 dinner = qint32(conn->insert("LogType", "LogTypeID", {{"LogType", "Dinner"}}));
    conn->insert("LogType", "LogTypeID", {{"LogType", "Limousine"}});
    conn->insert("DEDesign", "DesignID", {{"LogTypeID", dinner}, {"LabelText", "Table"}});
    ProfileSeed(conn).indicatorType("Room Number", {{"SequenceNo", 5}});
    EventSeed(conn).type("Theatre");
    EventSeed(conn).type("Holiday", 1);  // reserved: not maintained
    setOption(opt::MapCity, QString("Springfield"));
    setOption(opt::MapState, QString("IL"));
    load();
    EXPECT_FALSE(admin().cmdSelect[1]->isHidden());
    EXPECT_FALSE(admin().cmdSelect[7]->isHidden()) << "the map's page, offered by the start-up";
    // Reads what a page currently holds, in the order shown, without preparing it. It therefore
    // tells whether the press filled the page.
    auto listed = [&](int page) {
        QStringList items;
        if (page == 0)
            for (int r = 0; r < admin().findChild<AdminKeywordsPage*>()->lvwKeywords->count(); ++r) items << admin().findChild<AdminKeywordsPage*>()->lvwKeywords->item(r)->text();
        if (page == 1)
            for (int r = 0; r < admin().findChild<AdminEventTypesPage*>()->lvwEventTypes->count(); ++r)
                items << admin().findChild<AdminEventTypesPage*>()->lvwEventTypes->item(r)->text();
        // Two controls go into one result; the prefix keeps the categories offered for cloning
        // apart from those in the list.
        if (page == 2) {
            for (int r = 0; r < admin().findChild<AdminCategoriesPage*>()->lstCategories->count(); ++r)
                items << admin().findChild<AdminCategoriesPage*>()->lstCategories->item(r)->text();
            for (int i = 0; i < admin().findChild<AdminCategoriesPage*>()->cboTextDefinitions->count(); ++i)
                items << "clone " + admin().findChild<AdminCategoriesPage*>()->cboTextDefinitions->itemText(i);
        }
        if (page == 3)
            for (int r = 0; r < admin().findChild<AdminIndicatorsPage*>()->lvwPrefTypes->count(); ++r)
                items << admin().findChild<AdminIndicatorsPage*>()->lvwPrefTypes->item(r)->text();
        // Empty boxes are left out, so a map page that was not prepared gives an empty result like
        // the other pages.
        if (page == 7)
            for (const char* box : {"txtCity1", "txtState1", "txtCity2", "txtState2"})
                if (const QString text = control<QLineEdit>(admin(), box)->text(); !text.isEmpty()) items << text;
        return items;
    };
    // The map's city and state are expected twice, since both pairs of boxes start from the same
    // two options.
    const std::map<int, QStringList> prepared = {{0, {"Spa"}},
                                                 {1, {"Theatre"}},
                                                 {2, {"Dinner", "Limousine", "clone Dinner"}},
                                                 {3, {"0005 - Room Number"}},
                                                 {7, {"Springfield", "IL", "Springfield", "IL"}}};
    struct Who {
        Kind kind;
        bool granted;  // the page's position is set in the rights
        bool opens;
    } users[] = {{Kind::Admin, false, true}, {Kind::Restricted, false, true}, {Kind::User, true, true}, {Kind::User, false, false}};
    int n = 0;
    for (const auto& [page, items] : prepared) {
        for (const Who& who : users) {
            QString rights(15, '1');
            // Pages 0 to 3 need positions 1 to 4, the map (7) position 9.
            rights[page < 4 ? page : page + 1] = who.granted ? '1' : '0';
            const QString id = QString::number(++n);
            logOn(addStaff("U" + id, "User " + id, "U" + id, who.kind, {{"Administration", rights}}));
            // Page 5 depends on index 6, which no tested page changes, so every user can start
            // from here. It gives a refusal a page and a bold button to leave untouched.
            admin().cmdSelect_Click(5);
            ui->messages.clear();
            App().LastActivityTime = {};
            admin().cmdSelect_Click(page);
            const std::string label = "page " + std::to_string(page) + " user " + id.toStdString();
            if (!who.opens) {
                EXPECT_EQ(ui->texts(), QStringList{"You are not authorized to use this Administration feature."}) << label;
                EXPECT_EQ(admin().shownPage(), 5) << label;
                EXPECT_EQ(bold(), QStringList{"cmdSelect(5)"}) << label;
                // The three users before had this page filled, so the check also shows that
                // nothing of theirs is still there.
                EXPECT_TRUE(listed(page).isEmpty()) << label << " nothing is read";
                continue;
            }
            EXPECT_TRUE(ui->messages.empty()) << label << ui->texts().join("|").toStdString();
            EXPECT_EQ(admin().shownPage(), page) << label;
            EXPECT_EQ(bold(), QStringList{QString("cmdSelect(%1)").arg(page)}) << label;
            EXPECT_EQ(listed(page), items) << label;
            // Choosing a page counts as activity: the time was cleared before the press and must
            // be set after it.
            EXPECT_TRUE(App().LastActivityTime.isValid()) << label;
        }
    }
}

TEST_F(AdministrationButtons, AButtonIsOfferedOnlyWhileItsWindowIsRegistered) {
    // Taken out before load, because that is when the buttons' visibility is first worked out.
    Launcher::remove(win::frmStaffPlus);
    Launcher::remove(win::frmPrintOpt);
    Launcher::remove(win::frmInterfaceOpt);
    load();
    logOn(addStaff("ADA", "Ada Admin", "AA", Kind::Admin));
    // The configuration window is still registered.
    EXPECT_TRUE(admin().cmdStaff->isHidden());
    EXPECT_FALSE(admin().cmdConfigOpt->isHidden());
    EXPECT_TRUE(admin().cmdPrintOpt->isHidden());
    EXPECT_TRUE(admin().cmdInterOpt->isHidden());
    // The handler is called although its button is hidden. With no window registered it must do
    // nothing, even for an administrator.
    admin().cmdStaff_Click();
    // The logon is itself a modal dialog and accounts for the one entry.
    EXPECT_TRUE(ui->modalsShown.size() == 1) << "only the logon";

    for (const char* name : {"frmStaffPlus", "frmPrintOpt", "frmInterfaceOpt"}) standIn(name);
    // The registrations have changed since load; this brings the buttons into line with them.
    window->ApplyOffered();
    for (QPushButton* b : {admin().cmdStaff, admin().cmdConfigOpt, admin().cmdPrintOpt, admin().cmdInterOpt})
        EXPECT_FALSE(b->isHidden()) << b->objectName().toStdString();
    // The column: the first four pages, the staff window, the next four pages, the options;
    // every page is built.
    for (int i : {0, 1, 2, 3, 4, 5, 6, 7}) EXPECT_FALSE(admin().cmdSelect[size_t(i)]->isHidden()) << i;
}

TEST_F(AdministrationButtons, TheInterfaceOptionsButtonShowsAndOpensTheWindow) {
    load();
    logOn(addStaff("ADA", "Ada Admin", "AA", Kind::Admin));
    ASSERT_FALSE(admin().cmdInterOpt->isHidden());
    EXPECT_EQ(admin().cmdInterOpt->text(), "Interface Options");
    QStringList tabs;
    QString title;
    // The dialog is examined while it is being shown, since the handler is where the test gets
    // hold of it. Returning Rejected closes it without accepting anything.
    ui->modalHandlers.push_back([&](QDialog* d) {
        title = d->windowTitle();
        // If the tab bar is not found, the list stays empty and the comparison below fails without
        // a null pointer being used.
        if (auto* bar = d->findChild<QTabBar*>("tbsTab"))
            for (int i = 0; i < bar->count(); ++i) tabs << bar->tabText(i);
        return int(QDialog::Rejected);
    });
    admin().cmdInterOpt_Click();
    // A handler is taken from the queue when a modal dialog is shown, so an empty queue proves
    // that the window came up that way.
    EXPECT_TRUE(ui->modalHandlers.empty()) << "shown modally";
    EXPECT_EQ(title, "Interface Options");
    EXPECT_EQ(tabs, (QStringList{"Setup Open Table Interface", "Import Open Table Restaurant List", "Interface Field Mapping",
                                 "PMS Interface", "Vertlinc Interface", "ODS Limo Interface"}));
    EXPECT_TRUE(bold().contains("cmdInterOpt"));
    EXPECT_TRUE(ui->messages.empty()) << ui->texts().join("|").toStdString();
}

TEST_F(AdministrationButtons, ThePrintOptionsOpenOnceAndCloseAtTheLogoff) {
    load();
    logOn(addStaff("ADA", "Ada Admin", "AA", Kind::Admin));
    ASSERT_FALSE(admin().cmdPrintOpt->isHidden());
    admin().cmdPrintOpt_Click();
    // QPointer turns null when the window is deleted, so it can still be asked after the log-off;
    // a plain pointer would dangle.
    QPointer<QWidget> shown = Launcher::openWindow(win::frmPrintOpt);
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->metaObject()->className(), std::string("brv::frmPrintOpt"));
    EXPECT_EQ(ui->windowsShown, std::vector<QString>{"frmPrintOpt"});
    shown->show();  // as the desk's own service shows it
    EXPECT_TRUE(bold().contains("cmdPrintOpt"));
    // A second press brings the same window forward.
    admin().cmdPrintOpt_Click();
    EXPECT_EQ(Launcher::openWindow(win::frmPrintOpt), shown.data());
    // Still one entry after two presses, so the second did not show the window anew.
    EXPECT_EQ(ui->windowsShown.size(), 1u);
    window->CommandBarMain_Execute(cmd::Logoff);
    // A deletion asked for with deleteLater waits for the event loop, which is not running between
    // these lines. Sending the pending events carries it out before the checks.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Either end is accepted, deleted or merely hidden, but the launcher must no longer know the
    // window.
    EXPECT_TRUE(!shown || !shown->isVisible());
    EXPECT_EQ(Launcher::openWindow(win::frmPrintOpt), nullptr);
}

TEST_F(AdministrationButtons, TheLogOffSkipsOnlyTheStaffButtonsCheck) {
    standIn("frmStaffPlus");
    standIn("frmConfigOpt");
    load();
    // All fifteen positions are 0, so without the flag neither window could be opened by this
    // user.
    logOn(addStaff("SAM", "Sam User", "SU", Kind::User, {{"Administration", QString(15, '0')}}));
    window->SkipAdminRightCheck = true;
    // One handler is enough, because only the staff window is expected to open; the configuration
    // button is refused before a window is shown.
    ui->modalHandlers.push_back(accept);
    admin().cmdStaff_Click();
    admin().cmdConfigOpt_Click();
    // Put back before the checks, so the flag covers just the two presses.
    window->SkipAdminRightCheck = false;
    EXPECT_EQ(opened(), QStringList{"frmStaffPlus"});
    EXPECT_EQ(ui->texts(), QStringList{"You are not authorized to use this Administration feature."});
}

// The tab looks for the first page whose position is set, in page order. "001000000000000" gives
// page 2, and "000001000000000" gives page 4, because position 5 is passed over as belonging to
// the staff window.
TEST_F(AdministrationButtons, TheTabOpensOnTheFirstPageTheUserMayUse) {
    load();
    struct Case {
        Kind kind;
        QString rights;
        int page;     // -1: none is opened
        // Compared with AdminPageShown, which is expected to be true only where the first page,
        // number 0, is the one opened.
        bool kept;    // the page holds for the logon
    } cases[] = {
        {Kind::Admin, "", 0, true},
        {Kind::User, "100000000000000", 0, true},
        {Kind::User, "001000000000000", 2, false},
        {Kind::User, "000001000000000", 4, false},
        {Kind::User, "000000100000000", 5, false},
        {Kind::User, "000000010000000", 6, false},
        {Kind::User, "000010000000000", -1, false}, // the staff window's position opens no page
    };
    int n = 0;
    for (const Case& c : cases) {
        const QString id = QString::number(++n);
        logOn(addStaff("U" + id, "User " + id, "U" + id, c.kind, {{"Administration", c.rights}, {"Tabs", "1111111"}}));
        ASSERT_EQ(window->tabControlMain->currentIndex(), 0) << "each logon starts on Contacts";
        ASSERT_TRUE(window->tabControlMain->selectItem(6)) << n;
        // The log-off left the first page shown, reset without a check; a user without any
        // page keeps that (empty) page.
        EXPECT_EQ(admin().shownPage(), c.page < 0 ? 0 : c.page) << n;
        EXPECT_EQ(admin().AdminPageShown, c.kept) << n;
        // With -1 there is no button to look at, and the cast to size_t would turn it into a huge
        // index.
        if (c.page >= 0) {
            EXPECT_TRUE(admin().cmdSelect[size_t(c.page)]->font().bold()) << n;
        }
        // The search for a page must stay silent: pages the user may not use are passed over
        // without a refusal.
        EXPECT_TRUE(ui->messages.empty()) << n << ui->texts().join("|").toStdString();
    }
}

TEST_F(AdministrationButtons, AnAreasPageTakesItsPlaceWithItsCaptionRightAndContent) {
    // The map's page, as its area registers it; a page for a place of the main window's own
    // pages is not taken.
    const auto map = standInAdminPage(AdminPage::Map, "Create Your Own Map");
    // The whiteboard's place belongs to the main window, so this registration must change neither
    // the caption nor receive any call. Its counter is checked further down.
    const auto intruder = standInAdminPage(AdminPage::Whiteboard, "Not the Whiteboard");
    load();
    EXPECT_FALSE(admin().cmdSelect[7]->isHidden());
    EXPECT_EQ(admin().cmdSelect[7]->text(), "Create Your Own Map");
    EXPECT_EQ(admin().cmdSelect[4]->text(), "Concierge Whiteboard");
    // The page widgets are named from 1 and the buttons from 0, so button 7 belongs to the page
    // named with 8.
    auto* page = admin().findChild<QWidget*>("tabControlPageAdmin(8)");
    ASSERT_TRUE(page);
    // The stand-in has no meta-object of its own, so findChild<StandInPage*> would take any widget.
    const auto children = page->findChildren<QWidget*>();
    EXPECT_TRUE(std::any_of(children.begin(), children.end(), [](QWidget* w) { return dynamic_cast<StandInPage*>(w); }));
    QStringList headings;
    for (QLabel* l : page->findChildren<QLabel*>()) headings << l->text();
    EXPECT_TRUE(headings.contains("Create Your Own Map")) << headings.join("|").toStdString();

    // Its own right: the first page of a user who holds position 9 alone, chosen and read.
    const qint32 sam = addStaff("SAM", "Sam User", "SU", Kind::User, {{"Administration", "000000001"}, {"Tabs", "1111111"}});
    // Sam's rights end after nine digits, with the ninth as the only 1. The map is therefore the
    // first page he may use, and selecting the tab goes straight to it.
    logOn(sam);
    ASSERT_TRUE(window->tabControlMain->selectItem(6));
    EXPECT_EQ(admin().shownPage(), 7);
    EXPECT_EQ(bold(), QStringList{"cmdSelect(7)"});
    // Exactly once: opening the tab on this page must not prepare it a second time.
    EXPECT_EQ(map->chosen, 1);
    EXPECT_EQ(intruder->chosen, 0);

    // Refused without it: nothing changes and nothing is read.
    execute("UPDATE VodezodizEver SET Administration = '100000000' WHERE ConciergeID = ?", {sam});
    // The rights were changed in the database while Sam is logged on. They count from the next
    // press, without a new logon: position 1 now opens page 0, and page 7 is refused.
    admin().cmdSelect_Click(0);
    admin().cmdSelect_Click(7);
    EXPECT_EQ(ui->texts(), QStringList{"You are not authorized to use this Administration feature."});
    EXPECT_EQ(admin().shownPage(), 0);
    EXPECT_EQ(map->chosen, 1);

    // The log-off empties it with the main window's own pages.
    const int emptied = map->emptied;
    // The number of earlier emptyings does not matter, because the counter is compared with its
    // value just before this call.
    window->session.Logon(false);
    EXPECT_EQ(map->emptied, emptied + 1);
}

TEST_F(AdministrationButtons, TheAreasRegisterTheirPagesAtTheirPlaces) {
    // Each area's install registers its page; the main window places it under its button.
    load();
    struct Case {
        AdminPage place;
        QString caption;
        Right right;
        // Looks for the area's own page class beneath the placed widget; the pointer found, or
        // null, becomes the answer.
        std::function<bool(QWidget*)> isTheAreasPage;
    } cases[] = {
        {AdminPage::Keywords, "Contact List Keywords", right::administration::MaintainContactKeywords,
         [](QWidget* p) { return p->findChild<AdminKeywordsPage*>(); }},
        {AdminPage::EventTypes, "Event Types", right::administration::MaintainEventTypes,
         [](QWidget* p) { return p->findChild<AdminEventTypesPage*>(); }},
        {AdminPage::Categories, "Logbook Categories", right::administration::MaintainLogbookCategories,
         [](QWidget* p) { return p->findChild<AdminCategoriesPage*>(); }},
        {AdminPage::Indicators, "Profile Indicators", right::administration::MaintainProfileIndicators,
         [](QWidget* p) { return p->findChild<AdminIndicatorsPage*>(); }},
        {AdminPage::Map, "Create Your Own Map", right::administration::CreateYourOwnMap,
         [](QWidget* p) { return p->findChild<AdminMapPage*>(); }},
    };
    for (const Case& c : cases) {
        const int place = AdminPageNumber(c.place);
        const auto page = FindAdminPage(c.place);
        // The result is dereferenced in the next lines, so a place without a registered page has
        // to end the test here.
        ASSERT_TRUE(page) << place;
        EXPECT_EQ(page->caption, c.caption);
        // Turns the page's place into its position and that back into the declared right. For the
        // map this is position 9, so a shift in either numbering would show up here.
        EXPECT_EQ(RightAt(RightsArea::Administration, AdminPageRightPosition(c.place)), c.right) << place;
        EXPECT_EQ(admin().cmdSelect[size_t(place)]->text(), c.caption);
        // Caption and right could be correct with the wrong content beneath them, so the widget
        // placed at this number is checked as well.
        EXPECT_TRUE(c.isTheAreasPage(admin().adminPages[size_t(place)])) << place;
    }
}
