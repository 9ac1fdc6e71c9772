#include "printing/MessageListReportsUi.h"

#include "app/AppState.h"
#include "app/ErrorBoxes.h"
#include "app/OptionState.h"
#include "app/TextRules.h"
#include "platform/PageModel.h"
#include "printing/PrintWindowUi.h"
#include "requests/LogbookPrints.h"
#include "requests/MessagingPrints.h"
#include "security/modCommonCards.h"

#include <vector>

namespace brv {

namespace {

// A printed column: the grid column it shows, its width, and whether it is a description:
// its carriage returns and outer blanks go, and card numbers in it are masked.
struct MessageColumn {
    int source;
    const char* width;
    bool description = false;
};

// The initials print before the refer date, the reverse of the grid's order.
const std::vector<MessageColumn> kLogbookColumns = {
    {0, "1in"}, {1, "1in"}, {2, "1in"}, {3, "1in"}, {4, ".8in"}, {5, "1in"}, {7, ".5in"}, {6, "1in"}, {8, "2.6in", true},
};
const std::vector<MessageColumn> kMessageColumns = {{0, "1.75in"}, {1, "1.6in"}, {2, "1.6in"}, {3, "4.5in"}};

QString descriptionText(const QString& text) {
    const QString plain = TrimBlanks(QString(text).remove(QLatin1Char('\r')));
    return App().Options.CardProtectionOn ? ReplaceAllCardNumbers(plain, false) : plain;
}

// The list on landscape report paper: its title once, then the header row (bold) and every
// row of the grid in "GridTable" without borders.
void printList(PrintWindowBase& w, const QString& title, const std::vector<MessageColumn>& columns,
               const QStringList& headings, const std::vector<QStringList>& rows) {
    ReportFrame frame(w, App().Options.ReportPaperSize, PageOrientation::Landscape);
    PageModel& vp = frame.vp;
    frame.start();
    vp.applyStyle(QStringLiteral("LandHeader"));
    vp.applyStyle(QStringLiteral("Title"));
    vp.paragraph(title);
    vp.setFontName(QStringLiteral("Arial"));
    vp.setFontSize(10);
    vp.setSpaceAfter(QStringLiteral("8pt"));
    vp.applyStyle(QStringLiteral("GridTable"));
    const int cols = int(columns.size());
    vp.startTable();
    vp.setTableCols(cols);
    vp.setTableRows(1 + int(rows.size()));
    vp.setCellBold(CellSpan::rows(1, 1, 1, cols), true);
    for (int c = 0; c < cols; ++c) vp.setColWidth(c + 1, QString::fromLatin1(columns[size_t(c)].width));
    vp.setTableBorder(TableBorder::None);
    auto fill = [&](int tableRow, const QStringList& cells) {
        for (int c = 0; c < cols; ++c) {
            const MessageColumn& col = columns[size_t(c)];
            const QString text = cells.value(col.source);
            vp.setCellText(tableRow, c + 1, col.description ? descriptionText(text) : text);
        }
    };
    fill(1, headings);
    for (size_t r = 0; r < rows.size(); ++r) fill(int(r) + 2, rows[r]);
    vp.endTable();
    frame.finish();
}

} // namespace

void InstallMessageListReports() {
    RegisterReport(rpt::obj::PrintLogbookMessages, [](PrintWindowBase& w, const MessageListPrint& value) {
        // This list shows its failures in the window's own box rather than the reports' one.
        try {
            printList(w, QStringLiteral("Logbook Type Definitions"), kLogbookColumns, value.logbookHeadings,
                      value.logbookRows);
        } catch (const std::exception& e) {
            ShowFormError(QStringLiteral("PrintLogbookMessages"), w.windowName(), asProcError(e));
        }
    });
    RegisterReport(rpt::obj::PrintMessageList, [](PrintWindowBase& w, const MessageListPrint& value) {
        printList(w, QStringLiteral("Concierge Message List"), kMessageColumns, value.messageHeadings, value.messageRows);
    });
}

} // namespace brv
