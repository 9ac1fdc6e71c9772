// A master task's message addressee beside names that change: a row an older desk stored without
// its letter keeps reaching the member it reached when a message group takes the member's
// spelling; an editor open over a member's rename does not write the old name back; a rename
// refused part-way keeps every name as it was.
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

class OlderAddresseesTest : public DeskFixture {
protected:
    void SetUp() override {
        DeskFixture::SetUp();
        App().User.CurrentConcierge = "Ann Admin";
        App().User.CurrentInitials = "AA";
        App().User.IsAuthorized = true;
        SecuritySeed staff(conn);
        nightDesk = staff.member("*Night Desk", "ND", {{"MessageGroup", ""}});
        bob = staff.member("Bob Bell", "BB", {{"MessageGroup", "Evening"}});
        AppSeed(conn).other("MsgGroup", "Evening");
        AppSeed(conn).other("TaskType", "Desk");
    }

    QStringList buildToday() {
        execute("DELETE FROM MsgTimer");
        execute("DELETE FROM TaskStatus");
        EXPECT_TRUE(BuildTodaysTasks(Clock::today(), Clock::now()));
        QStringList names;
        for (const auto& row : conn->select("SELECT ConciergeName FROM MsgTimer ORDER BY ConciergeName")) names << row.text("ConciergeName");
        return names;
    }

    qint32 nightDesk = 0, bob = 0;
};

// An addressee as its letter and name, for readable failures.
std::string shown(const std::optional<Addressee>& a) {
    return a ? (a->kindCode() + ":" + a->name).toStdString() : std::string("none");
}

} // namespace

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
