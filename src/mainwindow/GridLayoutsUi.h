// Laying out and fitting the main window's grids.
#pragma once
#include "mainwindow/GridLayouts.h"

namespace brv {

class FlexGrid;

// Sets the grid's rows, then its columns, then each column's alignment, width and header.
void ApplyGridLayout(FlexGrid& grid, const GridLayout& layout);
// The width the columns of the grid can fill (twips): its inside, less room for a vertical
// scroll bar, so that fitted columns never need a horizontal one.
int GridFillWidth(const FlexGrid& grid);
// Scales the grid's visible columns to fill its width in their proportions; hidden columns
// stay hidden. Any failure leaves the grid as it was.
void FitGridColumns(FlexGrid& grid);

} // namespace brv
