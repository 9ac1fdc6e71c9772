// The report printer's list reports that read only their value, run in the report frame: the
// grid prints, the quick viewer's lists and document-reading reports, and the lost-and-found
// hub's list (laid out by ListReports.h).
#pragma once

namespace brv {

// Registers their routines with the report printer.
void InstallListReports();

} // namespace brv
