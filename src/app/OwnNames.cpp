#include "app/OwnNames.h"

#include "platform/Db.h"
#include "platform/SqliteText.h"

namespace brv {

namespace {
const QString kNameTakenCode = QStringLiteral("desk:name taken");
}

namespace {
// A character nobody sees around a name: a blank of any kind, or a format character (a byte
// order mark, a zero-width space or joiner).
bool unseen(QChar c) { return c.isSpace() || c.category() == QChar::Other_Format; }

// A name as two alike to the eye read alike: composed, without what is unseen around it, every
// run of blanks inside it one space.
QString nameKey(const QString& name) {
    const QString composed = StoredName(name).normalized(QString::NormalizationForm_C);
    QString key;
    key.reserve(composed.size());
    bool blank = false;
    for (const QChar c : composed) {
        // A soft hyphen, a zero-width space or joiner inside shows nothing.
        if (c.category() == QChar::Other_Format) continue;
        if (c.isSpace()) {
            blank = true;
            continue;
        }
        if (blank) key += QLatin1Char(' ');
        blank = false;
        key += c;
    }
    return key;
}

} // namespace

QString StoredName(const QString& typed) {
    qsizetype begin = 0, end = typed.size();
    while (begin < end && unseen(typed.at(begin))) ++begin;
    while (end > begin && unseen(typed.at(end - 1))) --end;
    return typed.mid(begin, end - begin);
}

bool SameName(const QString& a, const QString& b) {
    // Whatever the statements that find rows by a name read as one name is one: the database's
    // comparison of the names as stored. The desk reads more names as one on top of it, never
    // fewer, only where nobody could tell them apart: names alike to the eye (a letter and its mark
    // as one character or two, blanks, characters nobody sees), their letter case set aside as
    // the database sets it aside.
    return db::LowerCased(nameKey(a)) == db::LowerCased(nameKey(b)) || db::EqualIgnoringCase(StoredName(a), StoredName(b));
}

bool KeepsStoredName(const QString& stored, const QString& typed) { return db::EqualIgnoringCase(stored, StoredName(typed)); }

void RefuseNoName(const QString& typed) {
    if (nameKey(typed).isEmpty())
        throw nameTakenError(QStringLiteral("A name of blanks or of characters nobody sees is no name.  Nothing was saved; "
                                            "please type the name."));
}

std::optional<QString> NameAmong(const QStringList& names, const QString& name) {
    for (const QString& n : names)
        if (SameName(n, name)) return n;
    return std::nullopt;
}

ProcError nameTakenError(const QString& words) { return ProcError(5, words, kNameTakenCode); }

bool isNameTaken(const ProcError& error) { return error.nativeCode() == kNameTakenCode; }

void TakeNamesLock(db::Connection& c, NameKind kind) {
    // "NAM" and the kind: apart from the other locks the desk takes.
    constexpr qint32 kNamesLock = 0x4E414D00;
    if (c.engine() == db::Engine::PostgreSQL)
        c.scalar(QStringLiteral("SELECT pg_advisory_xact_lock(CAST(? AS integer))"), {kNamesLock + int(kind)});
}

} // namespace brv
