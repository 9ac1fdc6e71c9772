// A master task's message addressee on a database that already holds names which read alike: a
// member an older desk named "*Night Desk" beside the group "Night Desk", a group named "All BV
// Users" beside everyone. The list tells them apart, each is stored as chosen and its day's
// message reaches whom it was chosen for; rows an older desk stored are read as the names allow,
// and keep reading so when a group takes a member's spelling; a rename of a member or a group
// reaches the tasks, and an editor open over it does not write the old name back.
#include "app/AppState.h"
#include "app/UserState.h"
#include "messaging/MessageGroups.h"
#include "platform/Clock.h"
#include "quickviewer/QuickViewerSeed.h"
#include "quickviewer/QuickViewerTasks.h"
#include "quickviewer/frmQuickViewer.h"
#include "quickviewer/frmQuickViewerPanels.h"
#include "security/SecuritySeed.h"
#include "staff/StaffListsUi.h"
#include "staff/StaffMaintenance.h"
#include "staff/StaffRecords.h"
#include "support/AppSeed.h"
#include "support/Controls.h"
#include "support/DeskFixture.h"
#include "support/RefusingTrigger.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <functional>

using namespace brv;
using namespace brv::test;

namespace {

// A desk whose administrator builds the day's tasks; whom their messages went to.
class AddresseeDesk : public DeskFixture {
protected:
    void SetUp() override {
        DeskFixture::SetUp();
        App().User.CurrentConcierge = "Ann Admin";
        App().User.CurrentInitials = "AA";
        App().User.IsAuthorized = true;
        AppSeed(conn).other("TaskType", "Desk");
    }
    // Whom the day's messages went to, by name, in order.
    QStringList addressed() {
        QStringList names;
        for (const auto& row : conn->select("SELECT ConciergeName FROM MsgTimer ORDER BY ConciergeName")) names << row.text("ConciergeName");
        return names;
    }
    QStringList buildToday() {
        execute("DELETE FROM MsgTimer");
        execute("DELETE FROM TaskStatus");
        EXPECT_TRUE(BuildTodaysTasks(Clock::today(), Clock::now()));
        return addressed();
    }
};

class StoredAddresseesTest : public AddresseeDesk {
protected:
    void SetUp() override {
        AddresseeDesk::SetUp();
        SecuritySeed staff(conn);
        nightDesk = staff.member("*Night Desk", "ND", {{"MessageGroup", ""}});
        staff.member("Bob Bell", "BB", {{"MessageGroup", "All BV Users"}});
        staff.member("Cy Late", "CL", {{"MessageGroup", "Night Desk"}});
        AppSeed(conn).other("MsgGroup", "Night Desk");
        AppSeed(conn).other("MsgGroup", "All BV Users");
    }

    qint32 nightDesk = 0;
};

// An addressee as its letter and name, for readable failures.
std::string shown(const std::optional<Addressee>& a) {
    return a ? (a->kindCode() + ":" + a->name).toStdString() : std::string("none");
}

// Older rows beside names that change: a member "*Night Desk" and a group "Evening".
class OlderAddresseesTest : public AddresseeDesk {
protected:
    void SetUp() override {
        AddresseeDesk::SetUp();
        SecuritySeed staff(conn);
        nightDesk = staff.member("*Night Desk", "ND", {{"MessageGroup", ""}});
        bob = staff.member("Bob Bell", "BB", {{"MessageGroup", "Evening"}});
        AppSeed(conn).other("MsgGroup", "Evening");
    }
    qint32 nightDesk = 0, bob = 0;
};

} // namespace

TEST_F(StoredAddresseesTest, EachRowThatReadsAlikeIsToldApartStoredAsChosenAndReachesWhomItWasChosenFor) {
    frmQuickViewer w;
    w.lblFramed_Click(4);
    auto* message = control<QComboBox>(w, "cboConcierges");
    QStringList texts;
    for (int i = 0; i < message->count(); ++i) texts << message->itemText(i);
    EXPECT_EQ(texts.removeDuplicates(), 0) << texts.join(" | ").toStdString();

    struct Case {
        Addressee chosen;
        QStringList reached;
    };
    const std::vector<Case> cases = {
        {Addressee::member("*Night Desk"), {"*Night Desk"}},
        {Addressee::group("Night Desk"), {"Cy Late"}},
        {Addressee::group("All BV Users"), {"Bob Bell"}},
        {Addressee::everyone(), {"*Night Desk", "Bob Bell", "Concierge Wharfen", "Cy Late"}},
    };
    // One task, saved anew for each choice (its row chosen again after each save).
    for (const Case& c : cases) {
        const int row = FindAddressee(message, c.chosen);
        ASSERT_GE(row, 0) << c.chosen.stored().toStdString();
        message->setCurrentIndex(row);
        for (const char* box : {"cboTime(0)", "cboTime(1)", "cboTime(2)"}) control<QComboBox>(w, box)->setCurrentIndex(0);
        control<QLineEdit>(w, "txtTask")->setText("Check the night safe");
        auto* type = control<QComboBox>(w, "cboTaskType");
        type->setCurrentIndex(type->findText("Desk"));
        control<QPushButton>(w, "cmdSave(2)")->click();
        EXPECT_TRUE(ui->messages.empty()) << ui->texts().join("|").toStdString();
        QStringList expected = c.reached;
        expected.sort();
        EXPECT_EQ(buildToday(), expected) << c.chosen.stored().toStdString();

        // Chosen again by the task's row.
        message->setCurrentIndex(-1);
        w.findChild<QvMasterTaskPanel*>("fraFrame(5)")->grdTaskMaster_DblClick(1);
        EXPECT_EQ(message->currentIndex(), row) << c.chosen.stored().toStdString();
    }
}

TEST_F(StoredAddresseesTest, RowsAnOlderDeskStoredAreReadAsTheNamesAllow) {
    QuickViewerSeed seed(conn);
    const qint32 toMember = seed.master("Desk", "A", {{"MessageGroup", "*Night Desk"}, {"MessageTime", "09:00"}});
    std::vector<MasterTask> tasks = GetTaskMasters();
    ASSERT_EQ(tasks.size(), 1u);
    // Both a group "Night Desk" and the member exist: the spelling reads as the group, as it
    // always did.
    EXPECT_EQ(tasks[0].messageTo, Addressee::group("Night Desk"));
    execute("DELETE FROM Other WHERE OtherType = 'MsgGroup' AND OtherValue = 'Night Desk'");
    EXPECT_EQ(GetTaskMasters()[0].messageTo, Addressee::member("*Night Desk")) << "no such group: the member";
    EXPECT_EQ(buildToday(), QStringList{"*Night Desk"});
    execute("UPDATE TaskMaster SET MessageGroup = '*All BV Users' WHERE MasterID = ?", {toMember});
    EXPECT_EQ(GetTaskMasters()[0].messageTo, Addressee::everyone());
}

TEST_F(StoredAddresseesTest, AMembersOrAGroupsRenameReachesTheTasksThatNameIt) {
    QuickViewerSeed seed(conn);
    const qint32 toMember = seed.master("Desk", "A", {{"MessageGroup", "*Night Desk"}, {"MessageKind", "M"}});
    const qint32 toGroup = seed.master("Desk", "B", {{"MessageGroup", "*Night Desk"}, {"MessageKind", "G"}});
    const qint32 older = seed.master("Desk", "C", {{"MessageGroup", "Bob Bell"}});
    auto spelling = [&](qint32 id) { return scalar("SELECT MessageGroup FROM TaskMaster WHERE MasterID = ?", {id}).toString(); };

    std::optional<StaffRecord> member = GetConciergeInformation(nightDesk);
    ASSERT_TRUE(member);
    member->Concierge = "Night Porter";
    ASSERT_EQ(SaveLoadedMember(*member, false, false), 0);
    EXPECT_EQ(spelling(toMember), "Night Porter");
    EXPECT_EQ(spelling(toGroup), "*Night Desk") << "the group of that spelling is another addressee";

    ASSERT_EQ(UpdateMsgGroup("Night Desk", "Late Desk"), 0);
    EXPECT_EQ(spelling(toGroup), "*Late Desk");
    EXPECT_EQ(spelling(toMember), "Night Porter");

    std::optional<StaffRecord> bob = GetConciergeInformation(
        scalar("SELECT ConciergeID FROM Concierge WHERE Concierge = 'Bob Bell'").toInt());
    bob->Concierge = "Robert Bell";
    ASSERT_EQ(SaveLoadedMember(*bob, false, false), 0);
    EXPECT_EQ(spelling(older), "Robert Bell") << "a row an older desk stored follows too";
    EXPECT_TRUE(ui->messages.empty()) << ui->texts().join("|").toStdString();
}

TEST_F(StoredAddresseesTest, AMessageGroupOfFiftyCharactersIsTaken) {
    const QString group = QString(50, 'g');
    AppSeed(conn).other("MsgGroup", group);
    MasterTaskInput in;
    in.recurrence = "Daily";
    in.category = "Desk";
    in.description = "Count the floats";
    in.messageGroup = Addressee::group(group).stored();
    EXPECT_GT(SaveTaskMaster(in), 0);
    EXPECT_TRUE(ui->messages.empty()) << ui->texts().join("|").toStdString();
}

// An older desk's task to the member "*Night Desk", read (no group of that name) as the member:
// a group given that name afterwards, new or renamed, is another addressee, and the task's
// message keeps reaching the member it reached.
TEST_F(OlderAddresseesTest, AnOlderRowReadAsTheMemberStaysTheMemberWhenAGroupTakesItsName) {
    struct Case {
        const char* what;
        std::function<long()> change;
    };
    const std::vector<Case> cases = {
        {"a group added under the name", [] { return InsertMsgGroup("Night Desk"); }},
        {"a group renamed to the name", [] { return UpdateMsgGroup("Evening", "Night Desk"); }},
    };
    for (const Case& c : cases) {
        execute("DELETE FROM TaskMaster");
        execute("DELETE FROM Other WHERE OtherType = 'MsgGroup'");
        AppSeed(conn).other("MsgGroup", "Evening");
        execute("UPDATE Concierge SET MessageGroup = 'Evening' WHERE ConciergeID = ?", {bob});
        QuickViewerSeed(conn).master("Desk", "Check the night safe", {{"MessageGroup", "*Night Desk"}, {"MessageTime", "09:00"}});
        ASSERT_EQ(shown(GetTaskMasters().at(0).messageTo), "M:*Night Desk") << c.what;
        ASSERT_EQ(buildToday(), QStringList{"*Night Desk"}) << c.what;

        ASSERT_EQ(c.change(), 0) << c.what;
        EXPECT_EQ(shown(GetTaskMasters().at(0).messageTo), "M:*Night Desk") << c.what;
        EXPECT_EQ(buildToday(), QStringList{"*Night Desk"}) << c.what;
    }
    EXPECT_TRUE(ui->messages.empty()) << ui->texts().join("|").toStdString();
}

// The master task editor open on a task to Bob Bell while another desk renames him: its save
// either takes the new name or is refused, never stores a name no member has.
TEST_F(OlderAddresseesTest, AnEditorOpenOverAMembersRenameDoesNotWriteTheOldNameBack) {
    const qint32 task = QuickViewerSeed(conn).master("Desk", "Check the night safe",
                                                     {{"MessageGroup", "Bob Bell"}, {"MessageKind", "M"}, {"MessageTime", "09:00"}});
    frmQuickViewer w;
    w.lblFramed_Click(4);
    w.findChild<QvMasterTaskPanel*>("fraFrame(5)")->grdTaskMaster_DblClick(1);
    ASSERT_EQ(ChosenAddressee(control<QComboBox>(w, "cboConcierges")), Addressee::member("Bob Bell"));

    // Another desk renames Bob.
    std::optional<StaffRecord> record = GetConciergeInformation(bob);
    ASSERT_TRUE(record);
    record->Concierge = "Robert Bell";
    ASSERT_EQ(SaveLoadedMember(*record, false, false), 0);
    ASSERT_EQ(scalar("SELECT MessageGroup FROM TaskMaster WHERE MasterID = ?", {task}).toString(), "Robert Bell");

    // This desk changes the task's text and saves, the addressee left as it showed.
    control<QLineEdit>(w, "txtTask")->setText("Check the night safe twice");
    control<QPushButton>(w, "cmdSave(2)")->click();
    const QString stored = scalar("SELECT MessageGroup FROM TaskMaster WHERE MasterID = ?", {task}).toString();
    EXPECT_NE(stored, "Bob Bell") << "the task now names a member nobody is: " << ui->texts().join("|").toStdString();
    EXPECT_EQ(buildToday(), QStringList{"Robert Bell"});
}

// A member's rename refused part-way (the report definitions cannot be written): nothing of it
// is kept, the master tasks included.
TEST_F(OlderAddresseesTest, AMembersRenameRefusedPartWayKeepsEveryName) {
    const qint32 task = QuickViewerSeed(conn).master("Desk", "Check the night safe",
                                                     {{"MessageGroup", "Bob Bell"}, {"MessageKind", "M"}, {"MessageTime", "09:00"}});
    struct Case {
        const char* table;
        const char* event;
    };
    for (const Case c : {Case{"TaskMaster", "UPDATE"}, Case{"MsgTimer", "UPDATE"}}) {
        execute("INSERT INTO MsgTimer (ConciergeName, SentFrom, MsgDateTime) VALUES ('Bob Bell', 'x', '2026/12/13 09:00')");
        RefusingTrigger refuse(*conn, c.table, c.event);
        std::optional<StaffRecord> record = GetConciergeInformation(bob);
        ASSERT_TRUE(record);
        record->Concierge = "Robert Bell";
        EXPECT_NE(SaveLoadedMember(*record, true, false), 0) << c.table;
        refuse.drop();
        EXPECT_EQ(scalar("SELECT Concierge FROM Concierge WHERE ConciergeID = ?", {bob}).toString(), "Bob Bell") << c.table;
        EXPECT_EQ(scalar("SELECT MessageGroup FROM TaskMaster WHERE MasterID = ?", {task}).toString(), "Bob Bell") << c.table;
        EXPECT_EQ(scalar("SELECT COUNT(*) FROM MsgTimer WHERE ConciergeName = 'Bob Bell'").toInt(), 1) << c.table;
        execute("DELETE FROM MsgTimer");
        ui->messages.clear();
    }
}

// A member or a group that master tasks address is not deleted: the delete names the tasks and
// says nothing was deleted, so that no task is queued daily to a name nobody bears. An older
// task to "*Evening" without its letter reads as the group Evening, so the group's delete is
// refused too, where it once left the task to switch to a member "*Evening".
TEST_F(OlderAddresseesTest, AMemberOrGroupThatTasksAddressIsNotDeleted) {
    QuickViewerSeed seed(conn);
    seed.master("Desk", "Check the night safe", {{"MessageGroup", "Bob Bell"}, {"MessageKind", "M"}});
    seed.master("Desk", "Count the floats", {{"MessageGroup", "*Evening"}});
    SecuritySeed(conn).member("*Evening", "EV");
    EXPECT_NE(DeleteConcierge(bob), 0);
    EXPECT_EQ(ui->texts(), QStringList{"The member \"Bob Bell\" cannot be deleted: one row still goes to it by name (the "
                                       "master task \"Check the night safe\").  Please choose another member or group there "
                                       "first, so that nothing comes to address nobody.  Nothing was deleted."});
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Concierge WHERE ConciergeID = ?", {bob}).toInt(), 1);

    ui->messages.clear();
    EXPECT_NE(DeleteMsgGroup("Evening"), 0);
    EXPECT_EQ(ui->texts(), QStringList{"The Message Group \"Evening\" cannot be deleted: one row still goes to it by name "
                                       "(the master task \"Count the floats\").  Please choose another member or group "
                                       "there first, so that nothing comes to address nobody.  Nothing was deleted."});
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Other WHERE OtherType = 'MsgGroup' AND OtherValue = 'Evening'").toInt(), 1);
    for (const MasterTask& task : GetTaskMasters()) {
        if (task.description == "Count the floats") {
            EXPECT_EQ(shown(task.messageTo), "G:Evening");
        }
    }

    // Once no task addresses them, both go.
    ui->messages.clear();
    execute("DELETE FROM TaskMaster");
    EXPECT_EQ(DeleteConcierge(bob), 0);
    EXPECT_EQ(DeleteMsgGroup("Evening"), 0);
    EXPECT_TRUE(ui->messages.empty()) << ui->texts().join("|").toStdString();
}

// A task saved from an editor that listed a member or a group another desk has deleted since is
// refused in words, nothing saved, so that no task comes to address nobody.
TEST_F(OlderAddresseesTest, ATaskNamingAMemberOrGroupDeletedMeanwhileIsRefused) {
    ASSERT_EQ(DeleteConcierge(bob), 0);
    ASSERT_EQ(DeleteMsgGroup("Evening"), 0);
    struct Case {
        const char* spelling;
        const char* kind;
        const char* refusal;
    };
    for (const Case c : {Case{"Bob Bell", "M", "The member \"Bob Bell\""}, Case{"*Evening", "G", "The Message Group \"Evening\""}}) {
        ui->messages.clear();
        MasterTaskInput task;
        task.recurrence = "Daily";
        task.category = "Desk";
        task.description = "Check the night safe";
        task.initials = "AA";
        task.messageGroup = c.spelling;
        task.messageKind = c.kind;
        EXPECT_EQ(SaveTaskMaster(task), 0) << c.spelling;
        EXPECT_EQ(ui->texts(), QStringList{QString(c.refusal) +
                                           " is no longer on the desk: it was deleted or renamed, perhaps at another desk, "
                                           "after this window listed it.  Please choose whom again.  Nothing was saved."});
        EXPECT_EQ(scalar("SELECT COUNT(*) FROM TaskMaster").toInt(), 0) << c.spelling;
    }
}

// A task an older desk left addressing a member nobody bears now queues no message to nobody:
// the day's build says which task's message was not sent and to whom it went; the others go.
TEST_F(OlderAddresseesTest, ATaskToANameNobodyBearsIsToldNotQueued) {
    QuickViewerSeed seed(conn);
    seed.master("Desk", "Lock the side door", {{"MessageGroup", "Gone Member"}, {"MessageKind", "M"}, {"MessageTime", "09:00"}});
    seed.master("Desk", "Count the floats", {{"MessageGroup", "Bob Bell"}, {"MessageKind", "M"}, {"MessageTime", "09:00"}});
    EXPECT_EQ(buildToday(), QStringList{"Bob Bell"});
    EXPECT_EQ(ui->texts(), QStringList{"The messages of these master tasks were not sent today: no member bears the name "
                                       "they go to any more.  Please choose another in the Quick Viewer's Master Task List."
                                       "\n\n\"Lock the side door\" (to \"Gone Member\")"});
}
