// The profile editor driven headless: its openers, rights, saving, validation, delete, change
// marks, stepping through the list, Clear, Close and the close box.
#include "ProfileFixture.h"
#include "app/AppState.h"
#include "app/ErrorBoxes.h"
#include "app/HandoverState.h"
#include "app/OptionState.h"
#include "app/UserState.h"
#include "common/frmOtherData.h"
#include "common/modCommon.h"
#include "platform/FlexGrid.h"
#include "platform/Launcher.h"
#include "profiles/frmProfileEdit.h"
#include "requests/frmProfileEdit.h"
#include "security/frmCCQuery.h"
#include "support/AppSeed.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTextEdit>

using namespace brv;

// Runs the profile editor without showing it: tests call its handlers or emit its signals, then
// compare the controls, the stored Profile row and the messages collected in ui. A window is
// opened with a profile ID, 0 meaning a new profile, and optionally a navigator that supplies the
// list to step through. Much turns on DataChanged, which user edits set and which decides whether
// Close, the close box and Next ask to save. Replies and dialog handlers must be queued before the
// call that asks for them. App() is shared state, so options and rights must be set before the
// window that reads them is opened.
class ProfileEditTest : public test::ProfileFixture {
protected:
    std::unique_ptr<frmProfileEdit> open(qint32 id, std::shared_ptr<ProfileNavigator> nav = {}) {
        ProfileEditRequest r;
        r.profileId = id;
        r.navigator = std::move(nav);
        return std::make_unique<frmProfileEdit>(r);
    }
    // Qt does not emit textEdited for setText, so it is emitted by hand; without it the window
    // would take the new text for a loaded value and not for an edit.
    static void type(QLineEdit* box, const QString& text) {
        box->setText(text);
        emit box->textEdited(text);
    }
    // sendEvent returns after the window has handled the event, so its accepted flag already holds
    // the decision: true when the window lets itself be closed, false when it stays open.
    static bool closeBox(frmProfileEdit& f) {
        QCloseEvent e;
        QCoreApplication::sendEvent(&f, &e);
        return e.isAccepted();
    }
};

TEST_F(ProfileEditTest, EachOpenerGivesItsStartingState) {
    // Set before the window is opened, because the country is filled in while it starts up.
    setOption(opt::DefaultCountry, "USA");
    const qint32 a = addProfile("Ann", "Able"), b = addProfile("Bob", "Baker"), c = addProfile("Cy", "Cole");

    auto fresh = open(0);  // the main window's add-profile button
    EXPECT_EQ(fresh->lblProfileID->text(), "0");
    EXPECT_EQ(fresh->txtCountry[0]->text(), "USA");
    EXPECT_TRUE(fresh->coverShown());
    // isHidden is tested and not isVisible, as the window itself is never shown and isVisible
    // would be false for every control in it.
    EXPECT_TRUE(fresh->cmdDelete->isHidden());
    for (QWidget* w : std::initializer_list<QWidget*>{fresh->imgLogbook, fresh->imgReminder, fresh->imgPrint,
                                                       fresh->fraFrame1, fresh->imgNext[0], fresh->imgNext[1]})
        EXPECT_TRUE(w->isHidden()) << w->objectName().toStdString();
    EXPECT_TRUE(fresh->windowTitle().startsWith("Maintain Guest Profile Information - Ann Porter - "));
    EXPECT_EQ(fresh->cboProType->itemText(0), "No Filter");
    EXPECT_EQ(fresh->tabBottomLeft->currentIndex(), 0);  // no page kept yet: the notes
    EXPECT_TRUE(fresh->cmdUpdatePic->isHidden());
    EXPECT_FALSE(fresh->DataChanged);

    // Contrast with the logbook case below, where the same box appears once IsResidential is on.
    EXPECT_TRUE(fresh->txtUnit->isHidden());

    // The logbook window's Edit for an entry without a profile, through the launcher.
    setOption(opt::IsResidential, true);
    ProfileEditRequest fromLogbook;
    fromLogbook.fromLogbook = true;
    fromLogbook.lastName = "O'Neil";
    fromLogbook.firstName = "Pat";
    // Called with the finished dialog when the launcher would run it modally, so it must be queued
    // before showModal.
    ui->modalHandlers.push_back([](QDialog* d) {
        auto* f = qobject_cast<frmProfileEdit*>(d);
        EXPECT_TRUE(f);
        // GoogleTest's ASSERT macros need a function returning void, so the lambda checks with
        // EXPECT and leaves by hand before using a null pointer.
        if (!f) return 0;
        EXPECT_EQ(f->txtLastName->text(), "O'Neil");
        EXPECT_EQ(f->txtFirstName->text(), "Pat");
        // Names handed over by the opener count as loaded values, not as an edit.
        EXPECT_FALSE(f->DataChanged);
        EXPECT_FALSE(f->txtUnit->isHidden());
        EXPECT_FALSE(f->lblCaption55->isHidden());
        return 0;
    });
    EXPECT_TRUE(Launcher::showModal(win::frmProfileEdit, {nullptr, QVariant::fromValue(fromLogbook)}));

    struct Row {
        int at;
        bool next, previous;
    };
    // In a list of three the first row offers only Next, the middle one both and the last only
    // Previous. In imgNext, index 0 is Next and 1 is Previous.
    for (const Row& r : {Row{0, true, false}, Row{1, true, true}, Row{2, false, true}}) {
        auto nav = std::make_shared<test::ListNavigator>(std::vector<qint32>{a, b, c}, r.at);
        auto f = open(nav->ids[r.at], nav);
        EXPECT_EQ(f->imgNext[0]->isHidden(), !r.next) << r.at;
        EXPECT_EQ(f->imgNext[1]->isHidden(), !r.previous) << r.at;
        EXPECT_FALSE(f->coverShown());
        EXPECT_FALSE(f->cmdDelete->isHidden());
        EXPECT_EQ(App().Handover.CurrentProfileID, nav->ids[r.at]);
    }
    // A list of one row is first and last at once, so neither arrow is offered.
    auto single = open(a, std::make_shared<test::ListNavigator>(std::vector<qint32>{a}, 0));
    EXPECT_TRUE(single->imgNext[0]->isHidden() && single->imgNext[1]->isHidden());
    EXPECT_TRUE(ui->messages.empty());
}

TEST_F(ProfileEditTest, RightsAndAReducedDatabaseHideWhatTheUserMayNotUse) {
    const qint32 a = addProfile("Ann", "Able");
    {
        plainUser();
        auto f = open(a);
        EXPECT_TRUE(f->cmdDelete->isHidden());  // stored profiles are deleted by administrators only
        EXPECT_FALSE(f->cmdSave->isHidden());
    }
    execute("DELETE FROM VodezodizEver");
    {
        plainUser(rightsWithout({1, 4, 6, 11}));
        auto f = open(a);
        for (QPushButton* b : {f->cmdSave, f->cmdClear, f->cmdDelete, f->cmdAddXP, f->cmdChangeXP, f->cmdDeleteXP})
            EXPECT_TRUE(b->isHidden()) << b->objectName().toStdString();
        EXPECT_TRUE(f->txtNotes->isReadOnly());
        for (QCheckBox* c : {f->chkSnailMail, f->chkEmail, f->chkEmailB, f->chkHomePhone, f->chkCellPhone,
                             f->chkBusinessPhone, f->chkFaxPhone, f->chkOtherPhone})
            EXPECT_FALSE(c->isEnabled()) << c->objectName().toStdString();
        // Without the right to save, closing after an edit asks nothing and keeps nothing.
        type(f->txtLastName, "Changed");
        // The button is hidden, but its handler can still be called, so it has to test the right
        // itself. The stored name stays "Able".
        f->cmdSave_Click();
        f->cmdClose_Click();
        EXPECT_EQ(f->result(), QDialog::Accepted);
        EXPECT_EQ(scalar("SELECT LastName FROM Profile WHERE ProfileID = ?", {a}).toString(), "Able");
    }
    {
        // The rights taken away above are still missing, so Save can only be back because of
        // IsRestricted. The flag is reset at the end of the block, as App() outlives the window.
        App().User.IsRestricted = true;  // restricted users pass the rights tests
        auto f = open(a);
        EXPECT_FALSE(f->cmdSave->isHidden());
        EXPECT_TRUE(f->chkEmail->isEnabled());
        App().User.IsRestricted = false;
    }
    {
        // An authorized user rules out the rights as the cause: what is hidden here is hidden
        // because the database is not ready.
        App().User.IsAuthorized = true;
        App().DatabaseReady = false;
        auto f = open(a);
        for (QPushButton* b : {f->cmdSave, f->cmdClear, f->cmdDelete}) EXPECT_TRUE(b->isHidden());
        type(f->txtLastName, "Changed");
        f->cmdClose_Click();  // nothing can be saved: no question
        EXPECT_EQ(f->result(), QDialog::Accepted);
    }
    EXPECT_TRUE(ui->messages.empty()) << ui->texts().join("|").toStdString();
}

TEST_F(ProfileEditTest, SavingANewProfileValidatesCleansAndMakesItStored) {
    auto f = open(0);
    // Three refusals in a row. With both names missing the last name is asked for first and the
    // check stops there. Two blanks in the first name change nothing yet; once the last name is
    // given they count as no name.
    f->cmdSave_Click();
    type(f->txtFirstName, "  ");
    f->cmdSave_Click();
    type(f->txtLastName, "O'Brien");
    f->cmdSave_Click();
    EXPECT_EQ(ui->texts(), QStringList({"Please enter the Last Name.  Thank you.", "Please enter the Last Name.  Thank you.",
                                        "Please enter the First Name.  Thank you."}));
    EXPECT_FALSE(f->SaveCompleted);
    EXPECT_EQ(profiles(), 0);

    type(f->txtFirstName, "Kate");
    // The outer blanks are cut, "&" becomes "and" and "|" becomes "!", which gives "Bay and Main !
    // Rear". The apostrophe in the city below must come through unchanged.
    type(f->txtAddress[0], "  Bay & Main | Rear ");
    type(f->txtCity[0], "Martha's Vineyard");
    f->txtCountry[0]->clear();
    // click() acts as the user would and emits clicked, which setChecked does not.
    f->chkEmail->click();  // a new profile keeps its do-not-use boxes
    f->txtNotes->setPlainText("Quiet & calm");
    f->cmdSave_Click();
    // The label turns from 0 into the new ID. The window goes by this ID from now on, so the
    // second save below updates the row and does not add another.
    const qint32 id = f->lblProfileID->text().toInt();
    ASSERT_GT(id, 0);
    EXPECT_TRUE(f->SaveCompleted);
    EXPECT_FALSE(f->DataChanged);
    EXPECT_EQ(App().Handover.CurrentProfileID, id);
    EXPECT_FALSE(f->coverShown());
    EXPECT_FALSE(f->cmdDelete->isHidden());
    EXPECT_FALSE(f->imgPrint->isHidden()) << "the profile details report is offered once the profile is stored";
    EXPECT_EQ(f->txtAddress[0]->text(), "Bay and Main ! Rear");
    // The emptied box is refilled with one space, while the country read back from the database
    // below is empty.
    EXPECT_EQ(f->txtCountry[0]->text(), " ");
    EXPECT_EQ(f->txtCity[0]->text(), "Martha's Vineyard");
    auto stored = GetProfileEditInformation(id);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->LastName, "O'Brien");
    EXPECT_EQ(stored->Addresses[0].Address, "Bay and Main ! Rear");
    EXPECT_EQ(stored->Addresses[0].City, "Martha's Vineyard");
    EXPECT_EQ(stored->Addresses[0].Country, "");
    EXPECT_TRUE(stored->DoNotUse.EMail);
    EXPECT_EQ(stored->Notes, "Quiet and calm");

    // The next save changes the stored profile.
    type(f->txtJobTitle, "Chef");
    f->cmdSave_Click();
    EXPECT_EQ(profiles(), 1);
    EXPECT_EQ(GetProfileEditInformation(id)->Title, "Chef");
    // These are the three refusals from the start; neither successful save showed a box.
    EXPECT_EQ(ui->messages.size(), 3u);
}

TEST_F(ProfileEditTest, AFailedWriteKeepsTheWindowAndItsChanges) {
    {
        auto f = open(0);
        type(f->txtLastName, "Able");
        type(f->txtFirstName, "Ann");
        // A closed connection makes the insert fail.
        App().MainConnection->close();
        f->cmdSave_Click();
        EXPECT_EQ(ui->messages.size(), 1u);  // the insert's own box
        EXPECT_TRUE(f->coverShown());
        // The ID stays 0 and the change mark stays set, so the window is still that of an unsaved
        // profile and the user can try again.
        EXPECT_EQ(f->lblProfileID->text(), "0");
        EXPECT_TRUE(f->DataChanged);
        EXPECT_FALSE(f->SaveCompleted);
    }
    // The first half closed the application's connection, so a new one is needed before the next
    // window can load anything.
    App().MainConnection = testDb->connect();
    const qint32 a = addProfile("Ann", "Able");
    auto f = open(a);
    type(f->txtLastName, "Baker");
    // The window has already loaded the row, so the save started by Close finds nothing to update.
    execute("DELETE FROM Profile WHERE ProfileID = ?", {a});  // gone behind the window
    ui->answers.push_back(vb::vbYes);
    f->cmdClose_Click();
    EXPECT_NE(f->result(), QDialog::Accepted);  // still open
    EXPECT_TRUE(f->DataChanged);
    // In order: the failed insert, the question whether to save, and the notice that the record is
    // gone.
    ASSERT_EQ(ui->messages.size(), 3u);
    EXPECT_EQ(ui->messages[2].text, kRecordGoneText);
}

TEST_F(ProfileEditTest, ASaveOverAnotherDesksChangeKeepsTheTypedTextUntilTheUserReloads) {
    const qint32 a = addProfile("Ann", "Able");
    auto f = open(a);
    // A second copy, read after the window loaded its own and saved first. The stored row is now
    // newer than the one the window knows.
    auto elsewhere = GetProfileEditInformation(a);
    elsewhere->Title = "Dr.";
    ASSERT_TRUE(UpdateProfile(*elsewhere));
    type(f->txtLastName, "Baker");
    // No keeps the typed "Baker" in the window and writes nothing: the database still has "Able".
    ui->answers.push_back(vb::vbNo);
    f->cmdSave_Click();
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_TRUE(ui->messages[0].text.startsWith("This profile was changed at another workstation since you opened it."));
    EXPECT_FALSE(f->SaveCompleted);
    EXPECT_TRUE(f->DataChanged);
    EXPECT_EQ(f->txtLastName->text(), "Baker");
    EXPECT_EQ(GetProfileEditInformation(a)->LastName, "Able");
    // Yes gives up the typed text and loads the stored profile, so "Able" returns and the change
    // mark is cleared.
    ui->answers.push_back(vb::vbYes);
    f->cmdSave_Click();
    EXPECT_EQ(f->txtLastName->text(), "Able");
    EXPECT_FALSE(f->DataChanged);
    // Two saves without reopening. The first passes because the reload took over the other desk's
    // state; the second shows that the window's own save is not mistaken for someone else's
    // change.
    for (const char* name : {"Baker", "Cole"}) {
        type(f->txtLastName, name);
        f->cmdSave_Click();
        EXPECT_TRUE(f->SaveCompleted);
        EXPECT_EQ(GetProfileEditInformation(a)->LastName, name);
    }
    // The title came into the window with the reload, so the two saves wrote it back and did not
    // blank it.
    EXPECT_EQ(GetProfileEditInformation(a)->Title, "Dr.");
    EXPECT_EQ(ui->messages.size(), 2u);
}

TEST_F(ProfileEditTest, DeleteRemovesTheProfileItsListRowAndLogsAfterSuccessOnly) {
    const qint32 a = addProfile("Ann", "Able"), b = addProfile("Bob", "Baker");
    auto nav = std::make_shared<test::ListNavigator>(std::vector<qint32>{a, b}, 1);
    {
        auto f = open(b, nav);
        ui->answers.push_back(vb::vbNo);
        f->cmdDelete_Click();
        EXPECT_EQ(profiles(), 2);
        EXPECT_NE(f->result(), QDialog::Accepted);

        // Both profiles must still be there after the failure, and neither the log nor the list
        // may show a delete that did not happen.
        execute("DROP TABLE ProfileTH");  // the delete fails midway
        ui->answers.push_back(vb::vbYes);
        f->cmdDelete_Click();
        EXPECT_EQ(profiles(), 2);
        EXPECT_NE(f->result(), QDialog::Accepted);
        EXPECT_EQ(ui->messages.back().text, "The profile could not be deleted.  Please try again.");
        EXPECT_TRUE(logText().isEmpty());
        EXPECT_TRUE(nav->removed.empty());
    }
    // Recreated so that the delete can run through this time.
    execute("CREATE TABLE ProfileTH (ProfileTHID INTEGER, ProfileID INTEGER)");
    // The row to drop from the list is found by the profile's ID and not by the current selection:
    // with the selection on the first row, b still goes and a stays.
    nav->current = 0;  // the list's selection has moved to another row meanwhile
    auto f = open(b, nav);
    // Leaves the window changed, so that closing after the delete has a reason to ask. The typed
    // address also turns up in the log line.
    type(f->txtAddress[0], "1 Main St");
    ui->answers.push_back(vb::vbYes);
    f->cmdDelete_Click();
    // The confirmation is still the last message, so no question about saving followed it.
    EXPECT_EQ(ui->messages.back().text,
              "Press <Yes> to confirm that you\rwish to delete this Entry?\rPress <No> to cancel the request.");
    EXPECT_EQ(f->result(), QDialog::Accepted);  // closed without a save question
    EXPECT_EQ(profiles(), 1);
    EXPECT_EQ(nav->removed, std::vector<qint32>{b});
    EXPECT_EQ(nav->ids, std::vector<qint32>{a});
    EXPECT_TRUE(logText().contains("User: Ann Porter Deleted the Profile Entry for: Bob Baker with a Home Address of: "
                                   "1 Main St in: Boston,    on: "));
    EXPECT_TRUE(logText().contains(" at PC Named: DESK2"));
}

TEST_F(ProfileEditTest, EveryEditableControlMarksTheProfileChangedAndLoadingDoesNot) {
    // Supplies a single group with ID 4, the one the row below refers to, so the group box has a
    // name to select.
    SetProfileGroupReads({[] { return std::vector<ProfileGroup>{{4, "Smith Wedding"}}; }, {}, {}});
    const qint32 a = addProfile("Ann", "Able");
    // Written straight to the row before the window opens. Loading values other than the defaults
    // moves the controls, and that must not count as an edit.
    execute("UPDATE Profile SET GroupID = 4, ProfileColor = '&H00C00000&', PrimaryAddress = 2, DNUSnailMail = 1 "
            "WHERE ProfileID = ?",
            {a});
    auto f = open(a);
    EXPECT_FALSE(f->DataChanged);
    EXPECT_EQ(f->cboGroupName->currentText(), "Smith Wedding");
    EXPECT_EQ(f->ProfileColorTag, "&H00C00000&");
    EXPECT_TRUE(f->optComplete[2]->isChecked());
    EXPECT_EQ(f->PrimaryAddressIndex, 2);
    EXPECT_TRUE(f->chkPrimaryAddr[2]->isChecked() && !f->chkPrimaryAddr[0]->isChecked());
    EXPECT_TRUE(f->txtCity[0]->property("greyText").toBool());
    EXPECT_FALSE(f->txtCity[1]->property("greyText").toBool());

    // Each entry pairs a label for the failure message with one user action. The group entry emits
    // activated by hand, since Qt emits it for a user's choice and not for a change made in code.
    std::vector<std::pair<const char*, std::function<void()>>> edits = {
        {"Other Phone", [&] { type(f->txtOtherPhone, "555"); }},
        {"Unit", [&] { type(f->txtUnit, "12B"); }},
        {"assistant", [&] { type(f->txtAssociate[3], "555 0100"); }},
        {"business city", [&] { type(f->txtCity[1], "Salem"); }},
        {"Color Code", [&] { f->chkColorCode->click(); }},
        {"Private", [&] { f->chkPubPriv->click(); }},
        {"primary address", [&] { f->chkPrimaryAddr[1]->click(); }},
        {"colour", [&] { f->optComplete[0]->click(); }},
        {"do not use", [&] { f->chkFaxPhone->click(); }},
        {"group", [&] { emit f->cboGroupName->activated(0); }},
        {"notes", [&] { f->txtNotes->setPlainText("New note"); }},
    };
    for (auto& [name, edit] : edits) {
        // Reset before every edit; otherwise the first one would set the mark and hide a control
        // that fails to.
        f->DataChanged = false;
        edit();
        EXPECT_TRUE(f->DataChanged) << name;
    }
    // The earlier click on box 1 moved the index from 2 to 1 and unticked box 2.
    EXPECT_EQ(f->PrimaryAddressIndex, 1);
    EXPECT_FALSE(f->chkPrimaryAddr[2]->isChecked());
    f->chkPrimaryAddr[1]->click();  // unticked: no box ticked, the index stays
    EXPECT_EQ(f->PrimaryAddressIndex, 1);
    EXPECT_EQ(f->ProfileColorTag, "&H000000FF&");

    // Closing after such edits asks, and Yes keeps them.
    ui->answers.push_back(vb::vbYes);
    f->cmdClose_Click();
    EXPECT_EQ(ui->texts(), QStringList{"Do you wish to save your changes?"});
    const auto stored = GetProfileEditInformation(a);
    EXPECT_EQ(stored->OtherPhone, "555");
    EXPECT_EQ(stored->Unit, "12B");
    EXPECT_EQ(stored->AsstBusinessPhone, "555 0100");
    // No box is ticked any more, yet 1 is stored: the saved value comes from the index and not
    // from the ticks.
    EXPECT_EQ(stored->PrimaryAddress, 1);
    EXPECT_EQ(stored->ProfileColor, "&H000000FF&");
    EXPECT_TRUE(stored->DoNotUse.FaxPhone);
    // Emitting the signal marked a change but did not move the selection, so "Smith Wedding" is
    // saved again under its ID.
    EXPECT_EQ(stored->GroupID, 4);
}

TEST_F(ProfileEditTest, PhonesAreFormattedAndNameCasingKeepsTheEarlierMark) {
    setOption(opt::DefaultCountry, "USA");
    setOption(opt::DefaultAreaCode, "(617)");
    setOption(opt::ProperCaseName, true);
    const qint32 a = addProfile("Ann", "Able");
    auto f = open(a);
    type(f->txtHomePhone, "617.555.0100");
    // Typing has set the mark; it is cleared so that the one seen below can only come from the
    // formatting.
    f->DataChanged = false;
    f->txtPhone_LostFocus(f->txtHomePhone);
    EXPECT_EQ(f->txtHomePhone->text(), "(617) 555-0100");
    EXPECT_TRUE(f->DataChanged);  // the rewrite is an edit
    f->DataChanged = false;
    // clear() emits no textEdited, and an empty number has nothing to format, so the mark stays
    // off.
    f->txtHomePhone->clear();
    f->txtPhone_LostFocus(f->txtHomePhone);
    EXPECT_FALSE(f->DataChanged);

    // Set without an edit signal. The casing turns it into "O'Brien" but, unlike the phone
    // formatting, leaves the mark off. The typed "kate" below is already marked, and the casing
    // must not remove that either.
    f->txtLastName->setText("o'brien");
    f->txtName_LostFocus(f->txtLastName);
    EXPECT_EQ(f->txtLastName->text(), "O'Brien");
    EXPECT_FALSE(f->DataChanged);
    type(f->txtFirstName, "kate");
    f->txtName_LostFocus(f->txtFirstName);
    EXPECT_EQ(f->txtFirstName->text(), "Kate");
    EXPECT_TRUE(f->DataChanged);
}

TEST_F(ProfileEditTest, NextAndPreviousAskToSaveAndStayWhenTheSaveIsRefused) {
    const qint32 a = addProfile("Ann", "Able"), b = addProfile("Bob", "Baker"), c = addProfile("Cy", "Cole");
    addType("Spouse Name", 1);
    // Only b gets a value, so its appearing and disappearing in the grid shows whether each step
    // reloads it.
    addValue(b, "Spouse Name", "Beth");
    auto nav = std::make_shared<test::ListNavigator>(std::vector<qint32>{a, b, c}, 0);
    auto f = open(a, nav);

    // As with setText, clearing a box in code emits no textEdited, so the signal is sent
    // separately.
    f->txtLastName->clear();
    emit f->txtLastName->textEdited("");
    ui->answers.push_back(vb::vbYes);
    f->imgNext_DblClick(0);  // the validation refuses: stay
    EXPECT_EQ(f->lblProfileID->text().toInt(), a);
    EXPECT_EQ(ui->texts().last(), "Please enter the Last Name.  Thank you.");

    // The refused save left the window on a with its change mark set, so the same step asks again.
    ui->answers.push_back(vb::vbNo);
    f->imgNext_DblClick(0);  // No: on without saving
    EXPECT_EQ(f->lblProfileID->text().toInt(), b);
    EXPECT_EQ(f->txtFirstName->text(), "Bob");
    EXPECT_EQ(App().Handover.CurrentProfileID, b);
    // Row 0 of the grid is its heading, so the first value stands in row 1.
    EXPECT_EQ(f->grdProfiler->textMatrix(1, 1), "Beth");
    EXPECT_FALSE(f->DataChanged);
    EXPECT_EQ(scalar("SELECT LastName FROM Profile WHERE ProfileID = ?", {a}).toString(), "Able");

    type(f->txtJobTitle, "Pilot");
    ui->answers.push_back(vb::vbYes);
    f->imgNext_DblClick(0);  // Yes: saved, then on to the last row
    EXPECT_EQ(GetProfileEditInformation(b)->Title, "Pilot");
    EXPECT_EQ(f->lblProfileID->text().toInt(), c);
    // Only the heading is left: the value loaded for b has not stayed behind for c.
    EXPECT_EQ(f->grdProfiler->rows(), 1);
    EXPECT_TRUE(f->imgNext[0]->isHidden());
    EXPECT_FALSE(f->imgNext[1]->isHidden());

    f->imgNext_DblClick(1);  // nothing changed: no question
    EXPECT_EQ(f->lblProfileID->text().toInt(), b);
    // Four messages: the question and the refusal of the first try, then one question each for No
    // and Yes. The last step added none.
    EXPECT_EQ(ui->messages.size(), 4u);
}

TEST_F(ProfileEditTest, NextResetsColourAndGroupOfTheProfileBefore) {
    SetProfileGroupReads({[] { return std::vector<ProfileGroup>{{4, "Smith Wedding"}}; }, {}, {}});
    const qint32 a = addProfile("Ann", "Able"), b = addProfile("Bob", "Baker");
    execute("UPDATE Profile SET GroupID = 4, ProfileColor = '&H00C00000&' WHERE ProfileID = ?", {a});
    // Group 9 is not in the supplied list, and the colour and first name are NULL. None of them
    // gives the window anything to select, so whatever a had set must be cleared actively.
    execute("UPDATE Profile SET GroupID = 9, ProfileColor = NULL, FirstName = NULL WHERE ProfileID = ?", {b});
    auto f = open(a, std::make_shared<test::ListNavigator>(std::vector<qint32>{a, b}, 0));
    f->imgNext_DblClick(0);
    EXPECT_EQ(f->cboGroupName->currentIndex(), -1);
    // A NULL colour is held as this zero value, for which no colour button is checked.
    EXPECT_EQ(f->ProfileColorTag, "&H00000000&");
    for (QRadioButton* o : f->optComplete) EXPECT_FALSE(o->isChecked());
    EXPECT_EQ(f->txtFirstName->text(), "");
    EXPECT_EQ(f->txtLastName->text(), "Baker");
    // The stored first name is NULL and a save without one is refused, so it has to be typed
    // first.
    type(f->txtFirstName, "Bob");
    f->cmdSave_Click();
    const auto stored = GetProfileEditInformation(b);
    // With nothing selected the group is saved as 0, so the 9 in the row is replaced.
    EXPECT_EQ(stored->GroupID, 0);
    EXPECT_EQ(stored->ProfileColor, "&H00000000&");
    EXPECT_TRUE(ui->messages.empty());
}

TEST_F(ProfileEditTest, ClearEmptiesEverythingAndTheNextSaveAddsANewProfile) {
    const qint32 a = addProfile("Ann", "Able");
    addType("Spouse Name", 1);
    addValue(a, "Spouse Name", "Al");
    // Fills fields in different parts of the window, so that Clear has something to empty in each.
    execute("UPDATE Profile SET OtherPhone = '555', AsstName = 'Max', DNUEMail = 1, PrimaryAddress = 1 WHERE ProfileID = ?", {a});
    auto f = open(a);
    // Clear discards this unsaved edit without asking: the test ends with no messages at all.
    type(f->txtJobTitle, "Chef");
    f->cmdClear_Click();
    // Back at 0, the window no longer refers to a, so the save below adds a row and cannot
    // overwrite a's.
    EXPECT_EQ(f->lblProfileID->text(), "0");
    EXPECT_EQ(App().Handover.CurrentProfileID, 0);
    EXPECT_FALSE(f->DataChanged);
    EXPECT_TRUE(f->coverShown());
    EXPECT_TRUE(f->cmdDelete->isHidden());
    for (QLineEdit* b : {f->txtFirstName, f->txtLastName, f->txtOtherPhone, f->txtAssociate[0], f->txtCity[0], f->txtJobTitle})
        EXPECT_TRUE(b->text().isEmpty()) << b->objectName().toStdString();
    EXPECT_FALSE(f->chkEmail->isChecked());
    EXPECT_FALSE(f->chkPrimaryAddr[1]->isChecked());
    EXPECT_EQ(f->PrimaryAddressIndex, 0);
    EXPECT_EQ(f->grdProfiler->rows(), 1);
    EXPECT_EQ(f->txtCCExpiration->text(), "__/__");

    type(f->txtLastName, "Baker");
    type(f->txtFirstName, "Bob");
    f->cmdSave_Click();
    EXPECT_EQ(profiles(), 2);
    EXPECT_EQ(GetProfileEditInformation(a)->FirstName, "Ann");
    const auto added = GetProfileEditInformation(f->lblProfileID->text().toInt());
    ASSERT_TRUE(added);
    EXPECT_EQ(added->LastName, "Baker");
    // The new row must not inherit what a had: neither the phone "555" nor its e-mail mark.
    EXPECT_EQ(added->OtherPhone, "");
    EXPECT_FALSE(added->DoNotUse.EMail);
    EXPECT_TRUE(ui->messages.empty());
}

TEST_F(ProfileEditTest, CloseAndTheCloseBoxAskOnceAndKeepTheNotesPage) {
    const qint32 a = addProfile("Ann", "Able");
    {
        auto f = open(a);
        type(f->txtCompanyName, "Acme");
        ui->answers.push_back(vb::vbNo);
        // Switched before closing, so that there is a page other than the first to remember.
        f->tabBottomLeft->setCurrentIndex(1);
        EXPECT_FALSE(f->cmdUpdatePic->isHidden());
        f->cmdClose_Click();
        EXPECT_EQ(f->result(), QDialog::Accepted);
        EXPECT_EQ(GetProfileEditInformation(a)->CompanyName, "");
        // The page is kept in the settings file even though the user answered No; that answer
        // concerns the profile only.
        EXPECT_EQ(INIRead("Settings", "ProfileTabIndex", SettingsFilePath(), ""), "1");
    }
    {
        auto f = open(a);  // opens on the picture page
        EXPECT_EQ(f->tabBottomLeft->currentIndex(), 1);
        EXPECT_FALSE(f->cmdUpdatePic->isHidden());
        type(f->txtCompanyName, "Acme");
        ui->answers.push_back(vb::vbYes);
        EXPECT_TRUE(closeBox(*f));
        EXPECT_EQ(GetProfileEditInformation(a)->CompanyName, "Acme");
    }
    {
        auto f = open(a);  // a close box whose save the validation refuses stays open
        f->txtFirstName->clear();
        emit f->txtFirstName->textEdited("");
        // Yes starts a save, the empty first name stops it, and the window turns the close event
        // down with its changes intact. The No that follows lets the same window close.
        ui->answers.push_back(vb::vbYes);
        EXPECT_FALSE(closeBox(*f));
        EXPECT_TRUE(f->DataChanged);
        ui->answers.push_back(vb::vbNo);
        EXPECT_TRUE(closeBox(*f));
    }
    {
        plainUser();  // with secured profiles only an administrator is asked
        App().Options.SecureProfilesFlag = true;
        auto f = open(a);
        type(f->txtCompanyName, "Other");
        f->cmdClose_Click();
        EXPECT_EQ(f->result(), QDialog::Accepted);
        // Reset by hand, as the flag belongs to the shared application state and the next block
        // also opens a window.
        App().Options.SecureProfilesFlag = false;
    }
    {
        App().User.IsRestricted = true;  // a restricted user is never asked
        auto f = open(a);
        type(f->txtCompanyName, "Other");
        f->cmdClose_Click();
        EXPECT_EQ(f->result(), QDialog::Accepted);
    }
    // "Other" was typed twice and dropped both times without a question, so the last confirmed
    // value stands.
    EXPECT_EQ(GetProfileEditInformation(a)->CompanyName, "Acme");
    // One question each from the first two blocks; from the third a question, the refusal and a
    // second question. The last two blocks add nothing.
    EXPECT_EQ(ui->texts(), QStringList({"Do you wish to save your changes?", "Do you wish to save your changes?",
                                        "Do you wish to save your changes?", "Please enter the First Name.  Thank you.",
                                        "Do you wish to save your changes?"}));
}

TEST_F(ProfileEditTest, TabsLinksWaitForTheFirstSaveAndTheCardCoverFollowsTheOption) {
    setOption(opt::NoCreditCards, true);
    auto f = open(0);
    // The handler counts tabs from 1 and CurrentTab2Index from 0, so 3 gives 2.
    f->tsTab2_Click(3);
    EXPECT_EQ(f->CurrentTab2Index, 2);
    // Here the tab bar's own index is used, counted from 0. The change is refused and the bar set
    // back to 2, and that step back must not raise a second message.
    f->tsTab2->setCurrentIndex(5);  // Links of an unsaved profile
    EXPECT_EQ(ui->texts(), QStringList{"Please save the Basic Profile Information before adding Linked Documents, thank you."});
    EXPECT_EQ(f->CurrentTab2Index, 2);
    EXPECT_EQ(f->tsTab2->currentIndex(), 2);

    // Tab 5, index 4, is where the card cover appears while NoCreditCards is on; moving to the
    // next tab takes it away again.
    f->tsTab_Click(5);
    EXPECT_EQ(f->CurrentTabIndex, 4);
    EXPECT_FALSE(f->picHideCC->isHidden());
    f->tsTab_Click(6);
    EXPECT_TRUE(f->picHideCC->isHidden());
}

TEST_F(ProfileEditTest, LookupListButtonsCheckTheirRightsAndKeepTheProfileType) {
    test::AppSeed(conn).other("ProType", "VIP");
    test::AppSeed(conn).other("ProType", "Regular");
    const qint32 a = addProfile("Ann", "Able");
    execute("UPDATE Profile SET ProfileType = 'VIP' WHERE ProfileID = ?", {a});
    // The three rights taken away belong to the three buttons, and each button must refuse with
    // its own text before it opens an editor.
    plainUser(rightsWithout({12, 13, 14}));
    auto f = open(a);
    EXPECT_EQ(f->cboProType->currentText(), "VIP");
    for (int i = 0; i < 3; ++i) f->cmdOther_Click(i);
    EXPECT_EQ(ui->texts(), QStringList({"You are not authorized to maintain Contact Types.",
                                        "You are not authorized to Maintain Contact Results.",
                                        "You are not authorized to Maintain Profile Types."}));
    App().User.IsAuthorized = true;
    // Plays the user in the list editor: adds an entry to the database and sets the changed flag
    // that tells the profile window to read its list again.
    ui->modalHandlers.push_back([this](QDialog* d) {
        test::AppSeed(conn).other("ProType", "Aardvark");
        auto* editor = qobject_cast<frmOtherData*>(d);
        EXPECT_EQ(editor->listType(), "ProType");
        editor->request()->changed = true;
        return 1;
    });
    f->cmdOther_Click(2);
    EXPECT_EQ(f->cboProType->itemText(0), "No Filter");
    // Added last but listed first after the fixed "No Filter" entry. That moves "VIP" down by one,
    // so the selection has to be restored by its text and not by its position.
    EXPECT_EQ(f->cboProType->itemText(1), "Aardvark");
    EXPECT_EQ(f->cboProType->currentText(), "VIP");
}

TEST_F(ProfileEditTest, WithCardProtectionEveryBoxIsScreenedBeforeTheSave) {
    protectCards(true);
    const qint32 a = addProfile("Ann", "Able");
    auto f = open(a);
    // One number is written with spaces inside other text and the one in the notes without, so
    // both spellings have to be recognised.
    type(f->txtAssociate[0], "Max 4111 1111 1111 1111");
    f->txtNotes->setPlainText("Card 4111111111111111 on file");
    int asked = 0;
    // One handler is queued for each question expected. The count checked after the save shows
    // that both boxes were asked about and that the save waited for the answers.
    for (int i = 0; i < 2; ++i)  // each box's question: a card number, removed
        ui->modalHandlers.push_back([&asked](QDialog* d) {
            auto* q = qobject_cast<frmCCQuery*>(d);
            EXPECT_TRUE(q);
            if (!q) return 0;
            ++asked;
            // Response 0 takes the number out of the text; the notes then carry "DELETED CC#" and
            // keep none of its digits.
            q->cmdResponse_Click(0);
            return q->result();
        });
    f->cmdSave_Click();
    EXPECT_EQ(asked, 2);
    EXPECT_TRUE(f->SaveCompleted);
    const auto stored = GetProfileEditInformation(a);
    EXPECT_FALSE(stored->AsstName.contains("4111"));
    EXPECT_FALSE(stored->Notes.contains("4111"));
    EXPECT_TRUE(stored->Notes.contains("DELETED CC#"));
}
