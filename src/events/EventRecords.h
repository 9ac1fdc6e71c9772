// Event records: the event with its notes ("E" in the text store), its schedule exceptions and
// its document links; insert, update, read, delete, the duplicate check and the purge. Every
// statement runs on the events connection, the purge on the main database.
#pragma once
#include "app/UserState.h"
#include "platform/Db.h"

#include <QString>
#include <QtGlobal>
#include <optional>
#include <vector>

namespace brv {

// An event as stored. Dates are the stored text: "yyyy/mm/dd", a single blank for a missing
// one, or empty for Null.
struct EventValue {
    qint32 EventID = 0;
    QString EventName, StartingDate, ThroughDate, EventTime, Location, Telephone, Dark, EventType;
    double LowPrice = 0, HighPrice = 0;
    bool PrintOnList = false;
    QString EnteredBy, EntryDate, EntryTime, LUInitials, UpdateDate;
    QString Notes;  // the plain text of the notes
    bool operator==(const EventValue&) const = default;
};

struct EventException {
    qint32 EventSEID = 0;
    QString SEFrom, SEThrough, SEDescription;
    bool operator==(const EventException&) const = default;
};

struct EventLink {
    qint32 DocumentID = 0;
    QString Description, Link;
    bool operator==(const EventLink&) const = default;
};

struct EventRecord {
    EventValue event;
    std::vector<EventException> exceptions;  // in SEFrom text order
    std::vector<EventLink> links;
};

// A date as stored: "yyyy/mm/dd" when the text reads as one ("yyyy/mm/dd" or "yyyy-mm-dd";
// the window turns the workstation's short dates into that), else the text unchanged.
QString EventDateText(const QString& typed);
// A price as shown: thousands with commas, two decimals, no leading zero (0 gives ".00").
QString EventPriceText(double price);
// A shown or typed price as a number ("1,250.50" gives 1250.5); 0 for a blank; nullopt when
// the text is no number.
std::optional<double> EventPriceValue(const QString& text);

// True when an event of that name (trimmed) and stored starting date exists; false also after
// an error.
bool CheckDuplicateEvent(const QString& name, const QString& startingDate);
// Inserts the event (texts trimmed) with its notes and the links given (another event's, as
// "Save and Repeat" copies them), written by and stamped for the user, in one transaction; the
// new EventID, or 0 after the failure was shown (nothing stored).
qint32 InsertEvent(const EventValue& event, const UserState& user, const std::vector<EventLink>& links = {});
// Rewrites the event's columns and replaces its notes in one transaction; false after the
// failure was shown (nothing changed; an event deleted meanwhile is an error).
bool UpdateEvent(const EventValue& event, const UserState& user);
// The event with its notes, exceptions and links; nullopt when there is no such event
// (silently) or after the failure was shown.
std::optional<EventRecord> GetTheEvent(qint32 eventId);
// Deletes the event with its notes and exceptions (its links stay) in one transaction: 0, or
// the error number (nothing shown, nothing deleted). ID 0 does nothing.
qint32 DeleteEvent(qint32 eventId);
// Deletes every event that ended before the cut-off ("yyyy/mm/dd") with its notes, where the
// events live (the shared database while shared events are on); events without a through date stay. 0, or the error number after its box (the
// events purged before it stay purged).
qint32 PurgeEvents(const QString& cutOff);

// The event's exceptions in SEFrom text order; nullopt after the failure was shown.
std::optional<std::vector<EventException>> GetEventSEs(qint32 eventId);
// Adds an exception (texts as typed); its new EventSEID, or 0 after the failure was shown.
qint32 InsertEventSE(qint32 eventId, const EventException& exception);
// Rewrites the three texts of an exception; false after the failure was shown.
bool UpdateEventSE(const EventException& exception);
// 0, or the error number (nothing shown).
qint32 DeleteEventSE(qint32 eventSeId);

// Gives the links (another event's, as the window still shows them) to the event, in order, on
// the events' connection inside the caller's transaction; a failure reaches the caller naming
// this procedure.
void InsertCDocumentCSR(db::Connection& c, qint32 eventId, const std::vector<EventLink>& links);
// The same in a transaction of its own: all the links or none; false after the failure was
// shown.
bool InsertCDocumentCSR(qint32 eventId, const std::vector<EventLink>& links);

} // namespace brv
