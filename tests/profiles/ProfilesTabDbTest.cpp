// The Profiles tab: its preparation, the "Select By" choices, the count guard of a list of
// every profile (500, 501, 1000, 1001), the list with its status and colours, the sort box,
// a cell's overlay, and opening the editor on a row (with a navigator over the list), from
// the overlay and for a new profile.
#include "app/HandoverState.h"
#include "app/OptionState.h"
#include "mainwindow/MainTabControlUi.h"
#include "profiles/ProfilesPageUi.h"
#include "platform/FlexGrid.h"
#include "platform/Vb.h"
#include "profiles/ProfileSeed.h"
#include "requests/MainWindowListsUi.h"
#include "requests/frmProfileEdit.h"
#include "support/AppSeed.h"
#include "support/MainWindowFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace brv;
using namespace brv::test;

class ProfilesTab : public MainWindowFixture {
protected:
    ProfilesPage* page = nullptr;
    // Numbers the users made, USER1, USER2 and so on, so that one test can log on several times
    // without two users sharing a name.
    int staffMade = 0;

    void SetUp() override {
        MainWindowFixture::SetUp();
        load();
        // The page is taken from the loaded window, so load() has to come first.
        page = tabPage<ProfilesPage>(MainList::Profiles);
        standIn("frmProfileEdit");
    }
    void logOnAs(Kind kind, const QString& profileRights = "0") {
        const QString n = QString::number(++staffMade);
        // profileRights is stored as the user's Profiles right: with "0" adding a profile is
        // refused, with "1" it is allowed.
        logOn(addStaff("USER" + n, "Desk User " + n, "D" + n, kind, {{"Tabs", QString(8, '1')}, {"Profiles", profileRights}}));
        // A failing ASSERT leaves only this helper; the test that called it goes on with the
        // failure recorded.
        ASSERT_TRUE(window->tabControlMain->selectItem(window->placeOf(MainList::Profiles)));
    }
    qint32 profile(const QString& last, const QString& first, const QString& type = "VIP") {
        // The checks stay off until this helper returns, which lets the overlay test store a last
        // name of 80 characters.
        const test::WidthChecksOff imported; // an importer's long name
        return qint32(conn->insert("Profile", "ProfileID", {{"LastName", last}, {"FirstName", first}, {"ProfileType", type}}));
    }
    // n profiles in one statement (raw: thousands of rows).
    void many(int n) {
        // The names run from Guest1 to Guest n, and a second call starts at Guest1 again; only the
        // count matters. The type Bulk keeps these rows out of a VIP filter.
        execute("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < CAST(? AS INTEGER)) "
                "INSERT INTO Profile (LastName, FirstName, ProfileType) SELECT 'Guest' || CAST(i AS VARCHAR(10)), 'Ann', 'Bulk' FROM n",
                {n});
    }
    void choose(int index) {
        // The button is checked before its handler is called, so the handler finds the new choice
        // in place.
        page->optPISelect[size_t(index)]->setChecked(true);
        page->optPISelect_Click(index);
    }
    QStringList listed() {
        QStringList names;
        // Row 0 is the heading, so the profiles start at row 1; column 0 holds the last name.
        for (int r = 1; r < page->grdProfiler->rows(); ++r) names << page->grdProfiler->textMatrix(r, 0);
        return names;
    }
    QString statusPane() { return window->statusPanes[0]->text(); }
};

TEST_F(ProfilesTab, PreparationOffersTheColumnsAndFilter) {
    // The groups' reads, as the groups area hands them over.
    SetProfileGroupReads({[] { return std::vector<ProfileGroup>{}; }, [](qint32) { return QString(); }, {}});
    struct Forget {
        // The destructor takes the groups' reads away again even when an ASSERT ends the test
        // early, so they do not reach the next test.
        ~Forget() { SetProfileGroupReads({}); }
    } forget;
    AppSeed(conn).other("ProType", "VIP");
    ProfileSeed(conn).indicatorType("Drink", {{"PublicPrivate", 0}});
    // Allergy is private and Drink is not, so the columns offered to an ordinary user below
    // include Drink alone of the two.
    ProfileSeed(conn).indicatorType("Allergy", {{"PublicPrivate", 1}});
    logOnAs(Kind::User);
    EXPECT_EQ(App().Handover.CurrentListIndex, 5);
    QStringList columns;
    for (int i = 0; i < page->cboProfileType->count(); ++i) columns << page->cboProfileType->itemText(i);
    // The profile's own columns come first, marked with a star, and the indicator types follow.
    EXPECT_EQ(columns, (QStringList{"*Business Email", "*Group Name", "*Job/Title", "*Last Contacted", "Drink"}));
    EXPECT_EQ(page->cboProfileFilter->currentText(), "No Filter");
    EXPECT_EQ(page->optPISelect[2]->text(), "State");
    // isVisibleTo asks whether the button would show if the page did, so the answer does not
    // depend on the window being on the screen.
    EXPECT_TRUE(page->optPISelect[4]->isVisibleTo(page)); // the groups' reads give the group filter
    EXPECT_EQ(window->defaultButton(), page->pbSearch3);

    choose(3);
    EXPECT_EQ(page->lblSelectPI0->text(), "Select Indicator:");
    EXPECT_EQ(page->lblSelectPI1->text(), "Enter Value (Opt):");
    EXPECT_FALSE(page->cboProfileType->isVisibleTo(page));
    // The fourth entry of the sort box changes with the choice: Selection for an indicator, Email
    // for choice 5.
    EXPECT_EQ(page->cboProfileSort->itemText(3), "Selection");
    choose(6);
    EXPECT_FALSE(page->cboProfileFilter->isVisibleTo(page));
    EXPECT_EQ(page->cboSelectPI->itemText(0), "No Filter");
    choose(5);
    EXPECT_TRUE(page->chkNoResults->isVisibleTo(page));
    EXPECT_EQ(page->cboProfileSort->itemText(3), "Email");
}

// Walks over the limits of an unfiltered list: up to 500 profiles are listed at once, 501 to 1000
// only after a Yes, and 1001 are refused. After a No or a refusal the rows listed before stay.
TEST_F(ProfilesTab, CountGuardOfEveryProfile) {
    logOnAs(Kind::Admin);
    many(500);
    page->SearchProfiles(); // 500: no question
    EXPECT_EQ(page->grdProfiler->listedRows(), 500);
    EXPECT_EQ(statusPane(), "500 Entries were selected");
    EXPECT_TRUE(ui->messages.empty());

    profile("Zed", "Al");
    ui->answers.push_back(vb::vbNo); // 501: asked; No keeps the list
    page->SearchProfiles();
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_EQ(ui->messages[0].text,
              "There are 501 entries in the Profile\r List meeting the selection requirements.\r Shall we list them all?");
    EXPECT_EQ(page->grdProfiler->listedRows(), 500);
    ui->answers.push_back(vb::vbYes);
    page->SearchProfiles();
    EXPECT_EQ(page->grdProfiler->listedRows(), 501);

    // The filter counts only its type.
    page->cboProfileFilter->addItem("VIP");
    // Zed is the only VIP among the 501 profiles, so the filtered count is 1 and no question may
    // come.
    page->cboProfileFilter->setCurrentIndex(page->cboProfileFilter->count() - 1);
    ui->messages.clear();
    page->SearchProfiles();
    EXPECT_TRUE(ui->messages.empty());
    EXPECT_EQ(listed(), QStringList{"Zed"});
    page->cboProfileFilter->setCurrentIndex(0);

    // 501 and 499 make 1000, the largest list that a Yes still brings up.
    many(499); // 1000: still asked
    ui->answers.push_back(vb::vbYes);
    page->SearchProfiles();
    EXPECT_EQ(page->grdProfiler->listedRows(), 1000);
    profile("Young", "Bo"); // 1001: refused
    // Emptied so that the refusal is the only message counted. No answer is queued this time, as
    // there is nothing to choose.
    ui->messages.clear();
    page->SearchProfiles();
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_EQ(ui->messages[0].text,
              "There are 1001 entries in the Profile List\r meeting the selection requirements.\r Please refine your selection criteria");
    EXPECT_EQ(page->grdProfiler->listedRows(), 1000);
}

TEST_F(ProfilesTab, SearchByNameSortAndReselect) {
    logOnAs(Kind::Admin);
    const qint32 obrien = profile("O'Brien", "Sean");
    profile("Brown", "Amy");
    profile("Bryce", "Cy");
    choose(0);
    // Choosing a criterion clears the list at once, before any search.
    EXPECT_EQ(statusPane(), " 0 Entries were selected.");
    page->txtSelectPI->setText("  br ");
    // O'Brien is made the shown profile. It sorts last of the three matches, so the search has to
    // select row 3 and not simply the first.
    window->lblProfileID->setText(QString::number(obrien));
    page->SearchProfiles();
    // The search trims the text and writes it back to the box.
    EXPECT_EQ(page->txtSelectPI->text(), "br");
    // The text matches anywhere in the name and in any case: at the start of Brown and Bryce, in
    // the middle of O'Brien.
    EXPECT_EQ(listed(), (QStringList{"Brown", "Bryce", "O'Brien"}));
    EXPECT_EQ(page->grdProfiler->row(), 3);
    EXPECT_EQ(statusPane(), "3 Entries were selected");
    EXPECT_EQ(page->SearchDescription, "Where Last Name contains br, Sorted by Last Name");
    EXPECT_EQ(page->grdProfiler->cellBackColor(1, 0), vb::colorFromNumber(App().Options.GridColors.GridSearchAltColor2));

    page->cboProfileSort->setCurrentIndex(1);
    page->cboProfileSort_Click();
    // The first names Amy, Cy and Sean run in the same order as the last names, so the list looks
    // the same after this sort; the new choice shows in SortCode and SortText.
    EXPECT_EQ(tabPage<ProfilesPage>(MainList::Profiles)->SortCode, 1);
    EXPECT_EQ(tabPage<ProfilesPage>(MainList::Profiles)->SortText, "First Name");
    EXPECT_EQ(listed(), (QStringList{"Brown", "Bryce", "O'Brien"}));
    // Row 1 was checked against the other of the two colours, so neighbouring rows differ.
    EXPECT_EQ(page->grdProfiler->cellBackColor(2, 0), vb::colorFromNumber(App().Options.GridColors.GridSearchAltColor1));

    // A missing name is refused and leaves the list.
    page->txtSelectPI->setText("  ");
    ui->messages.clear();
    page->SearchProfiles();
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_EQ(ui->messages[0].text, "Please enter the information you wish to use to filter your selections.");
    // The heading and the three names found before.
    EXPECT_EQ(page->grdProfiler->rows(), 4);
    // Typing empties it.
    page->txtSelectPI_Change();
    EXPECT_EQ(page->grdProfiler->rows(), 1);
}

TEST_F(ProfilesTab, DoubleClickOpensTheEditorWithANavigator) {
    logOnAs(Kind::User);
    const qint32 a = profile("Able", "A"), b = profile("Baker", "B"), c = profile("Cole", "C");
    page->SearchProfiles();
    ASSERT_EQ(page->grdProfiler->rows(), 4);
    // Runs in place of the open editor, while the double click is still waiting for it to close,
    // so the navigator is used just when the editor would use it.
    ui->modalHandlers.push_back([&](QDialog*) {
        const auto request = openings.back().value.value<ProfileEditRequest>();
        EXPECT_EQ(request.profileId, b);
        EXPECT_EQ(App().Handover.CurrentProfileID, b);
        EXPECT_EQ(window->lblProfileID->text(), QString::number(b));
        ProfileNavigator& nav = *request.navigator;
        EXPECT_TRUE(nav.hasNext() && nav.hasPrevious());
        EXPECT_EQ(nav.next(), c);
        EXPECT_FALSE(nav.hasNext());
        // Past the last row next() gives 0 and stays where it is: the following previous() returns
        // b, not c.
        EXPECT_EQ(nav.next(), 0);
        EXPECT_EQ(nav.previous(), b);
        EXPECT_EQ(nav.previous(), a);
        EXPECT_FALSE(nav.hasPrevious());
        // The main window's shown profile moves along with the navigator.
        EXPECT_EQ(window->lblProfileID->text(), QString::number(a));
        return 0;
    });
    page->grdProfiler_DblClick(2);
    EXPECT_EQ(opened(), QStringList{"frmProfileEdit"});
    // The editor was opened on row 2, but the navigator ended on Able, so the grid is left on row
    // 1.
    EXPECT_EQ(page->grdProfiler->row(), 1);
    page->grdProfiler_DblClick(0); // the heading opens nothing
    EXPECT_EQ(openings.size(), 1u);
}

// A deleted profile's own row leaves the list, whichever row is selected by then; the last
// row leaves the heading alone.
TEST_F(ProfilesTab, TheNavigatorRemovesTheDeletedProfilesRow) {
    logOnAs(Kind::User);
    const qint32 a = profile("Able", "A"), b = profile("Baker", "B");
    page->SearchProfiles();
    ui->modalHandlers.push_back([&](QDialog*) {
        ProfileNavigator& nav = *openings.back().value.value<ProfileEditRequest>().navigator;
        nav.removeRow(99999); // not listed: nothing changes
        EXPECT_EQ(page->grdProfiler->rows(), 3);
        // The editor was opened on Able, yet Baker's row goes: the row is found by the profile's
        // id, kept in column 8, and not by the selection.
        nav.removeRow(b);
        EXPECT_EQ(page->grdProfiler->rows(), 2);
        EXPECT_EQ(page->grdProfiler->textMatrix(1, 8).toInt(), a);
        EXPECT_EQ(window->statusPanes[0]->text(), " 1 Entries were selected.");
        nav.removeRow(a);
        EXPECT_EQ(page->grdProfiler->rows(), 1);
        EXPECT_EQ(window->statusPanes[0]->text(), " 0 Entries were selected.");
        return 0;
    });
    page->grdProfiler_DblClick(1);
    EXPECT_EQ(openings.size(), 1u);
}

TEST_F(ProfilesTab, OverlayOfALongCellOpensItsProfile) {
    logOnAs(Kind::Admin);
    const qint32 id = profile(QString(80, 'W'), "Al");
    page->SearchProfiles();
    // A widget counts as visible only when its window is shown too, so the checks on the overlay
    // need this.
    window->show();
    click(*page->grdProfiler, 1, 0);
    ASSERT_TRUE(window->txtOverlay->isVisible());
    EXPECT_EQ(window->txtOverlay->toPlainText(), QString(80, 'W'));
    ui->modalHandlers.push_back(accept);
    window->lists.txtOverlay_DblClick();
    ASSERT_EQ(opened(), QStringList{"frmProfileEdit"});
    EXPECT_EQ(openings[0].value.value<ProfileEditRequest>().profileId, id);
    // Moving the mouse over the grid puts the overlay away.
    page->grdProfiler_MouseMove();
    EXPECT_FALSE(window->txtOverlay->isVisible());
}

TEST_F(ProfilesTab, AddAProfileByRight) {
    logOnAs(Kind::User, "0");
    window->lblProfileID->setText("5");
    page->pbAddProfile_Click();
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_EQ(ui->messages[0].text, "You are not authorized to Add Profiles Information.");
    EXPECT_TRUE(openings.empty());
    logOnAs(Kind::User, "1");
    ui->modalHandlers.push_back(accept);
    page->pbAddProfile_Click();
    ASSERT_EQ(opened(), QStringList{"frmProfileEdit"});
    // An id of 0 asks for a new profile, although the label had been set to 5 earlier. The request
    // carries no navigator, as a new profile has no place in the list.
    EXPECT_EQ(openings[0].value.value<ProfileEditRequest>().profileId, 0);
    EXPECT_FALSE(openings[0].value.value<ProfileEditRequest>().navigator);
}

TEST_F(ProfilesTab, GroupCriterionOnceTheGroupsAreHandedOver) {
    SetProfileGroupReads({[] { return std::vector<ProfileGroup>{{3, "Smith Wedding"}, {4, "Board"}}; },
                          [](qint32 id) { return id == 3 ? QStringLiteral("Smith Wedding") : QString(); }, {}});
    struct Forget {
        ~Forget() { SetProfileGroupReads({}); }
    } forget;
    const qint32 guest = profile("Able", "A");
    profile("Baker", "B");
    // The profile helper sets no group, so it is written afterwards. Baker stays without one and
    // must not be listed.
    execute("UPDATE Profile SET GroupID = 3 WHERE ProfileID = ?", {guest});
    logOnAs(Kind::Admin);
    EXPECT_TRUE(page->optPISelect[4]->isVisibleTo(page));
    choose(4);
    ASSERT_EQ(page->cboSelectPI->count(), 2);
    // Index 0 is Smith Wedding, the first group handed over, with id 3.
    page->cboSelectPI->setCurrentIndex(0);
    page->cboProfileType->setCurrentIndex(page->cboProfileType->findText("*Group Name"));
    page->SearchProfiles();
    EXPECT_EQ(listed(), QStringList{"Able"});
    // Column 6 shows the column chosen in cboProfileType; its heading drops the star.
    EXPECT_EQ(page->grdProfiler->textMatrix(0, 6), "Group Name");
    EXPECT_EQ(page->grdProfiler->textMatrix(1, 6), "Smith Wedding");
    EXPECT_EQ(page->SearchDescription, "Where Group Name = Smith Wedding, Sorted by Last Name");
}

// An indicator type whose name begins with "*", as the list marks the profile's own columns, is
// shown as the indicator it is: each entry carries its column.
TEST_F(ProfilesTab, AnIndicatorNamedWithAStarIsShownAsAnIndicator) {
    const qint32 guest = profile("Able", "A");
    ProfileSeed(conn).indicatorType("*Group Name", {{"PublicPrivate", 0}});
    ProfileSeed(conn).indicator(guest, "*Group Name", "Chess Club", {{"PublicPrivate", 0}});
    logOnAs(Kind::Admin);
    const auto entries = [&] {
        QList<int> found;
        for (int i = 0; i < page->cboProfileType->count(); ++i)
            if (page->cboProfileType->itemText(i) == "*Group Name") found << i;
        return found;
    }();
    // The profile's own group column and the indicator type read alike in the box. findText would
    // only find the first, so the places of both are collected.
    ASSERT_EQ(entries.size(), 2);
    page->cboProfileType->setCurrentIndex(entries[1]);  // the indicator type, listed after the profile's own
    page->SearchProfiles();
    ASSERT_EQ(listed(), QStringList{"Able"});
    // Able belongs to no group, so Chess Club can only have come from the indicator's value.
    EXPECT_EQ(page->grdProfiler->textMatrix(1, 6), "Chess Club");
}

TEST_F(ProfilesTab, PrivateEntriesAreOfferedToAdministratorsOnly) {
    EXPECT_TRUE(page->optPISelect[8]->isHidden()) << "nobody logged on";
    struct Case {
        Kind kind;
        bool offered;
    } cases[] = {{Kind::Admin, true}, {Kind::User, false}, {Kind::Restricted, false}, {Kind::ReadOnly, false}};
    for (const Case& c : cases) {
        // (A restricted user cannot choose the tab; what it would show is set all the same.)
        const QString n = QString::number(++staffMade);
        logOn(addStaff("USER" + n, "Desk User " + n, "D" + n, c.kind, {{"Tabs", QString(8, '1')}}));
        EXPECT_EQ(!page->optPISelect[8]->isHidden(), c.offered) << int(c.kind);
    }
    // An administrator's choice does not pass to the next user, nor survive a log-off.
    logOnAs(Kind::Admin);
    choose(8);
    EXPECT_EQ(tabPage<ProfilesPage>(MainList::Profiles)->SelectBy, 8);
    // Logs on over the administrator without a log-off between. The private choice has to go, and
    // the selection falls back to 7.
    logOnAs(Kind::User);
    EXPECT_TRUE(page->optPISelect[8]->isHidden());
    EXPECT_FALSE(page->optPISelect[8]->isChecked());
    EXPECT_TRUE(page->optPISelect[7]->isChecked());
    EXPECT_EQ(tabPage<ProfilesPage>(MainList::Profiles)->SelectBy, 7);
    logOnAs(Kind::Admin);
    choose(8);
    // Here no other user follows: ending the session must by itself hide the choice and set
    // SelectBy back to 7.
    window->session.Logon(false);
    EXPECT_TRUE(page->optPISelect[8]->isHidden());
    EXPECT_EQ(tabPage<ProfilesPage>(MainList::Profiles)->SelectBy, 7);
}
