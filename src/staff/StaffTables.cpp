#include "staff/StaffTables.h"

#include "app/BuiltInAccounts.h"

namespace brv {

using namespace db;

namespace {

// The support profile, the support account and the first-run manager account. Their
// passwords are set by the security area on first use. A member who already holds one of
// their initials keeps them: the built-in row then goes without, so that the unique initials
// never stop a start.
void seedBuiltInAccounts(Connection& c, Completion& done) {
    QSet<QString> present;
    QSet<QString> initials;
    for (const auto& row : c.select("SELECT Concierge, Initials FROM Concierge")) {
        present.insert(row.text("Concierge").toUpper());
        initials.insert(row.text("Initials").toUpper());
    }
    for (const BuiltInAccount& b : kBuiltInAccounts) {
        if (present.contains(QString::fromLatin1(b.name).toUpper())) continue;
        const QString own = QString::fromLatin1(b.initials);
        const QVariant init = initials.contains(own) ? QVariant(QMetaType(QMetaType::QString)) : QVariant(own);
        c.execute("INSERT INTO Concierge (UserProfile, Concierge, Initials, Status, Authorized) VALUES (?, ?, ?, 'A', 1)",
                  {b.logon, b.name, init});
        // Like every new member, they may use every logbook and rental category. An older
        // database gets these columns later in its upgrade, whose steps grant them then.
        for (const char* flag : {"AllLogs", "AllRentals"})
            if (c.columnExists("Concierge", QString::fromLatin1(flag)))
                c.execute(QStringLiteral("UPDATE Concierge SET %1 = 1 WHERE UserProfile = ? AND Concierge = ?")
                              .arg(QLatin1String(flag)),
                          {b.logon, b.name});
        initials.insert(own);
        done.report << QStringLiteral("Added the built-in account %1").arg(b.name);
    }
}

// Databases of earlier versions could hold more than one rights row for a member. The desk
// has always read the first of them (the lowest VodezodizEverID); the others go before the
// key of one row per member is added.
void keepFirstRightsRows(Connection& c, Completion& done) {
    if (!c.tableExists("VodezodizEver")) return;
    const int removed = c.execute(
        "DELETE FROM VodezodizEver WHERE ConciergeID IS NOT NULL AND VodezodizEverID NOT IN "
        "(SELECT MIN(VodezodizEverID) FROM VodezodizEver WHERE ConciergeID IS NOT NULL GROUP BY ConciergeID)");
    if (removed > 0)
        done.report << QStringLiteral("Removed %1 further rights rows; each member keeps the first, which the desk reads")
                           .arg(removed);
}

} // namespace

TableSet StaffTables() {
    TableDef concierge = tableOf<ConciergeTable>({Unique({"Initials"})});

    // One rights row per member who is neither administrator nor restricted: a string of
    // "0"/"1" per area, position n granting the n-th right of the area.
    TableDef rights{"VodezodizEver",
                    {Identity("VodezodizEverID"), Int("ConciergeID"), Code("Tabs", 8), Code("Globals", 20),
                     Code("Contacts", 15), Code("Events", 10), Code("Logbook", 20), Code("Messages", 1),
                     Code("Others", 25), Code("Profiles", 15), Code("Administration", 15), Code("Maintenance", 8),
                     Code("AddOns", 30)},
                    {Unique({"ConciergeID"})}};
    return {"staff", {concierge, rights}, seedBuiltInAccounts, keepFirstRightsRows};
}

} // namespace brv
