// The contact picker's list as the contact windows show it: one row a contact found, in its
// colour.
#pragma once
#include "contacts/ContactSearch.h"

#include <vector>

namespace brv {

class FlexGrid;

// Replaces the grid's rows under its heading with the rows; the first colouredColumns cells of
// each row take the row's colour.
void ShowPickerRows(FlexGrid& grid, const std::vector<PickerRow>& rows, int colouredColumns = PickerRow::Columns);

} // namespace brv
