// The grid prints any window may ask for: a grid under a title, landscape or portrait, and
// the value its requester hands over, the grid as the window shows it.
#pragma once
#include "requests/Report.h"
#include "requests/frmPrintObj.h"

#include <QMetaType>
#include <QString>
#include <QStringList>
#include <vector>

namespace brv {

// A grid as its window holds it: the header row, the data rows, and per column its width in
// twips and whether it is right-aligned and vertically centred. The grid's last two columns
// (a spacer and a hidden key, by the desk's convention) are never printed.
struct GridPrint {
    QString title;
    QStringList headings;
    std::vector<QStringList> rows;
    std::vector<int> widths;
    std::vector<bool> rightCentred;
};

} // namespace brv

Q_DECLARE_METATYPE(brv::GridPrint)

namespace brv::rpt::obj {
inline constexpr Report<GridPrint> ReportLandscape{win::frmPrintObj, "ReportLandscape"};
inline constexpr Report<GridPrint> ReportPortrait{win::frmPrintObj, "ReportPortrait"};
} // namespace brv::rpt::obj
