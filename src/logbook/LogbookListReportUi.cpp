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
#include <algorithm>
#include <vector>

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
// The entries whose notes' rests are read at once.
constexpr size_t kRestsPage = 1000;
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

    const bool confirmationNumber = GetOption(opt::PrintMasterID);
    const bool masked = FollowCardProtection();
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

    // The rows of entries [first, first + count), with the rests of their notes.
    auto fillRows = [&](size_t first, size_t count, const QHash<qint32, QString>& rests) {
        for (size_t i = first; i < first + count; ++i) {
            const LogbookListPrintRow& row = list.rows[i];
            const int tableRow = int(i) + 2;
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
    };
    if (list.elementMode) {
        fillRows(0, list.rows.size(), {});
    } else {
        // The rest of every note from the logbook the list shows, a page of rows at a time, so
        // that a long list never holds the rests of all its notes beside its table.
        std::vector<qint32> ids;
        ids.reserve(list.rows.size());
        for (const LogbookListPrintRow& row : list.rows) ids.push_back(row.logId);
        ForEachLogTextPage(ids, list.whichLog, kRestsPage, [&](size_t first, const QHash<qint32, QString>& rests) {
            fillRows(first, std::min(kRestsPage, ids.size() - first), rests);
        });
    }
    vp.endTable();
}

void PrintLogbookList(PrintWindowBase& w, const LogbookListPrint& list) {
    ReportFrame frame(w, App().Options.ReportPaperSize, PageOrientation::Landscape);
    frame.start();
    LayOutLogbookList(frame.vp, list, w.RtfMode);
    frame.finish();
}

} // namespace brv
