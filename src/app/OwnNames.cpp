#include "app/OwnNames.h"

#include "platform/Db.h"

namespace brv {

namespace {
const QString kNameTakenCode = QStringLiteral("desk:name taken");
}

bool SameName(const QString& a, const QString& b) { return a.trimmed().compare(b.trimmed(), Qt::CaseInsensitive) == 0; }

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
