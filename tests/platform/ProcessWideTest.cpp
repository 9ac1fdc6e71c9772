// Process-wide values: each goes back to its start at the one reset, whichever way it starts.
#include "platform/ProcessWide.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <vector>

using namespace brv;

namespace {
int g_closed = 0;
} // namespace

TEST(ProcessWide, EveryValueGoesBackToItsStartAtTheOneReset) {
    static ProcessWide<int> plain;
    static ProcessWide<QStringList> seeded([] { return QStringList{"first"}; });
    static ProcessWide<std::vector<int>> holding([](std::vector<int>& open) {
        g_closed += int(open.size());
        open.clear();
    });
    EXPECT_EQ(*seeded, QStringList{"first"});
    *plain = 5;
    seeded->append("second");
    holding->push_back(1);
    holding->push_back(2);
    g_closed = 0;
    ResetProcessWide();
    EXPECT_EQ(*plain, 0);
    EXPECT_EQ(*seeded, QStringList{"first"});
    EXPECT_TRUE(holding->empty());
    EXPECT_EQ(g_closed, 2) << "a reset of its own runs once";
}
