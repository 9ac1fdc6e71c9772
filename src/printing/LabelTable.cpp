/*
 * Opens a borderless label table and fills it from pairs, leaving it open so that the caller can
 * still format cells.
 */
#include "printing/LabelTable.h"

#include "platform/PageModel.h"

namespace brv {

void StartLabelTable(PageModel& vp, int rows, const QString& labelWidth) {
    vp.startTable();
    vp.setTableCols(2);
    vp.setTableRows(rows);
    vp.setColWidth(1, labelWidth);
    vp.setColWidth(2, QStringLiteral("5in"));
    vp.setCellBold(CellSpan::column(2), true);
    vp.setTableBorder(TableBorder::None);
}

void LayLabelTable(PageModel& vp, const LabelRows& rows, const QString& labelWidth) {
    StartLabelTable(vp, int(rows.size()), labelWidth);
    for (int r = 0; r < int(rows.size()); ++r) {
        // The value is dropped with its empty label, but the row stays: if only pairs 0 and 2 have
        // labels, rows 1 and 3 are filled.
        if (rows[size_t(r)].first.isEmpty()) continue;
        vp.setCellText(r + 1, 1, rows[size_t(r)].first);
        vp.setCellText(r + 1, 2, rows[size_t(r)].second);
    }
}

} // namespace brv
