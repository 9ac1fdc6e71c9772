// The message manager's long list (the Administration tab's own page), read a page at a time
// as the user scrolls (support/LongListFixture.h): both sorts, and the other sort of a list just
// searched, hold every row.
#include "mainwindow/AdministrationPageUi.h"
#include "messaging/MessageLists.h"
#include "platform/FlexGrid.h"
#include "support/LongListFixture.h"

using namespace brv;
using namespace brv::test;

class LongLists : public LongListFixture {};

TEST_F(LongLists, MessageManager) {
    // Ten thousand rows in one statement; a tenth are plain messages, whose text is read.
    execute("INSERT INTO MsgTimer (MsgDateTime, ConciergeName, SentFrom, LogbookID) " + kNumbers +
            "SELECT CASE WHEN i % 9 = 0 THEN NULL ELSE '2026/12/0' || (i % 9) || ' 08:00' END, " + names("Desk") +
            ", 'Bob', CASE WHEN i % 10 = 0 THEN 0 ELSE i END FROM n");
    logOn(addStaff("ADM", "Ann Admin", "AA", Kind::Admin));
    AdministrationPage& page = *window->tabPageAdministration;
    FlexGrid& grid = *page.grdMessages;
    page.cmdSelect_Click(6);
    for (const QString key : {"Date", "Name"}) {
        SCOPED_TRACE(key.toStdString());
        window->MessageSortKey = key;
        QStringList ids;
        for (const MessageListRow& m : GetMessagesAll(key, false)) ids << QString::number(m.timerId);
        page.SearchMessages();
        expectPagesOf(grid, 4, ids, std::nullopt);
    }
    // The sort by the other key holds every row.
    page.SearchMessages();
    ASSERT_TRUE(grid.hasMoreRows());
    page.lblMessageSort_Click();
    EXPECT_EQ(grid.rows() - 1, 10000);
}
