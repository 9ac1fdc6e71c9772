/*
 * Finds the grid row holding an ID, loading further rows in batches until it turns up or no more
 * come.
 */
#include "mainwindow/ListPagesUi.h"

namespace brv {

int ListRowOf(FlexGrid& grid, int column, qint32 id) {
    // Blank or non-numeric cells convert to 0, so an ID of 0 would match them; 0 is also the "not
    // found" result.
    if (id == 0) return 0;
    int r = grid.fixedRows();
    for (;;) {
        // The row counter lives outside this loop, so after a fetch the search goes on at the
        // first new row.
        for (; r < grid.rows(); ++r)
            if (grid.textMatrix(r, column).trimmed().toInt() == id) return r;
        if (!grid.fetchMoreRows(1000)) return 0;
    }
}

} // namespace brv
