/*
 * Declares the core's own tables and puts in the rows they start with. AppTables() bundles the
 * definitions with seedAppRows, and the upgrade in DeskSchema.cpp completes the tables before it
 * calls the seed in the same transaction, so the seeds find their tables in place. The option
 * seeds insert only what is missing and leave stored values alone, which lets the upgrade run
 * again on a complete database. What was added goes as a line into the report that the upgrade
 * returns.
 */
#include "app/AppTables.h"

#include "app/GuestFormTexts.h"
#include "app/Options.h"

namespace brv {

using namespace db;

namespace {

// The option table, meant to hold a single row. seedOptions inserts that row with DBUpdateLevel
// alone, so the other columns start from the defaults declared here; a new option that needs a
// starting value must declare it in its column.
TableDef globalValues() {
    TableDef gv{"GlobalValues", {}};
    auto& c = gv.columns;
    c.push_back(Int("DBUpdateLevel"));
    // A default is written as SQL, so a text default carries its own single quotes, while a number
    // stands bare.
    c.push_back(Text("TrueValue", 10, "'True'"));
    c.push_back(Text("FalseValue", 10, "'False'"));
    c.push_back(Text("DailyDate", 10));
    for (int i = 1; i <= 25; ++i) c.push_back(Bool(QStringLiteral("FutureB%1").arg(i)));
    for (int i = 1; i <= 9; ++i) c.push_back(Bool(QStringLiteral("Boolean%1").arg(i)));
    // Padded to two digits, NewBool01 to NewBool10, unlike the unpadded FutureB1 to FutureB25
    // above. The names are the stored column names, so the padding must stay.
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
    // The workstation that claimed today's task build, empty while free.
    c.push_back(Since(Text("CheckTask", 50, "''"), 81055));
    return gv;
}

// The option row at the level the database was made at, and every named option text.
void seedOptions(Connection& c, Completion& done) {
    // Only an empty table gets the row. An existing row keeps its level, from which the upgrade
    // tells which steps are still to run.
    if (c.scalar("SELECT COUNT(*) FROM GlobalValues").toInt() == 0) {
        c.execute("INSERT INTO GlobalValues (DBUpdateLevel) VALUES (?)", {done.level});
        done.report << QStringLiteral("Created the option row at level %1").arg(done.level);
    }
    // Names are compared in small letters, so a text stored as "CANCELCOLOR" counts as
    // "CancelColor" and is not added again. A stored text stays as it is, even when empty. The set
    // does not grow in the loop below, so the defaults must not list a name twice.
    QSet<QString> present;
    for (const auto& row : c.select("SELECT StringName FROM GlobalString")) present.insert(row.text("StringName").toLower());
    for (const auto& [name, value] : globalStringDefaults()) {
        if (present.contains(name.toLower())) continue;
        c.execute("INSERT INTO GlobalString (StringName, StringValue) VALUES (?, ?)", {name, value});
        done.report << "Added option text " + name;
    }
}

// The guest documents' captions for the printing language, where the language has none: a
// new site, or one whose guest texts were never saved, prints them from its first document.
void seedGuestTexts(Connection& c, Completion& done) {
    // No option row, or a null in it, counts as language 0.
    const QVariant stored = c.scalar(OptionColumnQuery(opt::LanguageID));
    const qint32 language = stored.isNull() ? 0 : stored.toInt();
    if (AddDefaultGuestTexts(c, language))
        done.report << QStringLiteral("Added the guest-form texts of language %1").arg(language);
}

// The options come first, so that the option row exists when seedGuestTexts reads the language
// from it.
void seedAppRows(Connection& c, Completion& done) {
    seedOptions(c, done);
    seedGuestTexts(c, done);
}

} // namespace

// The values are texts, colours and other numbers included. A name added here reaches existing
// databases too, at their next upgrade, through seedOptions.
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

TableSet AppTables() {
    TableDef gs{"GlobalString", {Identity("GlobalStringID"), Text("StringName", 50), Memo("StringValue")},
                {Unique({"StringName"})}};
    TableDef kv{"BvSettings", {Identity("BvSettingsID"), Text("Key", 30), Text("Value", 250)}, {Unique({"Key"})}};
    // The index is not unique because a long text takes several rows with the same EvConKey and
    // EvConType, told apart by Sequence.
    TableDef text = tableOf<EvConTextTable>({Index({"EvConKey", "EvConType"})});
    TableDef other = tableOf<OtherTable>({Index({"OtherType", "OtherValue"})});
    return {"app", {globalValues(), gs, kv, text, other}, seedAppRows};
}

} // namespace brv
