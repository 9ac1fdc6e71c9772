// The configuration's print: the letterhead and logo layout preview of the print options
// (frmPrintOpt, not built yet), which always previews, even where prints go to the printer
// directly.
#pragma once
#include "requests/Report.h"
#include "requests/frmPrintLH.h"

namespace brv::rpt::lh {
inline constexpr Report<> PrintPreview{win::frmPrintLH, "PrintPreview", RtfMark::None, Built::NotYet};
} // namespace brv::rpt::lh
