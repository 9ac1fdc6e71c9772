/*
 * Builds the staff pick list from the main connection and settles whom a stored name means. The
 * resolving functions hand ResolveStoredAddressee two lookups, one for message groups in Other and
 * one for members in Concierge, so a reading follows the rows as the given connection sees them.
 * RefuseAddresseeNobodyBears resolves a name the same way, then looks it up again under the names
 * lock.
 */
#include "staff/StaffLists.h"

#include "app/MainConnection.h"
#include "app/OwnNames.h"
#include "app/modDatabaseOther.h"
#include "platform/SqliteText.h"

#include <algorithm>

namespace brv {

namespace {

bool isBuiltInAccount(const QString& name) {
    const QString upper = name.toUpper();
    return upper == QLatin1String("SUPPORT PROFILE") || upper == QLatin1String("ORVENNA SUPPORT") ||
           upper == QLatin1String("CONCIERGE WHARFEN");
}

// Whether a stored spelling names the addressee: as the statements that find its rows compare.
bool sameName(const QString& a, const QString& b) { return db::EqualIgnoringCase(a, b); }

// Entries whose texts read alike get what tells them apart.
void tellApart(std::vector<StaffListEntry>& entries) {
    // Comparisons run on this copy because the loop lengthens the entries: of two entries "Night
    // Desk", the first gains its suffix, and the second would then find no twin in the changed
    // list.
    std::vector<QString> shown;
    for (const StaffListEntry& e : entries) shown.push_back(e.text);
    for (size_t i = 0; i < entries.size(); ++i) {
        StaffListEntry& e = entries[i];
        if (e.addressee.kind == Addressee::Kind::Everyone) continue;
        // The count includes the entry itself, so only a count above 1 means another entry reads
        // the same.
        const bool alike =
            std::count_if(shown.begin(), shown.end(), [&](const QString& s) { return SameName(s, shown[i]); }) > 1;
        if (!alike) continue;
        // A member listed with initials already ends in them and gets no second set; one without
        // initials keeps its text.
        if (e.addressee.kind == Addressee::Kind::Group) e.text += QStringLiteral(" (message group)");
        else if (!e.initials.isEmpty() && !e.text.endsWith(QStringLiteral(" (") + e.initials + QLatin1Char(')')))
            e.text += QStringLiteral(" (") + e.initials + QLatin1Char(')');
    }
}

bool groupHeld(db::Connection& c, const QString& name) {
    return c.scalar(QStringLiteral("SELECT COUNT(*) FROM Other WHERE OtherType = 'MsgGroup' AND OtherValue = ?"), {name}).toInt() > 0;
}

bool memberHeld(db::Connection& c, const QString& name) {
    return c.scalar(QStringLiteral("SELECT COUNT(*) FROM Concierge WHERE Concierge = ?"), {name}).toInt() > 0;
}

} // namespace

Addressee StoredAddressee(db::Connection& c, const QString& spelling, const QString& kindCode) {
    return ResolveStoredAddressee(spelling, kindCode, [&](const QString& n) { return groupHeld(c, n); },
                                  [&](const QString& n) { return memberHeld(c, n); });
}

bool StoredAsAddressee(db::Connection& c, const QString& spelling, const QString& kindCode, const Addressee& addressee) {
    // The kind must match as well as the name: a member addressee does not make a group of the
    // same name count as held, which still takes a row in the table.
    const auto held = [&](Addressee::Kind kind, const QString& n, bool (*stored)(db::Connection&, const QString&)) {
        return (addressee.kind == kind && sameName(addressee.name, n)) || stored(c, n);
    };
    const Addressee read = ResolveStoredAddressee(
        spelling, kindCode, [&](const QString& n) { return held(Addressee::Kind::Group, n, groupHeld); },
        [&](const QString& n) { return held(Addressee::Kind::Member, n, memberHeld); });
    return read.kind == addressee.kind && sameName(read.name, addressee.name);
}

bool AddresseeHeld(db::Connection& c, const Addressee& addressee) {
    switch (addressee.kind) {
    case Addressee::Kind::Everyone: return true;
    case Addressee::Kind::Group: return groupHeld(c, addressee.name);
    case Addressee::Kind::Member: return memberHeld(c, addressee.name);
    }
    return false;
}

void RefuseAddresseeNobodyBears(db::Connection& c, const QString& spelling, const QString& kindCode) {
    // A blank spelling passes at once, without a lookup or a lock.
    if (spelling.trimmed().isEmpty()) return;
    const Addressee addressee = StoredAddressee(c, spelling, kindCode);
    if (addressee.kind == Addressee::Kind::Everyone) return;
    const bool group = addressee.kind == Addressee::Kind::Group;
    // The lock comes before the check: asked the other way round, a rename could slip in between
    // the answer and the save. The kind resolved above picks which lock is taken.
    TakeNamesLock(c, group ? NameKind::MessageGroups : NameKind::Members);
    if (AddresseeHeld(c, addressee)) return;
    throw nameTakenError(QStringLiteral("%1 \"%2\" is no longer on the desk: it was deleted or renamed, perhaps at another "
                                        "desk, after this window listed it.  Please choose whom again.  Nothing was saved.")
                             .arg(group ? QStringLiteral("The Message Group") : QStringLiteral("The member"),
                                  addressee.name.trimmed()));
}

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
    // ConciergeID as the second key keeps members of one name in a fixed order.
    const auto rows = c.select("SELECT ConciergeID, Concierge, Initials FROM Concierge" + where.clause() +
                                   " ORDER BY Concierge, ConciergeID",
                               where.params());
    for (const auto& row : rows) {
        if (row.isNull("Concierge")) continue;
        const QString name = row.text("Concierge");
        if (isBuiltInAccount(name)) continue;
        const QString initials = row.text("Initials");
        list.entries.push_back({withInitials ? name + " (" + initials + ")" : name, Addressee::member(name), initials, 0});
        // The index counts the entries already ahead: after everyone and two groups, the first
        // member listed is entry 3.
        if (name == currentConcierge) list.currentUser = int(list.entries.size()) - 1;
    }
    // Runs once the list is complete, since a member can read like a group. It changes texts but
    // not the order, so currentUser stays valid.
    tellApart(list.entries);
    return list;
}

} // namespace brv
