// The list colours kept in the key/value settings, the alternating row colours and the main
// window's list status text.
#include "common/modCommon.h"

#include "app/AppState.h"
#include "app/GridColors.h"
#include "app/OptionState.h"
#include "app/UserState.h"
#include "platform/FlexGrid.h"
#include "platform/Vb.h"
#include "support/DeskFixture.h"

#include <gtest/gtest.h>

using namespace brv;

namespace {

// A grid with a header row and one data row per entry, cells split at "|".
void fill(FlexGrid& g, const QStringList& rows) {
    // The first row fixes the number of columns, and the loop below reads that many cells from
    // each row, so a later row needs at least as many parts as the first; extra parts are dropped.
    // An empty list still gives one column, because splitting an empty string yields one empty
    // part.
    const int cols = int(rows.value(0).split('|').size());
    g.setCols(cols);
    // One row more than the entries, since row 0 holds the headings H0, H1 and so on; entry r
    // therefore lands in grid row r + 1.
    g.setRows(1 + int(rows.size()));
    for (int c = 0; c < cols; ++c) g.setTextMatrix(0, c, QString("H%1").arg(c));
    for (int r = 0; r < rows.size(); ++r) {
        const QStringList cells = rows[r].split('|');
        for (int c = 0; c < cols; ++c) g.setTextMatrix(r + 1, c, cells[c]);
    }
}

} // namespace

class GridColorsTest : public test::DeskFixture {};

TEST_F(GridColorsTest, AnEmptyTableGivesTheDefaults) {
    // Both fields are moved off their defaults first, so the checks show that loading from an
    // empty table assigns the defaults (77 goes back to 1, false to true) and does not merely
    // leave the fields alone.
    App().Options.GridColors.CompleteForeColor = 77;
    App().Options.GridColors.UseGridAltColor = false;
    LoadGridColors();
    const GridColorSet defaults;
    const GridColorSet& c = App().Options.GridColors;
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
    GridColorSet& c = App().Options.GridColors;
    // A zero goes into a text colour, a row background and an alternating colour. Only the row
    // background is turned into 1; the other two stay 0.
    c.CompleteForeColor = 0;
    c.PendingBackColor = 0;
    c.GridSearchAltColor1 = 0;
    c.OnHoldForeColor = 123456;
    c.UseGridAltColor = false;
    SaveGridColors();
    // The change from 0 to 1 is made in the live options as well as in the stored value, which is
    // why it shows through the reference before anything is loaded again.
    EXPECT_EQ(c.PendingBackColor, 1);
    EXPECT_EQ(c.GridSearchAltColor1, 0);
    EXPECT_EQ(storedSetting(setting::PendingBackColor).toString(), "1");
    EXPECT_EQ(storedSetting(setting::CompleteForeColor).toString(), "0");
    EXPECT_EQ(storedSetting(setting::OnHoldForeColor).toString(), "123456");
    EXPECT_EQ(storedSetting(setting::UseGridAltColor).toString(), "False");
    // Saving writes a row for each of the fifteen settings, including those this test never
    // touched.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM BvSettings").toInt(), 15);

    // Dropping the state in memory forces the values below to come from the database. The
    // connection is assigned again before the load, and the options are reached through App()
    // again, not through the earlier reference.
    ResetAppState();
    App().MainConnection = testDb->connect();
    LoadGridColors();
    EXPECT_EQ(App().Options.GridColors.CompleteForeColor, 0);
    EXPECT_EQ(App().Options.GridColors.PendingBackColor, 1);
    EXPECT_EQ(App().Options.GridColors.OnHoldForeColor, 123456);
    EXPECT_FALSE(App().Options.GridColors.UseGridAltColor);
    EXPECT_TRUE(ui->messages.empty());
}

TEST_F(GridColorsTest, AFailedSaveShowsOneBoxAndKeepsTheStoredColours) {
    // The stored 4 and the 99 in memory differ, so a save that kept its first keys despite the
    // later failure would show up as 99.
    setSetting(setting::CompleteForeColor, "4");
    App().Options.GridColors.CompleteForeColor = 99;
    App().Options.GridColors.OnHoldBackColor = 0;
    // A key that the database refuses, part-way through the fifteen.
    const QLatin1String refused(setting::OnHoldBackColor.key);
    // Both branches refuse the insert of one key and let the others through. SQLite takes the
    // condition and the RAISE inside the trigger itself; the other branch needs a trigger function
    // first, which the trigger then calls.
    if (test::TestDb::engine() == db::Engine::SQLite) {
        execute(QStringLiteral("CREATE TRIGGER RefuseOnHold BEFORE INSERT ON BvSettings WHEN NEW.Key = '%1' "
                               "BEGIN SELECT RAISE(ABORT, 'refused'); END")
                    .arg(refused));
    } else {
        execute(QStringLiteral("CREATE FUNCTION RefuseOnHold() RETURNS trigger AS $$ BEGIN IF NEW.Key = '%1' THEN "
                               "RAISE EXCEPTION 'refused'; END IF; RETURN NEW; END $$ LANGUAGE plpgsql")
                    .arg(refused));
        execute("CREATE TRIGGER RefuseOnHold BEFORE INSERT ON BvSettings FOR EACH ROW EXECUTE FUNCTION RefuseOnHold()");
    }
    SaveGridColors();
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_TRUE(ui->last().text.startsWith("Error "));
    // Only the start and the end of the text are compared, because the error number and wording in
    // between come from the database engine.
    EXPECT_TRUE(ui->last().text.endsWith("\nProcedure: SaveGridColors of Module modCommon"));
    EXPECT_EQ(ui->last().style, 0);
    EXPECT_EQ(storedSetting(setting::CompleteForeColor).toString(), "4") << "the keys before it are not saved either";
    // An invalid value means that the key has no row at all, so nothing after the refused key was
    // stored either.
    EXPECT_FALSE(storedSetting(setting::UseGridAltColor).isValid());
    // The 0 became 1 in memory although the save failed: undoing the stored changes does not undo
    // that adjustment.
    EXPECT_EQ(App().Options.GridColors.OnHoldBackColor, 1);

    // Without a connection: still one box, this procedure's.
    ui->messages.clear();
    App().MainConnection.reset();
    SaveGridColors();
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_TRUE(ui->last().text.endsWith("\nProcedure: SaveGridColors of Module modCommon"));
}

TEST_F(GridColorsTest, AValueThatIsNoNumberStopsTheLoad) {
    // The settings are read in a fixed order, and these three lie before, at and after the stop.
    // 222 is taken over, "red" raises the type mismatch, and 333 is never reached, so the 5 set
    // below survives. Values loaded before the error are kept.
    setSetting(setting::CompleteBackColor, "222");
    setSetting(setting::IncompleteForeColor, "red");
    setSetting(setting::PendingForeColor, "333");
    App().Options.GridColors.PendingForeColor = 5;
    LoadGridColors();
    EXPECT_EQ(App().Options.GridColors.CompleteBackColor, 222);
    EXPECT_EQ(App().Options.GridColors.PendingForeColor, 5);
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_EQ(ui->last().text, "Error 13 (Type mismatch)\nProcedure: LoadGridColors of Module modCommon");
}

TEST_F(GridColorsTest, RedrawRowColorsAlternatesAndEndsOnTheLastRow) {
    FlexGrid g;
    fill(g, {"a|1|x", "b|2|y", "c|3|z"});
    App().Options.GridColors.GridSearchAltColor1 = 12648447;
    App().Options.GridColors.GridSearchAltColor2 = 255;
    RedrawRowColors(g);
    for (int c = 0; c < 3; ++c) {
        // Data rows start with the second colour: rows 1 and 3 get 255 and row 2 gets 12648447.
        // The heading in row 0 is not part of the pattern.
        EXPECT_EQ(g.cellBackColor(1, c), vb::colorFromNumber(255));
        EXPECT_EQ(g.cellBackColor(2, c), vb::colorFromNumber(12648447));
        EXPECT_EQ(g.cellBackColor(3, c), vb::colorFromNumber(255));
    }
    // Painting moves the grid's current cell, so its final place is part of the result: the last
    // row, selected from column 0 to the last column, with drawing switched on again.
    EXPECT_EQ(g.row(), 3);
    EXPECT_EQ(g.col(), 0);
    EXPECT_EQ(g.colSel(), 2);
    EXPECT_TRUE(g.redraw());
}

TEST_F(GridColorsTest, TheLogbookListFollowsUseGridAltColor) {
    FlexGrid g;
    fill(g, {"a|1", "b|2", "c|3"});
    // Starting on row 1 makes the later move to row 3 visible.
    g.setRow(1);
    const QColor before = g.cellBackColor(2, 1);
    App().Options.GridColors.UseGridAltColor = false;
    App().Options.GridColors.GridSearchAltColor1 = 255;
    // The second argument marks the grid as the logbook list, which obeys UseGridAltColor. With
    // the option off the cells keep their colour, yet the selection still moves to the last row.
    RedrawRowColors(g, true);
    EXPECT_EQ(g.cellBackColor(2, 1), before);
    EXPECT_EQ(g.row(), 3);
    EXPECT_EQ(g.colSel(), 1);
    App().Options.GridColors.UseGridAltColor = true;
    RedrawRowColors(g, true);
    EXPECT_EQ(g.cellBackColor(2, 1), vb::colorFromNumber(255));

    // The main window's logbook list is known by its name too; its other lists always paint.
    App().Options.GridColors.UseGridAltColor = false;
    App().Options.GridColors.GridSearchAltColor1 = 65280;
    for (const char* name : {"grdSearch(2)", "grdSearch(0)", "grdItems"}) {
        FlexGrid named;
        // The name is set before the redraw because here the second argument is left out and the
        // name alone decides. Of the three, only "grdSearch(2)" stays plain; the other two get
        // 65280 in row 2 even with the option off.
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
    // This start value tells a callback that was never called from one that was given a blank
    // text.
    QString shown = "unset";
    const auto show = [&](const QString& t) { shown = t; };
    SetSearchStatus("3", false, show, App().User);
    EXPECT_EQ(shown, " ");
    SetSearchStatus("2", false, show, App().User);
    EXPECT_EQ(shown, " 0 Entries were selected.");
    // List numbers are not positions in this array: "0" shows the first text, but "5" shows the
    // fourth. A list whose text is empty, such as "1", falls back to the line with 0 entries,
    // while "3" showed just a blank above.
    App().User.SearchStatusTexts = {"12 Entries were selected", "", "", "1,204 Entries were selected"};
    SetSearchStatus("0", false, show, App().User);
    EXPECT_EQ(shown, "12 Entries were selected");
    SetSearchStatus("5", false, show, App().User);
    EXPECT_EQ(shown, "1,204 Entries were selected");
    SetSearchStatus("1", false, show, App().User);
    EXPECT_EQ(shown, " 0 Entries were selected.");
    // Passing true clears the texts of all the lists, not just that of list "0", and blanks the
    // status line.
    SetSearchStatus("0", true, show, App().User);
    EXPECT_EQ(shown, " ");
    for (const QString& t : App().User.SearchStatusTexts) EXPECT_TRUE(t.isEmpty());
    SetSearchStatus("0", false, nullptr, App().User); // no status bar yet: nothing happens
    EXPECT_TRUE(ui->messages.empty());
}
