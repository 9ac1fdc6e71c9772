// The logbook's reports. Their requesters hand no value yet: the logbook list and the list of
// logbook categories ("Logbook Messages") of the main window, the bulk guest confirmations of
// its logbook list, and the entry window's details, guest confirmation, service requests and
// correspondence letter. A guest confirmation or the bulk confirmations print on letterhead or
// plain paper as the confirmation style says.
#pragma once
#include "requests/Report.h"
#include "requests/frmPrintLH.h"
#include "requests/frmPrintObj.h"

namespace brv::rpt::obj {
inline constexpr Report<> PrintConfirmationReport{win::frmPrintObj, "PrintConfirmationReport"};
inline constexpr Report<> PrintGuestServiceRequest{win::frmPrintObj, "PrintGuestServiceRequest", RtfMark::Rtf};
inline constexpr Report<> PrintGuestArrivals{win::frmPrintObj, "PrintGuestArrivals"};
inline constexpr Report<> PrintVendorServiceRequest{win::frmPrintObj, "PrintVendorServiceRequest", RtfMark::Rtf};
inline constexpr Report<> PrintLogbookMessages{win::frmPrintObj, "PrintLogbookMessages"};
inline constexpr Report<> PrintLogbookList{win::frmPrintObj, "PrintLogbookList", RtfMark::Rtf};
inline constexpr Report<> PrintLogbookEntry{win::frmPrintObj, "PrintLogbookEntry"};
} // namespace brv::rpt::obj

namespace brv::rpt::lh {
inline constexpr Report<> PrintGuestConfirmation{win::frmPrintLH, "PrintGuestConfirmation", RtfMark::Rtf};
inline constexpr Report<> PrintLogbookCorrespondence{win::frmPrintLH, "PrintLogbookCorrespondence", RtfMark::Rtf};
inline constexpr Report<> PrintGuestArrivals{win::frmPrintLH, "PrintGuestArrivals"};
} // namespace brv::rpt::lh
