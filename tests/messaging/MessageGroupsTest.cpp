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
        {"Valet,Doormen", "Valet,Doormen"},
        {"doormen", "doormen"},
        {"Doormen, Valet, Doormen", "Door Staff, Valet, Doormen"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ReplaceGroupInList(c.before, "Doormen", "Door Staff").trimmed(), c.after) << c.before.toStdString();
}

TEST(MessageGroupsTest, AListHoldsAGroupByItsWholeName) {
    EXPECT_TRUE(ListHoldsGroup("Front", "Front"));
    EXPECT_TRUE(ListHoldsGroup("Valet, front ", "Front"));
    EXPECT_FALSE(ListHoldsGroup("Front Desk", "Front"));
    EXPECT_FALSE(ListHoldsGroup("Frontline, Back", "Front"));
    EXPECT_FALSE(ListHoldsGroup("", ""));
}
