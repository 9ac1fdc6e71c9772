// The grid sort.
#include "common/modCommon.h"
#include "common/modFlexGridSort.h"

#include "platform/FlexGrid.h"
#include "platform/VbError.h"
#include "platform/Vb.h"

#include <gtest/gtest.h>

using namespace brv;

namespace {

// A grid with a header row and one data row per entry, cells split at "|".
void fill(FlexGrid& g, const QStringList& rows, int fixedCols = 0) {
    // The first row sets the column count for the whole grid, and an empty list still gives one
    // column, since splitting an empty text yields one empty cell. Rows after the first need at
    // least as many cells, because cells[c] below is read without a check.
    const int cols = int(rows.value(0).split('|').size());
    g.setCols(cols);
    g.setRows(1 + int(rows.size()));
    g.setFixedCols(fixedCols);
    for (int c = 0; c < cols; ++c) g.setTextMatrix(0, c, QString("H%1").arg(c));
    for (int r = 0; r < rows.size(); ++r) {
        const QStringList cells = rows[r].split('|');
        for (int c = 0; c < cols; ++c) g.setTextMatrix(r + 1, c, cells[c]);
    }
}

// Starts at fixedRows(), so the header stays out, and joins the cells with "|" again: the result
// can be compared directly with the list given to fill.
QStringList dataRows(const FlexGrid& g) {
    QStringList out;
    for (int r = g.fixedRows(); r < g.rows(); ++r) {
        QStringList cells;
        for (int c = 0; c < g.cols(); ++c) cells << g.textMatrix(r, c);
        out << cells.join('|');
    }
    return out;
}

} // namespace

TEST(GridSort, SingleRowAndNoKeysLeaveTheGridAsItIs) {
    FlexGrid g;
    fill(g, {"b|2"});
    SortFlexGrid(g, {0}, {false}, {false});
    EXPECT_EQ(dataRows(g), QStringList{"b|2"});
    fill(g, {"b|2", "a|1", "c|3"});
    SortFlexGrid(g, {}, {}, {});
    EXPECT_EQ(dataRows(g), (QStringList{"b|2", "a|1", "c|3"}));
    EXPECT_EQ(g.textMatrix(0, 0), "H0");
}

TEST(GridSort, TextAndNumericKeys) {
    FlexGrid g;
    fill(g, {"9|x", "10|y", "apple|z", "Banana|w", "Apple|v"});
    SortFlexGrid(g, {0}, {false}, {false});
    // Character codes: digits, then capitals, then lower case; "10" before "9".
    EXPECT_EQ(dataRows(g), (QStringList{"10|y", "9|x", "Apple|v", "Banana|w", "apple|z"}));

    // Read as numbers, "1,000" is a thousand and comes last. As texts it would stand before "10"
    // and "9".
    fill(g, {"9|x", "10|y", "-2.5|z", "1,000|w"});
    SortFlexGrid(g, {0}, {false}, {true});
    EXPECT_EQ(dataRows(g), (QStringList{"-2.5|z", "9|x", "10|y", "1,000|w"}));
    // Sorts the grid as the ascending sort left it, without filling it again.
    SortFlexGrid(g, {0}, {true}, {true});
    EXPECT_EQ(dataRows(g), (QStringList{"1,000|w", "10|y", "9|x", "-2.5|z"}));
}

TEST(GridSort, MultipleKeysAreStableInBothDirections) {
    FlexGrid g;
    const QStringList rows = {"B|2|r1", "A|1|r2", "B|1|r3", "A|2|r4", "B|2|r5", "A|1|r6"};
    fill(g, rows);
    // The third column is no key. It numbers the rows as filled, which makes the order among equal
    // keys visible: r2 and r6 are both A and 1, and r2 stays first.
    SortFlexGrid(g, {0, 1}, {false, false}, {false, true});
    EXPECT_EQ(dataRows(g), (QStringList{"A|1|r2", "A|1|r6", "A|2|r4", "B|1|r3", "B|2|r1", "B|2|r5"}));

    // A descending first key keeps the second key's order among its ties, and equal rows
    // keep their order.
    fill(g, rows);
    SortFlexGrid(g, {0, 1}, {true, false}, {false, true});
    EXPECT_EQ(dataRows(g), (QStringList{"B|1|r3", "B|2|r1", "B|2|r5", "A|1|r2", "A|1|r6", "A|2|r4"}));

    // The report writer's order: columns 4, 2 and 0 as ascending texts.
    fill(g, {"c|x|2|x|V2", "a|x|1|x|V1", "b|x|1|x|V2", "a|x|2|x|V1", "a|x|1|x|V2"});
    // The order of the list ranks the keys, not the order of the columns: V1 before V2 first, then
    // column 2, and column 0 decides only between "a" and "b" where both others agree.
    SortFlexGrid(g, {4, 2, 0}, {false, false, false}, {false, false, false});
    EXPECT_EQ(dataRows(g),
              (QStringList{"a|x|1|x|V1", "a|x|2|x|V1", "a|x|1|x|V2", "b|x|1|x|V2", "c|x|2|x|V2"}));
}

TEST(GridSort, WholeRowsMoveFixedColumnsIncluded) {
    FlexGrid g;
    // Column 0 is fixed here, and its number still has to travel with the letter beside it.
    fill(g, {"1|z", "2|a", "3|m"}, 1);
    SortFlexGrid(g, {1}, {false}, {false});
    EXPECT_EQ(dataRows(g), (QStringList{"2|a", "3|m", "1|z"}));
}

TEST(GridSort, ANumericKeyThatIsNoNumberLeavesTheGridUnchanged) {
    FlexGrid g;
    fill(g, {"b|3", "a|", "c|1"});
    try {
        // The empty cell of "a|" is the one that is no number. The first key alone would move "a|"
        // to the top, so the order checked below shows that no row moved before the error was
        // raised.
        SortFlexGrid(g, {0, 1}, {false, false}, {false, true});
        FAIL() << "no error raised";
    } catch (const ProcError& e) {
        EXPECT_EQ(e.number(), vberr::TypeMismatch);
    }
    EXPECT_EQ(dataRows(g), (QStringList{"b|3", "a|", "c|1"}));
    EXPECT_THROW(SortFlexGrid(g, {5}, {false}, {false}), ProcError);
}

