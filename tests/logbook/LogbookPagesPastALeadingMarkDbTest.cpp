// The logbook list read a page at a time continues after the last row read by its order's
// values: a name that begins with U+FEFF (pasted from a file that starts with one) is a key
// like any other, and each entry is listed once.
#include "app/UserState.h"
#include "logbook/LogbookSearch.h"
#include "platform/PackedCells.h"
#include "support/DeskFixture.h"

#include <algorithm>

using namespace brv;

class LogbookPagesPastALeadingMarkTest : public test::DeskFixture {};

TEST_F(LogbookPagesPastALeadingMarkTest, EachEntryIsListedOnceWhenAPageEndsOnAMarkedName) {
    conn->insert("LogType", "LogTypeID", {{"LogType", "Dining"}});
    UserState user;
    user.CurrentConcierge = "Admin";
    user.CurrentUserProfile = "USER";
    user.IsAuthorized = true;
    user.CurrentConciergeID = qint32(conn->insert(
        "Concierge", "ConciergeID", {{"Concierge", "Admin"}, {"Initials", "AD"}, {"AllLogs", true}, {"Authorized", true}}));
    App().User = user;
    const QString mark(QChar(0xFEFF));
    std::vector<qint32> ids;
    for (const QString& last : {QString("Lind"), mark + "Lind", QString("Lind"), mark + "Lind", QString("Moss"),
                                mark + "Moss", QString("Lindqvist"), mark + "Ada"})
        ids.push_back(qint32(conn->insert("LogBook", "LogID",
                                          {{"LastName", last}, {"FirstName", "Ada"}, {"EntryType", "Dining"},
                                           {"ReferDate", "2026/12/13"}, {"ReferTime", "09:00"}, {"EntryDate", "2026/12/13"},
                                           {"NoteField", "Table"}})));
    LogbookSearch search;
    search.sortOrder = 0; // last name, first name
    search.dateMode = 2;
    for (int page : {1, 2, 3}) {
        SCOPED_TRACE(page);
        auto pages = OpenLogbookPages(search, App().User);
        ASSERT_TRUE(pages);
        std::vector<qint32> listed;
        for (int guard = 0; !pages->atEnd() && guard < 50; ++guard)
            for (const LogbookPagedRow& row : pages->next(page)) listed.push_back(PackedCells::at(row.cells, 10).toInt());
        std::vector<qint32> sorted = listed;
        std::sort(sorted.begin(), sorted.end());
        std::vector<qint32> all = ids;
        std::sort(all.begin(), all.end());
        EXPECT_EQ(sorted, all);
    }
}
