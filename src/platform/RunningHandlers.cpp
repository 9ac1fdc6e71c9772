#include "platform/RunningHandlers.h"

#include "platform/ProcessWide.h"

#include <QObject>
#include <QPointer>
#include <vector>

namespace brv {

namespace {

struct Frame {
    QPointer<QObject> receiver; // null once the receiver was deleted during its delivery
    quint64 session = 0;
};

// The deliveries of this thread, the innermost last. Events of other threads are delivered
// there and never stand in a handler of a window.
std::vector<Frame>& frames() {
    thread_local std::vector<Frame> stack;
    return stack;
}

quint64& session() {
    static ProcessWide<quint64> s;
    return *s;
}

} // namespace

HandlerFrame::HandlerFrame(QObject* receiver) { frames().push_back({QPointer<QObject>(receiver), session()}); }

HandlerFrame::~HandlerFrame() { frames().pop_back(); }

bool HandlerRunsWithin(const QObject* object) {
    if (!object) return false;
    for (const Frame& f : frames())
        for (const QObject* o = f.receiver.data(); o; o = o->parent())
            if (o == object) return true;
    return false;
}

void EndHandlerSession() {
    ++session();
    if (!frames().empty()) frames().back().session = session();
}

bool HandlerOfEndedSession() {
    const std::vector<Frame>& f = frames();
    return !f.empty() && f.back().session < session();
}

} // namespace brv
