// The lists the export window offers: staff without the support profiles, Nulls read as empty
// texts, categories in the order they were made, the profile types of their lookup list, and
// a failing list reported under its own name.
#include "export/ExportLists.h"
#include "groups/GroupSeed.h"
#include "logbook/LogbookSeed.h"
#include "security/SecuritySeed.h"
#include "support/AppSeed.h"
#include "support/DeskFixture.h"

using namespace brv;
using namespace brv::test;

class ExportListsTest : public DeskFixture {};

TEST_F(ExportListsTest, StaffByNameWithoutTheSupportProfiles) {
    // Every desk holds the built-in "Support Profile" and "Orvenna Support" rows; the
    // first-run manager account is left out of this list.
    execute("DELETE FROM Concierge WHERE Concierge = 'Concierge Wharfen'");
    SecuritySeed staff(conn);
    staff.member("Zoe Young", "ZY", {{"UserProfile", "ZOE"}, {"MessageGroup", QVariant()}, {"Authorized", 1}});
    staff.member("orvenna SUPPORT", "OX", {{"UserProfile", "Orvenna"}});
    staff.member("Support Profile Desk", "SD", {{"UserProfile", "DESK"}, {"MessageGroup", "Front"}});
    staff.member(QVariant(), "NN", {{"UserProfile", "NONAME"}});
    staff.member("Adam Ash", QString(), {{"UserProfile", QVariant()}, {"Initials", QVariant()}, {"Status", QVariant()}});
    QStringList rows;
    for (const ConciergeListItem& c : GetConcierges())
        rows << QString("%1|%2|%3|%4|%5|%6").arg(c.Concierge, c.UserProfile, c.Initials, c.MessageGroup, c.Status).arg(c.Authorized);
    EXPECT_EQ(rows, (QStringList{"Adam Ash|||||0", "Support Profile Desk|DESK|SD|Front|A|0", "Zoe Young|ZOE|ZY||A|1"}));
    EXPECT_TRUE(ui->messages.empty());
}

TEST_F(ExportListsTest, GroupsCategoriesAndProfileTypes) {
    GroupSeed(conn).group("Wedding", "2026/12/01", "2026/12/03");
    GroupSeed(conn).group("Anniversary", "2026/12/01", "2026/12/03");
    LogbookSeed logbook(conn);
    const qint32 spa = logbook.category("Spa");
    const qint32 arrival = logbook.category("Arrival"); // made later, listed later
    AppSeed lists(conn);
    lists.other("ProType", "VIP", {{"OtherValue1", QVariant()}});
    lists.other("ProType", "Corporate", {{"OtherValue1", "C"}});
    lists.other("VLKeyword", "Harbour");

    QStringList groups, categories, types;
    for (const GroupListItem& g : GetGroups()) groups << g.GroupName;
    for (const CategoryListItem& c : GetLogbookCategories()) categories << QString("%1 %2").arg(c.LogTypeID).arg(c.LogType);
    for (const OtherListItem& t : GetProfileTypes("ProType")) types << t.OtherType + ":" + t.OtherValue + ":" + t.OtherValue1;
    EXPECT_EQ(groups, (QStringList{"Anniversary", "Wedding"}));
    EXPECT_EQ(categories, (QStringList{QString("%1 Spa").arg(spa), QString("%1 Arrival").arg(arrival)}));
    EXPECT_EQ(types, (QStringList{"ProType:Corporate:C", "ProType:VIP:"}));
    EXPECT_TRUE(GetProfileTypes("Nothing").empty());
}

TEST_F(ExportListsTest, AFailingListShowsItsBoxAndGivesNoRows) {
    SecuritySeed(conn).member("Zoe Young", "ZY");
    execute("DROP TABLE Concierge");
    EXPECT_TRUE(GetConcierges().empty());
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_TRUE(ui->messages[0].text.endsWith("Procedure: GetConcierges of Module modDatabaseCommon")) << ui->messages[0].text.toStdString();
}
