// A group's entry set whose text a field's rename would carry past the 1,500 characters a set
// holds: the design save never leaves the set under the caption the design gave up without a
// word. Either the set follows the rename, or the administrator is told that it did not.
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
#include <QLineEdit>

using namespace brv;
using namespace brv::test;

namespace {
class GroupSetPastItsLimitAfterARenameTest : public DeskFixture {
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
    static NoteBox* row(frmGroupLog& w, int i) { return control<NoteBox>(&w, QStringLiteral("txtTextBox(%1)").arg(i)); }
    QString setText() {
        QString text;
        for (int i = 1; i <= 6; ++i) text += scalar(QStringLiteral("SELECT LogData%1 FROM GroupLog").arg(i)).toString();
        return text;
    }
    qint32 dinner = 0, groupId = 0;
};
} // namespace

TEST_F(GroupSetPastItsLimitAfterARenameTest, ARenameThatWouldNotFitIsSaidOrTheSetFollowsIt) {
    GroupLogRequest r{groupId, "Acme", "12/10/2026", "12/12/2026", {}};
    auto w = std::make_unique<frmGroupLog>(r, nullptr);
    auto* box = control<QComboBox>(w.get(), "cboTypes");
    box->setCurrentIndex(box->findText("Dinner"));
    w->cboTypes_Click();
    control<QLineEdit>(w.get(), "txtLogName")->setText("Welcome dinner");
    control<QLineEdit>(w.get(), "txtSelect(0)")->setText("12/11/2026");
    row(*w, 0)->setNote("4");
    row(*w, 2)->setNote("7 pm");
    // The set's text at its limit: "Party Size 4", "Time 7 pm" and the notes' line.
    row(*w, 3)->setNote(QString(1500 - 33, QChar(0x00E9)));
    ASSERT_TRUE(w->cmdSave_Click(0)) << ui->texts().join("|").toStdString();
    w.reset();
    ASSERT_EQ(setText().size(), 1500);
    ui->messages.clear();

    DataEntryDesign design = GetDEEditDefinition(dinner);
    design[2].label = "Time of the dinner";
    const bool saved = bool(UpdateDEDefinition(dinner, "Dinner", design, App().User));
    const QString text = setText();
    const bool followed = text.contains("Time of the dinner 7 pm\r\n") && !text.contains("\r\nTime 7 pm\r\n");
    const bool said = ui->texts().join("|").contains("Welcome dinner");
    EXPECT_TRUE(followed || said || !saved) << "saved " << saved << ", the set: " << text.left(40).toStdString() << " | said: "
                                            << ui->texts().join("|").toStdString();
}
