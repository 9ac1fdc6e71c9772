#include "logbook/LogbookListReportUi.h"

#include "app/AppState.h"
#include "app/OptionState.h"
#include "app/Options.h"
#include "app/TextRules.h"
#include "common/DeskPictures.h"
#include "logbook/LogbookEntries.h"
#include "platform/PageModel.h"
#include "printing/PrintWindowUi.h"
#include "security/modCommonCards.h"

#include <QImage>
#include <QPixmap>

namespace brv {

namespace {

// The printed columns: the grid column each shows and its width; the "Done" column and the
// description are the report's own.
struct Column {
    int source;
    const char* width;
};
const Column kCopied[] = {{0, "1.1in"}, {1, "0.9in"}, {2, ".75in"}, {3, "1.3in"}, {5, "1.0in"}, {6, "0.7in"}, {7, "0.5in"}};
constexpr int kCols = 9;
constexpr int kNoteColumn = 8;
constexpr int kLogIdColumn = 10;
constexpr int kCompleteColumn = 13;
// The check mark sits centred in its cell.
constexpr int kCheckMarkCentred = 4;

// The same check mark the main window shows for a completed entry.
const QImage& checkMark() {
    static const QImage mark = DeskIcon(Picture::Check).pixmap(12, 12).toImage();
    return mark;
}

bool completed(const QStringList& cells) {
    return cells.value(kCompleteColumn).compare(QLatin1String("True"), Qt::CaseInsensitive) == 0;
}

} // namespace

void LayOutLogbookList(PageModel& vp, const LogbookListPrint& list, bool rtf) {
    vp.applyStyle(QStringLiteral("LandHeader"));
    if (rtf) {
        vp.applyStyle(QStringLiteral("Normal"));
        vp.paragraph(QStringLiteral(" "));
    }
    vp.applyStyle(QStringLiteral("GridTable"));

    // The rest of every note, read in batches from the logbook the list shows.
    QHash<qint32, QString> rests;
    if (!list.elementMode) {
        std::vector<qint32> ids;
        ids.reserve(list.rows.size());
        for (const LogbookListPrintRow& row : list.rows) ids.push_back(row.logId);
        rests = GetTheLogTexts(ids, list.whichLog);
    }
    const bool confirmationNumber = GetOption(opt::PrintMasterID);
    const bool masked = App().Options.CardProtectionOn;
    auto description = [&](const QString& note) {
        const QString plain = TrimBlanks(QString(note).remove(QLatin1Char('\r')));
        return masked ? ReplaceAllCardNumbers(plain, false) : plain;
    };

    vp.startTable();
    vp.setTableCols(kCols);
    vp.setTableRows(1 + int(list.rows.size()));
    vp.setCellBold(CellSpan::rows(1, 1, 1, kCols), true);
    vp.setColWidth(1, QStringLiteral("0.5in"));
    for (int c = 0; c < 7; ++c) vp.setColWidth(c + 2, QString::fromLatin1(kCopied[c].width));
    vp.setColWidth(kCols, QStringLiteral("3.2in"));
    vp.setTableBorder(TableBorder::None);

    vp.setCellText(1, 1, QStringLiteral("Done"));
    for (int c = 0; c < 7; ++c) vp.setCellText(1, c + 2, list.headings.value(kCopied[c].source));
    vp.setCellText(1, kCols, description(list.headings.value(kNoteColumn)));

    int tableRow = 1;
    for (const LogbookListPrintRow& row : list.rows) {
        ++tableRow;
        if (completed(row.cells)) {
            vp.setCellPictureAlign(tableRow, 1, kCheckMarkCentred);
            vp.setCellPicture(tableRow, 1, checkMark());
        }
        for (int c = 0; c < 7; ++c) vp.setCellText(tableRow, c + 2, row.cells.value(kCopied[c].source));
        QString note = row.cells.value(kNoteColumn);
        if (!list.elementMode) note += rests.value(row.logId);
        vp.setCellText(tableRow, kCols,
                       confirmationNumber ? QStringLiteral("Our Confirmation Number: ") + row.cells.value(kLogIdColumn) +
                                                QLatin1Char('\n') + description(note)
                                          : description(note));
    }
    // The notes are in the table now: their rests go before the table is laid out, which for a
    // long list is the peak of the print's memory.
    rests = {};
    vp.endTable();
}

void PrintLogbookList(PrintWindowBase& w, const LogbookListPrint& list) {
    ReportFrame frame(w, App().Options.ReportPaperSize, PageOrientation::Landscape);
    frame.start();
    LayOutLogbookList(frame.vp, list, w.RtfMode);
    frame.finish();
}

} // namespace brv
