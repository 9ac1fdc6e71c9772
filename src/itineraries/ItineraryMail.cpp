/*
 * Builds the itinerary e-mail in two steps. LoadItineraryMailLookups reads the labels, texts and
 * the values kept per category and per entry; ComposeItineraryMail then joins them to the rows and
 * writes plain text. The two meet through shared keys: the lower-cased category name gives the
 * LogTypeID, which finds the design and confirmation, while the LogID finds the concierge and the
 * overflow. A change to a key on one side has to be made on the other, because a missed lookup
 * gives an empty value and no error.
 */
#include "itineraries/ItineraryMail.h"

#include "app/GuestFormTexts.h"
#include "app/OptionKeys.h"
#include "app/Options.h"
#include "app/TextRules.h"
#include "app/TextStore.h"
#include "itineraries/DesignStore.h"
#include "itineraries/ItineraryData.h"
#include "logbook/CategoryLookups.h"
#include "logbook/DataEntryLines.h"
#include "logbook/LogbookEntries.h"
#include "platform/SqliteText.h"
#include "platform/Vb.h"
#include "profiles/ProfileStore.h"

#include <QLocale>

namespace brv {

namespace {

const QString CRLF = QStringLiteral("\r\n");

// "Monday, 6/1/26": the weekday and the short date of a stored date.
QString dayAndDate(const QString& stored) {
    // A stored text that does not parse as a date is returned as it stands, so the mail still
    // shows it.
    const QDate d = vb::parseDateText(stored);
    if (!d.isValid()) return stored;
    return vb::format(d, QStringLiteral("dddd")) + QStringLiteral(", ") + QLocale::system().toString(d, QLocale::ShortFormat);
}

// "Food && Wine" becomes "Food & Wine"; a single ampersand is left alone.
QString singleAmpersands(QString text) { return text.replace(QStringLiteral("&&"), QStringLiteral("&")); }

// The data-entry values of an entry in the order of its design, as the other guest documents read
// them: from its block where the desk knows it, else each caption looked for at the start of a
// line from where the value before it ended; a caption with no line end after it gives "** Damaged
// Data" and ends the entry's values.
QString designValues(const QString& text, const DESpan& place, const std::array<QString, kDesignFields>& design) {
    std::vector<DERow> rows;
    std::vector<QString> captions;
    for (const QString& stored : design) {
        // The entry's text holds the caption as written, with single ampersands.
        const QString caption = singleAmpersands(stored);
        // A blank design field still gets its row, marked not in use, so the rows keep the
        // design's positions; only captions in use are asked for.
        const bool inUse = !TrimBlanks(stored).isEmpty();
        rows.push_back({caption, QString(), inUse});
        if (inUse) captions.push_back(caption);
    }
    QString out;
    for (const PanelValue& value : DENote(text, place, rows).panelValues(captions).rows)
        out += value.caption + QStringLiteral("  ") + value.value + CRLF;
    return out;
}

} // namespace

ItineraryMail ComposeItineraryMail(const std::vector<ItineraryRow>& rows, const ItineraryMailOptions& options,
                                   const ItineraryMailLookups& lookups) {
    const auto& label = lookups.labels;
    ItineraryMail mail;
    mail.subject = QStringLiteral("Your Itinerary - ") + lookups.confirmationText1;
    mail.to = lookups.recipient;
    QString body = CRLF + CRLF;
    bool first = true;
    for (const ItineraryRow& row : rows) {
        // A category missing from the lookups and one stored as 0 both end here, and the row adds
        // nothing to the mail.
        const qint32 logTypeId = lookups.categoryIds.value(db::LowerCased(row.category), 0);
        if (logTypeId == 0) continue;
        // The heading is written at the first row that gets this far. If row 1 has an unknown
        // category and row 2 a known one, it comes with row 2; if no row qualifies, it is left
        // out.
        if (first) {
            body += label[0] + QStringLiteral("  ") + options.guest + CRLF;
            // The arrival is always that of the itinerary's first row.
            const QString arrival = rows.front().arrivalDate;
            if (!TrimBlanks(arrival).isEmpty())
                body += label[5] + QStringLiteral("  ") + dayAndDate(arrival) + CRLF + CRLF;
            else
                body += CRLF;
            if (options.useHeadFoot && !TrimBlanks(lookups.header).isEmpty()) body += CRLF + lookups.header + CRLF + CRLF;
            first = false;
        } else {
            body += CRLF;
        }
        body += label[6] + QStringLiteral("  ") + row.category + CRLF;
        if (!lookups.printTeam)
            body += QStringLiteral("Completed by Concierge:  ") + lookups.concierges.value(row.logId) + CRLF;
        body += label[7] + QStringLiteral("  ") + dayAndDate(row.referDate) + QLatin1Char(' ') + label[4] + CRLF;
        const auto design = lookups.design.value(logTypeId);
        // The note and its overflow are joined before the values are read, so a value running
        // across the split is found whole.
        body += designValues(row.note + lookups.overflow.value(row.logId), StoredPlace(row.blockStart, row.blockLength), design);
        body += CRLF;
        const QString confirmation = lookups.confirmations.value(logTypeId);
        if (!TrimBlanks(confirmation).isEmpty()) body += label[8] + CRLF + confirmation + CRLF + CRLF;
    }
    if (options.signature) {
        body += label[11] + CRLF + CRLF + CRLF;
        body += label[9] + QStringLiteral("  ___________________________") + CRLF + CRLF + CRLF;
        body += label[10] + QStringLiteral("  ____________") + CRLF;
    }
    // Unlike the header, the footer stands outside the row loop and does not depend on a row
    // having been written.
    if (options.useHeadFoot && !TrimBlanks(lookups.footer).isEmpty()) body += CRLF + lookups.footer + CRLF + CRLF;
    QString closing = options.closingText;
    closing.remove(QLatin1Char('\r'));
    // A closing text of blanks only is empty after trimming and adds no lines.
    closing = TrimBlanks(closing);
    if (!closing.isEmpty()) body += CRLF + CRLF + closing + CRLF;
    mail.body = body;
    return mail;
}

ItineraryMailLookups LoadItineraryMailLookups(const std::vector<ItineraryRow>& rows, qint32 languageId) {
    ItineraryMailLookups l;
    for (int n = 0; n < int(l.labels.size()); ++n) l.labels[size_t(n)] = GuestFormText(languageId, n);
    const ItineraryTexts texts = GetItineraryTexts(languageId);
    l.header = texts.header;
    l.footer = texts.footer;
    l.printTeam = GetOption(opt::PrintTeam);
    l.confirmationText1 = GetOption(opt::ConfirmationText1);
    for (const ItineraryRow& row : rows) {
        const QString key = db::LowerCased(row.category);
        // An ID of 0 is stored too, so a category that was not found is looked up once and not
        // again for each of its rows.
        if (!l.categoryIds.contains(key)) {
            const qint32 id = CheckForCategoryID(row.category);
            l.categoryIds.insert(key, id);
            // The design is keyed by ID, so two names leading to the same ID read it once.
            if (id != 0 && !l.design.contains(id)) {
                std::array<QString, kDesignFields> design;
                for (int n = 0; n < kDesignFields; ++n) design[size_t(n)] = GetDELabel(id, n);
                l.design.insert(id, design);
                l.confirmations.insert(id, GetECT(id, QStringLiteral("W")));
            }
        }
        // Rows are tried in turn until one gives an address that is neither blank nor the word
        // "Recipient". This stands before the category test below, so a row left out of the body
        // can still supply the address.
        if (TrimBlanks(l.recipient).isEmpty() || l.recipient == QLatin1String("Recipient"))
            l.recipient = GetEmailAddress(row.profileId);
        if (l.categoryIds.value(key) == 0) continue;
        // The concierge is read only when the body will print it.
        if (!l.printTeam) l.concierges.insert(row.logId, GetConciergeOfEntry(row.logId));
        l.overflow.insert(row.logId, GetTheLogText(row.logId, QStringLiteral("Current")));
    }
    return l;
}

} // namespace brv
