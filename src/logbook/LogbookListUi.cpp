#include "logbook/LogbookListUi.h"

#include "app/AppState.h"
#include "common/modCommon.h"
#include "logbook/LogbookSearch.h"
#include "platform/FlexGrid.h"
#include "platform/Vb.h"

#include <QPalette>

namespace brv {

void LayoutLogbookGrid(FlexGrid& grid) {
    static const struct {
        const char* heading;
        int width;
        bool centred;
    } columns[LogbookListRow::Columns] = {
        {"Last Name", 1335, false},   {"First Name", 1200, false}, {"Room #", 720, false},      {"Category", 1650, false},
        {"Notify", 765, false},       {"Refer Date", 1110, true},  {"Time", 600, false},        {"Who", 465, false},
        {"Description", 3480, false}, {"", 255, false},           {"0", 0, false},             {"Sort Date", 0, false},
        {"Entered By", 0, false},     {"Complete", 0, false},      {"Arrival Date", 0, true},   {"Sort Refer Date", 0, false},
        {"Sort Refer Time", 0, false}, {"ContactID", 0, false},
    };
    grid.setFixedRows(1);
    grid.setFixedCols(0);
    grid.setCols(LogbookListRow::Columns);
    grid.setRows(1);
    for (int c = 0; c < LogbookListRow::Columns; ++c) {
        grid.setTextMatrix(0, c, QString::fromLatin1(columns[c].heading));
        grid.setColWidth(c, columns[c].width);
        grid.setColAlignment(c, (columns[c].centred ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter);
    }
}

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
