// The profile indicators page of the Administration tab, driven through its controls: the
// pattern of the Administration pages (add, replace, delete with its count and question) as one
// table with the indicator panel's hint, sequence and private flag, the protected "GuestID"
// type, and the list texts.
#include "common/SaveChecks.h"
#include "mainwindow/MainCommands.h"
#include "mainwindow/MainTabControlUi.h"
#include "profiles/AdminIndicatorsPageUi.h"
#include "profiles/ProfileIndicators.h"
#include "profiles/ProfileSeed.h"
#include "support/AdminPageFixture.h"
#include "support/Controls.h"
#include "support/RefusingTrigger.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>

using namespace brv;
using namespace brv::test;

namespace {

// Drives the indicator page as a user would: each test seeds types and stored values straight into
// the database, opens the page, fills its boxes and calls the click handlers. The result is then
// judged from three sides: the messages put to the user, the contents of the controls, and the
// rows read back by SQL. The helpers here only reach the page and seed rows; the database, the
// log-on and the message recorder come from the base fixture. Seeding comes before the page is
// opened, because opening it fills the list.
class AdminPagesTest : public AdminPageFixture {
protected:
    AdminIndicatorsPage& indicators() { return *admin().findChild<AdminIndicatorsPage*>(); }

    void indicatorType(const QString& name, int sequence, bool isPrivate = false, const QString& hint = {}) {
        ProfileSeed(conn).indicatorType(
            name, {{"SequenceNo", sequence}, {"PublicPrivate", isPrivate ? 1 : 0}, {"EntryHint", hint}, {"EmailAddress", ""}});
    }
    // The sequence is stored on the value as well as on its type, so a test can check that the
    // copy follows when the type is replaced. Calling this twice with the same arguments gives two
    // rows, which is how the first test gets a type used twice.
    void indicatorValue(const QString& type, int sequence) {
        ProfileSeed(conn).indicator(1, type, "x", {{"SequenceNo", sequence}, {"PublicPrivate", 0}});
    }
};

} // namespace

TEST_F(AdminPagesTest, IndicatorPagePattern) {
    indicatorType("Room Number", 5);
    indicatorType("Spouse", 20);
    indicatorValue("Room Number", 5);
    indicatorValue("Room Number", 5);
    admin().cmdSelect_Click(3);
    // The list text pads the sequence to four digits, so 5 reads "0005" and 20 reads "0020".
    EXPECT_EQ(items(indicators().lvwPrefTypes), QStringList({"0005 - Room Number", "0020 - Spouse"}));

    // Each type as name:sequence:private:hint.
    const QString sql =
        "SELECT PreferenceType || ':' || SequenceNo || ':' || PublicPrivate || ':' || COALESCE(EntryHint, '') FROM ProfileTS "
        "ORDER BY PreferenceType";
    // The expected rows are in order of name, as the query sorts them, not in the sequence order
    // of the list.
    const QStringList before{"Room Number:5:0:", "Spouse:20:0:"};
    // Adding " Pet " shows what is done to the input: name and hint lose their outer blanks, "&"
    // is stored as "and", "|" as "!", and an empty sequence box gives 1000.
    const QStringList added{"Pet:1000:1:Guest's pet and food!bowl", "Room Number:5:0:", "Spouse:20:0:"};
    const QStringList replaced{"Pet:1000:1:Guest's pet and food!bowl", "Room:7:0:", "Spouse:20:0:"};
    const QStringList updated{"Pet:1000:1:Guest's pet and food!bowl", "Room:7:0:", "Spouse:3:0:Partner"};
    const QString question = "Press <Yes> to DELETE this Preference Type.\rPress <No> if you DO NOT wish to delete.";
    // The steps run on one database, so each starts from the rows the step before it left, and
    // their order matters. Names match whatever their letter case: "room number" is refused as
    // existing and later finds "Room Number" to replace. Add turns into a replace when the second
    // box is filled. The used delete asks nothing and shows 2, the two values seeded above that
    // now belong to "Room"; only the unused "Pet" gets the question, and the answer No leaves it
    // in place.
    run({{"blank add", Command::Add, "  ", "", {}, {"Cannot Add a Blank Indicator."}, before, ""},
         {"existing add", Command::Add, "room number", "", {}, {"The Indicator already exists in the list of available indicators."},
          before, ""},
         {"add", Command::Add, " Pet ", "", {}, {}, added, "", " Guest's pet & food|bowl ", "", true},
         {"blank replace", Command::Add, " ", "Locker", {}, {"Cannot Replace a Blank Indicator."}, added, ""},
         {"missing replace", Command::Add, "Nope", "Locker", {},
          {"The Indicator to replace does not exist\rin the list of available Indicators."}, added, ""},
         {"same-name replace", Command::Add, "Spouse", "SPOUSE", {},
          {"The Indicator already exists in the list of available indicators."}, added, ""},
         {"replace into a new type", Command::Add, "room number", "Room", {}, {}, replaced, "", "", "7"},
         {"update", Command::Update, "Spouse ", "", {}, {}, updated, "", "Partner", "3"},
         {"used delete", Command::Delete, "Room", "", {}, {}, updated, "2"},
         {"delete answered No", Command::Delete, "Pet", "", vb::vbNo, {question}, updated, ""},
         {"delete", Command::Delete, "pet", "", vb::vbYes, {question}, {"Room:7:0:", "Spouse:3:0:Partner"}, ""}},
        indicators().txtPreferenceType, indicators().txtReplacePreference,
        [&](const Step& s) {
            // A step that gives no hint, sequence or private flag sets them to empty here, so
            // nothing carries over from an earlier step.
            indicators().txtEntryHint->setText(s.hint);
            indicators().txtTSSequence->setText(s.sequence);
            indicators().chkPubPriv->setChecked(s.isPrivate);
            if (s.command == Command::Add) indicators().cmdAddPreference_Click();
            if (s.command == Command::Delete) indicators().cmdDeletePreference_Click();
            if (s.command == Command::Update) indicators().cmdUpdateSequence_Click();
            // After every command the panel is emptied and the list read again.
            for (QLineEdit* box : {indicators().txtPreferenceType, indicators().txtReplacePreference, indicators().txtEntryHint,
                                   indicators().txtPIEmailAddress, indicators().txtTSSequence})
                EXPECT_EQ(box->text(), "") << box->objectName().toStdString();
            EXPECT_FALSE(indicators().chkPubPriv->isChecked());
            // The count includes "Pet" while it is private, as the user logged on here is shown
            // private types.
            EXPECT_EQ(indicators().lvwPrefTypes->count(), int(column(sql).size()));
        },
        sql, indicators().picPrefTypeMessage, indicators().lblPrefTypeCount);
    // The values moved with the rename take the new type's sequence.
    EXPECT_EQ(column("SELECT PreferenceType || ':' || SequenceNo FROM ProfilePI"), QStringList({"Room:7", "Room:7"}));
}

TEST_F(AdminPagesTest, GuestIdIsProtectedInEitherLetterCaseWhileTheDeskUsesIt) {
    EnsureGuestIdType();
    setOption(opt::UseGuestID, true);
    admin().cmdSelect_Click(3);
    const QString noReplace =
        "You have opted to use the Mandatory Guest ID.  You may NOT Change/Replace this Profile Indicator.";
    const QString noDelete = "You have opted to use the Mandatory Guest ID.  You may NOT delete this Profile Indicator.";
    // The stored name is "GuestID"; the second pass shows that typing it in small letters does not
    // get round the protection.
    for (const QString name : {"GuestID", "guestid"}) {
        SCOPED_TRACE(name.toStdString());
        ui->messages.clear();
        indicators().txtPreferenceType->setText(name);
        indicators().txtReplacePreference->setText("Member Number");
        indicators().cmdAddPreference_Click();
        // The name is typed again because a command may empty the panel, and a blank name would
        // test a different refusal.
        indicators().txtPreferenceType->setText(name);
        indicators().cmdDeletePreference_Click();
        EXPECT_EQ(ui->texts(), QStringList({noReplace, noDelete}));
        EXPECT_EQ(column("SELECT PreferenceType FROM ProfileTS"), QStringList{"GuestID"});
    }
    // The page is not opened again after the option is switched off, so the delete below passes
    // only if the option is looked up when the button is pressed.
    setOption(opt::UseGuestID, false);
    indicators().txtPreferenceType->setText("guestid");
    // The answer has to be queued before the click, since the question is asked inside the
    // handler.
    ui->answers.push_back(vb::vbYes);
    indicators().cmdDeletePreference_Click();
    EXPECT_EQ(column("SELECT COUNT(*) FROM ProfileTS"), QStringList{"0"});
}

TEST_F(AdminPagesTest, TheListShowsSequenceAndNameAndPrivateTypesOnlyToAdministrators) {
    // This name contains the same " - " that parts sequence from name in the list text, so a name
    // cut out at the wrong separator would come back as "B".
    indicatorType("A - B", 12, false, "Two letters");
    indicatorType("Safe Code", 1, true);
    admin().cmdSelect_Click(3);
    // Sequence 1 comes before 12 although "Safe Code" sorts after "A - B" by name.
    EXPECT_EQ(items(indicators().lvwPrefTypes), QStringList({"0001 - Safe Code", "0012 - A - B"}));
    // A click on a row must clear this box; text left in it would make the next Add a replace.
    indicators().txtReplacePreference->setText("Typed before");
    indicators().lvwPrefTypes_ItemClick(1);
    EXPECT_EQ(indicators().txtPreferenceType->text(), "A - B");
    EXPECT_EQ(indicators().txtReplacePreference->text(), "");
    EXPECT_EQ(indicators().txtEntryHint->text(), "Two letters");
    EXPECT_EQ(indicators().txtTSSequence->text(), "12");
    EXPECT_FALSE(indicators().chkPubPriv->isChecked());
    indicators().lvwPrefTypes_ItemClick(0);
    EXPECT_TRUE(indicators().chkPubPriv->isChecked());

    window->CommandBarMain_Execute(cmd::Logoff);
    // The only 1 in the Administration rights is at index 3 counted from zero, the same number as
    // the indicator page. That page is therefore expected to show as soon as the tab is chosen,
    // with no call to cmdSelect_Click.
    logOn(addStaff("SAM", "Sam User", "SU", Kind::User, {{"Administration", "000100000000000"}, {"Tabs", "1111111"}}));
    ASSERT_TRUE(window->tabControlMain->selectItem(window->placeOf(MainList::Administration)));
    EXPECT_EQ(admin().shownPage(), 3);
    EXPECT_EQ(items(indicators().lvwPrefTypes), QStringList{"0012 - A - B"});
}

// Letters in "Display Sequence:" are refused in plain words by Add and Update alike, before
// anything is written, the panel as typed; typed keys other than digits do not go in.
TEST_F(AdminPagesTest, TheDisplaySequenceTakesAWholeNumberOnly) {
    indicatorType("Spouse", 20);
    admin().cmdSelect_Click(3);
    // The keys go in one at a time and the "a" is dropped, leaving "12".
    TypeKeys(indicators().txtTSSequence, "1a2");
    EXPECT_EQ(indicators().txtTSSequence->text(), "12");
    const QString sql = "SELECT PreferenceType || ':' || SequenceNo FROM ProfileTS ORDER BY PreferenceType";
    for (const bool update : {false, true}) {
        SCOPED_TRACE(update ? "Update" : "Add Indicator");
        ui->messages.clear();
        // Add gets a new name and Update an existing one, so either command would change the table
        // if it let the sequence through: a second row for Add, a changed 20 for Update.
        indicators().txtPreferenceType->setText(update ? "Spouse" : "Allergy");
        indicators().txtEntryHint->setText("A hint");
        // setText does not pass through the key handling, so the letter reaches the command and
        // its own check has to refuse it.
        indicators().txtTSSequence->setText("12a");  // a paste
        if (update) indicators().cmdUpdateSequence_Click();
        else indicators().cmdAddPreference_Click();
        EXPECT_EQ(ui->texts(), QStringList{WholeNumberRefusalText("Display Sequence:", 0, 9999)});
        EXPECT_EQ(column(sql), QStringList{"Spouse:20"});
        EXPECT_EQ(indicators().txtTSSequence->text(), "12a");
        EXPECT_EQ(indicators().txtEntryHint->text(), "A hint");
        EXPECT_EQ(indicators().txtPreferenceType->text(), update ? "Spouse" : "Allergy");
    }
}

// A row goes by its own type name: an older type stored without a sequence whose name begins
// like a list text ("12 - Spa") is never taken for "Spa". Update with the name box emptied or
// changed to a name no type has says so and keeps the panel.
TEST_F(AdminPagesTest, RowsGoByTheirOwnNamesAndUpdateSaysWhatItFound) {
    // The empty QVariant stores a NULL sequence. The query below turns NULL into -1, so it can be
    // told apart from a real 0.
    ProfileSeed(conn).indicatorType("12 - Spa", {{"SequenceNo", QVariant()}, {"PublicPrivate", 0}, {"EntryHint", "old"}});
    indicatorType("Spa", 3, false, "spa hint");
    indicatorValue("Spa", 3);
    admin().cmdSelect_Click(3);
    // The list is filled again after every command: its row is looked up each time.
    auto clickOlder = [&] {
        // Matching the end of the text finds the row without relying on how a missing sequence is
        // displayed. The row for "Spa" ends in its own sequence and name, "0003 - Spa", and does
        // not match.
        const QList<QListWidgetItem*> older = indicators().lvwPrefTypes->findItems("12 - Spa", Qt::MatchEndsWith);
        // A failed ASSERT in a lambda leaves only the lambda; the test itself goes on.
        ASSERT_EQ(older.size(), 1);
        indicators().lvwPrefTypes_ItemClick(indicators().lvwPrefTypes->row(older.front()));
    };
    clickOlder();
    EXPECT_EQ(indicators().txtPreferenceType->text(), "12 - Spa");
    indicators().txtEntryHint->setText("new hint");
    indicators().cmdUpdateSequence_Click();
    const QString sql = "SELECT PreferenceType || ':' || COALESCE(SequenceNo, -1) || ':' || COALESCE(EntryHint, '') "
                        "FROM ProfileTS ORDER BY PreferenceType";
    // Only the hint was changed, yet the missing sequence is now saved as 0, no longer NULL. "Spa"
    // keeps both its sequence and its hint.
    EXPECT_EQ(column(sql), QStringList({"12 - Spa:0:new hint", "Spa:3:spa hint"}));
    EXPECT_EQ(column("SELECT SequenceNo FROM ProfilePI"), QStringList{"3"});
    EXPECT_TRUE(ui->messages.empty());

    const struct {
        QString name, words;
    } cases[] = {{"  ", "Please choose the Profile Indicator to update from the Profile Indicators list.  Nothing was updated."},
                 {"Spa Day", "There is no Profile Indicator named \"Spa Day\".  Please choose the one to update from the "
                             "Profile Indicators list, or add it first.  Nothing was updated."}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        ui->messages.clear();
        // A real row is clicked first, so an Update that went by the last clicked row instead of
        // the name box would overwrite "new hint" with "typed" and fail the check below.
        clickOlder();
        indicators().txtPreferenceType->setText(c.name);
        indicators().txtEntryHint->setText("typed");
        indicators().cmdUpdateSequence_Click();
        EXPECT_EQ(ui->texts(), QStringList{c.words});
        EXPECT_EQ(indicators().txtPreferenceType->text(), c.name);
        EXPECT_EQ(indicators().txtEntryHint->text(), "typed");
        EXPECT_EQ(column(sql), QStringList({"12 - Spa:0:new hint", "Spa:3:spa hint"}));
    }
}

// Replace into a new type makes the type and moves the values as one step: refused at the
// move, the new type is not kept and the old one keeps its values; pressed again, it is done.
TEST_F(AdminPagesTest, ReplaceIntoANewTypeIsOneStep) {
    indicatorType("Room Number", 5);
    indicatorValue("Room Number", 5);
    admin().cmdSelect_Click(3);
    // All three boxes are filled on each call, so the second attempt does not depend on what the
    // first left in them.
    auto replace = [&] {
        indicators().txtPreferenceType->setText("Room Number");
        indicators().txtReplacePreference->setText("Locker");
        indicators().txtTSSequence->setText("7");
        indicators().cmdAddPreference_Click();
    };
    {
        // The trigger refuses updates of the values only, so the failure comes at the move and not
        // at the making of the new type. The block ends its life before the second attempt, which
        // must succeed.
        RefusingTrigger refuse(*conn, "ProfilePI", "UPDATE");
        replace();
    }
    // ASSERT stops the test here if there is no message, as the next line reads the first one.
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_TRUE(ui->messages[0].text.contains("ReplacePrefType"));
    // "Locker" missing from the types shows that the new type was undone together with the refused
    // move.
    EXPECT_EQ(column("SELECT PreferenceType FROM ProfileTS"), QStringList{"Room Number"});
    EXPECT_EQ(column("SELECT PreferenceType FROM ProfilePI"), QStringList{"Room Number"});
    EXPECT_EQ(indicators().txtReplacePreference->text(), "Locker");  // what was typed stays
    replace();
    EXPECT_EQ(column("SELECT PreferenceType || ':' || SequenceNo FROM ProfileTS"), QStringList{"Locker:7"});
    // The moved value takes 7 from the new type in place of its old 5.
    EXPECT_EQ(column("SELECT PreferenceType || ':' || SequenceNo FROM ProfilePI"), QStringList{"Locker:7"});
}
