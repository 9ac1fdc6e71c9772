// What the page model's parts share of its layout, inside the platform: the measured widths of
// a font's texts, the wrapping of a text into lines, the page heading's items, the rules and
// the boxes of cells spanning rows. The page model lays out its flow and tables with them, the
// painters and the PDF writer draw the heading with them.
#pragma once
#include "platform/PageModel.h"

#include <QFontMetricsF>
#include <QHash>
#include <QPageLayout>
#include <QSizeF>
#include <QStringList>
#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

namespace brv::pagelayout {

constexpr double kCellPadY = 30; // above and below a cell's text
constexpr double kMinLineWidth = 144;

// A font's metrics with the widths it has measured, kept for the run: a report uses a handful
// of fonts, and the same words and cell values come back row after row.
class Measure {
public:
    explicit Measure(const FontSpec& font) : m_metrics(font.toFont()) {}
    double width(const QString& text) {
        if (text.size() > 80) return m_metrics.horizontalAdvance(text);
        const auto it = m_widths.constFind(text);
        if (it != m_widths.constEnd()) return *it;
        if (m_widths.size() > 200000) m_widths.clear();
        const double w = m_metrics.horizontalAdvance(text);
        m_widths.insert(text, w);
        return w;
    }
    double lineSpacing() const { return m_metrics.lineSpacing(); }
    double ascent() const { return m_metrics.ascent(); }

private:
    QFontMetricsF m_metrics;
    QHash<QString, double> m_widths;
};

// The measure of a font, kept for the run.
Measure& metricsOf(const FontSpec& font);
// A text wrapped into lines no wider than width in one font, with each line's width; a word
// wider than the line is broken between characters.
QStringList wrapText(const QString& text, Measure& fm, double width, std::vector<double>* widths);
// The paper of the settings turned to the orientation, in twips.
QSizeF orientedSize(const PageSettings& settings, PageOrientation orientation);
// The page heading's texts placed on the page.
std::vector<PageItem> headingItems(const Page& page);
// The page's size and orientation for the PDF writer, without margins.
QPageLayout pdfLayout(const Page& page);
void addRule(Page& page, const QRectF& box);

// Draws lines of text straight from their font's glyphs and advances where nothing in them asks
// for shaping (Latin, Greek, Cyrillic and common punctuation, every character in the font
// itself), placing them where the painter's own text drawing would, without laying each line
// out again: most lines of a long report. Any other line it leaves to the painter. One per
// painting thread: the fonts it keeps belong to the thread that made them.
class PlainGlyphs {
public:
    PlainGlyphs();
    ~PlainGlyphs();
    PlainGlyphs(const PlainGlyphs&) = delete;
    PlainGlyphs& operator=(const PlainGlyphs&) = delete;
    // False, having drawn nothing, when the line is not one it draws.
    bool draw(QPainter& painter, const PageItem& item);

private:
    struct Fonts;
    std::unique_ptr<Fonts> m_fonts;
};

// A page drawn as RenderPage draws it, its plain lines by glyphs.
void RenderPageGlyphs(QPainter& painter, const Page& page, const QRectF& target, PlainGlyphs& glyphs);

// A table cell spanning rows, by its column: its first and last row, the height its text
// still needs and its box's width.
struct TableRowSpan {
    int firstRow = -1, lastRow = -1;
    double remaining = 0, width = 0;
    QColor backColor;
};

// The box of a cell spanning rows on one of its rows: filled on every row it covers, outlined
// around the whole span (its top on its first row, its bottom where its last row ends).
void drawSpanBox(Page& page, const TableRowSpan& span, int row, const QRectF& box, TableBorder border, bool rowStarts,
                 bool rowEnds);

} // namespace brv::pagelayout

namespace brv {

// A table while it is being set: its cells, widths and row height, row by row.
struct PageModel::OpenTable {
    int rows = 0, cols = 0;
    std::vector<std::optional<double>> widths;
    std::vector<TableCell> cells;
    double rowHeight = 0;
    bool exactRowHeight = false;
    void resize(int newRows, int newCols) {
        std::vector<TableCell> resized(size_t(newRows) * size_t(newCols));
        for (int r = 0; r < std::min(rows, newRows); ++r)
            for (int c = 0; c < std::min(cols, newCols); ++c)
                resized[size_t(r) * size_t(newCols) + size_t(c)] = std::move(cells[size_t(r) * size_t(cols) + size_t(c)]);
        cells = std::move(resized);
        widths.resize(size_t(newCols));
        rows = newRows;
        cols = newCols;
    }
};

} // namespace brv
