#include "timedservices/TimedServiceSheetsUi.h"

#include "platform/PageModel.h"
#include "printing/LetterheadPage.h"
#include "printing/PrintWindowUi.h"
#include "timedservices/SheetRows.h"

#include <QGuiApplication>
#include <QLocale>
#include <QPalette>

namespace brv {

namespace {

const QColor kTaken(255, 255, 192);

// One sheet's table: the header row, then each row's time and what takes it, a taken row
// (a booking or the meal break) shaded, a free one in the window background colour.
void sheetTable(PageModel& vp, const TimedServiceSheet& sheet) {
    ApplySheetStyle(vp, QStringLiteral("Table"));
    vp.startTable();
    vp.setFontName(QStringLiteral("Arial"));
    vp.setTableCols(2);
    vp.setTableRows(int(sheet.rows.size()) + 1);
    vp.setCellBold(CellSpan::rows(1, 1, 1, 2), true);
    vp.setColWidth(1, QStringLiteral("0.8in"));
    vp.setColWidth(2, QStringLiteral("5.7in"));
    vp.setTableBorder(TableBorder::Ruled);
    vp.setCellText(1, 1, QStringLiteral("Time"));
    vp.setCellText(1, 2, QStringLiteral("Service Informatiion"));
    const QColor free = QGuiApplication::palette().color(QPalette::Base);
    int t = 2;
    for (const TimedServiceSheetRow& row : sheet.rows) {
        vp.setCellText(t, 1, row.time);
        vp.setCellText(t, 2, row.text);
        vp.setCellBackColor(CellSpan::cell(t, 2), row.marker == QLatin1String("0") ? free : kTaken);
        ++t;
    }
    vp.endTable();
}

} // namespace

void PrintLocationSheets(PrintWindowBase& window, const TimedServiceSheetsPrint& request) {
    // The page event sets the letterhead paper on every page, the first included.
    ReportFrame frame(window, std::nullopt);
    const auto sheets = TimedServiceSheetRows(request);
    if (!sheets) return;
    // The count moves on before the next sheet's page starts, so that its heading names it.
    window.SheetCount = 0;
    frame.start();
    for (const TimedServiceSheet& sheet : *sheets) {
        sheetTable(frame.vp, sheet);
        ++window.SheetCount;
        if (size_t(window.SheetCount) < sheets->size()) frame.vp.newPage();
    }
    frame.finish();
}

void PrintProviderSheets(PrintWindowBase& window, const TimedServiceSheetsPrint& request) {
    ReportFrame frame(window, std::nullopt);
    const auto sheets = TimedServiceSheetRows(request);
    if (!sheets) return;
    window.SheetCount = 0;
    frame.start();
    const QString date = request.date.isValid() ? QLocale::system().toString(request.date, QLocale::LongFormat) : QString();
    for (const TimedServiceSheet& sheet : *sheets) {
        if (++window.SheetCount > 1) frame.vp.newPage();
        ApplySheetStyle(frame.vp, QStringLiteral("Title"));
        frame.vp.paragraph(date);
        frame.vp.paragraph(sheet.name);
        sheetTable(frame.vp, sheet);
    }
    frame.finish();
}

} // namespace brv
