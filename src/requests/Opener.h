// The window that opens the logbook entry window or the profile picker, which both behave
// by their opener. A request names it (LogbookOpenRequest::opener, ProfilePickRequest::opener);
// an opener that names itself only around the opening sets the hand-over flag
// (App().Handover.OpenerFlags) to its text, OpenerFlag(), and the opened window reads it
// back with OpenerOfFlag().
#pragma once
#include <QString>

namespace brv {

enum class Opener {
    None,           // the main window's lists, a function key: no opener
    Contacts,       // the contact window
    MessageList,    // the message list
    TimedServices,  // the timed-service window
    Messenger,      // the messenger's message
    ReportWriter,   // the report writer's search
    Profile,        // the profile window's logbook list
    LostItem,       // the lost-item window
    MatchedItem,    // the matched-item window
    Rental,         // the rental window's guest row
};

// The opener's text in the hand-over flag; empty for None.
QString OpenerFlag(Opener opener);
// The opener a hand-over flag names; None for any other text.
Opener OpenerOfFlag(const QString& flag);

} // namespace brv
