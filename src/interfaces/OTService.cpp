// The partner's requests and the reading of their replies.
#include "interfaces/OTSearchResult.h"
#include "interfaces/PartnerPages.h"
#include "interfaces/PartnerTransport.h"

#include "platform/UiService.h"

#include <QStringList>
#include <optional>

namespace brv {

namespace {
// An ID of 0 means not set, and its parameter is then left out of the request instead of being
// sent as 0.
void addID(PartnerParams& params, const char* name, qint32 id) {
    if (id != 0) params.emplace_back(QString::fromLatin1(name), QString::number(id));
}
} // namespace

// Asks for all restaurants of the service's area at once. The requested time is also handed to the
// parser, since each result needs it to sort its offers.
std::vector<OTSearchResult> OTService::MultiSearch(const QString& date, const QString& time, qint16 partySize) {
    PartnerParams params{{"cid", QString::number(m_conciergeID)},
                         {"d", date + ' ' + time},
                         {"s", QString::number(partySize)},
                         {"g", QString::number(m_areaID)}};
    addID(params, "hid", m_hotelID);
    addID(params, "pid", m_partnerID);
    HTTPRequest(QString(), QStringLiteral("GET"), QStringLiteral("/cs_multi.asp"), params);
    if (m_lastResponse.isEmpty()) return {};
    return parseSearchResults(m_lastResponse, time, partySize);
}

std::vector<OTSearchResult> OTService::SingleSearch(qint32 restaurantID, const QString& date, const QString& time,
                                                    qint16 partySize) {
    PartnerParams params{{"rid", QString::number(restaurantID)},
                         {"cid", QString::number(m_conciergeID)},
                         {"d", date + ' ' + time},
                         {"s", QString::number(partySize)}};
    // This page takes the hotel and partner as "h" and "p", where the multiple search and the
    // cancellation use "hid" and "pid", so the parameter lists cannot simply be shared.
    addID(params, "h", m_hotelID);
    addID(params, "p", m_partnerID);
    HTTPRequest(QString(), QStringLiteral("GET"), QStringLiteral("/cs_single.asp"), params);
    if (m_lastResponse.isEmpty()) return {};
    return parseSearchResults(m_lastResponse, time, partySize);
}

bool OTService::Cancel(const QString& reservationNumber) {
    // Here "rid" carries the reservation number; in SingleSearch the same name carries the
    // restaurant ID.
    PartnerParams params{{"cid", QString::number(m_conciergeID)}, {"rid", reservationNumber}};
    addID(params, "hid", m_hotelID);
    addID(params, "pid", m_partnerID);
    HTTPRequest(QString(), QStringLiteral("GET"), QStringLiteral("/cs_cancel.asp"), params);
    if (m_lastResponse.isEmpty()) return false;
    // Any page that is not an error page counts as a done cancellation.
    return !checkErrorPage(m_lastResponse);
}

// An error page has already been shown to the user when this returns empty, so the caller need not
// report it again.
QString OTService::ParseConfirm(const QString& page) {
    if (checkErrorPage(page)) return {};
    qsizetype from = 0;
    return GetFieldValue(page, from, QStringLiteral("reservationID"));
}

// Besides testing the page this shows a message box, so it should run just once for each reply.
bool OTService::checkErrorPage(const QString& page) {
    if (!IsErrorPage(page)) return false;
    // The partner's text is shown as plain text, never as markup.
    tell(ScreenfulText(HTMLToText(page)), vb::vbCritical, QStringLiteral("Error"));
    return true;
}

std::vector<OTSearchResult> OTService::parseSearchResults(const QString& page, const QString& time,
                                                          qint16 partySize) {
    std::vector<OTSearchResult> results;
    if (checkErrorPage(page)) return results;
    qsizetype pos = 0;
    // Unset until the first usable value, which therefore starts a result; this guarantees that
    // results.back() below has an element.
    std::optional<qint32> previous;
    while (pos < page.size()) {
        const QString value = GetFieldValue(page, pos, QStringLiteral("ReserveDetails"));
        if (value.isEmpty()) break;
        ++pos;
        // "<restaurant ID>,<date> <time>,<bonus points>"; a value not of that form is skipped.
        const QStringList parts = value.split(',');
        // A skipped value leaves previous as it was, so the next good value of the same restaurant
        // still joins its result.
        if (parts.size() < 3) continue;
        bool idOk = false, pointsOk = false;
        const qint32 restaurantID = parts[0].trimmed().toInt(&idOk);
        const qint32 points = parts[2].trimmed().toInt(&pointsOk);
        const qsizetype blank = parts[1].indexOf(' ');
        if (!idOk || !pointsOk || blank < 0) continue;
        // Only neighbouring values are grouped. "12,D 6:30 PM,100", "12,D 7:00 PM,0" and "15,D
        // 7:15 PM,0" give two results, the first holding two times. A restaurant that comes back
        // after another one starts a new result.
        if (!previous || *previous != restaurantID) {
            OTSearchResult result;
            // Each result shares ownership of this service, so it can still book after the caller
            // lets go of its own pointer. shared_from_this needs the service to be held by a
            // shared_ptr already, as GetOpenTableService does; otherwise it throws.
            result.Initialize(shared_from_this(), restaurantID, time, parts[1].left(blank), partySize);
            results.push_back(std::move(result));
        }
        // The split is at the first blank, so the date part "D 7:00 PM" yields the whole "7:00 PM"
        // with its own blank.
        results.back().AddTime(parts[1].mid(blank + 1), points);
        previous = restaurantID;
    }
    return results;
}

} // namespace brv
