// The page model's tables: cells, spans and widths as a report sets them, and their layout
// over pages when the table is ended.
#include "platform/PageLayoutParts.h"
#include "platform/PageModel.h"

#include <algorithm>
#include <cmath>

namespace brv {

using namespace pagelayout;

// A table still open is replaced, and what was set in it is dropped without being laid out.
void PageModel::startTable() {
    ensureDoc();
    m_table = std::make_unique<OpenTable>();
}

// The count may change while the table is open. Zero is accepted here, but endTable drops a table
// without rows or columns.
void PageModel::setTableRows(int rows) {
    if (!m_table || rows < 0) {
        soft(QStringLiteral("TableRows"), m_table ? QStringLiteral("Invalid row count") : QStringLiteral("No table is open"));
        return;
    }
    m_table->resize(rows, m_table->cols);
}

void PageModel::setTableCols(int cols) {
    if (!m_table || cols < 0) {
        soft(QStringLiteral("TableCols"), m_table ? QStringLiteral("Invalid column count") : QStringLiteral("No table is open"));
        return;
    }
    m_table->resize(m_table->rows, cols);
}

// Turns a span into inclusive bounds counted from 1. A first row of 0 means all rows, a last row
// of 0 means the first row alone, and columns work alike: in a table of 5 rows, first row 0 with
// first column 2 and last column 0 gives rows 1 to 5 of column 2. The bounds may be used only when
// this returns true.
bool PageModel::cellsOf(const QString& operation, const CellSpan& span, int* r1, int* r2, int* c1, int* c2) {
    if (!m_table) {
        soft(operation, QStringLiteral("No table is open"));
        return false;
    }
    *r1 = span.firstRow == 0 ? 1 : span.firstRow;
    *r2 = span.firstRow == 0 ? m_table->rows : (span.lastRow == 0 ? span.firstRow : span.lastRow);
    *c1 = span.firstCol == 0 ? 1 : span.firstCol;
    *c2 = span.firstCol == 0 ? m_table->cols : (span.lastCol == 0 ? span.firstCol : span.lastCol);
    if (*r1 > *r2) std::swap(*r1, *r2);
    if (*c1 > *c2) std::swap(*c1, *c2);
    // The bounds are in order by now, so testing the low and the high end covers the whole span.
    // In a table without rows, "all rows" gives 1 to 0, is swapped to 0 to 1 and is refused here.
    if (*r1 < 1 || *c1 < 1 || *r2 > m_table->rows || *c2 > m_table->cols) {
        soft(operation, QStringLiteral("Cell off the table"));
        return false;
    }
    return true;
}

TableCell* PageModel::tableCell(const QString& operation, int row, int col) {
    int r1, r2, c1, c2;
    // To cellsOf a 0 means the whole row or column range, so it must be turned away here, where
    // one cell is asked for.
    if (row < 1 || col < 1) {
        soft(operation, m_table ? QStringLiteral("Cell off the table") : QStringLiteral("No table is open"));
        return nullptr;
    }
    if (!cellsOf(operation, CellSpan::cell(row, col), &r1, &r2, &c1, &c2)) return nullptr;
    // Cells lie row after row: row 2, column 3 of a table with 4 columns is index 6. The pointer
    // leads into the open table, so use it before the table is resized or ended.
    return &m_table->cells[size_t(row - 1) * size_t(m_table->cols) + size_t(col - 1)];
}

void PageModel::setColWidth(int col, const QString& text) {
    if (!m_table || col < 1 || col > m_table->cols) {
        soft(QStringLiteral("ColWidth"), m_table ? QStringLiteral("Cell off the table") : QStringLiteral("No table is open"));
        return;
    }
    // A text that gives no length leaves the column's earlier width as it was.
    if (auto v = length(QStringLiteral("ColWidth"), text)) m_table->widths[size_t(col - 1)] = *v;
}

void PageModel::setCellText(int row, int col, const QString& text) {
    if (TableCell* cell = tableCell(QStringLiteral("CellText"), row, col)) cell->text = text;
}

// The setters for a span check it whole before they write, so a refused span changes no cell. A
// cell whose style was not set takes the table's font in layoutTable.
void PageModel::setCellBold(const CellSpan& span, bool bold) {
    int r1, r2, c1, c2;
    if (!cellsOf(QStringLiteral("CellBold"), span, &r1, &r2, &c1, &c2)) return;
    for (int r = r1; r <= r2; ++r)
        for (int c = c1; c <= c2; ++c) m_table->cells[size_t(r - 1) * size_t(m_table->cols) + size_t(c - 1)].bold = bold;
}

void PageModel::setCellBackColor(const CellSpan& span, const QColor& color) {
    int r1, r2, c1, c2;
    if (!cellsOf(QStringLiteral("CellBackColor"), span, &r1, &r2, &c1, &c2)) return;
    for (int r = r1; r <= r2; ++r)
        for (int c = c1; c <= c2; ++c) m_table->cells[size_t(r - 1) * size_t(m_table->cols) + size_t(c - 1)].backColor = color;
}

void PageModel::setCellFontSize(const CellSpan& span, double points) {
    int r1, r2, c1, c2;
    // Written as a negated comparison so that a size that is not a number is refused too.
    if (!(points > 0) || points > 1638) {
        soft(QStringLiteral("CellFontSize"), QStringLiteral("Invalid font size"));
        return;
    }
    if (!cellsOf(QStringLiteral("CellFontSize"), span, &r1, &r2, &c1, &c2)) return;
    for (int r = r1; r <= r2; ++r)
        for (int c = c1; c <= c2; ++c) m_table->cells[size_t(r - 1) * size_t(m_table->cols) + size_t(c - 1)].fontSize = points;
}

void PageModel::setCellAlign(const CellSpan& span, int code) {
    int r1, r2, c1, c2;
    if (!cellsOf(QStringLiteral("CellAlign"), span, &r1, &r2, &c1, &c2)) return;
    for (int r = r1; r <= r2; ++r)
        for (int c = c1; c <= c2; ++c) m_table->cells[size_t(r - 1) * size_t(m_table->cols) + size_t(c - 1)].align = code;
}

void PageModel::setCellItalic(const CellSpan& span, bool on) {
    int r1, r2, c1, c2;
    if (!cellsOf(QStringLiteral("CellItalic"), span, &r1, &r2, &c1, &c2)) return;
    for (int r = r1; r <= r2; ++r)
        for (int c = c1; c <= c2; ++c) m_table->cells[size_t(r - 1) * size_t(m_table->cols) + size_t(c - 1)].italic = on;
}

void PageModel::setCellUnderline(const CellSpan& span, bool on) {
    int r1, r2, c1, c2;
    if (!cellsOf(QStringLiteral("CellUnderline"), span, &r1, &r2, &c1, &c2)) return;
    for (int r = r1; r <= r2; ++r)
        for (int c = c1; c <= c2; ++c) m_table->cells[size_t(r - 1) * size_t(m_table->cols) + size_t(c - 1)].underline = on;
}

void PageModel::setCellPicture(int row, int col, const QImage& picture) {
    TableCell* cell = tableCell(QStringLiteral("CellPicture"), row, col);
    if (!cell) return;
    if (picture.isNull()) {
        soft(QStringLiteral("CellPicture"), QStringLiteral("Missing picture"));
        return;
    }
    cell->picture = picture;
}

void PageModel::setCellPictureAlign(int row, int col, int code) {
    if (TableCell* cell = tableCell(QStringLiteral("CellPictureAlign"), row, col)) cell->pictureAlign = code;
}

void PageModel::setCellSpan(int row, int col, int rowSpan, int colSpan) {
    TableCell* cell = tableCell(QStringLiteral("CellSpan"), row, col);
    if (!cell) return;
    // The last row reached is row + rowSpan - 1: a span of 2 from row 3 ends in row 4. Covered
    // cells are marked only in endTable, since the table may still change its size.
    if (rowSpan < 1 || colSpan < 1 || row + rowSpan - 1 > m_table->rows || col + colSpan - 1 > m_table->cols) {
        soft(QStringLiteral("CellSpan"), QStringLiteral("Cell off the table"));
        return;
    }
    cell->rowSpan = rowSpan;
    cell->colSpan = colSpan;
}

void PageModel::setRowHeight(const QString& text, bool exact) {
    if (!m_table) {
        soft(QStringLiteral("RowHeight"), QStringLiteral("No table is open"));
        return;
    }
    if (auto v = length(QStringLiteral("RowHeight"), text)) {
        m_table->rowHeight = *v;
        // A height of 0 is no height to hold to, so the rows then still grow with their content.
        m_table->exactRowHeight = exact && *v > 0;
    }
}

void PageModel::endTable() {
    if (!m_table) {
        soft(QStringLiteral("EndTable"), QStringLiteral("No table is open"));
        return;
    }
    flushPending(false);
    // Moving the table out closes it on every path below, also when it is empty and nothing is
    // laid out.
    std::unique_ptr<OpenTable> open = std::move(m_table);
    if (open->rows == 0 || open->cols == 0) return;
    auto table = std::make_shared<TableData>();
    table->rows = open->rows;
    table->cols = open->cols;
    table->cells = std::move(open->cells);
    // The cells a span covers, with spans cut back to the table (its rows may have been cut
    // after the span was set); a covered cell's own span counts for nothing.
    for (int r = 0; r < table->rows; ++r)
        for (int c = 0; c < table->cols; ++c) {
            TableCell& owner = table->cells[size_t(r) * size_t(table->cols) + size_t(c)];
            // Spans reach only right and down, so this walk meets a covering cell before the cells
            // it covers, and their mark is already set when their turn comes.
            if (owner.covered) {
                owner.rowSpan = owner.colSpan = 1;
                continue;
            }
            // A span of 3 rows that starts at index 3 of a table with 5 rows is cut to 2.
            owner.rowSpan = std::min(owner.rowSpan, table->rows - r);
            owner.colSpan = std::min(owner.colSpan, table->cols - c);
            for (int rr = r; rr < r + owner.rowSpan; ++rr)
                for (int cc = c; cc < c + owner.colSpan; ++cc)
                    if (rr != r || cc != c) table->cells[size_t(rr) * size_t(table->cols) + size_t(cc)].covered = true;
        }
    table->rowHeight = open->rowHeight;
    table->exactRowHeight = open->exactRowHeight;
    table->border = m_settings.tableBorder;
    table->font = m_settings.font;
    table->left = m_settings.marginLeft;
    const double available =
        std::max(kMinLineWidth, m_pages.back().size.width() - m_settings.marginLeft - m_settings.marginRight);
    double set = 0;
    int unset = 0;
    for (const auto& w : open->widths) {
        if (w) set += *w;
        else ++unset;
    }
    // Columns without a width share what the set ones leave: with 9360 available and 4320 set, two
    // such columns get 2520 each. If the share falls below 360 twips, each takes an inch instead,
    // and the scaling below makes the table fit.
    const double share = unset > 0 && (available - set) / unset >= 360 ? (available - set) / unset : kTwipsPerInch;
    double total = 0;
    for (const auto& w : open->widths) {
        table->colWidths.push_back(w ? *w : share);
        total += table->colWidths.back();
    }
    // Only a table that is too wide is scaled; a narrower one keeps its widths. Widths of 9000,
    // 1440 and 1440 in 9360 are scaled by 0.788 to about 7091, 1135 and 1135.
    if (total > available && total > 0) {
        const double scale = available / total;
        for (double& w : table->colWidths) w *= scale;
    }
    // The flow block shares the same table data that is laid out below. While the flow is
    // suspended the table is laid out without being recorded.
    if (!m_flowSuspended) {
        FlowBlock b;
        b.kind = FlowBlock::Table;
        b.table = table;
        b.marginLeft = m_settings.marginLeft;
        b.marginRight = m_settings.marginRight;
        m_flow.push_back(std::move(b));
    }
    layoutTable(table);
}

// Takes the rows in order. For each, a first pass wraps the texts and finds the height, then a
// loop draws the row in one or more fragments, breaking pages between them and moving m_y down by
// each.
void PageModel::layoutTable(const std::shared_ptr<const TableData>& table) {
    const TableData& t = *table;
    // Holds one edge more than there are columns, so a cell's width is the difference of two edges
    // even when it ends at the last column. Widths of 2000 and 3000 from 1440 give 1440, 3440 and
    // 6440.
    std::vector<double> xs(size_t(t.cols) + 1, t.left);
    for (int c = 0; c < t.cols; ++c) xs[size_t(c) + 1] = xs[size_t(c)] + t.colWidths[size_t(c)];
    struct CellLines {
        FontSpec font;
        QStringList lines;
        std::vector<double> widths;
        double lineHeight = 0, ascent = 0;
        size_t next = 0;
        bool spansRows = false; // laid out whole in its first row
    };
    std::vector<CellLines> cells(size_t(t.cols));
    // One slot for each column, kept from row to row until another span starts in that column,
    // while the entries of cells are filled anew for each row.
    std::vector<TableRowSpan> spans(size_t(t.cols));
    const double baseLine = metricsOf(t.font).lineSpacing();
    for (int r = 0; r < t.rows; ++r) {
        // Starting from one line of the table's font gives a row without text a height too.
        double need = baseLine;
        for (int c = 0; c < t.cols; ++c) {
            const TableCell& cell = t.cell(r, c);
            CellLines& cl = cells[size_t(c)];
            cl.lines.clear();
            cl.widths.clear();
            cl.next = 0;
            cl.spansRows = false;
            if (cell.covered) continue;
            cl.font = t.font;
            if (cell.bold) cl.font.bold = *cell.bold;
            if (cell.fontSize) cl.font.size = *cell.fontSize;
            if (cell.italic) cl.font.italic = *cell.italic;
            if (cell.underline) cl.font.underline = *cell.underline;
            Measure& fm = metricsOf(cl.font);
            const double width = xs[size_t(c + cell.colSpan)] - xs[size_t(c)];
            // The floor keeps the wrapping width positive where the padding takes up a whole
            // narrow column.
            const double inner = std::max(15.0, width - 2 * kCellPadX);
            cl.lines = cell.text.isEmpty() ? QStringList() : wrapText(cell.text, fm, inner, &cl.widths);
            cl.lineHeight = fm.lineSpacing();
            cl.ascent = fm.ascent();
            double cellNeed = cl.lines.size() * cl.lineHeight;
            // Picture and text both start at the cell's top, so the taller of them counts, not
            // their sum.
            if (!cell.picture.isNull()) cellNeed = std::max(cellNeed, cell.picture.height() * kTwipsPerPixel);
            if (cell.rowSpan > 1) {
                cl.spansRows = true;
                // A cell over several rows does not stretch its first row. Its need is kept here
                // and paid off as the rows are drawn: of 900, two rows of 300 leave 300, and the
                // last row grows only if it is lower than that.
                spans[size_t(c)] = {r, r + cell.rowSpan - 1, cellNeed + 2 * kCellPadY, width, cell.backColor};
                continue;
            }
            need = std::max(need, cellNeed);
        }
        double rowHeight = t.exactRowHeight ? t.rowHeight : std::max(need + 2 * kCellPadY, t.rowHeight);
        // The last row of a span takes what its text needs beyond the rows above.
        for (const TableRowSpan& span : spans)
            if (span.lastRow == r && !t.exactRowHeight) rowHeight = std::max(rowHeight, span.remaining);
        bool first = true;
        bool more = true;
        while (more) {
            // Breaks only when something already stands on the page. At the top of a page another
            // break would gain no room, so a row too tall for any page goes on to be cut below.
            if (m_y + rowHeight > pageBottom() && m_y > bodyTop(m_pages.back()) + 1) pageBreak(false);
            const double room = pageBottom() - m_y;
            // A row taller than a whole page goes on over the next pages, line by line.
            double fragment = rowHeight;
            more = false;
            // A row is cut only where a line and its padding fit. When no cell has lines left
            // over, the row ends at the page's foot, even if its set height is greater.
            if (rowHeight > room && room > 2 * kCellPadY + baseLine) {
                fragment = room;
                for (const CellLines& cl : cells) {
                    if (cl.spansRows) continue;
                    // With 1000 twips inside the padding and lines of 240, 4 lines fit, so a cell
                    // with 6 left asks for another fragment. Counting at least one matches the
                    // drawing loop, which lets one line through in any case.
                    const size_t fits = size_t(std::max(1.0, std::floor((room - 2 * kCellPadY) / cl.lineHeight)));
                    if (cl.lines.size() - cl.next > fits) more = true;
                }
            }
            // Fetched for each fragment, after the possible break, so that the items go onto the
            // page that is now the last.
            Page& page = m_pages.back();
            // Items are painted in the order they are added, so the span boxes go in before the
            // row's pictures and texts.
            for (size_t c = 0; c < spans.size(); ++c)
                drawSpanBox(page, spans[c], r, QRectF(xs[c], m_y, spans[c].width, fragment), t.border, first, !more);
            for (int c = 0; c < t.cols; ++c) {
                const TableCell& cell = t.cell(r, c);
                if (cell.covered) continue;
                CellLines& cl = cells[size_t(c)];
                const QRectF box(xs[size_t(c)], m_y, xs[size_t(c + cell.colSpan)] - xs[size_t(c)], fragment);
                if (cell.backColor.isValid() && !cl.spansRows) {
                    PageItem fill;
                    fill.kind = PageItem::Fill;
                    fill.rect = box;
                    fill.color = cell.backColor;
                    page.items.push_back(std::move(fill));
                }
                // A picture belongs to the first fragment and is not repeated where the row goes
                // on. It keeps its own size, whatever the width of the cell.
                if (first && !cell.picture.isNull()) {
                    PageItem pic;
                    pic.kind = PageItem::Picture;
                    const double w = cell.picture.width() * kTwipsPerPixel, h = cell.picture.height() * kTwipsPerPixel;
                    double x = box.left() + kCellPadX;
                    const HAlign a = CellAlignOf(cell.pictureAlign);
                    if (a == HAlign::Center) x = box.left() + (box.width() - w) / 2;
                    else if (a == HAlign::Right) x = box.right() - kCellPadX - w;
                    pic.rect = QRectF(x, box.top() + kCellPadY, w, h);
                    pic.picture = cell.picture;
                    page.items.push_back(std::move(pic));
                }
                const HAlign align = cell.align ? CellAlignOf(*cell.align) : HAlign::Left;
                double y = m_y + kCellPadY;
                int drawn = 0;
                // Matters only with an exact height: a cell over 3 rows of 300 may start lines
                // until 900 below its top.
                const double end = cl.spansRows ? box.top() + cell.rowSpan * t.rowHeight : box.bottom();
                // With an exact height, lines that would start below the end are left out. If
                // another fragment follows, a cell stops at the last line that fits, with half a
                // twip allowed for rounding; the last fragment takes all that remain.
                while (cl.next < size_t(cl.lines.size()) && (!t.exactRowHeight || y < end) &&
                       (!more || cl.spansRows || drawn == 0 || y + cl.lineHeight <= box.bottom() - kCellPadY + 0.5)) {
                    ++drawn;
                    const double w = cl.widths[cl.next];
                    // The index outlives the fragment, so the next one goes on with the first line
                    // not yet printed. An empty line makes no item but still moves y down.
                    const QString& text = cl.lines[qsizetype(cl.next++)];
                    if (!text.isEmpty()) {
                        double x = box.left() + kCellPadX;
                        if (align == HAlign::Center) x = box.left() + (box.width() - w) / 2;
                        else if (align == HAlign::Right) x = box.right() - kCellPadX - w;
                        PageItem item;
                        item.kind = PageItem::Text;
                        item.rect = QRectF(x, y, w, cl.lineHeight);
                        item.baseline = y + cl.ascent;
                        item.text = text;
                        item.font = cl.font;
                        page.items.push_back(std::move(item));
                    }
                    y += cl.lineHeight;
                }
                if (t.border == TableBorder::Ruled && !cl.spansRows) addRule(page, box);
            }
            // Each fragment counts toward the spans that cross this row, so the last row knows how
            // much height is still owed.
            for (TableRowSpan& span : spans)
                if (span.firstRow >= 0 && r >= span.firstRow && r <= span.lastRow) span.remaining -= fragment;
            m_y += fragment;
            m_pageHasContent = true;
            // What remains is the height of the next fragment: a row of 20000 cut at 13000 goes on
            // with 7000, or with more if its remaining lines need it.
            rowHeight -= fragment;
            first = false;
            // What is left of the row holds the lines still to print: the rows below start
            // under them, not over them.
            if (more && !t.exactRowHeight)
                for (const CellLines& cl : cells)
                    if (!cl.spansRows)
                        rowHeight = std::max(rowHeight, double(cl.lines.size() - qsizetype(cl.next)) * cl.lineHeight + 2 * kCellPadY);
            if (more) pageBreak(false);
        }
    }
}

} // namespace brv
