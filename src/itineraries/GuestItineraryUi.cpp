#include "itineraries/GuestItineraryUi.h"

#include "app/AppState.h"
#include "app/GuestFormTexts.h"
#include "app/OptionState.h"
#include "app/Options.h"
#include "app/Settings.h"
#include "app/TextRules.h"
#include "app/TextStore.h"
#include "common/modCommon.h"
#include "contacts/ContactStore.h"
#include "itineraries/DesignStore.h"
#include "itineraries/ItineraryData.h"
#include "logbook/CategoryLookups.h"
#include "logbook/DataEntryLines.h"
#include "logbook/LogbookEntries.h"
#include "platform/PageModel.h"
#include "platform/UiService.h"
#include "platform/Vb.h"
#include "platform/VbError.h"
#include "printing/EntryDocuments.h"
#include "printing/LetterheadPage.h"
#include "printing/PrintOutput.h"
#include "printing/PrintWindowUi.h"
#include "profiles/ProfileIndicators.h"
#include "security/modCommonCards.h"

#include <QImage>

namespace brv {

namespace {

const QString kLongDate = QStringLiteral("Long Date");
const QString kHalfInch = QStringLiteral(".5in");

bool blank(const QString& s) { return TrimBlanks(s).isEmpty(); }

// A value of the guest or an entry as it prints: with card protection on, its card numbers masked.
QString printed(const QString& value) {
    return App().Options.CardProtectionOn ? ReplaceAllCardNumbers(value, false) : value;
}

// A stored date ("yyyy/mm/dd") in a named format or a pattern; blank stays blank.
QString storedDate(const QString& stored, const QString& format) {
    QDate date = QDate::fromString(stored, QStringLiteral("yyyy/MM/dd"));
    if (!date.isValid() && !blank(stored)) date = vb::parseDateText(stored);
    return DateTextIn(stored, date, format);
}

// The fixed words of guest documents in a language; "" when missing or marked not to print.
QString formText(qint32 languageId, qint16 n) { return GuestFormText(languageId, n); }

// The room line prints where the desk puts rooms on itineraries, and only numeric rooms when
// it asks for that.
bool roomPrinted(const QString& room) {
    return GetOption(opt::PrintRoomItin) && GetOption(opt::PrintRoom) && !blank(room) &&
           (!GetOption(opt::PrintRmNO) || vb::isNumeric(room));
}

// The data-entry values of an entry: the first part of its note and the rest, which the
// current logbook holds, as the itinerary rows are read from it.
PanelValues entryValues(const ItineraryRow& row, qint32 logTypeId) {
    const std::vector<DEDesignRow> design = GetDEDesign(logTypeId);
    return DENote(row.note + GetTheLogText(row.logId, QStringLiteral("Current")), StoredPlace(row.blockStart, row.blockLength),
                  DesignRows(design))
        .panelValues(PrintedCaptions(design));
}

// The category's guest text under its bold heading, below an entry's table.
void guestText(PageModel& vp, const QString& heading, const QString& text) {
    vp.setFontBold(true);
    vp.paragraph(QString());
    vp.appendText(heading + QStringLiteral("  "));
    vp.setFontBold(false);
    vp.paragraph(QString());
    vp.paragraph(text);
}

// A style applied inside the letterhead margins: a style takes the page back to the margins
// it was recorded with.
void letterheadStyle(PageModel& vp, const QString& style) {
    vp.applyStyle(style);
    SetLetterheadMargins(vp, LetterheadMargins::Letter);
}

// The contact's picture below an entry's table, at its own size: on a new page when the page
// is nearly full, and a new page after it when it fills the page. A file that is no picture
// ends the run.
void contactPicture(PageModel& vp, qint32 contactId) {
    if (contactId == 0) return;
    const QString file = VendorPictureFile(App().DatabaseFolder, GetGraphicFile(contactId));
    if (file.isEmpty()) return;
    QImage picture;
    if (!picture.load(file)) throw ProcError(vberr::InvalidPicture, QStringLiteral("Invalid picture"));
    if (vp.currentY() > 10000) vp.newPage();
    const double top = vp.currentY();
    vp.drawPicture(picture, 1.5 * kTwipsPerInch, top, QStringLiteral("100%"), QStringLiteral("100%"));
    vp.setCurrentY(top + 50 + picture.height() * kTwipsPerPixel);
    if (vp.currentY() > 12000) vp.newPage();
}

// A guest's itinerary on plain paper or on letterhead. The letterhead one takes the window's
// date formats, heads each table with its category across both columns, puts the category's
// text inside the table, prints the contact's picture, and ends at damaged data.
class Itinerary {
public:
    Itinerary(PageModel& vp, const GuestItineraryPrint& v, const ItineraryDateFormats* letterhead)
        : m_vp(vp), m_v(v), m_texts(GetItineraryTexts(v.languageId)), m_printTeam(GetOption(opt::PrintTeam)),
          m_letterhead(letterhead) {}

    bool run() {
        for (const ItineraryRow& row : m_v.rows)
            if (!entry(row)) return false;
        closing();
        return true;
    }

private:
    QString label(qint16 n) const { return formText(m_v.languageId, n); }

    void largeFontLine() {
        if (!m_v.fontPlus) return;
        m_vp.setFontSize(12);
        m_vp.paragraph(QString());
    }

    void paper() {
        if (!m_letterhead) return;
        SetLetterheadPaper(m_vp);
        SetLetterheadMargins(m_vp, LetterheadMargins::Letter);
    }

    void style(const QString& name) {
        if (m_letterhead) letterheadStyle(m_vp, name);
        else m_vp.applyStyle(name);
    }

    // Starts the document for a closing block when no entry started it.
    void ensureStarted() {
        if (m_started) return;
        paper();
        m_vp.startDoc();
        m_started = true;
    }

    // The guest, spouse, arrival and room once, above the first entry; the arrival and room are
    // the itinerary's first row's, whichever row prints first.
    void titleBlock() {
        const ItineraryRow& first = m_v.rows.front();
        const QString gap = m_letterhead ? QStringLiteral(" ") : QStringLiteral("  ");
        style(QStringLiteral("Title"));
        m_vp.paragraph(label(0) + gap + printed(m_v.guest));
        if (GetSetting(setting::PrintSpouseName) && m_v.profileId > 0) {
            const QString spouse = GetProfileIndicator(m_v.profileId, QStringLiteral("Spouse Name"));
            if (!blank(spouse)) m_vp.paragraph(label(29) + QLatin1Char(' ') + printed(spouse));
        }
        style(QStringLiteral("SubTitle"));
        const QString arrivalFormat = m_letterhead ? m_letterhead->arrival : kLongDate;
        if (!blank(first.arrivalDate)) m_vp.paragraph(label(5) + gap + storedDate(first.arrivalDate, arrivalFormat));
        else m_vp.paragraph(QString());
        if (roomPrinted(first.room)) m_vp.paragraph(label(3) + QLatin1Char(' ') + printed(first.room));
        if (m_v.useHeadFoot && !blank(m_texts.header)) {
            style(QStringLiteral("Normal"));
            m_vp.paragraph(QString());
            m_vp.paragraph(m_texts.header);
            m_vp.paragraph(QString());
            m_vp.paragraph(QString());
        } else if (m_letterhead && !m_v.useHeadFoot) {
            m_vp.paragraph(QString());
        }
        if (!m_letterhead) {
            m_vp.applyStyle(QStringLiteral("Table"));
            m_vp.setTableBorder(TableBorder::None);
        }
    }

    // "For This Date": the date, the time when there is one (on letterhead unless the window
    // leaves times out), and the confirmation word.
    QString dateCell(const ItineraryRow& row) const {
        QString cell = storedDate(row.referDate, m_letterhead ? m_letterhead->reference : kLongDate);
        if (!blank(row.referTime) && !(m_letterhead && m_v.noTime))
            cell += QStringLiteral(" - ") + ReferTimeText(row.referTime, false);
        return cell + QLatin1Char(' ') + label(4);
    }

    void cell(int row, const QString& caption, const QString& value) {
        m_vp.setCellText(row, 1, caption);
        m_vp.setCellText(row, 2, printed(value));
    }

    // Begins an entry's table of two columns, the values bold unless in the larger type.
    void beginTable(int rows) {
        style(QStringLiteral("Table"));
        largeFontLine();
        m_vp.startTable();
        m_vp.setTableCols(2);
        m_vp.setTableRows(rows);
        m_vp.setColWidth(1, QStringLiteral("1.9in"));
        m_vp.setColWidth(2, QStringLiteral("4.7in"));
        if (!m_v.fontPlus) m_vp.setCellBold(CellSpan::column(2), true);
        m_vp.setCellAlign(CellSpan::all(), 0);
        m_vp.setTableBorder(TableBorder::None);
    }

    // False when the entry's note is damaged on letterhead: the message is shown and the run ends.
    bool entry(const ItineraryRow& row) {
        const qint32 logTypeId = CheckForCategoryID(row.category);
        if (logTypeId < 1) return true;
        const PanelValues panel = entryValues(row, logTypeId);
        if (m_letterhead && panel.damaged) {
            damagedDataMessage(row.logId);
            return false;
        }
        paper();
        if (m_started) {
            if (!m_letterhead) {
                m_vp.paragraph(QString());
                m_vp.paragraph(QString());
            }
        } else {
            m_vp.startDoc();
            m_started = true;
            if (!m_letterhead) m_vp.setCurrentY(1800);
            titleBlock();
        }
        if (m_letterhead) letterheadEntry(row, logTypeId, panel);
        else plainEntry(row, logTypeId, panel);
        return true;
    }

    void plainEntry(const ItineraryRow& row, qint32 logTypeId, const PanelValues& panel) {
        // A row for each caption the text holds anywhere, found in its place or not.
        beginTable(panel.captionsFound + 3);
        cell(1, label(6), row.category);
        // With the team signing, the concierge's row stays, empty.
        if (!m_printTeam) cell(2, label(1), GetConciergeOfEntry(row.logId));
        cell(3, label(7), dateCell(row));
        int next = 4;
        for (const PanelValue& v : panel.rows) cell(next++, v.caption, v.value);
        m_vp.endTable();

        m_vp.applyStyle(QStringLiteral("Normal"));
        largeFontLine();
        const QString text = GetECT(logTypeId, QStringLiteral("W"));
        if (!blank(text)) guestText(m_vp, label(8), text);
        m_vp.setFontBold(false);
    }

    // The category across the table's first row; without the team signing, the concierge; the
    // date; the values; the category's text under its heading; then the contact's picture.
    void letterheadEntry(const ItineraryRow& row, qint32 logTypeId, const PanelValues& panel) {
        const QString text = TrimBlanks(GetECT(logTypeId, QStringLiteral("W")));
        beginTable(panel.captionsFound + (text.isEmpty() ? 3 : 5));
        m_vp.setCellText(1, 1, printed(row.category));
        m_vp.setCellSpan(1, 1, 1, 2);
        const CellSpan heading = CellSpan::cell(1, 1);
        m_vp.setCellFontSize(heading, 12);
        m_vp.setCellBold(heading, true);
        m_vp.setCellItalic(heading, true);
        m_vp.setCellUnderline(heading, true);
        int next = 2;
        if (!m_printTeam) cell(next++, label(1), GetConciergeOfEntry(row.logId));
        cell(next++, label(7), dateCell(row));
        for (const PanelValue& v : panel.rows) cell(next++, v.caption, v.value);
        if (!text.isEmpty()) {
            m_vp.setCellText(next, 1, label(8));
            m_vp.setCellBold(CellSpan::cell(next, 1), true);
            ++next;
            m_vp.setCellText(next, 1, text);
            m_vp.setCellSpan(next, 1, 1, 2);
        }
        m_vp.endTable();
        style(QStringLiteral("Normal"));
        contactPicture(m_vp, row.contactId);
        largeFontLine();
        SetLetterheadMargins(m_vp, LetterheadMargins::Letter);
        m_vp.setFontBold(false);
        m_vp.paragraph(QString());
    }

    static void damagedDataMessage(qint32 logId) {
        Ui().msgBox(QStringLiteral("There is a problem with the information in the Logbook Entry with the Logbook ID of ") +
                    QString::number(logId) +
                    QStringLiteral(".  this will result in an incomplete Itineray.  Please open this entry and correct the data "
                                   "in the field that contains the text '** Damaged Data'.  You should be able to find the "
                                   "original information in the yellow box on the first page of the Logbook Maintenance panel. "
                                   "Thank you."));
    }

    // Starts a closing block in the body's style.
    void closingBlock() {
        ensureStarted();
        if (m_letterhead) SetLetterheadPaper(m_vp);
        style(QStringLiteral("Normal"));
    }

    // Half an inch between a closing block and what stands above it on plain paper; on
    // letterhead the block is indented by half an inch.
    void setOff() {
        if (!m_letterhead) {
            m_vp.setSpaceBefore(kHalfInch);
            return;
        }
        const double left = ParseLength(InchText(App().Options.LetterheadMargins.left)).value_or(0);
        m_vp.setMarginLeft(QString::number(left + kTwipsPerInch / 2));
    }

    void closing() {
        if (m_v.signature) {
            closingBlock();
            largeFontLine();
            setOff();
            m_vp.paragraph(label(11));
            m_vp.paragraph(label(9) + QStringLiteral("  ") + QString(27, QLatin1Char('_')));
            m_vp.paragraph(label(10) + QString(7, QLatin1Char(' ')) + QString(12, QLatin1Char('_')));
        }
        if (!blank(m_v.closingText)) {
            closingBlock();
            largeFontLine();
            setOff();
            m_vp.paragraph(StripCarriageReturns(printed(m_v.closingText)));
        }
        if (m_v.useHeadFoot && !blank(m_texts.footer)) {
            closingBlock();
            m_vp.paragraph(QString());
            m_vp.paragraph(QString());
            m_vp.paragraph(m_texts.footer);
        }
    }

    PageModel& m_vp;
    const GuestItineraryPrint& m_v;
    const ItineraryTexts m_texts;
    const bool m_printTeam;
    const ItineraryDateFormats* m_letterhead;
    bool m_started = false;
};

// Every guest's itinerary of a group on letterhead, guest after guest: the guest's heading,
// a table per entry of a known category with the contact's picture and the category's text,
// and the footer; each guest after the first on a new page.
class GroupLetterheadItineraries {
public:
    GroupLetterheadItineraries(PageModel& vp, const GroupItinerariesPrint& v)
        : m_vp(vp), m_v(v), m_language(App().Options.CurrentLanguageID), m_texts(GetItineraryTexts(m_language)),
          m_printTeam(GetOption(opt::PrintTeam)) {}

    void run() {
        for (const ItineraryRow& row : m_v.rows) entry(row);
        if (m_started) footer();
    }

private:
    QString label(qint16 n) const { return formText(m_language, n); }

    void footer() {
        if (blank(m_texts.footer)) return;
        SetLetterheadPaper(m_vp);
        letterheadStyle(m_vp, QStringLiteral("Normal"));
        m_vp.paragraph(QString());
        m_vp.paragraph(QString());
        m_vp.paragraph(m_texts.footer);
    }

    // A guest's heading: name, arrival, room and the header text, from the guest's first row
    // printed.
    void guestHeading(const ItineraryRow& row) {
        letterheadStyle(m_vp, QStringLiteral("Title"));
        m_vp.paragraph(label(0) + QLatin1Char(' ') + printed(row.guestName));
        letterheadStyle(m_vp, QStringLiteral("SubTitle"));
        if (!blank(row.arrivalDate)) m_vp.paragraph(label(5) + QLatin1Char(' ') + storedDate(row.arrivalDate, kLongDate));
        else m_vp.paragraph(QString());
        if (roomPrinted(row.room)) m_vp.paragraph(label(3) + QLatin1Char(' ') + printed(row.room));
        if (!blank(m_texts.header)) {
            letterheadStyle(m_vp, QStringLiteral("Normal"));
            m_vp.paragraph(QString());
            m_vp.paragraph(m_texts.header);
            m_vp.paragraph(QString());
            m_vp.paragraph(QString());
        }
    }

    void cell(int row, const QString& caption, const QString& value) {
        m_vp.setCellText(row, 1, caption);
        m_vp.setCellText(row, 2, printed(value));
    }

    void entry(const ItineraryRow& row) {
        const qint32 logTypeId = CheckForCategoryID(row.category);
        if (logTypeId < 1) return;
        const PanelValues panel = entryValues(row, logTypeId);
        // A value without its line end cannot be cut out of the note.
        if (panel.damaged) throw ProcError(5, QStringLiteral("Invalid procedure call or argument"));
        SetLetterheadPaper(m_vp);
        SetLetterheadMargins(m_vp, LetterheadMargins::Letter);
        // The rows are read with namesakes alike, whatever the letter case: one guest.
        if (!m_started || row.guestName.compare(m_member, Qt::CaseInsensitive) != 0) {
            if (m_started) {
                footer();
                m_vp.newPage();
            } else {
                m_vp.startDoc();
            }
            guestHeading(row);
        }
        m_member = row.guestName;
        m_started = true;

        letterheadStyle(m_vp, QStringLiteral("Table"));
        m_vp.startTable();
        m_vp.setTableCols(2);
        m_vp.setTableRows(panel.captionsFound + 3);
        m_vp.setColWidth(1, QStringLiteral("1.9in"));
        m_vp.setColWidth(2, QStringLiteral("4.7in"));
        m_vp.setTableBorder(TableBorder::None);
        cell(1, label(6), row.category);
        int next = 2;
        if (!m_printTeam) cell(next++, label(1), GetConciergeOfEntry(row.logId));
        cell(next++, label(7), storedDate(row.referDate, kLongDate) + QLatin1Char(' ') + label(4));
        for (const PanelValue& v : panel.rows) cell(next++, v.caption, v.value);
        m_vp.endTable();
        letterheadStyle(m_vp, QStringLiteral("Normal"));

        contactPicture(m_vp, row.contactId);
        SetLetterheadMargins(m_vp, LetterheadMargins::Letter);
        const QString text = GetECT(logTypeId, QStringLiteral("W"));
        if (!blank(text)) guestText(m_vp, label(8), text);
        m_vp.setFontBold(false);
        m_vp.paragraph(QString());
    }

    PageModel& m_vp;
    const GroupItinerariesPrint& m_v;
    const qint32 m_language;
    const ItineraryTexts m_texts;
    const bool m_printTeam;
    QString m_member;
    bool m_started = false;
};

} // namespace

void LayOutGuestItinerary(PageModel& vp, const GuestItineraryPrint& itinerary) { Itinerary(vp, itinerary, nullptr).run(); }

bool LayOutLetterheadItinerary(PageModel& vp, const GuestItineraryPrint& itinerary, const ItineraryDateFormats& formats) {
    return Itinerary(vp, itinerary, &formats).run();
}

void LayOutGroupItineraries(PageModel& vp, const GroupItinerariesPrint& itineraries) {
    GroupLetterheadItineraries(vp, itineraries).run();
}

void PrintGuestItinerary(PrintWindowBase& window, const GuestItineraryPrint& itinerary) {
    ReportFrame frame(window, App().Options.ReportPaperSize);
    frame.vp.applyStyle(QStringLiteral("Header"));
    LayOutGuestItinerary(frame.vp, itinerary);
    frame.finish();
}

void PrintLetterheadItinerary(PrintWindowBase& window, const GuestItineraryPrint& itinerary) {
    ReportFrame frame(window, App().Options.LetterheadPaperSize);
    // Damaged data ends the run where it stands, unprinted.
    if (!LayOutLetterheadItinerary(frame.vp, itinerary, {window.RefDateFormat, window.ArrDateFormat})) return;
    frame.finish();
}

void PrintGroupItineraries(PrintWindowBase& window, const GroupItinerariesPrint& itineraries) {
    ReportFrame frame(window, App().Options.LetterheadPaperSize);
    LayOutGroupItineraries(frame.vp, itineraries);
    frame.finish();
}

} // namespace brv
