#include "logbook/LogbookListUi.h"

#include "app/AppState.h"
#include "app/HandoverState.h"
#include "app/UserState.h"
#include "common/modCommon.h"
#include "logbook/LogbookSearch.h"
#include "platform/FlexGrid.h"
#include "platform/Vb.h"

#include <QPalette>

namespace brv {

namespace {

// The rows in the grid's form, in one step.
void setLogbookRows(FlexGrid& grid, const std::vector<LogbookListRow>& list) {
    std::vector<FlexGridRow> rows(list.size());
    for (size_t i = 0; i < list.size(); ++i) {
        const LogbookListRow& row = list[i];
        rows[i].cells.assign(row.cells.begin(), row.cells.end());
        rows[i].fore = vb::colorFromNumber(row.foreColor);
        rows[i].back = vb::colorFromNumber(row.backColor);
        rows[i].lookColumns = LogbookListRow::ColouredColumns;
    }
    grid.setDataRows(std::move(rows));
    if (!list.empty()) {
        const QColor headerText = grid.palette().color(QPalette::WindowText);
        for (int c = 0; c <= 7; ++c) grid.setCellForeColor(0, c, headerText);
    }
}

} // namespace

void ShowFirstLogbookRows(FlexGrid& grid, const std::vector<LogbookListRow>& rows) {
    grid.setRedraw(false);
    grid.setHighLight(false);
    setLogbookRows(grid, rows);
    grid.setRedraw(true);
    grid.paintNow();
}

void FillLogbookGrid(FlexGrid& grid, const LogbookList& list, const std::function<void(const QString&)>& showStatus) {
    grid.setRedraw(false);
    grid.setHighLight(false);
    const int count = int(list.rows.size());
    setLogbookRows(grid, list.rows);
    grid.setRedraw(true);
    App().User.SearchStatusTexts[2] = list.statusText;
    if (count > 0) {
        grid.setRow(list.currentRow);
        grid.setCol(0);
        grid.setRowSel(list.currentRow);
        grid.setColSel(7);
    }
    SetSearchStatus(QString::number(App().Handover.CurrentListIndex), false, showStatus, App().User);
}

} // namespace brv
