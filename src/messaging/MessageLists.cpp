/*
 * Selects, pages and deletes the rows of MsgTimer, whose texts lie in MsgText under the same
 * TimerID. The Get and Open functions turn their filter into a db::Where and hand it to list,
 * which reads everything at once, or to pages, which reads in portions; both shape their rows with
 * messageRow. LogbookID carries the state throughout: -1 is read, and a value above 0 is an unread
 * message about that logbook entry. DeleteMessages and PurgeMessages remove rows and texts inside
 * one transaction.
 */
#include "messaging/MessageLists.h"

#include "app/ErrorBoxes.h"
#include "app/MainConnection.h"
#include "messaging/MessageQueue.h"
#include "messaging/MessagingTables.h"
#include "platform/KeysetPages.h"
#include "platform/RowMap.h"
#include "platform/SqliteText.h"
#include "platform/Vb.h"

#include <algorithm>

namespace brv {

namespace {


// TimerID ends both orders so that rows with the same time and name still have one fixed place;
// keyset paging resumes after the last row read and could otherwise skip such ties.
QString orderOf(const QString& sortKey) {
    return sortKey == QLatin1String("Date") ? QStringLiteral("MsgDateTime, ConciergeName, TimerID")
                                            : QStringLiteral("ConciergeName, MsgDateTime, TimerID");
}

void addReadCondition(db::Where& w, bool read) {
    w.add(read ? QStringLiteral("LogbookID = -1") : QStringLiteral("LogbookID <> -1"));
}

// The sender and the copies the sender's group sendings made; never another sender whose
// name merely begins with it.
void addSender(db::Where& w, const QString& name) {
    // The brackets hold the OR together when the read condition is joined on; without them that
    // condition would bind to the second half alone.
    w.add(QStringLiteral("(SentFrom = ? OR SentFrom = ?)"), {name, name + kGroupMark});
}

// Must name each column that listRow maps, and LogbookID, which messageRow reads by itself.
const QString kSelect = QStringLiteral("SELECT TimerID, MsgDateTime, ConciergeName, SentFrom, LogbookID");
const QString kFrom = QStringLiteral(" FROM MsgTimer");

const db::RowMap<MessageListRow, MsgTimerTable>& listRow() {
    static const db::RowMap<MessageListRow, MsgTimerTable> map{
        {"TimerID", &MessageListRow::timerId},
        {"MsgDateTime", &MessageListRow::dueTime},
        {"ConciergeName", &MessageListRow::addressee},
        {"SentFrom", &MessageListRow::sentFrom}};
    return map;
}

// A link of 42 saves the text query and gives the entry line with logbookId 42. A link of -1 with
// a blank text gives logbookId -1; with a text left it gives that text and 0, as a plain message
// does.
MessageListRow messageRow(db::Connection& c, const db::Row& r) {
    MessageListRow row = listRow().read(r);
    const qint32 link = r.int32(QStringLiteral("LogbookID"));
    const QString stored = link > 0 ? QString() : ReadMsgText(c, row.timerId);
    row.text = MessageDisplayText(link, stored);
    row.logbookId = link > 0 ? link : link == -1 && stored.trimmed().isEmpty() ? -1 : 0;
    return row;
}

// The rows are selected first and shaped one by one, each unlinked one with a text query of its
// own, so a failure midway keeps those already added.
std::vector<MessageListRow> list(const QString& procedure, const db::Where& where, const QString& sortKey) {
    std::vector<MessageListRow> rows;
    try {
        db::Connection& c = RequireMainConnection();
        const auto found = c.select(kSelect + kFrom + where.clause() + " ORDER BY " + orderOf(sortKey), where.params());
        for (const auto& r : found) rows.push_back(messageRow(c, r));
    } catch (const std::exception& e) {
        ShowModuleError(procedure, kModDatabase, asProcError(e));
    }
    return rows;
}

std::unique_ptr<MessagePages> pages(const QString& procedure, const db::Where& where, const QString& sortKey) {
    try {
        db::Connection& c = RequireMainConnection();
        // The pages outlive this call. The row reader keeps a reference to the connection, which
        // must last as long as they do, while the procedure name is copied into the error handler.
        return std::make_unique<MessagePages>(
            std::make_unique<db::KeysetPages>(c, db::ListQuery{kSelect, kFrom, where}, db::KeysetOf(c.engine(), orderOf(sortKey))),
            [&c](const db::Row& r, int) { return std::optional<MessageListRow>(messageRow(c, r)); },
            [procedure](const std::exception& e) { ShowModuleError(procedure, kModDatabase, asProcError(e)); });
    } catch (const std::exception& e) {
        ShowModuleError(procedure, kModDatabase, asProcError(e));
        return nullptr;
    }
}

// The conditions of each list.
db::Where allOf(bool read) {
    db::Where w(db::Engine::SQLite);
    addReadCondition(w, read);
    return w;
}
db::Where byName(bool read, qint16 which, const QString& name) {
    db::Where w(db::Engine::SQLite);
    if (which == 1)
        w.equals(QStringLiteral("ConciergeName"), name);
    else
        addSender(w, name);
    addReadCondition(w, read);
    return w;
}
db::Where beforeDate(bool read, const QDate& before) {
    db::Where w(db::Engine::SQLite);
    // Due times compare as text: against "2024/05/02", "2024/05/01 23:59" sorts before, while
    // "2024/05/02 00:00" is longer and sorts after, so the day itself stays out.
    w.add(QStringLiteral("MsgDateTime < ?"), {vb::dateText(before)});
    addReadCondition(w, read);
    return w;
}

} // namespace

// A link wins over any stored text, and a text of blanks counts as none.
QString MessageDisplayText(qint32 logbookId, const QString& text) {
    if (logbookId > 0) return kRefersToEntry + QString::number(logbookId);
    if (!text.trimmed().isEmpty()) return text;
    return logbookId == -1 ? kWasLogbookMessage : kNoMessageRecorded;
}

std::vector<MessageListRow> GetMessagesAll(const QString& sortKey, bool read) {
    return list(QStringLiteral("GetMessagesAll"), allOf(read), sortKey);
}

std::vector<MessageListRow> GetMessagesBy(const QString& sortKey, bool read, qint16 which, const QString& name) {
    return list(QStringLiteral("GetMessagesBy"), byName(read, which, name), sortKey);
}

std::vector<MessageListRow> GetMessagesByDate(const QString& sortKey, bool read, const QDate& before) {
    return list(QStringLiteral("GetMessagesByDate"), beforeDate(read, before), sortKey);
}

std::unique_ptr<MessagePages> OpenMessagesAll(const QString& sortKey, bool read) {
    return pages(QStringLiteral("GetMessagesAll"), allOf(read), sortKey);
}

std::unique_ptr<MessagePages> OpenMessagesBy(const QString& sortKey, bool read, qint16 which, const QString& name) {
    return pages(QStringLiteral("GetMessagesBy"), byName(read, which, name), sortKey);
}

std::unique_ptr<MessagePages> OpenMessagesByDate(const QString& sortKey, bool read, const QDate& before) {
    return pages(QStringLiteral("GetMessagesByDate"), beforeDate(read, before), sortKey);
}

QStringList GetMessagesNames(const QString& which) {
    QStringList names;
    try {
        db::Connection& c = RequireMainConnection();
        const bool to = which == QLatin1String("NameTo");
        const QString column = to ? QStringLiteral("ConciergeName") : QStringLiteral("SentFrom");
        const auto rows = c.select(QStringLiteral("SELECT DISTINCT %1 AS Name FROM MsgTimer WHERE LogbookID <> -1 "
                                                  "ORDER BY %1")
                                       .arg(column));
        for (const auto& r : rows) {
            QString name = r.text(QStringLiteral("Name"));
            // DISTINCT still gives a sender twice, with and without the mark, when both kinds of
            // row exist. Cutting the mark makes the two equal, and the check below keeps the
            // first.
            if (!to && name.endsWith(kGroupMark)) name.chop(kGroupMark.size());
            // One line per name as the filter's statement finds its messages.
            if (std::none_of(names.begin(), names.end(), [&](const QString& n) { return db::EqualIgnoringCase(n, name); }))
                names << name;
        }
    } catch (const std::exception& e) {
        ShowModuleError(QStringLiteral("GetMessagesNames"), kModDatabase, asProcError(e));
    }
    return names;
}

// The mode fixes the conditions before the database is touched. "InactiveStaff" and "All" ignore
// the read argument, and "All" ignores the value too.
long DeleteMessages(const QString& mode, const QString& value, bool read, ProcError* failure) {
    db::Where w(db::Engine::SQLite);
    if (mode == QLatin1String("Date")) {
        w.add(QStringLiteral("MsgDateTime < ?"), {value});
        addReadCondition(w, read);
    } else if (mode == QLatin1String("NameTo")) {
        w.equals(QStringLiteral("ConciergeName"), value);
        addReadCondition(w, read);
    } else if (mode == QLatin1String("NameBy")) {
        addSender(w, value);
        addReadCondition(w, read);
    } else if (mode == QLatin1String("InactiveStaff")) {
        w.equals(QStringLiteral("ConciergeName"), value);
    } else if (mode == QLatin1String("All")) {
        w.add(QStringLiteral("LogbookID = -1"));
    } else {
        // An unknown mode has added no condition, and a DELETE built from it would not be limited
        // to any rows.
        return 0;
    }
    try {
        db::Connection& c = RequireMainConnection();
        db::inTransaction(c, [&] {
            // The messages go first and name the rows they were; the texts of exactly those
            // rows follow. Another desk that changes a message meanwhile (reads or requeues
            // it) changes it before or after this one set, never between two selections.
            std::vector<qint32> gone;
            for (const auto& row : c.select(QStringLiteral("DELETE FROM MsgTimer") + w.clause() +
                                                QStringLiteral(" RETURNING TimerID"),
                                            w.params()))
                gone.push_back(row.int32(QStringLiteral("TimerID")));
            // Engines limit the bound values of one statement, so the IDs go in groups: 1200 of
            // them take three statements, of 500, 500 and 200.
            constexpr size_t kChunk = 500;
            for (size_t at = 0; at < gone.size(); at += kChunk) {
                const size_t n = std::min(kChunk, gone.size() - at);
                db::Params ids;
                for (size_t i = 0; i < n; ++i) ids.push_back(gone[at + i]);
                c.execute(QStringLiteral("DELETE FROM MsgText WHERE TimerID IN (") + db::placeholders(int(n)) +
                              QStringLiteral(")"),
                          ids);
            }
        });
        return 0;
    } catch (const std::exception& e) {
        const ProcError error = asProcError(e);
        if (failure) *failure = error;
        // 0 means success to the caller, so an error without a number becomes -1.
        return error.number() == 0 ? -1 : error.number();
    }
}

// An invalid archive date leaves the day notes alone but still purges the read messages.
void PurgeMessages(const QDate& archiveDate) {
    try {
        db::Connection& c = RequireMainConnection();
        // The day notes are the quick viewer's, purged with the messages once their table is
        // there; the purge is one: refused anywhere, nothing goes.
        const bool dayNotes = archiveDate.isValid() && c.tableExists(QStringLiteral("DayNotes"));
        db::inTransaction(c, [&] {
            // The texts go first because the subquery finds them through the MsgTimer rows; once
            // those are gone it would match nothing and the texts would stay behind.
            c.execute(QStringLiteral("DELETE FROM MsgText WHERE TimerID IN (SELECT TimerID FROM MsgTimer WHERE LogbookID = -1)"));
            c.execute(QStringLiteral("DELETE FROM MsgTimer WHERE LogbookID = -1"));
            if (dayNotes) c.execute(QStringLiteral("DELETE FROM DayNotes WHERE NoteDate < ?"), {vb::dateText(archiveDate)});
        });
    } catch (const std::exception& e) {
        ShowModuleError(QStringLiteral("PurgeMessages"), kModDatabase, asProcError(e));
    }
}

} // namespace brv
