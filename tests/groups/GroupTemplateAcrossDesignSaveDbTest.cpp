// A group's entry set (a template of the category's panel lines) stored before an administrator
// renames a field of the category: the template follows the rename as the logbook's notes do, so
// that the entries made from it later read the value under the caption the design now gives it,
// and the template opened and saved again keeps it.
#include "groups/GroupLogs.h"
#include "groups/GroupSeed.h"
#include "groups/frmGroupLog.h"
#include "itineraries/DesignStore.h"
#include "logbook/DataEntryLines.h"
#include "logbook/LogbookEntries.h"
#include "logbook/LogbookSeed.h"
#include "profiles/ProfileSeed.h"
#include "security/SecuritySeed.h"
#include "app/AppState.h"
#include "app/UserState.h"
#include "support/Controls.h"
#include "support/DeskFixture.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

using namespace brv;
using namespace brv::test;

namespace {
class GroupTemplateAcrossDesignSaveTest : public DeskFixture {
protected:
    void SetUp() override {
        DeskFixture::SetUp();
        App().DatabaseReady = true;
        App().User.CurrentConciergeID = SecuritySeed(conn).member("Anna", "AN", {{"AllLogs", 1}});
        App().User.CurrentConcierge = "Anna";
        App().User.CurrentInitials = "AN";
        App().User.IsAuthorized = true;
        LogbookSeed logbook(conn);
        dinner = logbook.category("Dinner");
        int seq = 0;
        for (const char* label : {"Party Size", "Restaurant", "Time", "Notes"}) logbook.designField(dinner, label, {{"SequenceNo", seq++}});
        groupId = GroupSeed(conn).group("Acme", "2026/12/10", "2026/12/12");
    }
    std::unique_ptr<frmGroupLog> open() {
        GroupLogRequest r{groupId, "Acme", "12/10/2026", "12/12/2026", {}};
        return std::make_unique<frmGroupLog>(r, nullptr);
    }
    // A new set of the Dinner category typed in the window: a party of 4 at 7 pm.
    std::unique_ptr<frmGroupLog> dinnerSetTyped() {
        auto w = open();
        auto* box = control<QComboBox>(w.get(), "cboTypes");
        box->setCurrentIndex(box->findText("Dinner"));
        w->cboTypes_Click();
        control<QLineEdit>(w.get(), "txtLogName")->setText("Welcome dinner");
        control<QLineEdit>(w.get(), "txtSelect(0)")->setText("12/11/2026");
        row(*w, 0)->setNote("4");
        row(*w, 2)->setNote("7 pm");
        return w;
    }
    static NoteBox* row(frmGroupLog& w, int i) { return control<NoteBox>(&w, QStringLiteral("txtTextBox(%1)").arg(i)); }
    // The stored set's text, its six pieces joined.
    QString setText() {
        QString text;
        for (int i = 1; i <= 6; ++i) text += scalar(QStringLiteral("SELECT LogData%1 FROM GroupLog").arg(i)).toString();
        return text;
    }
    qint32 dinner = 0, groupId = 0;
};

} // namespace

TEST_F(GroupTemplateAcrossDesignSaveTest, ATemplateStoredBeforeARenameFollowsIt) {
    auto w = dinnerSetTyped();
    ASSERT_TRUE(w->cmdSave_Click(0));
    w.reset();
    DataEntryDesign design = GetDEEditDefinition(dinner);
    design[2].label = "Hour";
    ASSERT_TRUE(UpdateDEDefinition(dinner, "Dinner", design, App().User));
    EXPECT_EQ(scalar("SELECT LogData1 FROM GroupLog").toString(), "Party Size 4\r\nHour 7 pm\r\n") << "the template follows the rename";

    // The entries a guest's profile makes from it.
    const qint32 profile = ProfileSeed(conn).profile("Lind");
    const GroupLogRunResult made = CreateGroupLogEntries({profile, groupId, "Ada", "Lind", ""}, App().User);
    ASSERT_EQ(made.made, 1);
    const auto r = conn->selectOne("SELECT LogID, NoteField, DEBlockStart, DEBlockLength FROM LogBook WHERE ProfileID = ?", {profile});
    ASSERT_TRUE(r);
    const DENote note(r->text("NoteField"), StoredPlace(r->int32("DEBlockStart"), r->int32("DEBlockLength")), DesignRows(GetDEDesign(dinner)));
    EXPECT_EQ(note.element("Hour").value, "7 pm") << r->text("NoteField").toStdString();

    // The template opened again and saved: its time is kept.
    w = open();
    control<QListWidget>(w.get(), "lstTypes")->setCurrentRow(0);
    w->lstTypes_Click();
    EXPECT_EQ(row(*w, 2)->note(), "7 pm");
    row(*w, 0)->setNote("5");
    ASSERT_TRUE(w->cmdSave_Click(0));
    EXPECT_EQ(scalar("SELECT LogData1 FROM GroupLog").toString(), "Party Size 5\r\nHour 7 pm\r\n");
}

// A set whose text the rename would carry past the 1,500 characters a set holds keeps it, and the
// design save says so.
TEST_F(GroupTemplateAcrossDesignSaveTest, ASetARenameWouldPushPastItsLimitKeepsItsTextAndIsSaid) {
    auto w = dinnerSetTyped();
    // The set's text at its limit: "Party Size 4", "Time 7 pm" and the notes' line.
    row(*w, 3)->setNote(QString(1500 - 33, QChar(0x00E9)));
    ASSERT_TRUE(w->cmdSave_Click(0)) << ui->texts().join("|").toStdString();
    w.reset();
    ASSERT_EQ(setText().size(), 1500);
    ui->messages.clear();

    DataEntryDesign design = GetDEEditDefinition(dinner);
    design[2].label = "Time of the dinner";
    ASSERT_TRUE(UpdateDEDefinition(dinner, "Dinner", design, App().User));
    EXPECT_TRUE(setText().contains("\r\nTime 7 pm\r\n")) << "the set as it was";
    EXPECT_TRUE(ui->texts().join("|").contains("\"Welcome dinner\" of the group \"Acme\"")) << ui->texts().join("|").toStdString();
}
