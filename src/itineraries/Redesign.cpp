#include "itineraries/Redesign.h"

#include "app/ErrorBoxes.h"
#include "logbook/DataEntryLines.h"
#include "logbook/LogbookNotes.h"
#include "platform/Db.h"
#include "platform/Vb.h"

#include <QHash>
#include <QStringList>

#include <algorithm>

namespace brv {

RenamedNote ReplaceCaptions(const QString& text, const DESpan& block, const std::vector<CaptionChange>& changes,
                            const std::vector<QString>& captions) {
    std::vector<DERow> rows;
    if (captions.empty())
        for (const CaptionChange& change : changes) rows.push_back({change.oldLabel, QString(), !change.oldLabel.isEmpty()});
    else
        for (const QString& caption : captions) rows.push_back({caption, QString(), !caption.trimmed().isEmpty()});
    // Where each renamed caption stands: its row's line in the known block, else its first line.
    struct Renamed {
        qsizetype at;
        const CaptionChange* change;
    };
    std::vector<Renamed> renamed;
    auto changeOf = [&](const QString& old) {
        const auto change = std::find_if(changes.begin(), changes.end(), [&](const CaptionChange& c) { return c.oldLabel == old; });
        return change == changes.end() || change->newLabel.isEmpty() ? nullptr : &*change;
    };
    const DESpan known = CheckedBlock(text, block);
    if (known.known()) {
        for (const DELine& line : ReadDEFromText(text, rows, std::nullopt, known).lines) {
            const QString& old = rows[size_t(line.row)].caption;
            // The caption as written, in its letter case: another case is the user's own.
            if (QStringView(text).mid(line.start, old.size()) != old) continue;
            if (const CaptionChange* change = changeOf(old)) renamed.push_back({line.start, change});
        }
    } else {
        for (const CaptionChange& change : changes) {
            if (!changeOf(change.oldLabel)) continue;
            const qsizetype at = FindCaptionLine(text, change.oldLabel, 0, Qt::CaseSensitive);
            if (at < 0) continue;
            // Of two captions found at one line, the longer is the line's.
            const auto same = std::find_if(renamed.begin(), renamed.end(), [&](const Renamed& r) { return r.at == at; });
            if (same == renamed.end()) renamed.push_back({at, &change});
            else if (change.oldLabel.size() > same->change->oldLabel.size()) same->change = &change;
        }
        std::sort(renamed.begin(), renamed.end(), [](const Renamed& a, const Renamed& b) { return a.at < b.at; });
    }
    if (renamed.empty()) return {text, known};
    RenamedNote out;
    qsizetype from = 0;
    for (const Renamed& r : renamed) {
        out.text += QStringView(text).mid(from, r.at - from);
        out.text += r.change->newLabel;
        from = r.at + r.change->oldLabel.size();
    }
    out.text += QStringView(text).mid(from);
    if (known.known()) out.block = {known.start, known.end + out.text.size() - text.size()};
    return out;
}

namespace {

struct Rewrite {
    qint32 logId = 0;
    QString note;
    DESpan block; // the place of its block in the note as stored
};

// The notes of one table's entries of the category that hold an old caption, rewritten. The
// text rows of the category come in one read beside the entries, so that a busy category
// costs two reads, not one per entry.
std::vector<Rewrite> changedNotes(db::Connection& c, const QString& entryTable, const QString& textTable,
                                  const QString& categoryName, const std::vector<CaptionChange>& changes,
                                  const std::vector<QString>& captions) {
    // The category's entries are held to the rewrite first: another desk's save of one at this
    // moment is waited for, and its note is the one read and renamed, never written back over
    // (SQLite's write lock holds the whole database already). A save that comes after waits in
    // turn, and meets the moved change stamp.
    if (c.engine() == db::Engine::PostgreSQL)
        c.forEach(QStringLiteral("SELECT LogID FROM %1 WHERE EntryType = ? FOR UPDATE").arg(entryTable), {categoryName},
                  [](const db::Row&) {});
    QHash<qint32, QString> rest;
    c.forEach(QStringLiteral("SELECT t.LogID, t.NoteField FROM %1 t INNER JOIN %2 e ON e.LogID = t.LogID "
                             "WHERE e.EntryType = ? ORDER BY t.LogID, t.Sequence")
                  .arg(textTable, entryTable),
              {categoryName}, [&](const db::Row& r) { rest[r.int32(QStringLiteral("LogID"))] += r.text(QStringLiteral("NoteField")); });
    std::vector<Rewrite> out;
    c.forEach(QStringLiteral("SELECT LogID, NoteField, DEBlockStart, DEBlockLength FROM %1 WHERE EntryType = ?").arg(entryTable),
              {categoryName}, [&](const db::Row& r) {
                  const qint32 logId = r.int32(QStringLiteral("LogID"));
                  const QString note = r.text(QStringLiteral("NoteField")) + rest.value(logId);
                  const auto number = [&](const char* column, qint64 none) {
                      return r.isNull(QLatin1String(column)) ? none : qint64(r.int32(QLatin1String(column)));
                  };
                  const DESpan block = StoredPlace(number("DEBlockStart", -1), number("DEBlockLength", 0));
                  const RenamedNote changed = ReplaceCaptions(note, block, changes, captions);
                  if (changed.text != note) out.push_back({logId, changed.text, PlaceAsStored(changed.text, changed.block)});
              });
    return out;
}

// Rows per statement of the batched writes: SQLite binds at most 999 values in a statement
// (the limit of older libraries). On PostgreSQL each statement is a round trip; a thousand
// entries an update keep the plan on the key's index rather than a scan of the whole table
// for each statement, and a few hundred statements cost little beside the rows' writes.
int rowsPerStatement(const db::Connection& c, int valuesPerRow, int sharedValues) {
    const int values = c.engine() == db::Engine::SQLite ? 999 : 2000;
    return (values - sharedValues) / valuesPerRow;
}

// " (row), (row), ..." for a statement of many rows.
QString rowMarks(const QString& row, int rows) {
    QStringList marks;
    marks.reserve(rows);
    for (int i = 0; i < rows; ++i) marks << row;
    return marks.join(QStringLiteral(", "));
}

// Runs a statement of many rows over all the items, as few statements as the limit allows;
// `head` takes the number of rows and gives the statement, `bind` adds one item's values.
// `shared` are values every row has alike, bound once before the rows' own.
template <typename Item, typename Head, typename Bind>
void inBatches(db::Connection& c, const std::vector<Item>& items, int valuesPerRow, const Head& head, const Bind& bind,
               const db::Params& shared = {}) {
    const int perStatement = rowsPerStatement(c, valuesPerRow, int(shared.size()));
    for (size_t from = 0; from < items.size(); from += size_t(perStatement)) {
        const int rows = int(std::min(items.size() - from, size_t(perStatement)));
        db::Params params = shared;
        params.reserve(shared.size() + size_t(rows) * size_t(valuesPerRow));
        for (size_t i = from; i < from + size_t(rows); ++i) bind(items[i], params);
        c.execute(head(rows), params);
    }
}

struct Piece {
    qint32 logId = 0;
    int sequence = 0;
    QString text;
};

// Stores the rewritten notes of one table in batches: the note fields in an update of many
// rows (moving each row's change stamp, as a single entry's store does), the old text rows
// removed and the new ones inserted, a few thousand rows a statement instead of one
// statement per entry.
void storeNotes(db::Connection& c, const QString& entryTable, const QString& textTable, const std::vector<Rewrite>& rewrites) {
    struct First {
        qint32 logId;
        QString text;
        DESpan block;
    };
    std::vector<First> firsts;
    std::vector<Piece> pieces;
    firsts.reserve(rewrites.size());
    for (const Rewrite& w : rewrites) {
        const NoteParts parts = SplitNoteText(w.note);
        firsts.push_back({w.logId, parts.first, w.block});
        const QStringList rest = NoteTextPieces(parts.rest);
        for (int i = 0; i < rest.size(); ++i) pieces.push_back({w.logId, i + 1, rest[i]});
    }
    // Both engines name the columns of a VALUES list column1, column2 ...; the cast gives
    // PostgreSQL the type of the key, which a bound value alone leaves open.
    inBatches(c, firsts, 4,
              [&](int rows) {
                  return QStringLiteral("UPDATE %1 SET NoteField = v.column2, DEBlockStart = v.column3, DEBlockLength = v.column4, ")
                             .arg(entryTable) +
                         db::kMoveChangeStamp + QStringLiteral(" FROM (VALUES ") +
                         rowMarks(QStringLiteral("(CAST(? AS INTEGER), ?, CAST(? AS INTEGER), CAST(? AS INTEGER))"), rows) +
                         QStringLiteral(") AS v WHERE %1.LogID = v.column1").arg(entryTable);
              },
              [](const First& f, db::Params& p) {
                  p.insert(p.end(), {f.logId, f.text, qint64(f.block.start), qint64(f.block.length())});
              });
    inBatches(c, firsts, 1,
              [&](int rows) {
                  return QStringLiteral("DELETE FROM %1 WHERE LogID IN (").arg(textTable) +
                         rowMarks(QStringLiteral("?"), rows) + QStringLiteral(")");
              },
              [](const First& f, db::Params& p) { p.push_back(f.logId); });
    const QString procedure = entryTable == QLatin1String("LogBook") ? QStringLiteral("InsertLogText") : QStringLiteral("InsertLogTextA");
    try {
        inBatches(c, pieces, 3,
                  [&](int rows) {
                      return QStringLiteral("INSERT INTO %1 (LogID, Sequence, NoteField) VALUES ").arg(textTable) +
                             rowMarks(QStringLiteral("(?, ?, ?)"), rows);
                  },
                  [](const Piece& t, db::Params& p) { p.insert(p.end(), {t.logId, t.sequence, t.text}); });
    } catch (const std::exception& e) {
        throw ProcedureError(procedure, asProcError(e));
    }
}

} // namespace

int UpdateDEDesign(db::Connection& c, const QString& categoryName, const std::vector<CaptionChange>& changes,
                   const QString& initials, const QDateTime& now, const std::vector<QString>& captions) {
    if (changes.empty()) return 0;
    const QString stamp = vb::stampText(now);
    const std::vector<Rewrite> current = changedNotes(c, QStringLiteral("LogBook"), QStringLiteral("LogText"), categoryName, changes, captions);
    storeNotes(c, QStringLiteral("LogBook"), QStringLiteral("LogText"), current);
    // A history row per entry, in the entries' order; the initials, time and reason are the
    // same for all, bound once a statement rather than once a row, and checked against their
    // columns as the plain insert of them would be.
    const QString reason = QStringLiteral("Data Entry Design Changed.");
    if (!current.empty())
        c.checkWidths(QStringLiteral("INSERT INTO LogbookHistory (LogbookID, Initials, LogDateTime, Reason) VALUES (?, ?, ?, ?)"),
                      {current.front().logId, initials, stamp, reason});
    inBatches(c, current, 1,
              [](int rows) {
                  return QStringLiteral("INSERT INTO LogbookHistory (LogbookID, Initials, LogDateTime, Reason) "
                                        "SELECT v.column1, CAST(? AS TEXT), CAST(? AS TEXT), CAST(? AS TEXT) FROM (VALUES ") +
                         rowMarks(QStringLiteral("(CAST(? AS INTEGER))"), rows) + QStringLiteral(") AS v");
              },
              [](const Rewrite& w, db::Params& p) { p.push_back(w.logId); },
              {initials, stamp, reason});
    const std::vector<Rewrite> archived =
        changedNotes(c, QStringLiteral("LogbookArch"), QStringLiteral("LogTextArch"), categoryName, changes, captions);
    storeNotes(c, QStringLiteral("LogbookArch"), QStringLiteral("LogTextArch"), archived);
    return int(current.size() + archived.size());
}

} // namespace brv
