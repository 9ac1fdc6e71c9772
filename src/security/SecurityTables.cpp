#include "security/SecurityTables.h"

namespace brv {

using namespace db;

namespace {

void renameColumn(Connection& c, Completion& done, const QString& table, const QString& from, const QString& to) {
    if (!c.tableExists(table) || !c.columnExists(table, from) || c.columnExists(table, to)) return;
    c.execute(QStringLiteral("ALTER TABLE %1 RENAME COLUMN %2 TO %3").arg(table, from, to));
    done.report << QStringLiteral("Renamed column %1.%2 to %3").arg(table, from, to);
}

// Databases made before these columns took their names keep their rows under the new ones:
// the failed-logon key, and the viewer and the time of the card-view rows.
void renameEarlierColumns(Connection& c, Completion& done) {
    renameColumn(c, done, "FailedLogOns", "FailedLogOnID", "FailLogID");
    for (const char* table : {"LogbookCCV", "ProfileCCV"}) {
        renameColumn(c, done, table, "ViewedBy", "Concierge");
        renameColumn(c, done, table, "ViewDateTime", "LogDateTime");
    }
}

} // namespace

TableSet SecurityTables() {
    TableDef loggedOn{"LoggedOn", {Identity("LoggedOnID"), Text("Workstation", 50), Text("Concierge", 50),
                                   Text("LogDateTime", 16), Text("Telephone", 25), Text("OffDateTime", 16)}};
    TableDef failed{"FailedLogOns", {Identity("FailLogID"), Text("Workstation", 50), Text("LogDateTime", 16),
                                     Since(Text("MsgSource", 1), 81051), Text("LogonName", 50),
                                     Text("Password", 100), Text("EncPW", 200)}};
    TableDef logbookCcv = tableOf<LogbookCCVTable>({Index({"LogDateTime"})});
    TableDef profileCcv = tableOf<ProfileCCVTable>({Index({"ProfileID", "ProfileCCID"}), Index({"LogDateTime"})});
    // One row per card number a user chose to keep in a window's free text.
    TableDef suspicious{"Suspicious",
                        {Identity("SuspiciousID"), Text("Workstation", 25), Text("Concierge", 50),
                         Text("DateTimeSA", 16), Text("BVMName", 100), Text("BVModule", 25), Text("FieldSA", 25),
                         Text("DataSA", 4000), Int("RecordID")},
                        {Index({"DateTimeSA"})}};
    return {"security", {loggedOn, failed, logbookCcv, profileCcv, suspicious}, {}, renameEarlierColumns};
}

} // namespace brv
