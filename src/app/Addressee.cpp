#include "app/Addressee.h"

#include "app/OwnNames.h"
#include "platform/ProcessWide.h"

#include <vector>

namespace brv {

namespace {
ProcessWide<std::vector<StoredAddresseeRename>> g_renames;
ProcessWide<std::vector<StoredAddresseeUses>> g_uses;
}

QString Addressee::stored() const {
    switch (kind) {
    case Kind::Everyone: return kEveryoneStored;
    case Kind::Group: return QStringLiteral("*") + name;
    case Kind::Member: break;
    }
    return name;
}

QString Addressee::kindCode() const {
    switch (kind) {
    case Kind::Everyone: return QStringLiteral("E");
    case Kind::Group: return QStringLiteral("G");
    case Kind::Member: break;
    }
    return QStringLiteral("M");
}

Addressee Addressee::fromStored(const QString& text) {
    if (text.compare(kEveryoneStored, Qt::CaseInsensitive) == 0) return everyone();
    if (text.startsWith(QLatin1Char('*'))) return group(text.mid(1));
    return member(text);
}

std::optional<Addressee> Addressee::fromKind(const QString& text, const QString& kindCode) {
    const QString code = kindCode.trimmed().toUpper();
    if (code == QLatin1String("E")) return everyone();
    if (code == QLatin1String("G")) return group(text.startsWith(QLatin1Char('*')) ? text.mid(1) : text);
    if (code == QLatin1String("M")) return member(text);
    return std::nullopt;
}

Addressee ResolveStoredAddressee(const QString& text, const QString& kindCode,
                                 const std::function<bool(const QString&)>& groupExists,
                                 const std::function<bool(const QString&)>& memberExists) {
    if (const auto known = Addressee::fromKind(text, kindCode)) return *known;
    if (!text.startsWith(QLatin1Char('*'))) return Addressee::member(text);
    if (text.compare(kEveryoneStored, Qt::CaseInsensitive) == 0) return Addressee::everyone();
    const QString group = text.mid(1);
    if (!groupExists(group) && memberExists(text)) return Addressee::member(text);
    return Addressee::group(group);
}

bool IsReservedMemberName(const QString& name) { return StoredName(name).startsWith(QLatin1Char('*')); }

bool IsReservedGroupName(const QString& name) { return SameName(name, kEveryoneName); }

void AddStoredAddresseeRename(StoredAddresseeRename step) { g_renames->push_back(std::move(step)); }

void AddStoredAddresseeUses(StoredAddresseeUses step) { g_uses->push_back(std::move(step)); }

QStringList StoredAddresseeUsesOf(db::Connection& c, const Addressee& addressee) {
    QStringList uses;
    for (const StoredAddresseeUses& step : *g_uses) uses << step(c, addressee);
    return uses;
}

QString AddresseeInUseText(const QString& what, const QStringList& uses) {
    constexpr int kNamed = 10;
    QString list = uses.mid(0, kNamed).join(QStringLiteral(", "));
    if (uses.size() > kNamed) list += QStringLiteral(" and %1 more").arg(uses.size() - kNamed);
    return QStringLiteral("%1 cannot be deleted: %2 still %3 to it by name (%4).  Please choose another member or "
                          "group there first, so that nothing comes to address nobody.  Nothing was deleted.")
        .arg(what, uses.size() == 1 ? QStringLiteral("one row") : QStringLiteral("%1 rows").arg(uses.size()),
             uses.size() == 1 ? QStringLiteral("goes") : QStringLiteral("go"), list);
}

void RenameStoredAddressees(db::Connection& c, const Addressee& from, const Addressee& to) {
    if (from == to) return;
    for (const StoredAddresseeRename& step : *g_renames) step(c, from, to);
}

void KeepStoredAddresseesAsRead(db::Connection& c, const Addressee& asRead) {
    // Each step rewrites the rows read as the addressee, its letter now beside the spelling.
    for (const StoredAddresseeRename& step : *g_renames) step(c, asRead, asRead);
}

} // namespace brv
