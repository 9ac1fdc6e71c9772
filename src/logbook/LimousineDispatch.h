// The limousine dispatch as the entry window reaches it: whether a category's entries are
// dispatch bookings, and the exchange of one entry with the dispatch program. The interfaces
// area hands it over at start; until then no category is the dispatch's.
#pragma once
#include "app/LogoffHold.h"

#include <QDate>
#include <QString>
#include <QtGlobal>
#include <array>
#include <functional>
#include <memory>

namespace brv {

// What an exchange is for: a booking from the dispatch icon, or the Cancel box ticked or cleared.
enum class OdsSendKind { Booking, Reinstatement, Cancellation };

// An entry as the dispatch is told of it: its front page, its data-entry rows and the user.
struct OdsEntry {
    QString firstName, lastName, room;
    QString refDateText;  // the reference date box as typed
    QDate refDate;        // that text read as a date; invalid when it is none
    QString logId;
    QString userName;     // the user's display name: "name, desk"
    qint32 conciergeId = 0;
    std::array<QString, 15> labels;  // the data-entry rows' captions
    std::array<QString, 15> values;  // and their values
    // Filled by the exchange itself: the site's dispatch property ID and the user's e-mail
    // address and telephone.
    QString propertyId, userEmail, userPhone;
};

// What an exchange came to.
struct OdsTransmission {
    bool done = false;        // the answer named this entry and gave a number
    bool checked = false;     // the request was written (false: the entry failed its checks)
    int confirmationRow = -1; // the data-entry row the confirmation goes into
    QString confirmation;
    // With a confirmation: the idle log-off held off until the window has kept it (released
    // with the last copy), and the exchange's own box that tells the user, for the window to
    // show once the hold is released.
    std::shared_ptr<LogoffHold> hold;
    std::function<void()> tellComplete;
};

struct LimousineDispatch {
    std::function<bool(qint32 logTypeId)> handles;
    // Runs the exchange; showWindow(false) and showWindow(true) put the entry window out of
    // sight while the dispatch program runs. Every problem has been shown when it returns; a
    // confirmation comes with its hold and its box (OdsTransmission).
    std::function<OdsTransmission(const OdsEntry&, OdsSendKind, const std::function<void(bool)>& showWindow)> transmit;
};

void SetLimousineDispatch(LimousineDispatch dispatch);
const LimousineDispatch& GetLimousineDispatch();

} // namespace brv
