/*
 * Stores long texts as rows of EvConText and joins them again. For whole texts the connection is
 * picked at each call from the text type and the sharing switches in App(), so flipping a switch
 * changes where an existing text is looked for. InsertEvConText only adds rows and numbers them
 * from 1, so a caller replacing a text has to delete the old pieces first with RemoveECT or
 * DeleteECT.
 */
#include "app/TextStore.h"

#include "app/AppState.h"
#include "app/ErrorBoxes.h"
#include "app/MainConnection.h"
#include "app/TextRules.h"
#include "platform/TextParts.h"

#include <QStringList>

namespace brv {

namespace {

constexpr int kPieceLength = 255;

bool isSharedContactType(const QString& type) { return type == "C" || type == "D" || type == "G"; }

// The shared contacts-and-events connection when the type follows its records there.
db::Connection* sharedConnectionFor(const QString& type) {
    // A null result stands for the main database. The shared connection is asked for only when
    // type and switch agree, so with sharing off it need not exist.
    AppState& app = App();
    const bool shared = (isSharedContactType(type) && app.CommonContactsOn) || (type == "E" && app.CommonEventsOn);
    return shared ? &RequireCommonConnection() : nullptr;
}

db::Connection& routedConnection(const QString& type) {
    if (db::Connection* shared = sharedConnectionFor(type)) return *shared;
    return RequireMainConnection();
}

} // namespace

QStringList TextPieces(const QString& text) {
    // Only blanks are trimmed: line breaks and tabs at either end belong to the text.
    return PiecesToFit(TrimBlanks(text), kPieceLength);
}

void InsertEvConText(qint32 owner, const QString& type, const QString& text) {
    const QStringList pieces = TextPieces(text);
    // A blank text returns before any connection is needed. 600 plain letters become pieces of
    // 255, 255 and 90, stored as Sequence 1, 2 and 3.
    if (pieces.isEmpty()) return;
    db::Connection& c = routedConnection(type);
    db::inTransaction(c, [&] {
        for (int i = 0; i < pieces.size(); ++i)
            c.execute("INSERT INTO EvConText (EvConKey, EvConType, Sequence, NoteField) VALUES (?, ?, ?, ?)",
                      {owner, type, i + 1, pieces[i]});
    });
}

QString GetECT(qint32 owner, const QString& type) {
    try {
        // Pieces are joined with nothing between them, so the text depends wholly on the Sequence
        // order.
        const auto rows = routedConnection(type).select(
            "SELECT NoteField FROM EvConText WHERE EvConKey = ? AND EvConType = ? ORDER BY Sequence", {owner, type});
        QString text;
        for (const auto& row : rows) text += row.text("NoteField");
        return text;
    } catch (const std::exception& e) {
        const ProcError err = asProcError(e);
        // Error 3021 gives an empty text without a box.
        if (err.number() != 3021) ShowModuleError("GetECT", kModDatabase, err);
        return QString();
    }
}

QString GetECTLine(qint32 owner, const QString& type, qint16 number, bool keepMarker) {
    try {
        auto row = RequireMainConnection().selectOne(
            "SELECT NoteField FROM EvConText WHERE EvConKey = ? AND EvConType = ? AND Sequence = ?",
            {owner, type, qint32(number)});
        if (!row) return QString();
        const QString piece = row->text("NoteField");
        if (piece == "@~~" && !keepMarker) return QString();
        return piece;
    } catch (const std::exception&) {
        return QString();
    }
}

void RemoveECT(qint32 owner, const QString& type) {
    // Only where the record lives: the main database may hold a local record's text under the
    // same ID while the shared one holds the desk's.
    routedConnection(type).execute("DELETE FROM EvConText WHERE EvConKey = ? AND EvConType = ?", {owner, type});
}

qint32 DeleteECT(qint32 owner, const QString& type) {
    try {
        RemoveECT(owner, type);
        // 0 says only that the statement ran: deleting a text that has no pieces gives 0 too.
        return 0;
    } catch (const std::exception& e) {
        return qint32(asProcError(e).number());
    }
}

} // namespace brv
