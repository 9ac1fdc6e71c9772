// The prints any window may ask for, made by the print windows themselves: a grid under a
// title, landscape or portrait (GridPrints.h), and the picture of the window where F4 was
// pressed (the request's PrintSourceForm).
#pragma once
#include "requests/GridPrints.h"
#include "requests/Report.h"
#include "requests/frmPrintObj.h"
#include "requests/frmPrintPanel.h"

namespace brv::rpt::panel {
inline constexpr Report<> PrintScreenImage{win::frmPrintPanel, "PrintScreenImage"};
} // namespace brv::rpt::panel
