// The reports each print window knows, in the order its dispatch compares them, and which of
// them can be made again as RTF. A window runs only the names of its own table, and only
// once a routine is registered for the name (PrintWindowUi.h); any other name prints nothing.
#pragma once
#include "requests/frmPrintLH.h"
#include "requests/frmPrintObj.h"
#include "requests/frmPrintPanel.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace brv {

enum class RtfMark {
    None,
    Rtf,
    RtfWithoutMapPoint, // "Create RTF" only while MapPoint is not installed
};

struct ReportEntry {
    QString name;
    RtfMark rtf = RtfMark::None;
};

// The dispatch table of a print window, in order; empty for any other window name.
const std::vector<ReportEntry>& ReportTable(const QString& window);
// The entry of a name in a window's table (compared exactly, letter case included).
std::optional<ReportEntry> FindReport(const QString& window, const QString& reportName);
// True when the window offers "Create RTF" for the report (MapPoint's state decides for the
// one report marked so).
bool OffersRtf(const QString& window, const QString& reportName, bool mapPointInstalled);
// The names "Create RTF" runs again, in the order it compares them.
const QStringList& RtfReportOrder(const QString& window);

} // namespace brv
