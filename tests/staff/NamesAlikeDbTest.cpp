// Names alike to the eye, and the rows an older database keeps under names in other letters: a
// second member whose name only looks different is refused; a rename or a delete of one of two
// older groups in other letters reaches that group alone; a group's delete typed with a blank
// after its name deletes that group, and a name no group bears is said so.
#include "StaffWindowFixture.h"
#include "messaging/MessageGroups.h"
#include "staff/StaffMaintenance.h"
#include "support/AppSeed.h"

#include <QLineEdit>

using namespace brv;
using namespace brv::test;

namespace {
class NamesAlikeTest : public StaffWindowFixture {
protected:
    int count(const QString& sql, const db::Params& params = {}) { return scalar(sql, params).toInt(); }
    QStringList groups() {
        QStringList names;
        for (const auto& r : conn->select("SELECT OtherValue FROM Other WHERE OtherType = 'MsgGroup' ORDER BY OtherID"))
            names << r.text("OtherValue");
        return names;
    }
};
} // namespace

TEST_F(NamesAlikeTest, AMemberWhoseNameOnlyLooksDifferentIsRefused) {
    addMember(QString::fromUtf8("Zo\u00EB Lee"), "ZL", "zoe");
    const struct {
        const char* what;
        QString typed;
    } cases[] = {
        {"a byte order mark before it", QString(QChar(0xFEFF)) + QString::fromUtf8("Zo\u00EB Lee")},
        {"a zero-width space after it", QString::fromUtf8("Zo\u00EB Lee") + QChar(0x200B)},
        {"a no-break space inside", QString::fromUtf8("Zo\u00EB") + QChar(0x00A0) + "Lee"},
        {"two blanks inside", QString::fromUtf8("Zo\u00EB  Lee")},
        {"the letter and its mark apart", QString("Zoe") + QChar(0x0308) + " Lee"},
        {"a zero-width space inside", QString::fromUtf8("Zo\u00EB") + QChar(0x200B) + " Lee"},
        {"a soft hyphen inside", QString::fromUtf8("Zo\u00EB L") + QChar(0x00AD) + "ee"},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ui->messages.clear();
        frmStaffPlus add;
        add.txtConcierge->setText(c.typed);
        add.txtInitials->setText(QString("Q%1").arg(++n));
        add.txtUserProfile->setText(QString("zq%1").arg(n));
        add.cmdChange_Click();
        EXPECT_EQ(count("SELECT COUNT(*) FROM Concierge WHERE UserProfile = ?", {QString("zq%1").arg(n)}), 0);
        ASSERT_FALSE(ui->messages.empty());
        EXPECT_TRUE(ui->messages.back().text.startsWith("Another member is already named")) << ui->texts().join("|").toStdString();
    }
}

// A name that shows nothing (a zero-width space alone, a byte order mark and a blank) is no name:
// refused in words for a member and a group, nothing stored.
TEST_F(NamesAlikeTest, ANameThatShowsNothingIsRefused) {
    const QString noName = "A name of blanks or of characters nobody sees is no name.  Nothing was saved; please type the name.";
    for (const QString& typed : {QString(QChar(0x200B)), QString(QChar(0xFEFF)) + " "}) {
        ui->messages.clear();
        frmStaffPlus add;
        add.txtConcierge->setText(typed);
        add.txtInitials->setText("NN");
        add.txtUserProfile->setText("nobody");
        add.cmdChange_Click();
        EXPECT_EQ(count("SELECT COUNT(*) FROM Concierge WHERE UserProfile = 'nobody'"), 0);
        ASSERT_FALSE(ui->messages.empty());
        EXPECT_EQ(ui->messages.back().text, noName);
        ui->messages.clear();
        EXPECT_NE(InsertMsgGroup(typed), 0);
        EXPECT_TRUE(groups().isEmpty());
        EXPECT_EQ(ui->texts(), QStringList{noName});
    }
}

TEST_F(NamesAlikeTest, OneOfTwoOlderGroupsInOtherLettersIsRenamedOrDeletedAlone) {
    AppSeed(conn).other("MsgGroup", "Late Desk");
    AppSeed(conn).other("MsgGroup", "LATE DESK");
    ASSERT_EQ(UpdateMsgGroup("LATE DESK", "Night"), 0) << ui->texts().join("|").toStdString();
    EXPECT_EQ(groups(), (QStringList{"Late Desk", "Night"}));
    ASSERT_EQ(DeleteMsgGroup("Late Desk"), 0) << ui->texts().join("|").toStdString();
    EXPECT_EQ(groups(), QStringList{"Night"});
}

TEST_F(NamesAlikeTest, AGroupsDeleteTypedWithABlankDeletesItAndANameNoGroupBearsIsSaid) {
    AppSeed(conn).other("MsgGroup", "Late Desk");
    frmStaffPlus w;
    w.chkShowMsgGroups->setChecked(true);
    w.txtMsgGroup->setText("Late Desk ");
    ui->answers.push_back(vb::vbYes);
    w.cmdDeleteMsgGroup_Click();
    EXPECT_TRUE(groups().isEmpty());
    EXPECT_EQ(ui->texts().size(), 1) << ui->texts().join("|").toStdString();

    ui->messages.clear();
    w.txtMsgGroup->setText("Early Desk");
    ui->answers.push_back(vb::vbYes);
    w.cmdDeleteMsgGroup_Click();
    EXPECT_EQ(ui->messages.back().text, "There is no Message Group named \"Early Desk\".  Nothing was deleted.");
    EXPECT_EQ(w.txtMsgGroup->text(), "Early Desk") << "what was typed stays";
}
