// The main window of a program that links only some areas: it places the tabs those areas
// register, in the desk's order, and each tab keeps the right of its list, not of its place.
#include "mainwindow/MainTabControlUi.h"
#include "requests/MainList.h"
#include "requests/MainTabsUi.h"
#include "support/MainWindowFixture.h"

#include <QStringList>

using namespace brv;
using namespace brv::test;

class MainWindowOfItsAreas : public MainWindowFixture {};

TEST_F(MainWindowOfItsAreas, OnlyTheLinkedAreasTabsArePlaced) {
    frmSearch& w = load();
    QStringList captions;
    for (int i = 0; i < w.tabControlMain->count(); ++i) captions << w.tabControlMain->caption(i);
    // This program links neither the events' windows nor the profiles'.
    EXPECT_EQ(captions, (QStringList{"Contacts", "Logbook", "Messages", "Others", "Administration"}));
    EXPECT_EQ(w.tab(MainList::Events), nullptr);
    EXPECT_EQ(w.placeOf(MainList::Profiles), -1);
    EXPECT_EQ(w.listAt(1), MainList::Logbook);
    EXPECT_FALSE(w.selectTab(MainList::Events));
}

TEST_F(MainWindowOfItsAreas, ATabKeepsTheRightOfItsList) {
    frmSearch& w = load();
    // The "Tabs" rights by the lists' positions: the logbook's third, the messages' fourth.
    logOn(addStaff("SAM", "Sam User", "SU", Kind::User, {{"Tabs", "1010000"}}));
    ASSERT_EQ(w.listAt(1), MainList::Logbook);
    EXPECT_TRUE(w.tabControlMain->selectItem(1));
    EXPECT_EQ(CurrentMainList(), MainList::Logbook);
    ui->messages.clear();
    EXPECT_FALSE(w.tabControlMain->selectItem(w.placeOf(MainList::Messages)));
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_EQ(ui->messages[0].text, "You are not authorized to access this tab.");
    EXPECT_EQ(CurrentMainList(), MainList::Logbook);
}
