// The configuration's print: the letterhead and logo layout preview of the print options
// (frmPrintOpt), which always previews, even where prints go to the printer directly. It
// shows the options as typed, saved or not.
#pragma once
#include "requests/Report.h"
#include "requests/frmPrintLH.h"

#include <QMetaType>
#include <QString>
#include <array>

namespace brv {

// The print options' boxes as typed: the confirmation form's margins in inches, and the place
// (inches from the page's left and top edges) and scale ("1.00" its own size) of the logo,
// set 0 for the logo and set 1 for the alternate logo.
struct LogoPreviewPrint {
    QString marginTop, marginBottom, marginLeft, marginRight;
    struct LogoBoxes {
        QString left, top, aspect;
    };
    std::array<LogoBoxes, 2> logos;
};

} // namespace brv

Q_DECLARE_METATYPE(brv::LogoPreviewPrint)

namespace brv::rpt::lh {
inline constexpr Report<LogoPreviewPrint> PrintPreview{win::frmPrintLH, "PrintPreview"};
} // namespace brv::rpt::lh
