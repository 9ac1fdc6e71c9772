#include "reservations/SignUpSheetPrintUi.h"

#include "app/AppState.h"
#include "app/OptionState.h"
#include "platform/PageModel.h"
#include "platform/Vb.h"
#include "platform/VbError.h"
#include "printing/LetterheadPage.h"
#include "printing/PrintWindowUi.h"
#include "reservations/SignUpSheets.h"

#include <algorithm>
#include <optional>

namespace brv {

namespace {

// The table's rows, header included: the limit as typed plus one, 21 without one. The box
// takes digits, commas, dashes and periods, so "," or "1-2" can be typed: neither is a
// number. The count is kept as the sheet's 16-bit row counter, which a limit of 32,767 or
// more overflows.
int tableRows(const QString& attendees) {
    const QString typed = attendees.trimmed();
    if (typed.isEmpty()) return 21;
    if (!vb::isNumeric(typed)) throw typeMismatchError();
    const qint16 limit = vb::toInt16(QString(typed).remove(QLatin1Char(',')).toDouble());
    const qint16 rows = vb::toInt16(double(limit) + 1);
    return std::max<int>(rows, 1);
}

// False when the names could not be read (their box shown): the sheet ends unprinted.
bool layOut(PageModel& vp, const SignUpSheetPrint& sheet) {
    ApplySheetStyle(vp, QStringLiteral("Table"));
    vp.startTable();
    vp.setTableCols(4);
    // An activity date that is no date has nobody booked on it.
    std::optional<QStringList> names = QStringList();
    if (sheet.activityDate.isValid()) names = GetReservationNames(sheet.name, sheet.activityDate);
    if (!names) return false;
    const int rows = tableRows(sheet.attendees);
    vp.setTableRows(rows);
    const char* widths[] = {"0.4in", "2.5in", "0.8in", "2.5in"};
    for (int c = 0; c < 4; ++c) vp.setColWidth(c + 1, QString::fromLatin1(widths[c]));
    vp.setCellBold(CellSpan::rows(1, 1, 1, 4), true);
    vp.setRowHeight(QStringLiteral("0.3in"));
    vp.setCellAlign(CellSpan::all(), 6);
    vp.setTableBorder(TableBorder::Ruled);
    const char* headers[] = {"#", "Registered Guest", "Room #", "Signature"};
    for (int c = 0; c < 4; ++c) vp.setCellText(1, c + 1, QString::fromLatin1(headers[c]));
    // The booked names fill the lines in booking order; those beyond the last line are left out.
    for (int k = 2; k <= rows; ++k) {
        vp.setCellText(k, 1, QString::number(k - 1));
        if (k - 2 < names->size()) vp.setCellText(k, 2, names->at(k - 2));
    }
    vp.endTable();
    ApplySheetStyle(vp, QStringLiteral("Normal"));
    return true;
}

} // namespace

void PrintSignUpSheet(PrintWindowBase& window, const SignUpSheetPrint& sheet) {
    ReportFrame frame(window, App().Options.LetterheadPaperSize);
    SetLetterheadMargins(frame.vp, LetterheadMargins::Sheet);
    frame.start();
    if (layOut(frame.vp, sheet)) frame.finish();
}

} // namespace brv
