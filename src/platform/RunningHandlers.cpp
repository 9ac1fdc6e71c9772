#include "platform/RunningHandlers.h"

#include "platform/ProcessWide.h"

#include <QObject>
#include <vector>

namespace brv {

namespace {

// A receiver may be deleted during its own delivery (or be in its destruction when an event
// reaches it), so a frame keeps its address only, compared and never followed.
struct Frame {
    const QObject* receiver = nullptr;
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

HandlerFrame::HandlerFrame(QObject* receiver) { frames().push_back({receiver, session()}); }

HandlerFrame::~HandlerFrame() { frames().pop_back(); }

bool HandlerRunsWithin(const QObject* object) {
    if (!object || frames().empty()) return false;
    const QList<QObject*> inside = object->findChildren<QObject*>();
    for (const Frame& f : frames())
        if (f.receiver == object || inside.contains(const_cast<QObject*>(f.receiver))) return true;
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
