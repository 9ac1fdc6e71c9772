#include "logbook/GuestArrivalsUi.h"

#include "app/AppState.h"
#include "app/OptionState.h"
#include "app/Options.h"
#include "app/Settings.h"
#include "app/TextRules.h"
#include "app/TextStore.h"
#include "logbook/CategoryLookups.h"
#include "logbook/DataEntryLines.h"
#include "logbook/EntryWindowReads.h"
#include "logbook/LogbookEntries.h"
#include "platform/PageModel.h"
#include "platform/Vb.h"
#include "printing/EntryDocuments.h"
#include "printing/PrintWindowUi.h"
#include "security/modCommonCards.h"
#include "staff/StaffRecords.h"

namespace brv {

namespace {

bool blank(const QString& s) { return TrimBlanks(s).isEmpty(); }

// The fixed words of guest documents in the language in force; "" when missing or marked
// not to print.
QString formText(qint16 n) { return GetECTLine(App().Options.CurrentLanguageID, QStringLiteral("I"), n, false); }

// A value of the entry as it prints: with card protection on, its card numbers masked.
QString printed(const QString& value) {
    return App().Options.CardProtectionOn ? ReplaceAllCardNumbers(value, false) : value;
}

// A stored date ("yyyy/mm/dd") as the document prints it; blank stays blank.
QString storedDateIn(const QString& stored, const QString& format) {
    QDate date = QDate::fromString(stored, QStringLiteral("yyyy/MM/dd"));
    if (!date.isValid() && !blank(stored)) date = vb::parseDateText(stored);
    return DateTextIn(stored, date, format);
}

// Complete and pending entries are confirmed; cancelled, on-hold and incomplete ones are not.
bool confirmed(const GuestArrivalRow& r) { return !r.cancelled && !r.onHold && (r.complete || r.pending); }

// "For This Date": the reference date, and the time with its word unless there is none or
// the desk leaves times out.
QString referencePhrase(const GuestArrivalRow& r, const QString& refDateFormat) {
    const QString date = storedDateIn(r.referDate, refDateFormat);
    const QString confirmedAs = QLatin1Char(' ') + formText(4);
    if (blank(r.referTime) || GetSetting(setting::NoReferTime)) return date + confirmedAs;
    return date + QLatin1Char(' ') + formText(30) + QLatin1Char(' ') +
           ReferTimeText(r.referTime, GetOption(opt::TimeSegments)) + confirmedAs;
}

// The guest's name as listed, without the mark of a linked profile.
QString guestName(const GuestArrivalRow& r) {
    return r.firstName + QLatin1Char(' ') + QString(r.lastName).remove(QStringLiteral(" (P)"));
}

// One confirmation: the table with the entry and its data-entry values, the category's
// confirmation text and the signature.
void confirmation(PageModel& vp, const GuestArrivalRow& r, qint32 logTypeId, const PanelValues& panel,
                  const QString& refDateFormat) {
    vp.startTable();
    vp.setTableCols(2);
    // Rows 1, 2, 5 and 8 stay empty; the values follow from row 9, and a row stays for each
    // caption the text holds anywhere, found in its place or not.
    vp.setTableRows(panel.captionsFound + 9);
    vp.setColWidth(1, QStringLiteral("1.7in"));
    vp.setColWidth(2, QStringLiteral("4.9in"));
    vp.setCellBold(CellSpan::column(2), true);
    vp.setCellAlign(CellSpan::all(), 0);
    vp.setTableBorder(TableBorder::None);
    auto row = [&](int n, const QString& label, const QString& value) {
        vp.setCellText(n, 1, label);
        vp.setCellText(n, 2, printed(value));
    };
    row(3, formText(2), guestName(r));
    row(4, formText(5), storedDateIn(r.arrivalDate, QStringLiteral("Long Date")));
    row(6, formText(6), r.category);
    row(7, formText(7), referencePhrase(r, refDateFormat));
    int next = 9;
    for (const PanelValue& v : panel.rows) row(next++, v.caption, v.value);
    vp.endTable();

    vp.applyStyle(QStringLiteral("Normal"));
    const QString text = GetECT(logTypeId, QStringLiteral("W"));
    if (!blank(text)) {
        vp.paragraph(QString());
        vp.paragraph(QString());
        vp.setFontBold(true);
        vp.appendText(formText(8) + QStringLiteral("  "));
        vp.setFontBold(false);
        vp.appendText(text);
    }
    // The first ends the text's paragraph when there is one.
    vp.paragraph(QString());
    vp.paragraph(QString());

    QString signer, title;
    if (GetOption(opt::PrintTeam)) {
        signer = formText(17);
        title = GetOption(opt::ConfirmationText1);
    } else {
        signer = printed(r.enteredBy);
        title = GetJobTitle(r.enteredBy);
        if (title.isEmpty()) title = formText(18);
    }
    vp.setFontBold(true);
    vp.paragraph(GetOption(opt::Valediction) + QStringLiteral(", \n") + signer + QLatin1Char('\n') + title);
    vp.setFontBold(false);
}

} // namespace

void LayOutGuestArrivals(PageModel& vp, const GuestArrivalsPrint& arrivals, const QString& refDateFormat) {
    const QString whichLog = arrivals.archive ? QStringLiteral("Archive") : QStringLiteral("Current");
    bool started = false;
    for (const GuestArrivalRow& r : arrivals.rows) {
        if (!confirmed(r)) continue;
        const qint32 logTypeId = CheckForCategoryID(r.category);
        if (logTypeId < 1) continue;
        const PanelValues panel = ReadPanelValues(r.note + GetTheLogText(r.logId, whichLog),
                                                  PrintedCaptions(DesignReads().GetDEDesign(logTypeId)));
        // The styles carry the page heading, whose page number runs through the document.
        vp.applyStyle(QStringLiteral("Table"));
        if (started) vp.newPage();
        else vp.startDoc();
        started = true;
        confirmation(vp, r, logTypeId, panel, refDateFormat);

        // Marked as soon as its page is laid out; the list shows the mark only where it was stored.
        const QString mark = GetOption(opt::BulkPrintNotify);
        if (GetOption(opt::BulkPrint) && !blank(mark) && UpdateBulkNotify(r.logId) && arrivals.marked)
            arrivals.marked(r.logId, mark);
    }
}

void PrintGuestArrivals(PrintWindowBase& window, const GuestArrivalsPrint& arrivals) {
    ReportFrame frame(window, App().Options.ReportPaperSize);
    LayOutGuestArrivals(frame.vp, arrivals, window.RefDateFormat);
    frame.finish();
}

} // namespace brv
