// The report writer's lists (frmVenCom, not built yet): its result list, and the list grouped
// by vendor.
#pragma once
#include "requests/Report.h"
#include "requests/frmPrintObj.h"

namespace brv::rpt::obj {
inline constexpr Report<> PrintVCLogs{win::frmPrintObj, "PrintVCLogs", RtfMark::None, Built::NotYet};
inline constexpr Report<> PrintVCLogsDE1{win::frmPrintObj, "PrintVCLogsDE1", RtfMark::None, Built::NotYet};
} // namespace brv::rpt::obj
