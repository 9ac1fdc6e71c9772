#include "itineraries/GuestItineraryUi.h"

#include "app/AppState.h"
#include "app/OptionState.h"
#include "app/Options.h"
#include "app/Settings.h"
#include "app/TextRules.h"
#include "app/TextStore.h"
#include "common/modCommon.h"
#include "itineraries/DesignStore.h"
#include "itineraries/ItineraryData.h"
#include "logbook/CategoryLookups.h"
#include "logbook/DataEntryLines.h"
#include "logbook/LogbookEntries.h"
#include "platform/PageModel.h"
#include "platform/Vb.h"
#include "printing/EntryDocuments.h"
#include "printing/PrintWindowUi.h"
#include "profiles/ProfileIndicators.h"
#include "security/modCommonCards.h"

namespace brv {

namespace {

const QString kLongDate = QStringLiteral("Long Date");
const QString kHalfInch = QStringLiteral(".5in");

bool blank(const QString& s) { return TrimBlanks(s).isEmpty(); }

// A value of the guest or an entry as it prints: with card protection on, its card numbers masked.
QString printed(const QString& value) {
    return App().Options.CardProtectionOn ? ReplaceAllCardNumbers(value, false) : value;
}

// A stored date ("yyyy/mm/dd") in the long date format; blank stays blank.
QString longDate(const QString& stored) {
    QDate date = QDate::fromString(stored, QStringLiteral("yyyy/MM/dd"));
    if (!date.isValid() && !blank(stored)) date = vb::parseDateText(stored);
    return DateTextIn(stored, date, kLongDate);
}

class Itinerary {
public:
    Itinerary(PageModel& vp, const GuestItineraryPrint& v)
        : m_vp(vp), m_v(v), m_texts(GetItineraryTexts(v.languageId)), m_printTeam(GetOption(opt::PrintTeam)) {}

    void run() {
        for (const ItineraryRow& row : m_v.rows) entry(row);
        closing();
    }

private:
    // The fixed words of guest documents in the itinerary's language; "" when missing or
    // marked not to print.
    QString label(qint16 n) const { return GetECTLine(m_v.languageId, QStringLiteral("I"), n, false); }

    void largeFontLine() {
        if (!m_v.fontPlus) return;
        m_vp.setFontSize(12);
        m_vp.paragraph(QString());
    }

    // Starts the document for a closing block when no entry started it.
    void ensureStarted() {
        if (m_started) return;
        m_vp.startDoc();
        m_started = true;
    }

    // The guest, spouse, arrival and room once, above the first entry; the arrival and room are
    // the itinerary's first row's, whichever row prints first.
    void titleBlock() {
        const ItineraryRow& first = m_v.rows.front();
        m_vp.applyStyle(QStringLiteral("Title"));
        m_vp.paragraph(label(0) + QStringLiteral("  ") + printed(m_v.guest));
        if (GetSetting(setting::PrintSpouseName)) {
            const QString spouse = GetProfileIndicator(m_v.profileId, QStringLiteral("Spouse Name"));
            if (!blank(spouse)) m_vp.paragraph(label(29) + QLatin1Char(' ') + printed(spouse));
        }
        m_vp.applyStyle(QStringLiteral("SubTitle"));
        if (!blank(first.arrivalDate)) m_vp.paragraph(label(5) + QStringLiteral("  ") + longDate(first.arrivalDate));
        else m_vp.paragraph(QString());
        if (GetOption(opt::PrintRoomItin) && GetOption(opt::PrintRoom) && !blank(first.room) &&
            (!GetOption(opt::PrintRmNO) || vb::isNumeric(first.room)))
            m_vp.paragraph(label(3) + QLatin1Char(' ') + printed(first.room));
        if (m_v.useHeadFoot && !blank(m_texts.header)) {
            m_vp.applyStyle(QStringLiteral("Normal"));
            m_vp.paragraph(QString());
            m_vp.paragraph(m_texts.header);
            m_vp.paragraph(QString());
            m_vp.paragraph(QString());
        }
        m_vp.applyStyle(QStringLiteral("Table"));
        m_vp.setTableBorder(TableBorder::None);
    }

    // "For This Date": the long date, the time when there is one, and the confirmation word.
    QString dateCell(const ItineraryRow& row) const {
        QString cell = longDate(row.referDate);
        if (!blank(row.referTime)) cell += QStringLiteral(" - ") + ReferTimeText(row.referTime, false);
        return cell + QLatin1Char(' ') + label(4);
    }

    void entry(const ItineraryRow& row) {
        const qint32 logTypeId = CheckForCategoryID(row.category);
        if (logTypeId < 1) return;
        const PanelValues panel =
            ReadPanelValues(row.note + GetTheLogText(row.logId, QStringLiteral("Current")), PrintedCaptions(GetDEDesign(logTypeId)));
        if (m_started) {
            m_vp.paragraph(QString());
            m_vp.paragraph(QString());
        } else {
            m_vp.startDoc();
            m_started = true;
            m_vp.setCurrentY(1800);
            titleBlock();
        }

        m_vp.applyStyle(QStringLiteral("Table"));
        largeFontLine();
        m_vp.startTable();
        m_vp.setTableCols(2);
        // A row for each caption the text holds anywhere, found in its place or not.
        m_vp.setTableRows(panel.captionsFound + 3);
        m_vp.setColWidth(1, QStringLiteral("1.9in"));
        m_vp.setColWidth(2, QStringLiteral("4.7in"));
        if (!m_v.fontPlus) m_vp.setCellBold(CellSpan::column(2), true);
        m_vp.setCellAlign(CellSpan::all(), 0);
        m_vp.setTableBorder(TableBorder::None);
        auto cell = [&](int n, const QString& caption, const QString& value) {
            m_vp.setCellText(n, 1, caption);
            m_vp.setCellText(n, 2, printed(value));
        };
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
        if (!blank(text)) {
            m_vp.setFontBold(true);
            m_vp.paragraph(QString());
            m_vp.appendText(label(8) + QStringLiteral("  "));
            m_vp.setFontBold(false);
            m_vp.paragraph(QString());
            m_vp.paragraph(text);
        }
        m_vp.setFontBold(false);
    }

    // Starts a closing block in the body's style.
    void closingBlock() {
        ensureStarted();
        m_vp.applyStyle(QStringLiteral("Normal"));
    }

    void closing() {
        if (m_v.signature) {
            closingBlock();
            largeFontLine();
            m_vp.setSpaceBefore(kHalfInch);
            m_vp.paragraph(label(11));
            m_vp.paragraph(label(9) + QStringLiteral("  ") + QString(27, QLatin1Char('_')));
            m_vp.paragraph(label(10) + QString(7, QLatin1Char(' ')) + QString(12, QLatin1Char('_')));
        }
        if (!blank(m_v.closingText)) {
            closingBlock();
            largeFontLine();
            m_vp.setSpaceBefore(kHalfInch);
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
    bool m_started = false;
};

} // namespace

void LayOutGuestItinerary(PageModel& vp, const GuestItineraryPrint& itinerary) { Itinerary(vp, itinerary).run(); }

void PrintGuestItinerary(PrintWindowBase& window, const GuestItineraryPrint& itinerary) {
    ReportFrame frame(window, App().Options.ReportPaperSize);
    frame.vp.applyStyle(QStringLiteral("Header"));
    LayOutGuestItinerary(frame.vp, itinerary);
    frame.finish();
}

} // namespace brv
