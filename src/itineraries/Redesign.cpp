#include "itineraries/Redesign.h"

#include "logbook/DataEntryLines.h"
#include "logbook/LogbookNotes.h"
#include "platform/Db.h"
#include "platform/Vb.h"

#include <QHash>

namespace brv {

QString ReplaceCaptions(const QString& text, const std::vector<CaptionChange>& changes) {
    QString out;
    qsizetype from = 0;
    while (from < text.size()) {
        qsizetype at = -1;
        const CaptionChange* chosen = nullptr;
        for (const CaptionChange& change : changes) {
            if (change.oldLabel.isEmpty()) continue;
            const qsizetype found = FindCaptionLine(text, change.oldLabel, from, Qt::CaseSensitive);
            if (found < 0) continue;
            if (at < 0 || found < at || (found == at && change.oldLabel.size() > chosen->oldLabel.size())) {
                at = found;
                chosen = &change;
            }
        }
        if (!chosen) break;
        out += QStringView(text).mid(from, at - from);
        out += chosen->newLabel;
        from = at + chosen->oldLabel.size();
    }
    if (from == 0) return text;
    out += QStringView(text).mid(from);
    return out;
}

namespace {

struct Rewrite {
    qint32 logId = 0;
    QString note;
};

// The notes of one table's entries of the category that hold an old caption, rewritten. The
// text rows of the category come in one read beside the entries, so that a busy category
// costs two reads, not one per entry.
std::vector<Rewrite> changedNotes(db::Connection& c, const QString& entryTable, const QString& textTable,
                                  const QString& categoryName, const std::vector<CaptionChange>& changes) {
    QHash<qint32, QString> rest;
    c.forEach(QStringLiteral("SELECT t.LogID, t.NoteField FROM %1 t INNER JOIN %2 e ON e.LogID = t.LogID "
                             "WHERE e.EntryType = ? ORDER BY t.LogID, t.Sequence")
                  .arg(textTable, entryTable),
              {categoryName}, [&](const db::Row& r) { rest[r.int32(QStringLiteral("LogID"))] += r.text(QStringLiteral("NoteField")); });
    std::vector<Rewrite> out;
    c.forEach(QStringLiteral("SELECT LogID, NoteField FROM %1 WHERE EntryType = ?").arg(entryTable), {categoryName},
              [&](const db::Row& r) {
                  const qint32 logId = r.int32(QStringLiteral("LogID"));
                  const QString note = r.text(QStringLiteral("NoteField")) + rest.value(logId);
                  const QString changed = ReplaceCaptions(note, changes);
                  if (changed != note) out.push_back({logId, changed});
              });
    return out;
}

} // namespace

int UpdateDEDesign(db::Connection& c, const QString& categoryName, const std::vector<CaptionChange>& changes,
                   const QString& initials, const QDateTime& now) {
    if (changes.empty()) return 0;
    int count = 0;
    const QString stamp = vb::stampText(now);
    for (const Rewrite& w : changedNotes(c, QStringLiteral("LogBook"), QStringLiteral("LogText"), categoryName, changes)) {
        const NoteParts parts = SplitNoteText(w.note);
        c.execute(QStringLiteral("UPDATE LogBook SET NoteField = ?, ") + db::kMoveChangeStamp + QStringLiteral(" WHERE LogID = ?"),
                  {parts.first, w.logId});
        c.execute(QStringLiteral("INSERT INTO LogbookHistory (LogbookID, Initials, LogDateTime, Reason) VALUES (?, ?, ?, ?)"),
                  {w.logId, initials, stamp, QStringLiteral("Data Entry Design Changed.")});
        c.execute(QStringLiteral("DELETE FROM LogText WHERE LogID = ?"), {w.logId});
        InsertLogText(c, w.logId, parts.rest);
        ++count;
    }
    for (const Rewrite& w :
         changedNotes(c, QStringLiteral("LogbookArch"), QStringLiteral("LogTextArch"), categoryName, changes)) {
        const NoteParts parts = SplitNoteText(w.note);
        c.execute(QStringLiteral("UPDATE LogbookArch SET NoteField = ?, ") + db::kMoveChangeStamp +
                      QStringLiteral(" WHERE LogID = ?"),
                  {parts.first, w.logId});
        c.execute(QStringLiteral("DELETE FROM LogTextArch WHERE LogID = ?"), {w.logId});
        InsertLogTextA(c, w.logId, parts.rest);
        ++count;
    }
    return count;
}

} // namespace brv
