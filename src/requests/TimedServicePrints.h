// The timed services window's sheet reports and the value it hands over: the date and the
// providers or locations to print; and the rows of each sheet as the day grid paints them.
#pragma once
#include "requests/Report.h"
#include "requests/frmPrintLH.h"

#include <QDate>
#include <QMetaType>
#include <QString>
#include <QtGlobal>
#include <vector>

namespace brv {

// One row of a sheet: its time ("hh:mm AM/PM"), text, marker ("0" free, "99" meal, else the
// booking's ID) and whether it is shaded (booked or meal).
struct TimedServiceSheetRow {
    QString time, text, marker;
    bool shaded = false;
};

// One sheet: the provider's or location's ID and name, and its rows.
struct TimedServiceSheet {
    qint32 id = 0;
    QString name;
    std::vector<TimedServiceSheetRow> rows;
};

struct TimedServiceSheetsPrint {
    bool providers = true;       // provider sheets, else location sheets
    QDate date;
    struct Subject {
        qint32 id = 0;
        QString name;
    };
    std::vector<Subject> subjects; // in list order
};

} // namespace brv

Q_DECLARE_METATYPE(brv::TimedServiceSheetsPrint)

namespace brv::rpt::lh {
inline constexpr Report<TimedServiceSheetsPrint> PrintProviderSheets{win::frmPrintLH, "PrintProviderSheets"};
inline constexpr Report<TimedServiceSheetsPrint> PrintLocationSheets{win::frmPrintLH, "PrintLocationSheets"};
} // namespace brv::rpt::lh
