// The report writer's lists (frmVenCom) and the value it hands them: its result list, and the
// list grouped by vendor.
#pragma once
#include "requests/Report.h"
#include "requests/frmPrintObj.h"

#include <QMetaType>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace brv {

// The report writer's result grid as it shows it. Columns: 0 last name, 1 first name, 2 date,
// 3 initials, 4 to 6 the values of the chosen data-entry elements, 8 Log ID, 9 room number,
// 11 "True" or "False" for a completed entry. The TOTAL row ("TOTAL:" in column 2, the
// elements' totals or "ZZZ" where an element is not numeric) stands among the rows where the
// grid's sort put it. For the by-vendor list the requester hands the entries sorted as the
// groups are to print (by the grouping column without regard to letter case, then date and
// last name) with the TOTAL row after them; the report groups neighbouring rows.
struct ReportWriterPrint {
    QString criteria;                // the readable criteria line of the search
    QStringList headings;            // the grid's header row
    std::vector<QStringList> rows;   // in the grid's order, the TOTAL row among them
    std::optional<int> totalRow;     // the TOTAL row's index in rows; none when the search made none
    int groupColumn = 4;             // the by-vendor list's grouping column: the first element
};

} // namespace brv

Q_DECLARE_METATYPE(brv::ReportWriterPrint)

namespace brv::rpt::obj {
inline constexpr Report<ReportWriterPrint> PrintVCLogs{win::frmPrintObj, "PrintVCLogs"};
inline constexpr Report<ReportWriterPrint> PrintVCLogsDE1{win::frmPrintObj, "PrintVCLogsDE1"};
} // namespace brv::rpt::obj
