// The main window's printed contact and event lists carry the words of their own list's
// search under their title, whatever another tab searched since, as their PDF shows.
#include "app/AppState.h"
#include "app/UserState.h"
#include "contacts/ContactSeed.h"
#include "events/EventSeed.h"
#include "contacts/ContactsPageUi.h"
#include "events/EventsPageUi.h"
#include "logbook/LogbookPageUi.h"
#include "mainwindow/MainTabControlUi.h"
#include "platform/FlexGrid.h"
#include "printing/PrintWindowUi.h"
#include "support/MainWindowFixture.h"
#include "support/PrintCapture.h"

#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QRegularExpression>

using namespace brv;
using namespace brv::test;

namespace {

// Seeds contacts and events, searches each tab, and reads the printed lists back as text. The
// searches for contacts, events and the logbook run first and the printing follows, so each print
// happens after other tabs have searched. PrintMain prints the tab on show, so a tab must be
// selected before its list is printed. The text comes from the PDF that the print window writes
// into the work folder.
class ListPrintSubtitles : public MainWindowFixture {
protected:
    void SetUp() override {
        MainWindowFixture::SetUp();
        App().WorkFolder = home.path() + "/Work/";
        QDir().mkpath(App().WorkFolder);
        ContactSeed contacts(conn);
        contacts.contact("Smith & Sons Deli", {{"City", "Boston"}, {"CommissionType", "0"}});
        contacts.contact("Smithfield Grill", {{"City", "Boston"}, {"CommissionType", "0"}});
        contacts.contact("Smith Gallery", {{"City", "Salem"}, {"CommissionType", "0"}});
        EventSeed events(conn);
        events.type("Concert");
        events.type("Theatre");
        events.event("Jazz Night | Late %d", "2027/01/15", {{"EventType", "Concert"}});
        events.event("Jazz Brunch", "2027/01/16", {{"EventType", "Theatre"}});
        load();
        logOn(addStaff("ADMIN2", "Ann Porter", "AP", Kind::Admin, {{"Tabs", QString(8, '1')}}));
    }

    // Prints the list of the tab on show to "<caption>.pdf" and gives its text.
    QString printList(const QString& caption) {
        // Queued before PrintMain, because the handler runs while the print window is up. The
        // check is an EXPECT with its own null guard, since a fatal ASSERT cannot return from a
        // lambda that gives an int.
        ui->modalHandlers.push_back([](QDialog* d) {
            auto* w = qobject_cast<PrintWindowBase*>(d);
            EXPECT_TRUE(w);
            if (w) w->cmdPDF_Click(0);
            return 0;
        });
        window->PrintMain();
        // The layout option keeps a title on its own line, which the patterns anchored at both
        // ends rely on; the final dash sends the text to standard output.
        return RunTool("pdftotext", {"-layout", QDir(App().WorkFolder).filePath(caption + ".pdf"), "-"});
    }
};

} // namespace

TEST_F(ListPrintSubtitles, EachListPrintsTheWordsOfItsOwnSearch) {
    ASSERT_TRUE(window->tabControlMain->selectItem(0));
    ContactsPage& contacts = *tabPage<ContactsPage>(MainList::Contacts);
    contacts.selectByChanged(10);
    contacts.txtSelect0->setText("Smith");
    contacts.cboCityNames->setCurrentIndex(contacts.cboCityNames->findText("Boston"));
    // findText gives -1 for a missing city, which would clear the choice and search without it.
    ASSERT_GE(contacts.cboCityNames->currentIndex(), 0);
    contacts.search();
    // One heading row and the two Boston matches; Smith Gallery is in Salem.
    ASSERT_EQ(contacts.grdSearch0->rows(), 3);

    ASSERT_TRUE(window->tabControlMain->selectItem(1));
    EventsPage& events = *tabPage<EventsPage>(MainList::Events);
    tabPage<EventsPage>(MainList::Events)->optAccess_Click(21);
    events.txtEventSearch->setText("Jazz");
    events.cboEventType->setCurrentIndex(events.cboEventType->findText("Concert"));
    tabPage<EventsPage>(MainList::Events)->pbSearch_Click();
    // Heading and one match: Jazz Brunch fits the text but is of type Theatre.
    ASSERT_EQ(events.grdSearch1->rows(), 2);

    // The logbook's search of today's open entries describes the logbook's list alone.
    ASSERT_TRUE(window->tabControlMain->selectItem(2));
    tabPage<LogbookPage>(MainList::Logbook)->cmdGetToday_Click();
    // Makes sure other words really were set, or the later check for their absence would prove
    // nothing.
    ASSERT_TRUE(tabPage<LogbookPage>(MainList::Logbook)->SelectionDescription.startsWith("Where Status is Open"));

    ASSERT_TRUE(window->tabControlMain->selectItem(0));
    ExpectLinesMatch(printList("Contact List"),
                     {"^\\s*Concierge Contact List\\s*$",
                      "^\\s*Where Primary Name contains Smith And City is Boston, Sorted by Rank and Name\\s*$",
                      "Smith & Sons Deli", "Smithfield Grill"},
                     "contacts");
    ASSERT_TRUE(window->tabControlMain->selectItem(1));
    const QString eventsPdf = printList("Event List");
    // The bar is escaped in the pattern; bare, it would mean either half and accept a cut-off
    // name.
    ExpectLinesMatch(eventsPdf,
                     {"^\\s*Concierge Event List\\s*$", "^\\s*Where Event Name contains Jazz And EventType is Concert\\s*$",
                      "Jazz Night \\| Late %d"},
                     "events");
    EXPECT_FALSE(eventsPdf.contains("Status is Open"));

    // Every contact: its own words.
    ASSERT_TRUE(window->tabControlMain->selectItem(0));
    contacts.selectByChanged(14);
    // Drops the Boston choice left from the first search.
    contacts.cboCityNames->setCurrentIndex(-1);
    contacts.search();
    // Smith Gallery was not in the first contact list, so finding it shows that the new list was
    // printed.
    ExpectLinesMatch(printList("Contact List"), {"^\\s*Where All Contacts Have Been Selected\\s*$", "Smith Gallery"},
                     "every contact");
}
