#include "staff/StaffTables.h"

namespace brv {

using namespace db;

namespace {

// The support profile, the support account and the first-run manager account. Their
// passwords are set by the security area on first use.
void seedBuiltInAccounts(Connection& c, Completion& done) {
    QSet<QString> present;
    for (const auto& row : c.select("SELECT Concierge FROM Concierge")) present.insert(row.text("Concierge").toUpper());
    const struct { const char* logon; const char* name; const char* initials; } builtIn[] = {
        {"SUPPORT", "Support Profile", "SP"},
        {"ORVENNA", "Orvenna Support", "OS"},
        {"CONCIERGE", "Concierge Wharfen", "CW"},
    };
    for (const auto& b : builtIn) {
        if (present.contains(QString::fromLatin1(b.name).toUpper())) continue;
        c.execute("INSERT INTO Concierge (UserProfile, Concierge, Initials, Status, Authorized) VALUES (?, ?, ?, 'A', 1)",
                  {b.logon, b.name, b.initials});
        done.report << QStringLiteral("Added the built-in account %1").arg(b.name);
    }
}

} // namespace

TableSet StaffTables() {
    TableDef concierge{"Concierge", {Identity("ConciergeID"), Text("UserProfile", 50), Text("Concierge", 50),
                                     Text("Initials", 5), Text("Telephone", 25), Text("Password", 100)}};
    auto& c = concierge.columns;
    for (int i = 1; i <= 4; ++i) c.push_back(Text(QStringLiteral("PriorPwd%1").arg(i), 100));
    c.push_back(Text("CCViewPW", 100));
    for (int i = 1; i <= 4; ++i) c.push_back(Text(QStringLiteral("PriorCPwd%1").arg(i), 100));
    c.push_back(Text("Status", 1, "'A'"));
    c.push_back(Bool("Authorized"));
    c.push_back(Bool("Restricted"));
    c.push_back(Bool("ReadOnly"));
    c.push_back(Text("LastLogon", 10));
    c.push_back(Text("LastPWChange", 10));
    c.push_back(Text("WorkSchedule", 7, "'1111111'"));
    c.push_back(Text("EmailAddress", 100));
    c.push_back(Since(Bool("AllRentals"), 81053));

    // One rights row per member who is neither administrator nor restricted: a string of
    // "0"/"1" per area, position n granting the n-th right of the area.
    TableDef rights{"VodezodizEver",
                    {Identity("VodezodizEverID"), Int("ConciergeID"), Code("Tabs", 8), Code("Globals", 20),
                     Code("Contacts", 15), Code("Events", 10), Code("Logbook", 20), Code("Messages", 1),
                     Code("Others", 25), Code("Profiles", 15), Code("Administration", 15), Code("Maintenance", 8),
                     Code("AddOns", 30)},
                    {Index({"ConciergeID"})}};
    return {"staff", {concierge, rights}, seedBuiltInAccounts};
}

} // namespace brv
