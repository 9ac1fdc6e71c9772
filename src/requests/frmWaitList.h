// The wait-list window ("frmWaitList", the reservations area) and what the reservation
// window hands it: the list (its ID and name), the booking date and whether every place of
// that day's grid is taken (only then may a request be added). It hands nothing back.
#pragma once
#include "requests/Window.h"

#include <QDate>
#include <QMetaType>
#include <QString>
#include <QtGlobal>

namespace brv {

struct WaitListRequest {
    qint32 resTypeId = 0;
    QString listName;
    QDate date;
    bool waitListed = false;
};

} // namespace brv

Q_DECLARE_METATYPE(brv::WaitListRequest)

namespace brv::win {
inline constexpr Window<WaitListRequest> frmWaitList{"frmWaitList"};
} // namespace brv::win
