// The main window's two message lists on the report printer: the columns each prints (the
// initials before the refer date), descriptions without carriage returns and with card
// numbers masked, the header row alone, and the title once above a table of several pages.
#include "app/AppState.h"
#include "app/OptionState.h"
#include "platform/PageModel.h"
#include "printing/PrintWindowUi.h"
#include "requests/LogbookPrints.h"
#include "requests/MessagingPrints.h"
#include "support/PrintFixture.h"


using namespace brv;

namespace {

// Runs the logbook and message reports through the report print window and checks the pages they
// lay out. Each test builds a value with lists(), passes it to request(), and makes its assertions
// in the handler, which gets the window while its document can be read. The helpers turn that
// document back into tables and body texts, so expectations are plain strings. Each value carries
// both grids, so a report reading the wrong one shows it in its header or row count.
class MessageListReportsTest : public test::PrintFixture {
protected:
    void SetUp() override {
        PrintFixture::SetUp();
        App().Options.ReportPaperSize = 1;
    }

    void request(const Report<MessageListPrint>& report, const MessageListPrint& value,
                 std::function<void(PrintWindowBase&)> handler) {
        EXPECT_TRUE(PrintFixture::request(report, value, handler, "Messages")) << report.name;
    }
    // A wrong count is recorded without stopping, so an empty list has to give null here and
    // callers test the pointer before use.
    static const TableData* onlyTable(const PageModel& vp) {
        const auto tables = test::FlowTables(vp);
        EXPECT_EQ(tables.size(), 1u) << "one table";
        return tables.empty() ? nullptr : tables.front();
    }

    // The two grids as the Messages tab fills them.
    static MessageListPrint lists(int logbookRows, int messageRows) {
        MessageListPrint v;
        v.logbookHeadings = {"Message Date and Time", "Sent to", "Sent from", "Logbook Name", "Room Number", "Category",
                             "Refer Date", "Who", "Description", "0", "0"};
        v.messageHeadings = {"Message Date and Time", "Sent to", "Sent from", "Message Text", "", "0"};
        // Numbering from 1 makes the first printed guest "Ann Guest1". The last two cells, "77"
        // and "5" under headings "0", must not reach paper: the expected header has 9 of the 11
        // columns.
        for (int r = 1; r <= logbookRows; ++r)
            v.logbookRows.push_back({"12/13/2026 09:30 am", "Pat", "Sam", QStringLiteral("Ann Guest%1").arg(r), "512",
                                     "Dinner", "12/14/2026", "JD",
                                     "  Card 4111 1111 1111 1111 on file\r\nTable for two  ", "77", "5"});
        for (int r = 1; r <= messageRows; ++r)
            v.messageRows.push_back({"12/13/2026 10:00 am", "Pat", "Sam", QStringLiteral("  Call back\r\n%1 ").arg(r), "", "9"});
        return v;
    }
};

} // namespace

TEST_F(MessageListReportsTest, EachListPrintsItsColumnsInItsOrderUnderItsTitle) {
    // With protection on, 4111 1111 1111 1111 is expected as twelve x and 1111, the blanks between
    // the groups gone too.
    protectCards(true);
    struct Case {
        const Report<MessageListPrint>* report;
        MessageListPrint value;
        QString title;
        // Counts the header row: lists(2, 3) gives the logbook report 2 + 1 = 3 rows and the
        // message report 3 + 1 = 4.
        int rows;
        QStringList header, first;
    };
    const Case cases[] = {
        // The initials print before the refer date; the description loses its carriage
        // returns, outer blanks and card number.
        {&rpt::obj::PrintLogbookMessages, lists(2, 3), "Logbook Type Definitions", 3,
         {"Message Date and Time", "Sent to", "Sent from", "Logbook Name", "Room Number", "Category", "Who", "Refer Date",
          "Description"},
         {"12/13/2026 09:30 am", "Pat", "Sam", "Ann Guest1", "512", "Dinner", "JD", "12/14/2026",
          "Card xxxxxxxxxxxx1111 on file\nTable for two"}},
        // A message's text prints as the grid holds it.
        {&rpt::obj::PrintMessageList, lists(2, 3), "Concierge Message List", 4,
         {"Message Date and Time", "Sent to", "Sent from", "Message Text"},
         {"12/13/2026 10:00 am", "Pat", "Sam", "  Call back\r\n1 "}},
        // The header row alone is one bold row.
        {&rpt::obj::PrintLogbookMessages, lists(0, 3), "Logbook Type Definitions", 1, {}, {}},
        {&rpt::obj::PrintMessageList, lists(2, 0), "Concierge Message List", 1, {}, {}},
    };
    for (const Case& c : cases) {
        request(*c.report, c.value, [&](PrintWindowBase& w) {
            const std::string what = c.report->name + std::string(" ") + std::to_string(c.rows);
            // A failed ASSERT leaves only this lambda, so the remaining cases still run; the label
            // in what tells which case failed.
            ASSERT_EQ(w.doc().pageCount(), 1) << what;
            EXPECT_EQ(w.doc().pages()[0].orientation, PageOrientation::Landscape) << what;
            EXPECT_EQ(test::BodyTexts(w.doc().pages()[0]).value(0), c.title) << what;
            const TableData* t = onlyTable(w.doc());
            ASSERT_TRUE(t) << what;
            ASSERT_EQ(t->rows, c.rows) << what;
            EXPECT_EQ(t->border, TableBorder::None) << what;
            // The cell's bold is optional, so comparing with a set true also fails where boldness
            // was never given.
            for (int col = 0; col < t->cols; ++col) EXPECT_EQ(t->cell(0, col).bold, std::optional<bool>(true)) << what;
            if (!c.header.isEmpty()) {
                EXPECT_EQ(test::TableRow(*t, 0), c.header) << what;
            }
            if (!c.first.isEmpty()) {
                EXPECT_EQ(test::TableRow(*t, 1), c.first) << what;
            }
        });
    }
    EXPECT_TRUE(ui->messages.empty()) << ui->texts().join('\n').toStdString();
}

TEST_F(MessageListReportsTest, TheTitleStandsOnceAboveATableOfSeveralPages) {
    for (const Report<MessageListPrint>* report : {&rpt::obj::PrintLogbookMessages, &rpt::obj::PrintMessageList}) {
        request(*report, lists(120, 120), [&](PrintWindowBase& w) {
            const auto& pages = w.doc().pages();
            ASSERT_GE(pages.size(), 2u) << report->name;
            const QString title = test::BodyTexts(pages[0]).value(0);
            EXPECT_TRUE(title == "Logbook Type Definitions" || title == "Concierge Message List") << report->name;
            // From the second page on, the first body text must be a date cell. A repeated title
            // or a repeated header row, which begins with "Message Date and Time", would fail
            // here.
            for (size_t p = 1; p < pages.size(); ++p) {
                EXPECT_FALSE(test::BodyTexts(pages[p]).contains(title)) << report->name << " page " << p + 1;
                EXPECT_TRUE(test::BodyTexts(pages[p]).value(0).startsWith("12/13/2026")) << "the table goes on at the top";
            }
        });
    }
}
