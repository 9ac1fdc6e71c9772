// Multi-key sort of a grid's data rows.
#pragma once
#include <vector>

namespace brv {

class FlexGrid;

// Sorts the grid's data rows (whole rows, fixed columns included) on the keys, the first key
// the most significant: per key its column, whether it is descending and whether its cells
// compare as numbers (otherwise as texts by character code). Each key is one stable pass, so
// rows equal in every key keep their order under ascending keys. A numeric key whose cell is
// not a number raises an error and leaves the grid unchanged.
void SortFlexGrid(FlexGrid& grid, const std::vector<int>& keyColumns, const std::vector<bool>& descending,
                  const std::vector<bool>& numeric);

} // namespace brv
