#include "logbook/LogbookListUi.h"

#include "app/AppState.h"
#include "common/modCommon.h"
#include "logbook/LogbookSearch.h"
#include "platform/FlexGrid.h"
#include "platform/Vb.h"

#include <QPalette>

namespace brv {

void FillLogbookGrid(FlexGrid& grid, const LogbookList& list, const std::function<void(const QString&)>& showStatus) {
    grid.setRedraw(false);
    grid.setRows(1);
    grid.setHighLight(false);
    const int count = int(list.rows.size());
    grid.setRows(1 + count);
    for (int i = 0; i < count; ++i) {
        const LogbookListRow& row = list.rows[size_t(i)];
        const int r = i + 1;
        for (int c = 0; c < LogbookListRow::Columns; ++c) grid.setTextMatrix(r, c, row.cells[size_t(c)]);
        const QColor fore = vb::colorFromNumber(row.foreColor);
        const QColor back = vb::colorFromNumber(row.backColor);
        for (int c = 0; c < LogbookListRow::ColouredColumns; ++c) {
            grid.setCellForeColor(r, c, fore);
            grid.setCellBackColor(r, c, back);
        }
    }
    grid.setRedraw(true);
    App().User.SearchStatusTexts[2] = list.statusText;
    if (count > 0) {
        const QColor headerText = grid.palette().color(QPalette::WindowText);
        for (int c = 0; c <= 7; ++c) grid.setCellForeColor(0, c, headerText);
        grid.setRow(list.currentRow);
        grid.setCol(0);
        grid.setRowSel(list.currentRow);
        grid.setColSel(7);
    }
    SetSearchStatus(QString::number(App().Handover.CurrentListIndex), false, showStatus);
}

} // namespace brv
