// The contacts tab: its search and count guard, "Select by", the sort, the city or area
// filter, the CSV extract, the contacts import, the guest list and the dialer's items.
#include "app/AppState.h"
#include "app/HandoverState.h"
#include "app/UserState.h"
#include "contacts/ContactDocs.h"
#include "contacts/ContactSeed.h"
#include "contacts/ContactStore.h"
#include "contacts/Keywords.h"
#include "contacts/ContactsPageUi.h"
#include "mainwindow/MainTabControlUi.h"
#include "platform/FlexGrid.h"
#include "requests/ContactPrints.h"
#include "requests/MainWindowListsUi.h"
#include "requests/frmContactForm.h"
#include "support/AppSeed.h"
#include "support/MainWindowFixture.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>

using namespace brv;
using namespace brv::test;

class ContactsTab : public MainWindowFixture {
protected:
    // Null until SetUp has called load(), and never deleted here.
    ContactsPage* page = nullptr;

    void SetUp() override {
        MainWindowFixture::SetUp();
        // The work folder lies under the test's home, so the extract is written there. The closing
        // slash matters because file names are appended to it directly.
        App().WorkFolder = home.path() + "/Work/";
        QDir().mkpath(App().WorkFolder);
        load();
        page = tabPage<ContactsPage>(MainList::Contacts);
        standIn("frmPrintObj");
        standIn("frmPrintLH");
        standIn("frmLogbook");
    }
    // The area is kept in DocumentLink, the guest list mark in Commissionable and the language in
    // CommissionType. Returns the new contact's ID.
    qint32 addContact(const QString& name, const QString& keywords, const QString& city, bool guestList = false,
                      const QString& area = {}) {
        ContactRecord c;
        c.ContactName = name;
        c.KeywordSet = keywords;
        c.City = city;
        c.DocumentLink = area;
        c.Commissionable = guestList;
        c.CommissionType = "0";
        return InsertContact(c, App().User);
    }
    // Logs on a new staff member of the kind; by default with the right to search contacts only.
    void logOnAs(Kind kind, const QString& contactRights = QString(12, '0') + "1") {
        // The counter gives each person a different ID, name and initials (USER1, D1, then USER2,
        // D2), so one test can log on several.
        const QString n = QString::number(++staffMade);
        logOn(addStaff("USER" + n, "Desk User " + n, "D" + n, kind, {{"Tabs", QString(8, '1')}, {"Contacts", contactRights}}));
    }
    int staffMade = 0;
    // Reads the names in grid order from row 1, as row 0 is the heading; an empty list gives an
    // empty result.
    QStringList listed() {
        QStringList names;
        for (int r = 1; r < page->grdSearch0->rows(); ++r) names << page->grdSearch0->textMatrix(r, 0);
        return names;
    }
    QString statusPane() { return window->statusPanes[0]->text(); }
};

TEST_F(ContactsTab, SearchSortAndTheCountGuard) {
    logOnAs(Kind::Admin);
    addContact("Zoo", "Family", "Boston");
    addContact("Aquarium", "Family", "Boston");
    // This choice lists contacts without asking for an entry, so the label is blank and the box
    // hidden. Visibility is asked relative to the page because the window itself has not been
    // shown.
    page->selectByChanged(14);
    EXPECT_EQ(page->lblSelect0->text(), "");
    EXPECT_FALSE(page->txtSelect0->isVisibleTo(page));
    page->search();
    EXPECT_EQ(listed(), QStringList({"Aquarium", "Zoo"}));  // both ranked in the middle: by name
    EXPECT_EQ(statusPane(), "2 Entries were selected");
    EXPECT_TRUE(page->cmdContactCSV->isEnabled());
    EXPECT_EQ(window->lblContactID->text(), "0");

    // A new sort order searches again and relabels column 5 for "Last Updated".
    page->cboContactSort->setCurrentIndex(6);
    page->cboContactSort_Click();
    EXPECT_EQ(tabPage<ContactsPage>(MainList::Contacts)->SortCode, 17);
    EXPECT_EQ(page->grdSearch0->textMatrix(0, 5), "Last Updated");
    EXPECT_EQ(listed().size(), 2);
    page->cboContactSort->setCurrentIndex(1);
    // Leaves only the heading. The new sort code must still be kept for the next search.
    MainWindowLists::ClearCurrentList();
    page->cboContactSort_Click();  // an empty list is not searched
    EXPECT_EQ(tabPage<ContactsPage>(MainList::Contacts)->SortCode, 11);
    EXPECT_EQ(page->grdSearch0->rows(), 1);

    // More than 1000 unfiltered contacts are listed on request, more than 2000 never.
    db::inTransaction(*conn, [&] {
        // With the two contacts above this makes 1001, the first count that brings up the
        // question. One transaction covers all the inserts.
        for (int i = 0; i < 999; ++i) ContactSeed(conn).contact("Bulk", {{"KeywordSet", "Bulk"}, {"CommissionType", "0"}});
    });
    ui->answers.push_back(vb::vbNo);
    page->search();
    EXPECT_EQ(ui->last().text, "There are 1001 entries in the Contact\r List meeting the selection requirements.\r Shall we list them all?");
    EXPECT_EQ(page->grdSearch0->rows(), 1);
    db::inTransaction(*conn, [&] {
        // Now 2001, one past the upper limit. No answer is queued, since the search is refused
        // without a question.
        for (int i = 0; i < 1000; ++i) ContactSeed(conn).contact("Bulk", {{"KeywordSet", "Bulk"}, {"CommissionType", "0"}});
    });
    page->search();
    EXPECT_EQ(ui->last().text, "There are 2001 entries in the Contact List\r meeting the selection requirements.\r Please refine your selection criteria");
    page->cboCityNames->addItem("Boston");
    page->cboCityNames->setCurrentIndex(page->cboCityNames->findText("Boston"));
    // The bulk contacts were given no city, so only Zoo and Aquarium remain, and neither limit is
    // applied although the table still holds 2001 contacts.
    page->search();  // a city: no count
    EXPECT_EQ(listed().size(), 2);
}

TEST_F(ContactsTab, SelectByShowsTheEntryEachOptionNeeds) {
    logOnAs(Kind::Admin);
    InsertKeyword("Spa");
    InsertKeyword("Dining");
    page->selectByChanged(13);
    EXPECT_EQ(page->lblSelect0->text(), "Select Search Keyword:");
    EXPECT_EQ(page->cboSelect0->count(), 2);
    // "Dining" was stored second but comes first: the list is sorted, not in order of entry.
    EXPECT_EQ(page->cboSelect0->itemText(0), "Dining");
    EXPECT_TRUE(page->cmdPrintGLc->isEnabled());
    EXPECT_EQ(tabPage<ContactsPage>(MainList::Contacts)->SelectBy, 13);
    // No keyword has been picked yet, so the search stops with a message.
    page->search();
    EXPECT_EQ(ui->last().text, "Please enter the information you wish to use to filter your selections.");
    page->txtSelect0->setText("left over");
    // Changing the choice clears text left from the earlier one, and disables the guest list
    // button, which was enabled for the keyword choice. The status pane is reset with wording that
    // differs from a search's: a leading space and a full stop.
    page->selectByChanged(11);
    EXPECT_EQ(page->lblSelect0->text(), "Enter Contact Data:");
    EXPECT_EQ(page->txtSelect0->text(), "");
    EXPECT_FALSE(page->cmdPrintGLc->isEnabled());
    EXPECT_EQ(statusPane(), " 0 Entries were selected.");
}

TEST_F(ContactsTab, TheAreaSwitchChangesTheFilterButKeepsTheList) {
    logOnAs(Kind::Admin);
    addContact("Zoo", "Family", "Boston", false, "Back Bay");
    addContact("Fort", "History", "Salem");
    AppSeed(conn).other("Area", "Back Bay", {{"OtherValue1", ""}});
    AppSeed(conn).other("Area", "North End", {{"OtherValue1", ""}});
    // The contacts and areas were stored after the page was loaded, so the place lists have to be
    // read again. The two cities are those of the contacts, Boston and Salem.
    page->RefillPlaces();
    EXPECT_EQ(page->cboCityNames->count(), 2);
    page->selectByChanged(14);
    page->search();
    const int rows = page->grdSearch0->rows();
    page->chkArea->setChecked(true);
    // setChecked does not emit clicked, so the handler is called here. It swaps cities for areas
    // and selects none, so that a city chosen earlier cannot act as an area; the grid waits for
    // the next search.
    page->chkArea_Click();
    EXPECT_EQ(page->lblCity->text(), "Area (Optional):");
    EXPECT_EQ(page->cboCityNames->itemText(1), "North End");
    EXPECT_EQ(page->cboCityNames->currentIndex(), -1);
    EXPECT_EQ(page->grdSearch0->rows(), rows);
    // Entry 0 is "Back Bay", the area given to Zoo alone.
    page->cboCityNames->setCurrentIndex(0);
    page->search();
    EXPECT_EQ(listed(), QStringList({"Zoo"}));
    page->imgClearC_DblClick();
    EXPECT_EQ(page->cboCityNames->currentIndex(), -1);
    page->chkArea->setChecked(false);
    page->chkArea_Click();
    EXPECT_EQ(page->lblCity->text(), "City (Optional):");
    EXPECT_EQ(page->cboCityNames->itemText(0), "Boston");
}

TEST_F(ContactsTab, TheExtractWritesTheListWithoutCommasAndOpensIt) {
    logOnAs(Kind::Admin);
    page->cmdContactCSV_Click();
    EXPECT_EQ(ui->last().text, "Please select some contacts first.  Then create the extract file.");
    addContact("Smith, Jones & Co", "Law", "Boston");
    page->selectByChanged(14);
    page->search();
    page->cmdContactCSV_Click();
    const QString path = App().WorkFolder + "BVContacts.csv";
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(lines[1].startsWith("Smith Jones & Co,"));
    // Thirteen commas separate 14 fields. The comma in "Smith, Jones & Co" would have made a
    // fourteenth and pushed the later fields one column along.
    EXPECT_EQ(lines[1].trimmed().count(','), 13);
    EXPECT_EQ(page->grdSearch0->textMatrix(1, 0), "Smith Jones & Co");
    EXPECT_EQ(ui->opened.back(), path);
    // The only message is the refusal at the start; a successful extract opens the file without
    // one.
    EXPECT_EQ(ui->messages.size(), 1u);
}

TEST_F(ContactsTab, TheImportRunsTheHotelSystemsImporterOnce) {
    // The temporary QFile closes at the end of the statement and leaves an empty export file, in
    // place before anyone logs on.
    QFile(App().DatabaseFolder + "VI_Export.mdb").open(QIODevice::WriteOnly);
    logOnAs(Kind::User);
    EXPECT_FALSE(page->cmdImportC->isVisibleTo(page));
    // The button is hidden from this user, but the handler checks the right itself, so a direct
    // call is refused too.
    page->cmdImportC_Click();
    EXPECT_EQ(ui->last().text, "You are not authorized to Import Contacts.");
    EXPECT_TRUE(ui->programs.empty());

    window->session.Logon(false);
    logOnAs(Kind::Admin);
    EXPECT_TRUE(page->cmdImportC->isVisibleTo(page));
    // Answering No starts nothing and leaves the import available; only the Yes that follows runs
    // the program, after which the button disappears.
    ui->answers.push_back(vb::vbNo);
    page->cmdImportC_Click();
    EXPECT_TRUE(ui->programs.empty());
    ui->answers.push_back(vb::vbYes);
    page->cmdImportC_Click();
    ASSERT_EQ(ui->programs.size(), 1u);
    EXPECT_EQ(ui->programs[0].program, App().DatabaseFolder + "ImportC.exe");
    EXPECT_FALSE(page->cmdImportC->isVisibleTo(page));
}

TEST_F(ContactsTab, TheGuestListCountsFirstAndOpensThePaperChosen) {
    // The fourth digit of the contact rights allows the guest list: "0001" prints here and "0000"
    // is refused at the end.
    logOnAs(Kind::User, "0001");
    addContact("Spa One", "Spa", "Boston", true);
    addContact("Spa Closed", "Spa", "Boston", true);
    // addContact cannot mark a contact closed, so it is done in SQL. Of the three contacts only
    // Spa One is both open and on the guest list, hence the count of 1.
    conn->execute("UPDATE Contact SET IsClosed = 1 WHERE ContactName = 'Spa Closed'");
    addContact("Golf", "Golf", "Boston", false);
    InsertKeyword("Spa");
    InsertKeyword("Golf");
    page->selectByChanged(13);
    page->cmdPrintGLc_Click();
    EXPECT_EQ(ui->last().text, "Please select the category you wish to print.  Thank you.");

    // Golf has a contact, but it is not on the guest list, so the count is zero and no print
    // window opens.
    page->cboSelect0->setCurrentIndex(page->cboSelect0->findText("Golf"));
    page->cmdPrintGLc_Click();
    EXPECT_TRUE(ui->last().text.startsWith("No Contact Information Found Meeting the Selected Criteria.\r"));
    EXPECT_TRUE(openings.empty());

    page->cboSelect0->setCurrentIndex(page->cboSelect0->findText("Spa"));
    // One handler for each of the two print windows: the first opens with the paper set by
    // default, the second after optPaper2 is chosen.
    ui->modalHandlers.push_back(accept);
    ui->modalHandlers.push_back(accept);
    page->cmdPrintGLc_Click();
    page->optPaper2->setChecked(true);
    page->cmdPrintGLc_Click();
    ASSERT_EQ(opened(), QStringList({"frmPrintObj", "frmPrintLH"}));
    EXPECT_EQ(openings[0].print.ReportName, rpt::obj::PrintContactGL.text());
    EXPECT_EQ(openings[0].print.ReportCaption, "Guest Contact List");
    EXPECT_EQ(page->lblCountGL->text(), "1");
    EXPECT_EQ(page->guestListCriteria().keyword, "Spa");
    // Both requests carry what the list selects and the count; neither hands over the window.
    for (const Opening& o : openings) {
        const auto list = o.print.Value.value<ContactGuestListPrint>();
        EXPECT_EQ(list.keyword, "Spa");
        EXPECT_EQ(list.language, page->guestListCriteria().language);
        EXPECT_EQ(list.counted, 1);
        EXPECT_FALSE(o.print.PrintSourceForm) << o.window.toStdString();
    }

    window->session.Logon(false);
    logOnAs(Kind::User, "0000");
    page->cmdPrintGLc_Click();
    EXPECT_EQ(ui->last().text, "You are not authorized to Print the Contact Guest List.");
}

TEST_F(ContactsTab, TheDialerOpensANewEntryForTheContactAndItsWebSite) {
    logOnAs(Kind::User);
    const qint32 zoo = addContact("Zoo", "Family", "Boston");
    const qint32 fort = addContact("Fort", "History", "Salem");
    page->selectByChanged(14);
    page->search();
    // The order is asserted because the rest of the test relies on it: row 1 is Fort and row 2 is
    // Zoo.
    ASSERT_EQ(listed(), QStringList({"Fort", "Zoo"}));
    ui->modalHandlers.push_back(accept);
    // The argument is the row to act on, so no setRow is needed and Zoo is handed over.
    page->mnuDialerCreateLogbook_Click(2);
    ASSERT_EQ(opened(), QStringList({"frmLogbook"}));
    EXPECT_EQ(App().Handover.CurrentContactID, zoo);

    InsertCDocument({"C", fort}, "Web Site", "www.fort.example");
    InsertCDocument({"C", zoo}, "Web Site", "/usr/bin/env");
    // The links were added after the search, yet the row already reports one, so it is not read
    // from what the list held when it was filled.
    EXPECT_TRUE(page->rowHasWebSite(1));
    page->grdSearch0->setRow(1);
    page->mnuDialerWebSite_Click();
    EXPECT_EQ(ui->opened, std::vector<QString>({"http://www.fort.example"}));
    page->grdSearch0->setRow(2);
    page->mnuDialerWebSite_Click();  // a stored program is not started
    EXPECT_EQ(ui->opened.size(), 1u);
    EXPECT_TRUE(ui->last().text.endsWith("/usr/bin/env"));
}

TEST_F(ContactsTab, TheMainWindowRunsTheTabsOptionsSearchAndRowMenu) {
    logOnAs(Kind::Admin);
    const qint32 zoo = addContact("Zoo", "Family", "Boston");
    addContact("Fort", "History", "Salem");
    // The mouse clicks below need a window that is shown and laid out, so it gets a size and
    // pending events are processed first.
    window->resize(1200, 700);
    window->show();
    ASSERT_TRUE(window->tabControlMain->selectItem(0));
    QApplication::processEvents();
    ASSERT_EQ(App().Handover.CurrentListIndex, 0);

    // Real button clicks here, unlike the direct calls in the other tests, so the connections from
    // the controls to the page are checked as well.
    page->optAccess[13]->click();
    EXPECT_EQ(page->lblSelect0->text(), "Select Search Keyword:");
    EXPECT_TRUE(page->cboSelect0->isVisibleTo(page));
    page->optAccess[14]->click();
    page->pbSearch0->click();
    EXPECT_EQ(listed(), QStringList({"Fort", "Zoo"}));

    // The right click offers the dialer, its web-site item only for a contact with a site.
    standIn("frmContactForm");
    InsertCDocument({"C", zoo}, "Web Site", "www.zoo.example");
    std::vector<QString> shown;
    // Replaces the showing of the menu and notes its name, the default item and whether the
    // web-site item is visible at that moment. It keeps a reference to shown, which must exist
    // while clicks can arrive.
    window->lists.popupMenu = [&](QMenu* menu, QAction* item) {
        shown.push_back(menu->objectName() + "/" + item->objectName() + "/" +
                        (page->mnuDialerWebSite->isVisible() ? "site" : "no site"));
    };
    click(*page->grdSearch0, 1, 0, Qt::RightButton);
    click(*page->grdSearch0, 2, 0, Qt::RightButton);
    EXPECT_EQ(shown, (std::vector<QString>{"mnuDialer/mnuDialerCreateLogbook/no site",
                                           "mnuDialer/mnuDialerCreateLogbook/site"}));

    // A double-click opens the row's contact with a navigator over the list; the add button
    // always a new contact.
    openings.clear();
    ui->modalHandlers.push_back(accept);
    doubleClick(*page->grdSearch0, 2, 0);
    ASSERT_EQ(opened(), QStringList({"frmContactForm"}));
    const auto stored = openings[0].value.value<ContactFormRequest>();
    EXPECT_EQ(stored.contactId, zoo);
    ASSERT_TRUE(stored.navigator);
    // Zoo is the last of two rows, so the navigator can go back to Fort but not forward.
    EXPECT_TRUE(stored.navigator->hasPrevious());
    EXPECT_FALSE(stored.navigator->hasNext());
    ui->modalHandlers.push_back(accept);
    tabPage<ContactsPage>(MainList::Contacts)->pbNewContact_Click();
    ASSERT_EQ(openings.size(), 2u);
    // An ID of 0 asks for a new contact, even though Zoo's row was just opened.
    EXPECT_EQ(openings[1].value.value<ContactFormRequest>().contactId, 0);
    window->close();
}
