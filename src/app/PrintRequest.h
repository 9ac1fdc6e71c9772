// The print request (App().Print): what a window asks a print window to print.
#pragma once
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>

class QWidget;

namespace brv {

// What a window asks a print window to print. The window a report reads is guarded: one that
// has closed in the meantime reads as null.
struct PrintRequest {
    QString ReportName, ReportCaption, SearchCriteriaText, ReportTitle;
    QPointer<QWidget> PrintSourceForm;      // the window whose controls the report reads
    qint32 GuestProfileID = 0;              // the guest a mailed guest document is addressed to; 0 none
    bool PrintDirectFlag = false;
    // What the report prints, as a plain value the requester hands over (an ID, a list, a
    // request struct) of the type its report declares (RequestPrint, requests/Report.h): its
    // routine gets it as that type and reads its data from it and from the option and text
    // readers, never from another area's window. Cleared with the request.
    QVariant Value;
};

} // namespace brv
