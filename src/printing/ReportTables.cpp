/*
 * Groups the declared reports by window once, on the first call, and serves later lookups from
 * that grouping. FindReport scans one window's list and OffersRtf builds on it, so an unknown
 * window or name ends as null and then as false.
 */
#include "printing/ReportTables.h"

#include "requests/DeclaredReports.h"

#include <QHash>

namespace brv {

const std::vector<const ReportId*>& ReportTable(const QString& window) {
    static const QHash<QString, std::vector<const ReportId*>> tables = [] {
        QHash<QString, std::vector<const ReportId*>> byWindow;
        for (const ReportId* report : DeclaredReports()) byWindow[report->window.text()].push_back(report);
        return byWindow;
    }();
    // The function returns a reference, so the empty answer needs static lifetime just like the
    // table.
    static const std::vector<const ReportId*> none;
    const auto found = tables.constFind(window);
    return found == tables.constEnd() ? none : *found;
}

const ReportId* FindReport(const QString& window, const QString& reportName) {
    for (const ReportId* report : ReportTable(window))
        if (reportName == QLatin1String(report->name)) return report;
    return nullptr;
}

bool OffersRtf(const QString& window, const QString& reportName, bool mapPointInstalled) {
    const ReportId* report = FindReport(window, reportName);
    if (!report) return false;
    return report->rtf == RtfMark::Rtf || (report->rtf == RtfMark::RtfWithoutMapPoint && !mapPointInstalled);
}

} // namespace brv
