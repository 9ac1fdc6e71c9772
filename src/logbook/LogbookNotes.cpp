#include "logbook/LogbookNotes.h"

#include "app/ErrorBoxes.h"
#include "app/MainConnection.h"
#include "app/TextRules.h"
#include "platform/Db.h"

#include <algorithm>

namespace brv {

namespace {

// The length of a text as a quoted literal: each apostrophe counts twice.
qsizetype literalLength(const QString& text) { return text.size() + text.count(QLatin1Char('\'')); }

// How many characters of the text, from a position on, make the next piece: as many as fit
// 255 literal characters. An apostrophe that would only half fit starts the next piece, and
// so does the second half of a character of two UTF-16 units.
qsizetype pieceLength(const QString& text, qsizetype at) {
    qsizetype end = at;
    int width = 0;
    while (end < text.size()) {
        const int w = text[end] == QLatin1Char('\'') ? 2 : 1;
        if (width + w > kNotePieceLength) break;
        width += w;
        ++end;
    }
    if (end < text.size() && end - at > 1 && text[end - 1].isHighSurrogate()) --end;
    return end - at;
}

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
    const qsizetype n = pieceLength(note, 0);
    return {note.left(n), note.mid(n)};
}

QStringList NoteTextPieces(const QString& rest) {
    QStringList pieces;
    for (qsizetype at = 0; at < rest.size();) {
        const qsizetype n = pieceLength(rest, at);
        pieces << rest.mid(at, n);
        at += n;
    }
    return pieces;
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
