// The restaurant booking window ("frmOpenTable", the interfaces area): what the logbook entry
// hands it (the guest, the reference date and the values of the entry's booking rows) and the
// booking it gives back.
#pragma once
#include "requests/Window.h"

#include <QMetaType>
#include <QString>
#include <QtGlobal>
#include <memory>
#include <optional>

namespace brv {

class LogoffHold;

// A booking the partner confirmed.
struct OpenTableBooking {
    QString number;          // the partner's confirmation number
    qint32 contactId = 0;    // the booked restaurant's contact
    qint32 restaurantId = 0; // the partner's number of the restaurant
    QString restaurantName;  // the contact's name
    QString time;            // the booked time as the partner wrote it
    qint16 partySize = 0;
    QString notes;           // the special instructions sent
    QString date;            // the booked date as a date box shows it
};

struct OpenTableRequest {
    QString firstName, lastName;
    QString referenceDate; // the entry's reference date box
    // The entry's booking rows; unset when its category has no such row.
    std::optional<QString> restaurant, partySize, time, phone, notes;
    // Set by the window when a booking was confirmed; unset when nothing was booked.
    std::optional<OpenTableBooking> booking;
    // With a confirmed booking: the idle log-off waits (app/LogoffHold.h) until the opener has
    // stored it and lets the request go.
    std::shared_ptr<LogoffHold> hold;
};

} // namespace brv

Q_DECLARE_METATYPE(std::shared_ptr<brv::OpenTableRequest>)

namespace brv::win {
inline constexpr Window<std::shared_ptr<OpenTableRequest>> frmOpenTable{"frmOpenTable"};
} // namespace brv::win
