/*
 * Moves old logbook entries from the current tables to the archive tables, deletes old archived
 * ones and rewrites an archived entry's note. The inner functions work on a given connection and
 * raise their errors; the outer ones fetch the main connection, show a box and return a number or
 * a save outcome. A move runs in one transaction per entry, so a stopped run keeps what it
 * finished, while a deletion or a note is one transaction as a whole. Both ways of storing a note
 * meet in one helper, which differs by whether a change stamp is passed.
 */
#include "logbook/LogbookArchive.h"

#include "logbook/LogbookNotes.h"

#include "app/ErrorBoxes.h"
#include "app/MainConnection.h"
#include "app/TextRules.h"
#include "platform/UiService.h"
#include "platform/Vb.h"

#include <QStringList>
#include <algorithm>
#include <vector>

namespace brv {

namespace {


// The columns of an archive row, in the order the archive has always written them.
const QStringList& archiveColumns() {
    // One list feeds both the INSERT's columns and its SELECT, so the two cannot drift out of
    // step. A column added here must exist under the same name in LogBook and LogbookArch.
    static const QStringList columns{
        "LogID",       "ProfileID",  "ContactID", "GroupID",     "GuestID",   "OpenTableID",   "LastName",    "FirstName",
        "RoomNumber",  "EntryType",  "Notified",  "ReferDate",   "ReferTime", "ArrivalDate",   "DepartureDate",
        "UpdatedDate", "EnteredBy",  "Initials",  "EntryDate",   "EntryTime", "Complete",      "Cancelled",   "Restricted",
        "OnHold",      "Pending",    "NoteField", "EncCC",       "WebResID",  "WebDNP",    "DEBlockStart", "DEBlockLength"};
    return columns;
}

// What the archive row takes of each column: numbers and flags as they stand, a missing text
// as the empty text, and the guest's names, room and note with backquotes for apostrophes.
QString archivedValue(const QString& column) {
    // A new numeric or flag column belongs in this list too; otherwise it falls to the last line,
    // which would pair it with an empty text in COALESCE.
    static const QStringList asNumbers{"LogID",  "ProfileID", "ContactID",    "GroupID",      "Complete", "Cancelled",
                                       "Restricted", "OnHold", "Pending", "DEBlockStart", "DEBlockLength"};
    // In the SQL below, '''' is a literal holding one apostrophe: the last name O'Brien is
    // archived as O`Brien, and a Null room as the empty text.
    static const QStringList backquoted{"LastName", "FirstName", "RoomNumber", "NoteField"};
    if (asNumbers.contains(column)) return column;
    if (backquoted.contains(column)) return QStringLiteral("REPLACE(COALESCE(%1, ''), '''', '`')").arg(column);
    return QStringLiteral("COALESCE(%1, '')").arg(column);
}

QString archiveRowSql() {
    QStringList values;
    for (const QString& column : archiveColumns()) values << archivedValue(column);
    return QStringLiteral("INSERT INTO LogbookArch (%1) SELECT %2 FROM LogBook WHERE LogID = ?")
        .arg(archiveColumns().join(QStringLiteral(", ")), values.join(QStringLiteral(", ")));
}

// Moves the entry inside the caller's transaction; false when it is no longer current. The
// entry's row is locked first (SQLite's immediate transaction locks the whole file), so of two
// desks archiving it at once the second waits for the first and then finds it gone, where
// it would otherwise copy the row it still saw and meet the first desk's archive row.
bool moveToArchive(db::Connection& c, qint32 id) {
    // Built once, as the statement depends on nothing but the fixed column list; the ID is bound
    // at each run.
    static const QString archiveRow = archiveRowSql();
    const QString lock = c.engine() == db::Engine::PostgreSQL ? QStringLiteral(" FOR UPDATE") : QString();
    if (!c.selectOne(QStringLiteral("SELECT LogID FROM LogBook WHERE LogID = ?") + lock, {id})) return false;
    // Both copies come before the deletes, since they read the rows that the deletes remove. An
    // entry already archived fails here on its duplicate key, before anything of it has been
    // removed.
    c.execute(archiveRow, {id});
    c.execute(QStringLiteral("INSERT INTO LogTextArch (LogID, Sequence, NoteField) "
                             "SELECT LogID, Sequence, REPLACE(COALESCE(NoteField, ''), '''', '`') FROM LogText WHERE LogID = ?"),
              {id});
    c.execute(QStringLiteral("DELETE FROM MsgTimer WHERE LogbookID = ?"), {id});
    c.execute(QStringLiteral("DELETE FROM LogText WHERE LogID = ?"), {id});
    c.execute(QStringLiteral("DELETE FROM LogBook WHERE LogID = ?"), {id});
    return true;
}

QString inBothText(qint32 id) {
    const QString n = QString::number(id);
    return "The Logbook ID: " + n + " exists in both the Current and the Archive file.  " +
           "Please launch The Brevane look at both entries (Current and Archive) for this LogbookID (" + n + ")." +
           "\n\nIf they are the same entry, delete the CURRENT Logbook entry with the Logbook ID = " + n +
           " and restart the Purge.\n\nIf they are the NOT same entry, PRINT the CURRENT Logbook entry so you may "
           "ENTER it AGAIN, then DELETE the CURRENT Logbook Entry with the Logbook ID = " +
           n + " and restart the Purge.\n\nThank you.";
}

} // namespace

// The comparison is strict: an entry referring to the day `before` itself stays current, as does
// one with a Null date.
ArchiveRun ArchiveLogbookEntries(db::Connection& c, const QDate& before) {
    ArchiveRun run;
    // The IDs are collected first, so the moves don't delete from a table still being read. The
    // list can therefore be out of date by the time an ID is reached, which moveToArchive answers
    // with false.
    std::vector<qint32> ids;
    for (const auto& row : c.select(QStringLiteral("SELECT LogID FROM LogBook WHERE ReferDate < ? ORDER BY LogID"),
                                    {vb::dateText(before)}))
        ids.push_back(row.int32(QStringLiteral("LogID")));
    for (const qint32 id : ids) {
        bool moved = false;
        try {
            moved = db::inTransaction(c, [&] { return moveToArchive(c, id); });
        } catch (const std::exception& e) {
            // Only a duplicate key is turned into a result; any other error goes on to the caller,
            // and the counts of this run are lost with it.
            if (!db::isDuplicateKey(asProcError(e))) throw;
            run.inBoth = id;
            return run;
        }
        // An entry that was gone when its turn came is not counted, so `moved` can be smaller than
        // the number of IDs found.
        if (moved) ++run.moved;
    }
    return run;
}

qint32 PurgeLogBook(const QDate& before) {
    try {
        const ArchiveRun run = ArchiveLogbookEntries(RequireMainConnection(), before);
        if (run.inBoth == 0) return 0;
        Ui().msgBox(inBothText(run.inBoth));
        // No exception reaches this point, because the run has already turned the duplicate key
        // into inBoth. Its number is returned all the same, so that the caller sees a purge that
        // stopped as a failure.
        return qint32(vberr::DuplicateKey);
    } catch (const std::exception& e) {
        const ProcError error = asProcError(e);
        ShowModuleError(QStringLiteral("PurgeLogBook"), kModDatabase, error);
        return qint32(error.number());
    }
}

void DeleteArchivedEntries(db::Connection& c, const QDate& before) {
    db::inTransaction(c, [&] {
        c.execute(QStringLiteral("DELETE FROM LogbookArch WHERE ReferDate < ?"), {vb::dateText(before)});
        // Must follow the delete above: it finds pieces by their missing archive row, so in the
        // other order the pieces of the entries just deleted would stay behind.
        c.execute(QStringLiteral("DELETE FROM LogTextArch WHERE NOT EXISTS "
                                 "(SELECT 1 FROM LogbookArch a WHERE a.LogID = LogTextArch.LogID)"));
    });
}

qint32 PurgeArchive(const QDate& before) {
    try {
        DeleteArchivedEntries(RequireMainConnection(), before);
        return 0;
    } catch (const std::exception& e) {
        const ProcError error = asProcError(e);
        ShowModuleError(QStringLiteral("PurgeArchive"), kModDatabase, error);
        return qint32(error.number());
    }
}

namespace {

// The note written in one transaction; with a stamp, only while the entry still holds it, and
// with the place of its block.
db::StampCheck writeArchiveText(db::Connection& c, qint32 logId, const QString& note, const qint32* rowVersion,
                                const DESpan& block = {}) {
    const QString trimmed = TrimBlanks(note);
    // The split works on the trimmed note, so the block's place has to be counted in that text as
    // well.
    const NoteParts parts = SplitNoteText(trimmed);
    // The blanks trimmed in front move the block back.
    const qsizetype front = trimmed.isEmpty() ? 0 : note.indexOf(trimmed.front());
    // The first character left after trimming shows how many blanks went. With two blanks in
    // front, a block from 5 to 9 moves to 3 to 7; a block that began within those blanks becomes
    // unknown.
    const DESpan moved = block.known() && block.start >= front ? DESpan{block.start - front, block.end - front} : DESpan{};
    // A block reaching past the trimmed text, as when blanks at the end were cut from it, is also
    // stored as unknown.
    const DESpan stored = PlaceAsStored(trimmed, moved.end <= trimmed.size() ? moved : DESpan{});
    return db::inTransaction(c, [&] {
        db::StampCheck check = db::StampCheck::Written;
        if (rowVersion) {
            check = db::updateIfUnchanged(c,
                                          db::Update(QStringLiteral("LogbookArch"))
                                              .set(QStringLiteral("NoteField"), parts.first)
                                              .set(QStringLiteral("DEBlockStart"), qint64(stored.start))
                                              .set(QStringLiteral("DEBlockLength"), qint64(stored.length())),
                                          QStringLiteral("LogID"), logId, *rowVersion);
        } else if (c.execute(QStringLiteral("UPDATE LogbookArch SET NoteField = ?, ") + db::kMoveChangeStamp +
                                 QStringLiteral(" WHERE LogID = ?"),
                             {parts.first, logId}) == 0) {
            // No row updated means no archived entry has this ID; without a stamp there is no
            // other reason to tell apart.
            check = db::StampCheck::RowGone;
        }
        // Thrown inside the transaction, so both callers meet a missing entry in their catch, as
        // an error with a box.
        if (check == db::StampCheck::RowGone) throw db::recordGoneError();
        // On a changed stamp the function leaves before the continuation pieces are touched, so
        // the other desk's note stays whole.
        if (check != db::StampCheck::Written || parts.rest.isEmpty()) return check;
        // The old pieces go first, so none of a longer earlier note is left among the new ones.
        c.execute(QStringLiteral("DELETE FROM LogTextArch WHERE LogID = ?"), {logId});
        InsertLogTextA(c, logId, parts.rest);
        return check;
    });
}

} // namespace

// The null stamp makes this the unconditional write: it replaces the note whatever another desk
// has stored since.
qint32 UpdateArchiveText(qint32 logId, const QString& note) {
    try {
        writeArchiveText(RequireMainConnection(), logId, note, nullptr);
        return 0;
    } catch (const std::exception& e) {
        const ProcError error = asProcError(e);
        ShowModuleError(FailedProcedure(e, QStringLiteral("UpdateArchiveText")), kModDatabase, error);
        return qint32(error.number());
    }
}

db::SaveResult UpdateArchiveText(qint32 logId, const QString& note, const DESpan& block, qint32& rowVersion) {
    try {
        // Only a changed stamp needs testing here: a missing row has been thrown and ends as
        // Failed.
        if (writeArchiveText(RequireMainConnection(), logId, note, &rowVersion, block) == db::StampCheck::ChangedElsewhere)
            return db::SaveOutcome::ChangedElsewhere;
        // Keeps the caller's stamp level with the row, so that a second save from the same window
        // isn't taken for another desk's change: read as 7, it is 8 after this save. On the other
        // outcomes it stays as it was.
        ++rowVersion;
        return db::SaveOutcome::Saved;
    } catch (const std::exception& e) {
        ShowModuleError(FailedProcedure(e, QStringLiteral("UpdateArchiveText")), kModDatabase, asProcError(e));
        return db::SaveOutcome::Failed;
    }
}

} // namespace brv
