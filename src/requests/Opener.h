// The window that opens the logbook entry window or the profile picker, which both behave
// by their opener. A request names it (LogbookOpenRequest::opener, ProfilePickRequest::opener);
// an opener that names itself only around the opening flags itself (FlaggedOpenerScope), and
// the opened window, or a window opened from it, reads the flag back (FlaggedOpener()).
#pragma once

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

// The opener flag: the window that has named itself the opener of the windows it opens
// (None when no window has). One for the whole desk, as a modal opening is.
Opener FlaggedOpener();
void SetFlaggedOpener(Opener opener);

// Flags the opener for as long as the scope lives, then puts back the flag it found.
class FlaggedOpenerScope {
public:
    explicit FlaggedOpenerScope(Opener opener);
    ~FlaggedOpenerScope();
    FlaggedOpenerScope(const FlaggedOpenerScope&) = delete;
    FlaggedOpenerScope& operator=(const FlaggedOpenerScope&) = delete;

private:
    Opener m_kept;
};

} // namespace brv
