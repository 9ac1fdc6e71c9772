#include "logbook/GuestArrivalsUi.h"

#include "app/AppState.h"
#include "app/GuestFormTexts.h"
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
#include "printing/LetterheadPage.h"
#include "printing/PrintOutput.h"
#include "printing/PrintWindowUi.h"
#include "security/modCommonCards.h"
#include "staff/StaffRecords.h"

namespace brv {

namespace {

bool blankGuestArrivals(const QString& s) { return TrimBlanks(s).isEmpty(); }

// The cell alignment of labels set against the right and the bottom of their cells.
constexpr int kRightBottom = 7;

// The fixed words of guest documents in the language in force; "" when missing or marked
// not to print.
QString formText(qint16 n) { return GuestFormText(App().Options.CurrentLanguageID, n); }

// The category's guest text under its caption, after two empty lines; nothing when blankGuestArrivals. The
// paragraph stays open.
void categoryText(PageModel& vp, qint32 logTypeId) {
    const QString text = GetECT(logTypeId, QStringLiteral("W"));
    if (blankGuestArrivals(text)) return;
    vp.paragraph(QString());
    vp.paragraph(QString());
    vp.setFontBold(true);
    vp.appendText(formText(8) + QStringLiteral("  "));
    vp.setFontBold(false);
    vp.appendText(text);
}

// A value of the entry as it prints: with card protection on, its card numbers masked.
QString printedGuestArrivals(const QString& value) {
    return App().Options.CardProtectionOn ? ReplaceAllCardNumbers(value, false) : value;
}

// A stored date ("yyyy/mm/dd") as the document prints it; blankGuestArrivals stays blankGuestArrivals.
QString storedDateIn(const QString& stored, const QString& format) {
    QDate date = QDate::fromString(stored, QStringLiteral("yyyy/MM/dd"));
    if (!date.isValid() && !blankGuestArrivals(stored)) date = vb::parseDateText(stored);
    return DateTextIn(stored, date, format);
}

// Complete and pending entries are confirmed; cancelled, on-hold and incomplete ones are not.
bool confirmed(const GuestArrivalRow& r) { return !r.cancelled && !r.onHold && (r.complete || r.pending); }

// "For This Date": the reference date, and the time with its word unless there is none or
// the desk leaves times out.
QString referencePhrase(const GuestArrivalRow& r, const QString& refDateFormat) {
    const QString date = storedDateIn(r.referDate, refDateFormat);
    const QString confirmedAs = QLatin1Char(' ') + formText(4);
    if (blankGuestArrivals(r.referTime) || GetSetting(setting::NoReferTime)) return date + confirmedAs;
    return date + QLatin1Char(' ') + formText(30) + QLatin1Char(' ') +
           ReferTimeText(r.referTime, GetOption(opt::TimeSegments)) + confirmedAs;
}

// The guest's name as the entry stores it.
QString guestName(const GuestArrivalRow& r) { return r.firstName + QLatin1Char(' ') + r.lastName; }

// The entry's values as its text holds them: the first part the row carries and the rest of
// its note from the logbook the list reads, read for the captions its category prints.
PanelValues panelOf(const GuestArrivalRow& r, qint32 logTypeId, bool archive) {
    const QString whichLog = archive ? QStringLiteral("Archive") : QStringLiteral("Current");
    const std::vector<DEDesignRow> design = DesignReads().GetDEDesign(logTypeId);
    return DENote(r.note + GetTheLogText(r.logId, whichLog), StoredPlace(r.blockStart, r.blockLength), DesignRows(design))
        .panelValues(PrintedCaptions(design));
}

// Who signs: the concierge team, or the concierge who entered the entry with a job title
// (the desk's words when there is none).
std::pair<QString, QString> signerOf(const GuestArrivalRow& r) {
    if (GetOption(opt::PrintTeam)) return {formText(17), GetOption(opt::ConfirmationText1)};
    QString title = GetJobTitle(r.enteredBy);
    if (title.isEmpty()) title = formText(18);
    return {printedGuestArrivals(r.enteredBy), title};
}

// Marks the entry as notified once its letter is laid out, when the desk asks for it; the
// list shows the mark only where it was stored.
void markNotified(const GuestArrivalsPrint& arrivals, const GuestArrivalRow& r) {
    const QString mark = GetOption(opt::BulkPrintNotify);
    if (GetOption(opt::BulkPrint) && !blankGuestArrivals(mark) && UpdateBulkNotify(r.logId) && arrivals.marked)
        arrivals.marked(r.logId, mark);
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
        vp.setCellText(n, 2, printedGuestArrivals(value));
    };
    row(3, formText(2), guestName(r));
    row(4, formText(5), storedDateIn(r.arrivalDate, QStringLiteral("Long Date")));
    row(6, formText(6), r.category);
    row(7, formText(7), referencePhrase(r, refDateFormat));
    int next = 9;
    for (const PanelValue& v : panel.rows) row(next++, v.caption, v.value);
    vp.endTable();

    vp.applyStyle(QStringLiteral("Normal"));
    categoryText(vp, logTypeId);
    // The first ends the text's paragraph when there is one.
    vp.paragraph(QString());
    vp.paragraph(QString());

    const auto [signer, title] = signerOf(r);
    vp.setFontBold(true);
    vp.paragraph(ValedictionLine() + QLatin1Char('\n') + signer + QLatin1Char('\n') + title);
    vp.setFontBold(false);
}

} // namespace

void LayOutGuestArrivals(PageModel& vp, const GuestArrivalsPrint& arrivals, const QString& refDateFormat) {
    bool started = false;
    for (const GuestArrivalRow& r : arrivals.rows) {
        if (!confirmed(r)) continue;
        const qint32 logTypeId = CheckForCategoryID(r.category);
        if (logTypeId < 1) continue;
        const PanelValues panel = panelOf(r, logTypeId, arrivals.archive);
        // The styles carry the page heading, whose page number runs through the document.
        vp.applyStyle(QStringLiteral("Table"));
        if (started) vp.newPage();
        else vp.startDoc();
        started = true;
        confirmation(vp, r, logTypeId, panel, refDateFormat);
        markNotified(arrivals, r);
    }
}

void LayOutGuestArrivalLetters(PageModel& vp, const GuestArrivalsPrint& arrivals, ConfirmationStyle style,
                               const QString& refDateFormat, const QImage& logo) {
    const bool envelope = style == ConfirmationStyle::Envelope;
    auto margins = [&] {
        if (!envelope) {
            SetLetterheadMargins(vp, LetterheadMargins::Letter);
            return;
        }
        vp.setMarginLeft(QStringLiteral("1.0in"));
        vp.setMarginRight(QStringLiteral("1.0in"));
        vp.setMarginTop(QStringLiteral("2.3in"));
        vp.setMarginBottom(QStringLiteral("1.5in"));
    };
    bool started = false;
    for (const GuestArrivalRow& r : arrivals.rows) {
        if (!confirmed(r)) continue;
        // A letter for every guest not told yet; a single row asked for is printedGuestArrivals again.
        if (!arrivals.currentRowOnly && GetOption(opt::UnNotifiedOnly) && !blankGuestArrivals(r.notified)) continue;
        const qint32 logTypeId = CheckForCategoryID(r.category);
        if (logTypeId < 1) continue;
        const PanelValues panel = panelOf(r, logTypeId, arrivals.archive);

        // Each letter on a page of its own, the logo on its first page.
        SetLetterheadPaper(vp);
        margins();
        if (started) vp.newPage();
        else vp.startDoc();
        started = true;
        if (App().Options.UseLHLogoFlag) DrawLetterheadLogo({vp, logo});
        vp.applyStyle(QStringLiteral("Table"));
        margins();

        // The name, arrival and room, then the request and its date; the data-entry rows after
        // two empty rows; a row stays for each caption the text holds anywhere until the table
        // is cut back to its last row.
        const int request = envelope ? 5 : 6;
        vp.startTable();
        vp.setTableCols(2);
        vp.setTableRows(13 + panel.captionsFound);
        vp.setColWidth(1, QStringLiteral("1.7in"));
        vp.setColWidth(2, QStringLiteral("4.9in"));
        vp.setCellBold(CellSpan::column(2), true);
        vp.setCellAlign(CellSpan::all(), 0);
        vp.setTableBorder(TableBorder::None);
        if (envelope) vp.setCellAlign(CellSpan::rows(1, 3, 1, 1), kRightBottom);
        auto row = [&](int n, const QString& label, const QString& value) {
            vp.setCellText(n, 1, label);
            vp.setCellText(n, 2, printedGuestArrivals(value));
        };
        row(1, formText(2), guestName(r));
        if (!blankGuestArrivals(r.arrivalDate)) row(2, formText(5), storedDateIn(r.arrivalDate, QStringLiteral("Long Date")));
        if (GetOption(opt::PrintRoom) && !blankGuestArrivals(r.roomNumber) && (!GetOption(opt::PrintRmNO) || vb::isNumeric(r.roomNumber)))
            row(3, formText(3), r.roomNumber);
        row(request, formText(6), r.category);
        row(request + 1, formText(7), referencePhrase(r, refDateFormat));
        int last = request + 3;
        for (const PanelValue& v : panel.rows) row(++last, v.caption, v.value);
        vp.setTableRows(last);
        vp.endTable();

        vp.applyStyle(QStringLiteral("Normal"));
        SetLetterheadMargins(vp, LetterheadMargins::Letter);
        categoryText(vp, logTypeId);
        // Ends the text's paragraph, or an empty line without one.
        vp.paragraph(QString());
        const QString footer = GetECT(0, QStringLiteral("S") + QString::number(App().Options.CurrentLanguageID));
        if (!footer.isEmpty()) {
            vp.paragraph(footer);
            vp.paragraph(QString());
        }
        vp.paragraph(ValedictionLine());
        vp.paragraph(QString());
        if (GetOption(opt::SignatureSpacing))
            for (int i = 0; i < 3; ++i) vp.paragraph(QString());
        const auto [signer, title] = signerOf(r);
        vp.paragraph(signer + QLatin1Char('\n') + title);
        markNotified(arrivals, r);
    }
}

void PrintGuestArrivals(PrintWindowBase& window, const GuestArrivalsPrint& arrivals) {
    ReportFrame frame(window, App().Options.ReportPaperSize);
    LayOutGuestArrivals(frame.vp, arrivals, window.RefDateFormat);
    frame.finish();
}

void PrintGuestArrivalLetters(PrintWindowBase& window, const GuestArrivalsPrint& arrivals) {
    const int style = App().Options.ConfirmationStyleSetting;
    ReportFrame frame(window, App().Options.LetterheadPaperSize);
    LayOutGuestArrivalLetters(frame.vp, arrivals, style == 0 ? ConfirmationStyle::Envelope : ConfirmationStyle::Letterhead,
                              window.RefDateFormat, window.picLogo);
    frame.finish();
}

} // namespace brv
