#include "platform/FlexGrid.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace brv {

namespace {
constexpr Qt::Alignment DefaultAlignment = Qt::AlignLeft | Qt::AlignVCenter;

int toPixels(int twips) {
    return std::max(1, (twips + FlexGrid::TwipsPerPixel / 2) / FlexGrid::TwipsPerPixel);
}
} // namespace

// The table inside the grid; it reports mouse events to the grid after handling them, so
// a click handler already sees the new current cell.
class FlexGridView : public QTableWidget {
public:
    explicit FlexGridView(FlexGrid* grid) : QTableWidget(grid), m_grid(grid) {}

protected:
    void mousePressEvent(QMouseEvent* e) override { QTableWidget::mousePressEvent(e); m_grid->mouseEvent(e, false); }
    void mouseReleaseEvent(QMouseEvent* e) override { QTableWidget::mouseReleaseEvent(e); m_grid->mouseEvent(e, false); }
    void mouseDoubleClickEvent(QMouseEvent* e) override { QTableWidget::mouseDoubleClickEvent(e); m_grid->mouseEvent(e, false); }
    void mouseMoveEvent(QMouseEvent* e) override { QTableWidget::mouseMoveEvent(e); m_grid->mouseEvent(e, false); }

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
            if (!index.data(Qt::BackgroundRole).isValid()) option->backgroundBrush = m_grid->defaultBackColor(r, c);
            if (!index.data(Qt::ForegroundRole).isValid())
                option->palette.setColor(QPalette::Text, m_grid->defaultForeColor(r, c));
        } else if (!m_grid->highLight()) {
            option->state &= ~QStyle::State_Selected;
            // The view has painted the selected row's panel already; the cell covers it.
            if (!index.data(Qt::BackgroundRole).isValid()) option->backgroundBrush = m_grid->defaultBackColor(r, c);
        }
    }

private:
    FlexGrid* m_grid;
};

FlexGrid::FlexGrid(QWidget* parent) : QWidget(parent), m_table(new FlexGridView(this)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_table);
    setFocusProxy(m_table);

    auto* header = new FlexGridHeader(this);
    m_table->setHorizontalHeader(header);
    header->setSectionsClickable(false);
    header->setHighlightSections(false);
    header->setMinimumSectionSize(1);
    header->viewport()->setMouseTracking(true);
    m_table->verticalHeader()->hide();
    m_table->verticalHeader()->setMinimumSectionSize(1);
    m_table->viewport()->setMouseTracking(true);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionMode(QAbstractItemView::ContiguousSelection);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setWordWrap(false);
    m_table->setItemDelegate(new FlexGridDelegate(this));
    connect(m_table, &QTableWidget::currentCellChanged, this, &FlexGrid::rowColChange);

    setCols(2);
    setRows(2);
}

// ---- shape

int FlexGrid::rows() const { return m_table->rowCount() + headerOffset(); }

int FlexGrid::cols() const { return m_table->columnCount(); }

bool FlexGrid::isValidCell(int r, int c) const { return r >= 0 && r < rows() && c >= 0 && c < cols(); }

void FlexGrid::setRows(int n) {
    n = std::max(n, m_fixedRows);
    const int before = m_table->rowCount();
    m_table->setRowCount(n - headerOffset());
    for (int tr = before; tr < m_table->rowCount(); ++tr) fillRow(tr);
    keepCurrentCell();
}

void FlexGrid::setCols(int n) {
    n = std::max(n, m_fixedCols);
    const int before = cols();
    m_table->setColumnCount(n);
    m_colAlignment.resize(n, DefaultAlignment);
    for (int c = before; c < n; ++c) {
        if (headerOffset()) m_table->setHorizontalHeaderItem(c, newCell(0, c));
        for (int tr = 0; tr < m_table->rowCount(); ++tr) m_table->setItem(tr, c, newCell(gridRow(tr), c));
    }
    keepCurrentCell();
}

void FlexGrid::setFixedRows(int n) {
    n = std::max(n, 0);
    if (n == m_fixedRows) return;
    if (rows() < n) setRows(n);
    // Row 0 lives in the header while there are fixed rows, and in the table otherwise.
    if (m_fixedRows > 0 && n == 0) {
        m_table->insertRow(0);
        for (int c = 0; c < cols(); ++c) m_table->setItem(0, c, m_table->takeHorizontalHeaderItem(c));
    } else if (m_fixedRows == 0 && n > 0) {
        for (int c = 0; c < cols(); ++c) m_table->setHorizontalHeaderItem(c, m_table->takeItem(0, c));
        m_table->removeRow(0);
    }
    m_fixedRows = n;
    showHeader();
    restyle();
    keepCurrentCell();
}

void FlexGrid::setFixedCols(int n) {
    n = std::max(n, 0);
    if (n == m_fixedCols) return;
    if (cols() < n) setCols(n);
    m_fixedCols = n;
    restyle();
    keepCurrentCell();
}

// Row 0 in the header, the rest in the table; null outside the grid.
QTableWidgetItem* FlexGrid::cell(int r, int c) const {
    if (!isValidCell(r, c)) return nullptr;
    if (r == 0 && headerOffset()) return m_table->horizontalHeaderItem(c);
    return m_table->item(r - headerOffset(), c);
}

// Every cell has an item from the start, so colours and fonts can be set on any of them.
QTableWidgetItem* FlexGrid::newCell(int r, int c) const {
    auto* item = new QTableWidgetItem;
    if (isFixedCell(r, c)) {
        item->setFlags(Qt::NoItemFlags);
    } else {
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        item->setTextAlignment(m_colAlignment[c]);
    }
    return item;
}

void FlexGrid::fillRow(int tableRow) {
    for (int c = 0; c < cols(); ++c) m_table->setItem(tableRow, c, newCell(gridRow(tableRow), c));
}

// After the fixed counts change: which cells can be selected, and the data cells' alignment.
void FlexGrid::restyle() {
    for (int tr = 0; tr < m_table->rowCount(); ++tr) {
        const int r = gridRow(tr);
        for (int c = 0; c < cols(); ++c) {
            auto* item = m_table->item(tr, c);
            if (isFixedCell(r, c)) {
                item->setFlags(Qt::NoItemFlags);
            } else {
                item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
                if (r >= m_fixedRows) item->setTextAlignment(m_colAlignment[c]);
            }
        }
    }
}

void FlexGrid::showHeader() { m_table->horizontalHeader()->setVisible(m_fixedRows > 0 && !m_headerHidden); }

// ---- current cell and selection

// Keeps the current cell on a data cell while there is one, as FlexGrid never lets its
// current row fall on a fixed row or outside the grid.
void FlexGrid::keepCurrentCell() {
    const int tr = m_table->currentRow(), c = m_table->currentColumn();
    const bool onData = tr >= 0 && c >= 0 && !isFixedCell(gridRow(tr), c);
    if (onData) return;
    if (hasDataCell()) {
        moveCurrent(std::clamp(tr < 0 ? 0 : gridRow(tr), m_fixedRows, rows() - 1),
                    std::clamp(c, m_fixedCols, cols() - 1));
    } else if (tr >= 0 || c >= 0) {
        m_table->selectionModel()->clear();
    }
}

void FlexGrid::moveCurrent(int r, int c) {
    QItemSelectionModel::SelectionFlags flags = QItemSelectionModel::ClearAndSelect;
    if (m_selectionByRow) flags |= QItemSelectionModel::Rows;
    m_table->setCurrentCell(r - headerOffset(), c, flags);
}

int FlexGrid::row() const {
    const int tr = m_table->currentRow();
    return tr < 0 ? 0 : gridRow(tr);
}

int FlexGrid::col() const { return std::max(m_table->currentColumn(), 0); }

void FlexGrid::setRow(int r) {
    if (r < m_fixedRows || r >= rows() || !hasDataCell()) return;
    moveCurrent(r, std::max(col(), m_fixedCols));
}

void FlexGrid::setCol(int c) {
    if (c < m_fixedCols || c >= cols() || !hasDataCell()) return;
    moveCurrent(std::max(row(), m_fixedRows), c);
}

int FlexGrid::rowSel() const {
    const QModelIndex current = m_table->currentIndex();
    for (const QItemSelectionRange& range : m_table->selectionModel()->selection()) {
        if (range.contains(current))
            return gridRow(range.top() == current.row() ? range.bottom() : range.top());
    }
    return row();
}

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
    const QModelIndex topLeft = m_table->model()->index(std::min(current.row(), toTableRow),
                                                        std::min(current.column(), toCol));
    const QModelIndex bottomRight = m_table->model()->index(std::max(current.row(), toTableRow),
                                                            std::max(current.column(), toCol));
    QItemSelectionModel::SelectionFlags flags = QItemSelectionModel::ClearAndSelect;
    if (m_selectionByRow) flags |= QItemSelectionModel::Rows;
    m_table->selectionModel()->select(QItemSelection(topLeft, bottomRight), flags);
}

void FlexGrid::setSelectionByRow(bool on) {
    m_selectionByRow = on;
    m_table->setSelectionBehavior(on ? QAbstractItemView::SelectRows : QAbstractItemView::SelectItems);
    if (m_table->currentIndex().isValid()) moveCurrent(row(), col());
}

void FlexGrid::setHighLight(bool on) {
    m_highLight = on;
    m_table->viewport()->update();
}

int FlexGrid::topRow() const {
    const int tr = m_table->rowAt(0);
    return tr < 0 ? m_fixedRows : std::max(gridRow(tr), m_fixedRows);
}

void FlexGrid::setTopRow(int r) {
    if (r < m_fixedRows || r >= rows() || m_table->isRowHidden(r - headerOffset())) return;
    // Scroll through a column already in view so the list does not also move sideways.
    int c = m_table->horizontalHeader()->logicalIndexAt(0);
    for (int i = 0; c < 0 && i < cols(); ++i) {
        if (!m_table->isColumnHidden(i)) c = i;
    }
    if (c < 0) return;
    m_table->scrollTo(m_table->model()->index(r - headerOffset(), c), QAbstractItemView::PositionAtTop);
}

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

void FlexGrid::setColWidth(int c, int twips) {
    if (c < 0 || c >= cols()) return;
    m_table->setColumnHidden(c, twips == 0);
    if (twips > 0) m_table->setColumnWidth(c, toPixels(twips));
    else if (twips < 0) m_table->setColumnWidth(c, m_table->horizontalHeader()->defaultSectionSize());
}

int FlexGrid::rowHeight(int r) const {
    if (r < 0 || r >= rows()) return 0;
    if (r == 0 && headerOffset()) {
        const QHeaderView* header = m_table->horizontalHeader();
        if (m_headerHidden) return 0;
        return std::clamp(header->sizeHint().height(), header->minimumHeight(), header->maximumHeight()) *
               TwipsPerPixel;
    }
    const int tr = r - headerOffset();
    return m_table->isRowHidden(tr) ? 0 : m_table->rowHeight(tr) * TwipsPerPixel;
}

void FlexGrid::setRowHeight(int r, int twips) {
    if (r < 0 || r >= rows()) return;
    if (r == 0 && headerOffset()) {
        QHeaderView* header = m_table->horizontalHeader();
        m_headerHidden = twips == 0;
        if (twips > 0) {
            header->setFixedHeight(toPixels(twips));
        } else if (twips < 0) {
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
    return c >= 0 && c < cols() ? m_colAlignment[c] : DefaultAlignment;
}

void FlexGrid::setColAlignment(int c, Qt::Alignment alignment) {
    if (c < 0 || c >= cols()) return;
    m_colAlignment[c] = alignment;
    for (int r = m_fixedRows; r < rows(); ++r) cell(r, c)->setTextAlignment(alignment);
}

// ---- text and looks

QString FlexGrid::textMatrix(int r, int c) const {
    const QTableWidgetItem* item = cell(r, c);
    return item ? item->text() : QString();
}

void FlexGrid::setTextMatrix(int r, int c, const QString& text) {
    if (auto* item = cell(r, c)) item->setText(text);
}

QColor FlexGrid::defaultBackColor(int r, int c) const {
    return m_table->palette().color(isFixedCell(r, c) ? QPalette::Button : QPalette::Base);
}

QColor FlexGrid::defaultForeColor(int r, int c) const {
    return m_table->palette().color(isFixedCell(r, c) ? QPalette::ButtonText : QPalette::Text);
}

QColor FlexGrid::cellBackColor(int r, int c) const {
    const QTableWidgetItem* item = cell(r, c);
    if (!item) return QColor();
    return item->data(Qt::BackgroundRole).isValid() ? item->background().color() : defaultBackColor(r, c);
}

void FlexGrid::setCellBackColor(int r, int c, const QColor& color) {
    if (auto* item = cell(r, c)) item->setBackground(color.isValid() ? QBrush(color) : QBrush());
}

QColor FlexGrid::cellForeColor(int r, int c) const {
    const QTableWidgetItem* item = cell(r, c);
    if (!item) return QColor();
    return item->data(Qt::ForegroundRole).isValid() ? item->foreground().color() : defaultForeColor(r, c);
}

void FlexGrid::setCellForeColor(int r, int c, const QColor& color) {
    if (auto* item = cell(r, c)) item->setForeground(color.isValid() ? QBrush(color) : QBrush());
}

bool FlexGrid::cellFontBold(int r, int c) const {
    const QTableWidgetItem* item = cell(r, c);
    if (!item) return false;
    return item->data(Qt::FontRole).isValid() ? item->font().bold() : m_table->font().bold();
}

void FlexGrid::setCellFontBold(int r, int c, bool bold) {
    auto* item = cell(r, c);
    if (!item) return;
    QFont font = item->data(Qt::FontRole).isValid() ? item->font() : m_table->font();
    font.setBold(bold);
    item->setFont(font);
}

void FlexGrid::setRowBackColor(int r, const QColor& color) {
    for (int c = 0; c < cols(); ++c) setCellBackColor(r, c, color);
}

void FlexGrid::setRowForeColor(int r, const QColor& color) {
    for (int c = 0; c < cols(); ++c) setCellForeColor(r, c, color);
}

void FlexGrid::setRedraw(bool on) {
    if (on == m_redraw) return;
    m_redraw = on;
    setUpdatesEnabled(on); // the table inside follows
    if (on) m_table->viewport()->update();
}

// ---- rows added and removed

bool FlexGrid::addItem(const QString& tabSeparatedText, int index) {
    const int r = index == -1 ? rows() : index;
    if (r < m_fixedRows || r > rows()) return false;
    const int tr = r - headerOffset();
    m_table->insertRow(tr);
    fillRow(tr);
    const QStringList parts = tabSeparatedText.split(QLatin1Char('\t'));
    for (int c = 0; c < cols() && c < parts.size(); ++c) m_table->item(tr, c)->setText(parts[c]);
    keepCurrentCell();
    return true;
}

bool FlexGrid::removeItem(int r) {
    if (r < m_fixedRows || r >= rows()) return false;
    m_table->removeRow(r - headerOffset());
    keepCurrentCell();
    return true;
}

void FlexGrid::clear() {
    for (int r = 0; r < rows(); ++r) {
        for (int c = 0; c < cols(); ++c) cell(r, c)->setText(QString());
    }
}

void FlexGrid::clearData() { setRows(m_fixedRows); }

void FlexGrid::sortByColumn(int c) {
    if (c < 0 || c >= cols()) return;
    const int first = m_fixedRows, count = rows() - m_fixedRows;
    std::vector<int> order(size_t(std::max(count, 0)));
    std::vector<QString> keys(order.size());
    for (int i = 0; i < count; ++i) {
        order[size_t(i)] = i;
        keys[size_t(i)] = textMatrix(first + i, c);
    }
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        return QString::compare(keys[size_t(a)], keys[size_t(b)], Qt::CaseInsensitive) < 0;
    });
    reorderRows(order);
}

void FlexGrid::reorderRows(const std::vector<int>& order) {
    const int count = rows() - m_fixedRows;
    if (int(order.size()) != count) return;
    std::vector<bool> seen(order.size(), false);
    for (int i : order) {
        if (i < 0 || i >= count || seen[size_t(i)]) return;
        seen[size_t(i)] = true;
    }
    const int offset = m_fixedRows - headerOffset();
    std::vector<std::vector<QTableWidgetItem*>> taken(order.size());
    for (int i = 0; i < count; ++i)
        for (int c = 0; c < cols(); ++c) taken[size_t(i)].push_back(m_table->takeItem(offset + i, c));
    for (int i = 0; i < count; ++i)
        for (int c = 0; c < cols(); ++c) m_table->setItem(offset + i, c, taken[size_t(order[size_t(i)])][size_t(c)]);
}

QRect FlexGrid::cellRect(int r, int c) const {
    if (!isValidCell(r, c)) return QRect();
    QRect rect;
    if (r == 0 && headerOffset()) {
        const QHeaderView* header = m_table->horizontalHeader();
        rect = QRect(header->sectionViewportPosition(c), 0, header->sectionSize(c), header->height());
        rect.translate(header->mapTo(this, QPoint(0, 0)));
    } else {
        rect = m_table->visualRect(m_table->model()->index(r - headerOffset(), c));
        rect.translate(m_table->viewport()->mapTo(this, QPoint(0, 0)));
    }
    if (rect.isEmpty()) return QRect();
    return QRect(rect.x() * TwipsPerPixel, rect.y() * TwipsPerPixel, rect.width() * TwipsPerPixel,
                 rect.height() * TwipsPerPixel);
}

} // namespace brv
