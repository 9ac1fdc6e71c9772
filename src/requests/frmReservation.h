// The reservation window ("frmReservation", the reservations area) and what an opener hands
// it: the launch pad hands nothing (today's lists); the logbook entry window its reference
// date, category, guest names and the first "Number in Party:" value of its shown data-entry
// panel; the group window its date, venue and group name.
#pragma once
#include "requests/Window.h"

#include <QMetaType>
#include <QString>

namespace brv {

struct ReservationRequest {
    enum class From { LaunchPad, Logbook, Group };
    From from = From::LaunchPad;
    QString date;           // the date as the opener's box shows it
    QString category;       // the list to select: the logbook category, or the group's venue
    QString lastName, firstName;
    QString party;          // the logbook's "Number in Party:" text; empty when it has none
    QString groupName;
};

} // namespace brv

Q_DECLARE_METATYPE(brv::ReservationRequest)

namespace brv::win {
inline constexpr Window<ReservationRequest> frmReservation{"frmReservation"};
} // namespace brv::win
