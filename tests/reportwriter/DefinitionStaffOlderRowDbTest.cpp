// A report definition an older desk saved for the member "*Night Desk" (no letter beside the
// spelling), read as that member while no group of that name exists: a message group added
// under the name afterwards is another addressee, and the definition keeps the member.
#include "messaging/MessageGroups.h"
#include "reportwriter/ReportDefinitions.h"
#include "reportwriter/ReportWriterSeed.h"
#include "security/SecuritySeed.h"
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
