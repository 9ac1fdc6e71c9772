#include "app/Addressee.h"

namespace brv {

QString Addressee::stored() const {
    switch (kind) {
    case Kind::Everyone: return kEveryoneStored;
    case Kind::Group: return QStringLiteral("*") + name;
    case Kind::Member: break;
    }
    return name;
}

Addressee Addressee::fromStored(const QString& text) {
    if (text.compare(kEveryoneStored, Qt::CaseInsensitive) == 0) return everyone();
    if (text.startsWith(QLatin1Char('*'))) return group(text.mid(1));
    return member(text);
}

bool IsReservedMemberName(const QString& name) { return name.trimmed().startsWith(QLatin1Char('*')); }

bool IsReservedGroupName(const QString& name) {
    return name.trimmed().compare(kEveryoneStored.mid(1), Qt::CaseInsensitive) == 0;
}

} // namespace brv
