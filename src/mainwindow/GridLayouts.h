// The column layouts of the main window's ten grids: rows, columns, and each column's header,
// width (twips; 0 hides a column that carries an ID or a sortable date) and alignment. The
// data procedures that fill the lists write each value into its fixed column.
#pragma once
#include "requests/MainList.h"

#include <QString>
#include <vector>

namespace brv {

// Alignment codes of a column: 1 left, 4 centre, 7 right (each centred vertically).
enum class ColumnAlign { Left = 1, Centre = 4, Right = 7 };

struct GridColumn {
    QString header;
    int width = 0;
    ColumnAlign align = ColumnAlign::Left;
};

struct GridLayout {
    MainWindowGrid grid;             // the grid it shapes
    int rows = 1;                    // the header row, or the rows of a grid without one
    int cols = 0;
    std::vector<GridColumn> columns; // empty: the columns keep what they have
};

// The options the headers follow.
struct GridLayoutOptions {
    bool crossStreets = false;  // the contact list shows cross streets in place of the city
    bool isResidential = false; // the profile list shows the unit in place of the state
};

// The ten layouts in the order they are applied: grdEvents, grdSearch(0), grdSearch(1),
// grdSearch(2), grdSearch(4), grdSearch(3), grdProfiler, grdNews, grdMessages, grdWBViewer.
std::vector<GridLayout> MainGridLayouts(const GridLayoutOptions& options);

// The hidden ID columns of the lists that other windows read back.
namespace gridcol {
constexpr int ContactID = 8;
constexpr int EventID = 11;
constexpr int LogID = 10;
constexpr int LogbookHeaderNotify = 4;
constexpr int MessageLogID = 9;
constexpr int MessageTimerID = 10;
constexpr int StaffMessageTimerID = 5;
constexpr int ProfileID = 8;
} // namespace gridcol

} // namespace brv
