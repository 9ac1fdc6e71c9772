#include "platform/RunningHandlers.h"

#include "platform/ProcessWide.h"

#include <QObject>
#include <QThread>
#include <QVariant>
#include <algorithm>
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

int& waitsStanding() {
    thread_local int waits = 0;
    return waits;
}

int& userInputs() {
    thread_local int inputs = 0;
    return inputs;
}

// For each work of the desk's own that stands, the user's inputs being delivered as it began.
std::vector<int>& raisedByTheDesk() {
    thread_local std::vector<int> stack;
    return stack;
}

// The session a window the log-off ended or held belongs to, beside the window.
const char* const kWindowSession = "brvWindowSession";

// The session a delivery to the receiver belongs to: that of the window it lies in, where the
// log-off ended or held that window; else the session now. The receiver is alive as its
// delivery starts, so its owners may be read.
quint64 sessionOfDelivery(const QObject* receiver) {
    for (const QObject* o = receiver; o; o = o->parent()) {
        const QVariant marked = o->property(kWindowSession);
        if (marked.isValid()) return std::min(marked.toULongLong(), session());
    }
    return session();
}

} // namespace

HandlerFrame::HandlerFrame(QObject* receiver) { frames().push_back({receiver, sessionOfDelivery(receiver)}); }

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

void MarkWindowOfEndingSession(QObject* window) {
    if (window) window->setProperty(kWindowSession, QVariant::fromValue(session()));
}

void MarkWindowOfThisSession(QObject* window) {
    if (window) window->setProperty(kWindowSession, QVariant());
}

bool HandlerOfEndedSession() {
    const std::vector<Frame>& f = frames();
    return !f.empty() && f.back().session < session();
}

bool EndedSessionHandlerStands() {
    const quint64 now = session();
    return std::any_of(frames().begin(), frames().end(), [now](const Frame& f) { return f.session < now; });
}

bool WindowOfEndedSession(const QObject* window) {
    if (!window) return false;
    const QVariant marked = window->property(kWindowSession);
    return marked.isValid() && marked.toULongLong() < session();
}

WaitStanding::WaitStanding() { ++waitsStanding(); }

WaitStanding::~WaitStanding() { --waitsStanding(); }

bool AtOutermostLevel() {
    // The program's main loop counts one level; a test drives the desk with no loop running.
    return waitsStanding() == 0 && QThread::currentThread()->loopLevel() <= 1 && !EndedSessionHandlerStands();
}

quint64 SessionsEnded() { return session(); }

UserInputFrame::UserInputFrame() { ++userInputs(); }

UserInputFrame::~UserInputFrame() { --userInputs(); }

bool DeliveringUserInput() { return userInputs() > 0; }

RaisedByTheDesk::RaisedByTheDesk() { raisedByTheDesk().push_back(userInputs()); }

RaisedByTheDesk::~RaisedByTheDesk() { raisedByTheDesk().pop_back(); }

bool RaisingUnbidden() {
    // A key or click delivered inside the desk's own work (a button of a message it showed) is
    // the user's word for what it opens.
    return !raisedByTheDesk().empty() && raisedByTheDesk().back() == userInputs();
}

void AnsweredAtTheDesk() {
    // No count of deliveries is below zero: the innermost work of the desk's own is bidden from now on.
    if (RaisingUnbidden()) raisedByTheDesk().back() = -1;
}

} // namespace brv
