// The openers of the entry window and the profile picker, and the flag texts by which an opener
// names itself around an opening: each opener has its own text and reads back as itself.
#include "requests/Opener.h"

#include <QSet>
#include <gtest/gtest.h>

using namespace brv;

TEST(Opener, EachOpenerReadsBackFromItsFlag) {
    QSet<QString> texts;
    for (const Opener o : {Opener::Contacts, Opener::MessageList, Opener::TimedServices, Opener::Messenger,
                           Opener::ReportWriter, Opener::Profile, Opener::LostItem, Opener::MatchedItem, Opener::Rental}) {
        const QString flag = OpenerFlag(o);
        EXPECT_TRUE(flag.startsWith("OpenedFrom")) << flag.toStdString();
        EXPECT_FALSE(texts.contains(flag)) << flag.toStdString();
        texts.insert(flag);
        EXPECT_EQ(OpenerOfFlag(flag), o) << flag.toStdString();
    }
    EXPECT_EQ(OpenerFlag(Opener::Messenger), "OpenedFromMessenger");
    EXPECT_EQ(OpenerFlag(Opener::None), "");
    EXPECT_EQ(OpenerOfFlag(""), Opener::None);
    EXPECT_EQ(OpenerOfFlag("openedfromprofile"), Opener::None) << "the flag is compared as written";
    EXPECT_EQ(OpenerOfFlag("Something else"), Opener::None);
}
