// The lists of the rental window, the reservation window and the report writer: their title
// lines, the rental and inventory tables with the category match and the shopping list, the
// bookings' total row wherever a sort put it, the report writer's list and its groups with
// their subtotals, and two PDFs read back.
#include "app/AppState.h"
#include "app/OptionState.h"
#include "app/PrintRequest.h"
#include "platform/PageModel.h"
#include "printing/PrintWindowUi.h"
#include "printing/ReportPageTitles.h"
#include "requests/RentalPrints.h"
#include "requests/ReportWriterPrints.h"
#include "requests/ReservationPrints.h"
#include "support/PrintFixture.h"

#include <QDir>
#include <QLocale>
#include <QRegularExpression>

using namespace brv;

namespace {

using Rows = std::vector<QStringList>;

// The static builders fill print values as the windows' grids hold them, with the unheaded and ID
// columns that the reports leave out. A test sends such a value through request() or tablesOf()
// and compares the document that the print window built, so a change in a builder's columns shifts
// the expected rows of the tests using it.
class DeskListReportsTest : public test::PrintFixture {
protected:
    // The paper size is set after the base set-up, so that nothing the base prepares can overwrite
    // it.
    void SetUp() override {
        PrintFixture::SetUp();
        App().Options.ReportPaperSize = 5;  // legal: the lists' own paper shows
    }

    // Asks for the report, which must show its window without an error box or a soft failure.
    template <typename Value>
    void request(const Report<Value>& report, const Value& value, std::function<void(PrintWindowBase&)> check,
                 const QString& caption = "Report") {
        // The check runs inside the window callback, where the document can be read. The outer
        // EXPECT_TRUE on the result matters as well: a report that showed no window would not run
        // the check, and its expectations would pass unseen.
        EXPECT_TRUE(PrintFixture::request(report, value, [&](PrintWindowBase& w) {
            EXPECT_TRUE(w.doc().softFailures().empty()) << report.name;
            check(w);
        }, caption)) << report.name;
        // Looks through the texts the user interface showed during the request. One text
        // containing "Error", in this spelling, fails the test, and the whole list is printed to
        // help find the cause.
        EXPECT_TRUE(ui->texts().filter("Error").isEmpty()) << ui->texts().join('\n').toStdString();
    }
    // Returns the report's flow tables in document order. The orientation is written only when the
    // document has a page, so a caller that presets the opposite of what it expects also notices a
    // document without pages.
    template <typename Value>
    std::vector<TableData> tablesOf(const Report<Value>& report, const Value& value, PageOrientation* orientation = nullptr) {
        std::vector<TableData> out;
        request(report, value, [&](PrintWindowBase& w) {
            // The tables are copied because the pointers lead into the window's document, while
            // the result is used after the callback has ended.
            for (const TableData* t : test::FlowTables(w.doc())) out.push_back(*t);
            if (orientation && w.doc().pageCount() > 0) *orientation = w.doc().pages()[0].orientation;
        });
        return out;
    }
    // Turns each row into one string with bars between the cells, so an empty cell stays visible:
    // a row with blank third and fifth cells reads "1/4/2027 9:00 AM|Bike||Bo Chan|".
    static QStringList rowsOf(const TableData& t) {
        QStringList out;
        for (int r = 0; r < t.rows; ++r) out << test::TableRow(t, r).join('|');
        return out;
    }
    // A cell without an alignment of its own counts as not right-aligned, so a false result covers
    // both an unset and a left-aligned cell.
    static bool right(const TableData& t, int row, int col) {
        return t.cell(row, col).align && CellAlignOf(*t.cell(row, col).align) == HAlign::Right;
    }

    // The frame index picks the second title line of the inventory list: "4" gives the hourly
    // line, "5" the daily one, "6" the inventory one, and "3" none. Of the nine headings that list
    // prints the first seven; the blank one and the ID stay behind.
    static RentalListPrint items(const QString& frame, const QString& category, const Rows& rows) {
        RentalListPrint p;
        p.frameIndex = frame;
        p.headings = {"Category", "Item Description", "Item Number", "Rental Period", "Charge", "Par Level",
                      "Number On Hand", "", "ID"};
        p.rows = rows;
        p.category = category;
        return p;
    }
    // Ten headings, of which the results report prints eight. The two dates make up its second
    // title line, and a category that is not empty is appended to the first one.
    static RentalListPrint results(const Rows& rows, const QString& category = {}) {
        RentalListPrint p;
        p.frameIndex = "1";
        p.headings = {"Checked Out", "Return Date", "Return Time", "Item Description", "Item #", "Renter Name", "Room #",
                      "Rental Charge", "", ""};
        p.rows = rows;
        p.category = category;
        p.from = "12/1/2026";
        p.through = "12/13/2026";
        return p;
    }
    // The criteria text becomes the second title line unchanged, double blank included. The last
    // heading is blank and its column does not print.
    static ReservationListPrint bookings(const Rows& rows) {
        ReservationListPrint p;
        p.criteria = "Where Reservation Date is between  12/13/2026 and 12/13/2026 And Category is Tennis";
        p.headings = {"Reservation Date", "Reserved For", "List Item", "Court Time", "Number in Party", ""};
        p.rows = rows;
        return p;
    }
    // The wait list of Tennis from one day through another, the boxes as the window reads them.
    static ReservationListPrint waiting(int fromDay, int throughDay) {
        // The days stand here twice, as dates and as text. The expected titles are written from
        // the dates in the system's short format, and equal days give "on" one day instead of "on"
        // and "through".
        ReservationListPrint p;
        p.headings = {"Date", "Name", "How to Contact", "", "ID"};
        p.rows = {{"2026/12/13", "Ann Lee", "Room 412", "", "17"}};
        p.listName = "Tennis";
        p.fromDay = QDate(2026, 12, fromDay);
        p.throughDay = QDate(2026, 12, throughDay);
        p.from = QStringLiteral("12/%1/2026").arg(fromDay);
        p.through = QStringLiteral("12/%1/2026").arg(throughDay);
        return p;
    }

    // A report writer result: rows of last name, element 1, element 2, element 3, done.
    struct Entry {
        QString last, first, second, third;
        // Ends up as "True" or "False" in the last grid column, where the reports turn "True" into
        // a check mark.
        bool done = false;
    };
    // The order must match the twelve headings in result(): the three elements at index 4 to 6,
    // the log ID at 8, the room at 9 and the completion at 11.
    static QStringList resultRow(const Entry& e, int id) {
        return {e.last, "Ann", "2026/12/13", "AL", e.first, e.second, e.third, "", QString::number(id), "412", "",
                e.done ? "True" : "False"};
    }
    // Builds a grid whose log IDs run from 101 in the order of the entries. With third set to
    // false the heading of the third element is blank, but its column stays in the grid, as it
    // does in the printed tables.
    static ReportWriterPrint result(const std::vector<Entry>& entries, std::optional<QStringList> total = std::nullopt,
                                    int totalAt = -1, bool third = true) {
        ReportWriterPrint p;
        p.criteria = "Category is Vendor Services";
        p.headings = {"Last Name", "First Name", "Refer Date", "Who", "Vendor:", "Amount:", third ? "Tip:" : "", "",
                      "Log ID", "Room #", "", "Complete"};
        int id = 100;
        for (const Entry& e : entries) p.rows.push_back(resultRow(e, ++id));
        if (total) {
            // The position is fixed before the insertion, since the insertion makes the list
            // longer. With two entries, -1 gives index 2, behind both, and 1 puts the total
            // between them. The total takes no log ID because the entries are numbered already.
            const int at = totalAt < 0 ? int(p.rows.size()) : totalAt;
            p.rows.insert(p.rows.begin() + at, *total);
            p.totalRow = at;
        }
        return p;
    }
    // "ZZZ" fills the cells that have no total, and the list prints those cells blank. Passed for
    // an element, it marks that element as one without a numeric total, which also switches off
    // its subtotals in the by-vendor report.
    static QStringList totalRow(const QString& first, const QString& second, const QString& third) {
        return {"ZZZ", "ZZZ", "TOTAL:", "ZZZ", first, second, third, "", "", "", "", ""};
    }
};

} // namespace

// The expected dates are written with the same system locale as the report's, so the test holds
// whatever date format the machine uses.
TEST_F(DeskListReportsTest, EachListHasItsTitleLinesOnTheReportPaper) {
    const QLocale locale = QLocale::system();
    const QDate day(2026, 12, 14);
    RentalListPrint dueBack = items("3", "", {});
    dueBack.listDate = "12/14/2026";
    dueBack.listDay = day;
    // This copy keeps its date, so the test shows that the choice of all items wins over a date
    // that is filled in.
    RentalListPrint allDue = dueBack;
    allDue.showAll = true;
    RentalListPrint typed = dueBack;
    typed.listDate = "next week";
    // An invalid day next to a filled text makes the title fall back to the text as typed, without
    // a weekday.
    typed.listDay = QDate();
    ReservationListPrint byName = bookings({});
    byName.criteria = "Where Reservation Name contains:  Lee";

    // The reports take three different value types, so each case hides its typed request behind a
    // function that receives just the check. That lets one array hold them together.
    struct Case {
        const char* what;
        std::function<void(std::function<void(PrintWindowBase&)>)> ask;
        QStringList lines;
    };
    // The number of lines counts too: the shopping list has an empty second line, whereas the
    // inventory list of panel "3" has a single line.
    const Case cases[] = {
        {"due back", [&](auto h) { request(rpt::obj::PrintDueBack, dueBack, h); },
         {"Rental Items Due Back", "As of: " + locale.toString(day, "dddd") + ", " + locale.toString(day, QLocale::ShortFormat)}},
        {"every item out", [&](auto h) { request(rpt::obj::PrintDueBack, allDue, h); },
         {"Rental Items Due Back", "All Dates have been selected"}},
        {"a date box that reads no date", [&](auto h) { request(rpt::obj::PrintDueBack, typed, h); },
         {"Rental Items Due Back", "As of: next week"}},
        {"hourly items", [&](auto h) { request(rpt::obj::PrintInventoryList, items("4", "", {}), h); },
         {"Rental and Need-It-Now Items", "Items Rented by the Hour"}},
        {"daily items", [&](auto h) { request(rpt::obj::PrintInventoryList, items("5", "", {}), h); },
         {"Rental and Need-It-Now Items", "Items Rented by the Day"}},
        {"inventory items", [&](auto h) { request(rpt::obj::PrintInventoryList, items("6", "Beach", {}), h); },
         {"Rental and Need-It-Now Items", "Inventory or Need-it-Now Items"}},
        {"another panel", [&](auto h) { request(rpt::obj::PrintInventoryList, items("3", "", {}), h); },
         {"Rental and Need-It-Now Items"}},
        {"results", [&](auto h) { request(rpt::obj::PrintRentalResults, results({}), h); },
         {"Items Rented by Date", "From 12/1/2026 Through 12/13/2026"}},
        {"results of a category", [&](auto h) { request(rpt::obj::PrintRentalResults, results({}, "Beach"), h); },
         {"Items Rented by Date - Beach", "From 12/1/2026 Through 12/13/2026"}},
        {"shopping list, its own title", [&](auto h) { request(rpt::obj::PrintShoppingList, items("3", "", {}), h); },
         {"Need-It-Now Shopping List", ""}},
        {"bookings", [&](auto h) { request(rpt::obj::PrintReservations, bookings({}), h); },
         {"Reservations", bookings({}).criteria}},
        {"by name", [&](auto h) { request(rpt::obj::PrintReservationsByName, byName, h); },
         {"Reservations", "Where Reservation Name contains:  Lee"}},
        {"unavailability of one day", [&](auto h) { request(rpt::obj::PrintUnavailability, waiting(13, 13), h); },
         {"Reservation Unavailability", "Unavailability for Tennis on " + locale.toString(QDate(2026, 12, 13), QLocale::ShortFormat)}},
        {"wait list of two days", [&](auto h) { request(rpt::obj::PrintWaitList, waiting(13, 14), h); },
         {"Reservation Wait List", "Requests for Tennis on " + locale.toString(QDate(2026, 12, 13), QLocale::ShortFormat) +
                                       " through " + locale.toString(day, QLocale::ShortFormat)}},
        {"report writer", [&](auto h) { request(rpt::obj::PrintVCLogs, result({{"Lee", "Acme", "1", "2"}}), h); },
         {"The Logbook Report Writer List", "Category is Vendor Services"}},
        {"by vendor", [&](auto h) { request(rpt::obj::PrintVCLogsDE1, result({{"Lee", "Acme", "1", "2"}}), h); },
         {"The Logbook Report Writer List", "By Vendor"}},
    };
    for (const Case& c : cases) {
        c.ask([&](PrintWindowBase& w) {
            // The lines are compared as a whole list, so a missing, additional or swapped title
            // line fails.
            EXPECT_EQ(test::FlowTitles(w.doc()), c.lines) << c.what;
            ASSERT_GE(w.doc().pageCount(), 1) << c.what;
            EXPECT_EQ(w.doc().pages()[0].paperSize, 5) << c.what;
            // back() needs a table to exist, hence the ASSERT. A failing ASSERT leaves just the
            // lambda of this case, and the loop goes on with the next one.
            ASSERT_FALSE(test::FlowTables(w.doc()).empty()) << c.what;
            EXPECT_EQ(test::FlowTables(w.doc()).back()->border, TableBorder::None) << c.what;
        });
    }
}

// Runs the title printing on a bare page model, without a window, to see which border it leaves
// for the table that follows: none after the plain list's titles, the ruled one set beforehand
// after the by-vendor titles.
TEST_F(DeskListReportsTest, TheByVendorTitlesKeepTheTableStylesBorder) {
    for (const auto& [report, border] : {std::pair{&rpt::obj::PrintVCLogs, TableBorder::None},
                                         std::pair{&rpt::obj::PrintVCLogsDE1, TableBorder::Ruled}}) {
        PageModel vp;
        vp.setTableBorder(TableBorder::Ruled);
        // The handler passes on the page model and a flag, so the report's name and value have to
        // come from App().Print. They are therefore filled in before startDoc().
        vp.setPageEvent([](PageModel& p) { PrintReportTitles(p, false); });
        App().Print.ReportName = report->name;
        App().Print.Value = QVariant::fromValue(result({}));
        vp.startDoc();
        // A table of one cell is enough, as it takes over the border in force once the titles are
        // printed.
        vp.startTable();
        vp.setTableCols(1);
        vp.setTableRows(1);
        vp.endTable();
        vp.endDoc();
        EXPECT_EQ(test::FlowTables(vp).at(0)->border, border) << report->name;
    }
}

// Both rental reports print one table with a bold header row and leave out the grid's trailing
// columns, but they differ in orientation, in column widths and in the alignment of the charges.
TEST_F(DeskListReportsTest, TheRentalListsCopyTheirGridsWithTheTotalRowRightAligned) {
    // A grid of its header row alone: one bold row.
    for (const Report<RentalListPrint>* report : {&rpt::obj::PrintDueBack, &rpt::obj::PrintRentalResults}) {
        const auto t = tablesOf(*report, results({}));
        ASSERT_EQ(t.size(), 1u) << report->name;
        EXPECT_EQ(t[0].rows, 1) << report->name;
        EXPECT_EQ(t[0].cell(0, 0).bold, std::optional<bool>(true)) << report->name;
    }

    // "Show ALL Items": every row the grid holds, five columns, all of them left-aligned.
    RentalListPrint due;
    due.showAll = true;
    // Ten columns go in and five come out; everything from the blank heading on is dropped, the
    // charge and category included.
    due.headings = {"Due Date & Time", "Item Description", "Item #", "Who", "Room #", "", "ID", "Charge", "Type", "Beach"};
    // The two due dates lie in different years and both must print. The blank item and room
    // numbers of the second row must stay as empty cells, or the cells after them would move to
    // the left.
    due.rows = {{"12/1/2026 10:00 AM", "Kayak", "K-1", "Ann Lee", "412", "", "7", "20", "5", "Beach"},
                {"1/4/2027 9:00 AM", "Bike", "", "Bo Chan", "", "", "8", "10", "4", "Sports"}};
    PageOrientation orientation = PageOrientation::Landscape;
    auto t = tablesOf(rpt::obj::PrintDueBack, due, &orientation);
    EXPECT_EQ(orientation, PageOrientation::Portrait) << "as a fresh print window stands";
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(rowsOf(t[0]), (QStringList{"Due Date & Time|Item Description|Item #|Who|Room #",
                                         "12/1/2026 10:00 AM|Kayak|K-1|Ann Lee|412", "1/4/2027 9:00 AM|Bike||Bo Chan|"}));
    ASSERT_EQ(t[0].colWidths.size(), 5u);
    EXPECT_DOUBLE_EQ(t[0].colWidths[1], 2 * t[0].colWidths[0]);
    EXPECT_DOUBLE_EQ(t[0].colWidths[4], t[0].colWidths[0]);
    for (int c = 0; c < 5; ++c) EXPECT_EQ(CellAlignOf(t[0].cell(1, c).align.value_or(-1)), HAlign::Left) << c;

    // The results: eight columns, the charges right-aligned, the grid's total row last as it stands.
    const Rows found = {{"12/1/2026 10:00 AM", "12/2/2026", "10:00 AM", "Kayak", "K-1", "Ann Lee", "412", "20.00", "", "7"},
                        {"", "", "", "", "", "TOTAL:", "", "1,234.50", "", ""}};
    // The orientation still holds Portrait from the report above, so Landscape here proves that
    // this document set it.
    t = tablesOf(rpt::obj::PrintRentalResults, results(found), &orientation);
    EXPECT_EQ(orientation, PageOrientation::Landscape);
    ASSERT_EQ(t.size(), 1u);
    ASSERT_EQ(t[0].rows, 3);
    EXPECT_EQ(test::TableRow(t[0], 0), results({}).headings.mid(0, 8));
    EXPECT_EQ(test::TableRow(t[0], 2), (QStringList{"", "", "", "", "", "TOTAL:", "", "1,234.50"}));
    EXPECT_TRUE(right(t[0], 2, 7));
    EXPECT_TRUE(right(t[0], 0, 7));
    // The "TOTAL:" label stands in the renter's column and keeps that column's alignment; the
    // amount beside it is right-aligned like the charges.
    EXPECT_FALSE(right(t[0], 2, 5));
    // Compares the ratio of two widths instead of the widths themselves, so scaling the columns to
    // the paper does not disturb the test.
    EXPECT_NEAR(t[0].colWidths[0] / t[0].colWidths[7], 1.3 / 1.2, 1e-9);
}

// An empty category prints the whole grid. Any other is compared exactly, by case and by blanks:
// "Beach" takes Towel and Bucket, but neither "beach" nor "Beach " with its trailing blank. A
// category without items leaves the header row.
TEST_F(DeskListReportsTest, TheInventoryListTakesTheChosenCategoryExactly) {
    const Rows rows = {{"Beach", "Towel", "T-1", "1", "5.00", "4", "2", "", "1"},
                       {"beach", "Umbrella", "U-1", "1", "8.00", "2", "2", "", "2"},
                       {"Beach ", "Chair", "C-1", "1", "6.00", "2", "1", "", "3"},
                       {"Sports", "Racquet", "R-1", "1", "9.00", "3", "3", "", "4"},
                       {"Beach", "Bucket", "B-1", "0", ".00", "6", "6", "", "5"}};
    struct Case {
        QString category;
        QStringList items;
    };
    const Case cases[] = {
        {"", {"Towel", "Umbrella", "Chair", "Racquet", "Bucket"}},
        {"Beach", {"Towel", "Bucket"}},
        {"beach", {"Umbrella"}},
        {"Golf", {}},
    };
    for (const Case& c : cases) {
        PageOrientation orientation = PageOrientation::Portrait;
        const auto t = tablesOf(rpt::obj::PrintInventoryList, items("6", c.category, rows), &orientation);
        const std::string what = c.category.toStdString();
        EXPECT_EQ(orientation, PageOrientation::Landscape) << what;
        ASSERT_EQ(t.size(), 1u) << what;
        ASSERT_EQ(t[0].cols, 7) << what;
        // This has to be an ASSERT, because the loop below uses the row number as an index into
        // the expected items. Row 0 is the header, so row r belongs to item r - 1.
        ASSERT_EQ(t[0].rows, 1 + c.items.size()) << what;
        EXPECT_EQ(test::TableRow(t[0], 0).value(6), "Number On Hand") << what;
        EXPECT_EQ(t[0].cell(0, 6).bold, std::optional<bool>(true)) << what;
        for (int r = 1; r < t[0].rows; ++r) EXPECT_EQ(t[0].cell(r, 1).text, c.items[r - 1]) << what;
        EXPECT_FALSE(t[0].cell(0, 4).align.has_value()) << what << ": no column is aligned";
    }
    // Bucket is the fifth row of the grid and the second printed one: the matching rows close up
    // and keep their order.
    const auto t = tablesOf(rpt::obj::PrintInventoryList, items("6", "Beach", rows));
    EXPECT_EQ(test::TableRow(t.at(0), 2), (QStringList{"Beach", "Bucket", "B-1", "0", ".00", "6", "6"}));
}

TEST_F(DeskListReportsTest, TheShoppingListPutsTheQuantityRequiredFirstAndIndentsTheNames) {
    RentalListPrint list;
    // The quantity comes in as the fourth column, "To Par ", and prints first under the heading
    // "Required". The names and their heading get two leading blanks, while "On Hand " keeps its
    // trailing one.
    list.headings = {"Item Description", "Par Level", "On Hand ", "To Par ", ""};
    list.rows = {{"Sunscreen", "5", "2", "3", ""}, {"Toothbrush", "10", "0", "10", ""}};
    PageOrientation orientation = PageOrientation::Landscape;
    auto t = tablesOf(rpt::obj::PrintShoppingList, list, &orientation);
    EXPECT_EQ(orientation, PageOrientation::Portrait);
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(rowsOf(t[0]), (QStringList{"Required|  Item Description|Par Level|On Hand ", "3|  Sunscreen|5|2",
                                         "10|  Toothbrush|10|0"}));
    // The three quantities are right-aligned, the indented name between them is not.
    for (int c : {0, 2, 3}) EXPECT_TRUE(right(t[0], 1, c)) << c;
    EXPECT_FALSE(right(t[0], 1, 1));
    EXPECT_EQ(t[0].cell(0, 3).bold, std::optional<bool>(true));
    list.rows.clear();
    request(rpt::obj::PrintShoppingList, list, [](PrintWindowBase& w) {
        EXPECT_EQ(test::FlowTitles(w.doc()), (QStringList{"Need-It-Now Shopping List", ""}));
        EXPECT_EQ(test::FlowTables(w.doc()).at(0)->rows, 1) << "nothing below par: the header row alone";
    });
}

TEST_F(DeskListReportsTest, TheBookingsPrintTheirTotalRowLastWhereverASortPutIt) {
    // The search's total row as the grid carries it. Its "ZZZ" cells print blank, and 45.00 is the
    // sum of the two bookings, 25.00 and 20.00.
    const QStringList total = {"ZZZ", "ZZZ", "ZZZ", "TOTAL:", "45.00", ""};
    const QStringList johnson = {"2026/12/13", "Johnson", "Court A", "07:00 AM", "25.00", ""};
    const QStringList lee = {"2026/12/13", "Lee", "Court B", "09:00 AM", "20.00", ""};
    const QString header = "Reservation Date|Reserved For|List Item|Court Time|Number in Party";
    struct Case {
        const char* what;
        Rows rows;
        QStringList printed;
    };
    // The total row moves to the end and the others keep the order the grid has. A search without
    // bookings still prints its total of .00, whereas a grid without rows gets no total made up
    // for it.
    const Case cases[] = {
        {"as searched", {johnson, lee, total}, {header, johnson.mid(0, 5).join('|'), lee.mid(0, 5).join('|'), "|||TOTAL:|45.00"}},
        {"sorted by the price", {lee, total, johnson},
         {header, lee.mid(0, 5).join('|'), johnson.mid(0, 5).join('|'), "|||TOTAL:|45.00"}},
        {"sorted by the time", {total, johnson, lee},
         {header, johnson.mid(0, 5).join('|'), lee.mid(0, 5).join('|'), "|||TOTAL:|45.00"}},
        {"nothing found", {{"ZZZ", "ZZZ", "ZZZ", "TOTAL:", ".00", ""}}, {header, "|||TOTAL:|.00"}},
        {"before any search", {}, {header}},
    };
    for (const Case& c : cases) {
        PageOrientation orientation = PageOrientation::Landscape;
        const auto t = tablesOf(rpt::obj::PrintReservations, bookings(c.rows), &orientation);
        EXPECT_EQ(orientation, PageOrientation::Portrait) << c.what;
        ASSERT_EQ(t.size(), 1u) << c.what;
        // Comparing the whole list also proves that the total prints once, not a second time at
        // its old place.
        EXPECT_EQ(rowsOf(t[0]), c.printed) << c.what;
        EXPECT_EQ(t[0].cell(0, 0).bold, std::optional<bool>(true)) << c.what;
        EXPECT_TRUE(right(t[0], 0, 4)) << c.what;
        EXPECT_FALSE(right(t[0], 0, 3)) << c.what;
    }
}

TEST_F(DeskListReportsTest, TheOtherReservationListsCopyTheirShownColumns) {
    ReservationListPrint byName;
    byName.headings = {"Reservation Date", "Reserved For", "Category", "List Item", "Time/Slot", "Price", ""};
    byName.rows = {{"2026/12/13", "Ann Lee", "Tennis", "Court A", "07:00 AM", "25.00", ""}};
    ReservationListPrint unavailable;
    unavailable.headings = {"Date", "Day of Week", "Requests", ""};
    unavailable.rows = {{"2026/12/13", "Sunday", "3", ""}};
    struct Case {
        const Report<ReservationListPrint>* report;
        ReservationListPrint value;
        PageOrientation orientation;
        QStringList printed;
        int rightColumn;  // -1: none
    };
    // The three reports drop the unheaded column, and the wait list drops its ID as well. The
    // price and the number of requests are the right-aligned columns; the wait list has none.
    const Case cases[] = {
        {&rpt::obj::PrintReservationsByName, byName, PageOrientation::Landscape,
         {"Reservation Date|Reserved For|Category|List Item|Time/Slot|Price", "2026/12/13|Ann Lee|Tennis|Court A|07:00 AM|25.00"}, 5},
        {&rpt::obj::PrintUnavailability, unavailable, PageOrientation::Portrait,
         {"Date|Day of Week|Requests", "2026/12/13|Sunday|3"}, 2},
        {&rpt::obj::PrintWaitList, waiting(13, 13), PageOrientation::Portrait,
         {"Date|Name|How to Contact", "2026/12/13|Ann Lee|Room 412"}, -1},
    };
    for (const Case& c : cases) {
        PageOrientation orientation = PageOrientation::Portrait;
        const auto t = tablesOf(*c.report, c.value, &orientation);
        EXPECT_EQ(orientation, c.orientation) << c.report->name;
        ASSERT_EQ(t.size(), 1u) << c.report->name;
        EXPECT_EQ(rowsOf(t[0]), c.printed) << c.report->name;
        // Checks every printed column, so exactly the named one may be right-aligned. The value -1
        // equals no column number and thus demands that none is.
        for (int col = 0; col < t[0].cols; ++col) EXPECT_EQ(right(t[0], 1, col), col == c.rightColumn) << c.report->name << col;
    }
    unavailable.rows.clear();
    EXPECT_EQ(tablesOf(rpt::obj::PrintUnavailability, unavailable).at(0).rows, 1) << "no results: the header row alone";
}

TEST_F(DeskListReportsTest, TheReportWriterListPrintsItsTotalRowWhereItStands) {
    // Sorted by last name, the TOTAL row stands between the entries; the third element is
    // not numeric; no third element chosen at all in the second result.
    const ReportWriterPrint sorted = result({{"Adams  (CXL)", "Acme", "12.50", "x", true}, {"Zorn", "Bolt", "7", "y"}},
                                            totalRow("ZZZ", "19.50", "ZZZ"), 1);
    PageOrientation orientation = PageOrientation::Portrait;
    auto t = tablesOf(rpt::obj::PrintVCLogs, sorted, &orientation);
    EXPECT_EQ(orientation, PageOrientation::Landscape);
    ASSERT_EQ(t.size(), 1u);
    // The printed order differs from the grid's: the check mark, log ID and room number come
    // first, then the names and the elements. The Done cells have no text, as their mark is a
    // picture, and the total row shows blanks in place of "ZZZ".
    EXPECT_EQ(rowsOf(t[0]), (QStringList{"Done|Log ID|Room #|Last Name|First Name|Refer Date|Who|Vendor:|Amount:|Tip:",
                                         "|101|412|Adams  (CXL)|Ann|2026/12/13|AL|Acme|12.50|x",
                                         "|||||TOTAL:|||19.50|",
                                         "|102|412|Zorn|Ann|2026/12/13|AL|Bolt|7|y"}));
    EXPECT_FALSE(t[0].cell(1, 0).picture.isNull()) << "a completed entry";
    EXPECT_TRUE(t[0].cell(2, 0).picture.isNull()) << "the TOTAL row";
    EXPECT_TRUE(t[0].cell(3, 0).picture.isNull()) << "an open entry";
    EXPECT_EQ(t[0].cell(0, 9).bold, std::optional<bool>(true));

    // Without a third element the tenth column still prints, with an empty heading and empty
    // cells, which is why both expected rows end in a bar.
    t = tablesOf(rpt::obj::PrintVCLogs, result({{"Lee", "Acme", "3", ""}}, std::nullopt, -1, false));
    EXPECT_EQ(rowsOf(t.at(0)), (QStringList{"Done|Log ID|Room #|Last Name|First Name|Refer Date|Who|Vendor:|Amount:|",
                                            "|101|412|Lee|Ann|2026/12/13|AL|Acme|3|"}))
        << "no TOTAL row, no third element";
}

// The report writer's lists print every heading whole on the papers the desk prints on, in
// the fonts this machine has: no word of a heading is broken over two lines ("Don", "e").
TEST_F(DeskListReportsTest, TheReportWriterListsPrintTheirHeadingsWhole) {
    const ReportWriterPrint value = result({{"Adams", "Acme", "12.50", "x", true}}, totalRow("ZZZ", "12.50", "ZZZ"));
    for (const int paper : {1, 5, 9}) {
        App().Options.ReportPaperSize = paper;
        for (const Report<ReportWriterPrint>* report : {&rpt::obj::PrintVCLogs, &rpt::obj::PrintVCLogsDE1}) {
            SCOPED_TRACE(std::string(report->name) + " on paper " + std::to_string(paper));
            request(*report, value, [&](PrintWindowBase& w) {
                ASSERT_GT(w.doc().pageCount(), 0);
                QStringList words;
                // Collects the printed pieces of text and splits them at blanks. A word broken
                // over two lines arrives as two pieces, so "Done" would be missing from the list.
                for (const QString& text : test::BodyTexts(w.doc().pages()[0])) words << text.split(' ', Qt::SkipEmptyParts);
                const TableData* table = test::FirstTable(w.doc());
                ASSERT_TRUE(table);
                // The table model holds the headings unbroken, which makes it the measure for the
                // printed page. A heading that wraps between two words passes, since its words are
                // looked up one by one.
                for (const QString& heading : test::TableRow(*table, 0))
                    for (const QString& word : heading.split(' ', Qt::SkipEmptyParts))
                        EXPECT_TRUE(words.contains(word)) << word.toStdString() << " is cut: " << words.join('|').toStdString();
            });
        }
    }
}

// A new group starts where the vendor differs from the row before, ignoring case. "Acme" and
// "ACME" side by side therefore share a group, while "acme" after "Bolt" opens a third one. The
// total row belongs to no group, wherever it stands.
TEST_F(DeskListReportsTest, TheByVendorReportGroupsNeighbouringKeysWithTheirSubtotals) {
    struct Case {
        const char* what;
        ReportWriterPrint value;
        std::vector<QStringList> groups;  // each table's rows after its header, joined
    };
    // Acme's 1 and 2.5 give 3.50, and "1,000" counts as 1000.00. A value that is no number, such
    // as "x" or a blank, takes the subtotal of that element from its own group, and the "**
    // TOTAL:" label moves to the column just before the first subtotal left. "ZZZ" in the total
    // row does so for every group. Without a total row the closing row stays, but blank.
    const Case cases[] = {
        {"keys differing in case side by side, and apart",
         result({{"A", "Acme", "1", "2"}, {"B", "ACME", "2.5", "2"}, {"C", "Bolt", "4", "1"}, {"D", "acme", "1,000", "1"}},
                totalRow("ZZZ", "1007.50", "6")),
         {{"A|Acme|1|2", "B|ACME|2.5|2", "|** TOTAL:|3.50|4.00"}, {"C|Bolt|4|1", "|** TOTAL:|4.00|1.00"},
          {"D|acme|1,000|1", "|** TOTAL:|1000.00|1.00"}}},
        {"an empty key, and values that are no number",
         result({{"A", "", "0.2", "1"}, {"B", "Acme", "x", "1"}, {"C", "Acme", "3", "2"}, {"D", "Bolt", "", "-1"}},
                totalRow("ZZZ", "3.20", "3")),
         {{"A||0.2|1", "|** TOTAL:|.20|1.00"}, {"B|Acme|x|1", "C|Acme|3|2", "||** TOTAL:|3.00"},
          {"D|Bolt||-1", "||** TOTAL:|-1.00"}}},
        {"an element the TOTAL row shows as no number",
         result({{"A", "Acme", "1", "2"}, {"B", "Bolt", "2", "3"}}, totalRow("ZZZ", "ZZZ", "5"), 0),
         {{"A|Acme|1|2", "||** TOTAL:|2.00"}, {"B|Bolt|2|3", "||** TOTAL:|3.00"}}},
        {"one group, no third element",
         result({{"A", "Acme", "1", ""}, {"B", "Acme", "2", ""}}, totalRow("ZZZ", "3", ""), -1, false),
         {{"A|Acme|1|", "B|Acme|2|", "|** TOTAL:|3.00|"}}},
        {"no TOTAL row", result({{"A", "Acme", "1", "2"}, {"B", "Bolt", "2", "3"}}),
         {{"A|Acme|1|2", "|||"}, {"B|Bolt|2|3", "|||"}}},
    };
    for (const Case& c : cases) {
        // A second print of the same result prints the same: the report changes nothing of it.
        for (int print = 1; print <= 2; ++print) {
            request(rpt::obj::PrintVCLogsDE1, c.value, [&](PrintWindowBase& w) {
                const std::string what = std::string(c.what) + (print == 2 ? " (second print)" : "");
                const auto tables = test::FlowTables(w.doc());
                // The sizes must agree before the loop, which uses the table's number as an index
                // into the expected groups.
                ASSERT_EQ(tables.size(), c.groups.size()) << what;
                EXPECT_EQ(w.doc().pageCount(), int(c.groups.size())) << what << ": each group on a page of its own";
                for (size_t g = 0; g < tables.size(); ++g) {
                    const TableData& t = *tables[g];
                    // One column fewer than the plain list, because the room number is left out.
                    ASSERT_EQ(t.cols, 9) << what;
                    EXPECT_EQ(test::TableRow(t, 0).join('|'),
                              QString("Done|Log ID|Last Name|First Name|Refer Date|Who|Vendor:|Amount:|") +
                                  (c.value.headings.value(6)))
                        << what;
                    QStringList rows;
                    for (int r = 1; r < t.rows; ++r) {
                        const QStringList cells = test::TableRow(t, r);
                        // An entry is reduced to its last name and its three elements. In the
                        // closing row the first six cells are run together instead, so that stray
                        // text in any of them would show up in the comparison.
                        rows << (r + 1 < t.rows ? QStringList{cells[2], cells[6], cells[7], cells[8]}
                                                : QStringList{cells[0] + cells[1] + cells[2] + cells[3] + cells[4] + cells[5],
                                                              cells[6], cells[7], cells[8]})
                                    .join('|');
                    }
                    EXPECT_EQ(rows, c.groups[g]) << what << " group " << g;
                }
                // The second line of text on a page is the second title line, so this fails if a
                // later group's page starts without its titles.
                for (const Page& page : w.doc().pages())
                    EXPECT_EQ(test::BodyTexts(page).value(1), "By Vendor") << what << ": the titles on every page";
            });
        }
    }
    // Check marks on the completed entries only, the Log ID beside them.
    const auto t = tablesOf(rpt::obj::PrintVCLogsDE1, result({{"A", "Acme", "1", "2", true}, {"B", "Acme", "1", "2"}}));
    EXPECT_FALSE(t.at(0).cell(1, 0).picture.isNull());
    EXPECT_TRUE(t.at(0).cell(2, 0).picture.isNull());
    EXPECT_EQ(t.at(0).cell(2, 1).text, "102");
}

// Prints through the window's PDF command and reads the files back, so the test covers the written
// text as well as the document model. The caption handed to request() gives the file its name in
// the work folder.
TEST_F(DeskListReportsTest, RentalResultsAndATwoGroupByVendorReportReadBackFromTheirPdfs) {
    const QString resultsPdf = QDir(App().WorkFolder).filePath("Rental Results.pdf");
    request(rpt::obj::PrintRentalResults,
            results({{"12/1/2026 10:00 AM", "12/2/2026", "10:00 AM", "Kayak", "K-1", "Ann Lee", "412", "20.00", "", "7"},
                     {"", "", "", "", "", "TOTAL:", "", "20.00", "", ""}},
                    "Beach"),
            [](PrintWindowBase& w) { w.cmdPDF_Click(0); }, "Rental Results");
    const QStringList lines = test::PdfLines(resultsPdf);
    EXPECT_TRUE(lines.contains("Items Rented by Date - Beach")) << lines.join('\n').toStdString();
    EXPECT_TRUE(lines.contains("From 12/1/2026 Through 12/13/2026"));
    // A table row reads back as one line with blanks between its cells, and the size of 1 makes
    // sure the row is written once.
    EXPECT_EQ(lines.filter("Kayak K-1 Ann Lee 412 20.00").size(), 1) << lines.join('\n').toStdString();
    EXPECT_TRUE(lines.contains("TOTAL: 20.00"));

    const QString vendorPdf = QDir(App().WorkFolder).filePath("Report Writer By Vendor.pdf");
    request(rpt::obj::PrintVCLogsDE1,
            result({{"Adams", "Acme", "12.50", "1"}, {"Baker", "Acme", "7.50", "2"}, {"Zorn", "Bolt", "4", "x"}},
                   totalRow("ZZZ", "24", "ZZZ")),
            [](PrintWindowBase& w) { w.cmdPDF_Click(0); }, "Report Writer By Vendor");
    const QStringList vendor = test::PdfLines(vendorPdf);
    // Two vendors make two pages, so the title and the header row are expected twice.
    EXPECT_EQ(vendor.filter("By Vendor").size(), 2) << vendor.join('\n').toStdString();
    EXPECT_EQ(vendor.filter(QRegularExpression("^Done Log ID Last Name")).size(), 2) << "the headings whole";
    // The filter takes a plain string here, not a pattern, so the asterisks stand for themselves.
    EXPECT_EQ(vendor.filter("** TOTAL:").size(), 2);
    EXPECT_EQ(vendor.filter("** TOTAL: 20.00").size(), 1) << vendor.join('\n').toStdString();
    EXPECT_EQ(vendor.filter("** TOTAL: 4.00").size(), 1);
    EXPECT_EQ(vendor.filter("Zorn").size(), 1);
    // Narrows the lines to those with a total label and then looks for the grand total of 24,
    // which must not appear beside any of them.
    EXPECT_TRUE(vendor.filter("TOTAL:").filter("24").isEmpty()) << "the TOTAL row does not print";
}
