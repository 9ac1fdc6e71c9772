// The grid every list window shows, addressed the way the desk's windows have always
// addressed their FlexGrid: rows and columns counted from 0 with the fixed rows first, so
// textMatrix(0, c) is the header cell and data rows start at fixedRows(); widths and
// heights in twips (15 to a pixel); a current cell (row, col) and a selected block that
// reaches from it to (rowSel, colSel); clicked / doubleClicked / rowColChange signals for
// the windows' handlers.
//
// Row 0 of the fixed rows is shown in the table's header, so the column titles stay in
// view while the list scrolls; further fixed rows and the fixed columns are grey cells
// that cannot be selected. Users cannot edit cells. The cells live in one table model
// (texts, and looks only where set) shown by a table view, so lists of many thousand rows
// fill, sort and scroll quickly.
//
// Out-of-range cells never crash: reading gives "" (colours: an invalid QColor, sizes: 0)
// and writing does nothing. isValidCell() tells a caller beforehand.
//
// A long list need not be read whole: given a row source, the grid holds the rows read so
// far and reads the next page of the list as the user scrolls to its end. rows() and the
// cells then cover the rows read; what needs the whole list (a sort, a walk of every row)
// calls fetchAllRows() first, which sortByColumn does itself.
#pragma once
#include <QColor>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <memory>
#include <vector>

class QMouseEvent;
class QTableView;

namespace brv {

// One data row written in a batch: its cells' texts (from column 0), or, while cells is
// empty, the same texts packed (PackedCells), and, on columns 0 to lookColumns - 1, its fore
// and back colours (invalid: the default).
struct FlexGridRow {
    std::vector<QString> cells;
    QColor fore, back;
    int lookColumns = 0;
    QString packedCells;
};

class FlexGridModel;

// The rows of a long list the grid has not read yet, handed over a page at a time in the
// list's order.
class FlexGridRowSource {
public:
    virtual ~FlexGridRowSource() = default;
    // Up to `count` further rows; fewer (none at all) only once the list has ended or its
    // reading failed, which atEnd() then tells.
    virtual std::vector<FlexGridRow> nextRows(int count) = 0;
    virtual bool atEnd() const = 0;
    // How many rows the list holds beyond those handed over, as far as the source knows.
    virtual int rowsLeft() const = 0;
};

class FlexGrid : public QWidget {
    Q_OBJECT
public:
    static constexpr int TwipsPerPixel = 15;

    // A new grid has FlexGrid's shape: 2 rows, 2 columns, 1 fixed row, no fixed column.
    explicit FlexGrid(QWidget* parent = nullptr);

    // Shape. rows() counts the fixed rows and the data rows read. Growing adds empty rows or
    // columns at the end, shrinking drops them from the end; the count never goes below the
    // fixed count. Rows are added after the whole list is read (a caller that counts rows
    // before it adds reads the list first); a list cut short reads no more.
    int rows() const;
    void setRows(int n);
    int cols() const;
    void setCols(int n);
    int fixedRows() const { return m_fixedRows; }
    void setFixedRows(int n); // adds rows when there are fewer than n
    int fixedCols() const { return m_fixedCols; }
    void setFixedCols(int n); // adds columns when there are fewer than n
    bool isValidCell(int r, int c) const;

    QString textMatrix(int r, int c) const;
    void setTextMatrix(int r, int c, const QString& text);

    // The current cell is always a data cell while the grid has one (at first the first
    // data row); with none, row() and col() are 0. Setting row or col moves the current
    // cell and shrinks the selection to it; fixed or out-of-range targets are ignored.
    int row() const;
    void setRow(int r);
    int col() const;
    void setCol(int c);
    // The corner of the selected block opposite the current cell.
    int rowSel() const;
    void setRowSel(int r);
    int colSel() const;
    void setColSel(int c);
    // The cell under the mouse at its last move or click: row 0 on the header, -1 off the cells.
    int mouseRow() const { return m_mouseRow; }
    int mouseCol() const { return m_mouseCol; }
    // The first data row shown at the top of the list.
    int topRow() const;
    void setTopRow(int r);

    // Width or height 0 hides the column or row (the getter then gives 0), a positive value
    // shows it again, a negative one shows it at the default size. Twips are rounded to
    // whole pixels. Row 0's height is the header's.
    int colWidth(int c) const;
    void setColWidth(int c, int twips);
    int rowHeight(int r) const;
    void setRowHeight(int r, int twips);
    // Widens each shown column from 0 to lastColumn that is narrower than its longest text (its
    // heading and the first thousand data rows), so that a list cuts no value; never narrows one,
    // nor widens one that holds no text.
    void widenColumnsToContents(int lastColumn);
    // The same for one column.
    void widenColumnToContents(int c);
    // The width in pixels that shows every shown column whole beside the vertical scroll bar.
    int widthForColumns() const;
    // Alignment of the column's data cells.
    Qt::Alignment colAlignment(int c) const;
    void setColAlignment(int c, Qt::Alignment alignment);

    // Cell colours; an invalid colour goes back to the default, which the getters report.
    QColor cellBackColor(int r, int c) const;
    void setCellBackColor(int r, int c, const QColor& color);
    QColor cellForeColor(int r, int c) const;
    void setCellForeColor(int r, int c, const QColor& color);
    bool cellFontBold(int r, int c) const;
    void setCellFontBold(int r, int c, bool bold);
    void setRowBackColor(int r, const QColor& color);
    void setRowForeColor(int r, const QColor& color);

    // Off suspends painting while many cells change; on again repaints.
    bool redraw() const { return m_redraw; }
    void setRedraw(bool on);
    // Whether the selected cells are drawn highlighted.
    bool highLight() const { return m_highLight; }
    void setHighLight(bool on);
    // Whole rows are selected (the default) or single cells and blocks.
    bool selectionByRow() const { return m_selectionByRow; }
    void setSelectionByRow(bool on);

    // Adds a data row whose cells take the texts given, one text a cell from column 0 (cells
    // beyond the texts stay empty, texts beyond the last column are dropped), at the end (after
    // the whole list is read) or before row index; false (nothing added) when index is a fixed
    // row or past the end. A text goes into its cell as it stands: a Tab or anything else a
    // user typed in it never moves it into the next cell.
    bool addRow(const QStringList& cells, int index = -1);
    // Removes a data row; false for a fixed or out-of-range row.
    bool removeItem(int r);
    // Sorts the data rows by a column's texts, ignoring letter case, ascending; rows with
    // equal texts keep their order. Whole rows move, with their looks. The whole list is
    // read first.
    void sortByColumn(int c);
    // Puts the data rows in a new order: order[i] is the data row (counted from 0) that
    // becomes data row i. Nothing happens unless it names every data row once.
    void reorderRows(const std::vector<int>& order);
    // A cell's rectangle in the grid, in twips; empty for a cell out of range or not shown.
    QRect cellRect(int r, int c) const;

    // Replaces every data row by the rows given, in one step; with `more`, the rest of the
    // list follows from it as the user scrolls. Any earlier source goes.
    void setDataRows(std::vector<FlexGridRow> rows, std::unique_ptr<FlexGridRowSource> more = nullptr);
    // Whether the list has rows the grid has not read yet.
    bool hasMoreRows() const;
    // The data rows of the whole list: those read and those its source still holds.
    int listedRows() const;
    // Reads the list's next page (at least `count` rows where it has them); false when
    // nothing more came.
    bool fetchMoreRows(int count);
    // Reads the list until the grid holds data row `r` (a grid row) or the list ends; whether it
    // holds it.
    bool fetchRowsUpTo(int r);
    // Reads the rest of the list.
    void fetchAllRows();

    // How many data rows the visible part of the grid holds (at least one).
    int rowsOnScreen() const;
    // Paints what the grid shows now, before the event loop's next turn: a long list still
    // being read shows its first rows.
    void paintNow();

    // Empties every cell, the header included; rows, columns and colours stay.
    void clear();
    // Drops every data row.
    void clearData();

Q_SIGNALS:
    void clicked();
    void doubleClicked();
    void rowColChange();
    // The pointer moved over the cells or the header.
    void mouseMoved();
    // A mouse button was released over the cells or the header (mouseRow() tells where).
    void mouseUp(Qt::MouseButton button);

private:
    friend class FlexGridView;
    friend class FlexGridHeader;
    friend class FlexGridDelegate;
    friend class FlexGridModel;

    // A cell's looks where set, as compact as a list of many rows needs: colours as RGB
    // values with a flag each for "set"; bold -1 means the default.
    struct Look {
        QRgb fore = 0, back = 0;
        bool hasFore = false, hasBack = false;
        signed char bold = -1;
        QColor foreColor() const { return hasFore ? QColor::fromRgba(fore) : QColor(); }
        QColor backColor() const { return hasBack ? QColor::fromRgba(back) : QColor(); }
        void setFore(const QColor& c) { hasFore = c.isValid(); fore = hasFore ? c.rgba() : 0; }
        void setBack(const QColor& c) { hasBack = c.isValid(); back = hasBack ? c.rgba() : 0; }
    };
    // A row's texts in one string (PackedCells), as a list of many rows needs.
    class Cells {
    public:
        QString at(int c) const;
        void set(int c, const QString& text);
        void assign(const std::vector<QString>& texts, int columns);
        void adopt(QString packed, int columns);
        void truncate(int n);
        void clear() { m_data.clear(); }

    private:
        QString m_data;
    };
    struct Row {
        Cells cells;
        std::vector<Look> looks; // per cell; empty while no cell has a look of its own
        Look rowLook;            // the look of columns 0 to rowLookColumns - 1 while looks is empty
        quint16 rowLookColumns = 0;
        const Look* lookAt(int c) const {
            if (!looks.empty()) return &looks[size_t(c)];
            return c < rowLookColumns ? &rowLook : nullptr;
        }
    };

    int headerOffset() const { return m_fixedRows > 0 ? 1 : 0; }
    int gridRow(int tableRow) const { return tableRow + headerOffset(); }
    bool isFixedCell(int r, int c) const { return r < m_fixedRows || c < m_fixedCols; }
    bool hasDataCell() const { return rows() > m_fixedRows && cols() > m_fixedCols; }
    Look* lookOf(int r, int c, bool create);
    const Look* lookOf(int r, int c) const;
    void cellChanged(int r, int c);
    void allChanged();
    void keepCurrentCell();
    void moveCurrent(int r, int c);
    void selectFromCurrent(int toRow, int toCol);
    void showHeader();
    QColor defaultBackColor(int r, int c) const;
    QColor defaultForeColor(int r, int c) const;
    void mouseEvent(const QMouseEvent* event, bool onHeader);
    Row storedRow(FlexGridRow&& in) const;
    void appendFromSource(std::vector<FlexGridRow>&& rows);

    std::vector<Row> m_rows; // every grid row, the fixed ones first
    int m_cols = 0;
    FlexGridModel* m_model = nullptr;
    QTableView* m_table = nullptr;
    std::unique_ptr<FlexGridRowSource> m_source; // the rest of a long list, while there is one
    int m_fixedRows = 1;
    int m_fixedCols = 0;
    std::vector<Qt::Alignment> m_colAlignment;
    bool m_headerHidden = false; // row 0 given height 0
    bool m_redraw = true;
    bool m_changedWhileOff = false;
    bool m_highLight = true;
    bool m_selectionByRow = true;
    int m_mouseRow = -1;
    int m_mouseCol = -1;
    bool m_clickPending = false;
};

} // namespace brv
