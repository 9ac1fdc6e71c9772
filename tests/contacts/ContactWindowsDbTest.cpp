// The contact picker and the document link window, driven headless.
#include "ContactsFixture.h"
#include "app/AppState.h"
#include "app/HandoverState.h"
#include "app/UserState.h"
#include "common/modCommonKeys.h"
#include "contacts/ContactDocs.h"
#include "contacts/ContactSeed.h"
#include "contacts/frmContactDoc.h"
#include "contacts/frmGetContact.h"
#include "platform/FlexGrid.h"
#include "platform/Launcher.h"
#include "requests/frmContactDoc.h"
#include "requests/frmGetContact.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

using namespace brv;

// Runs the two windows without a screen: queued handlers stand in for the user when a dialog is
// shown modally, and the ui object records messages, questions and opened links for the checks.
// The picker hands its result back through App().Handover.CurrentContactID, while the link window
// is judged by its own fields and by what the store returns. SetUp stores two contacts that the
// tests share, and each test runs once for either value of the suite's parameter.
class ContactWindowsTest : public test::ContactsFixture {
protected:
    // The base set-up opens the databases, so it has to come before the inserts. IsAuthorized lets
    // the picker search; the keyword test clears it again to see the refusal.
    void SetUp() override {
        ContactsFixture::SetUp();
        App().User.IsAuthorized = true;
        anthony = add(contact("Anthony's Steakhouse", "Dining, Steak"));
        luna = add(contact("Cafe Luna", "Dining"));
    }
    // Both contacts hold "Dining" but only the first holds "Steak", so a search for "Dining" must
    // give two rows.
    qint32 anthony = 0, luna = 0;
};

TEST_P(ContactWindowsTest, F6OpensThePickerAndClosingPicksNothing) {
    // A leftover ID, so that the 0 expected at the end shows that closing clears the choice rather
    // than leaving it untouched.
    App().Handover.CurrentContactID = 55;
    ui->modalHandlers.push_back([](QDialog* d) {
        auto* picker = qobject_cast<frmGetContact*>(d);
        EXPECT_NE(picker, nullptr);
        picker->Form_Activate();
        // Row 0 is the heading, so rows() is one more than the number of contacts found.
        EXPECT_EQ(picker->grdSearch->rows(), 1);  // nothing to search for: it waits for input
        picker->cmdClose_Click();
        return int(QDialog::Rejected);
    });
    int key = Qt::Key_F6;
    QWidget origin;
    HandleFunctionKeys(key, &origin);
    EXPECT_EQ(ui->modalsShown, std::vector<QString>({"frmGetContact"}));
    EXPECT_EQ(App().Handover.CurrentContactID, 0);
}

TEST_P(ContactWindowsTest, TheOpenersTextIsSearchedAtOnceAndAPickReturnsTheContact) {
    // The handler only runs inside showModal below. It captures the test's variables by reference,
    // which still exist at that point.
    ui->modalHandlers.push_back([&](QDialog* d) {
        auto* picker = qobject_cast<frmGetContact*>(d);
        picker->Form_Activate();
        EXPECT_EQ(picker->txtSelect0->text(), "Anthony's");
        EXPECT_EQ(picker->grdSearch->rows(), 2);
        EXPECT_EQ(picker->grdSearch->textMatrix(1, 0), "Anthony's Steakhouse");
        // The first match is already the current row, so the pick needs no setRow.
        EXPECT_EQ(picker->grdSearch->row(), 1);
        picker->grdSearch_Pick();
        return picker->result();
    });
    // The opener's text has two leading spaces, which the picker drops before it fills the box and
    // searches.
    EXPECT_EQ(Launcher::showModal(win::frmGetContact, {nullptr, QStringLiteral("  Anthony's")}), int(QDialog::Accepted));
    EXPECT_EQ(App().Handover.CurrentContactID, anthony);
    EXPECT_TRUE(ui->messages.empty());
}

TEST_P(ContactWindowsTest, ThePickerSearchesByKeywordAndAsksForTheRight) {
    frmGetContact picker;
    picker.optAccess_Click(2);
    EXPECT_EQ(picker.lblSelect0->text(), "Select Keyword:");
    picker.cmdGetData_Click();
    EXPECT_EQ(ui->last().text, "Please select the keyword you wish to use to filter your selections.");
    EXPECT_EQ(picker.grdSearch->rows(), 1);

    // Keywords come from the keyword list; contacts holding it anywhere are listed.
    test::ContactSeed(shared).keyword("Dining");
    test::ContactSeed(shared).keyword("Steak");
    // The option is chosen again because the two keywords were stored after the first click, and
    // the combo box needs them as entries.
    picker.optAccess_Click(2);
    picker.cboSelect0->setCurrentIndex(0);
    picker.cmdGetData_Click();
    // The heading plus both "Dining" contacts gives 3 rows. Cafe Luna comes after Anthony's
    // Steakhouse, so row 2 is luna.
    EXPECT_EQ(picker.grdSearch->rows(), 3);
    picker.grdSearch->setRow(2);
    picker.grdSearch_Pick();
    EXPECT_EQ(App().Handover.CurrentContactID, luna);

    // The right is checked when the search is run: the window can still be built and filled in,
    // and the message comes from the button.
    App().User.IsAuthorized = false;  // a user without the search right
    frmGetContact refused;
    refused.txtSelect0->setText("Cafe");
    refused.cmdGetData_Click();
    EXPECT_EQ(ui->last().text, "You are not authorized to Search for Contacts.");
    // IsAuthorized is still false here, yet this user name gets the search through: the heading
    // and Cafe Luna make 2 rows.
    App().User.CurrentConcierge = "Guest Viewer";
    refused.cmdGetData_Click();
    EXPECT_EQ(refused.grdSearch->rows(), 2);
}

class ContactDocWindowTest : public ContactWindowsTest {
protected:
    // The owner is a kind letter with a record ID; the name is only passed along for display. The
    // caller owns the window, which is built without being shown modally, so no handler is needed.
    std::unique_ptr<frmContactDoc> open(const DocOwner& owner, const QString& name = "Cafe Luna") {
        return std::make_unique<frmContactDoc>(owner, name);
    }
};

// A link's description and address holding Tabs and another link's number stay in their own
// cells: each listed link keeps its own key and opens as itself.
TEST_P(ContactDocWindowTest, ATabInALinksTextNeverMovesItsKey) {
    const qint32 plain = InsertCDocument({"C", luna}, "Menu", "https://example.com/menu");
    // The second link's text ends in the first link's ID. If plain is 7, the description is
    // "Wine", two tabs and "7"; splitting a row on tabs would shift its cells and put the wrong
    // text in the key column.
    const QString other = QString::number(plain);
    const qint32 tabbed = InsertCDocument({"C", luna}, "Wine\t\t" + other, "/srv/wine\t\t" + other);
    ASSERT_GT(tabbed, 0);
    auto w = open({"C", luna});
    ASSERT_EQ(w->grdDocument->rows(), 3);
    // The order of the two rows is not assumed: the ID loaded by the double-click decides which
    // texts are expected.
    for (int r = 1; r < 3; ++r) {
        w->grdDocument->setRow(r);
        w->grdDocument_DblClick();
        const qint32 id = w->lblDocumentID->text().toInt();
        EXPECT_TRUE(id == plain || id == tabbed) << r;
        EXPECT_EQ(w->txtDescription->text(), id == plain ? "Menu" : "Wine\t\t" + other) << r;
        EXPECT_EQ(w->grdDocument->textMatrix(r, 1), id == plain ? "https://example.com/menu" : "/srv/wine\t\t" + other) << r;
    }
}

TEST_P(ContactDocWindowTest, SaveEditAndDeleteTheLinkBeingEdited) {
    auto w = open({"C", luna}, "Bed & Breakfast");
    EXPECT_EQ(w->windowTitle(), "Maintain Contact Document Links - Ann Porter");
    EXPECT_EQ(w->lblContactName->text(), "Bed & Breakfast");
    // Blanks count as no address. The address is checked before the description, so each message
    // appears in turn as the fields are filled.
    w->txtFileName->setText("  ");
    w->cmdSave_Click();
    EXPECT_EQ(ui->last().text, "Please select the source document for this link.");
    w->txtFileName->setText("www.cafeluna.example");
    w->cmdSave_Click();
    EXPECT_EQ(ui->last().text, "Please select the description for this linked document.");
    // This option supplies the description, so the save goes through, and CheckForWebSite later
    // finds the link by it.
    w->optDescribe_Click(3);
    w->cmdSave_Click();
    w->txtFileName->setText("/srv/menu.pdf");
    w->txtDescription->setText("Menu");
    w->cmdSave_Click();
    // The heading and two links. "Menu" is listed first although it was saved second, which leaves
    // the web site in row 2.
    ASSERT_EQ(w->grdDocument->rows(), 3);
    EXPECT_EQ(w->grdDocument->textMatrix(1, 0), "Menu");
    EXPECT_EQ(CheckForWebSite(luna), "www.cafeluna.example");

    // Edit the web site: it keeps its ID.
    w->grdDocument->setRow(2);
    // The double-click loads the current row into the fields and its ID into lblDocumentID, and it
    // enables Delete. A save then updates that link, and the label returns to 0, which stands for
    // a new link.
    w->grdDocument_DblClick();
    const QString webId = w->lblDocumentID->text();
    EXPECT_TRUE(w->cmdDelete->isEnabled());
    w->txtFileName->setText("https://cafeluna.example");
    w->cmdSave_Click();
    EXPECT_EQ(CheckForWebSite(luna), "https://cafeluna.example");
    EXPECT_EQ(w->grdDocument->textMatrix(2, 3), webId);
    EXPECT_EQ(w->lblDocumentID->text(), "0");

    // Delete acts on the link being edited, not on a row clicked afterwards.
    w->grdDocument->setRow(2);
    w->grdDocument_DblClick();
    w->grdDocument->setRow(1);
    ui->answers.push_back(vb::vbYes);
    w->cmdDelete_Click();
    ASSERT_EQ(w->grdDocument->rows(), 2);
    EXPECT_EQ(w->grdDocument->textMatrix(1, 0), "Menu");
    EXPECT_EQ(CheckForWebSite(luna), "");
    EXPECT_FALSE(w->cmdDelete->isEnabled());
    // With nothing being edited, calling the handler directly, past the disabled button, must give
    // the message and delete nothing.
    w->cmdDelete_Click();
    EXPECT_EQ(ui->last().text, "Please select the Document Link you wish to delete.");
}

TEST_P(ContactDocWindowTest, APickedFileMakesANewLinkAndPreviewOpensOnlySafeLinks) {
    QFile doc(home.path() + "/menu.txt");
    ASSERT_TRUE(doc.open(QIODevice::WriteOnly));
    doc.close();
    auto w = open({"G", 4}, "Smith Wedding");
    EXPECT_EQ(w->windowTitle(), "Maintain Group Document Links - Ann Porter");
    // Stored after the window was opened, so its grid does not show this link, but the count at
    // the end includes it.
    InsertCDocument({"G", 4}, "Old", "/srv/old.pdf");
    w->setFolder(home.path() + "/gone");  // a folder that cannot be read leaves the browser usable
    EXPECT_EQ(w->lstFiles->count(), 0);
    w->setFolder(home.path());
    EXPECT_EQ(w->folder(), QDir(home.path()).absolutePath());
    const auto found = w->lstFiles->findItems(home.path() + "/menu.txt", Qt::MatchEndsWith);
    ASSERT_EQ(found.size(), 1);
    w->grdDocument_DblClick();  // nothing listed yet in the window: stays a new link
    w->lstFiles->setCurrentItem(found[0]);
    // Clicking a file puts its path in the address field and leaves the ID at 0, so the save adds
    // a second link beside "Old" instead of changing one.
    w->lstFiles_Click();
    EXPECT_EQ(w->lblDocumentID->text(), "0");
    w->txtDescription->setText("Menu");
    w->cmdPreview_Click();
    EXPECT_EQ(ui->opened.back(), found[0]->text());
    w->cmdSave_Click();
    EXPECT_EQ(GetCDocuments({"G", 4}).rows.size(), 2u);

    w->txtFileName->setText("/bin/sh");
    w->cmdPreview_Click();
    // Still the one opening from the text file: the program path is only named in a message.
    EXPECT_EQ(ui->opened.size(), 1u);
    EXPECT_TRUE(ui->last().text.endsWith("/bin/sh"));
}

TEST_P(ContactDocWindowTest, AnUnsavedOwnerIsRefusedButTheSignUpSheetsAreNot) {
    // This single handler must outlast the refused opening. It is used by the last OpenModal,
    // whose result of 1 shows that the window really was shown.
    ui->modalHandlers.push_back([](QDialog*) { return 1; });
    const auto shown = OpenModal(win::frmContactDoc, nullptr, {"E", 0, "New event"});
    EXPECT_EQ(shown, std::optional<int>(int(QDialog::Rejected)));
    EXPECT_TRUE(ui->modalsShown.empty());
    EXPECT_EQ(ui->last().text, "Please save this record first.  Then maintain its document links.");

    // An ID of 0 is accepted for this kind of owner, whereas the event above was refused for it.
    auto sheets = open({"S", 0}, "");
    EXPECT_FALSE(sheets->refused());
    EXPECT_EQ(sheets->lblCaption28->text(), "Maintain SignUp Sheet Links");
    sheets->txtFileName->setText("/srv/signup.pdf");
    sheets->txtDescription->setText("Sheet");
    sheets->cmdSave_Click();
    EXPECT_EQ(GetCDocuments({"S", 0}).rows.size(), 1u);
    EXPECT_EQ(OpenModal(win::frmContactDoc, nullptr, {"S", 0, ""}), std::optional<int>(1));
}

INSTANTIATE_TEST_SUITE_P(Contacts, ContactWindowsTest, ::testing::Bool(), test::SharedName);
// The derived class is a suite of its own, so it needs its own instantiation to run both ways.
INSTANTIATE_TEST_SUITE_P(Contacts, ContactDocWindowTest, ::testing::Bool(), test::SharedName);
