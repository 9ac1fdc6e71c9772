/*
 * Splits a comma-joined text into names and answers questions about the result. NamesInJoinedList
 * walks the text piece by piece, asking knownNameAt for a known name at each start and otherwise
 * cutting at the next comma. The other public functions work on its output, so they agree on where
 * a name ends.
 */
#include "app/JoinedNames.h"

#include "platform/SqliteText.h"

namespace brv {

namespace {

// Letter case aside as the database's text columns compare, so that a name read here is the
// one the statements that find its rows read.
bool same(QStringView a, QStringView b, Qt::CaseSensitivity cs) {
    return cs == Qt::CaseSensitive ? a == b : db::EqualIgnoringCase(a, b);
}

qsizetype skipBlanks(const QString& text, qsizetype at) {
    while (at < text.size() && text.at(at).isSpace()) ++at;
    return at;
}

// The length of the longest known name standing whole at `at`; 0 when none does.
qsizetype knownNameAt(const QString& list, qsizetype at, const QStringList& known, Qt::CaseSensitivity cs) {
    qsizetype best = 0;
    for (const QString& k : known) {
        const QString name = k.trimmed();
        // A name no longer than the best so far is passed over; with best at 0 that drops empty
        // ones too.
        if (name.size() <= best || !same(QStringView(list).mid(at, name.size()), name, cs)) continue;
        // With "Art" known, "Art , Wine" matches but "Artist" does not.
        const qsizetype after = skipBlanks(list, at + name.size());
        if (after == list.size() || list.at(after) == QLatin1Char(',')) best = name.size();
    }
    return best;
}

} // namespace

std::vector<JoinedName> NamesInJoinedList(const QString& list, const QStringList& known, Qt::CaseSensitivity cs) {
    std::vector<JoinedName> names;
    qsizetype piece = 0;
    for (;;) {
        const qsizetype start = skipBlanks(list, piece);
        qsizetype length = knownNameAt(list, start, known, cs);
        qsizetype comma = -1;
        if (length > 0) {
            const qsizetype after = skipBlanks(list, start + length);
            // knownNameAt accepted only a comma or the end after the name, so a position inside
            // the list is that comma.
            comma = after < list.size() ? after : -1;
        } else {
            comma = list.indexOf(QLatin1Char(','), start);
            qsizetype end = comma < 0 ? list.size() : comma;
            while (end > start && list.at(end - 1).isSpace()) --end;
            length = end - start;
        }
        names.push_back({start, length});
        if (comma < 0) return names;
        piece = comma + 1;
    }
}

QStringList NamesOfJoinedList(const QString& list, const QStringList& known, Qt::CaseSensitivity cs) {
    QStringList names;
    for (const JoinedName& n : NamesInJoinedList(list, known, cs)) names << list.mid(n.start, n.length);
    return names;
}

bool JoinedListHolds(const QString& list, const QString& name, const QStringList& known, Qt::CaseSensitivity cs) {
    const QString wanted = name.trimmed();
    if (wanted.isEmpty()) return false;
    // The wanted name counts as known, so one holding a comma is matched whole; a longer known
    // name still wins: "Arts" is not found in "Arts, Crafts" when that is known.
    QStringList names = known;
    names << wanted;
    for (const JoinedName& n : NamesInJoinedList(list, names, cs))
        if (same(QStringView(list).mid(n.start, n.length), wanted, cs)) return true;
    return false;
}

QString NameReadInPlaceOf(const QStringList& chosen, const QStringList& known, Qt::CaseSensitivity cs) {
    QStringList names;
    for (const QString& name : chosen) names << name.trimmed();
    const QStringList read = NamesOfJoinedList(names.join(QStringLiteral(", ")), known, cs);
    // The first name that differs is returned: "Arts" and "Crafts" may read back as "Arts,
    // Crafts", which differs from "Arts".
    for (qsizetype i = 0; i < read.size(); ++i)
        if (i >= names.size() || !same(read[i], names[i], cs)) return read[i];
    return QString();
}

} // namespace brv
