// The main window's frame without a database: column fitting, the grids' layouts, where
// the window opens, and the tab control that asks before a change by mouse, keyboard or code.
#include "mainwindow/GridLayouts.h"
#include "mainwindow/GridLayoutsUi.h"
#include "mainwindow/MainTabControlUi.h"
#include "mainwindow/MainWindowRules.h"
#include "platform/FlexGrid.h"
#include "support/ScriptedUi.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTabBar>
#include <QTableView>
#include <gtest/gtest.h>

using namespace brv;

// Checks how the main window is laid out: the sharing of widths among columns, the starting shape
// of its grids, the rectangle it opens at, and the question its tab control puts before a change.
// FitColumnWidths is tried as a plain function over tables of numbers, with no widget.
// FitGridColumns must then keep the same proportions on a real FlexGrid, within the room that
// GridFillWidth reports. The tests that measure widgets show them and run the event loop first,
// because Qt settles sizes and scroll bars there.
TEST(FitColumnWidths, KeepsProportionsAndHiddenColumns) {
    // A visible column gets the target width times its own width over the total: 8000 * 1000 /
    // 4000 = 2000. Each is rounded by itself, so the sum can miss the target: 5 gives 2 + 2, and 7
    // gives 4 + 4. In the logbook case the total is 11580, so the first column gets 12000 * 1335 /
    // 11580 = 1383.4, rounded to 1383.
    struct Case {
        int width;
        std::vector<int> widths, fitted;
    } cases[] = {
        {8000, {1000, 0, 3000}, {2000, 0, 6000}},
        // Every column hidden: no division by a zero total, nothing changes.
        {8000, {0, 0, 0}, {0, 0, 0}},
        {8000, {}, {}},
        // A column 1 twip wide keeps its width but counts in the total.
        {4001, {1, 2000, 2000}, {1, 2000, 2000}},
        // Halves go to the even neighbour: 5 * 1 / 2 = 2.5 -> 2, 7 * 1 / 2 = 3.5 -> 4.
        {5, {100, 100}, {2, 2}},
        {7, {100, 100}, {4, 4}},
        // Shrinking as well as growing.
        {1000, {1500, 500}, {750, 250}},
        // Column widths of the logbook list into a 12000-twip grid: the ID columns stay hidden.
        {12000, {1335, 1200, 720, 1650, 765, 1110, 600, 465, 3480, 255, 0, 0, 0, 0, 0, 0, 0, 0},
         {1383, 1244, 746, 1710, 793, 1150, 622, 482, 3606, 264, 0, 0, 0, 0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FitColumnWidths(c.width, c.widths), c.fitted) << c.width << " over " << c.widths.size();
}

TEST(FitColumnWidths, NoColumnGetsLessThanItsHeaderNeeds) {
    // Least widths do not touch hidden columns or the 1-twip column: 0 stays 0 against 500, and 1
    // stays 1 against 900. In the second case the first column's share of 500 is raised to 900,
    // and the other two divide the remaining 3100: 3000 * 3100 / 3500 = 2657 and 500 * 3100 / 3500
    // = 443.
    struct Case {
        int width;
        std::vector<int> widths, least, fitted;
    } cases[] = {
        // Room for every header: the proportions as without least widths.
        {8000, {1000, 0, 3000}, {900, 500, 900}, {2000, 0, 6000}},
        // A column whose share is too narrow takes its least width; the others share the rest.
        {4000, {500, 0, 3000, 500}, {900, 0, 900, 400}, {900, 0, 2657, 443}},
        // Held columns can push another below its least width in turn.
        {3000, {500, 2000, 500}, {900, 900, 900}, {900, 1200, 900}},
        // Least widths that need more than the grid: each visible column gets its own.
        {1000, {500, 500, 1}, {900, 900, 900}, {900, 900, 1}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FitColumnWidths(c.width, c.widths, c.least), c.fitted) << c.width << " over " << c.widths.size();
}

// FitGridColumns is called once. When the scroll bar comes or goes the columns must be fitted
// again without another call, and the later checks rely on that.
TEST(FitGridColumns, FillsTheRoomOfAScrollBarOnlyWhileOneShows) {
    QWidget host;
    host.resize(600, 200);
    FlexGrid grid(&host);
    grid.resize(600, 200);
    grid.setCols(3);
    grid.setRows(2);
    grid.setFixedRows(1);
    for (int c = 0; c < 3; ++c) grid.setColWidth(c, 1500);
    host.show();
    QApplication::processEvents();
    auto* table = grid.findChild<QTableView*>();
    // The table's inside, without its frame, turned from pixels into twips, the unit of the column
    // widths. It serves for the whole test because the grid is not resized.
    const int inside = table->contentsRect().width() * FlexGrid::TwipsPerPixel;
    auto columns = [&] { return grid.colWidth(0) + grid.colWidth(1) + grid.colWidth(2); };
    FitGridColumns(grid);
    EXPECT_EQ(GridFillWidth(grid), inside) << "a short list has no band at its right";
    EXPECT_EQ(columns(), inside);
    // The list grows past its height: the scroll bar comes and the columns make room for it.
    grid.setRows(60);
    QApplication::processEvents();
    EXPECT_LT(GridFillWidth(grid), inside);
    EXPECT_EQ(columns(), GridFillWidth(grid));
    EXPECT_FALSE(table->horizontalScrollBar()->isVisible());
    // And shrinks again.
    grid.setRows(2);
    QApplication::processEvents();
    EXPECT_EQ(columns(), inside);
}

TEST(FitGridColumns, FillsTheGridAndLeavesHiddenColumnsHidden) {
    QWidget host;
    host.resize(900, 300);
    FlexGrid grid(&host);
    grid.resize(900, 300);
    grid.setCols(4);
    const int widths[] = {1500, 0, 3000, 1500};
    for (int c = 0; c < 4; ++c) grid.setColWidth(c, widths[c]);
    host.show();
    QApplication::processEvents();
    FitGridColumns(grid);
    const int fill = GridFillWidth(grid);
    // The starting widths add up to 6000, so the fit has to widen the columns for the checks below
    // to mean anything.
    EXPECT_GT(fill, 6000);
    EXPECT_EQ(grid.colWidth(1), 0);
    // One pixel of play for each of the three visible columns.
    EXPECT_NEAR(grid.colWidth(0) + grid.colWidth(2) + grid.colWidth(3), fill, 3 * FlexGrid::TwipsPerPixel);
    EXPECT_NEAR(grid.colWidth(2), 2 * grid.colWidth(0), FlexGrid::TwipsPerPixel);
}

TEST(FitGridColumns, TheHeaderlessColumnAfterTheLastHeadingTakesNoRoom) {
    QWidget host;
    host.resize(900, 300);
    struct Case {
        QStringList headers;
        std::vector<int> widths;
        std::vector<bool> empty; // which columns end with no width
    };
    const Case cases[] = {
        // The lists' old scroll-bar column: no band at the right, hidden columns stay hidden.
        {{"Last Name", "Description", "", "0"}, {1500, 3000, 240, 0}, {false, false, true, true}},
        // A list with no headings at all (the whiteboard) keeps every column.
        {{"", ""}, {465, 7200}, {false, false}},
        // A header-less column between headings is a column.
        {{"Name", "", "Date"}, {1500, 600, 1500}, {false, false, false}},
    };
    for (const Case& c : cases) {
        FlexGrid grid(&host);
        grid.resize(900, 300);
        grid.setCols(int(c.widths.size()));
        grid.setRows(2);
        grid.setFixedRows(1);
        for (int i = 0; i < grid.cols(); ++i) {
            grid.setColWidth(i, c.widths[size_t(i)]);
            grid.setTextMatrix(0, i, c.headers[i]);
        }
        host.show();
        QApplication::processEvents();
        FitGridColumns(grid);
        FitGridColumns(grid); // a second fitting keeps the first's result
        int total = 0;
        for (int i = 0; i < grid.cols(); ++i) {
            EXPECT_EQ(grid.colWidth(i) == 0, c.empty[size_t(i)]) << c.headers.join('|').toStdString() << " column " << i;
            total += grid.colWidth(i);
        }
        EXPECT_NEAR(total, GridFillWidth(grid), FlexGrid::TwipsPerPixel) << c.headers.join('|').toStdString();
    }
}

// The order of the layouts is itself checked: grdSearch(4) comes before grdSearch(3). The shapes
// below are matched to the layouts by position, so a layout that moves needs its shape moved as
// well.
TEST(GridLayouts, TheTenGridsInTheirOrderWithTheirHiddenColumns) {
    const auto layouts = MainGridLayouts({});
    QStringList order;
    for (const auto& l : layouts) order << l.grid.name();
    EXPECT_EQ(order, (QStringList{"grdEvents", "grdSearch(0)", "grdSearch(1)", "grdSearch(2)", "grdSearch(4)",
                                  "grdSearch(3)", "grdProfiler", "grdNews", "grdMessages", "grdWBViewer"}));

    struct Shape {
        QString grid;
        int rows, cols;
        std::vector<int> hidden; // the columns of width 0
    } shapes[] = {
        {"grdEvents", 1, 10, {}},
        {"grdSearch(0)", 1, 14, {8, 9, 10, 11, 12, 13}},
        {"grdSearch(1)", 1, 13, {11, 12}},
        {"grdSearch(2)", 1, 18, {10, 11, 12, 13, 14, 15, 16, 17}},
        {"grdSearch(4)", 1, 6, {5}},
        {"grdSearch(3)", 1, 11, {9, 10}},
        {"grdProfiler", 1, 16, {8, 9, 10, 11, 12, 13, 14, 15}},
        {"grdNews", 30, 2, {}},
        {"grdMessages", 1, 7, {4, 5, 6}},
        {"grdWBViewer", 1, 5, {4}},
    };
    for (size_t i = 0; i < layouts.size(); ++i) {
        const GridLayout& l = layouts[i];
        const Shape& s = shapes[i];
        EXPECT_EQ(l.rows, s.rows) << l.grid.name().toStdString();
        EXPECT_EQ(l.cols, s.cols) << l.grid.name().toStdString();
        std::vector<int> hidden;
        for (int c = 0; c < int(l.columns.size()); ++c)
            if (l.columns[size_t(c)].width == 0) hidden.push_back(c);
        EXPECT_EQ(hidden, s.hidden) << l.grid.name().toStdString();
    }
    // The ID columns other windows read back, headed "0".
    auto header = [&](const QString& grid, int col) {
        for (const auto& l : layouts)
            if (l.grid.name() == grid) return l.columns[size_t(col)].header;
        // A grid name that is not found gives "?", which none of the checks below expects, so a
        // misspelt name fails.
        return QString("?");
    };
    EXPECT_EQ(header("grdSearch(0)", gridcol::ContactID), "0");
    EXPECT_EQ(header("grdSearch(1)", gridcol::EventID), "0");
    EXPECT_EQ(header("grdSearch(2)", gridcol::LogID), "0");
    EXPECT_EQ(header("grdSearch(3)", gridcol::MessageLogID), "0");
    EXPECT_EQ(header("grdSearch(3)", gridcol::MessageTimerID), "0");
    EXPECT_EQ(header("grdSearch(4)", gridcol::StaffMessageTimerID), "0");
    EXPECT_EQ(header("grdProfiler", gridcol::ProfileID), "0");
    EXPECT_EQ(header("grdSearch(1)", 5), "Low ");
    EXPECT_EQ(header("grdSearch(1)", 6), "High ");
}

// Each option changes the fourth column of one grid and leaves the other grid's alone:
// crossStreets replaces City in the contact list, and isResidential replaces State with Unit in
// the profile list.
TEST(GridLayouts, HeadersFollowTheOptions) {
    struct Case {
        bool crossStreets, residential;
        QString contactColumn3, profileColumn3;
    } cases[] = {{false, false, "City", "State"}, {true, false, "Cross Streets", "State"}, {false, true, "City", "Unit"}};
    for (const Case& c : cases) {
        GridLayoutOptions options;
        options.crossStreets = c.crossStreets;
        options.isResidential = c.residential;
        for (const auto& l : MainGridLayouts(options)) {
            if (l.grid == MainGrid::Contacts) {
                EXPECT_EQ(l.columns[3].header, c.contactColumn3);
                EXPECT_EQ(l.columns[10].header, "Cross Streets"); // the hidden one keeps its heading
            }
            if (l.grid == MainPageGrid::Profiles) {
                EXPECT_EQ(l.columns[3].header, c.profileColumn3);
            }
        }
    }
}

TEST(GridLayouts, AppliedToAGridWithAlignments) {
    FlexGrid grid;
    for (const auto& l : MainGridLayouts({}))
        if (l.grid == MainGrid::Events) ApplyGridLayout(grid, l);
    EXPECT_EQ(grid.rows(), 1);
    EXPECT_EQ(grid.cols(), 13);
    EXPECT_EQ(grid.textMatrix(0, 0), "Event Name");
    EXPECT_EQ(grid.colWidth(11), 0);
    EXPECT_EQ(grid.colAlignment(2), Qt::AlignHCenter | Qt::AlignVCenter);
    EXPECT_EQ(grid.colAlignment(5), Qt::AlignRight | Qt::AlignVCenter);
    EXPECT_EQ(grid.colAlignment(0), Qt::AlignLeft | Qt::AlignVCenter);
}

TEST(PlanPlacement, StoredValuesFirstStartAndTheRulesOfSkipping) {
    const QRect design(1500, 1500, 12000, 8685);
    const QList<QRect> screens = {QRect(0, 0, 28800, 16200)};
    using P = StoredPlacement;
    // Stored values come as top, left, height, width and window state, so {900}, {1200}, {6000},
    // {9000} becomes a rectangle at left 1200 and top 900, 9000 wide and 6000 high. A missing
    // value falls back to the design's.
    struct Case {
        const char* what;
        P stored;
        bool newFile;
        QRect rect;
        // centred does not alter rect: the window off every screen keeps its -30000 and -20000,
        // and the flag has to be acted on separately. A left of 40000 does not fit a signed 16-bit
        // number, so the design's 1500 replaces it and centring is asked for, whereas a missing
        // top is replaced without centring. State 2 sets maximized and still keeps the normal
        // rectangle.
        bool centred, maximized;
    } cases[] = {
        {"first start", {}, true, QRect(1500, 1500, 12000, 8685), true, false},
        {"all stored", {{900}, {1200}, {6000}, {9000}, 0}, false, QRect(1200, 900, 9000, 6000), false, false},
        {"top not numeric, left kept", {{}, {3000}, {}, {}, 0}, false, QRect(3000, 1500, 12000, 8685), false, false},
        {"nothing stored", {}, false, QRect(1500, 1500, 12000, 8685), true, false},
        {"beyond 16 bits", {{900}, {40000}, {6000}, {9000}, 0}, false, QRect(1500, 900, 9000, 6000), true, false},
        {"off every screen", {{-20000}, {-30000}, {6000}, {9000}, 0}, false, QRect(-30000, -20000, 9000, 6000), true, false},
        {"too small", {{900}, {1200}, {100}, {100}, 0}, false, QRect(1200, 900, 8000, 5000), false, false},
        {"closed maximized", {{900}, {1200}, {6000}, {9000}, 2}, false, QRect(1200, 900, 9000, 6000), false, true},
    };
    for (const Case& c : cases) {
        const PlacementPlan plan = PlanPlacement(c.stored, c.newFile, design, screens);
        EXPECT_EQ(plan.rect, c.rect) << c.what;
        EXPECT_EQ(plan.centred, c.centred) << c.what;
        EXPECT_EQ(plan.maximized, c.maximized) << c.what;
    }
}

namespace {

// A tab control of three pages whose middle tab is refused.
struct VetoedTabs {
    MainTabControl tabs;
    // asked gets each index put to the question, refused ones too; changed gets just the changes
    // that went through.
    std::vector<int> asked, changed;
    VetoedTabs() {
        // The tabs are added before the question and the signal are hooked up, so adding them
        // leaves no entry in either list.
        for (const char* name : {"A", "B", "C"}) tabs.addItem(new QLabel(name), name, QIcon());
        tabs.setBeforeItemClick([this](int i) {
            asked.push_back(i);
            return i != 1;
        });
        QObject::connect(&tabs, &MainTabControl::selectedChanged, [this](int i) { changed.push_back(i); });
        // The bar needs a real size, since click takes its aim from the tab's rectangle.
        tabs.resize(400, 200);
        tabs.show();
        QApplication::processEvents();
    }
    void key(int k) {
        QKeyEvent press(QEvent::KeyPress, k, Qt::NoModifier);
        QApplication::sendEvent(tabs.tabBar(), &press);
    }
    // A click is a press followed by a release at the same point; the release names the left
    // button but reports none as still held, as Qt does.
    void click(int index) {
        const QPoint at = tabs.tabBar()->tabRect(index).center();
        QMouseEvent press(QEvent::MouseButtonPress, at, tabs.tabBar()->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QApplication::sendEvent(tabs.tabBar(), &press);
        QMouseEvent release(QEvent::MouseButtonRelease, at, tabs.tabBar()->mapToGlobal(at), Qt::LeftButton,
                            Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(tabs.tabBar(), &release);
    }
};

} // namespace

// From tab 0 a click on the refused tab, the Right key and selectItem(1) must each ask once and
// change nothing. The allowed changes that follow show that a refusal does not leave the control
// stuck.
TEST(MainTabControl, AsksBeforeEveryChangeByMouseKeyboardOrCode) {
    VetoedTabs t;
    EXPECT_EQ(t.tabs.currentIndex(), 0);

    t.click(1);
    EXPECT_EQ(t.tabs.currentIndex(), 0);
    EXPECT_EQ(t.tabs.tabBar()->currentIndex(), 0) << "the bar goes back to the tab showing";
    t.key(Qt::Key_Right);
    EXPECT_EQ(t.tabs.currentIndex(), 0);
    EXPECT_FALSE(t.tabs.selectItem(1));
    // One question for each of the three ways; a further entry would mean that one change was
    // asked about twice.
    EXPECT_EQ(t.asked, (std::vector<int>{1, 1, 1}));
    EXPECT_TRUE(t.changed.empty());

    t.click(2);
    EXPECT_EQ(t.tabs.currentIndex(), 2);
    EXPECT_TRUE(t.tabs.page(2)->isVisible());
    EXPECT_TRUE(t.tabs.selectItem(0));
    EXPECT_EQ(t.changed, (std::vector<int>{2, 0}));
    // Choosing the tab that shows is no change.
    EXPECT_TRUE(t.tabs.selectItem(0));
    // Choosing tab 0 again succeeds without a question, so there is no sixth entry after the three
    // refusals and the changes to 2 and 0.
    EXPECT_EQ(t.asked, (std::vector<int>{1, 1, 1, 2, 0}));
}
