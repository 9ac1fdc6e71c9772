// The text store: long texts of any owner as numbered pieces of at most 255 characters,
// identified by a text type and the owner's ID. Contact texts ("C", "D", "G") live in the
// shared contacts-and-events database while shared contacts are on, event notes ("E")
// while shared events are on; every other text lives in the main database.
#pragma once
#include <QString>
#include <QtGlobal>

namespace brv {

// Appends a text (blanks trimmed; a blank text writes nothing) as pieces 1, 2, 3 ... in one
// transaction. Errors reach the caller.
void InsertEvConText(qint32 owner, const QString& type, const QString& text);
// The whole text: its pieces joined in order; "" when there are none or after an error.
QString GetECT(qint32 owner, const QString& type);
// One piece from the main database; "" when missing or after any error. The caption marker
// "@~~" is returned only when keepMarker is set, otherwise it reads as "".
QString GetECTLine(qint32 owner, const QString& type, qint16 number, bool keepMarker);
// Deletes a text where it lives: in the shared database alone for a shared type, else in the
// main database. 0, or the number of the error that stopped it.
qint32 DeleteECT(qint32 owner, const QString& type);
// The same for a save of several writes: the error reaches the caller whole (its box then says
// in plain words what stopped it).
void RemoveECT(qint32 owner, const QString& type);

// The pieces a text is cut into (after trimming its blanks); no pieces for a blank text.
// A piece ends where a character ends (platform/TextParts.h), never inside one.
QStringList TextPieces(const QString& text);

} // namespace brv
