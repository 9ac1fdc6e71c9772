#include "requests/Report.h"

#include "app/AppState.h"
#include "app/PrintRequest.h"

namespace brv {

void FillPrintRequest(const ReportId& report, QVariant value, const QString& caption, qint32 guestProfileId) {
    PrintRequest& print = App().Print;
    print.ReportName = report.text();
    print.ReportCaption = caption;
    print.GuestProfileID = guestProfileId;
    print.Value = std::move(value);
}

QVariant RequestedPrintValue(const ReportId& report) {
    const PrintRequest& print = App().Print;
    return print.ReportName == QLatin1String(report.name) ? print.Value : QVariant();
}

} // namespace brv
