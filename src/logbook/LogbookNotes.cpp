#include "logbook/LogbookNotes.h"

#include "app/ErrorBoxes.h"
#include "app/MainConnection.h"
#include "app/TextRules.h"
#include "platform/Characters.h"
#include "platform/Db.h"
#include "platform/TextParts.h"

#include <algorithm>

namespace brv {

namespace {

// A character's weight in a piece, as a quoted literal counts it: an apostrophe counts twice.
int literalWeight(char32_t c) { return c == U'\'' ? 2 : 1; }

// The length of a text as a quoted literal.
qsizetype literalLength(const QString& text) { return CharacterCount(text) + text.count(QLatin1Char('\'')); }

// The pieces go in one statement of many rows (a very long note in a few): one exchange with
// the server instead of one per piece. A failure names the writer of the rows, whose box the
// caller's boundary shows.
void insertPieces(db::Connection& c, const QString& procedure, const QString& table, qint32 logId, const QString& rest) {
    constexpr int kRowsPerStatement = 200;
    const QStringList pieces = NoteTextPieces(rest);
    try {
        for (int from = 0; from < pieces.size(); from += kRowsPerStatement) {
            const int rows = std::min(kRowsPerStatement, int(pieces.size()) - from);
            QStringList marks;
            db::Params values;
            values.reserve(size_t(rows) * 3);
            for (int i = from; i < from + rows; ++i) {
                marks << QStringLiteral("(?, ?, ?)");
                values.insert(values.end(), {logId, i + 1, pieces[i]});
            }
            c.execute(QStringLiteral("INSERT INTO %1 (LogID, Sequence, NoteField) VALUES ").arg(table) +
                          marks.join(QStringLiteral(", ")),
                      values);
        }
    } catch (const std::exception& e) {
        throw ProcedureError(procedure, asProcError(e));
    }
}

} // namespace

NoteParts SplitNoteText(const QString& note) {
    const QString trimmed = TrimBlanks(note);
    if (literalLength(trimmed) <= kNotePieceLength) return {trimmed, QString()};
    // As many characters as fit 255 literal ones; an apostrophe that would only half fit
    // starts the rest.
    const QString first = PiecesToFit(note, kNotePieceLength, literalWeight).value(0);
    return {first, note.mid(first.size())};
}

DESpan PlaceAsStored(const QString& note, const DESpan& place) {
    if (!place.known()) return {};
    const NoteParts parts = SplitNoteText(note);
    if (!parts.rest.isEmpty() || parts.first.size() == note.size()) return place;
    qsizetype front = 0;
    while (front < note.size() && note.at(front) == QLatin1Char(' ')) ++front;
    const DESpan stored{place.start - front, place.end - front};
    if (stored.start < 0 || stored.end > parts.first.size()) return {};
    return stored;
}

QStringList NoteTextPieces(const QString& rest) {
    return PiecesToFit(rest, kNotePieceLength, literalWeight);
}

void InsertLogText(db::Connection& c, qint32 logId, const QString& rest) {
    insertPieces(c, QStringLiteral("InsertLogText"), QStringLiteral("LogText"), logId, rest);
}

void InsertLogTextA(db::Connection& c, qint32 logId, const QString& rest) {
    insertPieces(c, QStringLiteral("InsertLogTextA"), QStringLiteral("LogTextArch"), logId, rest);
}

QString ReadLogText(db::Connection& c, qint32 logId, bool archive) {
    const QString sql = archive ? QStringLiteral("SELECT NoteField FROM LogTextArch WHERE LogID = ? ORDER BY Sequence")
                                : QStringLiteral("SELECT NoteField FROM LogText WHERE LogID = ? ORDER BY Sequence");
    QString text;
    for (const auto& row : c.select(sql, {logId})) text += row.text(QStringLiteral("NoteField"));
    return text;
}

qint32 DeleteLogText(qint32 logId) {
    try {
        RequireMainConnection().execute(QStringLiteral("DELETE FROM LogText WHERE LogID = ?"), {logId});
        return 0;
    } catch (const std::exception& e) {
        return qint32(asProcError(e).number());
    }
}

} // namespace brv
