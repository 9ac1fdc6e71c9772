// The grid sort, the list colours kept in the key/value settings, the alternating row
// colours and the main window's list status text.
#include "common/modCommon.h"
#include "common/modFlexGridSort.h"

#include "app/GridColors.h"
#include "app/modWhereDB.h"
#include "platform/FlexGrid.h"
#include "platform/Vb.h"
#include "support/DeskFixture.h"

#include <gtest/gtest.h>

using namespace brv;

namespace {

// A grid with a header row and one data row per entry, cells split at "|".
void fill(FlexGrid& g, const QStringList& rows, int fixedCols = 0) {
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

    fill(g, {"9|x", "10|y", "-2.5|z", "1,000|w"});
    SortFlexGrid(g, {0}, {false}, {true});
    EXPECT_EQ(dataRows(g), (QStringList{"-2.5|z", "9|x", "10|y", "1,000|w"}));
    SortFlexGrid(g, {0}, {true}, {true});
    EXPECT_EQ(dataRows(g), (QStringList{"1,000|w", "10|y", "9|x", "-2.5|z"}));
}

TEST(GridSort, MultipleKeysAreStableInBothDirections) {
    FlexGrid g;
    const QStringList rows = {"B|2|r1", "A|1|r2", "B|1|r3", "A|2|r4", "B|2|r5", "A|1|r6"};
    fill(g, rows);
    SortFlexGrid(g, {0, 1}, {false, false}, {false, true});
    EXPECT_EQ(dataRows(g), (QStringList{"A|1|r2", "A|1|r6", "A|2|r4", "B|1|r3", "B|2|r1", "B|2|r5"}));

    // A descending first key keeps the second key's order among its ties, and equal rows
    // keep their order.
    fill(g, rows);
    SortFlexGrid(g, {0, 1}, {true, false}, {false, true});
    EXPECT_EQ(dataRows(g), (QStringList{"B|1|r3", "B|2|r1", "B|2|r5", "A|1|r2", "A|1|r6", "A|2|r4"}));

    // The report writer's order: columns 4, 2 and 0 as ascending texts.
    fill(g, {"c|x|2|x|V2", "a|x|1|x|V1", "b|x|1|x|V2", "a|x|2|x|V1", "a|x|1|x|V2"});
    SortFlexGrid(g, {4, 2, 0}, {false, false, false}, {false, false, false});
    EXPECT_EQ(dataRows(g),
              (QStringList{"a|x|1|x|V1", "a|x|2|x|V1", "a|x|1|x|V2", "b|x|1|x|V2", "c|x|2|x|V2"}));
}

TEST(GridSort, WholeRowsMoveFixedColumnsIncluded) {
    FlexGrid g;
    fill(g, {"1|z", "2|a", "3|m"}, 1);
    SortFlexGrid(g, {1}, {false}, {false});
    EXPECT_EQ(dataRows(g), (QStringList{"2|a", "3|m", "1|z"}));
}

TEST(GridSort, ANumericKeyThatIsNoNumberLeavesTheGridUnchanged) {
    FlexGrid g;
    fill(g, {"b|3", "a|", "c|1"});
    try {
        SortFlexGrid(g, {0, 1}, {false, false}, {false, true});
        FAIL() << "no error raised";
    } catch (const ProcError& e) {
        EXPECT_EQ(e.number(), vberr::TypeMismatch);
    }
    EXPECT_EQ(dataRows(g), (QStringList{"b|3", "a|", "c|1"}));
    EXPECT_THROW(SortFlexGrid(g, {5}, {false}, {false}), ProcError);
}

class GridColorsTest : public test::DeskFixture {};

TEST_F(GridColorsTest, AnEmptyTableGivesTheDefaults) {
    App().GridColors.CompleteForeColor = 77;
    App().GridColors.UseGridAltColor = false;
    LoadGridColors();
    const GridColorSet defaults;
    const GridColorSet& c = App().GridColors;
    EXPECT_EQ(c.CompleteForeColor, 1);
    EXPECT_EQ(c.IncompleteForeColor, 255);
    EXPECT_EQ(c.PendingForeColor, 16711680);
    EXPECT_EQ(c.CancelledForeColor, 12632256);
    EXPECT_EQ(c.OnHoldForeColor, 8388736);
    EXPECT_EQ(c.AllOthersForeColor, 32768);
    EXPECT_EQ(c.GridSearchAltColor1, 12648447);
    EXPECT_EQ(c.GridSearchAltColor2, 16777215);
    EXPECT_EQ(c.OnHoldBackColor, defaults.OnHoldBackColor);
    EXPECT_TRUE(c.UseGridAltColor);
    EXPECT_TRUE(ui->messages.empty());
}

TEST_F(GridColorsTest, SaveAndLoadRoundTripWithBlackBackKeptAsOne) {
    GridColorSet& c = App().GridColors;
    c.CompleteForeColor = 0;
    c.PendingBackColor = 0;
    c.GridSearchAltColor1 = 0;
    c.OnHoldForeColor = 123456;
    c.UseGridAltColor = false;
    SaveGridColors();
    EXPECT_EQ(c.PendingBackColor, 1);
    EXPECT_EQ(c.GridSearchAltColor1, 0);
    EXPECT_EQ(GetValueFromKey("PendingBackColor", "x"), "1");
    EXPECT_EQ(GetValueFromKey("CompleteForeColor", "x"), "0");
    EXPECT_EQ(GetValueFromKey("OnHoldForeColor", "x"), "123456");
    EXPECT_EQ(GetValueFromKey("UseGridAltColor", "x"), "False");
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM BvSettings").toInt(), 15);

    ResetAppState();
    App().MainConnection = testDb.connect();
    LoadGridColors();
    EXPECT_EQ(App().GridColors.CompleteForeColor, 0);
    EXPECT_EQ(App().GridColors.PendingBackColor, 1);
    EXPECT_EQ(App().GridColors.OnHoldForeColor, 123456);
    EXPECT_FALSE(App().GridColors.UseGridAltColor);
    EXPECT_TRUE(ui->messages.empty());
}

TEST_F(GridColorsTest, AFailedSaveShowsOneBoxAndKeepsTheStoredColours) {
    SetValueFromKey("CompleteForeColor", "4");
    App().GridColors.CompleteForeColor = 99;
    App().GridColors.OnHoldBackColor = 0;
    // A key that the database refuses, part-way through the fifteen.
    if (test::TestDb::engine() == db::Engine::SQLite) {
        execute("CREATE TRIGGER RefuseOnHold BEFORE INSERT ON BvSettings WHEN NEW.Key = 'OnHoldBackColor' "
                "BEGIN SELECT RAISE(ABORT, 'refused'); END");
    } else {
        execute("CREATE FUNCTION RefuseOnHold() RETURNS trigger AS $$ BEGIN IF NEW.Key = 'OnHoldBackColor' THEN "
                "RAISE EXCEPTION 'refused'; END IF; RETURN NEW; END $$ LANGUAGE plpgsql");
        execute("CREATE TRIGGER RefuseOnHold BEFORE INSERT ON BvSettings FOR EACH ROW EXECUTE FUNCTION RefuseOnHold()");
    }
    SaveGridColors();
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_TRUE(ui->last().text.startsWith("Error "));
    EXPECT_TRUE(ui->last().text.endsWith("\nProcedure: SaveGridColors of Module modCommon"));
    EXPECT_EQ(ui->last().style, 0);
    EXPECT_EQ(GetValueFromKey("CompleteForeColor", "x"), "4") << "the keys before it are not saved either";
    EXPECT_EQ(GetValueFromKey("UseGridAltColor", "x"), "x");
    EXPECT_EQ(App().GridColors.OnHoldBackColor, 1);

    // Without a connection: still one box, this procedure's.
    ui->messages.clear();
    App().MainConnection.reset();
    SaveGridColors();
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_TRUE(ui->last().text.endsWith("\nProcedure: SaveGridColors of Module modCommon"));
}

TEST_F(GridColorsTest, AValueThatIsNoNumberStopsTheLoad) {
    SetValueFromKey("CompleteBackColor", "222");
    SetValueFromKey("IncompleteForeColor", "red");
    SetValueFromKey("PendingForeColor", "333");
    App().GridColors.PendingForeColor = 5;
    LoadGridColors();
    EXPECT_EQ(App().GridColors.CompleteBackColor, 222);
    EXPECT_EQ(App().GridColors.PendingForeColor, 5);
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_EQ(ui->last().text, "Error 13 (Type mismatch)\nProcedure: LoadGridColors of Module modCommon");
}

TEST_F(GridColorsTest, RedrawRowColorsAlternatesAndEndsOnTheLastRow) {
    FlexGrid g;
    fill(g, {"a|1|x", "b|2|y", "c|3|z"});
    App().GridColors.GridSearchAltColor1 = 12648447;
    App().GridColors.GridSearchAltColor2 = 255;
    RedrawRowColors(g);
    for (int c = 0; c < 3; ++c) {
        EXPECT_EQ(g.cellBackColor(1, c), vb::colorFromNumber(255));
        EXPECT_EQ(g.cellBackColor(2, c), vb::colorFromNumber(12648447));
        EXPECT_EQ(g.cellBackColor(3, c), vb::colorFromNumber(255));
    }
    EXPECT_EQ(g.row(), 3);
    EXPECT_EQ(g.col(), 0);
    EXPECT_EQ(g.colSel(), 2);
    EXPECT_TRUE(g.redraw());
}

TEST_F(GridColorsTest, TheLogbookListFollowsUseGridAltColor) {
    FlexGrid g;
    fill(g, {"a|1", "b|2", "c|3"});
    g.setRow(1);
    const QColor before = g.cellBackColor(2, 1);
    App().GridColors.UseGridAltColor = false;
    App().GridColors.GridSearchAltColor1 = 255;
    RedrawRowColors(g, true);
    EXPECT_EQ(g.cellBackColor(2, 1), before);
    EXPECT_EQ(g.row(), 3);
    EXPECT_EQ(g.colSel(), 1);
    App().GridColors.UseGridAltColor = true;
    RedrawRowColors(g, true);
    EXPECT_EQ(g.cellBackColor(2, 1), vb::colorFromNumber(255));

    // The main window's logbook list is known by its name too; its other lists always paint.
    App().GridColors.UseGridAltColor = false;
    App().GridColors.GridSearchAltColor1 = 65280;
    for (const char* name : {"grdSearch(2)", "grdSearch(0)", "grdItems"}) {
        FlexGrid named;
        named.setObjectName(name);
        fill(named, {"a|1", "b|2"});
        const QColor plain = named.cellBackColor(2, 0);
        RedrawRowColors(named);
        const bool logbook = QString(name) == "grdSearch(2)";
        EXPECT_EQ(named.cellBackColor(2, 0), logbook ? plain : vb::colorFromNumber(65280)) << name;
        EXPECT_EQ(named.row(), 2) << name;
    }
}

TEST_F(GridColorsTest, SearchStatusTexts) {
    QString shown = "unset";
    const auto show = [&](const QString& t) { shown = t; };
    SetSearchStatus("3", false, show);
    EXPECT_EQ(shown, " ");
    SetSearchStatus("2", false, show);
    EXPECT_EQ(shown, " 0 Entries were selected.");
    App().SearchStatusTexts = {"12 Entries were selected", "", "", "1,204 Entries were selected"};
    SetSearchStatus("0", false, show);
    EXPECT_EQ(shown, "12 Entries were selected");
    SetSearchStatus("5", false, show);
    EXPECT_EQ(shown, "1,204 Entries were selected");
    SetSearchStatus("1", false, show);
    EXPECT_EQ(shown, " 0 Entries were selected.");
    SetSearchStatus("0", true, show);
    EXPECT_EQ(shown, " ");
    for (const QString& t : App().SearchStatusTexts) EXPECT_TRUE(t.isEmpty());
    SetSearchStatus("0", false, nullptr); // no status bar yet: nothing happens
    EXPECT_TRUE(ui->messages.empty());
}
