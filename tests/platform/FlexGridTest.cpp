// The list grid: FlexGrid row and column numbering with the header as row 0, shape changes
// that keep the text, tolerant out-of-range access, hidden columns and rows, rows added and
// removed, the current cell and selection, cell looks, suspended painting and mouse clicks.
#include "platform/FlexGrid.h"

#include <QSet>

#include <QApplication>
#include <QFontMetrics>
#include <QHeaderView>
#include <QMouseEvent>
#include <QTableView>
#include <climits>
#include <gtest/gtest.h>

using namespace brv;

namespace {

// A grid of the given shape whose every cell holds "r,c".
void fill(FlexGrid& g, int rows, int cols) {
    g.setCols(cols);
    g.setRows(rows);
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < cols; ++c) g.setTextMatrix(r, c, QString("%1,%2").arg(r).arg(c));
}

// Every cell's text, row by row, cells joined by "|".
QStringList texts(const FlexGrid& g) {
    QStringList out;
    for (int r = 0; r < g.rows(); ++r) {
        QStringList cells;
        for (int c = 0; c < g.cols(); ++c) cells << g.textMatrix(r, c);
        out << cells.join('|');
    }
    return out;
}

QTableView* tableOf(FlexGrid& g) { return g.findChild<QTableView*>(); }
QModelIndex at(QTableView* table, int tableRow, int c) { return table->model()->index(tableRow, c); }

} // namespace

TEST(FlexGridShape, StartsAsFlexGridDoes) {
    FlexGrid g;
    EXPECT_EQ(g.rows(), 2);
    EXPECT_EQ(g.cols(), 2);
    EXPECT_EQ(g.fixedRows(), 1);
    EXPECT_EQ(g.fixedCols(), 0);
    EXPECT_EQ(g.row(), 1); // the first data row is current
    EXPECT_EQ(g.col(), 0);
}

TEST(FlexGridShape, GrowingAndShrinkingKeepTheText) {
    FlexGrid g;
    fill(g, 4, 3);
    g.setRows(6);
    g.setCols(4);
    EXPECT_EQ(texts(g), (QStringList{"0,0|0,1|0,2|", "1,0|1,1|1,2|", "2,0|2,1|2,2|", "3,0|3,1|3,2|", "|||", "|||"}));
    g.setRows(3);
    g.setCols(2);
    EXPECT_EQ(texts(g), (QStringList{"0,0|0,1", "1,0|1,1", "2,0|2,1"}));
    // Never below the fixed rows and columns: the header survives.
    g.setFixedCols(1);
    g.setRows(0);
    g.setCols(0);
    EXPECT_EQ(g.rows(), 1);
    EXPECT_EQ(g.cols(), 1);
    EXPECT_EQ(g.textMatrix(0, 0), "0,0");
    // Cells added after a shrink are new and empty.
    g.setRows(2);
    g.setCols(2);
    EXPECT_EQ(texts(g), (QStringList{"0,0|", "|"}));
}

TEST(FlexGridShape, HeaderRowStaysRowZeroWhateverTheFixedRows) {
    FlexGrid g;
    fill(g, 4, 2);
    QTableView* table = tableOf(g);
    ASSERT_TRUE(table);
    // Row 0 is shown in the table's header, so it stays in view while the list scrolls.
    EXPECT_EQ(table->model()->headerData(1, Qt::Horizontal).toString(), "0,1");
    EXPECT_EQ(table->model()->rowCount(), 3);

    const QStringList before = texts(g);
    for (int fixed : {0, 2, 1, 0, 3}) {
        g.setFixedRows(fixed);
        EXPECT_EQ(g.fixedRows(), fixed);
        EXPECT_EQ(texts(g), before) << "fixed rows " << fixed;
        EXPECT_GE(g.row(), fixed) << "the current row left the data rows at fixed rows " << fixed;
    }
    // More fixed rows than rows adds rows.
    g.setFixedRows(6);
    EXPECT_EQ(g.rows(), 6);
    EXPECT_EQ(g.textMatrix(3, 1), "3,1");
}

TEST(FlexGridText, RoundTripIncludingTheHeader) {
    FlexGrid g;
    g.setCols(3);
    g.setRows(3);
    g.setTextMatrix(0, 2, "Guest");
    g.setTextMatrix(2, 2, "Mrs Ashdown");
    g.setTextMatrix(1, 0, "");
    EXPECT_EQ(g.textMatrix(0, 2), "Guest");
    EXPECT_EQ(g.textMatrix(2, 2), "Mrs Ashdown");
    EXPECT_EQ(g.textMatrix(1, 2), "");
}

TEST(FlexGridText, OutOfRangeCellsAreHarmless) {
    FlexGrid g;
    fill(g, 3, 2);
    const QStringList before = texts(g);
    const struct { int r, c; } outside[] = {{-1, 0}, {0, -1}, {3, 0}, {0, 2}, {3, 2}, {INT_MAX, 0}, {0, INT_MIN}};
    for (const auto& p : outside) {
        SCOPED_TRACE(testing::Message() << p.r << "," << p.c);
        EXPECT_FALSE(g.isValidCell(p.r, p.c));
        g.setTextMatrix(p.r, p.c, "x");
        g.setCellBackColor(p.r, p.c, Qt::red);
        g.setCellForeColor(p.r, p.c, Qt::red);
        g.setCellFontBold(p.r, p.c, true);
        EXPECT_EQ(g.textMatrix(p.r, p.c), "");
        EXPECT_FALSE(g.cellBackColor(p.r, p.c).isValid());
        EXPECT_FALSE(g.cellForeColor(p.r, p.c).isValid());
        EXPECT_FALSE(g.cellFontBold(p.r, p.c));
    }
    for (int bad : {-1, 2, INT_MAX}) {
        g.setColWidth(bad, 900);
        g.setColAlignment(bad, Qt::AlignRight);
        EXPECT_EQ(g.colWidth(bad), 0);
    }
    for (int bad : {-1, 3}) {
        g.setRowHeight(bad, 0);
        g.setRowBackColor(bad, Qt::red);
        EXPECT_EQ(g.rowHeight(bad), 0);
    }
    EXPECT_TRUE(g.isValidCell(2, 1));
    EXPECT_EQ(texts(g), before);
    EXPECT_EQ(g.rows(), 3);
    EXPECT_EQ(g.cols(), 2);
}

TEST(FlexGridSizes, ColumnWidthZeroHidesAndPositiveShows) {
    FlexGrid g;
    g.setCols(3);
    QTableView* table = tableOf(g);
    const struct { int twips; int expected; } widths[] = {
        {1500, 1500}, // 100 pixels
        {150, 150},   // narrow columns are kept narrow
        {1000, 1005}, // rounded to whole pixels
        {5, 15},      // a positive width never hides
    };
    for (const auto& w : widths) {
        g.setColWidth(1, 0);
        EXPECT_EQ(g.colWidth(1), 0);
        EXPECT_TRUE(table->isColumnHidden(1));
        g.setColWidth(1, w.twips);
        EXPECT_FALSE(table->isColumnHidden(1)) << w.twips;
        EXPECT_EQ(g.colWidth(1), w.expected) << w.twips;
    }
    EXPECT_GT(g.colWidth(0), 0);
    EXPECT_GT(g.colWidth(2), 0);
}

TEST(FlexGridSizes, RowHeightZeroHidesDataAndHeaderRows) {
    FlexGrid g;
    g.setRows(3);
    QTableView* table = tableOf(g);
    g.setRowHeight(2, 0);
    EXPECT_EQ(g.rowHeight(2), 0);
    EXPECT_TRUE(table->isRowHidden(1));
    g.setRowHeight(2, 450);
    EXPECT_EQ(g.rowHeight(2), 450);
    EXPECT_FALSE(table->isRowHidden(1));

    g.setRowHeight(0, 0);
    EXPECT_EQ(g.rowHeight(0), 0);
    EXPECT_TRUE(table->horizontalHeader()->isHidden());
    g.setRowHeight(0, 300);
    EXPECT_EQ(g.rowHeight(0), 300);
    EXPECT_FALSE(table->horizontalHeader()->isHidden());
}

TEST(FlexGridItems, AddRowSetsCellsOneByOneAppendsAndInserts) {
    FlexGrid g;
    g.setCols(3);
    g.clearData();
    EXPECT_TRUE(g.addRow({"1", "Smith", "Room 12"}));
    EXPECT_TRUE(g.addRow({"3", "Jones"}));                  // missing cells stay empty
    EXPECT_TRUE(g.addRow({"2", "Brown", "", "extra"}, 2));  // extra texts are dropped, empty ones kept
    EXPECT_TRUE(g.addRow({"4"}, g.rows()));                 // index rows() appends
    EXPECT_EQ(texts(g), (QStringList{"||", "1|Smith|Room 12", "2|Brown|", "3|Jones|", "4||"}));
    // The header and places past the end are refused and change nothing.
    for (int bad : {0, 6, -2}) EXPECT_FALSE(g.addRow({"x"}, bad)) << bad;
    EXPECT_EQ(g.rows(), 5);
    // A text holding Tabs stays in its own cell whole: the key in the last cell keeps its place.
    EXPECT_TRUE(g.addRow({"Closed\t\t1", "", "7"}));
    EXPECT_EQ(g.textMatrix(5, 0), "Closed\t\t1");
    EXPECT_EQ(g.textMatrix(5, 1), "");
    EXPECT_EQ(g.textMatrix(5, 2), "7");
}

TEST(FlexGridItems, RemoveItemClearAndClearData) {
    FlexGrid g;
    fill(g, 4, 2);
    g.setCellBackColor(2, 1, Qt::yellow);
    EXPECT_FALSE(g.removeItem(0));
    EXPECT_FALSE(g.removeItem(4));
    EXPECT_TRUE(g.removeItem(1));
    EXPECT_EQ(texts(g), (QStringList{"0,0|0,1", "2,0|2,1", "3,0|3,1"}));
    EXPECT_EQ(g.cellBackColor(1, 1), QColor(Qt::yellow)); // the row's looks moved up with it

    g.clear();
    EXPECT_EQ(texts(g), (QStringList{"|", "|", "|"}));
    EXPECT_EQ(g.cellBackColor(1, 1), QColor(Qt::yellow));

    g.setTextMatrix(0, 0, "ID");
    g.clearData();
    EXPECT_EQ(g.rows(), 1);
    EXPECT_EQ(g.textMatrix(0, 0), "ID");
    // The last data row can go too.
    g.addRow({"7"});
    EXPECT_TRUE(g.removeItem(1));
    EXPECT_EQ(g.rows(), 1);
}

TEST(FlexGridCurrent, RowColAndSelection) {
    FlexGrid g;
    fill(g, 6, 3);
    g.setSelectionByRow(false);
    int changes = 0;
    QObject::connect(&g, &FlexGrid::rowColChange, [&] { ++changes; });

    g.setRow(3);
    g.setCol(2);
    EXPECT_EQ(g.row(), 3);
    EXPECT_EQ(g.col(), 2);
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(g.rowSel(), 3);
    EXPECT_EQ(g.colSel(), 2);

    g.setRowSel(5);
    g.setColSel(1);
    EXPECT_EQ(g.row(), 3); // the current cell stays where the block starts
    EXPECT_EQ(g.rowSel(), 5);
    EXPECT_EQ(g.colSel(), 1);
    g.setRowSel(1); // the block may reach upwards
    EXPECT_EQ(g.rowSel(), 1);
    EXPECT_EQ(g.colSel(), 1);

    g.setRow(4); // moving the current cell shrinks the block to it
    EXPECT_EQ(g.rowSel(), 4);
    EXPECT_EQ(g.colSel(), 2);

    // Fixed and out-of-range targets are ignored.
    for (int bad : {0, -1, 6}) {
        g.setRow(bad);
        g.setRowSel(bad);
    }
    g.setCol(3);
    EXPECT_EQ(g.row(), 4);
    EXPECT_EQ(g.rowSel(), 4);
    EXPECT_EQ(g.col(), 2);
}

TEST(FlexGridCurrent, FollowsRowsAddedAndRemoved) {
    FlexGrid g;
    fill(g, 4, 2);
    g.setRow(3);
    g.removeItem(3);
    EXPECT_EQ(g.row(), 2);
    EXPECT_EQ(g.rowSel(), 2);
    g.clearData();
    EXPECT_LT(g.row(), g.fixedRows()); // no data row to be on
    EXPECT_EQ(g.textMatrix(g.row(), 5), "");
    g.addRow({"a", "b"});
    EXPECT_EQ(g.row(), 1);
    g.setFixedRows(2); // row 1 turns into a header row; the current cell moves off it
    g.addRow({"c", "d"});
    EXPECT_EQ(g.row(), 2);
}

TEST(FlexGridCurrent, WholeRowSelection) {
    FlexGrid g;
    fill(g, 6, 3);
    ASSERT_TRUE(g.selectionByRow());
    g.setRow(2);
    g.setRowSel(4);
    QTableView* table = tableOf(g);
    for (int tr = 0; tr < table->model()->rowCount(); ++tr) {
        const int r = tr + 1;
        for (int c = 0; c < 3; ++c)
            EXPECT_EQ(table->selectionModel()->isSelected(at(table, tr, c)), r >= 2 && r <= 4) << r << "," << c;
    }
    EXPECT_EQ(g.rowSel(), 4);
}

TEST(FlexGridLooks, CellColoursAndBoldReadBack) {
    FlexGrid g;
    fill(g, 4, 3);
    const QColor base = g.cellBackColor(2, 0);
    const QColor text = g.cellForeColor(2, 0);
    EXPECT_TRUE(base.isValid());
    EXPECT_NE(g.cellBackColor(0, 0), QColor()); // the header has a colour of its own

    g.setCellBackColor(1, 2, QColor(0x12, 0x34, 0x56));
    g.setCellForeColor(0, 1, Qt::darkRed);
    g.setCellFontBold(3, 1, true);
    EXPECT_EQ(g.cellBackColor(1, 2), QColor(0x12, 0x34, 0x56));
    EXPECT_EQ(g.cellForeColor(0, 1), QColor(Qt::darkRed));
    EXPECT_TRUE(g.cellFontBold(3, 1));
    EXPECT_FALSE(g.cellFontBold(3, 0));
    g.setCellFontBold(3, 1, false);
    EXPECT_FALSE(g.cellFontBold(3, 1));

    g.setRowBackColor(2, Qt::yellow);
    g.setRowForeColor(2, Qt::blue);
    for (int c = 0; c < 3; ++c) {
        EXPECT_EQ(g.cellBackColor(2, c), QColor(Qt::yellow)) << c;
        EXPECT_EQ(g.cellForeColor(2, c), QColor(Qt::blue)) << c;
        EXPECT_EQ(g.cellBackColor(3, c), base) << c;
    }
    // An invalid colour puts the default back.
    g.setRowBackColor(2, QColor());
    g.setCellForeColor(2, 1, QColor());
    EXPECT_EQ(g.cellBackColor(2, 1), base);
    EXPECT_EQ(g.cellForeColor(2, 1), text);
    // Colours stay with their cells when the fixed columns change.
    g.setCellBackColor(2, 0, Qt::green);
    g.setFixedCols(1);
    g.setFixedCols(0);
    EXPECT_EQ(g.cellBackColor(2, 0), QColor(Qt::green));
}

TEST(FlexGridLooks, ColumnAlignmentAppliesToNewRowsToo) {
    FlexGrid g;
    fill(g, 3, 2);
    g.setColAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
    g.addRow({"a", "1.50"});
    QTableView* table = tableOf(g);
    for (int tr = 0; tr < table->model()->rowCount(); ++tr)
        EXPECT_EQ(at(table, tr, 1).data(Qt::TextAlignmentRole).value<Qt::Alignment>(),
                  Qt::AlignRight | Qt::AlignVCenter) << tr;
    EXPECT_EQ(g.colAlignment(1), Qt::AlignRight | Qt::AlignVCenter);
}

TEST(FlexGridLooks, RedrawOffSuspendsPaintingButKeepsChanges) {
    QWidget window;
    auto* g = new FlexGrid(&window);
    fill(*g, 3, 2);
    g->setRedraw(false);
    EXPECT_FALSE(g->redraw());
    EXPECT_FALSE(tableOf(*g)->viewport()->updatesEnabled());
    for (int i = 0; i < 50; ++i) g->addRow({QString::number(i), "x"});
    g->setTextMatrix(1, 1, "changed");
    g->setRedraw(false); // twice off, once on: on
    g->setRedraw(true);
    EXPECT_TRUE(g->redraw());
    EXPECT_TRUE(tableOf(*g)->viewport()->updatesEnabled());
    EXPECT_TRUE(window.updatesEnabled());
    EXPECT_EQ(g->rows(), 53);
    EXPECT_EQ(g->textMatrix(1, 1), "changed");
}

TEST(FlexGridRows, SortReorderAndBatchMoveWholeRows) {
    FlexGrid g;
    g.setCols(2);
    std::vector<FlexGridRow> rows;
    for (const char* name : {"beta", "Alpha", "alpha", "Gamma"}) rows.push_back({{name, QString(name) + "!"}, Qt::red, Qt::yellow, 1});
    rows[1].fore = QColor();
    rows[1].back = QColor(); // no looks: the defaults
    g.setDataRows(std::move(rows));
    EXPECT_EQ(g.rows(), 5);
    EXPECT_EQ(g.row(), 1);
    EXPECT_EQ(g.cellBackColor(1, 0), QColor(Qt::yellow));
    EXPECT_EQ(g.cellBackColor(1, 1), g.cellBackColor(2, 0)); // looks only on the columns asked
    EXPECT_EQ(g.cellForeColor(1, 0), QColor(Qt::red));

    g.sortByColumn(0); // letter case ignored; equal texts keep their order
    EXPECT_EQ(texts(g), (QStringList{"|", "Alpha|Alpha!", "alpha|alpha!", "beta|beta!", "Gamma|Gamma!"}));
    EXPECT_EQ(g.cellBackColor(3, 0), QColor(Qt::yellow)); // the looks went with "beta"
    EXPECT_EQ(g.cellBackColor(1, 0), g.cellBackColor(1, 1));

    g.reorderRows({3, 2, 1, 1}); // not every row once: nothing moves
    g.reorderRows({0, 1, 2});
    EXPECT_EQ(g.textMatrix(1, 0), "Alpha");
    g.reorderRows({3, 2, 1, 0});
    EXPECT_EQ(texts(g), (QStringList{"|", "Gamma|Gamma!", "beta|beta!", "alpha|alpha!", "Alpha|Alpha!"}));
    g.setDataRows({});
    EXPECT_EQ(g.rows(), 1);
    EXPECT_EQ(g.row(), 0);
}

// The grid shown, for tests that need real geometry.
class FlexGridShown : public ::testing::Test {
protected:
    FlexGrid g;
    QTableView* table = nullptr;
    void SetUp() override {
        fill(g, 40, 3);
        g.resize(300, 200);
        g.show();
        QApplication::processEvents();
        table = tableOf(g);
    }
    void send(QWidget* target, QEvent::Type type, QPoint pos) {
        QMouseEvent e(type, pos, target->mapToGlobal(pos), Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &e);
    }
    void click(QWidget* target, QPoint pos) {
        send(target, QEvent::MouseButtonPress, pos);
        send(target, QEvent::MouseButtonRelease, pos);
    }
    QPoint cellCentre(int r, int c) { return table->visualRect(at(table, r - 1, c)).center(); }
};

TEST_F(FlexGridShown, ClickingCellsAndHeader) {
    int clicks = 0, doubles = 0, changes = 0, rowAtClick = -1;
    QObject::connect(&g, &FlexGrid::clicked, [&] { ++clicks; rowAtClick = g.row(); });
    QObject::connect(&g, &FlexGrid::doubleClicked, [&] { ++doubles; });
    QObject::connect(&g, &FlexGrid::rowColChange, [&] { ++changes; });

    click(table->viewport(), cellCentre(3, 1));
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(rowAtClick, 3); // the handler already sees the clicked row
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(g.mouseRow(), 3);
    EXPECT_EQ(g.mouseCol(), 1);

    QHeaderView* header = table->horizontalHeader();
    click(header->viewport(), QPoint(header->sectionViewportPosition(2) + 5, header->height() / 2));
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(g.mouseRow(), 0);
    EXPECT_EQ(g.mouseCol(), 2);
    EXPECT_EQ(g.row(), 3); // clicking the header does not move the current row

}

TEST_F(FlexGridShown, DoubleClickIsOneClickAndOneDoubleClick) {
    g.setFixedCols(1);
    // A data cell, and a fixed cell, which the table treats as a fresh press.
    const struct { int r, c; } places[] = {{2, 1}, {3, 0}};
    for (const auto& place : places) {
        SCOPED_TRACE(testing::Message() << place.r << "," << place.c);
        int clicks = 0, doubles = 0;
        QObject counting; // the connections end with it
        QObject::connect(&g, &FlexGrid::clicked, &counting, [&] { ++clicks; });
        QObject::connect(&g, &FlexGrid::doubleClicked, &counting, [&] { ++doubles; });
        // Press, release, double-click, release.
        const QPoint p = cellCentre(place.r, place.c);
        click(table->viewport(), p);
        send(table->viewport(), QEvent::MouseButtonDblClick, p);
        send(table->viewport(), QEvent::MouseButtonRelease, p);
        EXPECT_EQ(clicks, 1);
        EXPECT_EQ(doubles, 1);
        EXPECT_EQ(g.mouseRow(), place.r);
    }
    EXPECT_EQ(g.row(), 2);
}

TEST_F(FlexGridShown, TopRowScrollsTheList) {
    EXPECT_EQ(g.topRow(), 1);
    g.setTopRow(20);
    EXPECT_EQ(g.topRow(), 20);
    g.setTopRow(0); // a fixed row: ignored
    EXPECT_EQ(g.topRow(), 20);
    g.setTopRow(1);
    EXPECT_EQ(g.topRow(), 1);
}

TEST_F(FlexGridShown, HighLightOffShowsTheRowsOwnColourAndFixedCellsAreNotGreyedOut) {
    g.setFixedCols(1);
    g.setRowBackColor(2, Qt::yellow);
    g.setRow(2);
    const auto image = [&] { return g.grab().toImage(); };
    const auto inGrid = [&](QPoint viewportPoint) { return table->viewport()->mapTo(&g, viewportPoint); };
    // A point of row 2 away from the current cell's focus frame and from the text.
    const QRect cell = table->visualRect(at(table, 1, 2));
    const QPoint blank = inGrid(QPoint(cell.left() + 40, cell.center().y()));

    EXPECT_NE(QColor(image().pixel(blank)), QColor(Qt::yellow)); // selected, so highlighted
    g.setHighLight(false);
    EXPECT_EQ(QColor(image().pixel(blank)), QColor(Qt::yellow));
    // A selected row without a colour of its own shows the plain cell colour.
    g.setRow(3);
    const QRect plain = table->visualRect(at(table, 2, 2));
    EXPECT_EQ(QColor(image().pixel(inGrid(QPoint(plain.left() + 40, plain.center().y())))), g.cellBackColor(3, 2));

    // A fixed cell has the grey it reports and text as dark as the data's.
    const QRect fixed = table->visualRect(at(table, 3, 0));
    const QImage shot = image();
    EXPECT_EQ(QColor(shot.pixel(inGrid(QPoint(fixed.right() - 3, fixed.center().y())))), g.cellBackColor(4, 0));
    int darkest = 255;
    for (int x = fixed.left() + 1; x < fixed.right(); ++x)
        for (int y = fixed.top() + 1; y < fixed.bottom(); ++y)
            darkest = std::min(darkest, qGray(shot.pixel(inGrid(QPoint(x, y)))));
    EXPECT_LT(darkest, 100);
}

// A mark written in its cell's background colour stays unseen when its row is selected.
TEST_F(FlexGridShown, AMarkInTheBackgroundColourStaysUnseenWhenSelected) {
    g.setTextMatrix(2, 1, "ZZZ");
    g.setCellForeColor(2, 1, g.cellBackColor(2, 1));
    g.setTextMatrix(2, 2, "ZZZ");
    const auto colours = [&](int c) {
        const QImage shot = g.grab().toImage();
        const QRect cell = table->visualRect(at(table, 1, c)).adjusted(3, 3, -3, -3);
        QSet<QRgb> seen;
        for (int x = cell.left(); x <= cell.right(); ++x)
            for (int y = cell.top(); y <= cell.bottom(); ++y) seen.insert(shot.pixel(table->viewport()->mapTo(&g, QPoint(x, y))));
        return seen.size();
    };
    g.setRow(2);
    g.setCol(0);
    g.setColSel(2);
    EXPECT_EQ(colours(1), 1);
    EXPECT_GT(colours(2), 1); // an ordinary cell of the same row still shows its text
}

// A list widens the columns that would cut a value and leaves the others as they were.
TEST(FlexGridSizes, ColumnsWidenToTheirLongestText) {
    FlexGrid g;
    g.setCols(5);
    g.setRows(3);
    const QStringList heads{"Group Name", "Arrival Date", "Wide", "", "Hidden"};
    for (int c = 0; c < 5; ++c) g.setTextMatrix(0, c, heads[c]);
    g.setTextMatrix(1, 0, "Nordic Dental Congress of the North");
    g.setTextMatrix(2, 1, "20 Dec 2026");
    g.setTextMatrix(1, 4, "a long value in a hidden column");
    const int widths[] = {600, 600, 6000, 240, 0};
    for (int c = 0; c < 5; ++c) g.setColWidth(c, widths[c]);
    g.widenColumnsToContents(4);
    const QFontMetrics fm = g.findChild<QTableView*>()->fontMetrics();
    EXPECT_GT(g.colWidth(0), fm.horizontalAdvance("Nordic Dental Congress of the North") * FlexGrid::TwipsPerPixel);
    EXPECT_GT(g.colWidth(1), fm.horizontalAdvance("20 Dec 2026") * FlexGrid::TwipsPerPixel);
    EXPECT_EQ(g.colWidth(2), 6000);  // never narrowed
    EXPECT_EQ(g.colWidth(3), 240);   // no text: as it was
    EXPECT_EQ(g.colWidth(4), 0);     // hidden stays hidden
    // Columns past the last one named are left alone.
    g.setColWidth(0, 600);
    g.widenColumnsToContents(-1);
    EXPECT_EQ(g.colWidth(0), 600);
}
