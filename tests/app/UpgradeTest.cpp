// The reference time of an entry from its stored code, as the upgrade converts it.
#include "app/modWhereDB.h"
#include "platform/VbError.h"

#include <gtest/gtest.h>

using namespace brv;

TEST(ReferTime, CodesBecomeTimes) {
    const struct { const char* stored; bool segments; const char* expected; } cases[] = {
        {"3", true, "12:00"}, {"1", true, "08:00"}, {"6", true, "20:00"}, {"00", true, ""}, {"0", true, ""},
        {"abc", true, ""}, {"", true, ""}, {"7", true, ""}, {"-1", true, ""},
        {"1", false, "00:00"}, {"2", false, "00:30"}, {"17", false, "08:00"}, {"48", false, "23:30"},
        {"49", false, "00:00"}, {"-2", false, ""}, {"0", false, ""}, {"00", false, ""}, {"x", false, ""},
        {"2.5", false, "00:30"}, {"3.5", false, "01:30"}, {"1092", false, "17:30"},
        // A time already converted stays as it is, so a second run changes nothing.
        {"08:00", false, "08:00"}, {"12:00", true, "12:00"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ConvertReferTime(c.stored, c.segments), c.expected) << c.stored << " segments=" << c.segments;
    EXPECT_THROW(ConvertReferTime("1093", false), ProcError);
    EXPECT_THROW(ConvertReferTime("40000", true), ProcError);
}
