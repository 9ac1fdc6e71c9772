#include "itineraries/Redesign.h"

#include "app/ErrorBoxes.h"
#include "logbook/DataEntryLines.h"
#include "logbook/LogbookNotes.h"
#include "platform/Db.h"
#include "platform/Vb.h"

#include <QHash>
#include <QStringList>

#include <algorithm>
#include <functional>
#include <optional>

namespace brv {

namespace {

// The rows of the block as the design had them before the change: by slot, or the changes' old
// captions alone.
std::vector<DERow> rowsBefore(const std::vector<CaptionChange>& changes, const std::vector<QString>& captions) {
    std::vector<DERow> rows;
    if (captions.empty())
        for (const CaptionChange& change : changes) rows.push_back({change.oldLabel, QString(), !change.oldLabel.isEmpty()});
    else
        for (const QString& caption : captions) rows.push_back({caption, QString(), !caption.trimmed().isEmpty()});
    return rows;
}

RenamedNote renamedNote(const QString& text, const DESpan& block, const std::vector<CaptionChange>& changes,
                        const std::vector<DERow>& rows) {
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
    qsizetype grown = 0;
    for (const Renamed& r : renamed) grown += r.change->newLabel.size() - r.change->oldLabel.size();
    out.text.reserve(text.size() + std::max<qsizetype>(grown, 0));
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

} // namespace

RenamedNote ReplaceCaptions(const QString& text, const DESpan& block, const std::vector<CaptionChange>& changes,
                            const std::vector<QString>& captions) {
    return renamedNote(text, block, changes, rowsBefore(changes, captions));
}

namespace {

struct Rewrite {
    qint32 logId = 0;
    QString note;
    DESpan block;            // the place of its block in the note as stored
    bool placeMoved = false; // the place stored with the entry changes with its note
    bool hadPieces = false;  // the entry had text rows, which go
};

// A stored place's number, read as strictly as a row's whole number; nothing for NULL.
std::optional<qint32> placeNumber(const db::RowValues& q, int column) {
    if (q.isNull(column)) return std::nullopt;
    return db::int32Of(q.value(column));
}

// The notes of one table's entries of the category that hold an old caption, rewritten, with
// their blocks' places. The text rows of the category come in one read beside the entries, so
// that a busy category costs two reads, not one per entry.
std::vector<Rewrite> changedNotes(db::Connection& c, const QString& entryTable, const QString& textTable,
                                  const QString& categoryName, const std::vector<CaptionChange>& changes,
                                  const std::vector<DERow>& rows) {
    // The category's entries are held to the rewrite by the read that takes their notes, before
    // their text rows are read: another desk's save of one at this moment is waited for, and its
    // note is the one read and renamed, never written back over (SQLite's write lock holds the
    // whole database already). A save that comes after waits in turn, and meets the moved
    // change stamp.
    struct Stored {
        qint32 logId;
        QString first;
        std::optional<qint32> start, length;
    };
    std::vector<Stored> entries;
    c.forEachValues(QStringLiteral("SELECT LogID, NoteField, DEBlockStart, DEBlockLength FROM %1 WHERE EntryType = ?").arg(entryTable) +
                        (c.engine() == db::Engine::PostgreSQL ? QStringLiteral(" FOR UPDATE") : QString()),
                    {categoryName}, [&](const db::RowValues& q) {
                        entries.push_back({qint32(q.integer(0)), q.text(1), placeNumber(q, 2), placeNumber(q, 3)});
                    });
    QHash<qint32, QString> rest;
    c.forEachValues(QStringLiteral("SELECT t.LogID, t.NoteField FROM %1 t INNER JOIN %2 e ON e.LogID = t.LogID "
                                   "WHERE e.EntryType = ? ORDER BY t.LogID, t.Sequence")
                        .arg(textTable, entryTable),
                    {categoryName}, [&](const db::RowValues& q) { rest[qint32(q.integer(0))] += q.text(1); });
    std::vector<Rewrite> out;
    for (Stored& e : entries) {
        QString note = std::move(e.first);
        const auto more = rest.constFind(e.logId);
        if (more != rest.constEnd()) note += *more;
        const RenamedNote changed = renamedNote(note, StoredPlace(e.start.value_or(-1), e.length.value_or(0)), changes, rows);
        if (changed.text == note) continue;
        const DESpan block = PlaceAsStored(changed.text, changed.block);
        const bool same = e.start == block.start && e.length == block.length();
        out.push_back({e.logId, changed.text, block, !same, more != rest.constEnd()});
    }
    return out;
}

// Rows per statement of the batched writes: SQLite binds at most 999 values in a statement
// (the limit of older libraries). On PostgreSQL each statement is a round trip; a thousand
// entries an update keep the plan on the key's index rather than a scan of the whole table
// for each statement, and a few hundred statements cost little beside the rows' writes (its
// 65,535 bound values hold a thousand rows of the text rows' three values many times over).
int rowsPerStatement(const db::Connection& c, int valuesPerRow, int sharedValues) {
    if (c.engine() == db::Engine::SQLite) return (999 - sharedValues) / valuesPerRow;
    return 1000;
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
template <typename Item, typename Head, typename Bind>
void inBatches(db::Connection& c, const std::vector<Item>& items, int valuesPerRow, const Head& head, const Bind& bind) {
    const int perStatement = rowsPerStatement(c, valuesPerRow, 0);
    for (size_t from = 0; from < items.size(); from += size_t(perStatement)) {
        const int rows = int(std::min(items.size() - from, size_t(perStatement)));
        db::Params params;
        params.reserve(size_t(rows) * size_t(valuesPerRow));
        for (size_t i = from; i < from + size_t(rows); ++i) bind(items[i], params);
        c.execute(head(rows), params);
    }
}

// A column of the rows a statement reads from its source `v`: whole numbers or texts, one
// value per item.
struct Column {
    bool number;
    std::function<QVariant(size_t item)> value;
};

// PostgreSQL's text of an array: a text quoted, its quotes and backslashes escaped, and a null
// text NULL, as a null text binds as NULL.
QString arrayText(const Column& column, size_t from, size_t to) {
    QString text = QStringLiteral("{");
    for (size_t i = from; i < to; ++i) {
        if (i > from) text += QLatin1Char(',');
        const QVariant v = column.value(i);
        if (column.number) {
            text += QString::number(v.toLongLong());
        } else if (v.toString().isNull()) {
            text += QStringLiteral("NULL");
        } else {
            QString element = v.toString();
            element.replace(QLatin1Char('\\'), QStringLiteral("\\\\")).replace(QLatin1Char('"'), QStringLiteral("\\\""));
            text += QLatin1Char('"') + element + QLatin1Char('"');
        }
    }
    return text + QLatin1Char('}');
}

// Runs a statement over all the items in batches, each batch's rows its source `v` with the
// columns column1, column2 ...: on SQLite a VALUES list binding every row's values (the names are
// the engine's own for such a list; the cast gives PostgreSQL's the type a bound value leaves
// open); on PostgreSQL one array per column, bound once a statement and read row by row by
// unnest, so that a thousand rows bind a value a column rather than a value a row. `statement`
// takes the source; `shared` are values every row has alike, bound once, before the source's.
void inRowBatches(db::Connection& c, size_t items, const std::vector<Column>& columns,
                  const std::function<QString(const QString& source)>& statement, const db::Params& shared = {}) {
    const bool arrays = c.engine() == db::Engine::PostgreSQL;
    const size_t perStatement = size_t(rowsPerStatement(c, int(columns.size()), int(shared.size())));
    for (size_t from = 0; from < items; from += perStatement) {
        const size_t to = std::min(items, from + perStatement);
        db::Params params = shared;
        QStringList marks, names;
        if (arrays) {
            for (size_t k = 0; k < columns.size(); ++k) {
                marks << (columns[k].number ? QStringLiteral("CAST(? AS integer[])") : QStringLiteral("CAST(? AS text[])"));
                names << QStringLiteral("column%1").arg(k + 1);
                params.push_back(arrayText(columns[k], from, to));
            }
            c.execute(statement(QStringLiteral("unnest(%1) AS v(%2)").arg(marks.join(QStringLiteral(", ")), names.join(QStringLiteral(", ")))),
                      params);
            continue;
        }
        for (const Column& column : columns) marks << (column.number ? QStringLiteral("CAST(? AS INTEGER)") : QStringLiteral("?"));
        const QString row = QLatin1Char('(') + marks.join(QStringLiteral(", ")) + QLatin1Char(')');
        params.reserve(shared.size() + (to - from) * columns.size());
        for (size_t i = from; i < to; ++i)
            for (const Column& column : columns) params.push_back(column.value(i));
        c.execute(statement(QStringLiteral("(VALUES ") + rowMarks(row, int(to - from)) + QStringLiteral(") AS v")), params);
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
    // A place that stays as stored (a note an older desk wrote keeps its place not known) is not
    // bound again; an entry that had no text rows has none to remove.
    std::vector<First> same, moved;
    std::vector<qint32> pieced;
    std::vector<Piece> pieces;
    for (const Rewrite& w : rewrites) {
        const NoteParts parts = SplitNoteText(w.note);
        (w.placeMoved ? moved : same).push_back({w.logId, parts.first, w.block});
        if (w.hadPieces) pieced.push_back(w.logId);
        const QStringList rest = NoteTextPieces(parts.rest);
        for (int i = 0; i < rest.size(); ++i) pieces.push_back({w.logId, i + 1, rest[i]});
    }
    const auto update = [&](const std::vector<First>& firsts, bool withPlace) {
        std::vector<Column> columns{{true, [&](size_t i) { return QVariant(firsts[i].logId); }},
                                    {false, [&](size_t i) { return QVariant(firsts[i].text); }}};
        QString set = QStringLiteral("UPDATE %1 SET NoteField = v.column2, ").arg(entryTable);
        if (withPlace) {
            columns.push_back({true, [&](size_t i) { return QVariant(qint64(firsts[i].block.start)); }});
            columns.push_back({true, [&](size_t i) { return QVariant(qint64(firsts[i].block.length())); }});
            set += QStringLiteral("DEBlockStart = v.column3, DEBlockLength = v.column4, ");
        }
        inRowBatches(c, firsts.size(), columns, [&](const QString& source) {
            return set + db::kMoveChangeStamp + QStringLiteral(" FROM ") + source +
                   QStringLiteral(" WHERE %1.LogID = v.column1").arg(entryTable);
        });
    };
    update(same, false);
    update(moved, true);
    inRowBatches(c, pieced.size(), {{true, [&](size_t i) { return QVariant(pieced[i]); }}}, [&](const QString& source) {
        return QStringLiteral("DELETE FROM %1 WHERE LogID IN (SELECT v.column1 FROM %2)").arg(textTable, source);
    });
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
    const std::vector<DERow> rows = rowsBefore(changes, captions);
    const std::vector<Rewrite> current = changedNotes(c, QStringLiteral("LogBook"), QStringLiteral("LogText"), categoryName, changes, rows);
    storeNotes(c, QStringLiteral("LogBook"), QStringLiteral("LogText"), current);
    // A history row per entry, in the entries' order; the initials, time and reason are the
    // same for all, bound once a statement rather than once a row, and checked against their
    // columns as the plain insert of them would be.
    const QString reason = QStringLiteral("Data Entry Design Changed.");
    if (!current.empty())
        c.checkWidths(QStringLiteral("INSERT INTO LogbookHistory (LogbookID, Initials, LogDateTime, Reason) VALUES (?, ?, ?, ?)"),
                      {current.front().logId, initials, stamp, reason});
    inRowBatches(
        c, current.size(), {{true, [&](size_t i) { return QVariant(current[i].logId); }}},
        [](const QString& source) {
            return QStringLiteral("INSERT INTO LogbookHistory (LogbookID, Initials, LogDateTime, Reason) "
                                  "SELECT v.column1, CAST(? AS TEXT), CAST(? AS TEXT), CAST(? AS TEXT) FROM ") +
                   source;
        },
        {initials, stamp, reason});
    const std::vector<Rewrite> archived =
        changedNotes(c, QStringLiteral("LogbookArch"), QStringLiteral("LogTextArch"), categoryName, changes, rows);
    storeNotes(c, QStringLiteral("LogbookArch"), QStringLiteral("LogTextArch"), archived);
    return int(current.size() + archived.size());
}

} // namespace brv
