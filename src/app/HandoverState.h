// The hand-over values (App().Handover): what the shared windows and the main window hand
// each other around an opening.
#pragma once
#include <QDate>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QtGlobal>

namespace brv {

// Values by which windows hand things to each other: the opener flags, the small dialogs'
// questions and answers, and the main window's current record.
struct HandoverState {
    int FlaggedOpener = 0;                // the opener flag: read and set through requests/Opener.h
    bool SkipNextLogon = false;           // the logon was cancelled: the main window does not reopen it once
    int CurrentListIndex = 0;             // the main window's list on show: read and set through requests/MainList.h
    bool LogbookArchive = false;          // the main window's switch reads "Archive": logbook lists and entries come from the archive
    qint32 CurrentContactID = 0, CurrentProfileID = 0;
};

} // namespace brv
