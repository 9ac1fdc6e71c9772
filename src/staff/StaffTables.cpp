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
    // One row per member of staff or language-only entry. Initials sign every logbook entry
    // and are unique (case-insensitive, as all text). Passwords and their histories are
    // salted hashes, kept as case-sensitive text.
    TableDef concierge{"Concierge",
                       {Identity("ConciergeID"), Text("UserProfile", 50), Text("Concierge", 50), Text("Initials", 50),
                        Text("JobTitle", 50), Text("Telephone", 25), Text("EmailAddress", 100), Text("EUserID", 100),
                        Int("OTConciergeID", "0"), Code("Password", 255)},
                       {Unique({"Initials"})}};
    auto& c = concierge.columns;
    for (int i = 1; i <= 4; ++i) c.push_back(Code(QStringLiteral("PriorPwd%1").arg(i), 255));
    c.push_back(Code("CCViewPW", 255));
    for (int i = 1; i <= 4; ++i) c.push_back(Code(QStringLiteral("PriorCPwd%1").arg(i), 255));
    c.push_back(Text("Status", 1, "'A'"));
    for (const char* flag : {"Authorized", "Restricted", "ReadOnly", "InhibitMsg", "DNIMessages", "LSkillsOnly", "AllLogs"})
        c.push_back(Bool(flag));
    c.push_back(Since(Bool("AllRentals"), 81053));
    c.push_back(Text("WorkSchedule", 7, "'1111111'"));
    c.push_back(Text("HoursShift", 50));
    c.push_back(Text("MessageGroup", 50));
    c.push_back(Text("LastLogon", 10));
    // Whether the member has logged on since the account was made: LastLogon starts at that
    // day, which the idle rule counts from, but is no logon. Members of older databases count
    // as logged on.
    c.push_back(Since(Bool("HasLoggedOn", "1"), 81059));
    c.push_back(Text("LastPWChange", 10));
    // The member must choose a new logon password at the next logon (strong passwords were
    // switched on); the change clears it.
    c.push_back(Since(Bool("MustChangePW"), 81060));
    c.push_back(Text("LastViewedWB", 10));
    c.push_back(Int("TimeViewed"));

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
