#include "security/LogonRecords.h"

#include "app/AppState.h"
#include "app/ErrorBoxes.h"
#include "app/MainConnection.h"
#include "platform/Clock.h"
#include "platform/Vb.h"
#include "security/Logon.h"
#include "security/SecurityLog.h"
#include "security/modCryption.h"

namespace brv {

namespace {

const QString kModWhereDB = QStringLiteral("modWhereDB");

// The logon name as the account's password after a lock-out; none for the support accounts.
QVariant lockedPassword(const QString& displayName, const QString& logonName) {
    if (IsSupportAccount(displayName)) return QVariant();
    const QString hash = HashPassword(logonName);
    if (hash.isEmpty()) throw ProcError(5, QStringLiteral("The password could not be hashed"));
    return hash;
}

} // namespace

void UpdateLogonDate() {
    try {
        db::Connection& c = RequireMainConnection();
        const AppState& app = App();
        const QString now = vb::stampText(Clock::now());
        db::inTransaction(c, [&] {
            // The guest viewer (ID 0) has no staff row to stamp.
            c.execute("UPDATE Concierge SET LastLogon = ? WHERE ConciergeID = ?",
                      {vb::dateText(Clock::today()), app.User.CurrentConciergeID});
            const auto row = c.selectOne("SELECT LoggedOnID FROM LoggedOn WHERE Workstation = ? ORDER BY LoggedOnID",
                                         {app.WorkstationName});
            if (!row) {
                c.insert("LoggedOn", "LoggedOnID",
                         {{"Workstation", app.WorkstationName}, {"Concierge", app.User.CurrentConcierge},
                          {"LogDateTime", now}, {"Telephone", app.User.CurrentTelephone}});
            } else {
                c.execute("UPDATE LoggedOn SET Concierge = ?, LogDateTime = ?, OffDateTime = '', Telephone = ? "
                          "WHERE LoggedOnID = ?",
                          {app.User.CurrentConcierge, now, app.User.CurrentTelephone, row->value("LoggedOnID")});
            }
        });
    } catch (const std::exception& e) {
        ShowModuleError("UpdateLogonDate", kModWhereDB, asProcError(e));
    }
}

void UpdateLogOffDate() {
    try {
        db::Connection& c = RequireMainConnection();
        const auto row = c.selectOne("SELECT LoggedOnID FROM LoggedOn WHERE Workstation = ? ORDER BY LoggedOnID",
                                     {App().WorkstationName});
        if (!row) return;
        c.execute("UPDATE LoggedOn SET OffDateTime = ? WHERE LoggedOnID = ?",
                  {vb::stampText(Clock::now()), row->value("LoggedOnID")});
    } catch (const std::exception&) {
        // A log-off is never held up by its record.
    }
}

void UpdateLogonDateAll() {
    try {
        RequireMainConnection().execute("UPDATE Concierge SET LastLogon = ?", {vb::dateText(Clock::today())});
    } catch (const std::exception& e) {
        ShowModuleError("UpdateLogonDateAll", kModWhereDB, asProcError(e));
    }
}

void InsertFailedLogons(const QString& source, const QString& logonName, const QString& password) {
    try {
        QString masked;
        QString enciphered = password;
        if (!password.trimmed().isEmpty()) {
            masked = QString(password.size(), 'X');
            enciphered = EncryptText(password);
        }
        const AppState& app = App();
        RequireMainConnection().insert("FailedLogOns", "FailLogID",
                                       {{"Workstation", app.WorkstationName},
                                        {"LogDateTime", vb::stampText(Clock::now())},
                                        {"MsgSource", source},
                                        {"LogonName", logonName},
                                        {"Password", masked},
                                        {"EncPW", enciphered}});
        if (source != "S") WriteSecurityLog(SecurityLogLine(logonName, QStringLiteral("  Failed Logon attempt")));
    } catch (const std::exception& e) {
        ShowModuleError("InsertFailedLogons", kModWhereDB, asProcError(e));
    }
}

void InactivateUser(const QString& logonName) {
    try {
        db::Connection& c = RequireMainConnection();
        const QString name = logonName.trimmed();
        db::inTransaction(c, [&] {
            for (const auto& row : c.select("SELECT ConciergeID, Concierge FROM Concierge WHERE UserProfile = ?", {name}))
                c.execute("UPDATE Concierge SET Password = ?, Status = 'I' WHERE ConciergeID = ?",
                          {lockedPassword(row.text("Concierge"), name), row.value("ConciergeID")});
        });
    } catch (const std::exception& e) {
        ShowModuleError("InactivateUser", kModWhereDB, asProcError(e));
    }
}

void InactivateInactiveStaff() {
    try {
        db::Connection& c = RequireMainConnection();
        const qint64 idleDays = App().Options.InactiveUserDays;
        db::inTransaction(c, [&] {
            const auto rows = c.select("SELECT ConciergeID, Concierge, UserProfile, LastLogon, Status FROM Concierge "
                                       "ORDER BY ConciergeID");
            for (const auto& row : rows) {
                if (IsBuiltInAccount(row.text("Concierge"))) continue;
                // An account that is inactive already keeps what it has: a hash costs a tenth
                // of a second, and this pass runs every day.
                if (row.text("Status") == "I") continue;
                const auto days = DaysSince(row.text("LastLogon"));
                if (!days || *days <= idleDays) continue;
                c.execute("UPDATE Concierge SET Password = ?, Status = 'I' WHERE ConciergeID = ?",
                          {lockedPassword(row.text("Concierge"), row.text("UserProfile").trimmed()),
                           row.value("ConciergeID")});
            }
            for (const char* name : {"Support Profile", "Orvenna Support", "Concierge Wharfen"})
                c.execute("UPDATE Concierge SET Status = 'A' WHERE Concierge = ?", {QString::fromLatin1(name)});
        });
    } catch (const std::exception& e) {
        ShowModuleError("InactivateInactiveStaff", QStringLiteral("modDatabase"), asProcError(e));
    }
}

} // namespace brv
