#include "staff/StaffLists.h"

#include "app/MainConnection.h"
#include "app/modDatabaseOther.h"

namespace brv {

namespace {

bool isBuiltInAccount(const QString& name) {
    const QString upper = name.toUpper();
    return upper == QLatin1String("SUPPORT PROFILE") || upper == QLatin1String("ORVENNA SUPPORT") ||
           upper == QLatin1String("CONCIERGE WHARFEN");
}

} // namespace

StaffList ConciergeListEntries(bool addAllAndGroups, bool activeOnly, bool withInitials, const QString& currentConcierge) {
    db::Connection& c = RequireMainConnection();
    StaffList list;
    if (addAllAndGroups) {
        list.entries.push_back({kEveryoneStored, Addressee::everyone(), QString(), 0});
        for (const auto& group : OtherDataItems(QStringLiteral("MsgGroup"), true, false))
            list.entries.push_back({group.text, Addressee::group(group.value), QString(), group.id});
    }
    db::Where where(c.engine());
    where.equals("LSkillsOnly", false).equals("DNIMessages", false);
    if (activeOnly) where.equals("Status", QStringLiteral("A"));
    const auto rows = c.select("SELECT ConciergeID, Concierge, Initials FROM Concierge" + where.clause() +
                                   " ORDER BY Concierge, ConciergeID",
                               where.params());
    for (const auto& row : rows) {
        if (row.isNull("Concierge")) continue;
        const QString name = row.text("Concierge");
        if (isBuiltInAccount(name)) continue;
        const QString initials = row.text("Initials");
        list.entries.push_back({withInitials ? name + " (" + initials + ")" : name, Addressee::member(name), initials, 0});
        if (name == currentConcierge) list.currentUser = int(list.entries.size()) - 1;
    }
    return list;
}

} // namespace brv
