// The reports each print window knows, made from the reports the request headers declare
// (requests/DeclaredReports.h), and which of them can be made again as RTF. A window runs only
// the names of its own table, and only once a routine is registered for the report
// (PrintWindowUi.h); any other name prints nothing.
#pragma once
#include "requests/Report.h"

#include <QString>
#include <vector>

namespace brv {

// The reports of a print window; empty for any other window name.
const std::vector<const ReportId*>& ReportTable(const QString& window);
// The report of a name in a window's table (compared exactly, letter case included), or null.
const ReportId* FindReport(const QString& window, const QString& reportName);
// True when the window offers "Create RTF" for the report (MapPoint's state decides for the
// one report marked so).
bool OffersRtf(const QString& window, const QString& reportName, bool mapPointInstalled);

} // namespace brv
