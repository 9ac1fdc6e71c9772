// What the logbook entry window's parts (its output, booking links, profile pane and others)
// reach of the window: the entry being edited as the window shows it, its IDs, the window as
// the parent of what a part opens, the "changed" mark and the save. frmLogbook implements it;
// a part holds it and the controls it handles, never the whole window.
#pragma once
#include "logbook/DataEntryLines.h"
#include "requests/LogbookPrints.h"
#include "requests/MainList.h"

#include <QString>
#include <optional>

class QWidget;

namespace brv {

// The entry as the window shows it, saved or not.
struct EditedEntry {
    // The front page and the data-entry rows (the IDs, the texts as typed, the marks, the
    // note); the reads of other records (spouse, picture, job title) are left empty.
    EntryPrint shown;
    QString typedCategory;  // the category box's text
    qint32 categoryId = 0;  // the category chosen in the box; 0 none
    QString panelCategory;  // the caption of the data-entry panel: the category it is laid out for
    qint32 panelCategoryId = 0; // and that category's key
    QString description;    // the descriptive text
    QString guestId;        // the guest ID as typed
    // Where the data-entry panel's block stands in the history (shown.note) or in the descriptive
    // text, as the window keeps it; not known in either where it keeps none there.
    DESpan historyBlock, descriptionBlock;
};

// What became of a partner's outcome the window wrote by itself: not written (another
// workstation kept the database locked), written on the entry's row, or, the row holding another
// desk's booking (`otherNumber`), stored on a new entry of its own, a copy, which the window
// now shows.
struct PartnerRecord {
    enum class Kind { Failed, Written, Copied };
    Kind kind = Kind::Failed;
    QString otherNumber;
    explicit operator bool() const { return kind != Kind::Failed; }
};

// The guest a profile links the entry to: its names, IDs and stay. The room is taken when
// the desk keeps units; the dates fill only the date boxes still empty.
struct GuestLink {
    QString firstName, lastName, guestId;
    QString profileId, groupId;
    std::optional<QString> room;
    QString arrival, departure; // as the date boxes show them
};

class EntryWindowHost {
public:
    // The window: the parent of the boxes, windows and prints a part opens.
    virtual QWidget* entryWindow() = 0;
    // The entry's ID, 0 while it is new.
    virtual qint32 logId() const = 0;
    virtual EditedEntry editedEntry() const = 0;

    // The data-entry rows: whether a row is in use (its caption shows), its caption as the
    // panel shows it (ampersands doubled) and its value.
    virtual bool rowInUse(int row) const = 0;
    virtual QString rowCaption(int row) const = 0;
    virtual QString rowValue(int row) const = 0;
    // Replaces a row's value (a card number masked, a booking written); returns the value as
    // the row now reads.
    virtual QString setRowValue(int row, const QString& value) = 0;
    virtual void setRowReadOnly(int row, bool readOnly) = 0;
    virtual void focusRow(int row) = 0;
    // Whether the data-entry panel is open (its rows are laid out in the window), in front or
    // behind the profile pane.
    virtual bool panelShown() const = 0;
    // Puts a pane in front in the place the side panes share: the data-entry panel with the
    // summary, or the profile pane. One of them stands there at a time, the last one opened.
    virtual void bringPaneToFront(QWidget* pane) = 0;
    // Lays the panel out again from the entry's text, emptying the row of this caption.
    virtual void relayPanelWithout(const QString& caption) = 0;
    // The panel stays open over the next saves (while a partner's confirmation is awaited).
    virtual void keepPanelOpen(bool keep) = 0;
    // Lays the panel out for the chosen category with its rows read from the entry's text,
    // without showing it (the limousine dispatch sends them).
    virtual void readPanelRows() = 0;
    // The fields the panel's rows were laid out with, while laid out for the category chosen.
    virtual std::optional<LaidOutDesign> laidOutDesign() const = 0;
    // Where the category's design was saved anew (at another workstation) since the panel laid its
    // rows out: lays them out again under it, each value kept, and says so (unless quietly); true
    // then, and the save or booking that asked goes no further.
    virtual bool followDesign(bool quietly = false) = 0;
    // Says, once for a category and date, that the category's daily limit of entries is reached.
    virtual void checkDailyLimit() = 0;

    // The entry's reference date as typed.
    virtual void setReferenceDate(const QString& text) = 0;
    // Adds a line to the note being typed, which the next save joins to the entry's history.
    virtual void addToTypedNote(const QString& text) = 0;
    // Ticks Complete as a user's click would, with its rules.
    virtual void markComplete() = 0;
    // Shows a contact in the contact pane and sends its data to the rows.
    virtual void takeContact(qint32 contactId) = 0;
    // A contact chosen for a row becomes the entry's contact; its data goes to the rows.
    virtual void chooseContact(qint32 contactId) = 0;

    // The window was opened from a guest's profile (its profile is not edited from here).
    virtual bool openedForProfile() const = 0;
    // The window was opened from the report writer (the summary shows with the panel).
    virtual bool openedFromReport() const = 0;
    // Links the entry to a guest's profile, as typing the guest would.
    virtual void linkGuest(const GuestLink& guest) = 0;
    // Once a profile was edited from the window, it steps through this list of the main
    // window, also when the report writer opened it.
    virtual void stepThroughMainList(MainList list) = 0;

    // The entry's row is in the main window's list (the window was not opened from the report
    // writer or a profile's list): a save or a delete updates it.
    virtual bool listedInMainWindow() const = 0;
    // Closes the window as its Close does.
    virtual void exitWindow() = 0;
    // The window no longer steps through the opener's list (the entry shown became a new one).
    virtual void stopStepping() = 0;

    // The entry has changed and awaits a save.
    virtual void markChanged() = 0;
    // The panel's save (its rows into the entry's text) and the entry's save, as their
    // buttons do; true when the save stored the entry or wrote the panel's rows.
    enum class SaveStep { Panel, Entry };
    virtual bool save(SaveStep step) = 0;
    // The window's texts were filled anew (another entry, the entry reloaded, cleared): what the
    // panel knew of its block in them is no more.
    virtual void textsFilledAnew() = 0;
    // What a partner reported, written by itself where the entry's save could not store it
    // (EntryStore::recordPartnerOutcome), with the values the partner put into the panel's rows
    // `lineRows` as they now stand.
    virtual PartnerRecord recordPartnerOutcome(const std::optional<QString>& number, std::optional<bool> cancelled,
                                               const QString& reason, const std::vector<int>& lineRows = {},
                                               int numberRow = -1) = 0;
    // A line of a partner's (a number it gave, a cancellation) that the entry's next save records
    // in its history, as the outcome it stores.
    virtual void notePartnerLine(const QString& line) = 0;
    // The booking's number the entry's row held when the window last read or wrote it.
    virtual QString bookingAsRead() const = 0;

protected:
    ~EntryWindowHost() = default;
};

} // namespace brv
