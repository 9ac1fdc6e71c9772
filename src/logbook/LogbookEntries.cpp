#include "logbook/LogbookEntries.h"

#include "app/AppState.h"
#include "app/DeskSchema.h"
#include "app/ErrorBoxes.h"
#include "app/MainConnection.h"
#include "app/Options.h"
#include "app/UserState.h"
#include "logbook/LogbookNotes.h"
#include "platform/Clock.h"
#include "platform/Db.h"
#include "platform/ProcessWide.h"
#include "platform/TextParts.h"
#include "platform/Vb.h"
#include "security/modCryption.h"

#include <QSqlField>
#include <QSqlRecord>
#include <algorithm>

namespace brv {

namespace {

constexpr int kNotifiedLength = 50;

bool isCurrent(const QString& whichLog) { return whichLog == QLatin1String("Current"); }

// One transaction that takes the write lock at its start, so that two workstations saving
// at once wait for each other instead of one failing on a lock it cannot upgrade (SQLite).
template <typename Fn>
auto writeTransaction(db::Connection& c, Fn&& fn) -> decltype(fn()) {
    c.beginTransaction(db::Connection::Lock::Immediate);
    auto undoing = [&](auto&& step) -> decltype(fn()) {
        try {
            return step();
        } catch (...) {
            c.rollback();
            throw;
        }
    };
    if constexpr (std::is_void_v<decltype(fn())>) {
        undoing(fn);
        c.commit();
    } else {
        auto result = undoing(fn);
        c.commit();
        return result;
    }
}

std::function<std::optional<std::vector<QString>>(db::Connection&, qint32)>& heldCaptionsReader() {
    static ProcessWide<std::function<std::optional<std::vector<QString>>(db::Connection&, qint32)>> reader;
    return *reader;
}

// A store refused because the category's design moved on from the one the block was composed with.
struct DesignMovedOn {};

// Inside the store's transaction, first: the design the block was composed with still stands.
void checkDesign(db::Connection& c, const LogbookEntry& e) {
    if (!e.Design || e.Design->logTypeId <= 0) return;
    const auto now = HeldDesignCaptions(c, e.Design->logTypeId);
    if (now && *now != e.Design->captions) throw DesignMovedOn{};
}

// The card a store enciphers: the newly found one or, failing that, a stored card that was
// never enciphered (plain digits), each with its dashes removed. Nothing when neither reads
// as a number: an enciphered card stays as it is.
std::optional<QString> cardToEncipher(const LogbookEntry& e) {
    for (const QString* candidate : {&e.NewCardNumber, &e.EncCC}) {
        const QString digits = QString(*candidate).remove(QLatin1Char('-')).trimmed();
        // Plain digits, the usual card, are a number without the full test of a number's forms.
        if (digits.isEmpty()) continue;
        const bool plain = std::all_of(digits.cbegin(), digits.cend(), [](QChar ch) { return ch >= u'0' && ch <= u'9'; });
        if (plain || vb::isNumeric(digits)) return digits;
    }
    return std::nullopt;
}

QString encipherCard(const std::optional<QString>& enciphered) {
    if (!enciphered) throw ProcError(5, QStringLiteral("The card number could not be enciphered."));
    return *enciphered;
}

// A new entry's row: its Restricted flag is the category's (0 for a category that is not
// there). With a card the row reads the two card options itself and gives them back with the
// new ID, and holds the card enciphered beforehand under the pass phrase when both options
// are plainly off (0 or none), nothing otherwise: the store then needs no statement of its
// own for the card unless an option asks for something else.
const QString kEntryColumns =
    QStringLiteral("GuestID, FirstName, LastName, ProfileID, GroupID, ContactID, EntryType, Notified, ReferDate, ReferTime, "
                   "ArrivalDate, DepartureDate, RoomNumber, EnteredBy, Initials, UpdatedDate, EntryDate, EntryTime, "
                   "Restricted, Complete, Cancelled, OnHold, Pending, NoteField, MsgNotes, OpenTableID, DEBlockStart, "
                   "DEBlockLength");
const QString kEntryValues =
    QStringLiteral("?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
                   "CASE WHEN COALESCE((SELECT Restricted FROM LogType WHERE LogType = ? LIMIT 1), 0) <> 0 THEN 1 ELSE 0 END, "
                   "?, ?, ?, ?, ?, ?, ?, ?, ?");
const QString kNoCards = OptionSubquery(opt::NoCreditCards);
const QString kEnhanced = OptionSubquery(opt::EnhancedEncryption);
const QString kEarlyCard =
    QStringLiteral("CASE WHEN COALESCE(%1, 0) = 0 AND COALESCE(%2, 0) = 0 THEN ? ELSE '' END").arg(kNoCards, kEnhanced);
const QString kReturnCard =
    QStringLiteral(" RETURNING LogID, Restricted, EncCC, %1 AS NoCards, %2 AS Enhanced").arg(kNoCards, kEnhanced);
const QString kInsertEntry =
    QStringLiteral("INSERT INTO LogBook (%1) VALUES (%2) RETURNING LogID, Restricted").arg(kEntryColumns, kEntryValues);
const QString kInsertEntryWithCard =
    QStringLiteral("INSERT INTO LogBook (%1, EncCC) VALUES (%2, %3)").arg(kEntryColumns, kEntryValues, kEarlyCard) +
    kReturnCard;
// The same row stored only when its card needs no UPDATE afterwards: with "NoCreditCards" on
// (no card), or with both options plainly off (the card enciphered beforehand). On PostgreSQL
// the options are numbers and read as off when 0 or missing, so this is exactly when
// settleNewCard leaves the row alone; otherwise nothing is inserted and no row comes back.
// The options are read once, by the statement's first part `o`.
const QString kCardOptions = QStringLiteral("o AS (SELECT %1 AS NoCards, %2 AS Enhanced)").arg(kNoCards, kEnhanced);
const QString kInsertEntryWithCardIfSettled =
    QStringLiteral("INSERT INTO LogBook (%1, EncCC) SELECT %2, CASE WHEN COALESCE(o.NoCards, 0) = 0 AND "
                   "COALESCE(o.Enhanced, 0) = 0 THEN ? ELSE '' END FROM o WHERE COALESCE(o.NoCards, 0) <> 0 OR "
                   "COALESCE(o.Enhanced, 0) = 0 RETURNING LogID, Restricted, EncCC")
        .arg(kEntryColumns, kEntryValues);
// A text row as the note's writer inserts it, for the check of its width.
const QString kTextRowWidth = QStringLiteral("INSERT INTO LogText (NoteField) VALUES (?)");
// The most text rows a store writes in its one statement, as many as the note's writer puts
// in one insert; a longer note takes the transaction.
constexpr qsizetype kTextRowsAtOnce = 200;

// The card of a new entry as the options its row was stored under ask for: none with
// "NoCreditCards", under the entry's own ID with "EnhancedEncryption", else the one enciphered
// beforehand (enciphered now if that failed). The row is written again only when it holds
// something else.
QString settleNewCard(db::Connection& c, const db::Row& row, const QString& card, const std::optional<QString>& early,
                      qint32 id) {
    QString wanted;
    if (!OptionFrom(row.value(QStringLiteral("NoCards")), opt::NoCreditCards)) {
        const bool enhanced = OptionFrom(row.value(QStringLiteral("Enhanced")), opt::EnhancedEncryption);
        wanted = !enhanced && early ? *early : encipherCard(EncryptCC(card, id, enhanced));
    }
    if (wanted != row.text(QStringLiteral("EncCC"))) c.execute("UPDATE LogBook SET EncCC = ? WHERE LogID = ?", {wanted, id});
    return wanted;
}

// The statement that stores a new entry with its card and text rows at once (PostgreSQL): the
// row's insert and the rows' insert in one WITH, the text rows numbered in the statement's
// text. It gives back what the row's insert returns, with the card options; no row when the
// card could not go in at once.
QString storeAtOnceStatement(bool withCard, qsizetype textRows) {
    QStringList parts;
    if (withCard) parts << kCardOptions;
    parts << QStringLiteral("e AS (%1)").arg(withCard ? kInsertEntryWithCardIfSettled : kInsertEntry);
    if (textRows > 0) {
        QStringList rows;
        for (qsizetype i = 1; i <= textRows; ++i) rows << QStringLiteral("(%1, ?)").arg(i);
        parts << QStringLiteral("t AS (INSERT INTO LogText (LogID, Sequence, NoteField) SELECT e.LogID, v.s, v.n FROM e, "
                                "(VALUES %1) AS v(s, n))")
                     .arg(rows.join(QStringLiteral(", ")));
    }
    return QStringLiteral("WITH ") + parts.join(QStringLiteral(", ")) +
           (withCard ? QStringLiteral(" SELECT e.LogID, e.Restricted, e.EncCC, o.NoCards, o.Enhanced FROM e, o")
                     : QStringLiteral(" SELECT LogID, Restricted FROM e"));
}

// Stores a new entry, its card and its text rows in one statement, which is all or nothing by
// itself: no transaction, one exchange with the server. The data layer cannot read the widths
// of a statement of several writes, so the values are checked first as the plain inserts
// would write them. Nothing when nothing was stored: the card options ask for a card the row
// cannot take at once, or the statement failed (the caller then stores the usual way, which
// fails again where it failed and names that step in the box, or succeeds). A lost link is
// not tried again.
std::optional<db::Row> storeAtOnce(db::Connection& c, bool withCard, const db::Params& entryValues,
                                   const QStringList& pieces) {
    c.checkWidths(withCard ? kInsertEntryWithCard : kInsertEntry, entryValues);
    try {
        for (const QString& piece : pieces) c.checkWidths(kTextRowWidth, {piece});
    } catch (const std::exception& e) {
        throw ProcedureError(QStringLiteral("InsertLogText"), asProcError(e));
    }
    db::Params values = entryValues;
    for (const QString& piece : pieces) values.emplace_back(piece);
    try {
        return c.selectOne(storeAtOnceStatement(withCard, pieces.size()), values);
    } catch (const db::DbError& e) {
        if (e.number() == dberr::ConnectionFailed) throw;
        return std::nullopt;
    }
}

QString historyReason(bool wasCancelled, bool cancelled) {
    if (!wasCancelled && cancelled) return kReasonCancelled;
    if (wasCancelled && !cancelled) return kReasonReinstated;
    return kReasonUpdated;
}

void setStatuses(LogbookEntry& e, bool complete, bool cancelled, bool pending, bool onHold) {
    e.Complete = complete;
    e.Cancelled = cancelled;
    e.Pending = pending;
    e.OnHold = onHold;
}

// Reads that take a missing value as 0, false or "".
qint32 intOf(const db::Row& row, const QString& column) {
    return row.has(column) && !row.isNull(column) ? row.int32(column) : 0;
}
bool flagOf(const db::Row& row, const QString& column) {
    return row.has(column) && !row.isNull(column) && row.boolean(column);
}
QString textOf(const db::Row& row, const QString& column) { return row.has(column) ? row.text(column) : QString(); }

// An insert that failed after its box, inside a transaction of the caller's to undo.
struct EntryNotStored {};

// A line of the entry's history; a reason longer than its column (a partner's long number or
// restaurant name) is kept as far as the column goes, never refused with the write it tells.
void addHistory(db::Connection& c, qint32 logId, const QString& initials, const QDateTime& when, const QString& reason) {
    constexpr int kReasonLength = 100;
    c.execute("INSERT INTO LogbookHistory (LogbookID, Initials, LogDateTime, Reason) VALUES (?, ?, ?, ?)",
              {logId, initials, vb::stampText(when), CutToFit(reason, kReasonLength)});
}

LogbookEntry entryFrom(const db::Row& row) {
    LogbookEntry e;
    e.LogID = intOf(row, "LogID");
    e.GuestID = textOf(row, "GuestID");
    e.FirstName = textOf(row, "FirstName");
    e.LastName = textOf(row, "LastName");
    e.ProfileID = intOf(row, "ProfileID");
    e.GroupID = intOf(row, "GroupID");
    e.ContactID = intOf(row, "ContactID");
    e.EntryType = textOf(row, "EntryType");
    e.Notified = textOf(row, "Notified");
    e.ReferDate = textOf(row, "ReferDate");
    e.ReferTime = textOf(row, "ReferTime");
    e.ArrivalDate = textOf(row, "ArrivalDate");
    e.DepartureDate = textOf(row, "DepartureDate");
    e.RoomNumber = textOf(row, "RoomNumber");
    e.EnteredBy = textOf(row, "EnteredBy");
    e.Initials = textOf(row, "Initials");
    e.UpdatedDate = textOf(row, "UpdatedDate");
    e.EntryDate = textOf(row, "EntryDate");
    e.EntryTime = textOf(row, "EntryTime");
    e.Restricted = flagOf(row, "Restricted");
    e.Complete = flagOf(row, "Complete");
    e.Cancelled = flagOf(row, "Cancelled");
    e.OnHold = flagOf(row, "OnHold");
    e.Pending = flagOf(row, "Pending");
    e.NoteText = textOf(row, "NoteField");
    e.MsgNotes = textOf(row, "MsgNotes");
    e.OpenTableID = textOf(row, "OpenTableID");
    e.EncCC = textOf(row, "EncCC");
    e.WebResID = textOf(row, "WebResID");
    e.WebDNP = textOf(row, "WebDNP");
    e.RowVersion = intOf(row, "RowVersion");
    e.DEBlock = StoredPlace(row.has("DEBlockStart") && !row.isNull("DEBlockStart") ? row.int32("DEBlockStart") : -1,
                            intOf(row, "DEBlockLength"));
    return e;
}

const db::TableDef* declaredTable(const QString& name) {
    for (const auto& set : DeskTables())
        for (const auto& table : set.tables)
            if (table.name.compare(name, Qt::CaseInsensitive) == 0) return &table;
    return nullptr;
}

} // namespace

void SetHeldDesignCaptions(std::function<std::optional<std::vector<QString>>(db::Connection&, qint32 logTypeId)> reader) {
    heldCaptionsReader() = std::move(reader);
}

std::optional<std::vector<QString>> HeldDesignCaptions(db::Connection& c, qint32 logTypeId) {
    const auto& reader = heldCaptionsReader();
    return reader ? reader(c, logTypeId) : std::nullopt;
}

std::optional<qint32> InsertLogBook(LogbookEntry& entry, bool complete, bool cancelled, bool pending, bool onHold,
                                    const UserState& user) {
    try {
        return InsertLogBook(RequireMainConnection(), entry, complete, cancelled, pending, onHold, user);
    } catch (const std::exception& e) {
        ShowModuleError(FailedProcedure(e, "InsertLogBook"), kModDatabase, asProcError(e));
        return std::nullopt;
    }
}

std::optional<qint32> InsertLogBook(db::Connection& c, LogbookEntry& entry, bool complete, bool cancelled,
                                    bool pending, bool onHold, const UserState& user) {
    try {
        const QDateTime now = Clock::now();
        LogbookEntry e = entry;
        e.EnteredBy = user.CurrentConcierge;
        e.Initials = user.CurrentInitials;
        e.EntryDate = e.UpdatedDate = vb::dateText(now.date());
        e.EntryTime = vb::timeText(now.time());
        // The entry window's box takes no more than the column holds; a text another caller
        // hands in is cut as the column keeps it, as a rewrite cuts it.
        e.Notified = CutToFit(e.Notified, kNotifiedLength);
        setStatuses(e, complete, cancelled, pending, onHold);
        const NoteParts note = SplitNoteText(e.NoteText);
        const std::optional<QString> card = cardToEncipher(e);
        e.EncCC.clear();
        e.NewCardNumber.clear();
        e.RowVersion = 0;

        // The row is one statement: the category's Restricted flag and the card options are
        // read by the insert itself. A card or text rows make it a save of several rows.
        const bool severalRows = card.has_value() || !note.rest.isEmpty();
        // The pass phrase's key needs no record number: the card goes in with the row unless
        // an option asks otherwise (the entry's own ID, or no card).
        const std::optional<QString> early = card ? EncryptCC(*card, 0, false, true) : std::nullopt;
        db::Params values{e.GuestID, e.FirstName, e.LastName, e.ProfileID, e.GroupID, e.ContactID, e.EntryType,
                          e.Notified, e.ReferDate, e.ReferTime, e.ArrivalDate, e.DepartureDate, e.RoomNumber,
                          e.EnteredBy, e.Initials, e.UpdatedDate, e.EntryDate, e.EntryTime, e.EntryType, e.Complete,
                          e.Cancelled, e.OnHold, e.Pending, note.first, e.MsgNotes, e.OpenTableID};
        const DESpan block = PlaceAsStored(e.NoteText, e.DEBlock);
        values.insert(values.end(), {qint64(block.start), qint64(block.length())});
        if (card) values.push_back(early.value_or(QString()));
        auto stored = [&](const db::Row& row) {
            const qint32 id = row.int32(QStringLiteral("LogID"));
            e.Restricted = row.boolean(QStringLiteral("Restricted"));
            if (card) e.EncCC = settleNewCard(c, row, *card, early, id);
            return id;
        };
        auto store = [&] {
            checkDesign(c, e);
            const QString& insert = card ? kInsertEntryWithCard : kInsertEntry;
            const auto row = c.selectOne(insert, values);
            if (!row) throw db::DbError(dberr::StatementFailed, QStringLiteral("The insert returned no new ID."), QString(),
                                        insert);
            const qint32 id = stored(*row);
            InsertLogText(c, id, note.rest);
            return id;
        };
        // On PostgreSQL a save of several rows outside the caller's transaction is one
        // statement when the card can go in with the row: a single statement is atomic.
        std::optional<db::Row> atOnce;
        if (severalRows && !e.Design && c.engine() == db::Engine::PostgreSQL && c.transactionDepth() == 0 && (!card || early)) {
            const QStringList pieces = NoteTextPieces(note.rest);
            if (pieces.size() <= kTextRowsAtOnce) atOnce = storeAtOnce(c, card.has_value(), values, pieces);
        }
        // A single row needs no transaction of its own; inside the caller's it keeps its
        // level, so that a failure leaves the caller's other rows alone.
        if (atOnce) e.LogID = stored(*atOnce);
        else e.LogID = severalRows || e.Design || c.transactionDepth() > 0 ? writeTransaction(c, store) : store();
        entry = e;
        return entry.LogID;
    } catch (const DesignMovedOn&) {
        entry.DesignChanged = true;
        return std::nullopt;
    } catch (const std::exception& e) {
        ShowModuleError(FailedProcedure(e, "InsertLogBook"), kModDatabase, asProcError(e));
        return std::nullopt;
    }
}

db::SaveResult UpdateLogBook(LogbookEntry& entry, bool complete, bool cancelled, bool pending, bool onHold,
                             const UserState& user, const QString& givenReason, EntryAuthor author, const QString& partnerLine) {
    try {
        db::Connection& c = RequireMainConnection();
        LogbookEntry e = entry;
        const NoteParts note = SplitNoteText(e.NoteText);
        if (GetOption(c, opt::NoCreditCards)) {
            e.EncCC.clear();
        } else if (const auto card = cardToEncipher(e)) {
            e.EncCC = encipherCard(EncryptCC(*card, e.LogID));
        }
        e.NewCardNumber.clear();
        e.Notified = CutToFit(e.Notified, kNotifiedLength);
        const QDateTime now = Clock::now();
        e.UpdatedDate = vb::dateText(now.date());
        const QString reason = givenReason.isEmpty() ? historyReason(entry.Cancelled, cancelled) : givenReason;
        setStatuses(e, complete, cancelled, pending, onHold);
        const DESpan block = PlaceAsStored(e.NoteText, e.DEBlock);

        const db::StampCheck written = writeTransaction(c, [&] {
            checkDesign(c, e);
            const db::StampCheck check = db::updateIfUnchanged(c, db::Update("LogBook")
                                                .set("GuestID", e.GuestID)
                                                .set("FirstName", e.FirstName)
                                                .set("LastName", e.LastName)
                                                .set("EncCC", e.EncCC)
                                                .set("RoomNumber", e.RoomNumber)
                                                .set("EntryType", e.EntryType)
                                                .set("Notified", e.Notified)
                                                .set("ReferDate", e.ReferDate)
                                                .set("ReferTime", e.ReferTime)
                                                .set("ArrivalDate", e.ArrivalDate)
                                                .set("DepartureDate", e.DepartureDate)
                                                .set("UpdatedDate", e.UpdatedDate)
                                                .set("Complete", e.Complete)
                                                .set("Cancelled", e.Cancelled)
                                                .set("Pending", e.Pending)
                                                .set("OnHold", e.OnHold)
                                                .set("ProfileID", e.ProfileID)
                                                .set("GroupID", e.GroupID)
                                                .set("ContactID", e.ContactID)
                                                .set("NoteField", note.first)
                                                .set("MsgNotes", e.MsgNotes)
                                                .set("OpenTableID", e.OpenTableID)
                                                .set("DEBlockStart", qint64(block.start))
                                                .set("DEBlockLength", qint64(block.length())),
                                                "LogID", e.LogID, e.RowVersion);
            if (check == db::StampCheck::RowGone) throw db::recordGoneError();
            if (check == db::StampCheck::ChangedElsewhere) return check;
            if (author == EntryAuthor::TakenOver) UpdateWebLogBookName(c, e.LogID, user);
            addHistory(c, e.LogID, user.CurrentInitials, now, reason);
            if (!partnerLine.isEmpty()) addHistory(c, e.LogID, user.CurrentInitials, now, partnerLine);
            c.execute("DELETE FROM LogText WHERE LogID = ?", {e.LogID});
            InsertLogText(c, e.LogID, note.rest);
            return check;
        });
        if (written == db::StampCheck::ChangedElsewhere) return db::SaveOutcome::ChangedElsewhere;
        e.RowVersion += 1;
        if (author == EntryAuthor::TakenOver) {
            e.EnteredBy = user.CurrentConcierge;
            e.Initials = user.CurrentInitials;
        }
        entry = e;
        return db::SaveOutcome::Saved;
    } catch (const DesignMovedOn&) {
        entry.DesignChanged = true;
        return db::SaveOutcome::Failed;
    } catch (const std::exception& e) {
        ShowModuleError(FailedProcedure(e, "UpdateLogBook"), kModDatabase, asProcError(e));
        return db::SaveOutcome::Failed;
    }
}

PlacedNote PlacePartnerLines(const QString& note, const DESpan& block, const PartnerLines& lines) {
    if (lines.set.empty()) return {note, block};
    std::vector<DERow> rows = lines.rows;
    for (DERow& row : rows) row.text.clear();
    const DERead read = ReadDEFromText(note, rows, std::nullopt, block);
    for (size_t i = 0; i < rows.size(); ++i)
        if (read.values[i] != kDamagedData) rows[i].text = read.values[i];
    for (const int row : lines.set)
        if (row >= 0 && size_t(row) < rows.size()) rows[size_t(row)].text = lines.rows[size_t(row)].text;
    PlacedNote placed;
    placed.text = WriteDELines(note, read, rows, &placed.block);
    return placed;
}

bool HoldsBooking(const QString& openTableId) { return openTableId > QLatin1String("0"); }

PartnerOutcomeWrite RecordPartnerOutcome(qint32 logId, const std::optional<QString>& openTableId, std::optional<bool> cancelled,
                                         const QString& initials, const QString& reason, const PartnerLines& laidOut,
                                         const QString& replaces) {
    db::Connection& c = RequireMainConnection();
    return writeTransaction(c, [&]() -> PartnerOutcomeWrite {
        // The rows under the captions the design gives their slots now.
        PartnerLines lines = laidOut;
        if (lines.logTypeId > 0)
            if (const auto captions = HeldDesignCaptions(c, lines.logTypeId))
                for (size_t i = 0; i < lines.rows.size() && i < captions->size(); ++i) {
                    lines.rows[i].caption = (*captions)[i];
                    lines.rows[i].inUse = !(*captions)[i].isEmpty();
                }
        // The row is held to the write: another workstation's save of it at this moment is
        // waited for (SQLite's write lock holds the whole database already), and its stamp,
        // booking and note are the ones this write goes on from.
        const auto row = c.selectOne(c.engine() == db::Engine::PostgreSQL
                                         ? QStringLiteral("SELECT RowVersion, NoteField, OpenTableID, DEBlockStart, DEBlockLength FROM "
                                                          "LogBook WHERE LogID = ? FOR UPDATE")
                                         : QStringLiteral("SELECT RowVersion, NoteField, OpenTableID, DEBlockStart, DEBlockLength FROM "
                                                          "LogBook WHERE LogID = ?"),
                                     {logId});
        if (!row) return {};
        const qint32 before = intOf(*row, "RowVersion");
        // Another desk's booking stays: a new number goes elsewhere, a cancellation is told alone.
        const QString held = textOf(*row, "OpenTableID");
        if (openTableId && HoldsBooking(held) && held != *openTableId && held != replaces) {
            if (openTableId->isEmpty()) addHistory(c, logId, initials, Clock::now(), reason);
            return {PartnerOutcomeWrite::Kind::HoldsAnother, before, held, {}};
        }
        db::Update update("LogBook");
        if (openTableId) update.set("OpenTableID", *openTableId);
        if (cancelled) update.set("Cancelled", *cancelled);
        const QString stored = textOf(*row, "NoteField") + ReadLogText(c, logId, false);
        const DESpan storedBlock = StoredPlace(row->isNull("DEBlockStart") ? -1 : row->int32("DEBlockStart"), intOf(*row, "DEBlockLength"));
        // A number of the partner's kept in a row of the block: another desk's stays as well.
        if (lines.numberRow >= 0 && size_t(lines.numberRow) < lines.rows.size()) {
            const QString inBlock = ReadDEFromText(stored, lines.rows, std::nullopt, storedBlock).values[size_t(lines.numberRow)];
            if (!inBlock.isEmpty() && inBlock != kDamagedData && inBlock != lines.numberAsRead &&
                inBlock != lines.rows[size_t(lines.numberRow)].text)
                return {PartnerOutcomeWrite::Kind::HoldsAnother, before, inBlock, {}};
        }
        const PlacedNote placed = PlacePartnerLines(stored, storedBlock, lines);
        const NoteParts note = SplitNoteText(placed.text);
        if (placed.text != stored) update.set("NoteField", note.first);
        // The block the lines were written into is the desk's from now on.
        if (placed.text != stored || placed.block != storedBlock) {
            const DESpan block = PlaceAsStored(placed.text, placed.block);
            update.set("DEBlockStart", qint64(block.start)).set("DEBlockLength", qint64(block.length()));
        }
        const db::StampCheck written = db::updateIfUnchanged(c, update, "LogID", logId, before);
        if (written == db::StampCheck::RowGone) return {};
        // Held, the row cannot have changed: should it have, nothing is claimed rather than a copy made.
        if (written != db::StampCheck::Written) throw db::recordGoneError();
        if (placed.text != stored) {
            c.execute("DELETE FROM LogText WHERE LogID = ?", {logId});
            InsertLogText(c, logId, note.rest);
        }
        addHistory(c, logId, initials, Clock::now(), reason);
        return {PartnerOutcomeWrite::Kind::Written, before, {}, placed};
    });
}

StoredBooking StoredOpenTableID(qint32 logId) {
    try {
        const auto row = RequireMainConnection().selectOne("SELECT OpenTableID FROM LogBook WHERE LogID = ?", {logId});
        return {true, row.has_value(), row ? textOf(*row, "OpenTableID") : QString()};
    } catch (const std::exception& e) {
        LogErrorBox(QStringLiteral("StoredOpenTableID"), kModDatabase, asProcError(e));
        return {};
    }
}

std::optional<qint32> InsertLogBookWithHistory(LogbookEntry& entry, bool complete, bool cancelled, bool pending, bool onHold,
                                               const UserState& user, const QString& reason) {
    try {
        db::Connection& c = RequireMainConnection();
        return writeTransaction(c, [&] {
            const auto id = InsertLogBook(c, entry, complete, cancelled, pending, onHold, user);
            // Its box has been shown: the history line goes with the row or not at all.
            if (!id || *id <= 0) throw EntryNotStored{};
            addHistory(c, *id, user.CurrentInitials, Clock::now(), reason);
            return id;
        });
    } catch (const EntryNotStored&) {
        return std::nullopt;
    } catch (const std::exception& e) {
        ShowModuleError(FailedProcedure(e, "InsertLogBook"), kModDatabase, asProcError(e));
        return std::nullopt;
    }
}

std::optional<LogbookEntry> GetTheLogEntry(qint32 logId, const QString& whichLog) {
    try {
        db::Connection& c = RequireMainConnection();
        const bool current = isCurrent(whichLog);
        const auto row = c.selectOne(current ? QStringLiteral("SELECT * FROM LogBook WHERE LogID = ?")
                                             : QStringLiteral("SELECT * FROM LogbookArch WHERE LogID = ?"),
                                     {logId});
        if (!row) return std::nullopt;
        LogbookEntry e = entryFrom(*row); // the archive has no current notes: MsgNotes stays ""
        e.NoteText += ReadLogText(c, e.LogID, !current);
        return e;
    } catch (const std::exception& e) {
        ShowModuleError("GetTheLogEntry", kModDatabase, asProcError(e));
        return std::nullopt;
    }
}

QString GetTheLogText(qint32 logId, const QString& whichLog) {
    try {
        return ReadLogText(RequireMainConnection(), logId, !isCurrent(whichLog));
    } catch (const std::exception& e) {
        ShowModuleError("GetTheLogText", kModDatabase, asProcError(e));
        return QString();
    }
}

namespace {

// The rests of the given entries added to `texts`, in batches well under the bound parameters
// either engine takes in one statement; each entry read once. Throws what the reads throw.
void readLogTexts(std::vector<qint32> wanted, const QString& whichLog, QHash<qint32, QString>& texts) {
    constexpr size_t kBatch = 500;
    const QString table = isCurrent(whichLog) ? QStringLiteral("LogText") : QStringLiteral("LogTextArch");
    std::sort(wanted.begin(), wanted.end());
    wanted.erase(std::unique(wanted.begin(), wanted.end()), wanted.end());
    db::Connection& c = RequireMainConnection();
    for (size_t from = 0; from < wanted.size(); from += kBatch) {
        const size_t n = std::min(kBatch, wanted.size() - from);
        db::Params ids(wanted.begin() + qsizetype(from), wanted.begin() + qsizetype(from + n));
        c.forEachValues(QStringLiteral("SELECT LogID, NoteField FROM %1 WHERE LogID IN (%2) ORDER BY LogID, Sequence")
                            .arg(table, db::placeholders(int(n))),
                        ids, [&](const db::RowValues& row) { texts[qint32(row.integer(0))] += row.text(1); });
    }
}

} // namespace

QHash<qint32, QString> GetTheLogTexts(const std::vector<qint32>& logIds, const QString& whichLog) {
    QHash<qint32, QString> texts;
    try {
        readLogTexts(logIds, whichLog, texts);
        return texts;
    } catch (const std::exception& e) {
        ShowModuleError("GetTheLogTexts", kModDatabase, asProcError(e));
        return {};
    }
}

void ForEachLogTextPage(const std::vector<qint32>& logIds, const QString& whichLog, size_t pageSize,
                        const std::function<void(size_t first, const QHash<qint32, QString>& rests)>& page) {
    pageSize = std::max<size_t>(pageSize, 1);
    bool failed = false;
    for (size_t first = 0; first < logIds.size(); first += pageSize) {
        const auto from = logIds.begin() + qsizetype(first);
        const auto to = logIds.begin() + qsizetype(std::min(logIds.size(), first + pageSize));
        QHash<qint32, QString> rests;
        if (!failed) {
            try {
                readLogTexts(std::vector<qint32>(from, to), whichLog, rests);
            } catch (const std::exception& e) {
                ShowModuleError("GetTheLogTexts", kModDatabase, asProcError(e));
                failed = true;
                rests.clear();
            }
        }
        page(first, rests);
    }
}

qint32 DeleteLogbookEntry(qint32 logId, std::optional<qint32> rowVersion) {
    try {
        db::Connection& c = RequireMainConnection();
        return writeTransaction(c, [&]() -> qint32 {
            // The row first, while it still holds the stamp the window read: another desk's
            // save meanwhile leaves it, and everything of it, as it is.
            if (rowVersion && c.execute("DELETE FROM LogBook WHERE LogID = ? AND RowVersion = ?", {logId, *rowVersion}) == 0 &&
                c.scalar("SELECT COUNT(*) FROM LogBook WHERE LogID = ?", {logId}).toInt() > 0)
                return kEntryChangedElsewhere;
            // Messages about the entry; ID 0 would name the plain messages.
            if (logId > 0) {
                c.execute("DELETE FROM MsgText WHERE TimerID IN (SELECT TimerID FROM MsgTimer WHERE LogbookID = ?)",
                          {logId});
                c.execute("DELETE FROM MsgTimer WHERE LogbookID = ?", {logId});
            }
            c.execute("DELETE FROM LogText WHERE LogID = ?", {logId});
            c.execute("DELETE FROM ContactDocs WHERE ContactID = ? AND SourceType = 'L'", {logId});
            c.execute("DELETE FROM LogBook WHERE LogID = ?", {logId});
            return 0;
        });
    } catch (const std::exception& e) {
        return qint32(asProcError(e).number());
    }
}

QString GetConciergeOfEntry(qint32 logId) {
    try {
        const auto row = RequireMainConnection().selectOne("SELECT EnteredBy FROM LogBook WHERE LogID = ?", {logId});
        return row ? row->text("EnteredBy") : QString();
    } catch (const std::exception&) {
        return QString();
    }
}

qint32 CountLogHistory(qint32 logId) {
    return RequireMainConnection()
        .scalar("SELECT COUNT(Initials) FROM LogbookHistory WHERE LogbookID = ?", {logId})
        .toInt();
}

bool LogEntryStored(qint32 logId) {
    try {
        return RequireMainConnection().scalar("SELECT COUNT(*) FROM LogBook WHERE LogID = ?", {logId}).toInt() > 0;
    } catch (const std::exception&) {
        return true;
    }
}

void UpdateWebLogBookName(db::Connection& c, qint32 logId, const UserState& user) {
    try {
        // The rewrite this belongs to moved the change stamp on already.
        db::changedOrGone(c.execute("UPDATE LogBook SET EnteredBy = ?, Initials = ? WHERE LogID = ?",
                                    {user.CurrentConcierge, user.CurrentInitials, logId}));
    } catch (const ProcError& e) {
        throw ProcedureError(QStringLiteral("UpdateWebLogBookName"), e);
    }
}

bool UpdateBulkNotify(qint32 logId) {
    try {
        // A mark an older desk stored longer than the column is cut as a save cuts the box.
        const QString mark = CutToFit(GetOption(opt::BulkPrintNotify), kNotifiedLength);
        // An entry gone from the current logbook (deleted or archived since it was listed) is
        // not marked, and says so.
        return RequireMainConnection().execute("UPDATE LogBook SET Notified = ?, " + db::kMoveChangeStamp + " WHERE LogID = ?",
                                               {mark, logId}) > 0;
    } catch (const std::exception& e) {
        ShowModuleError("UpdateBulkNotify", kModDatabase, asProcError(e));
        return false;
    }
}

QString GetLogbookRecordText(const QString& tableName, const QString& keyColumn, qint32 keyValue) {
    try {
        // The statement names only what the program declares.
        const db::TableDef* table = declaredTable(tableName);
        if (!table) throw itemNotFoundError(tableName);
        const db::ColumnDef* key = table->column(keyColumn);
        if (!key) throw itemNotFoundError(keyColumn);
        const auto row = RequireMainConnection().selectOne(
            QStringLiteral("SELECT * FROM %1 WHERE %2 = ?").arg(table->name, key->name), {keyValue});
        QString text = tableName + QStringLiteral(" Entry\r\n\r\n");
        if (!row) return text + QStringLiteral("No records found");
        const QSqlRecord& record = row->record();
        for (int i = 0; i < record.count(); ++i) {
            const QSqlField field = record.field(i);
            const db::ColumnDef* column = table->column(field.name());
            QString value;
            if (!field.isNull()) {
                value = column && column->type == db::ColType::Bool
                            ? (field.value().toInt() != 0 ? QStringLiteral("True") : QStringLiteral("False"))
                            : field.value().toString();
            }
            text += (column ? column->name : field.name()) + QLatin1Char(':') + value + QStringLiteral("\r\n");
        }
        return text;
    } catch (const std::exception& e) {
        ShowProcedureError("GetLogbookRecordText", kModDatabase, asProcError(e));
        return QString();
    }
}

} // namespace brv
