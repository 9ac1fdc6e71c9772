// The opener flag by which a window names itself the opener of the windows it opens: a scope
// flags it while it lives and puts back the flag it found, however scopes nest.
#include "app/AppState.h"
#include "requests/Opener.h"

#include <gtest/gtest.h>

using namespace brv;

TEST(Opener, AScopeFlagsItsOpenerAndPutsBackTheOneBefore) {
    ResetAppState();
    EXPECT_EQ(FlaggedOpener(), Opener::None);
    {
        const FlaggedOpenerScope profile(Opener::Profile);
        EXPECT_EQ(FlaggedOpener(), Opener::Profile);
        {
            const FlaggedOpenerScope messenger(Opener::Messenger);
            EXPECT_EQ(FlaggedOpener(), Opener::Messenger);
        }
        EXPECT_EQ(FlaggedOpener(), Opener::Profile);
    }
    EXPECT_EQ(FlaggedOpener(), Opener::None);
    SetFlaggedOpener(Opener::Rental);
    EXPECT_EQ(FlaggedOpener(), Opener::Rental);
    ResetAppState();
    EXPECT_EQ(FlaggedOpener(), Opener::None) << "a new session starts without a flag";
}
