// Group links: listed newest first for the groups that still exist, the link date of one
// group, and a run, whose link the groups area writes with the entries.
#include "ProfileFixture.h"
#include "profiles/ProfileGroupLinks.h"
#include "profiles/ProfileSeed.h"

using namespace brv;

class ProfileGroupLinksTest : public test::ProfileFixture {
protected:
    std::map<qint32, QString> groups{{1, "Chess Club"}, {2, "Acme Sales"}};
    qint32 owner = 0;
    void SetUp() override {
        ProfileFixture::SetUp();
        owner = addProfile("Ann", "Able");
        ProfileGroupReads reads;
        reads.groupNames = [this] {
            std::vector<ProfileGroup> out;
            for (const auto& [id, name] : groups) out.push_back({id, name});
            return out;
        };
        reads.groupName = [this](qint32 id) { return groups.count(id) ? groups[id] : QString(); };
        reads.countGroupLogs = [](qint32 id) { return id == 1 ? 3 : 0; };
        SetProfileGroupReads(reads);
    }
    void link(qint32 group, const QString& date) {
        test::ProfileSeed(conn).groupLink(owner, group, {{"CreationDate", date}});
    }
};

TEST_F(ProfileGroupLinksTest, LinksAreListedNewestFirstAndOnlyForGroupsThatExist) {
    link(1, "2026/01/05");
    link(2, "2026/11/30");
    link(9, "2026/12/01");  // a deleted group
    const auto rows = GetProfileGL(owner);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].GroupName, "Acme Sales");
    EXPECT_EQ(rows[0].CreationDate, "2026/11/30");
    EXPECT_EQ(rows[1].GroupName, "Chess Club");
    EXPECT_EQ(CheckForGroupDate(owner, 1), "2026/01/05");
    EXPECT_EQ(CheckForGroupDate(owner, 3), "");
    EXPECT_EQ(CheckForGroupDate(owner + 1, 1), "");
    execute("DROP TABLE ProfileGL");
    EXPECT_EQ(CheckForGroupDate(owner, 1), "");  // silent
    EXPECT_TRUE(ui->messages.empty());
    EXPECT_TRUE(GetProfileGL(owner).empty());
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_TRUE(ui->messages[0].text.contains("GetProfileGL"));
}

TEST_F(ProfileGroupLinksTest, ARunIsTheCreatorsAndItsLinkGoesWithTheEntries) {
    GroupLogRunRequest request{owner, 1, "Ann", "Able", "2026/12/20"};
    EXPECT_FALSE(HasGroupLogCreator());
    EXPECT_EQ(RunGroupLogEntries(request).made, 0);  // nothing without the groups area
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM ProfileGL").toInt(), 0);

    // The creator is handed the guest and the group, and its answer is the run's.
    std::vector<GroupLogRunRequest> seen;
    SetGroupLogCreator([&](const GroupLogRunRequest& r) {
        seen.push_back(r);
        return GroupLogRunResult{0, false, false};
    });
    GroupLogRunResult result = RunGroupLogEntries(request);
    EXPECT_FALSE(result.complete || result.linked);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].arrivalDate, "2026/12/20");
    EXPECT_EQ(seen[0].lastName, "Able");

    // The creator writes the link with its entries (the groups area's tests show it undone
    // with them).
    SetGroupLogCreator([&](const GroupLogRunRequest& r) {
        InsertProfileGL(*App().MainConnection, r.profileId, r.groupId, QDate(2026, 12, 13));
        return GroupLogRunResult{3, true, true};
    });
    result = RunGroupLogEntries(request);
    EXPECT_TRUE(result.linked);
    EXPECT_EQ(CheckForGroupDate(owner, 1), "2026/12/13");
    EXPECT_TRUE(ui->messages.empty());
}
