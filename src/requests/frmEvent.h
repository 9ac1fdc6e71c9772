// The event editor ("frmEvent", the events area): the event it opens, and how it steps
// through the main window's event list and keeps that list in step with what it stores.
#pragma once
#include "requests/Window.h"

#include <QMap>
#include <QMetaType>
#include <QString>
#include <QtGlobal>
#include <memory>

namespace brv {

class EventNavigator {
public:
    virtual ~EventNavigator() = default;
    virtual bool hasNext() const = 0;
    virtual bool hasPrevious() const = 0;
    // Moves to the next or previous row and returns its EventID; 0 when there is none.
    virtual qint32 next() = 0;
    virtual qint32 previous() = 0;
    // Rewrites the cells (column -> text) of the row of that event; nothing when the list's
    // current row is another event.
    virtual void rewriteRow(qint32 eventId, const QMap<int, QString>& cells) = 0;
    // Removes the row of that event; nothing when the current row is another event.
    virtual void removeRow(qint32 eventId) = 0;
};

// The event (0 for a new one) and the list to step through (none: the arrows stay hidden).
struct EventOpenRequest {
    qint32 eventId = 0;
    std::shared_ptr<EventNavigator> navigator;
};

// A navigator over the main window's event list (list 1).
std::shared_ptr<EventNavigator> MainListEventNavigator();

} // namespace brv

Q_DECLARE_METATYPE(brv::EventOpenRequest)

namespace brv::win {
inline constexpr Window<EventOpenRequest> frmEvent{"frmEvent"};
} // namespace brv::win
