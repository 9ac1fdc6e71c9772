// List colours and the main window's list status text.
#include "common/modCommon.h"

#include "app/AppState.h"
#include "app/ErrorBoxes.h"
#include "app/OptionState.h"
#include "app/UserState.h"
#include "platform/FlexGrid.h"
#include "platform/Vb.h"

namespace brv {

namespace {
}

// Paints by row number, not by what a row holds, so the stripes must be redrawn after rows are
// sorted, added or removed. Row 0 is left out even when the grid has no fixed rows.
void RedrawRowColors(FlexGrid& grid, bool isLogbookList) {
    try {
        const GridColorSet& colors = App().Options.GridColors;
        // The main window's logbook list (grdSearch(2)) alternates only while the setting is on.
        const bool logbookList = isLogbookList || grid.objectName() == QLatin1String("grdSearch(2)");
        // When this is false the cells keep the colours they have; the selection below is still
        // moved.
        const bool paint = !logbookList || colors.UseGridAltColor;
        const QColor odd = vb::colorFromNumber(colors.GridSearchAltColor2);
        const QColor even = vb::colorFromNumber(colors.GridSearchAltColor1);
        const int lastCol = grid.cols() - 1;
        grid.setRedraw(false);
        const int first = std::max(1, grid.fixedRows());
        if (paint)
            for (int r = first; r < grid.rows(); ++r)
                for (int c = 0; c <= lastCol; ++c) grid.setCellBackColor(r, c, r % 2 == 1 ? odd : even);
        // The row-by-row walk ends on the last row: only that selection is left.
        if (grid.rows() > first) {
            grid.setRow(grid.rows() - 1);
            grid.setCol(0);
            grid.setColSel(lastCol);
        }
        grid.setRedraw(true);
    } catch (const std::exception& e) {
        // Drawing is switched back on before the box appears, or the grid would stay frozen after
        // a failure.
        grid.setRedraw(true);
        ShowProcedureError("RedrawRowColors", kModCommon, asProcError(e));
    }
}

// Clearing empties the texts of all tabs, whatever tabIndex says, and shows a single space; an
// unknown tab shows the same space but leaves the texts alone.
void SetSearchStatus(const QString& tabIndex, bool clearFlag, const std::function<void(const QString&)>& showText,
                     UserState& user) {
    try {
        auto& texts = user.SearchStatusTexts;
        QString shown = QStringLiteral(" ");
        if (clearFlag) {
            for (QString& t : texts) t.clear();
        } else {
            // The place in this list is the index into the stored texts, so tab "5" reads the
            // fourth one. The list must be at least as long as the texts.
            static const QString tabs[] = {"0", "1", "2", "5"};
            for (size_t i = 0; i < texts.size(); ++i) {
                if (tabIndex != tabs[i]) continue;
                shown = texts[i].isEmpty() ? QStringLiteral(" 0 Entries were selected.") : texts[i];
            }
        }
        // Without a callback the clearing above has still taken effect.
        if (showText) showText(shown);
    } catch (const std::exception& e) {
        ShowProcedureError("SetSearchStatus", kModCommon, asProcError(e));
    }
}

} // namespace brv
