#include "security/SecurityTables.h"

namespace brv {

using namespace db;

namespace {

// Databases made before the failed-logon key took its name keep their rows under the new one.
void renameFailedLogonKey(Connection& c, Completion& done) {
    if (!c.tableExists("FailedLogOns") || !c.columnExists("FailedLogOns", "FailedLogOnID") ||
        c.columnExists("FailedLogOns", "FailLogID"))
        return;
    c.execute("ALTER TABLE FailedLogOns RENAME COLUMN FailedLogOnID TO FailLogID");
    done.report << QStringLiteral("Renamed column FailedLogOns.FailedLogOnID to FailLogID");
}

} // namespace

TableSet SecurityTables() {
    TableDef loggedOn{"LoggedOn", {Identity("LoggedOnID"), Text("Workstation", 50), Text("Concierge", 50),
                                   Text("LogDateTime", 16), Text("Telephone", 25), Text("OffDateTime", 16)}};
    TableDef failed{"FailedLogOns", {Identity("FailLogID"), Text("Workstation", 50), Text("LogDateTime", 16),
                                     Since(Text("MsgSource", 1), 81051), Text("LogonName", 50),
                                     Text("Password", 100), Text("EncPW", 200)}};
    TableDef logbookCcv{"LogbookCCV", {Identity("LogbookCCVID"), Int("LogbookID"), Text("ViewedBy", 50),
                                       Text("ViewDateTime", 16), Text("Workstation", 50), Text("Reason", 250),
                                       Text("MsgSource", 1)}};
    TableDef profileCcv{"ProfileCCV", {Identity("ProfileCCVID"), Int("ProfileID"), Int("ProfileCCID"),
                                       Text("ViewedBy", 50), Text("ViewDateTime", 16), Text("Workstation", 50),
                                       Text("Reason", 250)}};
    return {"security", {loggedOn, failed, logbookCcv, profileCcv}, {}, renameFailedLogonKey};
}

} // namespace brv
