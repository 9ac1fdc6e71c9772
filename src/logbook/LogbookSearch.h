// The main window's logbook list: the search of the current logbook or of the archive with
// the list's criteria, cut down to what the logged-on user may see and given back as the
// list's rows (cells, colours, the row to make current, the count text); and the number of
// entries the user could list at most, which the window asks before an unfiltered list.
#pragma once
#include <QDate>
#include <QHash>
#include <QString>
#include <QtGlobal>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace brv {

struct UserState;

// What the logbook tab of the main window asks for. The "select by" option picks one
// condition; the category, profile type, status and "no cancelled" parts are added to the
// options from None to GuestID. LogID, DueAndOverdue and UpdatedToday stand alone.
struct LogbookCriteria {
    enum class SelectBy {
        None,
        ArrivalDate, DepartureDate, EntryDate, UpdatedDate, ReferDate, // from .. to; one day when equal
        Concierge,        // the entries entered by `concierge` (the name as listed)
        Group,            // the entries of the group `groupId`
        LastName,         // the last name holds `text`; "last, first": last name holds, first name starts with
        FirstName,        // the first name holds `text`; "last, first" as for LastName
        RoomNumber,       // room `text`
        GuestID,          // guest ID `text`
        LogID,            // the entry `logId`
        DueAndOverdue,    // neither cancelled nor complete, referring to today or earlier
        UpdatedToday,     // saved today
    };
    enum class Status { Open, Closed, All };

    SelectBy selectBy = SelectBy::None;
    QDate from, to;
    QString concierge;
    qint32 groupId = 0;
    QString text;          // as typed: trimmed, "&" read as "and", "|" as "!", a doubled apostrophe as one
    qint32 logId = 0;
    QString category;      // empty: every category
    QString profileType;   // empty: every profile type
    Status status = Status::All;
    bool noCancelled = false;
};

// One search of the list.
struct LogbookSearch {
    LogbookCriteria criteria;
    int sortOrder = 2;     // 0 to 12, the item data of the sort box
    int dateMode = 2;      // 0 yesterday and today, 1 the last seven days, anything else all dates (by entry date)
    bool archive = false;  // the archive in place of the current logbook
    QString element;       // a data-entry caption: only notes with a line it starts (letter case counts), its value shown
    QString dataElementCaption; // a data-entry caption whose value shows in place of the category
    qint32 shownLogId = 0; // the entry whose row becomes the current row
};

// A listed entry: the grid's 18 cells and the colours (colour numbers) of cells 0 to 9.
struct LogbookListRow {
    static constexpr int Columns = 18;
    static constexpr int ColouredColumns = 10;
    std::array<QString, Columns> cells;
    qint32 foreColor = 0;
    qint32 backColor = 0;
};

// A listed entry as a page of the list hands it over: the same cells packed in one string
// (PackedCells) and the same colours.
struct LogbookPagedRow {
    QString cells;
    qint32 foreColor = 0;
    qint32 backColor = 0;
};

struct LogbookList {
    std::vector<LogbookListRow> rows;  // grid rows 1, 2, 3 ...
    int currentRow = 0;                // the shown entry's grid row, else 1; 0 when nothing was listed
    QString statusText;                // "n Entries were selected"
};

// The first rows of a long list, handed over while the rest is still being read: `rows`
// rows, given to `show` once, only when the list holds more.
struct LogbookFirstRows {
    int rows = 0;
    std::function<void(const std::vector<LogbookListRow>&)> show;
};

// Runs the search for the user (the categories granted, the restricted entries). After a
// failure (shown in a box) nothing: the list keeps what it showed.
std::optional<LogbookList> GetTheLogEntries(const LogbookSearch& search, const UserState& user,
                                            const LogbookFirstRows& first = {});

// The list read a page at a time in its order, for a window that shows a long list as the
// user scrolls: each page continues after the last row read, from the data as it is then.
// A list by a data element (`element` or `dataElementCaption`) is not read this way: its rows
// depend on the whole notes (GetTheLogEntries reads it).
class LogbookPages {
public:
    struct State;
    explicit LogbookPages(std::unique_ptr<State> state);
    ~LogbookPages();
    // Up to `count` further rows, fewer only at the list's end; after a failure (shown in a
    // box) the rows read so far, and the list ends.
    std::vector<LogbookPagedRow> next(int count);
    bool atEnd() const;
    // Whether a read failed (the list then ends).
    bool failed() const;
    int rowsHandedOver() const;
    // The rows the whole list holds, counted once; nothing after a failure (shown in a box).
    std::optional<qint32> count();
    // That count if it was taken.
    std::optional<qint32> countIfKnown() const;
    // "n Entries were selected" for a list of n rows.
    static QString statusText(qint32 rows);

private:
    std::unique_ptr<State> m_state;
};

// Opens the list for the user; nothing after a failure (shown in a box).
std::unique_ptr<LogbookPages> OpenLogbookPages(const LogbookSearch& search, const UserState& user);

// The mark the current logbook's list puts after the guest's name for an entry linked to
// the profile: "(" + the abbreviation of the profile's type + ")", "(P)" for a profile
// without a type or whose type has no abbreviation; "" for no profile (or a failed read).
QString ProfileListMarker(qint32 profileId);

// How many entries of the current logbook or of the archive the user could list: every
// entry for the guest viewer, restricted users and users with every category, else the
// entries of the granted categories. Reserved categories and unrestricted entries are
// counted too. 0 after any failure.
qint32 GetLogbookCount(bool archive, const UserState& user);
// The same count, read no further than `limit` entries: min(GetLogbookCount, limit). It
// tells whether the count passes a limit without counting a large logbook through.
qint32 GetLogbookCountUpTo(bool archive, qint32 limit, const UserState& user);

// A listed entry as stored, for the guest documents printed from the list.
struct ListedEntry {
    qint32 logId = 0;
    QString lastName, firstName, roomNumber;
    QString category, referDate, referTime, arrivalDate, note, enteredBy, notified, guestId;
    bool cancelled = false, complete = false, onHold = false, pending = false;
    qint32 blockStart = -1, blockLength = 0; // where the panel's block stands in the whole note; -1: not known
};
// The listed entries of the current logbook or the archive, by LogID; an entry no longer
// there is left out. Nothing after a failure (shown in a box).
std::optional<QHash<qint32, ListedEntry>> GetListedEntries(const std::vector<qint32>& logIds, bool archive);

} // namespace brv
