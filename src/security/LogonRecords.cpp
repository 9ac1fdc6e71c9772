#include "security/LogonRecords.h"

#include "app/AppState.h"
#include "app/ErrorBoxes.h"
#include "app/MainConnection.h"
#include "app/OptionState.h"
#include "app/UserState.h"
#include "platform/Characters.h"
#include "platform/Clock.h"
#include "platform/Db.h"
#include "platform/TextParts.h"
#include "platform/Vb.h"
#include "security/Logon.h"
#include "security/SecurityLog.h"
#include "security/modCryption.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace brv {

namespace {


// The logon name as the account's password after a lock-out; none for the support accounts.
QVariant lockedPassword(const QString& displayName, const QString& logonName) {
    if (IsSupportAccount(displayName)) return QVariant();
    const QString hash = HashPassword(logonName);
    if (hash.isEmpty()) throw ProcError(5, QStringLiteral("The password could not be hashed"));
    return hash;
}

// The enciphered password as its column holds it: the longest start of the password, ending
// at a whole character, whose encipherment fits (each byte of the text takes two characters of
// it, after a fixed head).
QString encipheredToFit(const QString& password, int width) {
    const QString whole = EncryptText(password);
    if (width <= 0 || whole.size() <= width) return whole;
    const qsizetype head = whole.size() - 2 * password.toUtf8().size();
    const qsizetype room = std::max<qsizetype>(0, (width - head) / 2);
    qsizetype characters = std::min(CharacterCount(password), room);
    QString kept = CutToFit(password, characters);
    while (!kept.isEmpty() && kept.toUtf8().size() > room) kept = CutToFit(password, --characters);
    const QString enciphered = EncryptText(kept);
    return enciphered.size() <= width ? enciphered : QString();
}

} // namespace

void UpdateLogonDate(const UserState& user) {
    try {
        db::Connection& c = RequireMainConnection();
        const AppState& app = App();
        const QString now = vb::stampText(Clock::now());
        db::inTransaction(c, [&] {
            // The guest viewer (ID 0) has no staff row to stamp.
            c.execute("UPDATE Concierge SET LastLogon = ?, HasLoggedOn = 1 WHERE ConciergeID = ?",
                      {vb::dateText(Clock::today()), user.CurrentConciergeID});
            const auto row = c.selectOne("SELECT LoggedOnID FROM LoggedOn WHERE Workstation = ? ORDER BY LoggedOnID",
                                         {app.WorkstationName});
            if (!row) {
                c.insert("LoggedOn", "LoggedOnID",
                         {{"Workstation", app.WorkstationName}, {"Concierge", user.CurrentConcierge},
                          {"LogDateTime", now}, {"Telephone", user.CurrentTelephone}});
            } else {
                c.execute("UPDATE LoggedOn SET Concierge = ?, LogDateTime = ?, OffDateTime = '', Telephone = ? "
                          "WHERE LoggedOnID = ?",
                          {user.CurrentConcierge, now, user.CurrentTelephone, row->value("LoggedOnID")});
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

bool UpdateLogonDateAll() {
    try {
        RequireMainConnection().execute("UPDATE Concierge SET LastLogon = ?", {vb::dateText(Clock::today())});
        return true;
    } catch (const std::exception& e) {
        ShowModuleError("UpdateLogonDateAll", kModWhereDB, asProcError(e));
        return false;
    }
}

void InsertFailedLogons(const QString& source, const QString& logonName, const QString& password) {
    try {
        // A failed logon is recorded whatever was typed (a paste of any length): each text as its
        // column holds it, cut at a whole character.
        const QString table = QStringLiteral("FailedLogOns");
        const QString name = db::cutToColumn(table, QStringLiteral("LogonName"), logonName);
        QString masked;
        QString enciphered = db::cutToColumn(table, QStringLiteral("EncPW"), password);
        if (!password.trimmed().isEmpty()) {
            masked = db::cutToColumn(table, QStringLiteral("Password"), QString(CharacterCount(password), 'X'));
            enciphered = encipheredToFit(password, db::declaredWidth(table, QStringLiteral("EncPW")));
        }
        const AppState& app = App();
        RequireMainConnection().insert(table, "FailLogID",
                                       {{"Workstation", db::cutToColumn(table, QStringLiteral("Workstation"), app.WorkstationName)},
                                        {"LogDateTime", vb::stampText(Clock::now())},
                                        {"MsgSource", source},
                                        {"LogonName", name},
                                        {"Password", masked},
                                        {"EncPW", enciphered}});
        if (source != "S") WriteSecurityLog(SecurityLogLine(name, QStringLiteral("  Failed Logon attempt")));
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

void InactivateInactiveStaff(const std::function<void(int done, int total)>& progress) {
    try {
        db::Connection& c = RequireMainConnection();
        const qint64 idleDays = App().Options.InactiveUserDays;
        struct Idle {
            QVariant id;
            QString lastLogon;
            QVariant password;
        };
        std::vector<Idle> idle;
        std::vector<std::pair<QString, QString>> names; // display name, logon name
        for (const auto& row : c.select("SELECT ConciergeID, Concierge, UserProfile, LastLogon, Status FROM Concierge "
                                        "ORDER BY ConciergeID")) {
            if (IsBuiltInAccount(row.text("Concierge"))) continue;
            // An account that is inactive already keeps what it has: a hash costs a tenth
            // of a second, and this pass runs every day.
            if (row.text("Status") == "I") continue;
            const auto days = DaysSince(row.text("LastLogon"));
            if (!days || *days <= idleDays) continue;
            idle.push_back({row.value("ConciergeID"), row.text("LastLogon"), {}});
            names.emplace_back(row.text("Concierge"), row.text("UserProfile").trimmed());
        }
        // The hashes are made before the writing starts, with the progress told before each:
        // many accounts take seconds, and no transaction waits on them.
        const int total = int(idle.size());
        for (int i = 0; i < total; ++i) {
            if (progress) progress(i, total);
            idle[size_t(i)].password = lockedPassword(names[size_t(i)].first, names[size_t(i)].second);
        }
        db::inTransaction(c, [&] {
            // An account that logged on since it was read is no longer idle.
            for (const Idle& account : idle)
                c.execute("UPDATE Concierge SET Password = ?, Status = 'I' WHERE ConciergeID = ? AND LastLogon = ?",
                          {account.password, account.id, account.lastLogon});
            for (const char* name : {"Support Profile", "Orvenna Support", "Concierge Wharfen"})
                c.execute("UPDATE Concierge SET Status = 'A' WHERE Concierge = ?", {QString::fromLatin1(name)});
        });
    } catch (const std::exception& e) {
        ShowModuleError("InactivateInactiveStaff", QStringLiteral("modDatabase"), asProcError(e));
    }
}

} // namespace brv
