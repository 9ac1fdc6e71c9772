#include "mainwindow/GridLayoutsUi.h"

#include "mainwindow/MainWindowRules.h"
#include "platform/FlexGrid.h"

#include <QScrollBar>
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

int GridFillWidth(const FlexGrid& grid) {
    const auto* table = grid.findChild<const QTableView*>();
    if (!table) return grid.width() * FlexGrid::TwipsPerPixel;
    const int scrollBar = table->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, table);
    const int inside = table->contentsRect().width() - scrollBar;
    return std::max(0, inside) * FlexGrid::TwipsPerPixel;
}

void FitGridColumns(FlexGrid& grid) {
    try {
        std::vector<int> widths;
        for (int c = 0; c < grid.cols(); ++c) widths.push_back(grid.colWidth(c));
        const std::vector<int> fitted = FitColumnWidths(GridFillWidth(grid), widths);
        grid.setRedraw(false);
        for (int c = 0; c < int(fitted.size()); ++c)
            if (fitted[size_t(c)] != widths[size_t(c)]) grid.setColWidth(c, fitted[size_t(c)]);
        grid.setRedraw(true);
    } catch (const std::exception&) {
        // A grid that cannot be fitted keeps its columns.
        grid.setRedraw(true);
    }
}

} // namespace brv
