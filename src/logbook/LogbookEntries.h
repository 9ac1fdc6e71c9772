// The logbook's entries one at a time, as the entry window stores, rewrites, loads and
// deletes them: one entry value in and out. A store is all or nothing (the row, its card,
// its text rows and, for a rewrite, its history row, in one transaction; a new entry of one
// row, and on PostgreSQL a new entry with its card and text rows, is a single statement): a
// failure stores nothing, shows its box and answers failure. Also the small lookups around
// one entry, the hand-over of an entry made by the web interface, the bulk-notify mark and
// the record dump for support.
#pragma once
#include "logbook/DataEntryLines.h"
#include "platform/Db.h"

#include <QHash>
#include <QString>
#include <QtGlobal>
#include <functional>
#include <optional>
#include <vector>

namespace brv {

struct UserState;

// One logbook entry: the columns of its row, its whole note and, apart from the stored card,
// a card number found since the last store. Dates are the stored texts "yyyy/mm/dd", times
// "hh:mm"; "" when there is none.
struct LogbookEntry {
    qint32 LogID = 0;                 // 0 until the entry is stored
    QString GuestID, FirstName, LastName;
    qint32 ProfileID = 0, GroupID = 0, ContactID = 0;
    QString EntryType;                // the category's name
    QString Notified;
    QString ReferDate, ReferTime, ArrivalDate, DepartureDate;
    QString RoomNumber;
    QString EnteredBy, Initials;      // the author, set by the insert
    QString UpdatedDate, EntryDate, EntryTime; // set by the stores
    bool Restricted = false;          // the category's flag when the entry was inserted
    bool Complete = false, Cancelled = false, OnHold = false, Pending = false; // as stored
    QString NoteText;                 // the whole note history (NoteField and its text rows)
    QString MsgNotes;                 // the current notes; archived entries have none
    QString OpenTableID;              // the restaurant booking's confirmation, "0" or "" when none
    QString EncCC;                    // the stored card, enciphered; "" when none
    QString WebResID, WebDNP;
    qint32 RowVersion = 0;            // the change stamp read with the entry (0 for a new one)
    // Where the data-entry panel's block stands in NoteText, as the desk wrote it (the stores keep
    // it with the entry); not known for a note an older desk wrote, or one the desk wrote no block in.
    DESpan DEBlock;
    // A card number found since the last store (data-entry rows, a clone), in the clear.
    // The next store enciphers it under the entry's LogID and empties it; only a text that
    // reads as a number once its dashes are removed is a card.
    QString NewCardNumber;
    // The fields the window's panel was laid out with, when the note holds a block composed with
    // them: the store refuses the entry once the category's design gives a slot another caption
    // (read under the design's lock, so that a design save at this moment is waited for), and says
    // so in DesignChanged, showing no box.
    std::optional<LaidOutDesign> Design;
    bool DesignChanged = false;
};

// The captions of a category's design by slot, as the panel lays them out, read on the caller's
// connection inside its transaction with the design held against a save of it until the transaction
// ends; given by the area that keeps the designs. Nothing before it is given.
void SetHeldDesignCaptions(std::function<std::optional<std::vector<QString>>(db::Connection&, qint32 logTypeId)> reader);
std::optional<std::vector<QString>> HeldDesignCaptions(db::Connection& c, qint32 logTypeId);

// The reasons a rewrite records in the entry's history.
inline const QString kReasonUpdated = QStringLiteral("Logbook Entry was updated.");
inline const QString kReasonCancelled = QStringLiteral("Logbook Entry was Cancelled.");
inline const QString kReasonReinstated = QStringLiteral("Logbook Entry was Reinstated.");

// Stores a new entry with the four statuses, written by the user now: the row
// (its Restricted flag from the category), the new card enciphered under the new LogID
// (none when "NoCreditCards" is on) and the note's text rows; Notified is kept to 50
// characters, as a rewrite keeps it. On success the entry holds
// what was stored (its LogID, author, dates, statuses, enciphered card) and the answer is
// the new LogID; on failure nothing is stored, the box has been shown and the entry is
// unchanged.
std::optional<qint32> InsertLogBook(LogbookEntry& entry, bool complete, bool cancelled, bool pending, bool onHold,
                                    const UserState& user);
// The same on a connection of the caller's.
std::optional<qint32> InsertLogBook(db::Connection& c, LogbookEntry& entry, bool complete, bool cancelled,
                                    bool pending, bool onHold, const UserState& user);

// Rewrites a stored entry with the four statuses: the row (not its creation, Restricted flag
// or web columns, nor its author unless taken over), its card (a new card enciphered, or none when
// "NoCreditCards" is on), one history row whose reason compares the entry's Cancelled (as
// loaded) with the new cancelled flag, and its text rows. Notified is kept to 50
// characters. Only while the row still holds the change stamp the entry was read with:
// an entry another desk saved since is not written (ChangedElsewhere, no box), so that its
// change is never undone. On success the entry holds what was stored, with its new stamp;
// Failed after the box when nothing was stored (also when the entry's row is gone).
// A caller that rewrites the entry on its own behalf (a booking's entry) names the history
// reason it records instead.
// Whose entry a rewrite leaves it: its author's, or the user's (the take-over of an entry the
// web interface made, written in the rewrite's own transaction, so that a failure of either
// write stores neither).
enum class EntryAuthor { Kept, TakenOver };
// partnerLine: a line of a partner's (a booking's number, a cancellation) the rewrite stores,
// recorded as a history row of its own beside the rewrite's.
db::SaveResult UpdateLogBook(LogbookEntry& entry, bool complete, bool cancelled, bool pending, bool onHold,
                             const UserState& user, const QString& reason = {}, EntryAuthor author = EntryAuthor::Kept,
                             const QString& partnerLine = {});

// The lines a partner's booking fills in an entry's note: the panel's rows (each caption as
// designed and whether it is in use) and, for the rows the booking filled (`set`), their values.
// numberRow: the row that holds the partner's own number (the limousine dispatch's confirmation,
// which has no column of its own), with the value it held in the block as the outcome's window
// read the entry; -1 for none.
struct PartnerLines {
    std::vector<DERow> rows;
    std::vector<int> set;
    int numberRow = -1;
    QString numberAsRead;
    // The category whose design the rows were laid out with: the write takes each slot's caption as
    // the design now gives it (a design saved at this moment is waited for), so that no line is
    // written under a caption it gave up.
    qint32 logTypeId = 0;
};
// A note with its block's place.
struct PlacedNote {
    QString text;
    DESpan block;
};
// The note with the booking's lines in its block, as the panel's save would place them: the
// block at the place the desk kept (`block`; read anew where it is not known), its other rows as
// the note holds them, its lines replaced alone (in front of the note when it holds none); every
// other word as it stood. The block's place comes back with the note.
PlacedNote PlacePartnerLines(const QString& note, const DESpan& block, const PartnerLines& lines);

// What a partner reported for a stored entry, written by itself the moment it arrives,
// whatever the entry window's own save does afterwards and whatever another workstation saved
// meanwhile (a save of the entry at this moment is waited for, and its changes stay): the
// restaurant booking's number (empty once the partner has cancelled it; none for a partner that
// keeps its number elsewhere), the entry cancelled, or no more, as the partner left it (none: as
// it stands), the booking's lines in the stored note, and a line of its history; the change
// stamp moves on and nothing else of the row changes. A number the partner gave is never
// replaced unseen: where the row holds another booking than `replaces` (the number the
// outcome's window held, "0" or "" for none) and the outcome's own, a new number is not written
// at all (HoldsAnother, for the caller to store elsewhere), and a cancellation writes its
// history line alone, the other booking kept. Asks nobody: a failure throws (another
// workstation holding SQLite's write lock past the wait).
// The number row of `lines` is held alike: where the stored block's line of it holds another
// number than the window read and than the outcome's, nothing is written (HoldsAnother).
struct PartnerOutcomeWrite {
    enum class Kind { Written, Gone, HoldsAnother };
    Kind kind = Kind::Gone;
    qint32 before = 0;   // the stamp the row held before the write (Written)
    QString storedNumber; // the other booking the row holds (HoldsAnother)
    PlacedNote note;      // the note as written, with its block's place (Written)
};
PartnerOutcomeWrite RecordPartnerOutcome(qint32 logId, const std::optional<QString>& openTableId, std::optional<bool> cancelled,
                                         const QString& initials, const QString& reason, const PartnerLines& lines = {},
                                         const QString& replaces = {});
// Whether a booking number stands for a booking held: it sorts after "0" as text.
bool HoldsBooking(const QString& openTableId);
// The restaurant booking's number an entry holds as stored now ("" when it holds none), whether
// the entry is there at all, and whether it could be read (no box when not: the caller says what
// follows).
struct StoredBooking {
    bool read = false;
    bool found = false;
    QString number;
};
StoredBooking StoredOpenTableID(qint32 logId);
// Stores a new entry as InsertLogBook does, with a line of its history, in one transaction: an
// entry made for what a partner reported. The new LogID; nothing after the box when nothing was
// stored.
std::optional<qint32> InsertLogBookWithHistory(LogbookEntry& entry, bool complete, bool cancelled, bool pending, bool onHold,
                                               const UserState& user, const QString& reason);

// The entry from the current logbook (whichLog "Current") or the archive (any other word),
// with its whole note; a column without a value loads as 0 or "". Nothing when there is no
// such entry, or after the box when it could not be read.
std::optional<LogbookEntry> GetTheLogEntry(qint32 logId, const QString& whichLog);

// The note text beyond an entry's first part: its text rows joined in order, from LogText
// (whichLog "Current") or LogTextArch (any other word, the caption of the caller's
// Current/Archive button); "" when there are none, or after the box.
QString GetTheLogText(qint32 logId, const QString& whichLog);
// The same for many entries at once, for lists that print whole notes: each listed entry
// with text rows maps to its rest (an entry without any is left out), read from the table
// whichLog names as above with one statement per batch of entries. After a failure the box
// shows once and nothing is returned.
QHash<qint32, QString> GetTheLogTexts(const std::vector<qint32>& logIds, const QString& whichLog);
// The same for a long list, a page of its entries at a time in the list's order, so that a
// print holds the rests of one page, never of the whole list: `page` gets the index of each
// page's first entry and the rests of that page's entries. After a failure the box shows once
// and the pages from there on get none.
void ForEachLogTextPage(const std::vector<qint32>& logIds, const QString& whichLog, size_t pageSize,
                        const std::function<void(size_t first, const QHash<qint32, QString>& rests)>& page);

// Deletes a current entry with its timed messages (for an ID above 0), text rows and
// document links, in one transaction; its history rows stay. 0, or the number of the error
// that stopped it, when nothing was deleted (nothing is shown). With the change stamp a window
// read the entry with, an entry another desk saved since (its booking, a note) is not deleted:
// kEntryChangedElsewhere.
inline constexpr qint32 kEntryChangedElsewhere = -1;
qint32 DeleteLogbookEntry(qint32 logId, std::optional<qint32> rowVersion = std::nullopt);

// The author of a current entry; "" when it has none, is not in the current logbook or on
// any failure.
QString GetConciergeOfEntry(qint32 logId);

// The number of history rows (with initials) of an entry. Errors reach the caller.
qint32 CountLogHistory(qint32 logId);

// Whether the entry is still stored (another workstation may have deleted it); true when
// that cannot be read, since only a row known gone is told so.
bool LogEntryStored(qint32 logId);

// Makes the user the author of an entry (the take-over of an entry the web interface made) on
// the connection, inside the rewrite's transaction (UpdateLogBook, which moves the change
// stamp on); a failure reaches the caller naming this procedure.
void UpdateWebLogBookName(db::Connection& c, qint32 logId, const UserState& user);

// Marks an entry as notified with the text of the option "BulkPrintNotify" (a bulk run of
// guest confirmations printed it) and moves its change stamp on; false after the box when
// it failed; false without a box when the current logbook holds no such entry.
bool UpdateBulkNotify(qint32 logId);

// One row as plain text for support: tableName + " Entry", a blank line, then one line
// "Column:value" per column in the table's order (flags True or False, nothing for a
// missing value), or "No records found". Only declared tables and columns are read; ""
// after the box.
QString GetLogbookRecordText(const QString& tableName, const QString& keyColumn, qint32 keyValue);

} // namespace brv
