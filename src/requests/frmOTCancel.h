// The cancellation of a restaurant booking at the partner ("frmOTCancel", the interfaces
// area): the booking's number as the entry shows it, and the opener's hand that stores what
// the partner answered. The window answers 1 when the booking was cancelled.
#pragma once
#include "requests/Window.h"

#include <QMetaType>
#include <QString>
#include <functional>

namespace brv {

struct OTCancelRequest {
    QString number;
    // Called as soon as the partner has answered (true: the booking is cancelled), while the
    // idle log-off still waits and before any box stands: the opener stores the outcome in
    // the entry whole then, whatever becomes of the window after. Not called when nothing was
    // sent (no partner client could be made) or the window went first.
    std::function<void(bool cancelled)> answered;
};

} // namespace brv

Q_DECLARE_METATYPE(brv::OTCancelRequest)

namespace brv::win {
inline constexpr Window<OTCancelRequest> frmOTCancel{"frmOTCancel"};
} // namespace brv::win
