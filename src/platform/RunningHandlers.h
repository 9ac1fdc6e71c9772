// The handlers the desk is running. Every event the desk's application delivers runs a handler
// of its receiver, from the start of its delivery to its end, however long it waits inside: a
// box, a modal window, an event loop of its own or passes of the event loop (DeskApplication
// counts each delivery). So the desk knows which handlers stand and of which window (the
// receiver and whatever owns it), and in which session they began: a log-off ends the session,
// and a handler begun before it goes on, after its wait, for the user who left.
#pragma once
#include <QtGlobal>

class QObject;

namespace brv {

// One delivery, counted while it lives (DeskApplication::notify makes one for every event).
class HandlerFrame {
public:
    explicit HandlerFrame(QObject* receiver);
    ~HandlerFrame();
    HandlerFrame(const HandlerFrame&) = delete;
    HandlerFrame& operator=(const HandlerFrame&) = delete;
};

// Whether a handler of the object, or of anything it owns (its widgets, the windows opened over
// it), is running now: a delivery to it stands, or to an object inside it.
bool HandlerRunsWithin(const QObject* object);

// The user's session ends (a log-off): the handlers standing now belong to it, but the one
// running this, which goes on to the next logon, carries on in the new session.
void EndHandlerSession();

// A window the log-off ends or holds for its owner belongs to the session ending: what is
// delivered to it or anything inside it afterwards (work it queued, a close, a focus change) is
// a handler of that session. A window held for its owner and given back belongs to the session
// it comes back in.
void MarkWindowOfEndingSession(QObject* window);
void MarkWindowOfThisSession(QObject* window);

// Whether the handler running now (the innermost delivery) began in a session that has ended
// since: what it would show belongs to the user who left. False outside any delivery.
bool HandlerOfEndedSession();

// Whether any handler standing now (not only the innermost) began in a session that has ended.
bool EndedSessionHandlerStands();

// Whether the window was ended or held by a log-off and belongs to a session that has ended.
bool WindowOfEndedSession(const QObject* window);

// A wait, counted while it stands: for the user (a box, an input box, a modal window) or for the
// events a handler lets through while it waits (a pass of the event loop, a peer's answer). The
// UI services and the desk's own waits count each: a wait stands even where no event loop of its
// own shows it.
class WaitStanding {
public:
    WaitStanding();
    ~WaitStanding();
    WaitStanding(const WaitStanding&) = delete;
    WaitStanding& operator=(const WaitStanding&) = delete;
};

// The outermost level of the desk: no wait stands, the event loop is the program's main one and
// no handler of an ended session stands; what is delivered now is one event of the main loop (a
// click reaches a widget through its window, two deliveries deep). A logon starts only there, so
// that no handler of one session goes on inside the next.
bool AtOutermostLevel();

// The sessions ended so far: a wait that must not outlive its session compares it.
quint64 SessionsEnded();

// A key or click of the user being delivered, counted while its delivery lasts
// (DeskApplication::notify makes one for each key, shortcut and mouse button).
class UserInputFrame {
public:
    UserInputFrame();
    ~UserInputFrame();
    UserInputFrame(const UserInputFrame&) = delete;
    UserInputFrame& operator=(const UserInputFrame&) = delete;
};
// Whether a key or click of the user is being delivered now (at any depth).
bool DeliveringUserInput();

// Work of the desk's own that nobody asked for at that moment (the minute timer's tick: the idle
// warning, the staff messages, a notice of theirs; the logon dialog after an idle log-off):
// while one lives, and no key or click of the user is delivered inside it, whatever the UI
// service shows was raised by the desk itself. Such a window never takes the keyboard from
// another program and no key answers it until the user brings it forward (RaisedWindows.h).
// A button of such a window that the user clicks raises what it opens at the user's word again.
class RaisedByTheDesk {
public:
    RaisedByTheDesk();
    ~RaisedByTheDesk();
    RaisedByTheDesk(const RaisedByTheDesk&) = delete;
    RaisedByTheDesk& operator=(const RaisedByTheDesk&) = delete;
};
// Whether what is shown now is raised by the desk itself (above).
bool RaisingUnbidden();
// A window the desk raised by itself has been answered: only the user's click brings one forward,
// so what the same work shows after it follows the user's word.
void AnsweredAtTheDesk();

} // namespace brv
