// The whiteboard's lines and view log on both engines.
#include "MessagingFixture.h"
#include "app/AppState.h"
#include "app/UserState.h"
#include "messaging/Whiteboard.h"

using namespace brv;

// Checks the whiteboard's thirty numbered lines and the log of who looked at it when. Lines are
// written with text, colour and weight, then read back singly and as a list. The log test records
// two views, checks the order of the names, and then follows the reminder from the decision
// through its wording to the queued message.
class WhiteboardTest : public test::MessagingFixture {};

TEST_F(WhiteboardTest, LinesPaletteNullsAndApostrophes) {
    auto lines = GetTheNews();
    ASSERT_EQ(lines.size(), 30u);
    EXPECT_EQ(lines[29].id, 30);
    EXPECT_FALSE(lines[0].colour.has_value());  // a fresh line: the grid's own look
    EXPECT_FALSE(lines[0].bold);

    ASSERT_TRUE(UpdateNewsBook(3, "It's done", "33023", true));
    ASSERT_TRUE(UpdateNewsBook(4, " ", "123", false));
    const auto three = GetNewsItem(3);
    ASSERT_TRUE(three);
    EXPECT_EQ(three->text, "It's done");
    EXPECT_EQ(*three->colour, "33023");
    EXPECT_TRUE(three->bold);
    EXPECT_EQ(kWhiteboardPalette[size_t(PaletteIndexOf(*three->colour))].caption, QString("Orange"));
    EXPECT_EQ(PaletteIndexOf(*GetNewsItem(4)->colour), 7);  // outside the palette: Black
    EXPECT_EQ(PaletteIndexOf(""), 7);
    EXPECT_EQ(GetTheNews()[2].text, "It's done");

    EXPECT_FALSE(GetNewsItem(31));
    // One message in total also shows that the updates and reads before it reported nothing.
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_TRUE(ui->messages[0].text.contains("GetNewsItem"));
}

TEST_F(WhiteboardTest, ViewLogOrderExclusionsAndReminders) {
    // The name is given in lower case and must still find the account Ann O'Neil.
    UpdateWhiteBoardCheck("ann o'neil", 45, QDate(2026, 12, 10));
    UpdateWhiteBoardCheck("Bob Kent", 12, QDate(2026, 12, 9));
    EXPECT_EQ(scalar("SELECT TimeViewed FROM Concierge WHERE Concierge = 'Ann O''Neil'").toInt(), 45);
    QStringList names, dates;
    for (const auto& v : GetWhiteBoardViewLog()) {
        names << v.name;
        dates << v.sortDate();
    }
    // Never looked first (by name), then by day; restricted, inactive and built-in accounts out.
    EXPECT_EQ(names, QStringList({"Cleo Ray", "Eve Moss", "Bob Kent", "Ann O'Neil"}));
    EXPECT_EQ(dates, QStringList({"", "", "2026/12/09", "2026/12/10"}));

    const QDate today(2026, 12, 12);
    EXPECT_TRUE(NeedsWhiteboardReminder("", today));
    // Three days since the last look ask for a reminder, two days do not, and a missing date does.
    EXPECT_TRUE(NeedsWhiteboardReminder("2026/12/09", today));
    EXPECT_FALSE(NeedsWhiteboardReminder("2026/12/10", today));
    EXPECT_EQ(WhiteboardReminderText(""),
              "You have not checked the Whiteboard since .  Please do so at your earliest convenience.  Thank you.");
    EXPECT_EQ(InsertTheWBMessage("Cleo Ray", WhiteboardReminderText("12/9/2026"), App().User), 0);
    EXPECT_EQ(scalar("SELECT MsgDateTime FROM MsgTimer WHERE ConciergeName = 'Cleo Ray'").toString(), "2026/12/13 09:30");
}
