// The period graphs driven through their controls: the Graph button's checks, the ranking,
// paging fifteen points at a time with each panel's own position, last year's comparison,
// the resets and the exports.
#include "app/AppState.h"
#include "app/UserState.h"
#include "groups/GroupSeed.h"
#include "security/SecuritySeed.h"
#include "logbook/LogbookSeed.h"
#include "platform/BarChart.h"
#include "platform/FlexGrid.h"
#include "quickviewer/frmQuickViewer.h"
#include "quickviewer/frmQuickViewerPanels.h"
#include "support/Controls.h"
#include "support/DeskFixture.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTemporaryDir>
#include <QToolButton>

using namespace brv;
using namespace brv::test;

namespace {

// QTemporaryDir is a member and the test framework builds a new fixture object for each test, so
// the export numbering starts in an empty folder and the files vanish with the test.
class GraphPanelsTest : public DeskFixture {
protected:
    QTemporaryDir work;
    // The values are assigned after the base set-up, so they stand whatever that puts into App().
    // The user name is the same as the default of entries(), which makes seeded entries the
    // signed-in user's own.
    void SetUp() override {
        DeskFixture::SetUp();
        App().User.CurrentConcierge = "Ann Admin";
        App().User.IsAuthorized = true;
        // QTemporaryDir::path() has no slash at its end, so one is added for code that appends a
        // file name to the folder.
        App().WorkFolder = work.path() + "/";
    }
    // Entries of the current logbook: per category its count, on 2025/03/10.
    void entries(const std::vector<std::pair<QString, int>>& counts, const char* by = "Ann Admin") {
        // A count is made by writing that many rows: {"Bell", 12} becomes twelve separate entries,
        // because the panels count rows.
        LogbookSeed s(conn);
        for (const auto& [category, n] : counts)
            for (int i = 0; i < n; ++i)
                s.entry({{"EntryType", category}, {"ReferDate", "2025/03/10"}, {"EntryDate", "2025/03/10"}, {"EnteredBy", by}});
    }
    // Both dates go in before the click, since changing a date box can reset a panel. The box
    // numbers must belong to the button's panel: 3 and 4 for cmdGraph, 6 and 7 for cmdGraphC, 11
    // and 12 for cmdGraphCE.
    static void graph(frmQuickViewer& w, const char* button, const char* from, const char* through, int fromBox,
                      int throughBox) {
        control<QLineEdit>(w, QString("txtSelect(%1)").arg(fromBox))->setText(from);
        control<QLineEdit>(w, QString("txtSelect(%1)").arg(throughBox))->setText(through);
        control<QPushButton>(w, button)->click();
    }
    static QStringList column(FlexGrid* g, int c) {
        QStringList out;
        // Row 0 is the heading and is skipped, so a panel that has been reset, with rows() at 1,
        // gives an empty list.
        for (int r = 1; r < g->rows(); ++r) out << g->textMatrix(r, c);
        return out;
    }
};

TEST_F(GraphPanelsTest, GraphChecksItsDates) {
    // An empty message means the graph is expected to be drawn, and focus is then not looked at.
    // throughAfter is what the through box must hold after the click.
    struct Case {
        const char *from, *through, *message, *throughAfter, *focus;
    };
    // An empty through date takes over the starting date, and a range of one day is accepted. A
    // reversed range sends focus to the starting box, not to the through box. Text that is no date
    // is left in its box for the user to correct.
    const Case cases[] = {
        {"03/10/2025", "", "", "03/10/2025", ""},
        {"03/10/2025", "03/10/2025", "", "03/10/2025", ""},
        {"03/10/2025", "03/09/2025", "Through date must be greater than starting date.", "03/09/2025", "txtSelect(3)"},
        {"nonsense", "03/10/2025", "Please enter a valid date.", "03/10/2025", "txtSelect(3)"},
        {"03/10/2025", "nonsense", "Please enter a valid date.", "nonsense", "txtSelect(4)"},
        {"", "", "Please enter a valid date.", "", "txtSelect(3)"},
    };
    entries({{"Bell", 1}});
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(k.from) + " - " + k.through);
        // The recorded messages pile up over the cases, so they are emptied for the size check
        // below to count this case alone.
        ui->messages.clear();
        frmQuickViewer w;
        w.show();
        w.lblFramed_Click(9);
        control<QRadioButton>(w, "optWhichDate(5)")->click();
        // Focus starts on the button, so finding it in a date box afterwards proves that the check
        // moved it there.
        control<QPushButton>(w, "cmdGraph")->setFocus();
        graph(w, "cmdGraph", k.from, k.through, 3, 4);
        // This tests the first character, so it is true for a non-empty message, which marks a
        // refused range.
        if (*k.message) {
            ASSERT_EQ(ui->messages.size(), 1u);
            EXPECT_EQ(ui->messages[0].text, k.message);
            // One row is the heading alone: a refused range must leave nothing graphed.
            EXPECT_EQ(control<FlexGrid>(w, "grdGraph")->rows(), 1);
            ASSERT_NE(w.focusWidget(), nullptr);
            EXPECT_EQ(w.focusWidget()->objectName(), k.focus);
        } else {
            EXPECT_TRUE(ui->messages.empty());
            EXPECT_EQ(column(control<FlexGrid>(w, "grdGraph"), 1), QStringList{"Bell"});
        }
        // The through box is checked for accepted and refused ranges alike, which covers both the
        // filled-in date and the text left alone.
        EXPECT_EQ(control<QLineEdit>(w, "txtSelect(4)")->text(), k.throughAfter);
    }
}

TEST_F(GraphPanelsTest, PointsAreRankedAndTheEmptyRangeShowsTheTotalRow) {
    // The seeding order differs from the expected order, so the result 40, 12, 7 can come only
    // from ranking by count, highest first.
    entries({{"Bell", 12}, {"Car", 40}, {"Tour", 7}});
    frmQuickViewer w;
    w.lblFramed_Click(9);
    control<QRadioButton>(w, "optWhichDate(5)")->click(); // current entries
    graph(w, "cmdGraph", "03/01/2025", "03/31/2025", 3, 4);
    auto* grid = control<FlexGrid>(w, "grdGraph");
    auto* chart = control<BarChart>(w, "chtLogbook");
    // Column 0 is the position on the page, column 1 the category and column 2 the count as text
    // with a blank behind it. That blank is part of the value compared here.
    EXPECT_EQ(column(grid, 0), (QStringList{"1", "2", "3"}));
    EXPECT_EQ(column(grid, 1), (QStringList{"Car", "Bell", "Tour"}));
    EXPECT_EQ(column(grid, 2), (QStringList{"40 ", "12 ", "7 "}));
    ASSERT_EQ(chart->rowCount(), 3);
    // The arguments are series and then point. value() gives the text handed to the chart and
    // drawnValue() the number plotted, so point 3 of series 1 is the 7 of Tour.
    EXPECT_EQ(chart->value(1, 1), "40 ");
    EXPECT_EQ(chart->drawnValue(1, 3), 7);
    // isHidden() is used because this window is never shown: isVisible() would be false for its
    // children whatever the panel did.
    EXPECT_FALSE(chart->isHidden());
    EXPECT_TRUE(control<QPushButton>(w, "cmdCompare")->isHidden()); // nothing archived a year back

    graph(w, "cmdGraph", "01/01/2020", "01/31/2020", 3, 4);
    // A range without entries still graphs one row, so callers can tell it from a reset panel: its
    // count is a blank and its bar is drawn as 0.
    EXPECT_EQ(column(grid, 1), QStringList{"TOTAL:"});
    EXPECT_EQ(column(grid, 2), QStringList{" "});
    EXPECT_EQ(chart->rowCount(), 1);
    EXPECT_EQ(chart->drawnValue(1, 1), 0);
    // A change of an input resets the panel.
    control<QLineEdit>(w, "txtSelect(3)")->setText("01/02/2020");
    // setText() emits textChanged as typing does, so the new date takes the panel back to its
    // heading row and hides the chart without a click.
    EXPECT_EQ(grid->rows(), 1);
    EXPECT_TRUE(chart->isHidden());
}

TEST_F(GraphPanelsTest, PagingStaysWithinEachPanelsOwnPoints) {
    std::vector<std::pair<QString, int>> fifty;
    // The number is padded to two digits so that names sort as text in number order: "Cat 02"
    // comes before "Cat 10", where "Cat 2" would not.
    for (int i = 1; i <= 50; ++i) fifty.push_back({QString("Cat %1").arg(i, 2, 10, QChar('0')), 1});
    entries(fifty);
    // This entry gives the staff panel a second name, and it raises Cat 01 to two, so that
    // category leads the ranking while the other 49 stay tied at one.
    LogbookSeed(conn).entry({{"EntryType", "Cat 01"}, {"ReferDate", "2025/03/10"}, {"EnteredBy", "Bob Lane"}});
    frmQuickViewer w;
    w.lblFramed_Click(9);
    control<QRadioButton>(w, "optWhichDate(5)")->click();
    graph(w, "cmdGraph", "03/01/2025", "03/31/2025", 3, 4);
    auto* grid = control<FlexGrid>(w, "grdGraph");
    // This grid holds the whole ranked list, one point a row with the category in column 5. The
    // visible grid is a window of up to fifteen rows onto it.
    auto* holding = control<FlexGrid>(w, "grdHolding");
    auto* back = control<QToolButton>(w, "imgMove(0)");
    auto* forward = control<QToolButton>(w, "imgMove(1)");
    // The staff panel, graphed between moves, keeps its own position.
    w.lblFramed_Click(11);
    // The staff graph has just two points and is drawn before the first move. If the panels shared
    // one position, it would overwrite the logbook's and the first forward move would not land on
    // 16 to 30.
    control<QRadioButton>(w, "optWhichDate(8)")->click();
    graph(w, "cmdGraphC", "03/01/2025", "03/31/2025", 6, 7);
    EXPECT_EQ(column(control<FlexGrid>(w, "grdConcierge"), 1), (QStringList{"Ann Admin", "Bob Lane"}));
    struct Step {
        int arrow, first, last;
        bool back, forward;
    };
    // Forward windows start after the last point shown, and the final one is short: 46 to 50. A
    // back move ends fifteen points before the last one shown: from 50 it shows 21 to 35, from 35
    // it shows 6 to 20, and from 20 the end would be 5, so it shows the first fifteen.
    const Step steps[] = {{1, 16, 30, true, true}, {1, 31, 45, true, true}, {1, 46, 50, true, false},
                          {0, 21, 35, true, true}, {0, 6, 20, true, true},  {0, 1, 15, false, true}};
    for (const Step& s : steps) {
        SCOPED_TRACE(s.first);
        w.lblFramed_Click(9);
        (s.arrow ? forward : back)->click();
        // The expected names are read from the full list at rows first to last, so the check is
        // about the window and not about how ties are ranked.
        QStringList expected;
        for (int r = s.first; r <= s.last; ++r) expected << holding->textMatrix(r, 5);
        EXPECT_EQ(column(grid, 1), expected);
        // The position column restarts at 1 on every page; it does not carry the rank in the whole
        // list.
        EXPECT_EQ(grid->textMatrix(1, 0), "1");
        EXPECT_EQ(!back->isHidden(), s.back);
        EXPECT_EQ(!forward->isHidden(), s.forward);
        // The chart must follow the grid, also on the short page: 46 to 50 gives 5 points.
        EXPECT_EQ(control<BarChart>(w, "chtLogbook")->rowCount(), s.last - s.first + 1);
        // A close and a new click on label 9 lie between one move and the next, so the position
        // has to outlive both.
        w.cmdClose_Click(11);
    }
}

TEST_F(GraphPanelsTest, CompareWithLastYearAndExportTheWindow) {
    // The comma in the category is there for the export, where it would otherwise split one field
    // into two.
    entries({{"Bell, Desk", 3}, {"Car", 2}});
    LogbookSeed s(conn);
    // These rows lie in the archive, in the same month one year earlier. Four of them against
    // three current entries keep the two columns distinguishable, and Car gets none, so its
    // comparison must read 0.
    for (int i = 0; i < 4; ++i) s.archived(900 + i, {{"EntryType", "Bell, Desk"}, {"ReferDate", "2024/03/10"}});
    frmQuickViewer w;
    w.lblFramed_Click(9);
    control<QRadioButton>(w, "optWhichDate(5)")->click();
    graph(w, "cmdGraph", "03/01/2025", "03/31/2025", 3, 4);
    auto* compare = control<QPushButton>(w, "cmdCompare");
    // The button is offered only when last year's range has something to compare, and clicking it
    // while hidden would prove nothing, so the test stops here if it is missing.
    ASSERT_FALSE(compare->isHidden());
    compare->click();
    auto* grid = control<FlexGrid>(w, "grdGraph");
    auto* chart = control<BarChart>(w, "chtLogbook");
    EXPECT_EQ(column(grid, 3), (QStringList{"4 ", "0 "}));
    // The comparison column takes its room from the description: 1290 and 600 add up to the 1890
    // that column 1 has without a comparison.
    EXPECT_EQ(grid->colWidth(1), 1290);
    EXPECT_EQ(grid->colWidth(3), 600);
    EXPECT_EQ(chart->seriesCount(), 2);
    // The chart's second series holds the bare number, whereas the grid cell for the same point
    // carries a blank behind it.
    EXPECT_EQ(chart->value(2, 1), "4");

    // Two exports in a row must give two files: the second takes the next free number and leaves
    // the first as it was.
    control<QPushButton>(w, "cmdExport(0)")->click();
    control<QPushButton>(w, "cmdExport(0)")->click();
    for (const char* name : {"BVLogbookGraph1.csv", "BVLogbookGraph2.csv"}) {
        QFile f(work.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << name;
        // The last line ends with a line break too, so splitting leaves an empty piece at the end,
        // which SkipEmptyParts drops.
        const QStringList lines = QString::fromUtf8(f.readAll()).split("\r\n", Qt::SkipEmptyParts);
        // The fields are written without quotes, so the comma is taken out of the category. The
        // blanks behind the counts go into the file as they stand in the grid.
        EXPECT_EQ(lines, (QStringList{"X,X-Axis Description,Count ,Year-1 ", "1,Bell Desk,3 ,4 ", "2,Car,2 ,0 "}));
    }
    EXPECT_EQ(grid->textMatrix(1, 1), "Bell Desk"); // the comma is gone from the grid too
    EXPECT_EQ(ui->opened.size(), 2u);
    EXPECT_TRUE(ui->messages.empty());

    // A failed write opens nothing and says nothing has been created.
    App().WorkFolder = work.path() + "/missing/";
    // The folder "missing" was never created, so the file cannot be opened for writing. The count
    // of opened files stays at the two from before.
    control<QPushButton>(w, "cmdExport(0)")->click();
    EXPECT_EQ(ui->opened.size(), 2u);
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_FALSE(ui->messages[0].text.contains("has been created"));
}

TEST_F(GraphPanelsTest, WindowsOfFifteenSixteenAndThirtyPoints) {
    struct Step {
        int arrow, first, last;
        bool back, forward;
    };
    struct Case {
        int points;
        bool forwardAtFirst;
        std::vector<Step> steps;
    };
    // These sizes sit on the edges: 15 just fills one window, 16 is the smallest that needs a
    // second, and 30 fills two exactly, so no third may be offered.
    const Case cases[] = {
        {15, false, {}},
        {16, true, {{1, 16, 16, true, false}, {0, 1, 15, false, true}}},
        {30, true, {{1, 16, 30, true, false}, {0, 1, 15, false, true}}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.points);
        // The cases share one database, so without this the entries of the case before would be
        // added to the counts.
        execute("DELETE FROM LogBook");
        std::vector<std::pair<QString, int>> points;
        for (int i = 1; i <= k.points; ++i) points.push_back({QString("Cat %1").arg(i, 2, 10, QChar('0')), 1});
        entries(points);
        frmQuickViewer w;
        w.lblFramed_Click(9);
        control<QRadioButton>(w, "optWhichDate(5)")->click();
        graph(w, "cmdGraph", "03/01/2025", "03/31/2025", 3, 4);
        auto* grid = control<FlexGrid>(w, "grdGraph");
        auto* back = control<QToolButton>(w, "imgMove(0)");
        auto* forward = control<QToolButton>(w, "imgMove(1)");
        EXPECT_EQ(grid->rows() - 1, std::min(k.points, 15));
        EXPECT_TRUE(back->isHidden());
        EXPECT_EQ(!forward->isHidden(), k.forwardAtFirst);
        for (const Step& s : k.steps) {
            (s.arrow ? forward : back)->click();
            EXPECT_EQ(grid->rows() - 1, s.last - s.first + 1);
            EXPECT_EQ(grid->textMatrix(1, 0), "1");
            // With one entry per category the ranking is a tie and falls back to name order, which
            // is why point 16 can be expected to be "Cat 16".
            EXPECT_EQ(grid->textMatrix(1, 1), QString("Cat %1").arg(s.first, 2, 10, QChar('0')));
            EXPECT_EQ(!back->isHidden(), s.back);
            EXPECT_EQ(!forward->isHidden(), s.forward);
        }
    }
}

TEST_F(GraphPanelsTest, AMoveDropsTheComparisonAndKeepsTheButton) {
    std::vector<std::pair<QString, int>> points;
    // Sixteen points leave exactly one on the second page, so the comparison after the move
    // concerns a single category.
    for (int i = 1; i <= 16; ++i) points.push_back({QString("Cat %1").arg(i, 2, 10, QChar('0')), 1});
    entries(points);
    LogbookSeed s(conn);
    // One archived entry belongs to the first page and one to the second, so that comparing has a
    // result on both sides of the move.
    s.archived(900, {{"EntryType", "Cat 01"}, {"ReferDate", "2024/03/10"}});
    s.archived(901, {{"EntryType", "Cat 16"}, {"ReferDate", "2024/03/11"}});
    frmQuickViewer w;
    w.lblFramed_Click(9);
    control<QRadioButton>(w, "optWhichDate(5)")->click();
    graph(w, "cmdGraph", "03/01/2025", "03/31/2025", 3, 4);
    auto* grid = control<FlexGrid>(w, "grdGraph");
    auto* chart = control<BarChart>(w, "chtLogbook");
    auto* compare = control<QPushButton>(w, "cmdCompare");
    ASSERT_FALSE(compare->isHidden());
    compare->click();
    ASSERT_EQ(chart->seriesCount(), 2);
    control<QToolButton>(w, "imgMove(1)")->click();
    EXPECT_EQ(column(grid, 1), QStringList{"Cat 16"});
    // The old comparison belonged to the points of the page before, so its cells are emptied and
    // the column is closed to width 0, which gives the description its 1890 back.
    EXPECT_EQ(column(grid, 3), QStringList{""});
    EXPECT_EQ(grid->colWidth(1), 1890);
    EXPECT_EQ(grid->colWidth(3), 0);
    EXPECT_EQ(chart->seriesCount(), 1);
    EXPECT_FALSE(compare->isHidden());
    // Comparing again works on the window now shown: Cat 16 has one archived entry, and Cat 01's
    // must not appear.
    compare->click();
    EXPECT_EQ(column(grid, 3), QStringList{"1 "});
    EXPECT_EQ(chart->value(2, 1), "1");
}

TEST_F(GraphPanelsTest, LogbookFiltersExcludeEachOtherAndClearTheirBox) {
    GroupSeed(conn).group("Smith Wedding", "2025/03/01", "2025/03/05");
    SecuritySeed(conn).member("Bob Lane", "BL");
    frmQuickViewer w;
    w.lblFramed_Click(9);
    auto* staff = control<QComboBox>(w, "cboConciergeG");
    auto* group = control<QComboBox>(w, "cboGroupG");
    // The cases select index 0, which needs at least one name in both lists; setCurrentIndex(0) on
    // an empty list would select nothing.
    ASSERT_GT(staff->count(), 0);
    ASSERT_GT(group->count(), 0);
    struct Case {
        const char* action; // pick a name, pick a group, or clear box 0, 1 or 2
        int staffBefore, groupBefore, staffAfter, groupAfter;
    };
    // An index of -1 means nothing chosen. Picking a name drops the group and the reverse, box 0
    // clears the name, box 1 the group, and box 2 belongs to neither list, so there the name stays
    // at 0 and the graph is kept.
    const Case cases[] = {
        {"staff", -1, 0, 0, -1}, {"group", 0, -1, -1, 0}, {"clear 0", 0, -1, -1, -1},
        {"clear 1", -1, 0, -1, -1}, {"clear 2", 0, -1, 0, -1},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.action);
        {
            // The starting choice is set with signals held back, otherwise the panel would react
            // to it, and setting one list could clear the other. The blockers end with this block,
            // so the action below is noticed.
            const QSignalBlocker a(staff), b(group);
            staff->setCurrentIndex(k.staffBefore);
            group->setCurrentIndex(k.groupBefore);
        }
        control<QRadioButton>(w, "optWhichDate(5)")->click();
        // The logbook is empty here, so this graphs the total row alone. That makes two rows,
        // enough to tell a kept graph from a reset one.
        graph(w, "cmdGraph", "03/01/2025", "03/31/2025", 3, 4);
        const QString action(k.action);
        // Box 2 is reached through the panel's own handler, while boxes 0 and 1 are clicked by
        // name, with the number taken from the last character of the action.
        if (action == "staff") staff->setCurrentIndex(0);
        else if (action == "group") group->setCurrentIndex(0);
        else if (action == "clear 2") w.findChild<QvLogbookGraphPanel*>("fraFrame(12)")->imgClearCombo_DblClick(2);
        else control<QToolButton>(w, QString("imgClearCombo(%1)").arg(action.back()))->click();
        EXPECT_EQ(staff->currentIndex(), k.staffAfter);
        EXPECT_EQ(group->currentIndex(), k.groupAfter);
        // A change of either list resets the panel.
        const bool changed = k.staffAfter != k.staffBefore || k.groupAfter != k.groupBefore;
        // The comparison works both ways: a changed list must reset the panel, and an unchanged
        // one must not.
        EXPECT_EQ(control<FlexGrid>(w, "grdGraph")->rows() == 1, changed);
    }
}

TEST_F(GraphPanelsTest, ContactsAndEventsOptionsResetThePanelAndNameIt) {
    frmQuickViewer w;
    w.lblFramed_Click(12);
    auto* grid = control<FlexGrid>(w, "grdConEvent");
    auto* chart = control<BarChart>(w, "chtConEvent");
    auto* title = control<QLabel>(w, "lblCaption(80)");
    struct Case {
        const char* option;
        const char* title;
    };
    // The order matters, as all cases run in one window: the last two set back what the first two
    // chose. The title follows optConEvent alone, so optAddUp leaves it as it was.
    const Case cases[] = {{"optConEvent(1)", "All Event Entries by Concierge and Date Range"},
                          {"optAddUp(1)", "All Event Entries by Concierge and Date Range"},
                          {"optConEvent(0)", "All Contact Entries by Concierge and Date Range"},
                          {"optAddUp(0)", "All Contact Entries by Concierge and Date Range"}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.option);
        // The panel is graphed again in each pass, because the option clicked in the pass before
        // has emptied it.
        graph(w, "cmdGraphCE", "03/01/2025", "03/31/2025", 11, 12);
        ASSERT_EQ(grid->rows(), 2); // the total row alone
        // Its dates leave the panel as it is.
        control<QLineEdit>(w, "txtSelect(11)")->setText("03/02/2025");
        // Here this panel differs from the logbook panel, where changing a date box does reset the
        // graph.
        EXPECT_EQ(grid->rows(), 2);
        control<QRadioButton>(w, k.option)->click();
        EXPECT_EQ(grid->rows(), 1);
        EXPECT_TRUE(chart->isHidden());
        EXPECT_EQ(title->text(), k.title);
    }
}

} // namespace
