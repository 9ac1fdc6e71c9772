/*
 * Fills a picker grid from the rows found, one grid row each, holding back the redraw until all
 * cells are set.
 */
#include "contacts/ContactPickerUi.h"

#include "platform/FlexGrid.h"
#include "platform/Vb.h"

#include <QColor>

namespace brv {

void ShowPickerRows(FlexGrid& grid, const std::vector<PickerRow>& rows, int colouredColumns) {
    grid.setRedraw(false);
    grid.setRows(1);
    grid.setRows(1 + int(rows.size()));
    for (int i = 0; i < int(rows.size()); ++i) {
        const PickerRow& row = rows[size_t(i)];
        for (int c = 0; c < PickerRow::Columns; ++c) grid.setTextMatrix(i + 1, c, row.cells[size_t(c)]);
        // A negative number, such as -1 for no colour code, becomes an invalid QColor.
        const QColor fore = row.foreColor < 0 ? QColor() : vb::colorFromNumber(row.foreColor);
        for (int c = 0; c < colouredColumns; ++c) grid.setCellForeColor(i + 1, c, fore);
    }
    grid.setRedraw(true);
}

} // namespace brv
