// Rights are read afresh from the user's own row at every check, and anything unsure is a no.
#include "SecurityFixture.h"
#include "app/AppState.h"
#include "app/UserState.h"
#include "security/Logon.h"
#include "security/Rights.h"
#include "security/frmLogon.h"

using namespace brv;
using namespace brv::test;

namespace {

// Puts the rights check to stored strings of digits, where a right is a column (its area) and a
// position counted from 1. SetUp stores Kim's row beside two decoy rows; a test then logs a user
// on with DoLogon, which fills App().User, and asks CheckSecurity about that user. Rows are
// changed and the connection is closed between checks, so the order of statements within a test
// matters.
class RightsTest : public SecurityFixture {
protected:
    qint32 kim = 0;
    void SetUp() override {
        SecurityFixture::SetUp();
        kim = addStaff({"KIM", "Kim Lee", "KL", "Kim2pass"});
        // Contacts is 13 ones and two zeros, so 13 is the last position granted and 16 lies past
        // the end. Globals has 19 characters here, so its position 20 is missing, not zero.
        addRights(kim, "111111111111100", "1111111111111111111", "01000000000000000000");
        // Rights of another member, and a stray row for ID 0, which nobody may borrow.
        addRights(addStaff({"LOU", "Lou Ma", "LM", "Lou2pass"}), "000000000000000", "00000000000000000000",
                  "11111111111111111111");
        addRights(0, "111111111111111", "11111111111111111111", "11111111111111111111");
    }
    // The three strings share one type, so a swapped pair still compiles: the order is contacts,
    // globals, add-ons, unlike the columns below.
    void addRights(qint32 id, const QString& contacts, const QString& globals, const QString& addOns) {
        conn->insert("VodezodizEver", "VodezodizEverID",
                     {{"ConciergeID", id}, {"Tabs", "11111101"}, {"Globals", globals}, {"Contacts", contacts},
                      {"Events", "1111111100"}, {"Logbook", "11111111111111111000"}, {"Messages", "1"},
                      {"Others", "1111111111111101111011100"}, {"Profiles", "111111111011100"},
                      {"Administration", "000000000000000"}, {"Maintenance", "11111111"}, {"AddOns", addOns}});
    }
};

} // namespace

TEST_F(RightsTest, OneCharacterOfTheUsersOwnRowPerRight) {
    DoLogon("kim", "Kim2pass");
    const auto outside = static_cast<RightsArea>(99);  // no column: refused, never read
    const struct { Right right; bool granted; } cases[] = {
        {RightAt(RightsArea::Contacts, 13), true},  {RightAt(RightsArea::Contacts, 14), false},
        {RightAt(RightsArea::Contacts, 15), false}, {RightAt(RightsArea::Contacts, 16), false},
        {RightAt(RightsArea::Globals, 19), true},   {RightAt(RightsArea::Globals, 20), false},
        {right::addons::WorkWithLostAndFound, true}, {right::addons::WorkWithKeyControl, false},
        {right::messages::WorkWithAllMessageFeatures, true}, {right::tabs::Administration, false},
        {right::tabs::Profiles, true},              {RightAt(outside, 2), false},
        {RightAt(RightsArea::Contacts, 0), false},  {RightAt(RightsArea::Contacts, -1), false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CheckSecurity(c.right, App().User), c.granted)
            << RightsColumn(c.right.area).toStdString() << " " << c.right.position;

    // A right granted meanwhile counts at the next check.
    execute("UPDATE VodezodizEver SET Contacts = '111111111111110' WHERE ConciergeID = ?", {kim});
    // Position 14 went from 0 to 1 in the database alone; without a new logon, an answer kept from
    // logon time would still be no.
    EXPECT_TRUE(CheckSecurity(right::contacts::DeleteContacts, App().User));
    // A character that is not a digit, and a Null string, are no.
    execute("UPDATE VodezodizEver SET Contacts = '1111111111111x1', Events = NULL WHERE ConciergeID = ?", {kim});
    // The x stands at position 14 between ones, so only the x can cause this no.
    EXPECT_FALSE(CheckSecurity(right::contacts::DeleteContacts, App().User));
    EXPECT_FALSE(CheckSecurity(right::events::AddMaintainEventInformation, App().User));
    EXPECT_TRUE(ui->messages.empty());
}

TEST_F(RightsTest, NobodyTheGuestAndAMemberWithoutARowHaveNone) {
    const qint32 noRow = addStaff({"NED", "Ned Row", "NR", "Ned2pass"});
    for (const RightsArea area : {RightsArea::Tabs, RightsArea::Contacts, RightsArea::Globals, RightsArea::AddOns,
                                  RightsArea::Messages}) {
        // Cleared on each pass, or the member logged on by the pass before would still be there.
        App().User = {};
        EXPECT_FALSE(CheckSecurity(RightAt(area, 1), App().User)) << "nobody";
        DoLogon("guest", "");
        EXPECT_FALSE(CheckSecurity(RightAt(area, 1), App().User)) << "guest";
        DoLogon("ned", "Ned2pass");
        // Had this logon failed, the check below would answer no for another user and prove
        // nothing.
        ASSERT_EQ(App().User.CurrentConciergeID, noRow);
        EXPECT_FALSE(CheckSecurity(RightAt(area, 1), App().User)) << "no row";
    }
    // A failing database answers no as well.
    DoLogon("kim", "Kim2pass");
    App().MainConnection->close();
    EXPECT_FALSE(CheckSecurity(right::contacts::AddMaintainContacts, App().User));
    EXPECT_TRUE(ui->messages.empty());
}
