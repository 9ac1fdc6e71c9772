#include "app/OwnNames.h"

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

} // namespace brv
