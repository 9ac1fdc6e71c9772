// One restaurant of a partner search reply: up to three offered times around the time asked for
// (earlier, exact, later), each with its bonus points; books one of them through the service
// that found it.
#pragma once
#include "interfaces/PartnerTransport.h"

#include <QString>
#include <QTime>
#include <memory>

namespace brv {

class OTSearchResult {
public:
    void Initialize(std::shared_ptr<OTService> service, qint32 restaurantID, const QString& requestedTime,
                    const QString& reserveDate, qint16 partySize, const QString& neighborhood = QString(),
                    const QString& cuisine = QString(), const QString& price = QString());

    qint32 RestaurantID() const { return m_restaurantID; }
    const QString& ReserveDate() const { return m_reserveDate; }
    qint16 PartySize() const { return m_partySize; }
    const QString& Neighborhood() const { return m_neighborhood; }
    const QString& Price() const { return m_price; }
    const QString& Cuisine() const { return m_cuisine; }
    const QString& ReserveTime1() const { return m_times[0]; }
    qint32 BonusPoints1() const { return m_points[0]; }
    const QString& ReserveTime2() const { return m_times[1]; }
    qint32 BonusPoints2() const { return m_points[1]; }
    const QString& ReserveTime3() const { return m_times[2]; }
    qint32 BonusPoints3() const { return m_points[2]; }

    // Files an offer into its slot by its time against the requested one (a later offer of the
    // same kind replaces the earlier). A time that cannot be read is left out.
    void AddTime(const QString& time, qint32 bonusPoints);
    // The time of slot 1, 2 or 3; another number raises error 1001.
    QString ReserveTime(qint16 n) const;
    // Books slot 1, 2 or 3 at the partner: the reservation number, or empty when the booking was
    // not confirmed (the user has been told why). An empty slot or another number raises error
    // 1001 and sends nothing.
    QString Confirm(qint16 whichTime, const QString& firstName, const QString& lastName, const QString& phone,
                    const QString& notes, qint32 business, qint16 firstTime) const;

private:
    std::shared_ptr<OTService> m_service;
    qint32 m_restaurantID = 0;
    QString m_neighborhood, m_cuisine, m_price, m_reserveDate, m_requestedTime;
    QString m_times[3];
    qint32 m_points[3] = {0, 0, 0};
    qint16 m_partySize = 0;
};

// A time of day as the partner writes it ("7:00 PM", "19:00"); invalid when it is none.
QTime ReadPartnerTime(const QString& text);

} // namespace brv
