// A report definition an older desk saved for the member "*Night Desk" (no letter beside the
// spelling), read as that member while no group of that name exists: a message group added
// under the name afterwards is another addressee, and the definition keeps the member.
#include "messaging/MessageGroups.h"
#include "reportwriter/ReportDefinitions.h"
#include "reportwriter/ReportWriterSeed.h"
#include "security/SecuritySeed.h"
#include "staff/StaffMaintenance.h"
#include "support/AppSeed.h"
#include "support/DeskFixture.h"

using namespace brv;
using namespace brv::test;

namespace {

std::string shown(const std::optional<Addressee>& a) {
    return a ? (a->kindCode() + ":" + a->name).toStdString() : std::string("none");
}

class DefinitionStaffOlderRowTest : public DeskFixture {};

} // namespace

TEST_F(DefinitionStaffOlderRowTest, AnOlderDefinitionReadAsTheMemberStaysTheMemberWhenAGroupTakesItsName) {
    SecuritySeed(conn).member("*Night Desk", "ND");
    const qint32 id = ReportWriterSeed(conn).definition("Night report", "Dining", "Amount:", {{"Concierge", "*Night Desk"}});
    ASSERT_EQ(shown(GetRWDefault(id, RWLoadMode::Edit).definition.staff), "M:*Night Desk");
    ASSERT_EQ(InsertMsgGroup("Night Desk"), 0); // as the staff window adds a group
    EXPECT_EQ(shown(GetRWDefault(id, RWLoadMode::Edit).definition.staff), "M:*Night Desk");
}

// A member or a message group that a report definition's staff names is not deleted: the delete
// names the definition, so that it never comes to list every member's entries without a word.
TEST_F(DefinitionStaffOlderRowTest, AMemberOrGroupADefinitionNamesIsNotDeleted) {
    const qint32 pat = SecuritySeed(conn).member("Pat Lee", "PAT");
    AppSeed(conn).other("MsgGroup", "Night Desk");
    ReportWriterSeed seed(conn);
    seed.definition("Pat's Tips", "Dining", "Amount:", {{"Concierge", "Pat Lee"}, {"ConciergeKind", "M"}});
    seed.definition("Night Tips", "Dining", "Amount:", {{"Concierge", "*Night Desk"}, {"ConciergeKind", "G"}});
    EXPECT_NE(DeleteConcierge(pat), 0);
    EXPECT_NE(DeleteMsgGroup("Night Desk"), 0);
    ASSERT_EQ(ui->messages.size(), 2u);
    EXPECT_TRUE(ui->messages[0].text.startsWith("The member \"Pat Lee\" cannot be deleted: one row still goes to it by name "
                                                "(the report definition \"Pat's Tips\")."))
        << ui->messages[0].text.toStdString();
    EXPECT_TRUE(ui->messages[1].text.startsWith("The Message Group \"Night Desk\" cannot be deleted: one row still goes to it "
                                                "by name (the report definition \"Night Tips\")."))
        << ui->messages[1].text.toStdString();
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Concierge WHERE ConciergeID = ?", {pat}).toInt(), 1);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Other WHERE OtherType = 'MsgGroup'").toInt(), 1);
}
