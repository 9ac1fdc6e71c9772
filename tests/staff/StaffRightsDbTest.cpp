// Rights rows of the staff window: reading a member's row, saving it whether the window
// knew of a row or not, and the table's one row per member.
#include "staff/StaffRights.h"
#include "support/DeskFixture.h"

using namespace brv;

class StaffRightsTest : public test::DeskFixture {
protected:
    qint32 addMember(const QString& name) {
        return qint32(conn->insert("Concierge", "ConciergeID", {{"Concierge", name}, {"Initials", name.left(3)}}));
    }
    int rows(qint32 id) { return scalar("SELECT COUNT(*) FROM VodezodizEver WHERE ConciergeID = ?", {id}).toInt(); }
    static RightsStrings edited() {
        RightsStrings r = NewStaffRights();
        r.AddOns = QString(30, '0').replace(0, 3, "101");
        r.Globals = "11111111100000000000";
        return r;
    }
};

TEST_F(StaffRightsTest, TheSaveRewritesTheRowTheMemberHasAndAddsOneOnlyWhereNoneIs) {
    const qint32 ann = addMember("Ann");
    EXPECT_FALSE(GetConciergeRights(ann)) << "no row yet";

    ASSERT_EQ(InsertVodezodizEver(ann, NewStaffRights()), 0);
    const auto first = GetConciergeRights(ann);
    ASSERT_TRUE(first);
    EXPECT_GT(first->VodezodizEverID, 0);
    EXPECT_EQ(first->rights, NewStaffRights());

    // The window thought there was none (its read failed, another workstation added it):
    // the insert rewrites the member's row instead of adding a second.
    ASSERT_EQ(InsertVodezodizEver(ann, edited()), 0);
    EXPECT_EQ(rows(ann), 1);
    const auto second = GetConciergeRights(ann);
    ASSERT_TRUE(second);
    EXPECT_EQ(second->VodezodizEverID, first->VodezodizEverID);
    EXPECT_EQ(second->rights, edited());

    ASSERT_EQ(UpdateVodezodizEver(ann, NewStaffRights()), 0);
    EXPECT_EQ(GetConciergeRights(ann)->rights, NewStaffRights());

    // The update never creates a row: a member without one (an administrator) stays without,
    // and the update answers that it found none (3021, nothing shown).
    const qint32 boss = addMember("Boss");
    EXPECT_EQ(UpdateVodezodizEver(boss, edited()), 3021);
    EXPECT_EQ(rows(boss), 0);
    // Rows of other members are untouched throughout.
    EXPECT_EQ(GetConciergeRights(ann)->rights, NewStaffRights());
    EXPECT_TRUE(ui->messages.empty());
}

TEST_F(StaffRightsTest, RowsWrittenElsewhereLoadAsStoredAndEachAreaIsFoundByName) {
    const qint32 id = addMember("Eve");
    conn->insert("VodezodizEver", "VodezodizEverID", {{"ConciergeID", id}, {"Tabs", "11"}, {"Contacts", "1x1"}});
    const auto found = GetConciergeRights(id);
    ASSERT_TRUE(found) << "a short or odd row still belongs to the member";
    EXPECT_EQ(found->rights.Tabs, "11");
    EXPECT_EQ(found->rights.Contacts, "1x1");
    EXPECT_EQ(found->rights.AddOns, "");
    ASSERT_NE(found->rights.area("contacts"), nullptr);
    EXPECT_EQ(*found->rights.area("CONTACTS"), "1x1");
    EXPECT_EQ(found->rights.area("Future1"), nullptr);
    EXPECT_EQ(RightsAreaNames().size(), 11);
}

TEST_F(StaffRightsTest, OneRowPerMemberAndFailuresShowNothing) {
    const qint32 id = addMember("Uma");
    ASSERT_EQ(InsertVodezodizEver(id, NewStaffRights()), 0);
    EXPECT_THROW(conn->insert("VodezodizEver", "VodezodizEverID", {{"ConciergeID", id}}), ProcError);

    App().MainConnection.reset();
    EXPECT_FALSE(GetConciergeRights(id));
    EXPECT_EQ(InsertVodezodizEver(id, edited()), 3704);
    EXPECT_EQ(UpdateVodezodizEver(id, edited()), 3704);
    EXPECT_TRUE(ui->messages.empty());
}
