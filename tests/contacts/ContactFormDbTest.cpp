// The contact editor, its data items and the contact types, driven headless.
#include "ContactsFixture.h"
#include "app/AppState.h"
#include "app/ErrorBoxes.h"
#include "app/modDatabaseOther.h"
#include "common/SaveChecks.h"
#include "platform/Characters.h"
#include "requests/Opener.h"
#include "support/RefusingTrigger.h"
#include "app/OptionState.h"
#include "app/PrintRequest.h"
#include "app/UserState.h"
#include "contacts/ContactFormShared.h"
#include "contacts/ContactItems.h"
#include "contacts/ContactSeed.h"
#include "contacts/Keywords.h"
#include "contacts/frmContactForm.h"
#include "common/frmOtherData.h"
#include "contacts/frmContactType.h"
#include "platform/FlexGrid.h"
#include "platform/Launcher.h"
#include "platform/RouteService.h"
#include "platform/SiteHost.h"
#include "requests/MainWindowListsUi.h"
#include "requests/ContactPrints.h"
#include "requests/RoutePrints.h"
#include "requests/frmPrintLH.h"
#include "requests/frmPrintObj.h"
#include "requests/frmContactForm.h"
#include "requests/frmEvtMessager.h"
#include "requests/frmLogbook.h"
#include "requests/frmTickler.h"
#include "security/SecurityLog.h"
#include "security/SecuritySeed.h"
#include "support/AppSeed.h"
#include "support/Controls.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QKeyEvent>
#include <QLayout>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTextEdit>

using namespace brv;

namespace {

// A list of contact IDs standing in for the main window's contact list.
struct ListNavigator : ContactNavigator {
    std::vector<qint32> ids;
    // Index into ids. The two row methods read ids[current] without a check, so a test fills ids
    // before a form uses the navigator.
    int current = 0;
    // The cells of the last rewrite by contact ID, keyed by column number.
    std::map<qint32, QMap<int, QString>> rewritten;
    std::vector<qint32> removed;
    bool hasNext() const override { return current + 1 < int(ids.size()); }
    bool hasPrevious() const override { return current > 0; }
    // At the end it returns 0 and stays put. With ids {roma, luna} the first call gives luna and
    // the second gives 0.
    qint32 next() override { return hasNext() ? ids[++current] : 0; }
    qint32 previous() override { return hasPrevious() ? ids[--current] : 0; }
    // Ignores a contact that is not the current one. The form therefore has to rewrite the saved
    // contact's row before it steps on, or the rewrite is lost.
    void rewriteRow(qint32 id, const QMap<int, QString>& cells) override {
        if (ids[current] == id) rewritten[id] = cells;
    }
    // Notes the ID and leaves ids as it is, so the current index stays valid.
    void removeRow(qint32 id) override {
        if (ids[current] == id) removed.push_back(id);
    }
};

} // namespace

// Each test starts with two contacts, three contact types and an administrator logged on. Tests of
// other users lower the rights themselves before they open the form, because the form decides at
// opening which commands it shows.
class ContactFormTest : public test::ContactsFixture {
protected:
    QTemporaryDir folder;
    void SetUp() override {
        ContactsFixture::SetUp();
        // Marks the user as administrator. plainUser takes it back.
        App().User.IsAuthorized = true;
        // Without this even an administrator is not offered Save, as the last case of
        // SteppingSavesOnlyWhereSaveIsAllowed shows.
        App().DatabaseReady = true;
        App().DatabaseFolder = folder.path() + "/";
        // This name turns up in the audit line that the deletion test looks for.
        App().WorkstationName = "DESK2";
        roma = add(contact("Cafe Roma", "Dining, Late Night"));
        luna = add(contact("Cafe Luna", "Dining"));
        phone = InsertType("Business Phone", "T", 10);
        email = InsertType("Business E-Mail Address", "E", 20);
        web = InsertType("Web Site", "I", 30);
    }
    qint32 roma = 0, luna = 0, phone = 0, email = 0, web = 0;

    // A user who is neither administrator nor restricted, with these "Contacts" rights.
    void plainUser(const QString& contactRights, const QString& logbookRights = QString(20, '1')) {
        // Rights have no effect on an administrator, so the flag goes before they are stored.
        App().User.IsAuthorized = false;
        test::SecuritySeed(conn).rights(App().User.CurrentConciergeID, {{"Contacts", contactRights}, {"Logbook", logbookRights}});
    }
    // An ID of 0 opens an empty new contact. The window is built but not shown, which is why tests
    // ask isHidden() or isVisibleTo() about its controls; isVisible() stays false until show().
    std::unique_ptr<frmContactForm> open(qint32 id, std::shared_ptr<ContactNavigator> nav = {}) {
        return std::make_unique<frmContactForm>(ContactFormRequest{id, std::move(nav)});
    }
    void setCountry(const QString& country) { setOption(opt::DefaultCountry, country); }
    // Selecting the entry and then calling the handler does what a user's choice does. The handler
    // also fills the value box, so a test types its value after this call.
    void chooseType(frmContactForm& f, qint32 typeId) {
        f.cboContactType->setCurrentIndex(f.cboContactType->findData(typeId));
        f.cboContactType_Click();
    }
    // Gives an empty text when the log cannot be opened, so a check that something is not in the
    // log also holds when there is no log.
    QString logText() {
        QFile file(SecurityLogPath());
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }
};

TEST_P(ContactFormTest, ANewContactOpensEmptyAndItsTabsWaitForTheFirstSave) {
    setCountry("USA");
    App().Options.CurrentLanguageID = 0;
    auto f = open(0);
    EXPECT_EQ(f->lblContactID->text(), "0");
    EXPECT_EQ(f->txtCountry->text(), "USA");
    EXPECT_EQ(f->RecordMode, "Add");
    EXPECT_TRUE(f->optRanking[3]->isChecked());
    EXPECT_TRUE(f->optRating[0]->isChecked());
    EXPECT_FALSE(f->cmdTickler->isEnabled());
    EXPECT_FALSE(f->grdContactInfo->isEnabled());
    EXPECT_FALSE(f->cmdSave->isHidden());
    EXPECT_FALSE(f->imgNext[0]->isVisible() || f->imgNext[1]->isVisible());

    // Extra contacts and links are stored under the contact's ID, and a new contact has none yet.
    // Both clicks are answered with a message and the window stays on tab 1.
    f->tsTab_Click(2);
    f->tsTab_Click(3);
    EXPECT_EQ(ui->texts(),
              QStringList({"Please save the Basic Contact Information before adding Extra Contacts, thank you.",
                           "Please save the Basic Contact Information before adding Linked Documents, thank you."}));
    EXPECT_EQ(f->CurrentTabIndex, 1);

    // The two fields are cleaned differently: the name keeps "&" while the address stores it as
    // "and". In both "|" is stored as "!".
    f->txtName->setText("O'Hara & Sons | Deli");
    f->txtAddress->setText("A & B | C");
    f->txtKeywordSet->setText("Dining");
    f->cmdSave_Click();
    // Read from the window's own label, which shows that the form took over the ID of the record
    // it inserted and will update it from now on.
    const qint32 id = f->lblContactID->text().toInt();
    ASSERT_GT(id, 0);
    EXPECT_EQ(f->RecordMode, "Change");
    EXPECT_FALSE(f->cmdSave->isEnabled());
    EXPECT_TRUE(f->cmdTickler->isEnabled());
    const auto stored = GetTheContact(id);
    EXPECT_EQ(stored->ContactName, "O'Hara & Sons ! Deli");
    EXPECT_EQ(stored->Address, "A and B ! C");
    // The tab refused above opens now that there is an ID to store under.
    f->tsTab_Click(2);
    EXPECT_EQ(f->CurrentTabIndex, 2);

    // Saved again through a save question: the same contact, not a second one.
    const int contacts = count(*shared, "Contact");
    f->txtProximity->setText("Next door");
    // Setting a text from code does not send textEdited, the signal of a user's typing, so the
    // test marks the contact as changed itself. Otherwise the exit would have nothing to ask
    // about.
    f->markChanged();
    ui->answers.push_back(vb::vbYes);
    f->cmdExit_Click();
    EXPECT_EQ(count(*shared, "Contact"), contacts);
    EXPECT_EQ(GetTheContact(id)->Proximity, "Next door");
}

TEST_P(ContactFormTest, TheBoxesTakeNoMoreThanTheirColumnsHold) {
    auto f = open(roma);
    // Each width is that of the column behind the box. Five characters more are pasted into the
    // emptied box, and the surplus must be cut there, not at the save.
    const std::pair<QLineEdit*, int> boxes[] = {{f->txtName, 50}, {f->txtCity, 30}, {f->txtState, 3},
                                                {f->txtPostalCode, 20}, {f->txtKeywordSet, 255}, {f->txtOTHost, 100}};
    for (const auto& [box, width] : boxes)
        EXPECT_EQ(test::PasteIntoEmptied(box, QString(width + 5, 'w')).size(), width) << box->objectName().toStdString();
    EXPECT_EQ(test::PasteIntoEmptied(f->txtGuestInfo, QString(300, 'g')), QString(250, 'g'));
}

TEST_P(ContactFormTest, ASaveOverAnotherDesksChangeKeepsTheTypedTextUntilTheUserReloads) {
    auto f = open(roma);
    // Read and stored after the form was opened, so the form now holds an older state than the
    // database. That is what its save has to notice.
    auto elsewhere = GetTheContact(roma);
    elsewhere->Proximity = "Next door";
    ASSERT_TRUE(UpdateContact(*elsewhere, App().User));
    f->txtName->setText("Typed here");
    // No keeps the typed text and saves nothing: the refusal protects the other desk's change and
    // the user's text alike.
    ui->answers.push_back(vb::vbNo);
    EXPECT_FALSE(f->SaveTheContact());
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_TRUE(ui->messages[0].text.startsWith("This contact was changed at another workstation since you opened it."));
    EXPECT_EQ(f->txtName->text(), "Typed here");
    EXPECT_EQ(GetTheContact(roma)->ContactName, "Cafe Roma");
    // Yes reloads the contact. The save still returns false, because nothing was stored, and the
    // typed name gives way to the stored one.
    ui->answers.push_back(vb::vbYes);
    EXPECT_FALSE(f->SaveTheContact());
    EXPECT_EQ(f->txtName->text(), "Cafe Roma");
    EXPECT_EQ(f->txtProximity->text(), "Next door");
    // After the reload the form is up to date, so the same edit goes through and the other desk's
    // "Next door" is still there.
    f->txtName->setText("Typed here");
    EXPECT_TRUE(f->SaveTheContact());
    EXPECT_EQ(GetTheContact(roma)->ContactName, "Typed here");
    EXPECT_EQ(GetTheContact(roma)->Proximity, "Next door");
}

TEST_P(ContactFormTest, SaveRefusalsAndAFailingStoreLeaveTheContactUnsaved) {
    auto f = open(roma);
    EXPECT_EQ(f->txtName->text(), "Cafe Roma");
    // Blanks alone do not count as a name.
    f->txtName->setText("  ");
    EXPECT_FALSE(f->SaveTheContact());
    // The name is put right first so that the save gets as far as the keyword check.
    f->txtName->setText("Cafe Roma");
    f->txtKeywordSet->setText("");
    EXPECT_FALSE(f->SaveTheContact());
    EXPECT_EQ(f->CurrentTabIndex, 6);  // the keyword tab is shown
    EXPECT_EQ(ui->texts(), QStringList({"Please enter the Person or Company Name.  Thank you.",
                                               "Please enter the Keywords you will use to access this contact.  Thank you."}));

    // The contact went meanwhile: the store fails and the window keeps the change unsaved.
    f->txtKeywordSet->setText("Dining");
    f->markChanged();
    // Deleted behind the open form, so the store itself fails although the form's own checks pass.
    ASSERT_EQ(DeleteContact(roma), 0);
    ui->messages.clear();
    EXPECT_FALSE(f->SaveTheContact());
    // The mark must survive a failed save. It is what makes the exit below ask again instead of
    // closing over the lost edit.
    EXPECT_TRUE(f->RecordChanged);
    ui->answers.push_back(vb::vbYes);
    f->cmdExit_Click();  // the save question, the failed save: the window stays
    EXPECT_NE(f->result(), QDialog::Accepted);
}

// A text the save cleans ("&" as "and") is weighed against its column as it would be stored: a
// 49-character country with four "&" would be 57, so the save says so in plain words before
// anything is written, and every box keeps what was typed.
TEST_P(ContactFormTest, ACleanedTextLongerThanItsColumnIsRefusedBeforeAnythingIsWritten) {
    auto f = open(roma);
    const QString country = "A&B&C&D&" + QString(41, 'x');
    ASSERT_EQ(country.size(), 49);
    f->txtCountry->setText(country);
    // Fits its column even when cleaned, and still must not be written: one field that is too long
    // holds back the whole save.
    f->txtAddress->setText("Via Roma & Corso 1");
    EXPECT_FALSE(f->SaveTheContact());
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_EQ(ui->last().text, TooLongForColumnText("Country:", 57, 50));
    EXPECT_EQ(f->txtCountry->text(), country);
    EXPECT_EQ(f->txtAddress->text(), "Via Roma & Corso 1");
    EXPECT_NE(GetTheContact(roma)->Country, country);
    EXPECT_NE(GetTheContact(roma)->Address, "Via Roma and Corso 1");

    // A text the program put in a box of another tab (a partner's cuisine, kept whole) is
    // refused with its tab shown.
    f->txtCountry->setText("A&B&C&D");
    // 40 characters for a column of 30. It lies on tab 7, which the refusal must bring to the
    // front.
    f->txtOTCuisine->setText(QString(40, 'c'));
    ui->messages.clear();
    EXPECT_FALSE(f->SaveTheContact());
    EXPECT_EQ(ui->texts(), QStringList{TooLongForColumnText("Cuisine:", 40, 30)});
    EXPECT_EQ(f->CurrentTabIndex, 7);
    EXPECT_EQ(f->txtCountry->text(), "A&B&C&D") << "no box takes its cleaned text before all fit";

    // Shortened, the same save goes through.
    f->txtOTCuisine->setText("Italian");
    EXPECT_TRUE(f->SaveTheContact());
    EXPECT_EQ(GetTheContact(roma)->Country, "AandBandCandD");

    // Lengths count characters as the database does: 30 characters beyond the first plane (60
    // UTF-16 units) fit the country's 50; 51 of them do not, said as 51 characters.
    const QString rare = QString::fromUtf8("\xF0\xA0\xAE\xB7");  // U+20BB7
    ui->messages.clear();
    f->txtCountry->setText(rare.repeated(30));
    EXPECT_TRUE(f->SaveTheContact()) << ui->texts().join("|").toStdString();
    // Read back whole: no character was cut in half between its two UTF-16 units.
    EXPECT_EQ(GetTheContact(roma)->Country, rare.repeated(30));
    f->txtCountry->setText(rare.repeated(51));
    EXPECT_FALSE(f->SaveTheContact());
    EXPECT_EQ(ui->texts(), QStringList{TooLongForColumnText("Country:", 51, 50)});
}

// A contact another desk deleted since it was opened: the plain words, nothing written, the
// window keeps what was typed.
// An area the list holds longer than a contact keeps (written before the list took no more, or by
// another program): choosing it, the save is refused in words that name the Area and say what to
// do, before anything is written, for a new contact and a stored one alike, and again at every
// press; the support log has no data-layer error. The area list itself takes no such entry.
TEST_P(ContactFormTest, AnAreaLongerThanAContactKeepsIsRefusedInWordsBeforeAnythingIsWritten) {
    // The phrase has 33 characters, so five of them make 165, cut to 150. That is past the 100 a
    // contact keeps, yet InsertOtherData still takes it as a list entry.
    const QString area = QStringLiteral("Waterfront and Harbour District, ").repeated(5).left(150).trimmed();
    ASSERT_TRUE(InsertOtherData("Area", area));
    ASSERT_TRUE(InsertOtherData("Area", "Harbour"));
    // Not constant: the first round ends by storing a new contact, and the second round must count
    // from there.
    int contacts = count(*shared, "Contact");
    const QString refusal = TooLongChoiceText("Area", CharacterCount(area), 100);
    for (const qint32 id : {0, roma}) {
        SCOPED_TRACE(id == 0 ? "a new contact" : "a stored contact");
        auto f = open(id);
        if (id == 0) {
            f->txtName->setText("Harbour Deli");
            f->txtKeywordSet->setText("Dining");
        }
        f->cboArea->setCurrentIndex(f->cboArea->findText(area));
        f->markChanged();
        ui->messages.clear();
        // Pressed twice, because a refusal that left the form half saved might let the second
        // press through.
        for (int press = 0; press < 2; ++press) {
            f->cmdSave_Click();
            ASSERT_EQ(ui->messages.size(), size_t(press + 1));
            EXPECT_EQ(ui->messages.back().text, refusal);
        }
        EXPECT_EQ(f->cboArea->currentText(), area) << "the window keeps the choice";
        EXPECT_EQ(count(*shared, "Contact"), contacts);
        if (id != 0) {
            // DocumentLink is the column that holds a contact's area. It must still be empty.
            EXPECT_EQ(GetTheContact(roma)->DocumentLink, QString());
        }
        // Another area, and the save goes through.
        f->cboArea->setCurrentIndex(f->cboArea->findText("Harbour"));
        f->cmdSave_Click();
        EXPECT_EQ(ui->messages.size(), 2u);
        // The ID is asked of the form, since in the first round it exists only after this save.
        EXPECT_EQ(GetTheContact(f->contactId())->DocumentLink, "Harbour");
        contacts = count(*shared, "Contact");
    }
    // A log that cannot be opened counts as no error. The && keeps readAll() from being reached in
    // that case.
    QFile log(ErrorLogPath());
    EXPECT_FALSE(log.open(QIODevice::ReadOnly) && log.readAll().contains("Contact")) << "no data-layer error";

    frmOtherData list(std::make_shared<OtherDataRequest>(OtherDataRequest{"Area"}));
    EXPECT_EQ(test::PasteIntoEmptied(list.txtOtherValue, area).size(), 100) << "the list takes what a contact keeps";
}

TEST_P(ContactFormTest, ASaveOverAContactDeletedElsewhereSaysSo) {
    auto f = open(roma);
    f->txtProximity->setText("Across the square");
    // Deleted by plain SQL past the form, as another desk would do it, so the form learns of it
    // only when it saves.
    shared->execute("DELETE FROM Contact WHERE ContactID = ?", {roma});  // another desk
    EXPECT_FALSE(f->SaveTheContact());
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_EQ(ui->last().text, kRecordGoneText);
    // The WHERE clause travels with the table name into count(). A save that wrote the contact's
    // texts before noticing that the contact was gone would leave rows here that belong to nobody.
    EXPECT_EQ(count(*shared, "EvConText WHERE EvConKey = ? AND EvConType IN ('C', 'D', 'G')", {roma}), 0);
    EXPECT_EQ(f->txtProximity->text(), "Across the square");
}

// The contact's own partner host is checked as the interface options check theirs: a host the
// partner's client could not address is refused with its box shown; one stored before does
// not hold up the contact's other edits.
TEST_P(ContactFormTest, ThePartnerHostBoxTakesOnlyAHostTheClientCanAddress) {
    auto before = GetTheContact(roma);
    ASSERT_TRUE(before);
    // Stored through UpdateContact, past the check of the box. The form must still save another
    // field while this host is left untouched.
    before->OTHost = "old host: 1";
    ASSERT_TRUE(UpdateContact(*before, App().User));
    auto f = open(roma);
    f->txtProximity->setText("Next door");
    f->markChanged();
    EXPECT_TRUE(f->SaveTheContact()) << ui->texts().join("|").toStdString();
    // A blank on either side of the colon, a blank inside the name and full-width digits are
    // refused. A name with an umlaut, a local address with a port, and an empty box are accepted
    // and stored as typed.
    const struct {
        QString host;
        bool saved;
    } cases[] = {{"concierge.example.com: 443", false},
                 {"concierge.example.com :443", false},
                 {"two words", false},
                 {QString::fromUtf8("http://１２７．０．０．０１０:8080"), false},
                 {QString::fromUtf8("bücher.example"), true},
                 {"http://localhost:8080", true},
                 {"", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.host.toStdString());
        ui->messages.clear();
        // Read anew for each case: a refused host must leave the one stored before it, which is
        // \"old host: 1\" until the first accepted case.
        const QString stored = GetTheContact(roma)->OTHost;
        // Starting from another tab makes the check for tab 7 below prove that the refusal
        // switched to it.
        f->selectTab(1);
        f->txtOTHost->setText(c.host);
        f->markChanged();
        EXPECT_EQ(f->SaveTheContact(), c.saved);
        EXPECT_EQ(GetTheContact(roma)->OTHost, c.saved ? c.host : stored);
        if (c.saved) {
            EXPECT_TRUE(ui->messages.empty()) << ui->texts().join("|").toStdString();
            continue;
        }
        EXPECT_EQ(ui->texts(), QStringList{PartnerHostProblem(c.host)});
        EXPECT_EQ(f->CurrentTabIndex, 7) << "the Open Table tab is shown";
    }
}

TEST_P(ContactFormTest, StepsThroughTheListAskingToSaveAndRewritesTheRowOfTheSavedContact) {
    auto nav = std::make_shared<ListNavigator>();
    // The navigator starts at index 0, so the form must open on roma to agree with it.
    nav->ids = {roma, luna};
    auto f = open(roma, nav);
    // Image 0 steps forward and image 1 steps back, each offered only where there is a neighbour.
    // Since the window is not shown, isVisibleTo() asks whether the image would be seen if it
    // were.
    EXPECT_TRUE(f->imgNext[0]->isVisibleTo(f.get()));
    EXPECT_FALSE(f->imgNext[1]->isVisibleTo(f.get()));
    f->txtProximity->setText("Two blocks");
    f->markChanged();
    ui->answers.push_back(vb::vbYes);
    // The order inside this step counts: save, rewrite the row, then move. The navigator drops a
    // rewrite for a row it has already left.
    f->imgNext_DblClick(0);
    EXPECT_EQ(f->txtName->text(), "Cafe Luna");
    EXPECT_FALSE(f->RecordChanged);
    EXPECT_EQ(GetTheContact(roma)->Proximity, "Two blocks");
    ASSERT_TRUE(nav->rewritten.count(roma));
    // Column 0 of the list holds the name and column 5 the proximity.
    EXPECT_EQ(nav->rewritten[roma][0], "Cafe Roma");
    EXPECT_EQ(nav->rewritten[roma][5], "Two blocks");
    EXPECT_FALSE(f->imgNext[0]->isVisibleTo(f.get()));
    EXPECT_TRUE(f->imgNext[1]->isVisibleTo(f.get()));

    // A refused save keeps the window on the same contact.
    f->txtName->setText("");
    // With a blank name, Yes leads to a save that is refused, and the step must then not be made.
    f->markChanged();
    ui->answers.push_back(vb::vbYes);
    f->imgNext_DblClick(1);
    // The navigator must not have moved either, or the form and the list would stand on different
    // contacts.
    EXPECT_EQ(nav->current, 1);
    // Declining drops the change.
    ui->answers.push_back(vb::vbNo);
    f->imgNext_DblClick(1);
    EXPECT_EQ(f->txtName->text(), "Cafe Roma");
    // The blanked name was dropped with the step back and never reached the database.
    EXPECT_EQ(GetTheContact(luna)->ContactName, "Cafe Luna");
}

// Where the user may not save, stepping must neither ask nor store, yet still move on. Each case
// sets up its user from scratch, changes one field and steps once.
TEST_P(ContactFormTest, SteppingSavesOnlyWhereSaveIsAllowed) {
    enum Kind { Administrator, PlainUser, KeptOutBySecurity, WithoutSaveRight, Restricted, GuestViewer, DatabaseNotReady };
    const struct {
        const char* what;
        Kind kind;
        bool saves;
    } cases[] = {
        {"administrator", Administrator, true},
        {"user with the right, contact security off", PlainUser, true},
        {"non-administrator under contact security", KeptOutBySecurity, false},
        {"user without right 1", WithoutSaveRight, false},
        {"restricted user", Restricted, false},
        {"Guest Viewer", GuestViewer, false},
        {"administrator, database not ready", DatabaseNotReady, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Emptied in each round so that no row of an earlier case is left when the next user is
        // set up.
        execute("DELETE FROM VodezodizEver");
        // Resets the whole user. A flag such as IsRestricted or IsReadOnly would otherwise carry
        // over into the cases after it.
        App().User = {};
        App().User.CurrentConcierge = "Ann Porter";
        App().User.CurrentConciergeID = 7;
        App().Options.SecureContactsFlag = false;
        App().DatabaseReady = true;
        switch (c.kind) {
        case Administrator: App().User.IsAuthorized = true; break;
        case PlainUser: plainUser(QString(15, '1')); break;
        case KeptOutBySecurity:
            // Holds the same rights as the plain user before, so it is the contact security option
            // alone that takes Save away.
            plainUser(QString(15, '1'));
            App().Options.SecureContactsFlag = true;
            break;
        // The first position is right 1. The other 14 are granted, so this case turns on that one
        // right.
        case WithoutSaveRight: plainUser("0" + QString(14, '1')); break;
        case Restricted: App().User.IsRestricted = true; break;
        case GuestViewer:
            App().User.CurrentConcierge = "Guest Viewer";
            App().User.CurrentConciergeID = 0;
            App().User.IsReadOnly = true;
            break;
        case DatabaseNotReady:
            App().User.IsAuthorized = true;
            App().DatabaseReady = false;
            break;
        }
        auto nav = std::make_shared<ListNavigator>();
        nav->ids = {roma, luna};
        auto f = open(roma, nav);
        // Short enough for the box, which takes only what its column holds.
        const QString typed = QStringLiteral("Changed in case %1").arg(&c - cases);
        f->txtProximity->setText(typed);
        f->markChanged();
        // Queued only where a question is expected, since an answer nobody asked for would wait
        // and be taken by a later question.
        if (c.saves) ui->answers.push_back(vb::vbYes);
        // Messages pile up over the cases, so the count is taken before the step and compared by
        // difference.
        const size_t shown = ui->messages.size();
        f->imgNext_DblClick(0);
        EXPECT_EQ(f->txtName->text(), "Cafe Luna") << "the step is made either way";
        EXPECT_EQ(ui->messages.size() - shown, c.saves ? 1u : 0u) << "asked only where Save is offered";
        EXPECT_EQ(GetTheContact(roma)->Proximity, c.saves ? typed : QString());
        // The proximity is blank again for the next case, whose unsaved round expects an empty
        // text.
        shared->execute("UPDATE Contact SET Proximity = '' WHERE ContactID = ?", {roma});
    }
}

TEST_P(ContactFormTest, LanguageChoiceCloneAndTheLanguageCheckOfSave) {
    App().Options.CurrentLanguageID = 0;
    // On the main database.
    test::ContactSeed(conn).document(roma, "C", {{"Description", "Menu"}, {"FileName", "https://roma.example/menu"}, {"FileName2", ""}});
    auto f = open(roma);
    // With the language ID 0 none is chosen, so Clone asks for one first.
    f->cmdClone_Click();
    EXPECT_EQ(ui->texts().last(), "Please select the Language you wish to use.");
    f->cboLanguage->setCurrentIndex(f->cboLanguage->findData(1));
    f->cboLanguage_Click();
    // The choice changes the language in use but not the contact, which keeps 0. The two now
    // differ, and that is what the save below refuses.
    EXPECT_EQ(App().Options.CurrentLanguageID, 1);
    EXPECT_EQ(f->lblLanguageID->text(), "0");
    f->cmdSave_Click();
    EXPECT_TRUE(ui->texts().last().startsWith("You cannot CHANGE the Language for this Contact."));
    // With a language chosen, Clone makes a copy under a new ID and the window moves on to it,
    // ready to change it; the original stays as it was.
    f->cmdClone_Click();
    const qint32 copy = f->lblContactID->text().toInt();
    ASSERT_NE(copy, roma);
    EXPECT_EQ(f->lblLanguageID->text(), "1");
    EXPECT_EQ(f->RecordMode, "Change");
    EXPECT_EQ(GetTheContact(copy)->ContactName, "Cafe Roma");
    EXPECT_EQ(GetTheContact(roma)->CommissionType, "0");
    // One row is the header. The link was put in the main database, so with the contacts in a
    // database of their own it is not found (1 row); otherwise the copy shows it as well (2 rows).
    EXPECT_EQ(f->grdDocument->rows(), GetParam() ? 1 : 2);  // links follow the contacts database
}

TEST_P(ContactFormTest, DeleteRemovesTheContactThenWritesItsAuditLine) {
    auto nav = std::make_shared<ListNavigator>();
    nav->ids = {roma};
    // Gives the contact an item, so that the count of zero below proves the items go with it.
    InsertContactData(roma, phone, "(555) 123-4567", false);
    auto f = open(roma, nav);
    ui->answers.push_back(vb::vbNo);
    // Answered No: the contact must still be there, so the second press deletes and not the first.
    f->cmdDelete_Click();
    EXPECT_TRUE(GetTheContact(roma));
    ui->answers.push_back(vb::vbYes);
    f->cmdDelete_Click();
    EXPECT_FALSE(GetTheContact(roma));
    EXPECT_EQ(count(*shared, "ContactData"), 0);
    // The list is told once, for the contact that really went.
    EXPECT_EQ(nav->removed, std::vector<qint32>({roma}));
    EXPECT_EQ(f->result(), QDialog::Accepted);
    const QString log = logText();
    // The line names the contact, although the contact is no longer stored when the line is
    // written.
    EXPECT_TRUE(log.contains("User: Ann Porter Deleted the Contact: Cafe Roma on: Sunday, 12/13/2026 at 09:30 am at PC Named: DESK2"))
        << log.toStdString();

    // An unsaved contact: nothing to delete and no audit line.
    auto g = open(0);
    g->txtName->setText("Nobody");
    // An answer is ready in case a question comes. The window closes with Accepted although there
    // was no record to remove.
    ui->answers.push_back(vb::vbYes);
    g->cmdDelete_Click();
    EXPECT_FALSE(logText().contains("Nobody"));
    EXPECT_EQ(g->result(), QDialog::Accepted);
}

// A deletion whose line cannot be written to the security log (a folder stands where the log
// file would be) stands, and the user is told that its line is missing.
TEST_P(ContactFormTest, ADeletionWhoseLogLineCannotBeWrittenSaysSo) {
    // An existing log file would stand in the way of creating a folder of the same name, so it
    // goes first.
    QFile::remove(SecurityLogPath());
    ASSERT_TRUE(QDir().mkpath(SecurityLogPath()));
    auto f = open(luna);
    ui->answers.push_back(vb::vbYes);
    f->cmdDelete_Click();
    // The deletion is not taken back because its line failed.
    EXPECT_FALSE(GetTheContact(luna));
    EXPECT_EQ(ui->texts().last(), kDeletionNotLoggedText);
    EXPECT_EQ(ui->messages.back().style, int(vb::vbExclamation));
    // Takes the folder away again, so that a log can be written at this path afterwards.
    QDir(SecurityLogPath()).removeRecursively();
}

TEST_P(ContactFormTest, RightsRestrictedGuestAndContactSecurityHideCommands) {
    plainUser("000000000000000");  // no rights at all
    App().Options.SecureContactsFlag = true;
    auto f = open(roma);
    EXPECT_TRUE(f->cmdSave->isHidden());
    EXPECT_TRUE(f->cmdDelete->isHidden());
    EXPECT_TRUE(f->cmdClear->isHidden());
    EXPECT_TRUE(f->cmdSaveContact->isHidden());
    EXPECT_TRUE(f->cmdClone->isHidden());
    EXPECT_FALSE(f->tsTab->isTabVisible(4) || f->tsTab->isTabVisible(5) || f->tsTab->isTabVisible(6));
    // The buttons are hidden, but the handlers can still be reached and must check the right
    // themselves. They answer with a message and ask nothing.
    f->cmdClone_Click();
    f->cmdDelete_Click();
    EXPECT_EQ(ui->texts(), QStringList({"You are not authorized to Clone the Contact in Another Language.",
                                               "You are not authorized to Delete Contacts."}));

    App().User.IsRestricted = true;
    auto r = open(roma);
    // For a restricted user the commands that lead out of the window are hidden as well as Save.
    for (QWidget* w : std::initializer_list<QWidget*>{r->cmdSave, r->cmdLinks, r->cmdTickler, r->imgMap, r->imgReminder})
        EXPECT_TRUE(w->isHidden()) << w->objectName().toStdString();

    App().User.IsRestricted = false;
    App().User.CurrentConcierge = "Guest Viewer";
    auto g = open(roma);
    EXPECT_TRUE(g->txtContactNumber->isHidden());
    EXPECT_TRUE(g->cmdLinks->isHidden());
}

TEST_P(ContactFormTest, VertilincCheckOfSave) {
    test::AppSeed seed(conn);
    setSetting(setting::Vertilinc, true);
    // Both keywords of the test contact are made Vertilinc keywords, and the telephone type
    // becomes the one each such contact must have.
    for (const char* k : {"Dining", "Late Night"}) seed.other("VLKeyword", k);
    seed.other("VLContact", "Business Phone");
    // The cases in turn: none of the listed keywords, two of them, one of them but without the
    // required telephone, and one with it, which is stored. The last has the colour box off, so
    // none of the rules apply and \"Seafood\" is stored.
    struct Case {
        const char* keywords;
        bool colour, withPhone;
        const char* message;  // the start of the refusal; "" stores
    } cases[] = {
        {"Seafood", true, true, "The Vertilinc Interface has been enabled.\n\nYou must use at ONE"},
        {"Dining, Late Night", true, true, "The Vertilinc Interface has been enabled.\n\nYou must use ONE, and only one"},
        {"Dining", true, false, "The Vertilinc Interface has been enabled.\n\nYou must use ALL"},
        {"Dining", true, true, ""},
        {"Seafood", false, false, ""},
    };
    for (const Case& c : cases) {
        // The items are cleared each time so that withPhone alone decides whether the required
        // type is there.
        DeleteContactDataAll(roma);
        if (c.withPhone) InsertContactData(roma, phone, "(555) 123-4567", false);
        auto f = open(roma);
        ui->messages.clear();
        f->txtKeywordSet->setText(c.keywords);
        f->chkColorCode->setChecked(c.colour);
        f->markChanged();
        f->cmdSave_Click();
        // Looks at the first character: an empty message means that the save is expected to go
        // through.
        if (*c.message) {
            ASSERT_EQ(ui->messages.size(), 1u) << c.keywords;
            EXPECT_TRUE(ui->messages[0].text.startsWith(c.message)) << ui->messages[0].text.toStdString();
            EXPECT_TRUE(f->RecordChanged);
        } else {
            EXPECT_TRUE(ui->messages.empty()) << c.keywords;
            EXPECT_EQ(GetTheContact(roma)->KeywordSet, c.keywords);
        }
    }
}

TEST_P(ContactFormTest, DataItemRulesByKind) {
    setCountry("USA");
    // Ten digits are put into the form (555) 123-4567, while \"12-34\" stays as typed. An e-mail
    // address needs a dot after the @: the one in \"desk.roma@example\" comes before it and does
    // not help. A web address is trimmed and cleaned, with \"&\" as \"and\" and \"|\" as \"!\".
    struct Case {
        qint32* type;
        const char* typed;
        const char* stored;   // nullptr: refused with the message
        const char* message;
    } cases[] = {
        {&phone, "555 123 4567", "(555) 123-4567", nullptr},
        {&phone, "12-34", "12-34", nullptr},
        {&email, "desk@roma.example", "desk@roma.example", nullptr},
        {&email, "desk.roma@example", nullptr, "Please enter a valid Email address.  Thank you."},
        {&email, "roma.example", nullptr, "Please enter a valid Email address.  Thank you."},
        {&web, "roma", nullptr, "Please enter a valid Web (URL) address.  Thank you."},
        {&web, " www.roma.example/a&b|c ", "www.roma.example/aandb!c", nullptr},
        {&phone, "   ", nullptr, "Please enter the number or address.  Thank you."},
    };
    auto f = open(roma);
    for (const Case& c : cases) {
        DeleteContactDataAll(roma);
        ui->messages.clear();
        // The type comes before the text, because choosing it loads the stored value into the box
        // and would overwrite what was typed.
        chooseType(*f, *c.type);
        f->txtContactNumber->setText(c.typed);
        const bool saved = f->SaveTheContactData();
        EXPECT_EQ(saved, c.stored != nullptr) << c.typed;
        const auto item = GetCurrentContactValue(roma, *c.type);
        if (c.stored) {
            ASSERT_TRUE(item) << c.typed;
            EXPECT_EQ(item->value, c.stored);
            // The header and the one stored item.
            EXPECT_EQ(f->grdContactInfo->rows(), 2);
        } else {
            EXPECT_FALSE(item) << c.typed;
            EXPECT_EQ(ui->texts(), QStringList({c.message}));
            EXPECT_EQ(f->txtContactNumber->text(), c.typed);  // the panel keeps the value
        }
    }
    // Leaves no type chosen, so the save has nothing to store the value under.
    f->ResetDataPanel();
    EXPECT_FALSE(f->SaveTheContactData());
    EXPECT_EQ(ui->texts().last(), "Please select the Contact Type.  Thank you.");

    // While card protection is on a card number is not stored as a value.
    protectCards(true);
    chooseType(*f, web);
    // Has a dot and would do as a web address, so it is the card number inside it that stops the
    // save.
    f->txtContactNumber->setText("pay.example 4111111111111111");
    EXPECT_FALSE(f->SaveTheContactData());
    EXPECT_FALSE(GetCurrentContactValue(roma, web));
}

TEST_P(ContactFormTest, PrivateItemsStayWithAdministratorsAndDeleteReloadsTheGrid) {
    InsertContactData(roma, phone, "(555) 123-4567", false);
    // The last argument makes the item private. An administrator, as the user still is here, gets
    // both items.
    InsertContactData(roma, email, "owner@roma.example", true);
    EXPECT_EQ(GetCurrentContactValues(roma, true).size(), 2u);
    EXPECT_EQ(GetEmailContact(roma), "owner@roma.example");

    plainUser(QString(15, '1'));
    auto f = open(roma);
    // The header and the telephone: the private address has no row for this user.
    ASSERT_EQ(f->grdContactInfo->rows(), 2);
    EXPECT_EQ(f->grdContactInfo->textMatrix(1, 0), "Business Phone");
    chooseType(*f, email);
    EXPECT_EQ(f->txtContactNumber->text(), "");  // not shown
    f->txtContactNumber->setText("other@roma.example");
    // The box looks empty to this user, so a save here would overwrite a value they never saw. It
    // is refused, and both the value and its private flag stay.
    EXPECT_FALSE(f->SaveTheContactData());
    EXPECT_EQ(GetCurrentContactValue(roma, email)->value, "owner@roma.example");
    EXPECT_TRUE(GetCurrentContactValue(roma, email)->isPrivate);

    // Deleting the phone chosen through the list (the grid's current row is the header).
    chooseType(*f, phone);
    ui->answers.push_back(vb::vbYes);
    // Deletes by the type chosen in the list, then reloads the grid, which is left with its
    // header.
    f->cmdDeleteType_Click();
    EXPECT_FALSE(GetCurrentContactValue(roma, phone));
    EXPECT_EQ(f->grdContactInfo->rows(), 1);
    EXPECT_EQ(f->grdContactInfo->textMatrix(0, 0), "Contact Type");
}

// Two contact types may bear one name: a row of the contact's numbers chooses its own type, so
// that an edit of it rewrites that row and not the other type's.
TEST_P(ContactFormTest, ARowOfTheNumbersChoosesItsOwnType) {
    const qint32 second = InsertType("Business Phone", "T", 15);
    InsertContactData(roma, phone, "(555) 111-1111", false);
    InsertContactData(roma, second, "(555) 222-2222", false);
    auto f = open(roma);
    ASSERT_EQ(f->grdContactInfo->rows(), 3);
    // The row is searched by its value, so the test does not depend on the order in which the two
    // types are listed.
    int row = 1;
    while (row < f->grdContactInfo->rows() && f->grdContactInfo->textMatrix(row, 1) != "(555) 222-2222") ++row;
    ASSERT_LT(row, f->grdContactInfo->rows());
    f->grdContactInfo->setRow(row);
    f->grdContactInfo_DblClick();
    // Both entries read the same in the list, so the choice is compared by type ID. A search by
    // name could end at the first type and rewrite the wrong number.
    EXPECT_EQ(f->cboContactType->currentData().toInt(), second);
    f->txtContactNumber->setText("(555) 333-3333");
    EXPECT_TRUE(f->SaveTheContactData());
    EXPECT_EQ(GetCurrentContactValue(roma, second)->value, "(555) 333-3333");
    EXPECT_EQ(GetCurrentContactValue(roma, phone)->value, "(555) 111-1111");
}

// The areas are a list of the main database; their uses, the contacts' areas, live where the
// contacts live: a rename reaches them and a count counts them in the shared database too.
TEST_P(ContactFormTest, AnAreasRenameAndCountFollowTheContactsWhereTheyLive) {
    // The entry goes into the main database and the contact's area into the contacts' own. In one
    // of the two runs these are the same.
    const qint32 area = test::AppSeed(conn).other("Area", "Old Town");
    shared->execute("UPDATE Contact SET DocumentLink = 'Old Town' WHERE ContactID = ?", {roma});
    EXPECT_EQ(CountOtherData("Area", "Old Town"), 1);
    EXPECT_TRUE(UpdateOtherDataAndUses("Area", area, "Old Town", "Harbour"));
    EXPECT_EQ(shared->scalar("SELECT DocumentLink FROM Contact WHERE ContactID = ?", {roma}).toString(), "Harbour");
    EXPECT_EQ(conn->scalar("SELECT OtherValue FROM Other WHERE OtherID = ?", {area}).toString(), "Harbour");
    EXPECT_EQ(CountOtherData("Area", "Harbour"), 1);
    EXPECT_TRUE(ui->messages.empty()) << ui->texts().join("|").toStdString();
}

// An area's rename refused after the shared contacts took the new name says so and what
// finishes it; the next rename of the entry, to any name, takes those contacts along, and a
// delete counts them as the entry's. Without shared contacts the rename is one transaction:
// refused, nothing of it is stored.
TEST_P(ContactFormTest, AnAreasRenameLeftHalfDoneIsSaidSoAndFinishedByTheNextRename) {
    const qint32 area = test::AppSeed(conn).other("Area", "Old Town");
    shared->execute("UPDATE Contact SET DocumentLink = 'Old Town' WHERE ContactID = ?", {roma});
    auto areaOf = [&] { return shared->scalar("SELECT DocumentLink FROM Contact WHERE ContactID = ?", {roma}).toString(); };
    auto entry = [&] { return conn->scalar("SELECT OtherValue FROM Other WHERE OtherID = ?", {area}).toString(); };
    {
        // Lets updates of the Other table fail until the end of this block. The contacts are
        // renamed before the list entry, so the failure strikes between the two steps.
        test::RefusingTrigger refuse(*conn, "Other", "UPDATE");
        EXPECT_FALSE(UpdateOtherDataAndUses("Area", area, "Old Town", "Harbour"));
    }
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_EQ(entry(), "Old Town");
    // Two databases cannot be changed in one transaction here: the contacts keep the new name
    // while the list has the old one. With one database both are rolled back.
    if (GetParam()) {
        EXPECT_EQ(ui->messages[0].text, HalfRenamedText("Area", "Old Town", "Harbour"));
        EXPECT_EQ(areaOf(), "Harbour");
    } else {
        EXPECT_TRUE(ui->messages[0].text.contains("Nothing was saved") || ui->messages[0].text.contains("UpdateOtherData"))
            << ui->messages[0].text.toStdString();
        EXPECT_EQ(areaOf(), "Old Town");
    }
    EXPECT_EQ(CountOtherData("Area", "Old Town"), 1) << "the entry's contacts, under either name";

    // The old name is passed as the list has it, although shared contacts may already stand under
    // \"Harbour\". They follow to \"Port\" because the unfinished name was noted.
    EXPECT_TRUE(UpdateOtherDataAndUses("Area", area, "Old Town", "Port"));
    EXPECT_EQ(areaOf(), "Port");
    EXPECT_EQ(entry(), "Port");
    EXPECT_EQ(CountOtherData("Area", "Port"), 1);
    // The note of the unfinished rename is gone once the rename is complete. Left behind, it would
    // claim the contacts of a later area of that name.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM EvConText WHERE EvConType = ?", {kPendingRenameType}).toInt(), 0);
    EXPECT_EQ(ui->messages.size(), 1u);
}

// A rename the shared contacts refused at its first step reached none of them, so nothing of it
// waits to be finished: another area given that name later keeps its own contacts, neither
// counted as the first area's nor moved by its next rename. While a rename that the contacts
// did take waits, no other area may take its name.
TEST_P(ContactFormTest, AnAreasRenameLeavesNoOtherAreasContactsToTake) {
    auto areaOf = [&](qint32 contact) {
        return shared->scalar("SELECT DocumentLink FROM Contact WHERE ContactID = ?", {contact}).toString();
    };
    const qint32 oldTown = test::AppSeed(conn).other("Area", "Old Town");
    shared->execute("UPDATE Contact SET DocumentLink = 'Old Town' WHERE ContactID = ?", {roma});
    {
        // This time the contacts refuse, so the rename fails at its first step and neither side
        // has the new name.
        test::RefusingTrigger refuse(*shared, "Contact", "UPDATE");
        EXPECT_FALSE(UpdateOtherDataAndUses("Area", oldTown, "Old Town", "Harbour"));
    }
    ASSERT_EQ(areaOf(roma), "Old Town") << "nothing reached the contacts";
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM EvConText WHERE EvConType = ?", {kPendingRenameType}).toInt(), 0);
    ui->messages.clear();
    test::AppSeed(conn).other("Area", "Harbour");
    shared->execute("UPDATE Contact SET DocumentLink = 'Harbour' WHERE ContactID = ?", {luna});
    // A note left over from the failed rename would make this 2, with Cafe Luna counted for an
    // area she was never in.
    EXPECT_EQ(CountOtherData("Area", "Old Town"), 1) << "Old Town holds Cafe Roma alone";
    EXPECT_TRUE(UpdateOtherDataAndUses("Area", oldTown, "Old Town", "Port"));
    EXPECT_EQ(areaOf(roma), "Port");
    EXPECT_EQ(areaOf(luna), "Harbour") << "Harbour's contact stays in Harbour";
    EXPECT_TRUE(ui->messages.empty()) << ui->texts().join("|").toStdString();

    if (!GetParam()) return; // the pending name is the shared contacts' alone
    {
        // Now the list refuses after the contacts took \"Quay\", so that name is pending for this
        // entry.
        test::RefusingTrigger refuse(*conn, "Other", "UPDATE");
        EXPECT_FALSE(UpdateOtherDataAndUses("Area", oldTown, "Port", "Quay"));
    }
    ASSERT_EQ(areaOf(roma), "Quay") << "the contacts took the name, the list did not";
    ui->messages.clear();
    // Neither a new entry nor another area's rename may take the pending name. Otherwise the
    // contacts waiting for the first area could no longer be told from the other's own.
    EXPECT_FALSE(InsertOtherData("Area", "Quay"));
    EXPECT_FALSE(UpdateOtherDataAndUses("Area", GetTheOtherID("Area", "Harbour"), "Harbour", "Quay"));
    ASSERT_EQ(ui->messages.size(), 2u);
    EXPECT_TRUE(ui->messages[0].text.contains("Please rename \"Port\" again first")) << ui->messages[0].text.toStdString();
    EXPECT_EQ(areaOf(luna), "Harbour");
    // Repeating the same rename completes it and frees the name.
    EXPECT_TRUE(UpdateOtherDataAndUses("Area", oldTown, "Port", "Quay"));
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM EvConText WHERE EvConType = ?", {kPendingRenameType}).toInt(), 0);
}

TEST_P(ContactFormTest, ContactTypesResequenceAndDeleteWithTheirItems) {
    // Removes the fixture's three types, so that the sequence numbers below are the only ones.
    shared->execute("DELETE FROM ContactType");
    // Out of order and with 3 twice. Sorted they are 3, 3, 7, 50, 51 and become 10, 20, 30, 40,
    // 50, so index 2 is \"Type 7\" and index 4 \"Type 51\".
    for (int s : {51, 3, 50, 7, 3}) InsertType(QString("Type %1").arg(s), "O", s);
    ASSERT_TRUE(ResequenceTypes());
    std::vector<qint32> seq;
    for (const auto& t : GetContactTypes()) seq.push_back(t.sequence);
    EXPECT_EQ(seq, std::vector<qint32>({10, 20, 30, 40, 50}));
    EXPECT_EQ(GetContactTypes()[2].description, "Type 7");
    EXPECT_EQ(GetContactTypes()[4].description, "Type 51");

    const qint32 typeId = GetContactTypes()[4].typeId;
    // Both contacts use the type, which makes the two entries named in the second question.
    for (qint32 id : {roma, luna}) InsertContactData(id, typeId, "x", false);
    test::AppSeed(conn).other("VLContact", "Type 3");
    frmContactType w;
    w.cmdDelete_Click();  // none chosen
    EXPECT_EQ(ui->texts(), QStringList({"Please select the Contact Type to delete."}));
    // Row 0 is the header, so row 1 is the first \"Type 3\" and row 5 is \"Type 51\".
    w.grdTypes->setRow(1);
    w.grdTypes_Click();
    EXPECT_FALSE(w.cmdDelete->isEnabled());  // a Vertilinc type
    w.grdTypes->setRow(5);
    w.grdTypes_Click();
    EXPECT_TRUE(w.cmdDelete->isEnabled());
    w.grdTypes->setRow(2);  // the grid moves on; the chosen type is deleted
    // Two questions follow each other: whether to delete, and whether to go on although entries
    // use the type. No to the second must leave the type and its entries alone.
    ui->answers = {vb::vbYes, vb::vbNo};
    w.cmdDelete_Click();
    EXPECT_EQ(CountConData(typeId), 2);
    EXPECT_TRUE(ui->texts().last().startsWith("There are 2 entries using this Contact Type."));
    ui->answers = {vb::vbYes, vb::vbYes};
    w.cmdDelete_Click();
    EXPECT_EQ(CountConData(typeId), 0);
    EXPECT_EQ(GetContactTypes().size(), 4u);
    // The header and the four types left.
    EXPECT_EQ(w.grdTypes->rows(), 5);
}

TEST_P(ContactFormTest, TheTypeWindowAddsAndKeepsTheBoxesWhenTheCheckFails) {
    frmContactType w;
    w.txtType->setText("Fax & Phone");
    w.txtSequence->setText("5");
    // The sequence 5 comes before the fixture's 10, so the new type is the first one read back.
    // Its \"&\" is stored as \"and\".
    EXPECT_TRUE(w.cmdSave_Click());  // no kind touched: a telephone type
    auto types = GetContactTypes();
    EXPECT_EQ(types.front().description, "Fax and Phone");
    EXPECT_EQ(types.front().kind, "T");
    w.txtType->setText("Mobile");
    w.txtSequence->setText("6");
    w.ChangesPending = true;
    // Without a kind the save is refused, which is how the test reaches the case of Clear with a
    // failing save.
    w.ChosenKind.clear();
    ui->answers.push_back(vb::vbYes);
    EXPECT_FALSE(w.cmdClear_Click());  // the save is refused: the typed values stay
    EXPECT_EQ(ui->texts().last(), "Please select the Type of Contact Type.");
    EXPECT_EQ(w.txtType->text(), "Mobile");
    ui->answers.push_back(vb::vbYes);
    // The exit follows the same rule: a Yes whose save fails keeps the window open.
    w.cmdExit_Click();
    EXPECT_NE(w.result(), QDialog::Accepted);
}

TEST_P(ContactFormTest, LinkedCommandsCheckTheirRightsAndOpenTheirWindows) {
    plainUser("000000000000000", QString(20, '0'));
    // Each of the seven commands below is called although the user has no rights. Each must answer
    // with its own message, in this order, and open no window.
    auto f = open(roma);
    f->cmdLinks_Click();
    f->grdDocument_DblClick();
    f->imgLogbook_DblClick();
    f->imgPrint_DblClick(0);
    f->imgReminder_DblClick();
    f->cmdTickler_Click();
    f->cmdTypeMnt_Click();
    EXPECT_EQ(ui->texts(), QStringList({"You are not authorized to work with Linked Documents.",
                                               "You are not authorized to view Linked Documents.",
                                               "You are not authorized to Add Logbook Entries.",
                                               "You are not authorized to print Contact Details.",
                                               "You are not authorized to send Contact Messages.",
                                               "You are not authorized to work with Status Messages.",
                                               "You are not authorized to work with Extra Contact Information."}));
    EXPECT_TRUE(ui->modalsShown.empty());

    // The form is already open, so the commands must ask for the rights when they are called and
    // not remember those of the opening.
    App().User.IsAuthorized = true;
    QVariant logbookRequest, ticklerKey, reminderRequest;
    Opener openerDuringLogbook = Opener::None;
    auto standIn = [](QVariant* keep, Opener* flagged) {
        return [keep, flagged](const WindowRequest& r) -> QWidget* {
            if (keep) *keep = r.value;
            if (flagged) *flagged = FlaggedOpener();
            return new QDialog(r.owner);
        };
    };
    Launcher::add(win::frmLogbook, standIn(&logbookRequest, &openerDuringLogbook));
    Launcher::add(win::frmTickler, standIn(&ticklerKey, nullptr));
    Launcher::add(win::frmEvtMessager, standIn(&reminderRequest, nullptr));
    // One handler for each of the three windows, so that each returns at once.
    for (int i = 0; i < 3; ++i) ui->modalHandlers.push_back([](QDialog*) { return 0; });
    ui->messages.clear();
    f->imgLogbook_DblClick();
    f->cmdTickler_Click();
    f->imgReminder_DblClick();
    EXPECT_EQ(logbookRequest.value<LogbookOpenRequest>().contactId, roma);
    // The flag is set while the logbook window is being made and is back to None afterwards. A
    // flag left standing would name the contacts as opener of a later window.
    EXPECT_EQ(openerDuringLogbook, Opener::Contacts);
    EXPECT_EQ(FlaggedOpener(), Opener::None);
    // The owner key is the letter C followed by the contact ID.
    EXPECT_EQ(ticklerKey.value<TicklerRequest>().owner, QString("C%1").arg(roma));
    EXPECT_EQ(ticklerKey.value<TicklerRequest>().ownerName, "Cafe Roma");
    const auto reminder = reminderRequest.value<RecordReminderRequest>();
    EXPECT_EQ(reminder.kind, RecordReminderRequest::Kind::Contact);
    EXPECT_EQ(reminder.values.value(0), "Cafe Roma");
    EXPECT_EQ(reminder.values.size(), 7);
    EXPECT_TRUE(ui->messages.empty());
}

TEST_P(ContactFormTest, TheWebMapAddressAndTheMapCommand) {
    setSetting(setting::MapURL, "https://maps.example/route");
    setSetting(setting::PropertyID, "12 3");
    setSetting(setting::MapProvider, "Google");
    auto f = open(roma);
    f->txtAddress->setText("1 Main St");
    f->txtCity->setText("Boston");
    // Blank on purpose: an empty state and postal code still keep their places in the address, as
    // the text expected below shows.
    f->txtState->setText("");
    f->txtPostalCode->setText("");
    const auto link = f->webMapAddress();
    ASSERT_TRUE(link);
    EXPECT_TRUE(link->startsWith("https://maps.example/route?from=")) << link->toStdString();
    // Blanks inside a part become \"+\", while the separators between the parts appear as \"%20\".
    // The contact's name follows in brackets.
    EXPECT_TRUE(link->contains("&to=1+Main+St,Boston,%20,%20%20(Cafe+Roma)")) << link->toStdString();
    // Either form of the encoded blank in the ID is accepted.
    EXPECT_TRUE(link->endsWith("&ID=12+3") || link->endsWith("&ID=12%203")) << link->toStdString();

    // Without the hotel's map name the command says where to set it up.
    f->imgMap_DblClick();
    EXPECT_TRUE(ui->texts().last().startsWith("Please enter your mapping information by selecting"));

    // An address that is not a web address gives no link at all, so nothing but a web page can be
    // opened from this setting.
    setSetting(setting::MapURL, "file:///bin/sh");
    EXPECT_FALSE(f->webMapAddress());
}

TEST_P(ContactFormTest, TheMapImageAsksForTheRouteSheetOnlyWhileItIsOffered) {
    setOption(opt::MapName, QString("Grand Hotel"));
    setOption(opt::MapAddress, QString("12 Main St"));
    setOption(opt::MapCity, QString("Springfield"));
    setOption(opt::MapState, QString("IL"));
    setOption(opt::MapPostalCode, QString("62701"));
    setSetting(setting::MapProvider, "MapPoint");
    // Provides a route service, so that what is missing in the first part of this test is just the
    // print window.
    SetRouteProvider([](const RoutePlace&, const RoutePlace&) { return RouteAnswer{}; });
    auto f = open(roma);
    f->txtAddress->setText(" 1 Main St ");
    f->txtCity->setText("Boston");
    f->txtState->setText("MA");
    f->txtPostalCode->setText("02101");
    f->txtProximity->setText("");
    f->txtDirections->setPlainText("Time: 5 minutes, made before");
    // Cleared so that the mark found at the end can come only from the boxes the route filled.
    f->RecordChanged = false;

    // Not offered (no print window): nothing is asked and the web map does not open either.
    Launcher::remove(win::frmPrintObj);
    f->imgMap_DblClick();
    // No report was requested, and the web map did not step in for the missing print window.
    EXPECT_TRUE(App().Print.ReportName.isEmpty());
    EXPECT_TRUE(ui->opened.empty());

    std::vector<RouteSheetPrint> asked;
    Opener flagged = Opener::None;
    Launcher::add(win::frmPrintObj, [](const WindowRequest& r) -> QWidget* { return new QDialog(r.owner); });
    // Runs while the print window is up. The request and the opener flag are read here, and the
    // boxes go back to the form before the window closes.
    ui->modalHandlers.push_back([&](QDialog*) {
        asked.push_back(RequestedValue(rpt::obj::PrintMapPointMap));
        flagged = FlaggedOpener();
        asked.back().returnBoxes({"2.5 miles", "Turn left on Elm"});
        return 0;
    });
    f->imgMap_DblClick();
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(App().Print.ReportCaption, "Point to Point");
    EXPECT_EQ(flagged, Opener::Contacts) << "the contact window's opener flag while the sheet is made";
    EXPECT_EQ(FlaggedOpener(), Opener::None);
    const RouteSheetPrint& v = asked[0];
    EXPECT_EQ(v.source, RouteSheetSource::Contact);
    EXPECT_EQ(v.start.name, "Grand Hotel");
    EXPECT_EQ(v.start.address, "12 Main St");
    EXPECT_EQ(v.start.postalCode, "62701");
    EXPECT_EQ(v.end.name, "Cafe Roma");
    EXPECT_EQ(v.end.address, " 1 Main St ") << "as the box holds it";
    EXPECT_EQ(v.end.city, "Boston");
    // The directions as they stood before the route replaced them, since the request was made
    // first.
    EXPECT_EQ(v.contactBoxes.directions, "Time: 5 minutes, made before");
    // The boxes the route filled come back as the user's edits.
    EXPECT_EQ(f->txtProximity->text(), "2.5 miles");
    EXPECT_EQ(f->txtDirections->toPlainText(), "Turn left on Elm");
    EXPECT_TRUE(f->RecordChanged);
    EXPECT_TRUE(ui->opened.empty());
}

TEST_P(ContactFormTest, TheThreeSheetsCarryTheContactAsShownAndHideWhileNotOffered) {
    // Opened while the letterhead printer is still registered, so this window keeps its three
    // images. The window opened after the removal decides anew.
    auto f = open(roma);
    EXPECT_FALSE(f->imgPrint[0]->isHidden());
    EXPECT_FALSE(f->imgPrint[1]->isHidden());
    EXPECT_FALSE(f->imgPrintGL->isHidden());
    // Without the letterhead printer its two sheets are not offered: hidden, and passed over.
    Launcher::remove(win::frmPrintLH);
    auto without = open(roma);
    EXPECT_FALSE(without->imgPrint[0]->isHidden());
    EXPECT_TRUE(without->imgPrint[1]->isHidden());
    EXPECT_TRUE(without->imgPrintGL->isHidden());
    // Called although the images are hidden: the handlers must leave the print request empty too.
    without->imgPrint_DblClick(1);
    without->imgPrintGL_DblClick();
    EXPECT_TRUE(App().Print.ReportName.isEmpty());

    // Stand-in print windows: each request carries the contact as the window shows it, unsaved
    // edits included, and a route's boxes come back as edits.
    for (const auto& window : {win::frmPrintObj, win::frmPrintLH})
        Launcher::add(window, [](const WindowRequest& r) -> QWidget* { return new QDialog(r.owner); });
    f->txtNickName->setText("Ask for Luigi");
    // Set on the window without a save, so a sheet built from the stored contact would miss these
    // values.
    f->ContactRating = 4;
    f->txtGuestList->setPlainText("Try the tiramisu");
    // The header and one item, which is why the sheets are expected to hold exactly one pair.
    f->grdContactInfo->setRows(2);
    f->grdContactInfo->setTextMatrix(1, 0, "Business Phone");
    f->grdContactInfo->setTextMatrix(1, 1, "555-0100");
    f->RecordChanged = false;
    struct Asked {
        QString report, caption;
        ContactSheetPrint sheet;
        bool sourceForm;
    };
    std::vector<Asked> asked;
    // One handler is used up by each window shown, so three are queued for the three sheets.
    for (int i = 0; i < 3; ++i)
        ui->modalHandlers.push_back([&](QDialog*) {
            const PrintRequest& p = App().Print;
            const ContactSheetPrint sheet = p.Value.value<ContactSheetPrint>();
            asked.push_back({p.ReportName, p.ReportCaption, sheet, !p.PrintSourceForm.isNull()});
            // Only the second sheet, the directions, sends boxes back, as a calculated route
            // would.
            if (asked.size() == 2) sheet.returnBoxes({"3 miles", "Time: 9 minutes"});
            return 0;
        });
    f->imgPrint_DblClick(0);
    f->imgPrint_DblClick(1);
    f->imgPrintGL_DblClick();
    ASSERT_EQ(asked.size(), 3u);
    const QString expected[][2] = {{"PrintContactEntry", "Contact Entry"},
                                   {"PrintContactD", "Contact Directions"},
                                   {"PrintContactExtras", "Contact Guest List"}};
    // The three sheets differ in report and caption, while the contact in them must be the same
    // each time.
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(asked[i].report, expected[i][0]);
        EXPECT_EQ(asked[i].caption, expected[i][1]);
        EXPECT_FALSE(asked[i].sourceForm) << "no window is handed over";
        const ContactSheetPrint& v = asked[i].sheet;
        EXPECT_EQ(v.name, "Cafe Roma");
        EXPECT_EQ(v.nickName, "Ask for Luigi");
        EXPECT_EQ(v.rating, 4);
        EXPECT_EQ(v.guestList, "Try the tiramisu");
        ASSERT_EQ(v.contactData.size(), 1u);
        EXPECT_EQ(v.contactData[0], (std::pair<QString, QString>("Business Phone", "555-0100")));
    }
    EXPECT_EQ(f->txtProximity->text(), "3 miles");
    EXPECT_EQ(f->txtDirections->toPlainText(), "Time: 9 minutes");
    // Boxes filled by the route count as edits, so the user is asked before they are lost.
    EXPECT_TRUE(f->RecordChanged);
    EXPECT_TRUE(ui->messages.empty());
}

TEST_P(ContactFormTest, TheMainListNavigatorTouchesOnlyTheRowOfTheContact) {
    FlexGrid grid;
    grid.setCols(10);
    grid.setRows(4);
    // Row 0 is the header, so the first entry is unused and the index equals the row. Column 8
    // holds the contact ID.
    const qint32 ids[] = {0, roma, luna, 99};
    for (int r = 1; r < 4; ++r) grid.setTextMatrix(r, 8, QString::number(ids[r]));
    MainWindowLists::registerGrid(MainGrid::Contacts, &grid);
    grid.setRow(1);
    auto nav = MainListContactNavigator();
    EXPECT_FALSE(nav->hasPrevious());
    // Moves the grid itself from row 1 to row 2, so Cafe Luna is the current contact from here on.
    EXPECT_EQ(nav->next(), luna);
    nav->rewriteRow(roma, {{0, "Other"}});  // the current row is Cafe Luna's
    EXPECT_EQ(grid.textMatrix(1, 0), "");
    nav->rewriteRow(luna, {{0, "Cafe Luna (OT)"}, {9, "Dining"}});
    EXPECT_EQ(grid.textMatrix(2, 0), "Cafe Luna (OT)");
    EXPECT_EQ(grid.textMatrix(2, 9), "Dining");
    nav->removeRow(roma);
    // Cafe Roma is still in the grid but not in the current row, so it stays. The count includes
    // the header.
    EXPECT_EQ(grid.rows(), 4);
    nav->removeRow(luna);
    EXPECT_EQ(grid.rows(), 3);
    // The grid is a local variable that the registry still points to, so it has to be released
    // before the test ends.
    MainWindowLists::reset();

    // The number picks the field: 0 the name, 2 the city. A field without a value and an unknown
    // contact both give an empty text.
    EXPECT_EQ(GetContactForMap(roma, 0), "Cafe Roma");
    EXPECT_EQ(GetContactForMap(roma, 2), "Boston");
    EXPECT_EQ(GetContactForMap(roma, 5), "");
    EXPECT_EQ(GetContactForMap(12345, 0), "");
}

TEST_P(ContactFormTest, EditsMarkTheContactAndClearCloseEscapeAndTheCloseBoxAskFirst) {
    InsertKeyword("Late Night");
    InsertKeyword("Dining");
    auto f = open(roma);
    // Shown, because the checks below look at whether the window closes.
    f->show();
    EXPECT_FALSE(f->RecordChanged);
    // Picking keywords writes them in list order, whatever the order of the clicks.
    f->selectTab(6);
    ASSERT_EQ(f->lstKeywords->count(), 2);
    // The contact's own two keywords are selected at first. Cleared, the clicks alone build the
    // set.
    f->lstKeywords->clearSelection();
    f->lstKeywords->item(1)->setSelected(true);
    f->lstKeywords_Click();
    f->lstKeywords->item(0)->setSelected(true);
    f->lstKeywords_Click();
    EXPECT_EQ(f->txtKeywordSet->text(), "Dining, Late Night");
    EXPECT_TRUE(f->RecordChanged);

    f->txtName->setText("");
    ui->answers.push_back(vb::vbYes);  // save: refused for the blank name, the window stays
    // close() gives false when the window refuses to close, here because the save it was asked to
    // make failed.
    EXPECT_FALSE(f->close());
    ui->answers.push_back(vb::vbNo);  // Clear without saving
    // Clear turns the window into that of a new contact: ID 0, mode Add, first tab.
    f->cmdClear_Click();
    EXPECT_EQ(f->lblContactID->text(), "0");
    EXPECT_EQ(f->RecordMode, "Add");
    EXPECT_EQ(f->CurrentTabIndex, 1);
    // The signal that typing sends. It alone must mark the contact and enable Save.
    emit f->txtAddress->textEdited("1 Main St");
    EXPECT_TRUE(f->RecordChanged);
    EXPECT_TRUE(f->cmdSave->isEnabled());
    // Escape closes the window as its close box does, asking first.
    const auto escape = [&] {
        // Sent to a box and not to the window, since that is where the focus would be. The key has
        // to find its way from there to the question.
        QKeyEvent key(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(f->txtAddress, &key);
    };
    ui->answers.push_back(vb::vbYes);  // save: refused for the blank name, the window stays
    escape();
    EXPECT_TRUE(f->isVisible());
    ui->answers.push_back(vb::vbNo);
    escape();
    EXPECT_FALSE(f->isVisible());
    EXPECT_EQ(ui->messages.back().text, contact_form::kSaveQuestion);
    EXPECT_EQ(GetTheContact(roma)->ContactName, "Cafe Roma");  // the refused save stored nothing
}

// Lists the window offers are the users' own: an area and a contact type typed at the whole length
// their lists take, while the window is open, leave it within the screen (1366 x 768 with a
// desktop's frame), as does opening it anew with them and an area an older version left longer.
TEST_P(ContactFormTest, AreasAndContactTypesAsLongAsTheirColumnsKeepTheWindowWithinTheScreen) {
    // Checks the width the window has and the least its layout allows, because a window can look
    // narrow enough and still have contents that force it wider. Pending events are handled first
    // so that the layout has settled. The 16 stands for the desktop's frame.
    const auto fits = [](QWidget& w, const char* when) {
        QApplication::processEvents();
        EXPECT_LE(w.width() + 16, 1366) << when;
        EXPECT_LE(w.layout()->totalMinimumSize().width() + 16, 1366) << when;
    };
    // The area list takes what a contact keeps (100 characters); an older one may hold 250.
    const QString area = QStringLiteral("Waterfront and Harbour District, ").repeated(4).left(100);
    const QString type = QStringLiteral("After-Hours Reservations Line of the ").repeated(2).left(50);
    auto f = open(roma);
    f->show();
    fits(*f, "as opened");
    // Plays the user in the area window: the handler gets the real dialog, works its controls and
    // returns its result to the form that opened it.
    ui->modalHandlers.push_back([&](QDialog* d) {
        auto* list = qobject_cast<frmOtherData*>(d);
        test::TypeKeys(list->txtOtherValue, area);
        list->cmdAdd_Click();
        list->cmdClose_Click();
        return list->result();
    });
    f->cmdOther_Click();
    // The new entry must be in the form's list, or the width check after it would prove nothing.
    EXPECT_GE(f->cboArea->findText(area), 0);
    fits(*f, "with the long area");
    ui->modalHandlers.push_back([&](QDialog* d) {
        auto* types = qobject_cast<frmContactType*>(d);
        types->txtType->setText(type);
        types->txtSequence->setText("7");
        EXPECT_TRUE(types->cmdSave_Click());
        types->cmdExit_Click();
        return types->result();
    });
    f->cmdTypeMnt_Click();
    EXPECT_GE(f->cboContactType->findText(type), 0);
    fits(*f, "with the long contact type");
    // Put in past the area window, whose box would cut it at 100 characters.
    InsertOtherData("Area", QStringLiteral("Old Town and Cathedral Quarter, ").repeated(8).left(250));
    f = open(roma);
    f->show();
    fits(*f, "opened anew");
}

TEST_P(ContactFormTest, AKeywordHoldingACommaStaysWholeThroughTheKeywordList) {
    // Stored by an older database, which took a comma in a keyword.
    for (const char* k : {"Dining", "Spa", "Wine, cheese", "Wine"}) InsertKeyword(k);
    // Against the keyword list this set reads as \"Wine, cheese\", Spa and one keyword the list
    // does not know. A plain split at the commas would give Wine and cheese instead.
    const qint32 id = add(contact("Vineyard", "Wine, cheese, Spa, Gone Keyword"));
    auto f = open(id);
    f->show();
    f->selectTab(6);
    auto selected = [&] {
        QStringList out;
        for (QListWidgetItem* item : f->lstKeywords->selectedItems()) out << item->text();
        out.sort();
        return out;
    };
    // \"Wine\" is in the list too but must not be selected, as the longer keyword claims that
    // part. \"Gone Keyword\" has no row to select.
    EXPECT_EQ(selected(), QStringList({"Spa", "Wine, cheese"}));
    // A click keeps every keyword the set held, the one the list does not know after the rest.
    f->lstKeywords->findItems("Dining", Qt::MatchExactly).front()->setSelected(true);
    f->lstKeywords_Click();
    // The list's keywords come in list order. The unknown one goes to the end, where no click can
    // remove it.
    EXPECT_EQ(f->txtKeywordSet->text(), "Dining, Spa, Wine, cheese, Gone Keyword");
    f->lstKeywords->findItems("Wine, cheese", Qt::MatchExactly).front()->setSelected(false);
    f->lstKeywords_Click();
    // The keyword is dropped whole, with its comma, and no stray \"cheese\" is left in the set.
    EXPECT_EQ(f->txtKeywordSet->text(), "Dining, Spa, Gone Keyword");
    f->cmdSave_Click();
    EXPECT_EQ(GetTheContact(id)->KeywordSet, "Dining, Spa, Gone Keyword");
    EXPECT_TRUE(ui->messages.empty());
}

// Beside an older keyword "Arts, Crafts", the keywords Arts and Crafts together would be stored
// as a set that reads back as that one keyword: the window refuses it in plain words naming the
// keyword that holds the comma, and the set stays as it was.
TEST_P(ContactFormTest, KeywordsThatWouldReadBackAsAnotherAreRefused) {
    for (const char* k : {"Arts", "Crafts", "Arts, Crafts"}) InsertKeyword(k);
    // Starts without keywords, so the set is made by the two clicks alone.
    const qint32 id = add(contact("Gallery", ""));
    auto f = open(id);
    f->show();
    f->selectTab(6);
    f->lstKeywords->findItems("Arts", Qt::MatchExactly).front()->setSelected(true);
    f->lstKeywords_Click();
    EXPECT_EQ(f->txtKeywordSet->text(), "Arts");
    QListWidgetItem* crafts = f->lstKeywords->findItems("Crafts", Qt::MatchExactly).front();
    crafts->setSelected(true);
    // The two together would be stored as \"Arts, Crafts\", the same text as the single older
    // keyword.
    f->lstKeywords_Click();
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_TRUE(ui->messages[0].text.contains("the keyword \"Arts, Crafts\" holds a comma")) << ui->messages[0].text.toStdString();
    EXPECT_EQ(f->txtKeywordSet->text(), "Arts");
    // The selection is taken back along with the refusal, so the list and the box still agree and
    // the save below stores just \"Arts\".
    EXPECT_FALSE(crafts->isSelected());
    f->cmdSave_Click();
    EXPECT_EQ(GetTheContact(id)->KeywordSet, "Arts");
}

// The width is the text width plus 300, up to 6600: 1000 gives 1300. Beyond that the height grows
// from 285 in steps of 210. The expected sizes fit a number of steps equal to the padded width
// divided by 6600 and rounded, halves to the even number: 9900 / 6600 = 1.5 gives 2 steps (705),
// 16500 / 6600 = 2.5 also gives 2, and 16501 gives 3 (915).
TEST(ContactFormOverlay, SizesByTextWidth) {
    struct Case {
        int textWidth, width, height;
    } cases[] = {{1000, 1300, 285}, {6300, 6600, 285}, {6301, 6600, 495}, {9900 - 300, 6600, 705},
                 {16500 - 300, 6600, 705}, {16501 - 300, 6600, 915}};
    for (const Case& c : cases)
        EXPECT_EQ(frmContactForm::overlaySize(c.textWidth), QSize(c.width, c.height)) << c.textWidth;
}

// Runs the form's tests with the contacts in the main database and in one of their own. The
// overlay test above is a plain TEST, needs no database and runs once.
INSTANTIATE_TEST_SUITE_P(Contacts, ContactFormTest, ::testing::Bool(), test::SharedName);
