// The logbook's archive: old entries move from the current tables into the archive tables,
// old archived entries are deleted, and a note added to an archived entry is stored.
#pragma once
#include "logbook/DataEntryLines.h"
#include "platform/Db.h"

#include <QDate>
#include <QString>
#include <QtGlobal>

namespace brv {

// Moves every current entry referring to a day before `before` into the archive, in the
// order of their IDs, each entry in one transaction: its archive row (the apostrophes of
// the guest's names, room and note stored as backquotes), its continuation pieces, and the
// removal of its timed messages, pieces and row. History rows stay under the same ID. An
// entry already in the archive stops the run with an explanation; the entries before it
// stay moved. 0, or the number of the error that stopped it (after its box).
qint32 PurgeLogBook(const QDate& before);

// What a run of the archive did on a connection: the entries it moved, and the entry found in
// both logbooks that stopped it (0 when it ran to its end).
struct ArchiveRun {
    int moved = 0;
    qint32 inBoth = 0;
};
// The archive's run on the connection, without a box; raises a database error. Each entry is
// taken under its row's lock, so that of two desks archiving the same entries at once each
// entry moves once: an entry the other desk moved meanwhile is passed over.
ArchiveRun ArchiveLogbookEntries(db::Connection& c, const QDate& before);

// Deletes the archived entries referring to a day before `before`, and every archived
// continuation piece left without an archived entry, in one transaction. 0, or the number
// of the error (after its box).
qint32 PurgeArchive(const QDate& before);
// The same on the connection, without a box; raises a database error.
void DeleteArchivedEntries(db::Connection& c, const QDate& before);

// Stores the note of an archived entry (the whole note, as the entry window shows it after
// adding a note): the first part in the entry's row; a note longer than one part replaces
// the entry's continuation pieces, a shorter one leaves them. One transaction: a failure
// stores nothing of it. 0, or the number of the error (after its box); an ID that is not
// in the archive is an error.
qint32 UpdateArchiveText(qint32 logId, const QString& note);
// The same for the entry window, only while the entry still holds the change stamp it was
// read with (rowVersion, moved on when the note is stored): a note added at another desk
// since is never overwritten (ChangedElsewhere, no box); with it, where the panel's block stands
// in the note (`block`, not known where the window knows none). Failed after the box.
db::SaveResult UpdateArchiveText(qint32 logId, const QString& note, const DESpan& block, qint32& rowVersion);

} // namespace brv
