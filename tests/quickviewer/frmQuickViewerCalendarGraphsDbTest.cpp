// The calendar graphs driven through their controls: a month by day with its weekday strip and
// table, a day by hour, the year tables, their checks, resets and exports, and a second Graph
// click that arrives while a run lets events through.
#include "app/AppState.h"
#include "app/UserState.h"
#include "logbook/LogbookSeed.h"
#include "platform/BarChart.h"
#include "platform/FlexGrid.h"
#include "platform/Vb.h"
#include "quickviewer/frmQuickViewer.h"
#include "support/Controls.h"
#include "support/DeskFixture.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QToolButton>

#include <functional>
#include <map>
#include <tuple>

using namespace brv;
using namespace brv::test;

namespace {

// Drives the graph panels of frmQuickViewer as a user would: lblFramed_Click opens a panel by its
// label index, the choices are set on named controls, and a button click makes the run. The
// outcome is then read back from the FlexGrid, the BarChart, the messages caught in ui, or an
// exported file. Each test first seeds its own logbook entries, current ones with entry() and
// archived ones with archived(), so the expected counts follow from the rows in the test. SetUp
// signs a user in and points the work folder at a temporary directory, where csv() looks for the
// exports.
class CalendarGraphsTest : public DeskFixture {
protected:
    // Deleted with the fixture object, and each test gets a fresh one, so a file found by csv()
    // was written by the same test.
    QTemporaryDir work;
    void SetUp() override {
        DeskFixture::SetUp();
        App().User.CurrentConcierge = "Ann Admin";
        App().User.IsAuthorized = true;
        // QTemporaryDir::path() ends without a separator, so the slash is added here for code that
        // appends a bare file name to WorkFolder.
        App().WorkFolder = work.path() + "/";
    }
    // Starts at row 1 to leave out the header in row 0. A cleared grid, which keeps only its
    // header, gives an empty list.
    static QStringList column(FlexGrid* g, int c) {
        QStringList out;
        for (int r = 1; r < g->rows(); ++r) out << g->textMatrix(r, c);
        return out;
    }
    // The text must match an entry exactly, case included. If none matches, findText returns -1
    // and the box is left with nothing selected, so a wrong text does not fail here but later, as
    // a "Please Select" message or a wrong count.
    static void choose(frmQuickViewer& w, const char* box, const QString& text) {
        auto* b = control<QComboBox>(w, box);
        b->setCurrentIndex(b->findText(text));
    }
    // A file that cannot be opened comes back as the single line "(missing)", which makes the
    // comparison fail with a readable text. Skipping empty parts drops the piece after the last
    // line break; spaces at the end of a line are kept and do count.
    QStringList csv(const char* name) const {
        QFile f(work.filePath(name));
        if (!f.open(QIODevice::ReadOnly)) return {"(missing)"};
        return QString::fromUtf8(f.readAll()).split("\r\n", Qt::SkipEmptyParts);
    }
};

// Each case leaves out one or more choices and expects a message for the first missing one only.
// With neither month nor year it is the month; on panel 6 the category is asked for before the
// year, even when a year is already chosen.
TEST_F(CalendarGraphsTest, GraphButtonsCheckTheirChoicesInOrder) {
    struct Case {
        int label;
        const char *button, *month, *year, *category, *message, *focus;
    };
    const Case cases[] = {
        {8, "cmdDayGraph", "", "", "", "Please Select the Month.", "cboMonth1"},
        {8, "cmdDayGraph", "", "2004", "", "Please Select the Month.", "cboMonth1"},
        {8, "cmdDayGraph", "February", "", "", "Please Select the Year.", "cboYear1"},
        {10, "cmdAllYear", "", "", "", "Please Select the Year.", "cboYear2"},
        {6, "cmdFind", "", "", "", "Please Select the Logbook Category.", "cboLogbookType"},
        {6, "cmdFind", "", "2024", "", "Please Select the Logbook Category.", "cboLogbookType"},
        {6, "cmdFind", "", "", "Bell", "Please Select the Year.", "cboYear"},
    };
    // The last case selects Bell. Without this category the box would have no such entry, and the
    // case would get the category message instead of the one for the year.
    LogbookSeed(conn).category("Bell");
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(k.button) + " " + k.month + k.year + k.category);
        // The list belongs to the fixture and outlives the form of each case, so it is emptied to
        // let the check below demand exactly one message.
        ui->messages.clear();
        frmQuickViewer w;
        w.show();
        w.lblFramed_Click(k.label);
        // Each of the three panels has a year box of its own. An empty string in the case means
        // that the box is not touched.
        const char* yearBox = k.label == 8 ? "cboYear1" : k.label == 10 ? "cboYear2" : "cboYear";
        if (*k.month) choose(w, "cboMonth1", k.month);
        if (*k.year) choose(w, yearBox, k.year);
        if (*k.category) choose(w, "cboLogbookType", k.category);
        control<QPushButton>(w, k.button)->click();
        ASSERT_EQ(ui->texts(), QStringList{k.message});
        EXPECT_EQ(ui->last().icon(), vb::vbExclamation);
        // focusWidget() gives the child that was last handed the focus within the form, even if
        // the window itself is not active, so the check does not depend on the desktop.
        ASSERT_NE(w.focusWidget(), nullptr);
        EXPECT_EQ(w.focusWidget()->objectName(), k.focus);
    }
}

TEST_F(CalendarGraphsTest, MonthByDayCountsEachDayAndTotalsTheWeekdays) {
    LogbookSeed s(conn);
    // March 2020 starts on a Sunday: one current entry a day by reference date, and their entry
    // dates all on the 1st, so the two date choices differ.
    for (int d = 1; d <= 31; ++d)
        s.entry({{"EntryType", "Bell"}, {"ReferDate", QString("2020/03/%1").arg(d, 2, 10, QChar('0'))}, {"EntryDate", "2020/03/01"}});
    // Lies only in the archive and on a leap day, so the February case proves both the choice of
    // table and a month of 29 days.
    s.archived(900, {{"EntryType", "Bell"}, {"ReferDate", "2004/02/29"}, {"EntryDate", "2004/02/29"}});
    frmQuickViewer w;
    w.show();
    w.lblFramed_Click(8);
    auto* chart = control<BarChart>(w, "chtByDay");
    auto* table = control<FlexGrid>(w, "grdDOW");
    auto* strip = control<QWidget>(w, "picDowFrame");
    auto initial = [&](int d) { return control<QLabel>(w, QString("lblDoW(%1)").arg(d))->text(); };
    // Before any graph the table stays hidden.
    control<QToolButton>(w, "imgSwap")->click();
    EXPECT_TRUE(table->isHidden());

    struct Case {
        const char *month, *year;
        bool current, entryDate;
        int days;
        // Sunday to Saturday, then the total. March 2020 has 31 days from a Sunday on, so Sunday,
        // Monday and Tuesday come five times and the others four: 15 + 16 = 31. By entry date all
        // 31 entries fall on Sunday the 1st.
        QStringList weekdays;
        // The letters of days 1 to 9. Both months begin on a Sunday, so the letters start over at
        // day 8.
        QString firstInitials;
    };
    const Case cases[] = {
        {"March", "2020", true, false, 31, {"5", "5", "5", "4", "4", "4", "4", "31"}, "SMTWTFSSM"},
        {"March", "2020", true, true, 31, {"31", "0", "0", "0", "0", "0", "0", "31"}, "SMTWTFSSM"},
        {"February", "2004", false, false, 29, {"1", "0", "0", "0", "0", "0", "0", "1"}, "SMTWTFSSM"},
    };
    // The cases share one form on purpose: February follows March, so the labels of days 30 and 31
    // still hold March's letters unless the new run blanks them.
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(k.month) + (k.entryDate ? " entry" : " reference"));
        choose(w, "cboMonth1", k.month);
        choose(w, "cboYear1", k.year);
        control<QRadioButton>(w, k.current ? "optCA(1)" : "optCA(0)")->click();
        control<QRadioButton>(w, k.entryDate ? "optUseDate(3)" : "optUseDate(2)")->click();
        control<QPushButton>(w, "cmdDayGraph")->click();
        ASSERT_EQ(chart->rowCount(), k.days);
        EXPECT_EQ(chart->rowLabel(1), "1");
        EXPECT_EQ(chart->rowLabel(k.days), QString::number(k.days));
        EXPECT_EQ(column(table, 1), k.weekdays);
        // The bars count by day and the table by weekday, so their sums must agree; row 8 of the
        // table holds the total.
        double sum = 0;
        for (int d = 1; d <= k.days; ++d) sum += chart->drawnValue(1, d);
        EXPECT_EQ(sum, table->textMatrix(8, 1).toInt());
        QString initials;
        for (int d = 1; d <= 9; ++d) initials += initial(d);
        EXPECT_EQ(initials, k.firstInitials.left(initials.size()));
        for (int d = k.days + 1; d <= 31; ++d) EXPECT_EQ(initial(d), "") << d;
        EXPECT_FALSE(chart->isHidden());
        EXPECT_FALSE(strip->isHidden());
        EXPECT_TRUE(table->isHidden());
    }
    // February 2004: the 29 initials share the plot's width, each under its own bar.
    chart->refresh();
    // Delivers pending resize and layout events first, so that the plot area and the label
    // positions read below belong to the same state.
    QCoreApplication::processEvents();
    const QRectF plot = chart->plotArea();
    // The plot lies inside the chart widget, whatever the view made of the scene meanwhile.
    EXPECT_GE(plot.left(), 0);
    EXPECT_LE(plot.right(), chart->width());
    auto* first = control<QLabel>(w, "lblDoW(1)");
    auto* last = control<QLabel>(w, "lblDoW(29)");
    EXPECT_NEAR(first->geometry().left(), plot.left(), 1);
    // QRect::right() is the last pixel inside the rectangle, one less than left plus width, hence
    // the + 1. The tolerance allows for rounding to whole pixels: a plot 600 wide would give
    // labels of 600 / 29, about 20.7.
    EXPECT_NEAR(last->geometry().right() + 1, plot.right(), 2);
    EXPECT_NEAR(first->width(), plot.width() / 29, 1);

    // The table over the chart, and away again; any reset hides chart, strip and table.
    control<QToolButton>(w, "imgSwap")->click();
    EXPECT_FALSE(table->isHidden());
    control<QToolButton>(w, "imgSwap")->click();
    EXPECT_TRUE(table->isHidden());
    control<QToolButton>(w, "imgSwap")->click();
    control<QPushButton>(w, "cmdExport(1)")->click();
    // The February run was the last one drawn, so its single Sunday is what gets exported. The two
    // spaces after "Count" are part of the grid's header text.
    EXPECT_EQ(csv("BVDoWGraph1.csv"), (QStringList{"Day,Count  ", "Sunday,1", "Monday,0", "Tuesday,0", "Wednesday,0",
                                                   "Thursday,0", "Friday,0", "Saturday,0", "Total,1"}));
    // Every pass graphs again and brings the table up, because the pass before has hidden
    // everything; otherwise the checks would hold without any reset.
    for (const char* input : {"cboMonth1", "cboYear1", "optCA(1)"}) {
        SCOPED_TRACE(input);
        control<QPushButton>(w, "cmdDayGraph")->click();
        control<QToolButton>(w, "imgSwap")->click();
        // A combo box reports a change only when its index really changes, so index 2 must differ
        // from the choice the graph was drawn with.
        if (QString(input).startsWith("opt")) control<QRadioButton>(w, input)->click();
        else control<QComboBox>(w, input)->setCurrentIndex(2);
        EXPECT_TRUE(chart->isHidden());
        EXPECT_TRUE(strip->isHidden());
        EXPECT_TRUE(table->isHidden());
    }
    // The date options leave the drawn month in view.
    control<QPushButton>(w, "cmdDayGraph")->click();
    control<QRadioButton>(w, "optUseDate(2)")->click();
    EXPECT_FALSE(chart->isHidden());
}

// The graph's day runs over midnight. An hour of the chosen day goes to row hour - 5 and one of
// the next day to row hour + 19, so 23:59 is row 18, 00:30 is row 19 and 01:05 is row 20. The
// grid's 22 rows are the header, these 20 hours and the total.
TEST_F(CalendarGraphsTest, DayByHourFromSixToOneOfTheNextDay) {
    LogbookSeed s(conn);
    struct At {
        const char *date, *time;
    };
    // Counted: 06:00 row 1, 23:59 row 18, 00:30 and 00:45 of the next day row 19, 01:05 of the
    // next day row 20. Not counted: 00:30 of the day itself, 03:15, the day after next.
    const At at[] = {{"2025/03/10", "06:00"}, {"2025/03/10", "23:59"}, {"2025/03/11", "00:30"},
                     {"2025/03/11", "00:45"}, {"2025/03/11", "01:05"}, {"2025/03/10", "00:30"},
                     {"2025/03/11", "03:15"}, {"2025/03/12", "00:30"}};
    for (const At& a : at) s.entry({{"EntryType", "Bell"}, {"EntryDate", a.date}, {"EntryTime", a.time}});
    // Shows up only when the archive is chosen: 12 - 5 puts it in row 7, and it is the whole total
    // of the second case.
    s.archived(900, {{"EntryType", "Bell"}, {"EntryDate", "2025/03/10"}, {"EntryTime", "12:10"}});
    frmQuickViewer w;
    w.lblFramed_Click(7);
    auto* grid = control<FlexGrid>(w, "grdBGraph");
    auto* chart = control<BarChart>(w, "chtByTime");
    auto* box = control<QLineEdit>(w, "txtSelect(0)");

    box->setText("no date");
    control<QPushButton>(w, "cmdTimeGraph")->click();
    ASSERT_EQ(ui->texts(), QStringList{"Please enter a valid Date for this Chart.  Thank you."});
    EXPECT_EQ(ui->last().icon(), 0);
    EXPECT_EQ(grid->rows(), 1);
    // This form is never shown, so isVisible() would be false for all its controls; isHidden()
    // still tells whether the chart itself was hidden.
    EXPECT_TRUE(chart->isHidden());

    struct Case {
        bool current;
        std::map<int, QString> counts; // the rows not named hold "0  "
        QString total;
    };
    const Case cases[] = {{true, {{1, "1  "}, {18, "1  "}, {19, "2  "}, {20, "1  "}}, "5  "},
                          {false, {{7, "1  "}}, "1  "}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.current);
        control<QRadioButton>(w, k.current ? "optWhichDate(3)" : "optWhichDate(2)")->click();
        // Typed as month/day/year while the entries are stored as year/month/day: this must find
        // 10 March, not 3 October.
        box->setText("03/10/2025");
        control<QPushButton>(w, "cmdTimeGraph")->click();
        ASSERT_EQ(grid->rows(), 22);
        for (int r = 1; r <= 20; ++r) {
            const QString expected = k.counts.count(r) ? k.counts.at(r) : "0  ";
            EXPECT_EQ(grid->textMatrix(r, 1), expected) << r;
            // The chart holds the bare number, while the grid pads it with two spaces.
            EXPECT_EQ(chart->value(1, r), expected.trimmed()) << r;
        }
        EXPECT_EQ(grid->textMatrix(21, 0), "Total");
        EXPECT_EQ(grid->textMatrix(21, 1), k.total);
    }
    EXPECT_EQ(grid->textMatrix(1, 0), "06:00 am");
    EXPECT_EQ(grid->textMatrix(7, 0), "12:00 pm");
    EXPECT_EQ(grid->textMatrix(19, 0), "12:00 am");
    EXPECT_EQ(grid->textMatrix(20, 0), "01:00 am");
    EXPECT_EQ((QStringList{chart->rowLabel(1), chart->rowLabel(7), chart->rowLabel(8), chart->rowLabel(19)}),
              (QStringList{"6 am", "12 pm", "1 pm", "12 am"}));
    // The archive case ran last, so the file's total is 1 and not the 5 of the current entries.
    control<QPushButton>(w, "cmdExport(2)")->click();
    const QStringList lines = csv("BVLogbookTime1.csv");
    ASSERT_EQ(lines.size(), 22);
    EXPECT_EQ(lines.front(), "Time,Count  ");
    EXPECT_EQ(lines.back(), "Total,1  ");
    // A change of the date box or of the table clears the panel.
    for (int i = 0; i < 2; ++i) {
        // Draws anew in each pass, since the pass before left the panel cleared and there would be
        // nothing to reset.
        control<QPushButton>(w, "cmdTimeGraph")->click();
        if (i == 0) box->setText("03/11/2025");
        else control<QRadioButton>(w, "optWhichDate(3)")->click();
        EXPECT_EQ(grid->rows(), 1);
        EXPECT_TRUE(chart->isHidden());
    }
}

// The rows on 2023/12/31 and 2025/01/01 sit just outside the year, and those on 1 January and 31
// December just inside, so a bound that is off by a day changes a count.
TEST_F(CalendarGraphsTest, YearTablesCountTheArchiveMonthByMonth) {
    LogbookSeed s(conn);
    s.category("Bell");
    // The apostrophe must reach the query as part of the value; placed unescaped in SQL text it
    // would end the string early.
    s.category("Guest's Car");
    const struct {
        const char *type, *refer, *entry;
    } archived[] = {
        {"Bell", "2024/01/01", "2024/01/01"},       {"Bell", "2024/12/31", "2024/12/31"},
        {"Bell", "2025/01/01", "2025/01/01"},       {"Guest's Car", "2024/03/31", "2024/04/01"},
        {"Guest's Car", "2024/03/15", "2024/03/15"}, {"Bell", "2023/12/31", "2023/12/31"},
    };
    qint32 id = 900;
    for (const auto& a : archived) s.archived(id++, {{"EntryType", a.type}, {"ReferDate", a.refer}, {"EntryDate", a.entry}});
    s.entry({{"EntryType", "Bell"}, {"ReferDate", "2024/05/05"}, {"EntryDate", "2024/05/05"}}); // not archived
    struct Case {
        int label;
        const char *year, *category, *dateOption;
        std::map<int, int> counts; // months not named count 0
    };
    // Option 0 counts by reference date and option 1 by entry date. The car entry referring to
    // 2024/03/31 but entered on 2024/04/01 tells them apart: March 2 becomes March 1 and April 1.
    // A year without entries still gives twelve zero rows and a total.
    const Case cases[] = {
        {10, "2024", "", "optUseDate(0)", {{1, 1}, {3, 2}, {12, 1}}},
        {10, "2024", "", "optUseDate(1)", {{1, 1}, {3, 1}, {4, 1}, {12, 1}}},
        {10, "2019", "", "optUseDate(0)", {}},
        {6, "2024", "Guest's Car", "optWhichADate(0)", {{3, 2}}},
        {6, "2024", "Guest's Car", "optWhichADate(1)", {{3, 1}, {4, 1}}},
        {6, "2024", "Bell", "optWhichADate(1)", {{1, 1}, {12, 1}}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(k.year) + " " + k.category + " " + k.dateOption);
        frmQuickViewer w;
        w.lblFramed_Click(k.label);
        const bool ofCategory = k.label == 6;
        choose(w, ofCategory ? "cboYear" : "cboYear2", k.year);
        if (ofCategory) choose(w, "cboLogbookType", k.category);
        control<QRadioButton>(w, k.dateOption)->click();
        control<QPushButton>(w, ofCategory ? "cmdFind" : "cmdAllYear")->click();
        auto* grid = control<FlexGrid>(w, ofCategory ? "grdAGraph" : "grdCGraph");
        auto* chart = control<BarChart>(w, ofCategory ? "chtByMonth" : "chtByYear");
        ASSERT_EQ(grid->rows(), 14);
        int total = 0;
        for (int m = 1; m <= 12; ++m) {
            const int n = k.counts.count(m) ? k.counts.at(m) : 0;
            total += n;
            EXPECT_EQ(grid->textMatrix(m, 1), QString::number(n) + "  ") << m;
            EXPECT_EQ(chart->value(1, m), QString::number(n)) << m;
        }
        EXPECT_EQ(column(grid, 0).mid(0, 3), (QStringList{"Jan", "Feb", "Mar"}));
        EXPECT_EQ(chart->rowLabel(12), "Dec");
        EXPECT_EQ(grid->textMatrix(13, 0), "Total");
        EXPECT_EQ(grid->textMatrix(13, 1), QString::number(total) + "  ");
        EXPECT_FALSE(chart->isHidden());
        // The messages are not cleared between cases, so one from an earlier case would fail here
        // too.
        EXPECT_TRUE(ui->messages.empty());
    }
}

TEST_F(CalendarGraphsTest, YearTablesResetOnTheirOwnInputsAndExport) {
    LogbookSeed s(conn);
    s.category("Bell");
    // Gives the category box something other than Bell to change to, and is the category exported
    // at the end.
    s.category("Car");
    struct Case {
        int label;
        const char* input;
        bool clears;
    };
    const Case cases[] = {
        {10, "cboYear2", true},         {10, "optUseDate(1)", false},   {6, "cboYear", true},
        {6, "cboLogbookType", true},    {6, "optWhichADate(0)", true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.input);
        frmQuickViewer w;
        w.lblFramed_Click(k.label);
        const bool ofCategory = k.label == 6;
        choose(w, ofCategory ? "cboYear" : "cboYear2", "2024");
        if (ofCategory) choose(w, "cboLogbookType", "Bell");
        control<QPushButton>(w, ofCategory ? "cmdFind" : "cmdAllYear")->click();
        if (QString(k.input).startsWith("opt")) control<QRadioButton>(w, k.input)->click();
        else control<QComboBox>(w, k.input)->setCurrentIndex(1);
        auto* grid = control<FlexGrid>(w, ofCategory ? "grdAGraph" : "grdCGraph");
        // One row is the header alone; 14 are the header, twelve months and the total. No entry is
        // seeded, so a drawn table is told by its rows, not by its counts.
        EXPECT_EQ(grid->rows(), k.clears ? 1 : 14);
        EXPECT_EQ(control<BarChart>(w, ofCategory ? "chtByMonth" : "chtByYear")->isHidden(), k.clears);
    }
    frmQuickViewer w;
    // std::tuple deduces const char* from each literal, whatever its length, which gives both
    // tuples the same type, as the braced list requires.
    for (const auto& [label, year, button, exporter] :
         {std::tuple{6, "cboYear", "cmdFind", "cmdExport(3)"}, std::tuple{10, "cboYear2", "cmdAllYear", "cmdExport(4)"}}) {
        w.lblFramed_Click(label);
        choose(w, year, "2024");
        if (label == 6) choose(w, "cboLogbookType", "Car");
        control<QPushButton>(w, button)->click();
        control<QPushButton>(w, exporter)->click();
        // Closes the panel before the next one is opened. The close buttons have their own
        // indexes: 7 goes with panel 6, and 12 with panel 10.
        w.cmdClose_Click(label == 6 ? 7 : 12);
    }
    for (const char* file : {"BVLogTypesByMonth1.csv", "BVAllLogsByMonth1.csv"}) {
        const QStringList lines = csv(file);
        ASSERT_EQ(lines.size(), 14) << file;
        EXPECT_EQ(lines[0], "Month,Count  ");
        EXPECT_EQ(lines[1], "Jan,0  ");
        EXPECT_EQ(lines[13], "Total,0  ");
    }
}

TEST_F(CalendarGraphsTest, ASecondGraphClickDuringARunIsIgnored) {
    LogbookSeed s(conn);
    s.category("Bell");
    s.entry({{"EntryType", "Bell"}, {"ReferDate", "2024/03/10"}, {"EntryDate", "2024/03/10"}});
    struct Case {
        int label;
        const char* button;
        // Fills in what the button asks for, so that the click leads to a run and not to a
        // message.
        std::function<void(frmQuickViewer&)> prepare;
    };
    const std::vector<Case> cases = {
        {9, "cmdGraph",
         [](frmQuickViewer& w) {
             control<QRadioButton>(w, "optWhichDate(5)")->click();
             control<QLineEdit>(w, "txtSelect(3)")->setText("03/01/2024");
         }},
        {11, "cmdGraphC", [](frmQuickViewer& w) { control<QLineEdit>(w, "txtSelect(6)")->setText("03/01/2024"); }},
        {12, "cmdGraphCE", [](frmQuickViewer& w) { control<QLineEdit>(w, "txtSelect(11)")->setText("03/01/2024"); }},
        {8, "cmdDayGraph",
         [](frmQuickViewer& w) {
             choose(w, "cboMonth1", "March");
             choose(w, "cboYear1", "2024");
         }},
        {7, "cmdTimeGraph", [](frmQuickViewer& w) { control<QLineEdit>(w, "txtSelect(0)")->setText("03/10/2024"); }},
        {10, "cmdAllYear", [](frmQuickViewer& w) { choose(w, "cboYear2", "2024"); }},
        {6, "cmdFind",
         [](frmQuickViewer& w) {
             choose(w, "cboYear", "2024");
             choose(w, "cboLogbookType", "Bell");
         }},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.button);
        // A new form per button, so no choice or running state is carried over from the case
        // before.
        frmQuickViewer w;
        w.lblFramed_Click(k.label);
        k.prepare(w);
        auto* button = control<QPushButton>(w, k.button);
        // One run alone lets events through this many times; a second run inside it would
        // add its own.
        ui->eventsRun = 0;
        button->click();
        const int alone = ui->eventsRun;
        // With a count of zero the final comparison would hold even though the nested click never
        // had a chance to arrive.
        ASSERT_GT(alone, 0);
        ui->eventsRun = 0;
        bool clicked = false;
        // Called while the run lets events through, so this click reaches the button before the
        // outer click has returned.
        ui->duringEvents = [&] {
            clicked = true;
            button->click();
        };
        button->click();
        EXPECT_TRUE(clicked);
        // If a run alone lets events through 3 times, a nested run would add its own and raise the
        // count above 3; equality means that the inner click started nothing.
        EXPECT_EQ(ui->eventsRun, alone);
        EXPECT_TRUE(ui->messages.empty());
    }
}

} // namespace
