// An entry's note text in the tables: its first part in the entry row's NoteField, the rest
// as numbered pieces in LogText (current entries) or LogTextArch (archived entries). Every
// writer of note texts cuts them the same way, so that the pieces are those the desk has
// always stored: the lengths are counted with each apostrophe twice (the text as a quoted
// literal), a piece never ends on half of such a pair, and no piece holds more than 255
// characters once stored.
#pragma once
#include "logbook/DataEntryLines.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace brv {

namespace db {
class Connection;
}

// The longest stored piece, and the longest first part.
constexpr int kNotePieceLength = 255;

struct NoteParts {
    QString first; // the entry row's NoteField
    QString rest;  // what the text rows hold, joined; "" when none
};

// A note text cut for storing. A text that, with its blanks trimmed, fits the first part is
// stored trimmed and whole there; a longer one keeps its blanks, fills the first part and
// leaves the rest to the text rows. A text of blanks alone stores as the empty text.
NoteParts SplitNoteText(const QString& note);

// Where a place in a note (the panel's block) stands in the note as SplitNoteText stores it: a note
// stored whole in its first part loses its outer blanks, so the place moves back by the blanks in
// front of it; a place the blanks cut into is not known.
DESpan PlaceAsStored(const QString& note, const DESpan& place);

// The rest of a note cut into the pieces of the text rows (Sequence 1, 2, 3 ...). An empty
// text gives none.
QStringList NoteTextPieces(const QString& rest);

// Writes the rest of a note as the text rows of the entry: LogText, or LogTextArch for an
// archived entry. Errors reach the caller, whose transaction they spoil, as a ProcedureError
// naming "InsertLogText" or "InsertLogTextA" for the caller's box.
void InsertLogText(db::Connection& c, qint32 logId, const QString& rest);
void InsertLogTextA(db::Connection& c, qint32 logId, const QString& rest);

// The text rows of an entry (LogText, or LogTextArch for an archived one) joined in Sequence
// order; "" when there are none. Errors reach the caller.
QString ReadLogText(db::Connection& c, qint32 logId, bool archive);

// Removes the text rows of a current entry: 0, or the number of the error that stopped it
// (nothing is shown).
qint32 DeleteLogText(qint32 logId);

} // namespace brv
