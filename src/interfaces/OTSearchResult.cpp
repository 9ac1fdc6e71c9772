/*
 * Sorts the times offered by one restaurant into three slots around the requested time and posts a
 * chosen slot back as a booking. Initialize has to run before AddTime, which compares each offer
 * with the stored requested time and drops it when there is none. Confirm sends the slot's date,
 * time and points in the form the search reply used, then lets the service read the answer.
 */
#include "interfaces/OTSearchResult.h"

#include "platform/VbError.h"

#include <utility>

namespace brv {

namespace {
ProcError invalidTime() { return ProcError(1001, QStringLiteral("Invalid time, must be 1,2,3")); }
} // namespace

QTime ReadPartnerTime(const QString& text) {
    const QString t = text.trimmed().toUpper();
    // The first format that fits the whole text wins: "7:00 pm", put in capitals above, fits the
    // first one, and "19:00" falls through to "H:mm".
    for (const char* format : {"h:mm AP", "h:mmAP", "h:mm:ss AP", "h:mm:ssAP", "H:mm", "H:mm:ss", "h AP", "hAP"}) {
        const QTime time = QTime::fromString(t, QString::fromLatin1(format));
        if (time.isValid()) return time;
    }
    return {};
}

void OTSearchResult::Initialize(std::shared_ptr<OTService> service, qint32 restaurantID,
                                const QString& requestedTime, const QString& reserveDate, qint16 partySize,
                                const QString& neighborhood, const QString& cuisine, const QString& price) {
    m_service = std::move(service);
    m_restaurantID = restaurantID;
    m_requestedTime = requestedTime;
    m_reserveDate = reserveDate;
    m_partySize = partySize;
    m_neighborhood = neighborhood;
    m_cuisine = cuisine;
    m_price = price;
}

void OTSearchResult::AddTime(const QString& time, qint32 bonusPoints) {
    const QTime requested = ReadPartnerTime(m_requestedTime);
    const QTime offered = ReadPartnerTime(time);
    if (!requested.isValid() || !offered.isValid()) return;
    // Positive when the offer is earlier than the request. For a request of "7:00 PM", "6:30 PM"
    // gives 30 and slot 0, while "7:15 PM" gives -15 and slot 2. The division drops seconds, so an
    // offer less than a minute away counts as exact.
    const int minutes = offered.secsTo(requested) / 60;
    const int slot = minutes == 0 ? 1 : minutes < 0 ? 2 : 0;
    m_times[slot] = time;
    m_points[slot] = bonusPoints;
}

QString OTSearchResult::ReserveTime(qint16 n) const {
    // Callers count slots from 1, the arrays from 0. A slot in range without an offer gives an
    // empty text here, whereas Confirm raises for it.
    if (n < 1 || n > 3) throw invalidTime();
    return m_times[n - 1];
}

QString OTSearchResult::Confirm(qint16 whichTime, const QString& firstName, const QString& lastName,
                                const QString& phone, const QString& notes, qint32 business,
                                qint16 firstTime) const {
    // The range is tested before the array is read, and the throw below also protects the index
    // into m_points.
    const QString time = whichTime >= 1 && whichTime <= 3 ? m_times[whichTime - 1] : QString();
    if (time.isEmpty() || !m_service) throw invalidTime();
    const qint32 points = m_points[whichTime - 1];
    // ReserveDetails repeats the form parseSearchResults takes apart: restaurant 12, date D, "7:00
    // PM" and 100 points give "12,D 7:00 PM,100".
    const PartnerParams form{
        {"ReserveDetails", QString("%1,%2 %3,%4").arg(m_restaurantID).arg(m_reserveDate, time).arg(points)},
        {"FirstName", firstName},
        {"LastName", lastName},
        {"Phone", phone},
        {"Notes", notes},
        {"PartnerID", QString::number(m_service->PartnerID())},
        {"ConciergeID", QString::number(m_service->ConciergeID())},
        {"RestaurantID", QString::number(m_restaurantID)},
        {"PartySize", QString::number(m_partySize)},
        {"Business", QString::number(business)},
        {"FirstTime", QString::number(firstTime)},
        {"process", "process"},
        {"submit2", "Reserve"}};
    m_service->HTTPRequest(QString(), QStringLiteral("POST"), QStringLiteral("/cs_confirm.asp"), form);
    if (m_service->LastResponseHTML().isEmpty()) return {};
    return m_service->ParseConfirm(m_service->LastResponseHTML());
}

} // namespace brv
