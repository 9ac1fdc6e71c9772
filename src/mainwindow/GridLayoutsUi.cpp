#include "mainwindow/GridLayoutsUi.h"

#include "mainwindow/MainWindowRules.h"
#include "platform/FlexGrid.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QScrollBar>
#include <QVariant>
#include <QStyle>
#include <QTableView>

namespace brv {

namespace {

Qt::Alignment alignmentOf(ColumnAlign align) {
    switch (align) {
    case ColumnAlign::Centre:
        return Qt::AlignHCenter | Qt::AlignVCenter;
    case ColumnAlign::Right:
        return Qt::AlignRight | Qt::AlignVCenter;
    case ColumnAlign::Left:
        break;
    }
    return Qt::AlignLeft | Qt::AlignVCenter;
}

} // namespace

void ApplyGridLayout(FlexGrid& grid, const GridLayout& layout) {
    grid.setRows(layout.rows);
    grid.setCols(layout.cols);
    for (int c = 0; c < int(layout.columns.size()); ++c) {
        const GridColumn& column = layout.columns[size_t(c)];
        grid.setColAlignment(c, alignmentOf(column.align));
        grid.setColWidth(c, column.width);
        grid.setTextMatrix(0, c, column.header);
    }
}

namespace {

// Whether the grid's vertical scroll bar shows (or is about to, once the list is laid out).
bool verticalBarShows(const QTableView& table) {
    switch (table.verticalScrollBarPolicy()) {
    case Qt::ScrollBarAlwaysOn:
        return true;
    case Qt::ScrollBarAlwaysOff:
        return false;
    default:
        break;
    }
    const QScrollBar* bar = table.verticalScrollBar();
    return bar->maximum() > bar->minimum();
}

constexpr char kFittedWithBar[] = "fittedWithVerticalBar";
constexpr char kFitProportions[] = "fitProportions";
constexpr char kFitResult[] = "fitResult";

// The least width (twips) of each visible column: the room its header's text needs.
std::vector<int> headerWidths(const FlexGrid& grid) {
    std::vector<int> least(size_t(grid.cols()), 0);
    const auto* table = grid.findChild<const QTableView*>();
    if (!table || grid.rows() < 1) return least;
    const QHeaderView* header = table->horizontalHeader();
    const QFontMetrics metrics(header->font());
    const int margin = 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header) + 2;
    for (int c = 0; c < grid.cols(); ++c) {
        const QString text = grid.textMatrix(0, c).trimmed();
        if (!text.isEmpty()) least[size_t(c)] = (metrics.horizontalAdvance(text) + margin) * FlexGrid::TwipsPerPixel;
    }
    return least;
}

// The header-less column some lists keep after their last heading: it held the room of the
// vertical scroll bar, which now sits outside the columns, so it is no column to widen. -1
// when the list has none.
int spacerColumn(const FlexGrid& grid) {
    if (grid.rows() < 1) return -1;
    int last = -1;
    bool headed = false;
    for (int c = 0; c < grid.cols(); ++c) {
        if (grid.colWidth(c) <= 1) continue;
        if (last >= 0 && !grid.textMatrix(0, last).trimmed().isEmpty()) headed = true;
        last = c;
    }
    return last >= 0 && headed && grid.textMatrix(0, last).trimmed().isEmpty() ? last : -1;
}

} // namespace

int GridFillWidth(const FlexGrid& grid) {
    const auto* table = grid.findChild<const QTableView*>();
    if (!table) return grid.width() * FlexGrid::TwipsPerPixel;
    const int scrollBar =
        verticalBarShows(*table) ? table->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, table) : 0;
    const int inside = table->contentsRect().width() - scrollBar;
    return std::max(0, inside) * FlexGrid::TwipsPerPixel;
}

void FitGridColumns(FlexGrid& grid) {
    try {
        if (auto* table = grid.findChild<QTableView*>()) {
            grid.setProperty(kFittedWithBar, verticalBarShows(*table));
            if (!grid.property("refitsOnScrollBar").toBool()) {
                grid.setProperty("refitsOnScrollBar", true);
                QObject::connect(table->verticalScrollBar(), &QScrollBar::rangeChanged, &grid, [&grid, table] {
                    if (grid.isVisible() && grid.property(kFittedWithBar).toBool() != verticalBarShows(*table))
                        FitGridColumns(grid);
                });
            }
        }
        std::vector<int> widths;
        for (int c = 0; c < grid.cols(); ++c) widths.push_back(grid.colWidth(c));
        // The proportions are those of the columns as laid out (or as the user left them):
        // widths this fitting set itself, which may hold a header's least width, do not
        // become the next fitting's proportions.
        std::vector<int> proportions = widths;
        const QVariantList kept = grid.property(kFitProportions).toList(), set = grid.property(kFitResult).toList();
        if (int(kept.size()) == grid.cols() && int(set.size()) == grid.cols()) {
            bool unchanged = true;
            for (int c = 0; c < grid.cols() && unchanged; ++c) unchanged = set[c].toInt() == widths[size_t(c)];
            if (unchanged)
                for (int c = 0; c < grid.cols(); ++c) proportions[size_t(c)] = kept[c].toInt();
        }
        if (const int spacer = spacerColumn(grid); spacer >= 0) proportions[size_t(spacer)] = 0;
        const int fill = GridFillWidth(grid);
        std::vector<int> fitted = FitColumnWidths(fill, proportions, headerWidths(grid));
        // The columns take whole pixels: their edges are rounded where the fitted widths put
        // them, so that together they fill the room as the twips do, each within a pixel.
        qint64 edge = 0;
        int pixelEdge = 0;
        for (size_t c = 0; c < fitted.size(); ++c) {
            if (fitted[c] <= 1 || proportions[c] <= 1) continue;
            edge += fitted[c];
            const int next = int((edge + FlexGrid::TwipsPerPixel / 2) / FlexGrid::TwipsPerPixel);
            fitted[c] = std::max(1, next - pixelEdge) * FlexGrid::TwipsPerPixel;
            pixelEdge = next;
        }
        grid.setRedraw(false);
        for (int c = 0; c < int(fitted.size()); ++c)
            if (fitted[size_t(c)] != widths[size_t(c)]) grid.setColWidth(c, fitted[size_t(c)]);
        // Should whole pixels still add up to more than the room, the widest column gives it
        // back, so that no horizontal scroll bar shows for a pixel.
        int total = 0, widest = -1;
        for (int c = 0; c < grid.cols(); ++c) {
            total += grid.colWidth(c);
            if (widest < 0 || grid.colWidth(c) > grid.colWidth(widest)) widest = c;
        }
        if (total > fill && widest >= 0 && grid.colWidth(widest) > total - fill)
            grid.setColWidth(widest, grid.colWidth(widest) - (total - fill));
        QVariantList keptNow, setNow;
        for (int c = 0; c < grid.cols(); ++c) {
            keptNow << proportions[size_t(c)];
            setNow << grid.colWidth(c);
        }
        grid.setProperty(kFitProportions, keptNow);
        grid.setProperty(kFitResult, setNow);
        grid.setRedraw(true);
    } catch (const std::exception&) {
        // A grid that cannot be fitted keeps its columns.
        grid.setRedraw(true);
    }
}

} // namespace brv
