/*
 * Queues staff messages, hands them to one workstation at a time and records what was done with
 * them. A sending becomes one MsgTimer row per recipient, with its text in MsgText pieces. A desk
 * takes candidates from DueMessageIds, wins one through ClaimMessage, keeps it with RenewClaim,
 * and ends with a disposition or ReleaseClaim. Dispositions given a holder act while that claim
 * still stands and otherwise return kClaimLost. LogbookID is shared state: -1 is read, 0 is plain
 * and a higher value names the logbook entry the message is about.
 */
#include "messaging/MessageQueue.h"

#include "app/AppState.h"
#include "app/ErrorBoxes.h"
#include "app/MainConnection.h"
#include "app/TextRules.h"
#include "app/UserState.h"
#include "messaging/MessageGroups.h"
#include "messaging/MessagingTables.h"
#include "platform/Clock.h"
#include "platform/RowMap.h"
#include "platform/TextParts.h"
#include "platform/Vb.h"

#include <QLocale>
#include <QUuid>

namespace brv {

namespace {

const QString kCrLfMessageQueue = QStringLiteral("\r\n");
// The length given to PiecesToFit when a text is split over MsgText rows.
constexpr int kPiece = 255;

// Claims are stamped and judged by the database's clock, in UTC on both engines, so that
// desks whose clocks differ still agree on when a claim went stale. The stamp is text
// "yyyy/mm/dd hh:mm:ss", which orders as it reads.
QString databaseStamp(db::Engine engine, int secondsBack = 0) {
    if (engine == db::Engine::PostgreSQL)
        return QStringLiteral("to_char((now() AT TIME ZONE 'UTC') - interval '%1 seconds', 'YYYY/MM/DD HH24:MI:SS')")
            .arg(secondsBack);
    // arg() replaces %1 and leaves the strftime codes alone, since no digit follows their percent
    // signs. With 0 seconds back the result is the present moment.
    return QStringLiteral("strftime('%Y/%m/%d %H:%M:%S', 'now', '-%1 seconds')").arg(secondsBack);
}

// The hold rule: free, held by this workstation, or held by another whose claim went stale.
QString freeOrHeldHere(db::Engine engine) {
    // Contains one placeholder, for the workstation; whoever adds this condition must bind that
    // value in the same position.
    return QStringLiteral("(ClaimedBy = '' OR ClaimedBy IS NULL OR ClaimedBy = ? OR ClaimedAt < ") +
           databaseStamp(engine, kClaimStaleSeconds) + QStringLiteral(")");
}

// The workstation still holds the message's claim: renews it and keeps the row locked to the
// end of the caller's transaction, so no other desk takes it over meanwhile. True without a
// holder to check (the message manager's own commands).
bool claimHolds(db::Connection& c, qint32 timerId, const QString& heldBy) {
    if (heldBy.isEmpty()) return true;
    // The update is itself the check: it changes one row if the claim stands, and none if another
    // desk took over or the message was marked read. The row lock lasts only if the caller has
    // opened a transaction.
    return c.execute(QStringLiteral("UPDATE MsgTimer SET ClaimedAt = ") + databaseStamp(c.engine()) +
                         QStringLiteral(" WHERE TimerID = ? AND ClaimedBy = ? AND LogbookID <> -1"),
                     {timerId, heldBy}) == 1;
}

// Thrown inside a disposition's transaction when its claim is gone.
struct ClaimGone {};

// A key shared by the copies of one sending, and by nothing else.
QString newSendKey() { return QUuid::createUuid().toString(QUuid::WithoutBraces); }

// The whole name is compared, in any letter case. fanOut leaves these accounts out, but a message
// addressed to one by name is still queued.
bool isSupportAccount(const QString& name) {
    const QString upper = name.toUpper();
    return upper == QLatin1String("SUPPORT PROFILE") || upper == QLatin1String("ORVENNA SUPPORT");
}

// The members everyone or a group reaches, in name order.
QStringList fanOut(db::Connection& c, const Addressee& addressee, bool unrestrictedOnly = false) {
    // Everyone means active members who are neither restricted nor inhibited. A group takes its
    // active members, restricted ones too unless unrestrictedOnly is set, and does not look at
    // InhibitMsg. The result can be empty, and the callers then write no rows and report no error.
    std::vector<db::Row> rows;
    const bool byGroup = addressee.kind == Addressee::Kind::Group;
    const QString& group = addressee.name;
    if (!byGroup) {
        rows = c.select(QStringLiteral("SELECT Concierge FROM Concierge WHERE Status = 'A' AND Restricted = 0 "
                                       "AND InhibitMsg = 0 ORDER BY Concierge"));
    } else {
        db::Where where(c.engine());
        where.equals(QStringLiteral("Status"), QStringLiteral("A")).contains(QStringLiteral("MessageGroup"), group);
        if (unrestrictedOnly) where.add(QStringLiteral("Restricted = 0"));
        rows = c.select(QStringLiteral("SELECT Concierge, MessageGroup FROM Concierge") + where.clause() +
                            QStringLiteral(" ORDER BY Concierge"),
                        where.params());
    }
    QStringList names;
    for (const auto& row : rows) {
        const QString name = row.text(QStringLiteral("Concierge"));
        if (isSupportAccount(name)) continue;
        // The SQL condition merely narrows the rows by looking for the name within the stored
        // list; ListHoldsGroup decides whether the list really holds this group.
        if (byGroup && !ListHoldsGroup(row.text(QStringLiteral("MessageGroup")), group)) continue;
        names << name;
    }
    return names;
}

// The due condition of a query, with the hold rule: free, held here, or held too long ago.
// Due times are the desk's own (the sender chose them); claims follow the database's clock.
db::Where dueWhere(db::Engine engine, const DueQuery& q) {
    // Binds the user, the due time and the workstation, in that order. ClaimMessage puts its own
    // values around these, so a new placeholder here changes the sequence there as well.
    db::Where w(engine);
    w.equals(QStringLiteral("ConciergeName"), q.user)
        .add(QStringLiteral("MsgDateTime <= ?"), {vb::stampText(q.dueBy)})
        .add(QStringLiteral("LogbookID <> -1"));
    if (q.urgentOnly) w.add(QStringLiteral("TypeOfMessage = 'U'"));
    w.add(freeOrHeldHere(engine), {q.workstation});
    return w;
}

// A message's row; its text is kept in pieces of its own.
const db::RowMap<StoredMessage, MsgTimerTable>& messageRow() {
    using M = StoredMessage;
    // TimerID is read but not written, because the database assigns it on insert. The text is not
    // in the map; ClaimMessage fills it in separately.
    static const db::RowMap<StoredMessage, MsgTimerTable> map{
        {"TimerID", &M::timerId, db::ReadOnly},   {"MsgDateTime", &M::dueTime},  {"TypeOfMessage", &M::type},
        {"SentFrom", &M::sentFrom},               {"ConciergeName", &M::addressee}, {"CreateDateTime", &M::created},
        {"LogbookID", &M::logbookId},             {"SendKey", &M::sendKey}};
    return map;
}

// Writes the row without its text and returns the new TimerID. The caller stores the text under
// that ID in the same transaction, or a failure between the two could leave a message without its
// words.
qint64 insertRow(db::Connection& c, const QString& due, const QString& type, const QString& from, const QString& to,
                 const QString& created, qint32 logbookId, const QString& sendKey) {
    StoredMessage m;
    m.dueTime = due;
    m.type = type;
    m.sentFrom = from;
    m.addressee = to;
    m.created = created;
    m.logbookId = logbookId;
    m.sendKey = sendKey;
    return c.insert(QStringLiteral("MsgTimer"), QStringLiteral("TimerID"), messageRow().values(m));
}

// A plain message due at once from the sender: a reply or a forward, sent only while the
// answered message's claim holds.
long queueAnswer(const QString& procedure, const ShownMessage& answered, const QString& addressee, const QString& text,
                 const QString& sender) {
    try {
        auto& c = RequireMainConnection();
        const QString stamp = vb::stampText(Clock::now());
        db::inTransaction(c, [&] {
            // Comes before the insert, so a desk that lost the message sends no answer. ClaimGone
            // is not a std::exception and has its own handler, which returns kClaimLost without
            // showing a box.
            if (!claimHolds(c, answered.timerId, answered.heldBy)) throw ClaimGone{};
            // The answer is a plain message with a key of its own, so UpdateMessage2ALL on the
            // original does not rewrite it.
            const qint64 id = insertRow(c, stamp, QString(), sender, addressee, stamp, 0, newSendKey());
            InsertMsgText(c, qint32(id), text);
        });
        return 0;
    } catch (const ClaimGone&) {
        return kClaimLost;
    } catch (const std::exception& e) {
        const ProcError error = asProcError(e);
        ShowModuleError(procedure, kModDatabase, error);
        // An error numbered 0 must still come back as non-zero, because 0 tells the caller the
        // answer was queued.
        return error.number() ? error.number() : 5;
    }
}

// Gives "name - type", the reference date on the next line, an empty line and then the
// description.
QString entryBody(const ShownMessage& m) {
    return m.entryName + QStringLiteral(" - ") + m.entryType + kCrLfMessageQueue + m.entryRefDate + kCrLfMessageQueue + kCrLfMessageQueue + m.entryDescription;
}

} // namespace

// ---- Queueing ------------------------------------------------------------------------------

qint32 LinkedEntryOf(const QString& typed) {
    // Accepts nothing but the digits 0 to 9 between outer blanks: " 0042 " gives 42, while "42a",
    // "-5" and "0" give 0. The limit of 10 characters keeps toLongLong from overflowing, and the
    // range check then turns "2147483648" into 0, one above the largest qint32.
    const QString t = typed.trimmed();
    if (t.isEmpty() || t.size() > 10) return 0;
    for (QChar ch : t)
        if (ch < '0' || ch > '9') return 0;
    const qint64 n = t.toLongLong();
    return n > 0 && n <= std::numeric_limits<qint32>::max() ? qint32(n) : 0;
}

// Numbers the pieces from 1 and removes nothing, so a text being replaced must have its old pieces
// deleted first, as UpdateMessage2ALL does.
void InsertMsgText(db::Connection& c, qint32 timerId, const QString& text) {
    int sequence = 0;
    for (const QString& piece : PiecesToFit(text, kPiece))
        c.execute(QStringLiteral("INSERT INTO MsgText (TimerID, Sequence, MsgText) VALUES (?, ?, ?)"),
                  {timerId, ++sequence, piece});
}

// Joins the pieces in Sequence order with nothing between them. A message without pieces gives an
// empty string, which is normal for one about a logbook entry.
QString ReadMsgText(db::Connection& c, qint32 timerId) {
    QString text;
    for (const auto& row : c.select(QStringLiteral("SELECT MsgText FROM MsgText WHERE TimerID = ? ORDER BY Sequence"),
                                    {timerId}))
        text += row.text(QStringLiteral("MsgText"));
    return text;
}

// Opens no transaction and catches nothing: the caller supplies both, so the copies can succeed or
// fail together with its own work. Unlike InsertTheMessage, it stores the text as given, does not
// look for an entry number in it, and leaves restricted members out of a group.
void QueueDeskMessage(db::Connection& c, const QString& sender, const Addressee& addressee, const QString& dueTime,
                      const QString& created, const QString& text) {
    QStringList to{addressee.name};
    QString from = sender;
    if (addressee.kind != Addressee::Kind::Member) {
        to = fanOut(c, addressee, true);
        from = sender + kGroupMark;
    }
    const QString key = newSendKey();
    for (const QString& name : to) {
        const qint64 id = insertRow(c, dueTime, QString(), from, name, created, 0, key);
        InsertMsgText(c, qint32(id), text);
    }
}

QueueResult InsertTheMessage(const QString& text, const Addressee& addressee, const QString& dueTime, bool urgent,
                             const UserState& user) {
    return InsertTheMessage(text, std::vector<Addressee>{addressee}, dueTime, urgent, user);
}

QueueResult InsertTheMessage(const QString& text, const std::vector<Addressee>& addressees, const QString& dueTime,
                             bool urgent, const UserState& user) {
    QueueResult result{0, dueTime};
    try {
        const QString created = vb::stampText(Clock::now());
        const QString type = urgent ? QStringLiteral("U") : QString();
        // An urgent message is due now, whatever time was asked for; the result tells the caller
        // the time used.
        if (urgent) result.dueTime = created;
        // A blank text queues nothing and still returns error 0.
        if (TrimBlanks(text).isEmpty()) return result;
        const QString stored = CleanStoredText(text);
        // A text that is just a number makes a message about that logbook entry: "1234" stores
        // LogbookID 1234 and no MsgText rows. Whether the entry exists is not checked until
        // ReadLinkedEntry looks for it.
        const qint32 linked = LinkedEntryOf(text);
        const QString sender = user.CurrentConcierge;
        auto& c = RequireMainConnection();
        // Every addressee's copies are written together or not at all, each addressee's sending
        // under a key of its own.
        db::inTransaction(c, [&] {
            // Addressees are handled separately, so a member named directly and also reached
            // through a group gets two copies, under different keys.
            for (const Addressee& addressee : addressees) {
                const QString key = newSendKey();
                QStringList to{addressee.name};
                QString from = sender;
                if (addressee.kind != Addressee::Kind::Member) {
                    to = fanOut(c, addressee);
                    from = sender + kGroupMark;
                }
                for (const QString& name : to) {
                    // Cuts the due time to 16 characters, the length of "yyyy/mm/dd hh:mm":
                    // "2024/05/01 14:30:25" is stored as "2024/05/01 14:30". The result keeps the
                    // uncut time.
                    const qint64 id = insertRow(c, result.dueTime.left(16), type, from, name, created, linked, key);
                    if (!linked) InsertMsgText(c, qint32(id), stored);
                }
            }
        });
    } catch (const std::exception& e) {
        const ProcError error = asProcError(e);
        ShowModuleError(QStringLiteral("InsertTheMessage"), kModDatabase, error);
        result.error = error.number() ? error.number() : 5;
    }
    return result;
}

// ---- Delivery ------------------------------------------------------------------------------

CountResult CountMessages(const QString& user, const QString& workstation, const QDateTime& now) {
    CountResult result;
    try {
        auto& c = RequireMainConnection();
        const db::Where w = dueWhere(c.engine(), {user, workstation, now, false});
        result.count = c.scalar(QStringLiteral("SELECT COUNT(*) FROM MsgTimer") + w.clause(), w.params()).toInt();
    } catch (const std::exception& e) {
        result.error = asProcError(e);
    }
    return result;
}

// These are candidates, not holds: another desk may take one before the caller does, so each must
// still pass ClaimMessage. Database errors reach the caller.
std::vector<qint32> DueMessageIds(const DueQuery& query) {
    auto& c = RequireMainConnection();
    const db::Where w = dueWhere(c.engine(), query);
    std::vector<qint32> ids;
    for (const auto& row : c.select(QStringLiteral("SELECT TimerID FROM MsgTimer") + w.clause() +
                                        QStringLiteral(" ORDER BY MsgDateTime, TimerID"),
                                    w.params()))
        ids.push_back(row.int32(QStringLiteral("TimerID")));
    return ids;
}

// The update repeats all the due conditions, so testing and taking are one statement. When two
// desks try for the same message, one changes the row and the other changes none and gets nullopt.
// The desk that already holds it succeeds again and renews its stamp.
std::optional<StoredMessage> ClaimMessage(const DueQuery& query, qint32 timerId) {
    auto& c = RequireMainConnection();
    db::Where w = dueWhere(c.engine(), query);
    w.equals(QStringLiteral("TimerID"), timerId);
    // The placeholder in SET stands before those in WHERE, so the workstation is bound first:
    // workstation, user, due time, workstation, TimerID.
    db::Params params{query.workstation};
    params.insert(params.end(), w.params().begin(), w.params().end());
    const QString claim = QStringLiteral("UPDATE MsgTimer SET ClaimedBy = ?, ClaimedAt = ") + databaseStamp(c.engine()) +
                          w.clause();
    const int changed = db::inTransaction(c, [&] { return c.execute(claim, params); });
    if (changed != 1) return std::nullopt;
    // Read after the claim is won, so the caller gets the row as it stands under its own hold.
    const auto row = c.selectOne(QStringLiteral("SELECT * FROM MsgTimer WHERE TimerID = ?"), {timerId});
    if (!row) return std::nullopt;
    StoredMessage m = messageRow().read(*row);
    m.text = ReadMsgText(c, timerId);
    return m;
}

// Applies the test of claimHolds in a single statement. A database error counts as a claim not
// renewed, so false does not prove that another desk has the message.
bool RenewClaim(qint32 timerId, const QString& workstation) {
    try {
        auto& c = RequireMainConnection();
        return c.execute(QStringLiteral("UPDATE MsgTimer SET ClaimedAt = ") + databaseStamp(c.engine()) +
                             QStringLiteral(" WHERE TimerID = ? AND ClaimedBy = ? AND LogbookID <> -1"),
                         {timerId, workstation}) == 1;
    } catch (const std::exception&) {
        return false;
    }
}

void ReleaseClaim(qint32 timerId, const QString& workstation) {
    try {
        // Naming the holder in the condition keeps a late release from clearing the claim of a
        // desk that has since taken over.
        RequireMainConnection().execute(
            QStringLiteral("UPDATE MsgTimer SET ClaimedBy = '', ClaimedAt = '' WHERE TimerID = ? AND ClaimedBy = ?"),
            {timerId, workstation});
    } catch (const std::exception&) {
        // The hold goes stale by itself.
    }
}

// Returns what stands before the first " ~ ", so "AB ~ 12" gives "AB"; without that separator the
// whole field is returned.
QString LinkedEntry::who() const {
    const qsizetype cut = initials.indexOf(QStringLiteral(" ~ "));
    return cut < 0 ? initials : initials.left(cut);
}

// Absent notes leave the frame out, while notes that are present but empty still show its two
// marker lines.
QString LinkedMessageText(const std::optional<QString>& msgNotes, const QString& messageText, const QString& note) {
    QString text;
    if (msgNotes)
        text = QStringLiteral("Current Notes -> ") + kCrLfMessageQueue + *msgNotes + kCrLfMessageQueue + QStringLiteral("<-End Notes...") + kCrLfMessageQueue;
    return text + messageText + note;
}

// Returns nullopt when the entry is not in LogBook; database errors are thrown to the caller.
std::optional<LinkedEntry> ReadLinkedEntry(const StoredMessage& message) {
    auto& c = RequireMainConnection();
    const auto row = c.selectOne(QStringLiteral("SELECT * FROM LogBook WHERE LogID = ?"), {message.logbookId});
    if (!row) return std::nullopt;
    LinkedEntry e;
    e.firstName = row->text(QStringLiteral("FirstName"));
    e.lastName = row->text(QStringLiteral("LastName"));
    e.roomNumber = row->text(QStringLiteral("RoomNumber"));
    e.entryType = row->text(QStringLiteral("EntryType"));
    e.referDate = row->text(QStringLiteral("ReferDate"));
    e.arrivalDate = row->text(QStringLiteral("ArrivalDate"));
    e.initials = row->text(QStringLiteral("Initials"));
    e.complete = !row->isNull(QStringLiteral("Complete")) && row->boolean(QStringLiteral("Complete"));
    // A long note begins in the entry's own NoteField and goes on in the LogText pieces, so both
    // must be joined, in this order.
    QString note = row->text(QStringLiteral("NoteField"));
    for (const auto& piece :
         c.select(QStringLiteral("SELECT NoteField FROM LogText WHERE LogID = ? ORDER BY Sequence"), {message.logbookId}))
        note += piece.text(QStringLiteral("NoteField"));
    std::optional<QString> notes;
    if (!row->isNull(QStringLiteral("MsgNotes"))) notes = row->text(QStringLiteral("MsgNotes"));
    // InsertTheMessage stores no text for a message about an entry, but UpdateMessage2ALL can put
    // a completion note there, which then shows ahead of the entry's note.
    e.presentedText = LinkedMessageText(notes, message.text, note);
    return e;
}

// ---- Dispositions --------------------------------------------------------------------------

long UpdateTheMessage(const ShownMessage& message, const QString& newDueTime) {
    try {
        auto& c = RequireMainConnection();
        db::inTransaction(c, [&] {
            if (!claimHolds(c, message.timerId, message.heldBy)) throw ClaimGone{};
            // Postponing also ends the urgency and gives up the claim, so any desk of the
            // addressee can receive the message at its new time. LogbookID is untouched, which
            // keeps it unread and any link intact.
            c.execute(QStringLiteral("UPDATE MsgTimer SET MsgDateTime = ?, TypeOfMessage = '', ClaimedBy = '', "
                                     "ClaimedAt = '' WHERE TimerID = ?"),
                      {newDueTime, message.timerId});
        });
        return 0;
    } catch (const ClaimGone&) {
        return kClaimLost;
    } catch (const std::exception& e) {
        const ProcError error = asProcError(e);
        ShowModuleError(QStringLiteral("UpdateTheMessage"), kModDatabase, error);
        return error.number() ? error.number() : 5;
    }
}

namespace {
// Shows no box; the caller gets the error number or kClaimLost.
long setLogbookId(qint32 timerId, int value, const QString& heldBy) {
    try {
        QString sql = QStringLiteral("UPDATE MsgTimer SET LogbookID = ?, ClaimedBy = '', ClaimedAt = '' WHERE TimerID = ?");
        db::Params params{value, timerId};
        if (!heldBy.isEmpty()) {
            // One statement: it acts only while this workstation holds the message.
            sql += QStringLiteral(" AND ClaimedBy = ? AND LogbookID <> -1");
            params.push_back(heldBy);
        }
        const int changed = RequireMainConnection().execute(sql, params);
        // With a holder, no changed row means the claim is gone. Without one the count is not
        // looked at, so a message that no longer exists also returns 0.
        return !heldBy.isEmpty() && changed != 1 ? kClaimLost : 0;
    } catch (const std::exception& e) {
        const ProcError error = asProcError(e);
        return error.number() ? error.number() : 5;
    }
}
} // namespace

// The -1 overwrites the ID of a linked entry, so the link cannot be recovered from the row
// afterwards.
long FlagMessageRead(qint32 timerId, const QString& heldBy) { return setLogbookId(timerId, -1, heldBy); }

// Makes the message a plain unread one, even if it was once about an entry. Its due time stays, so
// a time already past makes it due again at once.
long RequeueMessage(qint32 timerId) { return setLogbookId(timerId, 0, QString()); }

// The original words follow the line of plus signs for a plain message alone; for one about an
// entry the note ends after that line. The date is written in the manner of the program's default
// locale.
QString CompletionNote(const ShownMessage& message, const QString& user, const QDate& today) {
    return QStringLiteral("NOTE:  All Actions were completed by ") + user + QStringLiteral(" at ") +
           QLocale().toString(today, QLocale::LongFormat) + kCrLfMessageQueue + QString(21, QLatin1Char('+')) + kCrLfMessageQueue +
           (message.plain ? message.note : QString());
}

long UpdateMessage2ALL(const ShownMessage& message, const QString& user, const QDate& today) {
    try {
        auto& c = RequireMainConnection();
        const QString note = CompletionNote(message, user, today);
        db::inTransaction(c, [&] {
            // The copies of one sending share its key; rows queued before keys by their
            // creation minute and sender. They are locked first, in one order (SQLite's
            // transaction holds the whole file from its start): of two desks telling all at
            // once the second waits, then rewrites what the first wrote, so no copy ends with
            // two notes.
            const QString locked = c.engine() == db::Engine::PostgreSQL ? QStringLiteral(" FOR UPDATE") : QString();
            const auto copies =
                message.sendKey.isEmpty()
                    ? c.select(QStringLiteral("SELECT TimerID FROM MsgTimer WHERE CreateDateTime = ? AND SentFrom = ? "
                                              "AND (SendKey = '' OR SendKey IS NULL) ORDER BY TimerID") + locked,
                               {message.created, message.sender})
                    : c.select(QStringLiteral("SELECT TimerID FROM MsgTimer WHERE SendKey = ? ORDER BY TimerID") + locked,
                               {message.sendKey});
            // Comes after the copies are locked in TimerID order. claimHolds locks one of those
            // rows, and taking it first would break that order and could leave two desks waiting
            // for each other.
            if (!claimHolds(c, message.timerId, message.heldBy)) throw ClaimGone{};
            for (const auto& copy : copies) {
                const qint32 id = copy.int32(QStringLiteral("TimerID"));
                // The old pieces must go first, since InsertMsgText numbers from 1 again and would
                // mix the note with what was there.
                c.execute(QStringLiteral("DELETE FROM MsgText WHERE TimerID = ?"), {id});
                InsertMsgText(c, id, note);
            }
            // Just the message in hand is marked read. The other copies keep their state, so
            // recipients who have not read theirs still receive it, with the completion note as
            // its text.
            c.execute(QStringLiteral("UPDATE MsgTimer SET LogbookID = -1, ClaimedBy = '', ClaimedAt = '' WHERE TimerID = ?"),
                      {message.timerId});
        });
        return 0;
    } catch (const ClaimGone&) {
        return kClaimLost;
    } catch (const std::exception& e) {
        const ProcError error = asProcError(e);
        ShowModuleError(QStringLiteral("UpdateMessage2ALL"), kModDatabase, error);
        return error.number() ? error.number() : 5;
    }
}

// Cuts at the group mark, so the reply to a group copy goes to the sender's plain name.
QString ReplyAddressee(const QString& sender) {
    const qsizetype mark = sender.indexOf(kGroupMark);
    return mark < 0 ? sender : sender.left(mark);
}

// The typed note comes first and the message being answered below it; for a message about an
// entry, entryBody supplies that lower part.
QString ReplyText(const ShownMessage& m, const QString& typedNote) {
    const QString note = CleanStoredText(typedNote);
    if (m.plain)
        return QStringLiteral("REPLY TO YOUR MESSAGE:") + kCrLfMessageQueue + note + kCrLfMessageQueue + kCrLfMessageQueue + QStringLiteral("YOUR MESSAGE:") +
               kCrLfMessageQueue + CleanStoredText(m.note);
    return QStringLiteral("REPLY TO YOUR LOGBOOK MESSAGE:") + kCrLfMessageQueue + note + kCrLfMessageQueue + kCrLfMessageQueue +
           QStringLiteral("YOUR LOGBOOK MESSAGE:") + kCrLfMessageQueue + entryBody(m);
}

QString ForwardText(const ShownMessage& m, const QString& typedNote) {
    const QString note = CleanStoredText(typedNote);
    if (m.plain)
        return QStringLiteral("FORWARD A MESSAGE:") + kCrLfMessageQueue + note + kCrLfMessageQueue + kCrLfMessageQueue + QStringLiteral("YOUR MESSAGE:") +
               kCrLfMessageQueue + m.note;
    return QStringLiteral("FORWARD A LOGBOOK MESSAGE:") + kCrLfMessageQueue + note + kCrLfMessageQueue + kCrLfMessageQueue +
           QStringLiteral("YOUR LOGBOOK MESSAGE:") + kCrLfMessageQueue + entryBody(m);
}

// Queues the reply and renews the claim, but leaves the answered message unread and still held;
// marking it read or postponing it is a separate call.
long ReplyToMessage(const ShownMessage& message, const QString& typedNote, const UserState& user) {
    return queueAnswer(QStringLiteral("ReplyToMessage"), message, ReplyAddressee(message.sender),
                       ReplyText(message, typedNote), user.CurrentConcierge);
}

// The addressee is taken as one member's name and gets one copy; a group name is not spread over
// its members here.
long ForwardMessage(const ShownMessage& message, const QString& typedNote, const QString& addressee,
                    const UserState& user) {
    return queueAnswer(QStringLiteral("ForwardMessage"), message, addressee, ForwardText(message, typedNote),
                       user.CurrentConcierge);
}

} // namespace brv
