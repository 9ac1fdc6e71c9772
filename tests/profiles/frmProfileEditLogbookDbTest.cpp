// The editor's group run, "Group Logs", "Logbook Entries" and trip history driven headless,
// with stand-ins for the groups area and the logbook window.
#include "ProfileFixture.h"
#include "app/AppState.h"
#include "requests/Opener.h"
#include "app/UserState.h"
#include "common/frmCalendar.h"
#include "logbook/LogbookSeed.h"
#include "platform/FlexGrid.h"
#include "platform/Launcher.h"
#include "profiles/ProfileGroupLinks.h"
#include "profiles/ProfileSeed.h"
#include "profiles/frmProfileEdit.h"
#include "requests/frmLogbook.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace brv;

// Tests how the editor works with the groups area and the logbook window, both replaced by
// functions set in SetUp or in the test. Group names and counts come from the reads, a run's
// outcome from the creator a test sets, and each opening of the logbook window is recorded with
// its request and the opener flag seen at that moment. Entries, links and trips are stored in the
// test database before the editor opens, because it fills its grids from there.
class ProfileEditLogbookTest : public test::ProfileFixture {
protected:
    qint32 owner = 0;
    std::vector<LogbookOpenRequest> opened;
    std::vector<Opener> flagsSeen;
    void SetUp() override {
        ProfileFixture::SetUp();
        owner = addProfile("Ann", "Able");
        ProfileGroupReads reads;
        // Two groups are enough: Chess Club, id 1, has three entries to create, and Acme Sales, id
        // 2, has none. An unknown id gives an empty name.
        reads.groupNames = [] { return std::vector<ProfileGroup>{{2, "Acme Sales"}, {1, "Chess Club"}}; };
        reads.groupName = [](qint32 id) { return id == 1 ? QString("Chess Club") : id == 2 ? QString("Acme Sales") : QString(); };
        reads.countGroupLogs = [](qint32 id) { return id == 1 ? 3 : 0; };
        SetProfileGroupReads(reads);
        Launcher::add(win::frmLogbook, [this](const WindowRequest& r) {
            // The factory queues the answer for its own window, so tests that open the logbook
            // need not add a handler.
            ui->modalHandlers.push_back([](QDialog*) { return 0; });
            opened.push_back(r.value.value<LogbookOpenRequest>());
            // Read while the window is being made, because the flag is cleared again by the time
            // the editor's handler returns.
            flagsSeen.push_back(FlaggedOpener());
            return new QDialog;
        });
    }
    std::unique_ptr<frmProfileEdit> open() {
        ProfileEditRequest r;
        r.profileId = owner;
        return std::make_unique<frmProfileEdit>(r);
    }
    // Setting the index from code does not count as a choice by the user, so the click handler is
    // called by hand. An unknown name would leave nothing chosen.
    void chooseGroup(frmProfileEdit& f, const QString& name) {
        f.cboGroupName->setCurrentIndex(f.cboGroupName->findText(name));
        f.cboGroupName_Click();
    }
    QString lastMessage() { return ui->messages.empty() ? QString() : ui->messages.back().text; }
};

// The group reads are in place but no creator is set, which is enough to keep the button hidden.
// Choosing a group still counts as an unsaved change.
TEST_F(ProfileEditLogbookTest, TheRunIsOfferedOnlyOnceTheGroupsAreaMakesEntries) {
    auto f = open();
    chooseGroup(*f, "Chess Club");
    EXPECT_TRUE(f->cmdGroupLog->isHidden());
    EXPECT_TRUE(f->DataChanged);
}

// A group chosen for a new profile: the run is offered by the first save, with nothing left
// to save; the run's entries are listed on the Logbook Entries tab at once.
TEST_F(ProfileEditLogbookTest, TheFirstSaveOffersTheRunForTheChosenGroup) {
    // The creator stores one entry under the profile id it is given. That entry can appear in the
    // grid below only if the save passed its new id on to the run.
    SetGroupLogCreator([this](const GroupLogRunRequest& run) {
        test::LogbookSeed(conn).entry({{"ProfileID", run.profileId}, {"ReferDate", "2026/12/20"}, {"EntryType", "Dinner"}});
        return GroupLogRunResult{1, true, true};
    });
    ProfileEditRequest r;
    auto f = std::make_unique<frmProfileEdit>(r);
    f->txtLastName->setText("Ek");
    f->txtFirstName->setText("Lena");
    chooseGroup(*f, "Chess Club");
    // A creator is set and a group is chosen, yet the button stays hidden, since an unsaved
    // profile has no id to make entries for.
    EXPECT_TRUE(f->cmdGroupLog->isHidden());
    f->cmdSave_Click();
    EXPECT_TRUE(ui->messages.empty()) << ui->texts().join("|").toStdString();
    EXPECT_FALSE(f->cmdGroupLog->isHidden());
    EXPECT_TRUE(f->cmdGroupLog->isEnabled());
    EXPECT_FALSE(f->DataChanged);
    f->cmdGroupLog_Click();
    // The heading and the new entry, without the editor being reopened.
    ASSERT_EQ(f->grdLogbook->rows(), 2);
    EXPECT_EQ(f->grdLogbook->textMatrix(1, 1), "Dinner");
}

TEST_F(ProfileEditLogbookTest, TheGroupChoiceAndARunThatFailsMidwayOrCompletes) {
    // A link to Acme Sales exists from the start, so choosing that group must show the date of its
    // earlier run instead of offering another.
    test::ProfileSeed(conn).groupLink(owner, 2, {{"CreationDate", "2026/03/04"}});
    addValue(owner, "Arrival Date", "2026/12/20");
    // The creator holds this by reference, so the test decides the outcome of a run by changing it
    // between two clicks.
    GroupLogRunResult next{0, false, false};
    std::vector<GroupLogRunRequest> runs;
    // A stand-in of the groups area's creator, which writes the link with the entries.
    SetGroupLogCreator([&](const GroupLogRunRequest& r) {
        runs.push_back(r);
        if (next.linked) InsertProfileGL(*App().MainConnection, r.profileId, r.groupId, QDate(2026, 12, 13));
        return next;
    });
    auto f = open();
    ASSERT_EQ(f->grdGroupLogs->rows(), 2);
    EXPECT_EQ(f->grdGroupLogs->textMatrix(1, 1), "Acme Sales");
    EXPECT_EQ(f->grdGroupLogs->textMatrix(1, 0), ShortDateText(QDate(2026, 3, 4)));

    chooseGroup(*f, "Acme Sales");
    // A group that already has its entries leaves the button visible but disabled, with the date
    // beside it. Having no group chosen hides the button altogether.
    EXPECT_FALSE(f->cmdGroupLog->isHidden());
    EXPECT_FALSE(f->cmdGroupLog->isEnabled());
    EXPECT_EQ(f->lblGroupLog->text(), "<- Created " + ShortDateText(QDate(2026, 3, 4)));
    f->cboGroupName->setCurrentIndex(-1);
    f->cboGroupName_Click();
    EXPECT_TRUE(f->cmdGroupLog->isHidden());
    // Typing the start of a name chooses the group as a click does.
    QKeyEvent key(QEvent::KeyPress, Qt::Key_C, Qt::NoModifier, "C");
    // sendEvent delivers the key at once, so the choice and its effects can be checked on the next
    // lines.
    QCoreApplication::sendEvent(f->cboGroupName, &key);
    EXPECT_EQ(f->cboGroupName->currentText(), "Chess Club");
    EXPECT_TRUE(f->cmdGroupLog->isEnabled());
    EXPECT_EQ(f->lblGroupLog->text(), "");

    // A run that failed (its box shown by the creator) made nothing: no link, the button stays
    // offered, the message counts none.
    f->cmdGroupLog_Click();
    // The run gets the chosen group and the guest's "Arrival Date" indicator as its arrival date.
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].groupId, 1);
    EXPECT_EQ(runs[0].arrivalDate, "2026/12/20");
    EXPECT_EQ(lastMessage(), "0 Logbook Entries have been created for Ann Able\n\nClick on the Logbook Entries tab to view "
                             "the entries and \nto add any additional information specific to this guest.");
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM ProfileGL WHERE GroupID = 1").toInt(), 0);
    EXPECT_TRUE(f->cmdGroupLog->isEnabled());

    // The second click on the same button now succeeds. Here the creator stores the link itself,
    // and the editor has to pick it up: the button is disabled, the label shows the date and the
    // group list gains a row.
    next = {3, true, true};
    f->cmdGroupLog_Click();
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM ProfileGL WHERE GroupID = 1").toInt(), 1);
    EXPECT_FALSE(f->cmdGroupLog->isEnabled());
    // The label written after a run has two spaces behind the arrow, and the one for a link
    // already stored has one; both are compared literally.
    EXPECT_EQ(f->lblGroupLog->text(), "<-  Created " + ShortDateText(QDate(2026, 12, 13)));
    ASSERT_EQ(f->grdGroupLogs->rows(), 3);
    EXPECT_EQ(f->grdGroupLogs->textMatrix(1, 1), "Chess Club");  // newest first

    f->optSort[1]->setChecked(true);
    // The handler goes by the index it is given: the later call with 0 restores the order even
    // though button 1 is still the checked one.
    f->optSort_Click(1);
    EXPECT_EQ(f->grdGroupLogs->textMatrix(1, 1), "Acme Sales");
    f->optSort_Click(0);
    EXPECT_EQ(f->grdGroupLogs->textMatrix(1, 1), "Chess Club");

    // A group without templates writes nothing.
    chooseGroup(*f, "Acme Sales");
    // With the links gone, choosing the group again makes the run available. Its count of entries
    // is 0, so the editor reports that and never calls the creator: runs stays at two.
    execute("DELETE FROM ProfileGL");
    chooseGroup(*f, "Acme Sales");
    f->cmdGroupLog_Click();
    EXPECT_EQ(lastMessage(), "No Logbook Entries are available for this group.");
    EXPECT_EQ(runs.size(), 2u);
}

TEST_F(ProfileEditLogbookTest, RightsAndReadOnlyUsers) {
    // A creator is set, so the button hidden at the end of this test is due to the read-only user
    // and not to a missing groups area.
    SetGroupLogCreator([](const GroupLogRunRequest&) { return GroupLogRunResult{3, true}; });
    // Without rights 8 and 9 the group run and the opening of an existing entry are each refused
    // with their own message.
    plainUser(rightsWithout({8, 9}));
    {
        auto f = open();
        chooseGroup(*f, "Chess Club");
        f->cmdGroupLog_Click();
        EXPECT_EQ(lastMessage(), "You are not authorized to Create Group Logbook Entries.");
        f->grdLogbook_DblClick();  // refused even with an empty grid
        EXPECT_EQ(lastMessage(), "You are not authorized to maintain Logbook Entries.");
        f->imgLogbook_DblClick();  // a new entry needs no right
        EXPECT_EQ(opened.size(), 1u);
    }
    App().User.IsReadOnly = true;
    auto f = open();
    chooseGroup(*f, "Chess Club");
    EXPECT_TRUE(f->cmdGroupLog->isHidden());
}

TEST_F(ProfileEditLogbookTest, EntriesOpenInTheLogbookWindowAndTheArchiveSwitch) {
    setOption(opt::ColorCancel, "&H000000FF&");
    // An unreadable colour must leave the entry in the grid's default colour and not break the
    // filling of the list.
    setOption(opt::ColorIncomplete, "not a colour");
    test::LogbookSeed seed(conn);
    // The first entry is cancelled and belongs to a group; the second has neither type nor group,
    // so NULL values have to come out as empty cells. The archived one must stay out of the
    // current list.
    seed.entry({{"ProfileID", owner}, {"ReferDate", "2026/12/01"}, {"EntryType", "Limo"}, {"GroupID", 1}, {"Cancelled", 1}});
    seed.entry({{"ProfileID", owner}, {"ReferDate", "2026/12/05"}, {"EntryType", QVariant()}, {"GroupID", QVariant()}});
    seed.archived(900, {{"ProfileID", owner}, {"ReferDate", "2025/01/01"}, {"EntryType", "Old"}});
    addValue(owner, "Arrival Date", "2026/12/20");
    auto f = open();
    ASSERT_EQ(f->grdLogbook->rows(), 3);
    // The newest date comes first, so the entry of December 5 is in row 1 and the cancelled one of
    // December 1 in row 2, shown in red.
    EXPECT_EQ(f->grdLogbook->textMatrix(1, 0), ShortDateText(QDate(2026, 12, 5)));
    EXPECT_EQ(f->grdLogbook->textMatrix(1, 1), "");
    EXPECT_EQ(f->grdLogbook->textMatrix(2, 2), "Chess Club");
    EXPECT_EQ(f->grdLogbook->cellForeColor(2, 0), QColor(255, 0, 0));
    EXPECT_NE(f->grdLogbook->cellForeColor(1, 0), QColor(255, 0, 0));  // no colour: the list's default
    // Column 4 carries the entry's id, which the double-click passes on to the logbook window.
    const qint32 second = f->grdLogbook->textMatrix(2, 4).toInt();

    f->grdLogbook->setRow(2);
    f->grdLogbook_DblClick();
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].logId, second);
    EXPECT_FALSE(opened[0].archive);
    EXPECT_EQ(opened[0].opener, Opener::Profile);
    // The request carries both listed entries for stepping through them. The index counts from
    // zero without the heading, so grid row 2 is step 1.
    EXPECT_EQ(opened[0].stepIds.size(), 2);
    EXPECT_EQ(opened[0].stepIndex, 1);
    EXPECT_EQ(flagsSeen[0], Opener::Profile);
    // The opener flag is set just for the time the window is open; one left standing could be
    // taken for a later opening.
    EXPECT_EQ(FlaggedOpener(), Opener::None);
    EXPECT_EQ(f->lblLogBookID->text(), QString::number(second));
    EXPECT_TRUE(f->cmdRefresh->isDefault());

    // The button's text names the list now shown. The archive has one entry, and opening it marks
    // the request as an archive one; a second click brings the current list back.
    f->cmdWhich_Click();
    EXPECT_EQ(f->cmdWhich->text(), "Archive");
    ASSERT_EQ(f->grdLogbook->rows(), 2);
    f->grdLogbook->setRow(1);
    f->grdLogbook_DblClick();
    EXPECT_EQ(opened.back().logId, 900);
    EXPECT_TRUE(opened.back().archive);
    f->cmdWhich_Click();
    EXPECT_EQ(f->cmdWhich->text(), "Current");
    EXPECT_EQ(f->grdLogbook->rows(), 3);

    // A new entry for the guest.
    f->imgLogbook_DblClick();
    ASSERT_TRUE(opened.back().profile);
    // Refers into the last recorded request. It must not be used after another window is opened,
    // since adding to the vector can move its elements.
    const LogbookProfileEntry& guest = *opened.back().profile;
    EXPECT_EQ(opened.back().logId, 0);
    EXPECT_EQ(guest.profileId, owner);
    EXPECT_EQ(guest.lastName, "Able");
    EXPECT_FALSE(guest.unit.has_value());
    // The guest's stored indicators go along with the request as pairs of type and value.
    ASSERT_EQ(guest.indicators.size(), 1);
    EXPECT_EQ(guest.indicators[0].first, "Arrival Date");
    EXPECT_EQ(f->lblLogBookID->text(), "0");

    // The editor opened from the logbook window does not open a second one.
    QDialog logbook;
    // The editor recognises an open logbook window by its object name, so a plain dialog with that
    // name is enough here.
    logbook.setObjectName("frmLogbook");
    logbook.show();
    // Both double-clicks must leave this count alone: the one for a new entry and the one on an
    // existing entry.
    const size_t before = opened.size();
    f->imgLogbook_DblClick();
    f->grdLogbook_DblClick();
    EXPECT_EQ(opened.size(), before);
    EXPECT_EQ(lastMessage(), "To RETURN to the Logbook Panel please press the Close button.  Thank you.");
}

TEST_F(ProfileEditLogbookTest, TheTripHistoryTakesThePlaceOfTheIndicators) {
    test::ProfileSeed(conn).trip(owner, {{"Confirmation", "C1"}, {"ArrivalDate", "2026/01/01"}, {"DepartureDate", "2026/01/04"}});
    auto f = open();
    EXPECT_TRUE(f->grdTrips->isHidden());
    // One button switches back and forth. While the trips are shown, the buttons that maintain the
    // indicators are hidden, because the list they act on is covered.
    f->cmdTrips_Click();
    EXPECT_FALSE(f->grdTrips->isHidden());
    EXPECT_EQ(f->cmdTrips->text(), "Show Profile Indicators");
    for (QPushButton* b : {f->cmdAddXP, f->cmdChangeXP, f->cmdDeleteXP}) EXPECT_TRUE(b->isHidden());
    ASSERT_EQ(f->grdTrips->rows(), 2);
    EXPECT_EQ(f->grdTrips->textMatrix(1, 0), "C1");
    // Read afresh each time the trips are shown.
    execute("DELETE FROM ProfileTH");
    f->cmdTrips_Click();
    EXPECT_TRUE(f->grdTrips->isHidden());
    EXPECT_EQ(f->cmdTrips->text(), "Show Trip History");
    for (QPushButton* b : {f->cmdAddXP, f->cmdChangeXP, f->cmdDeleteXP}) EXPECT_FALSE(b->isHidden());
    f->cmdTrips_Click();
    // The heading alone: the trip shown the first time has since been deleted, so a list kept from
    // then would still have two rows.
    EXPECT_EQ(f->grdTrips->rows(), 1);
}
