// Laying out and fitting the main window's grids.
#pragma once
#include "mainwindow/GridLayouts.h"

namespace brv {

class FlexGrid;

// Sets the grid's rows, then its columns, then each column's alignment, width and header.
void ApplyGridLayout(FlexGrid& grid, const GridLayout& layout);
// The width the columns of the grid can fill (twips): its inside, less the vertical scroll
// bar while the list is long enough to show one, so that fitted columns never need a
// horizontal one and a short list has no empty band at its right.
int GridFillWidth(const FlexGrid& grid);
// Scales the grid's visible columns to fill its width in their proportions; hidden columns
// stay hidden. Any failure leaves the grid as it was. From then on the grid is fitted again
// whenever its vertical scroll bar comes or goes (the list grew past its height or shrank).
void FitGridColumns(FlexGrid& grid);

} // namespace brv
