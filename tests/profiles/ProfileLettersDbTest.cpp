// Letter names and templates on both engines: a new name's ID is that of its own insert,
// even beside an older letter of the same name.
#include "ProfileFixture.h"
#include "app/TextStore.h"
#include "profiles/ProfileLetters.h"

using namespace brv;

class ProfileLettersTest : public test::ProfileFixture {};

TEST_F(ProfileLettersTest, NewNamesAndTheirTemplates) {
    const qint32 first = InsertCorrespondenceType("Welcome");
    ASSERT_GT(first, 0);
    const qint32 second = InsertCorrespondenceType("Welcome");  // an older letter of the same name
    ASSERT_GT(second, first);
    const qint32 quoted = InsertCorrespondenceType("Guest's Farewell");
    EXPECT_EQ(scalar("SELECT OtherType FROM Other WHERE OtherID = ?", {quoted}).toString(), "B");
    InsertEvConText(second, "B", QString(300, 'x') + "~~~NameFirst");

    const auto names = GetLetterNames();
    ASSERT_EQ(names.size(), 3u);
    EXPECT_EQ(names[0].Name, "Guest's Farewell");
    EXPECT_EQ(GetLetterTemplate(second), QString(300, 'x') + "~~~NameFirst");
    EXPECT_EQ(GetLetterTemplate(first), "");
    EXPECT_TRUE(ui->messages.empty());

    execute("DROP TABLE Other");
    EXPECT_EQ(InsertCorrespondenceType("Late"), 0);
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_TRUE(ui->messages[0].text.contains("InsertCorrespondenceType of Module modDatabase"));
}
