#include "printing/EntryDocuments.h"

#include "app/AppState.h"
#include "app/GuestFormTexts.h"
#include "app/OptionState.h"
#include "app/Options.h"
#include "app/Settings.h"
#include "app/TextRules.h"
#include "app/TextStore.h"
#include "platform/PageModel.h"
#include "platform/Vb.h"
#include "platform/VbError.h"
#include "printing/LetterheadPage.h"
#include "printing/PrintOutput.h"
#include "security/modCommonCards.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QLocale>
#include <QRegularExpression>
#include <QTime>
#include <algorithm>
#include <map>
#include <utility>

namespace brv {

namespace {

const QString kLongDate = QStringLiteral("Long Date");
// The cell alignment of labels set against the right and the bottom of their cells.
constexpr int kRightBottom = 7;

bool blankEntryDocuments(const QString& s) { return TrimBlanks(s).isEmpty(); }

// The fixed words of guest documents in the language in force; "" when missing or marked
// not to print.
QString formTextEntryDocuments(qint16 n) { return GuestFormText(App().Options.CurrentLanguageID, n); }

// A value of the entry as it prints: with card protection on, its card numbers masked.
QString printedEntryDocuments(const QString& value) {
    return App().Options.CardProtectionOn ? ReplaceAllCardNumbers(value, false) : value;
}

// Whether a data-entry value holds a card number (the scan trims its own copy).
bool holdsCard(const QString& value) {
    QString scanned = value;
    return CheckForCCNumber(scanned, false);
}

QString guestName(const EntryPrint& e) { return e.firstName + QLatin1Char(' ') + e.lastName; }

// The spouse row's value: only while the desk prints it and the profile has one.
QString spouseShown(const EntryPrint& e) {
    return GetSetting(setting::PrintSpouseName) && !blankEntryDocuments(e.spouse) ? e.spouse : QString();
}

// The two columns of a document's table by row number (from 1); rows not set stay empty.
class TwoColumns {
public:
    void set(int row, const QString& label, const QString& value) { m_rows[row] = {label, value}; }

    // Lays the table out with its row count and column widths; the value column bold when
    // asked; the guest forms' cell alignment 0 on every cell. Values go out masked as printedEntryDocuments().
    void lay(PageModel& vp, int rowCount, const QString& labelWidth, const QString& valueWidth, bool boldValues,
             bool guestForm) const {
        vp.startTable();
        vp.setTableCols(2);
        vp.setTableRows(rowCount);
        vp.setColWidth(1, labelWidth);
        vp.setColWidth(2, valueWidth);
        if (boldValues) vp.setCellBold(CellSpan::column(2), true);
        if (guestForm) vp.setCellAlign(CellSpan::all(), 0);
        vp.setTableBorder(TableBorder::None);
        for (const auto& [row, cells] : m_rows) {
            if (row > rowCount) continue;
            vp.setCellText(row, 1, cells.first);
            vp.setCellText(row, 2, printedEntryDocuments(cells.second));
        }
    }

    // The next free row after the last one set, at least `from`.
    int nextFree(int from) const { return m_rows.empty() ? from : std::max(from, m_rows.rbegin()->first + 1); }

private:
    std::map<int, std::pair<QString, QString>> m_rows;
};

// Large font: 12 points and an empty paragraph.
void largeFontLine(PageModel& vp, bool large) {
    if (!large) return;
    vp.setFontSize(12);
    vp.paragraph(QString());
}

// The reference date and, when one was typed, the word between them and the time.
QString referenceValue(const EntryPrint& e, const QString& format, bool withTime) {
    QString value = DateTextIn(e.reference, e.referenceDate, format);
    if (withTime)
        value += QLatin1Char(' ') + formTextEntryDocuments(30) + QLatin1Char(' ') + ReferTimeText(e.referTime, GetOption(opt::TimeSegments));
    return value;
}

// The heading rows of both service requests: guest, spouse, Logbook ID when printedEntryDocuments, the room
// when `withRoom` (its row stays empty otherwise: the next row does not move on), arrival,
// reference date (with its time when one was typed) and category.
TwoColumns requestHeading(const EntryPrint& e, bool withRoom, const QString& arrFormat, const QString& refFormat) {
    TwoColumns rows;
    rows.set(1, formTextEntryDocuments(19), guestName(e));
    if (const QString spouse = spouseShown(e); !spouse.isEmpty()) rows.set(2, formTextEntryDocuments(29), spouse);
    int r = 3;
    if (GetOption(opt::PrintLogID)) rows.set(r++, formTextEntryDocuments(14), QString::number(e.logId));
    if (withRoom) rows.set(r, formTextEntryDocuments(3), e.roomNumber);
    if (!blankEntryDocuments(e.arrival)) rows.set(++r, formTextEntryDocuments(5), DateTextIn(e.arrival, e.arrivalDate, arrFormat));
    rows.set(++r, formTextEntryDocuments(15), referenceValue(e, refFormat, !blankEntryDocuments(e.referTime)));
    rows.set(++r, formTextEntryDocuments(16), e.category);
    return rows;
}

// The category's guest confirmation text under its heading, when it has one; the heading
// bold unless the large font is chosen, or always where asked.
void additionalInformation(PageModel& vp, const EntryPrint& e, bool confirmation, bool boldHeading = false) {
    const QString text = GetECT(e.logTypeId, QStringLiteral("W"));
    if (blankEntryDocuments(text)) return;
    vp.paragraph(QString());
    if (!e.largeFont || boldHeading) vp.setFontBold(true);
    vp.paragraph(confirmation ? formTextEntryDocuments(8) + QStringLiteral("  ") : formTextEntryDocuments(8));
    if (confirmation) vp.paragraph(QString());
    vp.setFontBold(false);
    vp.paragraph(text);
    if (confirmation) vp.paragraph(QString());
}

// The footer of single confirmations in the language in force, when it has one.
void confirmationFooter(PageModel& vp) {
    const QString footer = GetECT(0, QStringLiteral("S") + QString::number(App().Options.CurrentLanguageID));
    if (footer.isEmpty()) return;
    vp.paragraph(footer);
    vp.paragraph(QString());
}

// The valediction and the signature: the concierge team, or the concierge who entered the
// entry with a job title (the desk's words when there is none).
void confirmationSignature(PageModel& vp, const EntryPrint& e) {
    vp.paragraph(ValedictionLine());
    vp.paragraph(QString());
    if (GetOption(opt::SignatureSpacing))
        for (int i = 0; i < 3; ++i) vp.paragraph(QString());
    if (GetOption(opt::PrintTeam)) {
        vp.paragraph(formTextEntryDocuments(17) + QLatin1Char('\n') + GetOption(opt::ConfirmationText1));
    } else {
        vp.paragraph(printedEntryDocuments(e.enteredBy) + QLatin1Char('\n') + (e.signerTitle.isEmpty() ? formTextEntryDocuments(18) : e.signerTitle));
    }
}

// The two lines the guest or the vendor signs and dates.
void signatureLines(PageModel& vp, bool large) {
    vp.applyStyle(QStringLiteral("Normal"));
    largeFontLine(vp, large);
    vp.setSpaceBefore(QStringLiteral(".5in"));
    vp.paragraph(formTextEntryDocuments(9) + QStringLiteral("  ") + QString(27, QLatin1Char('_')));
    vp.paragraph(formTextEntryDocuments(10) + QString(7, QLatin1Char(' ')) + QString(12, QLatin1Char('_')));
}

// One part of a picture's name inside a folder, the exact name first, else the first entry
// spelt the same whatever the letter case.
QString entryIn(const QString& folder, const QString& name) {
    const QDir dir(folder);
    if (QFileInfo::exists(dir.filePath(name))) return dir.filePath(name);
    const QStringList entries = dir.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
    for (const QString& entry : entries)
        if (entry.compare(name, Qt::CaseInsensitive) == 0) return dir.filePath(entry);
    return QString();
}

} // namespace

QString DateTextIn(const QString& typed, const QDate& read, const QString& format) {
    if (!read.isValid()) return typed;
    if (format == kLongDate) return QLocale::system().toString(read, QLocale::LongFormat);
    if (format == QLatin1String("Short Date")) return QLocale::system().toString(read, QLocale::ShortFormat);
    return vb::format(read, format);
}

QString ReferTimeText(const QString& typed, bool asTyped) {
    if (asTyped) return typed;
    const QString t = TrimBlanks(typed);
    for (const char* pattern : {"H:mm", "H:mm:ss", "h:mm AP", "h:mmAP", "h:mm:ss AP", "h AP", "hAP"}) {
        const QTime time = QTime::fromString(t, QString::fromLatin1(pattern));
        if (time.isValid()) return vb::format(time, QStringLiteral("hh:mm am/pm"));
    }
    return typed;
}

QString VendorPictureFile(const QString& databaseFolder, const QString& name) {
    const QString stored = TrimBlanks(name);
    if (stored.isEmpty() || databaseFolder.isEmpty()) return QString();
    static const QRegularExpression separators(QStringLiteral("[\\\\/]"));
    const QStringList parts = stored.split(separators);
    for (const QString& part : parts)
        if (part.isEmpty() || part == QLatin1String(".") || part == QLatin1String("..") || part.contains(QLatin1Char(':')))
            return QString();
    const QString images = entryIn(databaseFolder, QStringLiteral("Images"));
    if (images.isEmpty() || !QFileInfo(images).isDir()) return QString();
    QString path = images;
    for (const QString& part : parts) {
        path = entryIn(path, part);
        if (path.isEmpty()) return QString();
    }
    // Whatever links the folder holds, the file read is one inside it.
    const QFileInfo file(path);
    const QString folder = QFileInfo(images).canonicalFilePath();
    if (!file.isFile() || folder.isEmpty() || !file.canonicalFilePath().startsWith(folder + QLatin1Char('/'))) return QString();
    return file.canonicalFilePath();
}

void PlaceVendorPicture(PageModel& vp, const EntryPrint& e) {
    if (e.contactId == 0 || blankEntryDocuments(e.pictureFile)) return;
    const QString file = VendorPictureFile(App().DatabaseFolder, e.pictureFile);
    if (file.isEmpty()) return;
    QImage picture;
    if (!picture.load(file)) throw ProcError(vberr::InvalidPicture, QStringLiteral("Invalid picture"));
    if (vp.currentY() > 10000) vp.newPage();
    else vp.paragraph(QString());
    const double top = vp.currentY();
    vp.drawPicture(picture, 1.5 * kTwipsPerInch, top, QStringLiteral("100%"), QStringLiteral("100%"));
    vp.setCurrentY(top + 50 + picture.height() * kTwipsPerPixel);
    if (vp.currentY() > 12000) vp.newPage();
}

void LayOutLogbookEntry(PageModel& vp, const EntryPrint& e) {
    QString onHold = GetSetting(setting::OnHoldName);
    onHold.remove(QLatin1Char(':'));
    auto yesNo = [](bool checked) { return checked ? QStringLiteral("Yes") : QStringLiteral("No"); };

    vp.applyStyle(QStringLiteral("Title"));
    vp.paragraph(QStringLiteral("Logbook Detail Information"));
    vp.setFontName(QStringLiteral("Arial"));
    vp.setFontSize(10);
    vp.setSpaceAfter(QStringLiteral("8pt"));

    TwoColumns rows;
    rows.set(1, QStringLiteral("Last Name:"), e.lastName);
    rows.set(2, QStringLiteral("First Name:"), e.firstName);
    rows.set(3, QStringLiteral("Room Number:"), e.roomNumber);
    if (!blankEntryDocuments(e.arrival)) rows.set(4, QStringLiteral("Arrival Date:"), e.arrival);
    rows.set(5, QStringLiteral("Reference Date:"), e.reference);
    rows.set(6, QStringLiteral("Type of Entry:"), e.category);
    rows.set(7, QStringLiteral("Is Entry Complete?:"), yesNo(e.complete));
    rows.set(8, QStringLiteral("Is Entry Cancelled?:"), yesNo(e.cancelled));
    rows.set(9, QStringLiteral("Is Entry ") + onHold + QStringLiteral("?:"), yesNo(e.onHold));
    rows.set(10, QStringLiteral("Is Entry Pending?:"), yesNo(e.pending));
    rows.set(11, QStringLiteral("Guest Notification:"), e.notification);
    rows.set(12, QStringLiteral("Logbook ID:"), QString::number(e.logId));
    rows.set(13, QStringLiteral("Additional Details:"), QString());
    rows.lay(vp, 13, QStringLiteral("1.5in"), QStringLiteral("5in"), true, false);
    vp.setCellBold(CellSpan::cell(13, 1), true);
    vp.endTable();

    vp.applyStyle(QStringLiteral("Normal"));
    vp.setFontBold(false);
    vp.paragraph(printedEntryDocuments(TrimBlanks(QString(e.note).remove(QLatin1Char('\r')))));
}

void LayOutConfirmationReport(PageModel& vp, const EntryPrint& e, const QString& refDateFormat) {
    const bool large = e.largeFont;
    vp.applyStyle(QStringLiteral("Table"));
    largeFontLine(vp, large);

    TwoColumns rows;
    rows.set(1, formTextEntryDocuments(2), guestName(e));
    if (const QString spouse = spouseShown(e); !spouse.isEmpty()) rows.set(2, formTextEntryDocuments(29), spouse);
    if (!blankEntryDocuments(e.arrival)) rows.set(3, formTextEntryDocuments(5), DateTextIn(e.arrival, e.arrivalDate, kLongDate));
    if (GetOption(opt::PrintRoom) && !blankEntryDocuments(e.roomNumber) && (!GetOption(opt::PrintRmNO) || vb::isNumeric(e.roomNumber)))
        rows.set(4, formTextEntryDocuments(3), e.roomNumber);
    rows.set(5, formTextEntryDocuments(6), e.category);
    const bool withTime = !blankEntryDocuments(e.referTime) && !GetSetting(setting::NoReferTime);
    rows.set(6, formTextEntryDocuments(7), referenceValue(e, refDateFormat, withTime) + QLatin1Char(' ') + formTextEntryDocuments(4));
    // Row 7 stays empty between the heading rows and the data-entry rows.
    int next = 8;
    const bool noCards = GetOption(opt::NoCreditCards);
    for (const EntryFieldPrint& f : e.fields) {
        if (!f.shown || f.doNotPrint || f.value.isEmpty()) continue;
        if (noCards && holdsCard(f.value)) continue;
        rows.set(next++, f.caption, f.value);
    }
    // The table ends with two empty rows.
    rows.lay(vp, next + 1, QStringLiteral("1.7in"), QStringLiteral("4.9in"), !large, true);
    vp.endTable();
    vp.applyStyle(QStringLiteral("Normal"));

    PlaceVendorPicture(vp, e);
    largeFontLine(vp, large);
    additionalInformation(vp, e, true);
    vp.paragraph(QString());
    confirmationFooter(vp);
    confirmationSignature(vp, e);
}

void LayOutGuestConfirmation(PageModel& vp, const EntryPrint& e, ConfirmationStyle style, const QString& refDateFormat,
                             const QString& arrDateFormat, const QImage& logo) {
    const bool envelope = style == ConfirmationStyle::Envelope;
    const bool large = e.largeFont;
    const Margins& form = App().Options.ConfirmationFormMargins;
    // The envelope style sets its request block lower, under the window of the envelope; the
    // letterhead style prints inside the confirmation form's margins.
    auto margins = [&](const QString& envelopeTop) {
        vp.setMarginLeft(envelope ? QStringLiteral("1.0in") : InchText(form.left));
        vp.setMarginRight(envelope ? QStringLiteral("1.0in") : InchText(form.right));
        vp.setMarginTop(envelope ? envelopeTop : InchText(form.top));
        vp.setMarginBottom(envelope ? QStringLiteral("1.5in") : InchText(form.bottom));
    };
    margins(QStringLiteral("2.1in"));
    vp.startDoc();
    if (envelope) vp.paragraph(QString());
    if (App().Options.UseLHLogoFlag) DrawLetterheadLogo({vp, logo});
    vp.applyStyle(QStringLiteral("Table"));
    margins(QStringLiteral("2.3in"));
    largeFontLine(vp, large);

    // The guest block; in the envelope style the arrival and room rows move up when no spouse
    // prints, and a label stored not to print hides the arrival date with it.
    TwoColumns rows;
    rows.set(1, formTextEntryDocuments(2), guestName(e));
    int shift = 0;
    if (const QString spouse = spouseShown(e); !spouse.isEmpty()) {
        rows.set(2, formTextEntryDocuments(29), spouse);
        shift = 1;
    }
    if (!blankEntryDocuments(e.arrival)) {
        const QString label = formTextEntryDocuments(5);
        const QString date = DateTextIn(e.arrival, e.arrivalDate, arrDateFormat);
        rows.set(envelope ? 2 + shift : 3, label, envelope && blankEntryDocuments(label) ? QString() : date);
    }
    if (GetOption(opt::PrintRoom) && !blankEntryDocuments(e.roomNumber) && (!GetOption(opt::PrintRmNO) || vb::isNumeric(e.roomNumber)))
        rows.set(envelope ? 3 + shift : 4, formTextEntryDocuments(3), e.roomNumber);
    const int request = envelope ? 9 : 5;
    rows.set(request, formTextEntryDocuments(6), e.category);
    const bool withTime = !blankEntryDocuments(e.referTime) && !GetSetting(setting::NoReferTime);
    rows.set(request + 1, formTextEntryDocuments(7), referenceValue(e, refDateFormat, withTime) + QLatin1Char(' ') + formTextEntryDocuments(4));
    // One empty row, then the data-entry rows; the table ends at the last one printedEntryDocuments.
    int next = request + 3;
    const bool noCards = GetOption(opt::NoCreditCards);
    for (const EntryFieldPrint& f : e.fields) {
        if (!f.shown || f.doNotPrint || f.value.isEmpty()) continue;
        if (noCards && holdsCard(f.value)) continue;
        rows.set(next++, f.caption, f.value);
    }
    const QString valueWidth = envelope && form.right > 1.5 ? QStringLiteral("3.9in") : QStringLiteral("4.9in");
    rows.lay(vp, next - 1, QStringLiteral("1.7in"), valueWidth, !large, true);
    // The guest block's labels stand against their values.
    if (envelope) vp.setCellAlign(CellSpan::rows(1, 4, 1, 1), kRightBottom);
    vp.endTable();
    vp.applyStyle(QStringLiteral("Normal"));

    PlaceVendorPicture(vp, e);
    if (envelope) {
        largeFontLine(vp, large);
        vp.setMarginLeft(QStringLiteral("1.0in"));
        vp.setMarginTop(QStringLiteral("2.3in"));
        vp.setMarginRight(InchText(form.right));
        vp.setMarginBottom(InchText(form.bottom));
    } else {
        margins(QString());
        largeFontLine(vp, large);
    }
    additionalInformation(vp, e, true, envelope);
    vp.paragraph(QString());
    confirmationFooter(vp);
    confirmationSignature(vp, e);
}

void LayOutGuestServiceRequest(PageModel& vp, const EntryPrint& e, const QString& refDateFormat,
                               const QString& arrDateFormat) {
    const bool large = e.largeFont;
    vp.applyStyle(QStringLiteral("Table"));
    largeFontLine(vp, large);

    TwoColumns rows = requestHeading(e, !blankEntryDocuments(e.roomNumber), arrDateFormat, refDateFormat);
    // The data-entry rows from row 9, whatever the heading rows used.
    int next = 9;
    const bool noCards = GetOption(opt::NoCreditCards);
    for (const EntryFieldPrint& f : e.fields) {
        const bool cardRow = f.caption.contains(QStringLiteral("Credit Card"));
        if (!f.shown || (f.doNotPrint && !cardRow) || f.value.isEmpty()) continue;
        const bool card = holdsCard(f.value);
        if (card && noCards) continue;
        // A card number is masked here whatever the protection, a parcel's tracking number not.
        const bool masked = card && !f.caption.contains(QStringLiteral("Tracking Number"));
        rows.set(next++, f.caption, masked ? ReplaceAllCardNumbers(f.value, false) : f.value);
    }
    rows.lay(vp, next - 1, QStringLiteral("1.7in"), QStringLiteral("4.9in"), !large, true);
    vp.endTable();
    vp.applyStyle(QStringLiteral("Normal"));
    largeFontLine(vp, large);

    additionalInformation(vp, e, false);
    signatureLines(vp, large);
}

void LayOutVendorServiceRequest(PageModel& vp, const EntryPrint& e) {
    const bool large = e.largeFont;
    vp.applyStyle(QStringLiteral("Table"));
    largeFontLine(vp, large);

    TwoColumns rows = requestHeading(e, GetOption(opt::PrintRoom) && !blankEntryDocuments(e.roomNumber), kLongDate, kLongDate);
    // Every shown data-entry row, also an empty one, from row 9.
    int next = 9;
    const bool noCards = GetOption(opt::NoCreditCards);
    for (const EntryFieldPrint& f : e.fields) {
        if (!f.shown) continue;
        if (noCards && holdsCard(f.value)) continue;
        rows.set(next++, f.caption, f.value);
    }
    rows.lay(vp, std::max(8 + e.lineCount, next - 1), QStringLiteral("1.7in"), QStringLiteral("4.9in"), !large, true);
    vp.endTable();
    vp.applyStyle(QStringLiteral("Normal"));
    largeFontLine(vp, large);

    const QString vendorText = GetECT(e.logTypeId, QStringLiteral("V"));
    if (!blankEntryDocuments(vendorText)) {
        vp.paragraph(QString());
        if (!large) vp.setFontBold(true);
        vp.paragraph(formTextEntryDocuments(8));
        vp.setFontBold(false);
        vp.paragraph(vendorText);
    }
    signatureLines(vp, large);
}

} // namespace brv
