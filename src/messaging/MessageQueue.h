// The message queue: staff messages to one member, to every user or to a message group, one
// MsgTimer row per addressee with the text in numbered MsgText pieces; the due messages of a
// user and the hold a workstation takes on one while it presents it; the dispositions that
// settle a presented message; the entry behind a message about a logbook entry.
#pragma once
#include "app/Addressee.h"
#include "platform/Db.h"
#include "platform/VbError.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace brv {

struct UserState;

// The mark a copy of a message to every user or to a group carries after its sender's name.
inline const QString kGroupMark = QStringLiteral("  (2 Group)");
// A presented message not renewed for this long is free for another workstation. Claims are
// stamped and judged by the database's clock (UTC), never by a desk's own.
constexpr int kClaimStaleSeconds = 5 * 60;
// What a disposition answers when its workstation no longer holds the message's claim
// (another workstation took it over): nothing was changed.
constexpr long kClaimLost = -2;

// ---- Queueing ------------------------------------------------------------------------------

struct QueueResult {
    long error = 0;    // 0 when done, else the error number after the box
    QString dueTime;   // the due time used: the current time for an urgent message
};

// Queues a message from the user to a staff member (display name), to every active
// user who is neither restricted nor message-inhibited or to the active members of a message
// group. A text that is a positive whole number is a
// message about that logbook entry and keeps no text. A blank text queues nothing. All rows
// of one call are written together or not at all; a failure shows the module box.
QueueResult InsertTheMessage(const QString& text, const Addressee& addressee, const QString& dueTime, bool urgent,
                             const UserState& user);
// The same message to several addressees, all in one transaction: refused anywhere, nobody's
// copy is queued (each addressee's sending keeps a key of its own).
QueueResult InsertTheMessage(const QString& text, const std::vector<Addressee>& addressees, const QString& dueTime,
                             bool urgent, const UserState& user);

// A message the desk itself sends (the quick viewer's tasks and reminders), written on c
// inside the caller's transaction: one MsgTimer row per addressee, each with the text, all
// under one new SendKey. Everyone reaches the active members who are neither restricted nor
// message-inhibited, a group the active unrestricted members of that group by its whole name
// (inhibited ones too); the support accounts never. Copies to
// several members carry the group mark after the sender. A failure reaches the caller.
void QueueDeskMessage(db::Connection& c, const QString& sender, const Addressee& addressee, const QString& dueTime,
                      const QString& created, const QString& text);

// The logbook entry a typed message text names: a positive whole number, digits only; else 0.
qint32 LinkedEntryOf(const QString& typed);
// Stores the text of a message in pieces of at most 255 characters (none for an empty text).
void InsertMsgText(db::Connection& c, qint32 timerId, const QString& text);
// The text of a message, its pieces joined in order.
QString ReadMsgText(db::Connection& c, qint32 timerId);

// ---- Delivery ------------------------------------------------------------------------------

// Whose due messages, seen from which workstation, due up to when (the desk's time, as due
// times are written); urgent ones only or all.
struct DueQuery {
    QString user;
    QString workstation;
    QDateTime dueBy;
    bool urgentOnly = false;
};

// A stored message as a presenter reads it.
struct StoredMessage {
    qint32 timerId = 0;
    QString dueTime, type, sentFrom, addressee, created, sendKey;
    qint32 logbookId = 0;
    QString text;
    bool urgent() const { return type == QLatin1String("U"); }
};

struct CountResult {
    qint32 count = 0;
    std::optional<ProcError> error;
};

// The user's messages due by now that no other workstation holds.
CountResult CountMessages(const QString& user, const QString& workstation, const QDateTime& now);
// The IDs of the due messages, by due time, then TimerID. Errors reach the caller.
std::vector<qint32> DueMessageIds(const DueQuery& query);
// Takes the hold on a message for this workstation, stamped with the database's time, in one
// statement that succeeds only while the message is still due, unread and free (or held
// here, or its hold went stale by the database's clock), and reads it. Nothing when another
// workstation has it or it was settled meanwhile.
std::optional<StoredMessage> ClaimMessage(const DueQuery& query, qint32 timerId);
// Keeps the hold on the message on screen fresh; false when this workstation no longer holds it.
bool RenewClaim(qint32 timerId, const QString& workstation);
// Lets go of a message this workstation holds (its messenger closed without settling it).
void ReleaseClaim(qint32 timerId, const QString& workstation);

// The entry behind a message about a logbook entry, with the text the messenger shows.
struct LinkedEntry {
    QString firstName, lastName, roomNumber, entryType, referDate, arrivalDate, initials;
    bool complete = false;
    QString presentedText;
    QString guestName() const { return (firstName + QLatin1Char(' ') + lastName).trimmed(); }
    // The initials before the first " ~ ".
    QString who() const;
};
// The entry of a message (its notes, the message's own text, the entry's note); nothing when
// the entry is gone. Errors reach the caller.
std::optional<LinkedEntry> ReadLinkedEntry(const StoredMessage& message);
// The presented text: the current notes between their markers when there are any (a Null
// note has none), then the message's text, the entry's note and the rest of the note.
QString LinkedMessageText(const std::optional<QString>& msgNotes, const QString& messageText, const QString& note);

// ---- Dispositions --------------------------------------------------------------------------

// The message as the messenger shows it: what every disposition needs of it.
struct ShownMessage {
    qint32 timerId = 0;
    QString sender, addressee, created, sendKey;
    bool plain = true;
    QString note;  // the text of a plain message
    QString entryName, entryType, entryRefDate, entryDescription;  // a message about an entry
    // The workstation whose messenger holds the message: a disposition acts only while that
    // claim holds, in the same transaction. Empty: no claim to check.
    QString heldBy;
};

// The dispositions answer 0 when done, kClaimLost (nothing changed, no box) when the claim
// they need is gone, or the error number.
//
// Moves the due time of the message, clears its urgency and the hold, in one transaction.
// A failure shows the module box; the message keeps its time.
long UpdateTheMessage(const ShownMessage& message, const QString& newDueTime);
// Marks a message read (and free), only while heldBy holds it when one is named; no box.
long FlagMessageRead(qint32 timerId, const QString& heldBy = QString());
// Puts a read message back as an unread plain one; 0 or the error number, no box.
long RequeueMessage(qint32 timerId);
// Rewrites the text of every copy of the message with the completion note of the user, and
// marks the user's own copy read, in one transaction that locks the copies first: of two desks
// doing it at once for one sending, the second waits and its note replaces the first's. A
// failure shows the module box.
long UpdateMessage2ALL(const ShownMessage& message, const QString& user, const QDate& today);
// Queues, from the user, the reply to the sender (without any group mark) or the forward to
// a member: a plain message due at once with the composed text. A failure shows the box.
long ReplyToMessage(const ShownMessage& message, const QString& typedNote, const UserState& user);
long ForwardMessage(const ShownMessage& message, const QString& typedNote, const QString& addressee,
                    const UserState& user);

// The texts the dispositions compose.
QString ReplyText(const ShownMessage& message, const QString& typedNote);
QString ForwardText(const ShownMessage& message, const QString& typedNote);
QString CompletionNote(const ShownMessage& message, const QString& user, const QDate& today);
// The sender a reply goes to: the text before the group mark.
QString ReplyAddressee(const QString& sender);

} // namespace brv
