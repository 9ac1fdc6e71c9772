// The availability calendar ("frmTSCalendar", the timed services area) and what the booking
// page hands it: the page's date, category and service to start from, and the two ways back
// into the page. A pick runs the page's own handlers; false means the page refused it (its
// message shown) and the calendar stays open.
#pragma once
#include "requests/Window.h"

#include <QDate>
#include <QMetaType>
#include <QString>
#include <QtGlobal>
#include <functional>

namespace brv {

// A free or booked row chosen on the calendar: the time is the grid's "hh:mm AM/PM".
struct TimedServiceSlot {
    QDate date;
    qint32 categoryId = 0, serviceId = 0, providerId = 0;
    QString time;
};

struct TimedServiceCalendarRequest {
    QDate date;                    // invalid: the page's box held no date
    qint32 categoryId = 0, serviceId = 0;
    std::function<bool(const TimedServiceSlot&)> selectSlot;
    std::function<bool(qint32 bookingId)> openBooking;
};

} // namespace brv

Q_DECLARE_METATYPE(brv::TimedServiceCalendarRequest)

namespace brv::win {
inline constexpr Window<TimedServiceCalendarRequest> frmTSCalendar{"frmTSCalendar"};
} // namespace brv::win
