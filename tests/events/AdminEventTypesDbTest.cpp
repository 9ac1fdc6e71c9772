// The Administration tab's event types page: add, replace onto an existing and a new type,
// the refusals, and the delete that the count refuses; the Events tab's filter follows.
#include "events/AdminEventTypesPageUi.h"
#include "events/EventSeed.h"
#include "events/EventsPageUi.h"
#include "mainwindow/AdministrationPageUi.h"
#include "support/MainWindowFixture.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

using namespace brv;
using namespace brv::test;

class AdminEventTypes : public MainWindowFixture {
protected:
    void SetUp() override {
        MainWindowFixture::SetUp();
        EventSeed seed(conn);
        seed.type("Theatre");
        seed.type("Concert");
        for (const char* name : {"Hamlet", "Macbeth"}) seed.event(name, "2027/01/01", {{"EventType", "Theatre"}});
        load();
        logOn(addStaff("ADA", "Ada Admin", "AA", Kind::Admin));
        window->tabPageAdministration->cmdSelect_Click(1);
    }
    AdminEventTypesPage& page() { return *window->tabPageAdministration->findChild<AdminEventTypesPage*>(); }
    QStringList listed() {
        QStringList items;
        for (int r = 0; r < page().lvwEventTypes->count(); ++r) items << page().lvwEventTypes->item(r)->text();
        return items;
    }
};

TEST_F(AdminEventTypes, AddReplaceAndDelete) {
    EXPECT_EQ(listed(), QStringList({"Concert", "Theatre"}));
    page().txtType->setText("Concert");
    page().cmdAddType_Click();
    EXPECT_EQ(ui->last().text, "The Event Type already exists in the list of available types.");
    page().txtType->setText("Sports");
    page().cmdAddType_Click();
    EXPECT_EQ(listed(), QStringList({"Concert", "Sports", "Theatre"}));
    EXPECT_EQ(tabPage<EventsPage>(MainList::Events)->cboEventType->count(), 3);

    // Delete a type in use: the panel shows the count and nothing goes.
    page().lvwEventTypes_ItemClick(2);
    page().cmdDeleteType_Click();
    EXPECT_FALSE(page().picTypeMessage->isHidden());
    EXPECT_EQ(page().lblTypeCount->text(), "2");
    EXPECT_EQ(listed().size(), 3);

    // Replace it by a name differing only in case: refused; by a new name: moved.
    page().txtReplaceType->setText("THEATRE");
    EXPECT_EQ(page().cmdAddType->text(), "Replace");
    page().cmdAddType_Click();
    EXPECT_EQ(ui->last().text, "The Event Type already exists in the list of available types.");
    page().txtReplaceType->setText("Drama");
    page().cmdAddType_Click();
    EXPECT_EQ(listed(), QStringList({"Concert", "Drama", "Sports"}));
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Event WHERE EventType = 'Drama'").toInt(), 2);
    EXPECT_EQ(page().cmdAddType->text(), "Add Type");

    // A type no event uses goes after the question.
    page().lvwEventTypes_ItemClick(2);
    ui->answers.push_back(vb::vbYes);
    page().cmdDeleteType_Click();
    EXPECT_EQ(ui->last().text, "Press <Yes> to DELETE this Event Type.\rPress <No> if you DO NOT wish to delete.");
    EXPECT_EQ(listed(), QStringList({"Concert", "Drama"}));
    page().cmdDeleteType_Click();
    EXPECT_EQ(ui->last().text, "Please select an Event Type to delete from the Event Types list.");
    EXPECT_EQ(ui->last().title, "Selection Needed");
}
