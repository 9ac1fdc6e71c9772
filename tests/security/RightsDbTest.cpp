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

class RightsTest : public SecurityFixture {
protected:
    qint32 kim = 0;
    void SetUp() override {
        SecurityFixture::SetUp();
        kim = addStaff({"KIM", "Kim Lee", "KL", "Kim2pass"});
        addRights(kim, "111111111111100", "1111111111111111111", "01000000000000000000");
        // Rights of another member, and a stray row for ID 0, which nobody may borrow.
        addRights(addStaff({"LOU", "Lou Ma", "LM", "Lou2pass"}), "000000000000000", "00000000000000000000",
                  "11111111111111111111");
        addRights(0, "111111111111111", "11111111111111111111", "11111111111111111111");
    }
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
    const struct { const char* area; qint16 position; bool granted; } cases[] = {
        {"Contacts", 13, true},  {"Contacts", 14, false}, {"Contacts", 15, false}, {"Contacts", 16, false},
        {"Globals", 19, true},   {"Globals", 20, false},  {"AddOns", 2, true},      {"AddOns", 1, false},
        {"Messages", 1, true},   {"Tabs", 7, false},      {"tabs", 6, true},        {"Future1", 2, false},
        {"Bogus", 1, false},     {"Contacts", 0, false},  {"Contacts", -1, false},
        {"Contacts; DROP TABLE Concierge", 1, false},
    };
    for (const auto& c : cases) EXPECT_EQ(CheckSecurity(c.area, c.position, App().User), c.granted) << c.area << " " << c.position;

    // A right granted meanwhile counts at the next check.
    execute("UPDATE VodezodizEver SET Contacts = '111111111111110' WHERE ConciergeID = ?", {kim});
    EXPECT_TRUE(CheckSecurity("Contacts", 14, App().User));
    // A character that is not a digit, and a Null string, are no.
    execute("UPDATE VodezodizEver SET Contacts = '1111111111111x1', Events = NULL WHERE ConciergeID = ?", {kim});
    EXPECT_FALSE(CheckSecurity("Contacts", 14, App().User));
    EXPECT_FALSE(CheckSecurity("Events", 1, App().User));
    EXPECT_TRUE(ui->messages.empty());
}

TEST_F(RightsTest, NobodyTheGuestAndAMemberWithoutARowHaveNone) {
    const qint32 noRow = addStaff({"NED", "Ned Row", "NR", "Ned2pass"});
    for (const char* area : {"Tabs", "Contacts", "Globals", "AddOns", "Messages"}) {
        App().User = {};
        EXPECT_FALSE(CheckSecurity(area, 1, App().User)) << "nobody";
        DoLogon("guest", "");
        EXPECT_FALSE(CheckSecurity(area, 1, App().User)) << "guest";
        DoLogon("ned", "Ned2pass");
        ASSERT_EQ(App().User.CurrentConciergeID, noRow);
        EXPECT_FALSE(CheckSecurity(area, 1, App().User)) << "no row";
    }
    // A failing database answers no as well.
    DoLogon("kim", "Kim2pass");
    App().MainConnection->close();
    EXPECT_FALSE(CheckSecurity("Contacts", 1, App().User));
    EXPECT_TRUE(ui->messages.empty());
}
