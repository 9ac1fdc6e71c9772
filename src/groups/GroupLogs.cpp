/*
 * Keeps the entry templates of groups and turns them into logbook entries. A template's text lies
 * in the six columns LogData1 to LogData6: logColumns and CarryGroupLogTexts cut it up with
 * GroupLogPieces, and joined puts it together again on reading. The functions that read, insert,
 * update or delete templates for the windows report an exception through failed and answer nullopt
 * or false, whereas CarryGroupLogTexts and GroupLogCsvLines let it through to their caller.
 * CreateGroupLogEntries copies a group's templates into LogBook in one transaction, and
 * GroupLogCsvLines later lists the group's entries from there.
 */
#include "groups/GroupLogs.h"

#include "app/ErrorBoxes.h"
#include "app/TextRules.h"
#include "app/MainConnection.h"
#include "groups/GroupStore.h"
#include "groups/GroupTables.h"
#include "app/UserState.h"
#include "logbook/CategoryLookups.h"
#include "logbook/LogbookNotes.h"
#include "platform/Clock.h"
#include "platform/Characters.h"
#include "platform/RowMap.h"
#include "platform/TextParts.h"
#include "platform/Vb.h"
#include "profiles/ProfileIndicators.h"

namespace brv {

namespace {

// A text as stored: never Null.
QString stored(const QString& s) { return NotNullText(s); }

// UpdateGroupLog and DeleteGroupLog return this result as their own; the other callers ignore it
// and return their own failure value.
bool failed(const char* procedure, const std::exception& e) { return GroupProcedureFailed(procedure, e); }

// The pieces are put together in column order with nothing between them, and a Null piece adds
// nothing. The row must hold all six columns, so its query has to select them.
QString joined(const db::Row& r) {
    QString text;
    for (int i = 1; i <= 6; ++i) {
        const QString column = QStringLiteral("LogData%1").arg(i);
        if (!r.isNull(column)) text += r.text(column);
    }
    return text;
}

// The template's own columns; its text is read from and written to its six pieces beside.
const db::RowMap<GroupLogValue, GroupLogTable>& logRow() {
    using L = GroupLogValue;
    // Built on the first call and shared afterwards. The two keys are read but not written, which
    // is why InsertGroupLog adds GroupID itself and an update leaves a template in its group.
    static const db::RowMap<GroupLogValue, GroupLogTable> map{
        {"GroupLogID", &L::id, db::ReadOnly},
        {"GroupID", &L::groupId, db::ReadOnly},
        {"LogName", &L::name, db::NotNull},
        {"EntryType", &L::entryType, db::NotNull},
        {"ReferDate", &L::referDate},
        {"ReferTime", &L::referTime, db::NotNull}};
    return map;
}

// Needs a row from SELECT *, since it reads the mapped columns and the six pieces. GetGroupLogs
// selects just two columns and therefore does not use it.
GroupLogValue logFrom(const db::Row& r) {
    GroupLogValue v = logRow().read(r);
    v.text = joined(r);
    return v;
}

db::ColumnValues logColumns(const GroupLogValue& v) {
    // Checked before the text is cut, so a text that is too long is refused whole and not stored
    // shortened. InsertGroupLog and UpdateGroupLog call this inside their try, so the user sees
    // the message and nothing is written.
    if (CharacterCount(v.text) > kGroupLogTextLimit)
        throw ProcError(5, QStringLiteral("The Data Entry Panel may hold at most 1500 characters."));
    db::ColumnValues values = logRow().values(v);
    const auto pieces = GroupLogPieces(v.text);
    // All six columns are written, the empty ones too; otherwise a shortened text would keep the
    // tail of the old one in its later columns. Piece 0 goes to LogData1 and piece 5 to LogData6.
    for (int i = 0; i < 6; ++i) values.push_back({QStringLiteral("LogData%1").arg(i + 1), stored(pieces[size_t(i)])});
    return values;
}
} // namespace

std::array<QString, 6> GroupLogPieces(const QString& text) {
    // Six equal limits, one per column. The copy below has no bounds check and relies on getting
    // no more parts than limits; pieces that receive no part stay empty.
    const std::vector<QString> parts = SplitToFit(text, std::vector<qsizetype>(6, kGroupLogPiece));
    std::array<QString, 6> pieces;
    std::copy(parts.begin(), parts.end(), pieces.begin());
    return pieces;
}

QStringList CarryGroupLogTexts(db::Connection& c, const QString& categoryName,
                               const std::function<QString(const QString&)>& rewrite) {
    // Changes are collected while reading and written afterwards. No transaction is opened here,
    // so whether the updates stand or fall together is up to the caller.
    std::vector<std::pair<qint32, QString>> changed;
    QStringList untold;
    for (const db::Row& r : c.select(QStringLiteral("SELECT * FROM GroupLog WHERE EntryType = ?"), {categoryName})) {
        const QString text = joined(r);
        const QString now = rewrite(text);
        // A text that the rewrite leaves alone costs no update and gives no message.
        if (now == text) continue;
        if (CharacterCount(now) <= kGroupLogTextLimit) {
            changed.emplace_back(r.int32("GroupLogID"), now);
            continue;
        }
        // A text that would become too long is left as stored and named in the returned list,
        // while the other templates are still changed. The group's name is looked up only for this
        // message.
        const auto group = c.scalar(QStringLiteral("SELECT GroupName FROM GroupName WHERE GroupID = ?"), {r.int32("GroupID")});
        untold << QStringLiteral("The entry set \"%1\" of the group \"%2\" keeps the fields' old names: with the new ones its "
                                 "text would be longer than the %3 characters a set can hold. Please shorten it and choose "
                                 "its fields again.")
                      .arg(r.text("LogName"), group.toString())
                      .arg(kGroupLogTextLimit);
    }
    for (const auto& [id, text] : changed) {
        const auto pieces = GroupLogPieces(text);
        db::ColumnValues values;
        // As in logColumns, each of the six columns is set, so a text that became shorter leaves
        // no old piece behind.
        for (int i = 0; i < 6; ++i) values.push_back({QStringLiteral("LogData%1").arg(i + 1), stored(pieces[size_t(i)])});
        db::Update update(QStringLiteral("GroupLog"));
        for (const auto& [column, value] : values) update.set(column, value);
        // Only the text columns are set; the template's name, category, date and time stay as they
        // are.
        c.execute(update.where(db::Where(c.engine()).equals(QStringLiteral("GroupLogID"), id)));
    }
    return untold;
}

// An empty list means the group has no templates, while nullopt means the read failed and has been
// reported. Templates with the same name are ordered by their number, so the list keeps its order
// between calls.
std::optional<std::vector<std::pair<qint32, QString>>> GetGroupLogs(qint32 groupId) {
    std::vector<std::pair<qint32, QString>> rows;
    try {
        for (const db::Row& r : RequireMainConnection().select(
                 QStringLiteral("SELECT GroupLogID, LogName FROM GroupLog WHERE GroupID = ? ORDER BY LogName, GroupLogID"), {groupId}))
            rows.emplace_back(r.int32("GroupLogID"), r.text("LogName"));
        return rows;
    } catch (const std::exception& e) {
        failed("GetGroupLogs", e);
        return std::nullopt;
    }
}

std::optional<GroupLogValue> GetGroupLog(qint32 groupLogId) {
    try {
        const auto row =
            RequireMainConnection().selectOne(QStringLiteral("SELECT * FROM GroupLog WHERE GroupLogID = ?"), {groupLogId});
        // A template that is gone is thrown as an error inside the try, so it is reported and
        // answered with nullopt just like a failed read.
        if (!row) throw noCurrentRecordError();
        return logFrom(*row);
    } catch (const std::exception& e) {
        failed("GetGroupLog", e);
        return std::nullopt;
    }
}

// Gives the whole templates, ordered by refer date and time, and PrintGroupItinerary prints them
// in this order. If one row fails, the rows read before it are dropped and the answer is nullopt.
std::optional<std::vector<GroupLogValue>> GetGroupLogsI(qint32 groupId) {
    std::vector<GroupLogValue> rows;
    try {
        for (const db::Row& r : RequireMainConnection().select(
                 QStringLiteral("SELECT * FROM GroupLog WHERE GroupID = ? ORDER BY ReferDate, ReferTime, GroupLogID"), {groupId}))
            rows.push_back(logFrom(r));
        return rows;
    } catch (const std::exception& e) {
        failed("GetGroupLogsI", e);
        return std::nullopt;
    }
}

std::optional<qint32> InsertGroupLog(const GroupLogValue& log) {
    try {
        // GroupID comes from the value here because logColumns leaves it out. log.id is not used:
        // the new row's key is returned instead.
        db::ColumnValues values = {{"GroupID", log.groupId}};
        for (const auto& v : logColumns(log)) values.push_back(v);
        return qint32(RequireMainConnection().insert(QStringLiteral("GroupLog"), QStringLiteral("GroupLogID"), values));
    } catch (const std::exception& e) {
        failed("InsertGroupLog", e);
        return std::nullopt;
    }
}

bool UpdateGroupLog(const GroupLogValue& log) {
    try {
        // The row is found by log.id alone; log.groupId has no effect here. A text over the limit
        // throws while the columns are built, before the update is called.
        UpdateGroupRow(QStringLiteral("GroupLog"), QStringLiteral("GroupLogID"), log.id, logColumns(log));
        return true;
    } catch (const std::exception& e) {
        return failed("UpdateGroupLog", e);
    }
}

bool DeleteGroupLog(qint32 groupLogId) {
    try {
        DeleteGroupRow(QStringLiteral("GroupLog"), QStringLiteral("GroupLogID"), groupLogId);
        return true;
    } catch (const std::exception& e) {
        return failed("DeleteGroupLog", e);
    }
}

qint32 CountGroupLogs(qint32 groupId) {
    try {
        return RequireMainConnection()
            .scalar(QStringLiteral("SELECT COUNT(GroupLogID) FROM GroupLog WHERE GroupID = ?"), {groupId})
            .toInt();
    } catch (const std::exception&) {
        // A failed count shows no box and gives 0, so 0 does not prove that the group has no
        // templates.
        return 0;
    }
}

GroupLogRunResult CreateGroupLogEntries(const GroupLogRunRequest& request, const UserState& user) {
    // One stamp for the whole run: every entry carries the same date, time and mark.
    const QDateTime now = Clock::now();
    const QString entryDate = vb::dateText(now.date());
    const QString entryTime = vb::timeText(now.time());
    // With the initials AB the mark reads "(AB", then the date, the time and the closing bracket.
    // Its leading blank parts it from the template's text.
    const QString mark = QStringLiteral(" (") + user.CurrentInitials + QLatin1Char(' ') + entryDate + QLatin1Char(' ') +
                         entryTime + QLatin1Char(')');
    // The indicator may hold a remark behind its date: only its first ten characters count.
    const QDate arrivalDay = vb::parseDateText(request.arrivalDate.left(10));
    // An arrival of "05/01/2024 late" has been cut to "05/01/2024" above. One that still cannot be
    // read is stored as an empty text, and the run goes on.
    const QString arrival = arrivalDay.isValid() ? vb::dateText(arrivalDay) : QStringLiteral("");
    try {
        db::Connection& c = RequireMainConnection();
        const QString guestId = GetProfileIndicator(request.profileId, QStringLiteral("GuestID"));
        // The entries, their further note text and the profile's link belong to one transaction,
        // so an exception at the last template leaves none of the earlier entries behind.
        const int made = db::inTransaction(c, [&] {
            int count = 0;
            for (const db::Row& r : c.select(QStringLiteral("SELECT * FROM GroupLog WHERE GroupID = ? ORDER BY LogName, GroupLogID"),
                                             {request.groupId})) {
                const GroupLogValue t = logFrom(r);
                // The mark is added before the split, so it ends the whole note; when the note is
                // too long for the entry itself, the mark lies in the rest.
                const NoteParts note = SplitNoteText(t.text + mark);
                // The template's text is the panel's block, which leads the entry's note.
                const DESpan block = PlaceAsStored(t.text + mark, {0, t.text.size()});
                // The block covers the template's text without the mark: a text of 120 characters
                // passes 0 and 120 to PlaceAsStored, whatever the mark's length. The entry starts
                // not on hold, complete, cancelled or pending, and the returned key is what ties
                // the rest of the note to it.
                const qint64 logId = c.insert(
                    QStringLiteral("LogBook"), QStringLiteral("LogID"),
                    {{"GuestID", stored(guestId)},
                     {"FirstName", stored(request.firstName)},
                     {"LastName", stored(request.lastName)},
                     {"ProfileID", request.profileId},
                     {"GroupID", request.groupId},
                     {"OnHold", 0},
                     {"EntryType", stored(t.entryType)},
                     {"ReferDate", r.text("ReferDate")},
                     {"ReferTime", stored(t.referTime)},
                     {"ArrivalDate", arrival},
                     {"EnteredBy", stored(user.CurrentConcierge)},
                     {"Initials", stored(user.CurrentInitials)},
                     {"EntryDate", entryDate},
                     {"EntryTime", entryTime},
                     {"Restricted", GetLogTypeRestricted(t.entryType) ? 1 : 0},
                     {"Complete", 0},
                     {"Cancelled", 0},
                     {"Pending", 0},
                     {"NoteField", stored(note.first)},
                     {"DEBlockStart", qint64(block.start)},
                     {"DEBlockLength", qint64(block.length())}});
                // The rest goes under the entry just made, never under one found by its values.
                if (!note.rest.isEmpty()) InsertLogText(c, qint32(logId), note.rest);
                ++count;
            }
            // The profile's link goes with its entries: without it the run would stay offered
            // and a second one double them.
            InsertProfileGL(c, request.profileId, request.groupId, now.date());
            return count;
        });
        // A group without templates also ends here, with 0 made, its link written and both flags
        // true. A failure gives 0 with both flags false, so the flags tell the two apart.
        return {made, true, true};
    } catch (const std::exception& e) {
        failed("CreateGroupLogEntries", e);
        return {0, false, false};
    }
}

std::vector<QStringList> GroupLogCsvLines(qint32 groupId, const QString& groupName, const QDate& arrival,
                                          const QDate& departure) {
    std::vector<QStringList> lines;
    // Each line has seven cells, and the empty third one here keeps this line as wide as the
    // headings and entries. A date that is not valid leaves its cell empty.
    lines.push_back({QStringLiteral("Group Name:"), groupName, QString(), QStringLiteral("Arriving:"),
                     arrival.isValid() ? vb::dateText(arrival) : QString(), QStringLiteral("Departing:"),
                     departure.isValid() ? vb::dateText(departure) : QString()});
    // These headings must stay in the order of the cells added for each entry below.
    lines.push_back({QStringLiteral("First Name"), QStringLiteral("Last Name"), QStringLiteral("Room Number"),
                     QStringLiteral("Category"), QStringLiteral("Notify"), QStringLiteral("Refer Date"), QStringLiteral("Who")});
    // Reads the entries in LogBook, not the templates, and filters by group alone, so cancelled
    // entries are listed too. LogID settles the order of entries that are equal in the other
    // columns.
    for (const db::Row& r : RequireMainConnection().select(
             QStringLiteral("SELECT FirstName, LastName, RoomNumber, EntryType, Notified, ReferDate, EnteredBy FROM LogBook "
                            "WHERE GroupID = ? ORDER BY ReferDate, ReferTime, LastName, FirstName, LogID"),
             {groupId})) {
        // A readable date is written in the same form as the dates in the first line; other text
        // goes out as stored, so nothing is lost.
        const QDate refer = vb::parseDateText(r.text("ReferDate"));
        lines.push_back({r.text("FirstName"), r.text("LastName"), r.text("RoomNumber"), r.text("EntryType"), r.text("Notified"),
                         refer.isValid() ? vb::dateText(refer) : r.text("ReferDate"), r.text("EnteredBy")});
    }
    // A group without entries still gives the two heading lines.
    return lines;
}

} // namespace brv
