/*
 * Lays out two sheets on a document that is already started: the messenger's message sheet and the
 * rental receipt. Each one sets a style, opens a label table with a fixed number of rows, fills it
 * through setRow, closes it and then writes its last paragraphs in "Normal". Values pass through
 * printed on their way to the page, so card masking happens in that one place, while labels go out
 * as they are. The message sheet has fixed English labels; the receipt takes its labels by number
 * from the guest form texts.
 */
#include "printing/DeskSheets.h"

#include "app/AppState.h"
#include "app/GuestFormTexts.h"
#include "app/OptionState.h"
#include "app/TextRules.h"
#include "platform/PageModel.h"
#include "printing/LabelTable.h"
#include "security/modCommonCards.h"

namespace brv {

namespace {

// A value as the sheets print it: with card protection on, its card numbers masked.
QString printed(const QString& value) {
    return App().Options.CardProtectionOn ? ReplaceAllCardNumbers(value, false) : value;
}

// A text printed as one paragraph: without carriage returns (a line break stays a line
// feed) and without blanks at its ends.
QString paragraphText(const QString& text) { return TrimBlanks(QString(text).remove(QLatin1Char('\r'))); }

// The fixed words of guest forms in the language in force; "" when missing or marked not to print.
QString formText(qint16 n) { return GuestFormText(App().Options.CurrentLanguageID, n); }

// Fills one row of the open label table, so it belongs between StartLabelTable and endTable. Rows
// and columns count from 1, and only the value is masked.
void setRow(PageModel& vp, int row, const QString& label, const QString& value) {
    vp.setCellText(row, 1, label);
    vp.setCellText(row, 2, printed(value));
}

const QString kLine = QString(39, QLatin1Char('_'));

} // namespace

void LayOutMessageSheet(PageModel& vp, const MessagePrint& m) {
    vp.applyStyle(QStringLiteral("Title"));
    vp.paragraph(QStringLiteral("The Brevane Messenger"));
    vp.setFontName(QStringLiteral("Arial"));
    vp.setFontSize(10);
    vp.setSpaceAfter(QStringLiteral("8pt"));

    // The row count must equal the last row filled below: 6 for a plain message, 11 for one about
    // an entry. That last row holds only a bold label, which heads the paragraph printed under the
    // table.
    StartLabelTable(vp, m.plain ? 6 : 11);
    setRow(vp, 1, QStringLiteral("Message Sent To:"), m.target);
    setRow(vp, 2, QStringLiteral("Message Sent From:"), m.sender);
    setRow(vp, 3, QStringLiteral("Time and Date:"), m.dueTime);
    setRow(vp, 4, QStringLiteral("Message Created:"), m.created);
    // Row 5 stays empty.
    if (m.plain) {
        vp.setCellText(6, 1, QStringLiteral("Text of Message:"));
        vp.setCellBold(CellSpan::cell(6, 1), true);
    } else {
        setRow(vp, 6, QStringLiteral("Guest Name:"), m.guestName);
        setRow(vp, 7, QStringLiteral("Room Number:"), m.roomNumber);
        setRow(vp, 8, QStringLiteral("Type of Entry:"), m.entryType);
        setRow(vp, 9, QStringLiteral("Reference Date:"), m.referenceDate);
        setRow(vp, 10, QStringLiteral("Is Entry Complete?:"), m.complete ? QStringLiteral("Yes") : QStringLiteral("No"));
        vp.setCellText(11, 1, QStringLiteral("Additional Details:"));
        vp.setCellBold(CellSpan::cell(11, 1), true);
    }
    vp.endTable();

    vp.applyStyle(QStringLiteral("Normal"));
    vp.setFontBold(false);
    if (!m.plain) vp.setSpaceBefore(QStringLiteral(".1in"));
    // Carriage returns and outer blanks go first, then card numbers are masked in the cleaned
    // text.
    vp.paragraph(printed(paragraphText(m.plain ? m.note : m.description)));
}

// Frame "3" becomes index 1, and a frame text that is no number becomes 0. Both take the general
// path: a return date without a time, and a charge without a rate.
void LayOutRentalReceipt(PageModel& vp, const RentalReceiptPrint& r) {
    // The window's frame: the return panel, or the hourly (4), daily (5) or inventory (6) tab.
    const int index = r.frameIndex == QLatin1String("3") ? 1 : r.frameIndex.toInt();

    vp.applyStyle(QStringLiteral("Title"));
    vp.paragraph(QStringLiteral("Rental Charge Details/Return Receipt"));
    vp.paragraph(QString());

    vp.applyStyle(QStringLiteral("Table"));
    // The filled rows have odd numbers, so the empty rows between them act as spacing. A row that
    // is skipped below, such as 7 or 19, stays blank and moves nothing else.
    StartLabelTable(vp, 19);
    setRow(vp, 1, formText(19), r.renterName);
    setRow(vp, 3, formText(3), r.roomNumber);
    QString item = r.itemName;
    // A blank item number adds no empty brackets; item "Bicycle" with number "12" prints as
    // "Bicycle  (12)".
    if (!TrimBlanks(r.itemNumber).isEmpty()) item += QStringLiteral("  (") + r.itemNumber + QLatin1Char(')');
    setRow(vp, 5, formText(20), item);
    if (index != 6)
        setRow(vp, 7, formText(21), index == 4 ? r.returnDate + QStringLiteral(" at ") + r.returnTime : r.returnDate);
    QString charge = r.charge;
    // Only the hourly and daily tabs add the rate, taken from column 4 of the row; the other
    // frames print the bare charge.
    if (index == 4 || index == 5)
        charge += QStringLiteral(" (at ") + r.row.value(4) + QLatin1Char(' ') + formText(24) + QLatin1Char(')');
    setRow(vp, 9, formText(22), charge);
    setRow(vp, 11, formText(23), kLine);
    setRow(vp, 15, formText(9), kLine);
    setRow(vp, 17, formText(10), QStringLiteral("____/____/________"));
    if (r.printsConditions()) setRow(vp, 19, formText(25), r.confirmation);
    vp.endTable();

    vp.applyStyle(QStringLiteral("Normal"));
    vp.paragraph(QString());
    vp.paragraph(formText(26) + QStringLiteral(",  "));
    vp.paragraph(printed(r.concierge));
    vp.paragraph(formText(18));
}

} // namespace brv
