// The rename of a group inside a member's list, and which lists hold a group.
#include "messaging/MessageGroups.h"

#include <gtest/gtest.h>

using namespace brv;

TEST(MessageGroupsTest, RenameInAList) {
    const struct {
        QString before, after;
    } cases[] = {
        {"Doormen", "Door Staff"},
        {"Doormen, Bell Desk", "Door Staff, Bell Desk"},
        {"Bell Desk, Doormen", "Bell Desk, Door Staff"},
        {"Valet, Doormen, Bell Desk", "Valet, Door Staff, Bell Desk"},
        {"Valet, doormen, Bell Desk", "Valet, Door Staff, Bell Desk"},
        {"Doormen Supervisors", "Doormen Supervisors"},
        {"Night Doormen", "Night Doormen"},
        {"Night Doormen, Doormen", "Night Doormen, Door Staff"},
        {"Doormen, Night Doormen", "Door Staff, Night Doormen"},
        {"Head Doormen, Valet", "Head Doormen, Valet"},
        {"Valet,Doormen", "Valet,Door Staff"},
        {"Valet , Doormen ,Bell", "Valet , Door Staff ,Bell"},
        {"doormen", "Door Staff"},
        {"Doormen, Valet, Doormen", "Door Staff, Valet, Door Staff"},
        {"Doormen2, Doormen-A", "Doormen2, Doormen-A"},
        {"", ""},
    };
    for (const auto& c : cases) {
        const QString after = ReplaceGroupInList(c.before, "Doormen", "Door Staff").trimmed();
        EXPECT_EQ(after, c.after) << c.before.toStdString();
        // A rename reaches exactly the lists that delivery reaches.
        EXPECT_EQ(ListHoldsGroup(after, "Door Staff") || ListHoldsGroup(c.before, "Door Staff"),
                  ListHoldsGroup(c.before, "Doormen"))
            << c.before.toStdString();
        EXPECT_FALSE(ListHoldsGroup(after, "Doormen")) << c.before.toStdString();
    }
}

TEST(MessageGroupsTest, AListHoldsAGroupByItsWholeName) {
    EXPECT_TRUE(ListHoldsGroup("Front", "Front"));
    EXPECT_TRUE(ListHoldsGroup("Valet, front ", "Front"));
    EXPECT_FALSE(ListHoldsGroup("Front Desk", "Front"));
    EXPECT_FALSE(ListHoldsGroup("Frontline, Back", "Front"));
    EXPECT_FALSE(ListHoldsGroup("", ""));
    // Letter case aside as the database compares names (and as the rename's search finds lists):
    // the dotted capital I lowers to i; the long s is no s there.
    EXPECT_TRUE(ListHoldsGroup(QString::fromUtf8("Valet, \u0130nci Desk"), "Inci Desk"));
    EXPECT_EQ(ReplaceGroupInList(QString::fromUtf8("Valet, \u0130nci Desk"), "Inci Desk", "Pearl Desk"), "Valet, Pearl Desk");
    EXPECT_FALSE(ListHoldsGroup(QString::fromUtf8("Mo\u017Fes Desk"), "Moses Desk"));
}
