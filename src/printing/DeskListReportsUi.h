// The report printer's lists of the rental window, the reservation window and the report
// writer, which read only their value, run in the report frame (laid out by DeskListReports.h).
#pragma once

namespace brv {

// Registers their routines with the report printer.
void InstallDeskListReports();

} // namespace brv
