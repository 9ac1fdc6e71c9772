// The contacts' reports. The contact list of the main window hands the list as shown
// (requests/MainListPrints.h); the other requesters hand no value yet: the guest contact list
// of the main window, and the contact window's detail sheet, directions and extras page. Its route sheet is declared with the route's value (requests/RoutePrints.h).
#pragma once
#include "requests/MainListPrints.h"
#include "requests/Report.h"
#include "requests/frmPrintLH.h"
#include "requests/frmPrintObj.h"

namespace brv::rpt::obj {
inline constexpr Report<MainListPrint> PrintContactList{win::frmPrintObj, "PrintContactList", RtfMark::Rtf};
inline constexpr Report<> PrintContactEntry{win::frmPrintObj, "PrintContactEntry"};
inline constexpr Report<> PrintContactGL{win::frmPrintObj, "PrintContactGL", RtfMark::Rtf};
} // namespace brv::rpt::obj

namespace brv::rpt::lh {
inline constexpr Report<> PrintContactD{win::frmPrintLH, "PrintContactD", RtfMark::RtfWithoutMapPoint};
inline constexpr Report<> PrintContactExtras{win::frmPrintLH, "PrintContactExtras"};
inline constexpr Report<> PrintContactGL{win::frmPrintLH, "PrintContactGL", RtfMark::Rtf};
} // namespace brv::rpt::lh
