#include "groups/GroupItineraryUi.h"

#include "app/AppState.h"
#include "app/GuestFormTexts.h"
#include "app/OptionState.h"
#include "app/TextRules.h"
#include "logbook/CategoryLookups.h"
#include "logbook/DataEntryLines.h"
#include "logbook/EntryWindowReads.h"
#include "platform/PageModel.h"
#include "platform/VbError.h"
#include "printing/DirectoryReports.h"
#include "printing/EntryDocuments.h"
#include "printing/LetterheadPage.h"
#include "printing/PrintWindowUi.h"
#include "security/modCommonCards.h"

namespace brv {

namespace {

const QString kLongDate = QStringLiteral("Long Date");

// The fixed words of guest documents in the language in force; "" when missing or marked
// not to print.
QString formText(qint16 n) { return GuestFormText(App().Options.CurrentLanguageID, n); }

// A value as it prints: with card protection on, its card numbers masked.
QString printed(const QString& value) {
    return App().Options.CardProtectionOn ? ReplaceAllCardNumbers(value, false) : value;
}

// A style applied inside the letterhead margins: a style takes the page back to the margins
// it was recorded with.
void letterheadStyle(PageModel& vp, const QString& style) {
    vp.applyStyle(style);
    SetLetterheadMargins(vp, LetterheadMargins::Letter);
}

void heading(PageModel& vp, const GroupLogRequest& group) {
    letterheadStyle(vp, QStringLiteral("Title"));
    vp.paragraph(formText(0) + QLatin1Char(' ') + printed(group.groupName));
    letterheadStyle(vp, QStringLiteral("SubTitle"));
    if (!TrimBlanks(group.arrival).isEmpty()) vp.paragraph(formText(5) + QLatin1Char(' ') + DateBoxText(group.arrival, kLongDate));
    else vp.paragraph(QString());
}

} // namespace

void LayOutGroupItinerary(PageModel& vp, const GroupLogRequest& group, const std::vector<GroupLogValue>& templates) {
    bool started = false;
    for (const GroupLogValue& t : templates) {
        const qint32 logTypeId = CheckForCategoryID(t.entryType);
        if (logTypeId < 1) continue;
        // A template's text is the panel's block, as its save composed it.
        const std::vector<DEDesignRow> design = DesignReads().GetDEDesign(logTypeId);
        const PanelValues panel = DENote(t.text, {0, t.text.size()}, DesignRows(design)).panelValues(PrintedCaptions(design));
        // A value without its line end cannot be cut out of the template.
        if (panel.damaged) throw ProcError(5, QStringLiteral("Invalid procedure call or argument"));
        SetLetterheadPaper(vp);
        SetLetterheadMargins(vp, LetterheadMargins::Letter);
        if (!started) {
            vp.startDoc();
            heading(vp, group);
            started = true;
        }

        letterheadStyle(vp, QStringLiteral("Table"));
        vp.startTable();
        vp.setTableCols(2);
        // A row for each caption the text holds anywhere, and one more at the end.
        vp.setTableRows(panel.captionsFound + 3);
        vp.setColWidth(1, QStringLiteral("1.9in"));
        vp.setColWidth(2, QStringLiteral("4.7in"));
        vp.setTableBorder(TableBorder::None);
        auto cell = [&](int row, const QString& caption, const QString& value) {
            vp.setCellText(row, 1, caption);
            vp.setCellText(row, 2, printed(value));
        };
        cell(1, formText(6), t.entryType);
        cell(2, formText(7), DateTextIn(QString(), t.referDate, kLongDate) + QLatin1Char(' ') + formText(4));
        int next = 3;
        for (const PanelValue& v : panel.rows) cell(next++, v.caption, v.value);
        vp.endTable();

        letterheadStyle(vp, QStringLiteral("Normal"));
        vp.setFontBold(false);
        vp.paragraph(QString());
    }
}

void PrintGroupItinerary(PrintWindowBase& window, const GroupLogRequest& group) {
    ReportFrame frame(window, App().Options.LetterheadPaperSize);
    // A failed read has shown its box: nothing prints.
    const auto templates = GetGroupLogsI(group.groupId);
    LayOutGroupItinerary(frame.vp, group, templates.value_or(std::vector<GroupLogValue>{}));
    frame.finish();
}

} // namespace brv
