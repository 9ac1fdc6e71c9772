/*
 * Shows rows of text cells in a QTableView and lets callers address them by grid row and in twips,
 * where the view counts table rows and pixels. The cells live in m_rows, which the model reads in
 * place; rows and columns are added or removed through the model, so that Qt's begin and end
 * notices enclose the change. While there are fixed rows the header draws grid row 0, and
 * headerOffset() is the difference between the two row counts. A long list can keep a source that
 * supplies further rows as the view scrolls, and work that needs the whole list, such as sorting,
 * reads the rest first. With redraw off, changes to cells are only noted, and the view hears of
 * them together when it comes on again.
 */
#include "platform/FlexGrid.h"

#include "platform/PackedCells.h"

#include <QAbstractTableModel>
#include <QHeaderView>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QStyle>
#include <QFontMetrics>
#include <QVBoxLayout>
#include <algorithm>

namespace brv {

namespace {
constexpr Qt::Alignment DefaultAlignment = Qt::AlignLeft | Qt::AlignVCenter;

// Rounds to the nearest pixel but never below 1, because zero is the size that hides a column or
// row and a small positive one must stay visible. A size read back can therefore differ a little
// from the one set.
int toPixels(int twips) {
    return std::max(1, (twips + FlexGrid::TwipsPerPixel / 2) / FlexGrid::TwipsPerPixel);
}
// The rows a scroll to a long list's end reads at a time.
constexpr int kFetchPage = 1000;
} // namespace

// ---- a row's cells

QString FlexGrid::Cells::at(int c) const { return PackedCells::at(m_data, c); }

void FlexGrid::Cells::assign(const std::vector<QString>& texts, int columns) { m_data = PackedCells::pack(texts, columns); }

// Takes over text that is already packed, without unpacking it; only a row wider than the grid is
// cut. A narrower row stays as it is, so a row may hold fewer cells than the grid has columns.
void FlexGrid::Cells::adopt(QString packed, int columns) {
    m_data = PackedCells::size(packed) > columns ? PackedCells::truncated(packed, columns) : std::move(packed);
}

// Unpacks the whole row, changes one cell and packs it again, so the cost grows with the columns.
// An empty text past the last stored cell needs nothing stored. Writing cell 4 of a row that holds
// 2 makes it 5 cells long, with cells 2 and 3 empty.
void FlexGrid::Cells::set(int c, const QString& text) {
    const int n = PackedCells::size(m_data);
    if (c < 0 || (c >= n && text.isEmpty())) return;
    std::vector<QString> texts(size_t(std::max(n, c + 1)));
    for (int i = 0; i < n; ++i) texts[size_t(i)] = at(i);
    texts[size_t(c)] = text;
    assign(texts, int(texts.size()));
}

void FlexGrid::Cells::truncate(int n) { m_data = PackedCells::truncated(m_data, n); }

// The grid's cells as the view sees them: grid row 0 as the horizontal header while there
// are fixed rows, the other rows as the table's rows.
class FlexGridModel : public QAbstractTableModel {
public:
    explicit FlexGridModel(FlexGrid* grid) : QAbstractTableModel(grid), m_grid(grid) {}

    int rowCount(const QModelIndex& parent = {}) const override {
        return parent.isValid() ? 0 : int(m_grid->m_rows.size()) - m_grid->headerOffset();
    }
    int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : m_grid->m_cols; }

    QVariant data(const QModelIndex& index, int role) const override {
        if (!index.isValid()) return {};
        return cellData(m_grid->gridRow(index.row()), index.column(), role);
    }
    // Without a header row, grid row 0 belongs to the table and is answered by data() instead.
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
        if (orientation != Qt::Horizontal || !m_grid->headerOffset() || section < 0 || section >= m_grid->m_cols) return {};
        return cellData(0, section, role);
    }
    // A fixed cell gets no flags at all, which keeps the user from selecting it or making it
    // current; the delegate then undoes the disabled look.
    Qt::ItemFlags flags(const QModelIndex& index) const override {
        if (!index.isValid() || m_grid->isFixedCell(m_grid->gridRow(index.row()), index.column())) return Qt::NoItemFlags;
        return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    }

    // Structural changes, told to the view.
    void insertGridRows(int first, int count) {
        // first is a grid row, while Qt wants table rows with an inclusive last one. With a header
        // row, two rows inserted at grid row 3 are announced as table rows 2 to 3.
        const int off = m_grid->headerOffset();
        beginInsertRows({}, first - off, first - off + count - 1);
        m_grid->m_rows.insert(m_grid->m_rows.begin() + first, size_t(count), FlexGrid::Row{});
        endInsertRows();
    }
    void removeGridRows(int first, int count) {
        const int off = m_grid->headerOffset();
        beginRemoveRows({}, first - off, first - off + count - 1);
        m_grid->m_rows.erase(m_grid->m_rows.begin() + first, m_grid->m_rows.begin() + first + count);
        endRemoveRows();
    }
    void resizeColumns(int n) {
        const int before = m_grid->m_cols;
        if (n == before) return;
        // Has to run between the begin and end calls, because columnCount() reads m_cols. Growing
        // adds no cells to the rows, and the row's one look does not spread to new columns: a look
        // over 5 columns cut to 3 stays at 3 when the grid grows back to 5.
        auto apply = [&] {
            m_grid->m_cols = n;
            for (FlexGrid::Row& row : m_grid->m_rows) {
                row.cells.truncate(n);
                if (!row.looks.empty()) row.looks.resize(size_t(n));
                row.rowLookColumns = quint16(std::min<int>(row.rowLookColumns, n));
            }
        };
        if (n > before) {
            beginInsertColumns({}, before, n - 1);
            apply();
            endInsertColumns();
        } else {
            beginRemoveColumns({}, n, before - 1);
            apply();
            endRemoveColumns();
        }
    }
    // Row 0 moves between the header and the table when the fixed rows come or go.
    void setFixedRows(int n) {
        // Only going from none to some, or back, changes the number of table rows. From 1 fixed
        // row to 2 the offset stays the same, and the cells merely change from data to fixed.
        const bool toHeader = m_grid->m_fixedRows == 0 && n > 0;
        const bool toTable = m_grid->m_fixedRows > 0 && n == 0;
        if (toHeader) beginRemoveRows({}, 0, 0);
        if (toTable) beginInsertRows({}, 0, 0);
        // headerOffset() depends on this field, so it changes between the notices and rowCount()
        // agrees with them on both sides.
        m_grid->m_fixedRows = n;
        if (toHeader) endRemoveRows();
        if (toTable) endInsertRows();
    }
    // order[k] is the row, counted from first, that ends up at place k: {2, 0, 1} brings the third
    // row to the top. The rows pass through a second vector because writing in place would
    // overwrite rows still waiting to be moved.
    void reorder(const std::vector<int>& order, int first) {
        Q_EMIT layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
        std::vector<FlexGrid::Row> moved;
        moved.reserve(order.size());
        for (int i : order) moved.push_back(std::move(m_grid->m_rows[size_t(first + i)]));
        std::move(moved.begin(), moved.end(), m_grid->m_rows.begin() + first);
        // The current cell and the selection stay where they were on screen.
        Q_EMIT layoutChanged({}, QAbstractItemModel::VerticalSortHint);
    }
    // One removal and one insertion: a reset would also reset the columns' widths.
    void replaceDataRows(std::vector<FlexGrid::Row>&& rows) {
        const int first = m_grid->m_fixedRows, before = int(m_grid->m_rows.size());
        if (before > first) removeGridRows(first, before - first);
        // An insertion of no rows would announce a last row before the first, which Qt does not
        // accept.
        if (rows.empty()) return;
        const int off = m_grid->headerOffset();
        beginInsertRows({}, first - off, first - off + int(rows.size()) - 1);
        m_grid->m_rows.reserve(m_grid->m_rows.size() + rows.size());
        std::move(rows.begin(), rows.end(), std::back_inserter(m_grid->m_rows));
        endInsertRows();
    }
    // Rows read from a long list's source, after those held.
    void appendDataRows(std::vector<FlexGrid::Row>&& rows) {
        if (rows.empty()) return;
        const int first = int(m_grid->m_rows.size()) - m_grid->headerOffset();
        beginInsertRows({}, first, first + int(rows.size()) - 1);
        // Grown by half again, not to the exact size: a list read page by page would otherwise
        // move every row held at each page.
        std::vector<FlexGrid::Row>& held = m_grid->m_rows;
        // With 1000 rows held and 1000 to come at capacity 1000, the sum of 2000 wins; with 10000
        // held at capacity 10000, room for 15000 is made, and the next pages move nothing.
        if (held.capacity() < held.size() + rows.size()) held.reserve(std::max(held.size() + rows.size(), held.capacity() * 3 / 2));
        std::move(rows.begin(), rows.end(), std::back_inserter(held));
        endInsertRows();
    }
    // The view asks this when it is scrolled to its end and then calls fetchMore(). While a fetch
    // is running the grid has no source, so the answer is no.
    bool canFetchMore(const QModelIndex& parent) const override { return !parent.isValid() && m_grid->hasMoreRows(); }
    void fetchMore(const QModelIndex& parent) override {
        if (!parent.isValid()) m_grid->fetchMoreRows(kFetchPage);
    }
    void changed(const QModelIndex& from, const QModelIndex& to) { Q_EMIT dataChanged(from, to); }
    void headerChanged(int first, int last) { Q_EMIT headerDataChanged(Qt::Horizontal, first, last); }

private:
    // Serves the table and the header alike, so r is a grid row. An invalid QVariant means that
    // the cell has no setting of its own and the view's or the delegate's default applies.
    QVariant cellData(int r, int c, int role) const {
        if (r < 0 || r >= int(m_grid->m_rows.size()) || c < 0 || c >= m_grid->m_cols) return {};
        const FlexGrid::Row& row = m_grid->m_rows[size_t(r)];
        switch (role) {
        case Qt::DisplayRole:
            return row.cells.at(c);
        case Qt::TextAlignmentRole:
            if (m_grid->isFixedCell(r, c)) return {};
            return QVariant::fromValue(m_grid->m_colAlignment[size_t(c)]);
        case Qt::ForegroundRole:
        case Qt::BackgroundRole:
        case Qt::FontRole: {
            const FlexGrid::Look* found = row.lookAt(c);
            if (!found) return {};
            const FlexGrid::Look& look = *found;
            if (role == Qt::ForegroundRole) return look.hasFore ? QVariant(QBrush(look.foreColor())) : QVariant();
            if (role == Qt::BackgroundRole) return look.hasBack ? QVariant(QBrush(look.backColor())) : QVariant();
            // bold has three states: below zero is unset and leaves the font to the view, 0 is
            // plain and 1 is bold.
            if (look.bold < 0) return {};
            // Starts from the table's font, so that only the weight differs from the other cells.
            QFont font = m_grid->m_table->font();
            font.setBold(look.bold > 0);
            return font;
        }
        default:
            return {};
        }
    }

    FlexGrid* m_grid;
};

// The table inside the grid; it reports mouse events to the grid after handling them, so
// a click handler already sees the new current cell.
class FlexGridView : public QTableView {
public:
    explicit FlexGridView(FlexGrid* grid) : QTableView(grid), m_grid(grid) {}

protected:
    void mousePressEvent(QMouseEvent* e) override { QTableView::mousePressEvent(e); m_grid->mouseEvent(e, false); }
    void mouseReleaseEvent(QMouseEvent* e) override { QTableView::mouseReleaseEvent(e); m_grid->mouseEvent(e, false); }
    void mouseDoubleClickEvent(QMouseEvent* e) override { QTableView::mouseDoubleClickEvent(e); m_grid->mouseEvent(e, false); }
    void mouseMoveEvent(QMouseEvent* e) override { QTableView::mouseMoveEvent(e); m_grid->mouseEvent(e, false); }

private:
    FlexGrid* m_grid;
};

// The header showing row 0; clicks on it reach the grid's handlers with mouseRow() 0.
class FlexGridHeader : public QHeaderView {
public:
    explicit FlexGridHeader(FlexGrid* grid) : QHeaderView(Qt::Horizontal), m_grid(grid) {}

protected:
    void mousePressEvent(QMouseEvent* e) override { QHeaderView::mousePressEvent(e); m_grid->mouseEvent(e, true); }
    void mouseReleaseEvent(QMouseEvent* e) override { QHeaderView::mouseReleaseEvent(e); m_grid->mouseEvent(e, true); }
    void mouseDoubleClickEvent(QMouseEvent* e) override { QHeaderView::mouseDoubleClickEvent(e); m_grid->mouseEvent(e, true); }
    void mouseMoveEvent(QMouseEvent* e) override { QHeaderView::mouseMoveEvent(e); m_grid->mouseEvent(e, true); }

private:
    FlexGrid* m_grid;
};

// Paints fixed cells grey and never selected, and selected cells plain when highlighting is off.
class FlexGridDelegate : public QStyledItemDelegate {
public:
    explicit FlexGridDelegate(FlexGrid* grid) : QStyledItemDelegate(grid), m_grid(grid) {}

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        const int r = m_grid->gridRow(index.row()), c = index.column();
        if (m_grid->isFixedCell(r, c)) {
            // Fixed cells are disabled so they cannot be selected; they are not meant to look it.
            option->state |= QStyle::State_Enabled;
            option->state &= ~(QStyle::State_Selected | QStyle::State_HasFocus);
            // The cell's own colour, if it has one, has already been put in the option; the grey
            // is only for cells without one.
            if (!index.data(Qt::BackgroundRole).isValid()) option->backgroundBrush = m_grid->defaultBackColor(r, c);
            if (!index.data(Qt::ForegroundRole).isValid())
                option->palette.setColor(QPalette::Text, m_grid->defaultForeColor(r, c));
        } else if (!m_grid->highLight()) {
            option->state &= ~QStyle::State_Selected;
            // The view has painted the selected row's panel already; the cell covers it.
            if (!index.data(Qt::BackgroundRole).isValid()) option->backgroundBrush = m_grid->defaultBackColor(r, c);
        }
        // A mark written in its cell's own background colour is meant to stay unseen, selected or not.
        // Not drawn at all: under the selection's colours it would show.
        if (m_grid->cellForeColor(r, c) == m_grid->cellBackColor(r, c)) option->text.clear();
        // A Tab a user typed or pasted into a text shows as a blank, as in the rest of the line;
        // the cell keeps it, so a window that reads the cell back gets the text as stored.
        else option->text.replace(QLatin1Char('\t'), QLatin1Char(' '));
    }

private:
    FlexGrid* m_grid;
};

FlexGrid::FlexGrid(QWidget* parent) : QWidget(parent) {
    m_model = new FlexGridModel(this);
    m_table = new FlexGridView(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_table);
    setFocusProxy(m_table);

    auto* header = new FlexGridHeader(this);
    m_table->setHorizontalHeader(header);
    m_table->setModel(m_model);
    header->setSectionsClickable(false);
    header->setHighlightSections(false);
    // Qt's own minimum would widen a column that was set narrower; the same goes for the rows
    // below.
    header->setMinimumSectionSize(1);
    // Without tracking, Qt reports moves only while a button is down, and mouseMoved() could not
    // follow a pointer that just passes over.
    header->viewport()->setMouseTracking(true);
    m_table->verticalHeader()->hide();
    m_table->verticalHeader()->setMinimumSectionSize(1);
    m_table->viewport()->setMouseTracking(true);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionMode(QAbstractItemView::ContiguousSelection);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setWordWrap(false);
    m_table->setItemDelegate(new FlexGridDelegate(this));
    // Must come after setModel(), which gives the view a new selection model; a connection made
    // earlier would listen to the old one.
    connect(m_table->selectionModel(), &QItemSelectionModel::currentChanged, this, &FlexGrid::rowColChange);

    // Put in directly, so setRows(2) finds one row and inserts only grid row 1, the first row of
    // the table.
    m_rows.resize(1); // row 0, the header
    setCols(2);
    setRows(2);
}

// ---- shape

int FlexGrid::rows() const { return int(m_rows.size()); }

int FlexGrid::cols() const { return m_cols; }

bool FlexGrid::isValidCell(int r, int c) const { return r >= 0 && r < rows() && c >= 0 && c < cols(); }

// Never goes below the fixed rows. Growing adds empty rows at the end, cutting takes rows from the
// end.
void FlexGrid::setRows(int n) {
    n = std::max(n, m_fixedRows);
    // The header row always exists while there are fixed rows.
    n = std::max(n, headerOffset());
    // Rows added come after the whole list; a list cut short reads no more.
    if (n > rows()) fetchAllRows();
    else if (n < rows()) m_source.reset();
    // Counted after the fetch, which can bring more than n. With 1000 rows held, 2000 in the
    // source and n at 1500, the grid reads up to 3000 and is then cut to 1500.
    const int before = rows();
    if (n > before) m_model->insertGridRows(before, n - before);
    else if (n < before) m_model->removeGridRows(n, before - n);
    keepCurrentCell();
}

void FlexGrid::setCols(int n) {
    n = std::max(n, m_fixedCols);
    // Resized before the model announces new columns, because the view may ask for their alignment
    // as soon as it hears of them.
    m_colAlignment.resize(size_t(n), DefaultAlignment);
    m_model->resizeColumns(n);
    keepCurrentCell();
}

void FlexGrid::setFixedRows(int n) {
    n = std::max(n, 0);
    if (n == m_fixedRows) return;
    // The rows must exist before they can be fixed, as the model is about to take row 0 out of the
    // table for the header.
    if (rows() < n) setRows(n);
    m_model->setFixedRows(n);
    // The header shows only with fixed rows and when it was not hidden by a zero height, so it is
    // worked out again here. Every cell is then reported as changed, because default colours
    // depend on being fixed.
    showHeader();
    allChanged();
    keepCurrentCell();
}

void FlexGrid::setFixedCols(int n) {
    n = std::max(n, 0);
    if (n == m_fixedCols) return;
    if (cols() < n) setCols(n);
    m_fixedCols = n;
    allChanged();
    keepCurrentCell();
}

void FlexGrid::showHeader() { m_table->horizontalHeader()->setVisible(m_fixedRows > 0 && !m_headerHidden); }

// A change of one cell reaches the view at once, or with the rest when painting resumes.
void FlexGrid::cellChanged(int r, int c) {
    if (!m_redraw) {
        m_changedWhileOff = true;
        return;
    }
    // The header's row has no model index, so its change goes out as a header notice.
    if (r == 0 && headerOffset()) m_model->headerChanged(c, c);
    else m_model->changed(m_model->index(r - headerOffset(), c), m_model->index(r - headerOffset(), c));
}

void FlexGrid::allChanged() {
    // Without columns the last one would be -1, and there would be no valid range to report.
    if (cols() == 0) return;
    if (headerOffset()) m_model->headerChanged(0, cols() - 1);
    if (m_model->rowCount() > 0) m_model->changed(m_model->index(0, 0), m_model->index(m_model->rowCount() - 1, cols() - 1));
}

// ---- current cell and selection

// Keeps the current cell on a data cell while there is one, as FlexGrid never lets its
// current row fall on a fixed row or outside the grid.
void FlexGrid::keepCurrentCell() {
    // Called after each change of shape. A current cell that is still a data cell is left alone;
    // otherwise the nearest data cell is taken. With 1 fixed row and no current cell, grid row 0
    // is clamped to row 1.
    const QModelIndex current = m_table->currentIndex();
    const int tr = current.isValid() ? current.row() : -1, c = current.isValid() ? current.column() : -1;
    const bool onData = tr >= 0 && c >= 0 && !isFixedCell(gridRow(tr), c);
    if (onData) return;
    if (hasDataCell()) {
        moveCurrent(std::clamp(tr < 0 ? 0 : gridRow(tr), m_fixedRows, rows() - 1), std::clamp(c, m_fixedCols, cols() - 1));
    } else if (tr >= 0 || c >= 0) {
        // No data cell is left to move to, so the current cell and the selection are both dropped.
        m_table->selectionModel()->clear();
    }
}

// Expects a grid row that is in the table. The selection shrinks to this cell, or to its whole
// row, and rowColChange follows only if the current cell really changes.
void FlexGrid::moveCurrent(int r, int c) {
    QItemSelectionModel::SelectionFlags flags = QItemSelectionModel::ClearAndSelect;
    if (m_selectionByRow) flags |= QItemSelectionModel::Rows;
    m_table->selectionModel()->setCurrentIndex(m_model->index(r - headerOffset(), c), flags);
}

// Without a current cell the answer is 0, the same as for the first grid row.
int FlexGrid::row() const {
    const QModelIndex current = m_table->currentIndex();
    return current.isValid() ? gridRow(current.row()) : 0;
}

int FlexGrid::col() const {
    const QModelIndex current = m_table->currentIndex();
    return current.isValid() ? current.column() : 0;
}

void FlexGrid::setRow(int r) {
    if (r < m_fixedRows || r >= rows() || !hasDataCell()) return;
    // Keeps the column. Without a current cell col() gives 0, which may be a fixed column, hence
    // the maximum.
    moveCurrent(r, std::max(col(), m_fixedCols));
}

void FlexGrid::setCol(int c) {
    if (c < m_fixedCols || c >= cols() || !hasDataCell()) return;
    moveCurrent(std::max(row(), m_fixedRows), c);
}

// The current cell is one end of the selected block and this returns the other end. In table rows,
// a block from 2 to 6 with the current cell on 2 ends at 6, and with the current cell on 6 it ends
// at 2. If no block holds the current cell, the answer is its own row.
int FlexGrid::rowSel() const {
    const QModelIndex current = m_table->currentIndex();
    for (const QItemSelectionRange& range : m_table->selectionModel()->selection()) {
        if (range.contains(current))
            return gridRow(range.top() == current.row() ? range.bottom() : range.top());
    }
    return row();
}

// When whole rows are selected the block spans all columns: from column 0 the other end is the
// last column, from a later one it is column 0.
int FlexGrid::colSel() const {
    const QModelIndex current = m_table->currentIndex();
    for (const QItemSelectionRange& range : m_table->selectionModel()->selection()) {
        if (range.contains(current)) return range.left() == current.column() ? range.right() : range.left();
    }
    return col();
}

void FlexGrid::setRowSel(int r) {
    if (r < m_fixedRows || r >= rows()) return;
    selectFromCurrent(r, colSel());
}

void FlexGrid::setColSel(int c) {
    if (c < m_fixedCols || c >= cols()) return;
    selectFromCurrent(rowSel(), c);
}

// Selects the block from the current cell to (toRow, toCol); the current cell stays.
void FlexGrid::selectFromCurrent(int toRow, int toCol) {
    const QModelIndex current = m_table->currentIndex();
    if (!current.isValid()) return;
    const int toTableRow = toRow - headerOffset();
    // The target may lie above or left of the current cell, so the corners are sorted. Only
    // select() is called, which leaves the current cell as the fixed end and does not raise
    // rowColChange.
    const QModelIndex topLeft = m_model->index(std::min(current.row(), toTableRow), std::min(current.column(), toCol));
    const QModelIndex bottomRight = m_model->index(std::max(current.row(), toTableRow), std::max(current.column(), toCol));
    QItemSelectionModel::SelectionFlags flags = QItemSelectionModel::ClearAndSelect;
    if (m_selectionByRow) flags |= QItemSelectionModel::Rows;
    m_table->selectionModel()->select(QItemSelection(topLeft, bottomRight), flags);
}

void FlexGrid::setSelectionByRow(bool on) {
    m_selectionByRow = on;
    m_table->setSelectionBehavior(on ? QAbstractItemView::SelectRows : QAbstractItemView::SelectItems);
    // Selects the current cell anew, so that the selection already on screen takes the new form at
    // once.
    if (m_table->currentIndex().isValid()) moveCurrent(row(), col());
}

void FlexGrid::setHighLight(bool on) {
    m_highLight = on;
    m_table->viewport()->update();
}

// rowAt() gives -1 when no row lies at the top edge, as in an empty table. Only row 0 is in the
// header, so with 2 fixed rows grid row 1 can be at the top; the answer is then 2, the first data
// row.
int FlexGrid::topRow() const {
    const int tr = m_table->rowAt(0);
    return tr < 0 ? m_fixedRows : std::max(gridRow(tr), m_fixedRows);
}

void FlexGrid::setTopRow(int r) {
    if (r < m_fixedRows || r >= rows() || m_table->isRowHidden(r - headerOffset())) return;
    // Scroll through a column already in view so the list does not also move sideways.
    int c = m_table->horizontalHeader()->logicalIndexAt(0);
    // With no section at the left edge, the first column that is not hidden serves instead. If all
    // are hidden there is nothing to scroll to.
    for (int i = 0; c < 0 && i < cols(); ++i) {
        if (!m_table->isColumnHidden(i)) c = i;
    }
    if (c < 0) return;
    m_table->scrollTo(m_model->index(r - headerOffset(), c), QAbstractItemView::PositionAtTop);
}

// Stores the cell under the pointer before any signal goes out, so a handler can read it. A place
// below the rows or right of the columns gives -1.
void FlexGrid::mouseEvent(const QMouseEvent* event, bool onHeader) {
    const QPoint pos = event->position().toPoint();
    if (onHeader) {
        m_mouseRow = 0;
        m_mouseCol = m_table->horizontalHeader()->logicalIndexAt(pos.x());
    } else {
        const int tr = m_table->rowAt(pos.y());
        m_mouseRow = tr < 0 ? -1 : gridRow(tr);
        m_mouseCol = m_table->columnAt(pos.x());
    }
    if (event->type() == QEvent::MouseMove) Q_EMIT mouseMoved();
    if (event->type() == QEvent::MouseButtonRelease) Q_EMIT mouseUp(event->button());
    // Moves and releases were reported above for any button; clicks are for the left one alone. A
    // move carries no button and also ends here.
    if (event->button() != Qt::LeftButton) return;
    // As in VB: press and release make a click; a double-click is not followed by a second click.
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        m_clickPending = true;
        break;
    case QEvent::MouseButtonRelease:
        if (m_clickPending) {
            m_clickPending = false;
            Q_EMIT clicked();
        }
        break;
    case QEvent::MouseButtonDblClick:
        // Qt sends press, release, double-click, release. The first pair gives clicked(), the
        // third event gives doubleClicked(), and with the flag down the last release gives nothing
        // more.
        m_clickPending = false;
        Q_EMIT doubleClicked();
        break;
    default:
        break;
    }
}

// ---- sizes

int FlexGrid::colWidth(int c) const {
    if (c < 0 || c >= cols() || m_table->isColumnHidden(c)) return 0;
    return m_table->columnWidth(c) * TwipsPerPixel;
}

// Zero hides the column, a positive width shows it at that size, and a negative one shows it at
// the header's default width.
void FlexGrid::setColWidth(int c, int twips) {
    if (c < 0 || c >= cols()) return;
    m_table->setColumnHidden(c, twips == 0);
    if (twips > 0) m_table->setColumnWidth(c, toPixels(twips));
    else if (twips < 0) m_table->setColumnWidth(c, m_table->horizontalHeader()->defaultSectionSize());
}

void FlexGrid::widenColumnsToContents(int lastColumn) {
    const int last = std::min(lastColumn, cols() - 1);
    for (int c = 0; c <= last; ++c) widenColumnToContents(c);
}

// Only ever widens: a column that already has room, or has no text at all, keeps its width. Hidden
// columns stay hidden.
void FlexGrid::widenColumnToContents(int c) {
    if (c < 0 || c >= cols() || m_table->isColumnHidden(c)) return;
    const QFontMetrics cells = m_table->fontMetrics();
    const QFontMetrics heading = m_table->horizontalHeader()->fontMetrics();
    // The room the cells and the heading leave beside their text.
    const int margin = 2 * (m_table->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, m_table) + 1) + 6;
    // Measuring stops at grid row 1000 to bound the cost on long lists, so a longer text further
    // down is not counted.
    const int lastRow = std::min(rows() - 1, 1000);
    // Starts with the heading, if the header row has text here, and gives it 8 pixels more than a
    // cell gets.
    int need = headerOffset() && !textMatrix(0, c).isEmpty() ? heading.horizontalAdvance(textMatrix(0, c)) + margin + 8 : 0;
    for (int r = headerOffset(); r <= lastRow; ++r)
        if (!textMatrix(r, c).isEmpty()) need = std::max(need, cells.horizontalAdvance(textMatrix(r, c)) + margin);
    if (m_table->columnWidth(c) < need) m_table->setColumnWidth(c, need);
}

// In pixels, unlike colWidth(). Room for the vertical scroll bar is counted whether or not it
// shows at the moment.
int FlexGrid::widthForColumns() const {
    int width = 0;
    for (int c = 0; c < cols(); ++c)
        if (!m_table->isColumnHidden(c)) width += m_table->columnWidth(c);
    const int bar = m_table->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_table->verticalScrollBar());
    return width + bar + 2 * m_table->frameWidth();
}

int FlexGrid::rowHeight(int r) const {
    if (r < 0 || r >= rows()) return 0;
    if (r == 0 && headerOffset()) {
        const QHeaderView* header = m_table->horizontalHeader();
        if (m_headerHidden) return 0;
        // Worked out from the hint and the limits, not the present height, so it also holds before
        // the layout has run. A height set by setRowHeight() makes both limits equal, and the
        // clamp then returns exactly that.
        return std::clamp(header->sizeHint().height(), header->minimumHeight(), header->maximumHeight()) *
               TwipsPerPixel;
    }
    const int tr = r - headerOffset();
    return m_table->isRowHidden(tr) ? 0 : m_table->rowHeight(tr) * TwipsPerPixel;
}

// Takes zero, positive and negative heights as setColWidth() takes widths. The header has no row
// in the table, so its height goes another way.
void FlexGrid::setRowHeight(int r, int twips) {
    if (r < 0 || r >= rows()) return;
    if (r == 0 && headerOffset()) {
        QHeaderView* header = m_table->horizontalHeader();
        // Any height other than zero also brings a hidden header back. The flag outlives changes
        // of the fixed rows, because showHeader() reads both.
        m_headerHidden = twips == 0;
        if (twips > 0) {
            header->setFixedHeight(toPixels(twips));
        } else if (twips < 0) {
            // Lifts the limits that setFixedHeight() left, so the header goes back to the height
            // it asks for itself.
            header->setMinimumHeight(0);
            header->setMaximumHeight(QWIDGETSIZE_MAX);
        }
        showHeader();
        return;
    }
    const int tr = r - headerOffset();
    m_table->setRowHidden(tr, twips == 0);
    if (twips > 0) m_table->setRowHeight(tr, toPixels(twips));
    else if (twips < 0) m_table->setRowHeight(tr, m_table->verticalHeader()->defaultSectionSize());
}

Qt::Alignment FlexGrid::colAlignment(int c) const {
    return c >= 0 && c < cols() ? m_colAlignment[size_t(c)] : DefaultAlignment;
}

void FlexGrid::setColAlignment(int c, Qt::Alignment alignment) {
    if (c < 0 || c >= cols()) return;
    m_colAlignment[size_t(c)] = alignment;
    if (m_redraw && m_model->rowCount() > 0) m_model->changed(m_model->index(0, c), m_model->index(m_model->rowCount() - 1, c));
    else m_changedWhileOff = true;
}

// ---- text and looks

QString FlexGrid::textMatrix(int r, int c) const {
    return isValidCell(r, c) ? m_rows[size_t(r)].cells.at(c) : QString();
}

void FlexGrid::setTextMatrix(int r, int c, const QString& text) {
    if (!isValidCell(r, c)) return;
    m_rows[size_t(r)].cells.set(c, text);
    cellChanged(r, c);
}

// A row keeps its looks in one of two forms: one look for its first rowLookColumns cells, or a
// vector with one per column. With create the row changes to the second form; without it nothing
// is built, and a cell that has no look gives null. The pointer holds only until the row's looks
// or m_rows are resized.
FlexGrid::Look* FlexGrid::lookOf(int r, int c, bool create) {
    if (!isValidCell(r, c)) return nullptr;
    Row& row = m_rows[size_t(r)];
    if (row.looks.empty()) {
        if (!create) return c < row.rowLookColumns ? &row.rowLook : nullptr;
        // The row's one look becomes each cell's before a cell gets its own.
        row.looks.resize(size_t(m_cols));
        // With the row's look over 3 of 5 columns, cells 0 to 2 get a copy and cells 3 and 4 start
        // without settings. The count then goes to zero, since the vector now speaks for the row.
        for (int i = 0; i < row.rowLookColumns && i < m_cols; ++i) row.looks[size_t(i)] = row.rowLook;
        row.rowLookColumns = 0;
    }
    return &row.looks[size_t(c)];
}

const FlexGrid::Look* FlexGrid::lookOf(int r, int c) const {
    if (!isValidCell(r, c)) return nullptr;
    return m_rows[size_t(r)].lookAt(c);
}

QColor FlexGrid::defaultBackColor(int r, int c) const {
    return m_table->palette().color(isFixedCell(r, c) ? QPalette::Button : QPalette::Base);
}

QColor FlexGrid::defaultForeColor(int r, int c) const {
    return m_table->palette().color(isFixedCell(r, c) ? QPalette::ButtonText : QPalette::Text);
}

QColor FlexGrid::cellBackColor(int r, int c) const {
    if (!isValidCell(r, c)) return QColor();
    const Look* look = lookOf(r, c);
    return look && look->hasBack ? look->backColor() : defaultBackColor(r, c);
}

void FlexGrid::setCellBackColor(int r, int c, const QColor& color) {
    // An invalid colour takes the setting away, so it is no reason to build looks for a row that
    // has none.
    if (Look* look = lookOf(r, c, color.isValid())) {
        look->setBack(color);
        cellChanged(r, c);
    }
}

QColor FlexGrid::cellForeColor(int r, int c) const {
    if (!isValidCell(r, c)) return QColor();
    const Look* look = lookOf(r, c);
    return look && look->hasFore ? look->foreColor() : defaultForeColor(r, c);
}

void FlexGrid::setCellForeColor(int r, int c, const QColor& color) {
    if (Look* look = lookOf(r, c, color.isValid())) {
        look->setFore(color);
        cellChanged(r, c);
    }
}

bool FlexGrid::cellFontBold(int r, int c) const {
    if (!isValidCell(r, c)) return false;
    const Look* look = lookOf(r, c);
    return look && look->bold >= 0 ? look->bold > 0 : m_table->font().bold();
}

void FlexGrid::setCellFontBold(int r, int c, bool bold) {
    // Creates a look for false as well: a cell set to plain must stay plain even when the table's
    // font is bold.
    if (Look* look = lookOf(r, c, true)) {
        look->bold = bold ? 1 : 0;
        cellChanged(r, c);
    }
}

void FlexGrid::setRowBackColor(int r, const QColor& color) {
    for (int c = 0; c < cols(); ++c) setCellBackColor(r, c, color);
}

void FlexGrid::setRowForeColor(int r, const QColor& color) {
    for (int c = 0; c < cols(); ++c) setCellForeColor(r, c, color);
}

// The calls do not nest: a single true ends any number of false ones. Rows and columns inserted or
// removed meanwhile still reach the model at once; just the notices of changed cells wait.
void FlexGrid::setRedraw(bool on) {
    if (on == m_redraw) return;
    m_redraw = on;
    setUpdatesEnabled(on); // the table inside follows
    if (!on) return;
    // What changed while painting was off reaches the view in one go.
    if (m_changedWhileOff) allChanged();
    m_changedWhileOff = false;
    m_table->viewport()->update();
}

// ---- rows added, removed and moved

bool FlexGrid::addRow(const QStringList& cells, int index) {
    // An index of -1 means the end, and rows() itself is allowed too. A place among the fixed rows
    // is refused.
    const int r = index == -1 ? rows() : index;
    if (r < m_fixedRows || r > rows()) return false;
    // A row added at the end comes after the whole list.
    if (r == rows() && hasMoreRows()) {
        // The fetch moves the end, so the place is worked out again: with 1001 rows held and 500
        // in the source, the new row lands at 1501. fetchAllRows() drops the source, so the second
        // call cannot come here again.
        fetchAllRows();
        return addRow(cells, rows());
    }
    m_model->insertGridRows(r, 1);
    std::vector<QString> texts(cells.begin(), cells.end());
    m_rows[size_t(r)].cells.assign(texts, cols());
    cellChanged(r, 0);
    // cellChanged() reported only the first cell, or noted the change while redraw is off; this
    // range covers the whole row.
    if (m_redraw && cols() > 1) m_model->changed(m_model->index(r - headerOffset(), 0), m_model->index(r - headerOffset(), cols() - 1));
    keepCurrentCell();
    return true;
}

bool FlexGrid::removeItem(int r) {
    if (r < m_fixedRows || r >= rows()) return false;
    m_model->removeGridRows(r, 1);
    keepCurrentCell();
    return true;
}

// Empties the texts of every row held, headings included. Rows, looks and sizes stay.
void FlexGrid::clear() {
    for (Row& row : m_rows) row.cells.clear();
    if (m_redraw) allChanged();
    else m_changedWhileOff = true;
}

// Cuts the grid to its fixed rows; when that removes rows, setRows() also drops the source, so the
// old list does not grow back.
void FlexGrid::clearData() { setRows(m_fixedRows); }

// Turns a caller's row into the stored form. packedCells is used only when cells is empty. The
// colours become one look for the row, which saves a vector per row, and it covers no more columns
// than the grid has: 10 asked for in a grid of 6 gives 6.
FlexGrid::Row FlexGrid::storedRow(FlexGridRow&& in) const {
    Row row;
    if (in.cells.empty()) row.cells.adopt(std::move(in.packedCells), m_cols);
    else row.cells.assign(in.cells, m_cols);
    const int looks = std::min(in.lookColumns, m_cols);
    if (looks > 0 && (in.fore.isValid() || in.back.isValid())) {
        row.rowLook.setFore(in.fore);
        row.rowLook.setBack(in.back);
        row.rowLookColumns = quint16(looks);
    }
    return row;
}

void FlexGrid::setDataRows(std::vector<FlexGridRow> rows, std::unique_ptr<FlexGridRowSource> more) {
    // The old source goes first, so that a view asking for more during the change cannot append
    // rows of the previous list.
    m_source.reset();
    std::vector<Row> stored;
    stored.reserve(rows.size());
    for (FlexGridRow& in : rows) stored.push_back(storedRow(std::move(in)));
    // Frees the caller's rows before the model takes the stored ones.
    rows = {};
    m_model->replaceDataRows(std::move(stored));
    // Set only when the first rows are in, as the insertion may lead the view to fetch and later
    // rows must not get in front. A source already at its end is not kept.
    if (more && !more->atEnd()) m_source = std::move(more);
    keepCurrentCell();
}

bool FlexGrid::hasMoreRows() const { return m_source && !m_source->atEnd(); }

// Data rows held plus those still to come: 1001 rows with 1 fixed and 4000 left make 5000. A
// negative rowsLeft() counts as none.
int FlexGrid::listedRows() const { return rows() - m_fixedRows + (hasMoreRows() ? std::max(0, m_source->rowsLeft()) : 0); }

void FlexGrid::appendFromSource(std::vector<FlexGridRow>&& rows) {
    std::vector<Row> stored;
    stored.reserve(rows.size());
    for (FlexGridRow& in : rows) stored.push_back(storedRow(std::move(in)));
    rows = {};
    m_model->appendDataRows(std::move(stored));
    if (m_source && m_source->atEnd()) m_source.reset();
    keepCurrentCell();
}

bool FlexGrid::fetchMoreRows(int count) {
    if (!hasMoreRows()) return false;
    // The source may show a box, whose events must not ask the grid for the same page again.
    std::unique_ptr<FlexGridRowSource> source = std::move(m_source);
    std::vector<FlexGridRow> rows = source->nextRows(std::max(count, 1));
    // Noted before the rows are moved away. A fetch that brings nothing returns false even if the
    // source is not at its end, which stops the loops of the callers below.
    const bool came = !rows.empty();
    // Put back before the rows are appended, because appendFromSource() drops a source that has
    // reached its end.
    m_source = std::move(source);
    appendFromSource(std::move(rows));
    return came;
}

bool FlexGrid::fetchRowsUpTo(int r) {
    // Asks for what is missing, but at least one page: for row 5000 with 1001 rows held it asks
    // for 4000. It repeats because a source may return fewer rows than asked.
    while (r >= rows() && fetchMoreRows(std::max(kFetchPage, r - rows() + 1))) {
    }
    return r < rows();
}

void FlexGrid::fetchAllRows() {
    while (fetchMoreRows(kFetchPage * 10)) {
    }
    // A source that stopped before its end goes too, so afterwards hasMoreRows() is false in every
    // case.
    m_source.reset();
}

int FlexGrid::rowsOnScreen() const {
    // An estimate from the default row height, not from heights set for single rows. The one added
    // is for a row cut off at the bottom: 410 pixels at 20 each give 21.
    const int rowHeight = std::max(1, m_table->verticalHeader()->defaultSectionSize());
    return std::max(1, m_table->viewport()->height() / rowHeight + 1);
}

void FlexGrid::paintNow() {
    // repaint() draws before it returns, where update() would wait for the event loop. With redraw
    // off nothing is drawn.
    if (m_redraw) m_table->viewport()->repaint();
}

void FlexGrid::sortByColumn(int c) {
    if (c < 0 || c >= cols()) return;
    // Rows read after the sort would be appended unsorted, so the list is completed first and
    // counted only then.
    fetchAllRows();
    const int first = m_fixedRows, count = rows() - m_fixedRows;
    if (count <= 1) return;
    std::vector<int> order(static_cast<size_t>(count));
    // Each text folded once, then compared as it stands.
    std::vector<QString> keys(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        order[size_t(i)] = i;
        keys[size_t(i)] = m_rows[size_t(first + i)].cells.at(c).toCaseFolded();
    }
    // Compares texts, not numbers, so "10" comes before "9". Equal keys keep their order: b, A, B
    // have the keys b, a, b, the order becomes 1, 0, 2, and the rows read A, b, B.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return keys[size_t(a)] < keys[size_t(b)]; });
    reorderRows(order);
}

// Takes only a full permutation of the data rows held and otherwise changes nothing. The model
// moves every row out and back by these numbers, so a repeated one would put an emptied row in the
// grid and lose another.
void FlexGrid::reorderRows(const std::vector<int>& order) {
    const int count = rows() - m_fixedRows;
    if (int(order.size()) != count) return;
    std::vector<bool> seen(order.size(), false);
    for (int i : order) {
        if (i < 0 || i >= count || seen[size_t(i)]) return;
        seen[size_t(i)] = true;
    }
    m_model->reorder(order, m_fixedRows);
}

// The place in the grid widget, in twips. Header and table each measure from their own viewport,
// so both are shifted to the grid's corner. A hidden cell gives an empty rectangle.
QRect FlexGrid::cellRect(int r, int c) const {
    if (!isValidCell(r, c)) return QRect();
    QRect rect;
    if (r == 0 && headerOffset()) {
        const QHeaderView* header = m_table->horizontalHeader();
        if (header->isHidden()) return QRect();
        rect = QRect(header->sectionViewportPosition(c), 0, header->sectionSize(c), header->height());
        rect.translate(header->viewport()->mapTo(this, QPoint(0, 0)));
    } else {
        rect = m_table->visualRect(m_model->index(r - headerOffset(), c));
        rect.translate(m_table->viewport()->mapTo(this, QPoint(0, 0)));
    }
    if (rect.isEmpty()) return QRect();
    return QRect(rect.x() * TwipsPerPixel, rect.y() * TwipsPerPixel, rect.width() * TwipsPerPixel,
                 rect.height() * TwipsPerPixel);
}

} // namespace brv

// Qt's meta-object code of this file's classes, compiled with it.
#include "moc_FlexGrid.cpp"
