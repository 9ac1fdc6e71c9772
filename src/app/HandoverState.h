// The hand-over values (App().Handover): the little state that is truly the whole desk's,
// which many windows read while the main window stands under them.
#pragma once
#include <QtGlobal>

namespace brv {

// The main window's list, records and archive switch, the logon's passage and the opener flag.
// A value one window hands to another travels in that window's request instead.
struct HandoverState {
    int FlaggedOpener = 0;                // the opener flag: read and set through requests/Opener.h
    bool SkipNextLogon = false;           // the logon was cancelled: the main window does not reopen it once
    int CurrentListIndex = 0;             // the main window's list on show: read and set through requests/MainList.h
    bool LogbookArchive = false;          // the main window's switch reads "Archive": logbook lists and entries come from the archive
    qint32 CurrentContactID = 0, CurrentProfileID = 0;
};

} // namespace brv
