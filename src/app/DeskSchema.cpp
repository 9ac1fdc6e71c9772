#include "app/DeskSchema.h"

namespace brv {

using namespace db;

std::vector<TableDef> startupTables() {
    TableDef gv{"GlobalValues", {}};
    auto& c = gv.columns;
    c.push_back(Int("DBUpdateLevel"));
    c.push_back(Text("TrueValue", 10, "'True'"));
    c.push_back(Text("FalseValue", 10, "'False'"));
    c.push_back(Text("DailyDate", 10));
    for (int i = 1; i <= 25; ++i) c.push_back(Bool(QStringLiteral("FutureB%1").arg(i)));
    for (int i = 1; i <= 9; ++i) c.push_back(Bool(QStringLiteral("Boolean%1").arg(i)));
    for (int i = 1; i <= 10; ++i) c.push_back(Bool(QStringLiteral("NewBool%1").arg(i, 2, 10, QChar('0'))));
    for (int i = 1; i <= 5; ++i) c.push_back(Bool(QStringLiteral("Security%1").arg(i)));
    for (const char* b : {"SecureContacts", "SecureEvents", "SecureGroups", "SecureProfiles", "SecureMsgCtr",
                          "ReplaceWB", "DisableGuest", "ContactSubscriber", "EventSubscriber", "PrintTeam",
                          "UseLHLogo", "PMSSalutation", "PMSSchedule"})
        c.push_back(Bool(b));
    // Add-on switches of the main window's Others page (set up with the database).
    for (const char* b : {"KeyControlEnabled", "LostAndFoundEnabled", "TimedServicesEnabled", "WebSiteInterface"})
        c.push_back(Bool(b));
    c.push_back(Int("FutureD1", "0"));  // language of printed texts
    c.push_back(Int("FutureD2", "0"));  // letterhead paper size
    c.push_back(Int("FutureD3", "0"));  // report paper size
    c.push_back(Int("FutureD4", "3"));  // logon attempts before lock-out
    c.push_back(Int("ConfirmationStyle", "0"));
    c.push_back(Int("EventStyle", "0"));
    c.push_back(Int("ResendInterval", "15"));
    for (const char* m : {"LHLeftMargin", "LHRightMargin", "LHTopMargin", "LHBottomMargin",
                          "CFLeftMargin", "CFRightMargin", "CFTopMargin", "CFBottomMargin"})
        c.push_back(Dbl(m, "1"));
    for (const char* m : {"LogoLeftMargin", "LogoRightMargin", "Logo1LeftMargin", "Logo1RightMargin"})
        c.push_back(Dbl(m, "0"));
    c.push_back(Dbl("LogoAspect", "1"));
    c.push_back(Dbl("Logo1Aspect", "1"));
    c.push_back(Int("PasswordDays", "90"));
    c.push_back(Int("LogonDays", "90"));
    c.push_back(Int("InactiveMinutes", "15"));
    c.push_back(Text("LHFontName", 50, "'Arial'"));
    c.push_back(Text("LHFontSize", 10, "'10'"));
    c.push_back(Dbl("OTAreaID", "0"));
    c.push_back(Dbl("OTHotelID", "0"));
    c.push_back(Int("OTPartnerID", "29"));
    c.push_back(Text("PMSDateType", 20));

    TableDef gs{"GlobalString", {Identity("GlobalStringID"), Text("StringName", 50), Memo("StringValue")},
                {{"StringName"}}};
    TableDef kv{"BvSettings", {Identity("BvSettingsID"), Text("Key", 30), Text("Value", 250)}, {{"Key"}}};
    // Long texts as numbered pieces of at most 255 characters per owner and text type.
    TableDef text{"EvConText",
                  {Identity("EvConTextID"), Int("EvConKey"), Text("EvConType", 50), Int("Sequence"), Text("NoteField", 255)},
                  {},
                  {{"EvConKey", "EvConType"}}};
    // Lookup-list entries under their list-type code.
    TableDef other{"Other",
                   {Identity("OtherID"), Text("OtherType", 10), Text("OtherValue", 250), Text("OtherValue1", 50)},
                   {},
                   {{"OtherType", "OtherValue"}}};
    return {gv, gs, kv, text, other};
}

std::vector<TableDef> securityTables() {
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

    TableDef loggedOn{"LoggedOn", {Identity("LoggedOnID"), Text("Workstation", 50), Text("Concierge", 50),
                                   Text("LogDateTime", 16), Text("Telephone", 25), Text("OffDateTime", 16)}};
    TableDef failed{"FailedLogOns", {Identity("FailedLogOnID"), Text("Workstation", 50), Text("LogDateTime", 16),
                                     Since(Text("MsgSource", 1), 81051), Text("LogonName", 50),
                                     Text("Password", 100), Text("EncPW", 200)}};
    TableDef logbookCcv{"LogbookCCV", {Identity("LogbookCCVID"), Int("LogbookID"), Text("ViewedBy", 50),
                                       Text("ViewDateTime", 16), Text("Workstation", 50), Text("Reason", 250),
                                       Text("MsgSource", 1)}};
    TableDef profileCcv{"ProfileCCV", {Identity("ProfileCCVID"), Int("ProfileID"), Int("ProfileCCID"),
                                       Text("ViewedBy", 50), Text("ViewDateTime", 16), Text("Workstation", 50),
                                       Text("Reason", 250)}};
    return {concierge, loggedOn, failed, logbookCcv, profileCcv};
}

std::vector<TableDef> recordTables() {
    TableDef logbook{"LogBook", {Identity("LogID"), Text("LastName", 50), Text("FirstName", 50),
                                 Text("ReferTime", 5), Text("Notified", 50)}};
    TableDef archive{"LogbookArch", {Int("LogID"), Text("LastName", 50), Text("FirstName", 50),
                                     Text("ReferTime", 5), Text("Notified", 50)}};
    TableDef groupLog{"GroupLog", {Identity("GroupLogID"), Text("ReferTime", 5)}};
    TableDef lostFound{"LostAndFound", {Identity("ItemID"), Text("LastName", 50), Text("FirstName", 50),
                                        Since(Text("RoomNumber", 25), 81050), Since(Text("LastStatusBy", 10), 81050),
                                        Since(Text("LastStatusDateTime", 16), 81050)}};
    TableDef profile{"Profile", {Identity("ProfileID"), Text("LastName", 50), Text("FirstName", 50),
                                 Since(Text("Salutation", 25), 81054)}};
    return {logbook, archive, groupLog, lostFound, profile};
}

std::vector<TableDef> deskTables() {
    std::vector<TableDef> all;
    for (auto part : {startupTables(), securityTables(), recordTables()})
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

std::vector<std::pair<QString, QString>> globalStringDefaults() {
    std::vector<std::pair<QString, QString>> rows = {
        {"CancelColor", "12632256"}, {"CompleteColor", "1"}, {"IncompleteColor", "255"},
        {"OnHoldColor", "8388736"}, {"PendingColor", "16711680"}, {"ProfileColor", "32768"},
        {"ConfirmationLine1", ""}, {"ConfirmationLine2", ""}, {"ConfirmationLine3", ""},
        {"ContactsLocation", ""}, {"DefaultAreaCode", ""}, {"MapAddress", ""}, {"MapCity", ""},
        {"MapName", ""}, {"MapPostalCode", ""}, {"MapState", ""}, {"MasterComputer", ""},
        {"OTMetroName", ""}, {"OTCategory", ""}, {"OTConfirmation", ""}, {"OTName", ""}, {"OTNotes", ""},
        {"OTNumber", ""}, {"OTPhone", ""}, {"OTTime", ""}, {"RentConf1", ""}, {"RentConf2", ""},
        {"Valediction", "Sincerely,"}, {"PMSDateType", "MM/DD/YYYY"},
    };
    for (int i = 1; i <= 12; ++i) rows.push_back({QStringLiteral("FutureT%1").arg(i), QString()});
    return rows;
}

QStringList CreateDeskDatabase(Connection& c, int atLevel) {
    QStringList done;
    const QStringList created = ensureTables(c, deskTables(), atLevel);
    for (const QString& t : created) done << "Created table " + t;
    inTransaction(c, [&] {
        if (c.scalar("SELECT COUNT(*) FROM GlobalValues").toInt() == 0) {
            c.execute("INSERT INTO GlobalValues (DBUpdateLevel) VALUES (?)", {atLevel});
            done << QStringLiteral("Created the option row at level %1").arg(atLevel);
        }
        for (const auto& [name, value] : globalStringDefaults()) {
            if (c.scalar("SELECT COUNT(*) FROM GlobalString WHERE StringName = ?", {name}).toInt() > 0) continue;
            c.execute("INSERT INTO GlobalString (StringName, StringValue) VALUES (?, ?)", {name, value});
            done << "Added option text " + name;
        }
        // The built-in accounts: the support profile, the support account and the first-run
        // manager account. Their passwords are set by the security area on first use.
        const struct { const char* logon; const char* name; const char* initials; } builtIn[] = {
            {"SUPPORT", "Support Profile", "SP"},
            {"ORVENNA", "Orvenna Support", "OS"},
            {"CONCIERGE", "Concierge Wharfen", "CW"},
        };
        for (const auto& b : builtIn) {
            if (c.scalar("SELECT COUNT(*) FROM Concierge WHERE Concierge = ?", {b.name}).toInt() > 0) continue;
            c.execute("INSERT INTO Concierge (UserProfile, Concierge, Initials, Status, Authorized) VALUES (?, ?, ?, 'A', 1)",
                      {b.logon, b.name, b.initials});
            done << QStringLiteral("Added the built-in account %1").arg(b.name);
        }
    });
    if (done.isEmpty()) done << "The database is complete.";
    return done;
}

} // namespace brv
