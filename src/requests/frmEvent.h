// The event editor ("frmEvent", the events area): the event it opens, and how it steps
// through the main window's event list and keeps that list in step with what it stores.
#pragma once
#include "requests/ListRowNavigator.h"
#include "requests/Window.h"

#include <QMap>
#include <QMetaType>
#include <QString>
#include <QtGlobal>
#include <memory>

namespace brv {

using EventNavigator = ListRowNavigator;

// The event (0 for a new one) and the list to step through (none: the arrows stay hidden).
struct EventOpenRequest {
    qint32 eventId = 0;
    std::shared_ptr<EventNavigator> navigator;
};

} // namespace brv

Q_DECLARE_METATYPE(brv::EventOpenRequest)

namespace brv::win {
inline constexpr Window<EventOpenRequest> frmEvent{"frmEvent"};
} // namespace brv::win
