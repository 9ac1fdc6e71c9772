// The working state the logbook entry window and its parts share: which log the entry is in,
// its status marks, whether it changed since it was loaded or saved, and the flags of a save
// or a panel in progress. The window owns it (frmLogbook::state()); each part that reads or
// sets these flags holds it, never the window.
#pragma once
#include <QString>

namespace brv {

struct EntryWindowState {
    QString WhichLog = QStringLiteral("Current"); // "Current" or "Archive"
    bool EntryCancelled = false, EntryComplete = false, EntryOnHold = false, EntryPending = false;
    // The front page or the panel's rows changed since the entry was loaded or saved.
    bool DataChanged = false, DEDataChanged = false;
    bool KeepDEPanelOpen = false, SaveClickDone = false, SaveBusy = false;
    bool LastSaveStored = false; // the last Save stored the entry, or wrote the panel's rows
    bool InProgressFlag = false; // the panel re-edits the rows of the entry's text
    bool StepBusy = false;       // a step to another entry of the list runs
    // The category whose fields the panel's block kept in the note boxes holds (as its entry was
    // stored, or as the panel last read or wrote it); empty: none known. Under another category the
    // block's lines are the user's words, and that category's rows are written at the block's start.
    QString BlockCategory;
    // The program fills the controls (a load, a clear, a layout): their handlers mark no change.
    bool loading = false;
};

} // namespace brv
