// The logbook entry window's store: the entry's ID and change stamp, the entry read into the
// window and read back from it, who may store it, its save (refused over a newer save by
// another desk, with the offer to reload), the main list's row that follows a save, Delete,
// and the notes added to an archived entry. The controls stay the window's (built by its
// panes); this part handles them.
#pragma once
#include "logbook/DataEntryLines.h"
#include "logbook/EntryWindowHostUi.h"
#include "logbook/LogbookEntries.h"

#include <QString>
#include <array>
#include <optional>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace brv {

class EntryBookingLinks;
class EntryFrontPage;
class EntryRecordLinks;
class EntryWindowHost;
class NoteBox;
struct EntryWindowState;
struct LogbookEntry;

class EntryStore {
public:
    struct Controls {
        QLineEdit *txtGuestID = nullptr, *txtFirstName = nullptr, *txtLastName = nullptr, *txtRoomNumber = nullptr,
                  *txtReferTime = nullptr;
        std::array<QLineEdit*, 3> txtSelect{};
        QComboBox *cboTypes = nullptr, *cboGroup = nullptr, *cboNotified = nullptr;
        QCheckBox *chkComplete = nullptr, *chkCancelled = nullptr, *chkOnHold = nullptr, *chkPending = nullptr;
        NoteBox *txtDescription = nullptr, *txtLogEntry = nullptr, *txtMsgNotes = nullptr;
        // The entry's IDs, stored marks and web fields, held in hidden labels.
        QLabel *lblLogBookID = nullptr, *lblShowEncCC = nullptr, *lblProfileID = nullptr, *lblContactID = nullptr,
               *lblOpenTableID = nullptr, *lblcboType = nullptr, *lblLogTypeID = nullptr, *lblGroupID = nullptr,
               *lblCancelValue = nullptr, *lblCompleteValue = nullptr, *lblWebResID = nullptr, *lblWebDNP = nullptr,
               *lblWhenTest = nullptr, *lblProfileType = nullptr;
        // Who and when, and the marks the front page shows.
        QLabel *lblLastUpdate = nullptr, *lblProfiled = nullptr, *lblWhoEntered = nullptr, *lblWhenEntered = nullptr;
        QToolButton *imgOTEntry = nullptr, *imgMap = nullptr;
        QPushButton *cmdExit = nullptr, *cmdDelete = nullptr, *cmdSaveAText = nullptr;
    };

    // Connects Delete and Add Archive Notes. A load sets the status boxes with their rules
    // (front), shows the entry's documents and card buttons (links); a save that cancels the
    // entry offers the release of its restaurant booking (booking).
    EntryStore(EntryWindowHost& host, EntryWindowState& state, const Controls& controls, EntryFrontPage& front,
               EntryRecordLinks& links, EntryBookingLinks& booking);

    // The entry's ID, 0 while it is new; setting it also sets the label that mirrors it.
    qint32 logId() const { return m_logId; }
    void setLogId(qint32 id);

    // Reads the entry of logId() from the log of WhichLog into the window.
    void loadEntry();
    // Selects a category of the box by its name; one not in the user's list leaves it as it is.
    void selectCategoryByName(const QString& name);
    // The entry's author, when it was entered and last updated, in the window's footer.
    void showAuthor(const LogbookEntry& e);
    // The status marks from the boxes.
    void SetStatusFlags();

    // Stores the entry as the window shows it; false when refused or not stored. A save that
    // took the panel's rows first hands over the card protection it read for them; else it is
    // read here.
    bool SaveLogEntry(std::optional<bool> cardProtection = std::nullopt);
    void cmdDelete_Click();
    // Notes on an entry shown from the archive.
    void cmdSaveAText_Click();
    bool AddArchiveNote();

    // What a partner reported (a restaurant booking's number, or the booking cancelled there:
    // `number` then empty and `cancelled` true; no number for the limousine dispatch, whose
    // number stands in a data-entry row and in the history line, and `cancelled` false where it
    // reinstated the booking; no `cancelled`: the status as it stands) that the entry's own save
    // could not store, written now by itself, asking nobody: on the stored row, whose history
    // tells it; an entry never stored, or deleted at another workstation meanwhile, or one that
    // another workstation booked meanwhile with another number (never replaced), is stored anew
    // with it, its history telling it, and this window goes on with that row (Copied for the
    // last). The window's changes stay on the screen, unsaved.
    // The values of the panel's rows `lineRows`, as they now stand, are the partner's: they join
    // the stored note's block, the rest of it as stored. Failed when nothing could be written
    // (another workstation kept the database locked).
    // numberRow: the row that holds a partner's number of its own (the dispatch's confirmation):
    // another desk's number in it is never written over either.
    PartnerRecord recordPartnerOutcome(const std::optional<QString>& number, std::optional<bool> cancelled,
                                       const QString& reason, const std::vector<int>& lineRows = {}, int numberRow = -1);
    // The line of a partner's the next store records in the entry's history (a booking's
    // number, a cancellation), once; forgotten when the entry is loaded anew.
    void notePartnerLine(const QString& line) { m_partnerLine = line; }
    // The booking's number the row held as loaded or last written here.
    const QString& bookingAsRead() const { return m_storedBooking; }

private:
    void fillFromEntry(const LogbookEntry& e);
    // Whether this user may store this entry now; the save's own guard, whatever buttons show.
    bool mayStore(bool quiet);
    // A save refused because another desk saved the entry since: says so, and reloads the
    // entry when the user wants it (the typed changes stay otherwise).
    void offerReload();
    LogbookEntry entryFromControls() const;
    // Where the panel's block stands in the history, and whether the desk wrote it there (its place
    // is then stored with the entry) or only read it.
    struct KeptBlock {
        DESpan place;
        bool written = false;
        // The fields the panel's rows were laid out with as the note was taken from the window.
        std::optional<LaidOutDesign> design;
    };
    // Writes the entry, its typed note joined to the history given with the panel's block where it
    // stands in it; the rest of SaveLogEntry once its checks are passed.
    bool writeEntry(bool isNew, const QString& history, const KeptBlock& block);
    void updateListRow(bool isNew);

    EntryWindowHost& m_host;
    EntryWindowState& m_state;
    Controls m_c;
    EntryFrontPage& m_front;
    EntryRecordLinks& m_links;
    EntryBookingLinks& m_booking;
    qint32 m_logId = 0;
    qint32 m_rowVersion = 0; // the change stamp of the entry as loaded or last saved here
    QString m_partnerLine;   // a partner's line awaiting the store that keeps its outcome
    QString m_storedBooking; // the booking's number the row held as loaded or last written here
    PlacedNote m_noteAsRead; // the note, with its block's place, as loaded or last written here
};

} // namespace brv
