#include "security/Logon.h"

#include "app/AppState.h"
#include "app/MainConnection.h"
#include "app/UserState.h"
#include "platform/Clock.h"
#include "platform/Vb.h"
#include "security/modCryption.h"

namespace brv {

namespace {

const QString kSupportProfile = QStringLiteral("SUPPORT PROFILE");
const QString kSupportAccount = QStringLiteral("ORVENNA SUPPORT");
const QString kFirstRunAccount = QStringLiteral("CONCIERGE WHARFEN");

LogonRow readRow(const db::Row& r) {
    LogonRow row;
    row.ConciergeID = r.int32("ConciergeID");
    row.UserProfile = r.text("UserProfile");
    row.Concierge = r.text("Concierge");
    row.Initials = r.text("Initials");
    row.Telephone = r.text("Telephone");
    row.Status = r.text("Status");
    row.LastPWChange = r.text("LastPWChange");
    row.Authorized = !r.isNull("Authorized") && r.boolean("Authorized");
    row.Restricted = !r.isNull("Restricted") && r.boolean("Restricted");
    row.ReadOnly = !r.isNull("ReadOnly") && r.boolean("ReadOnly");
    row.MustChangePW = !r.isNull("MustChangePW") && r.boolean("MustChangePW");
    return row;
}

// The first-run account that has no password yet takes the first-run password: its hash is
// stored unless another workstation stored one first; then the stored one decides.
bool acceptFirstRun(db::Connection& c, const db::Row& r, const QString& password) {
    if (!IsFirstRunAccount(r.text("Concierge")) || !r.text("Password").trimmed().isEmpty()) return false;
    if (NormalPassword(password) != NormalPassword(FirstRunPassword())) return false;
    const QString hash = HashPassword(FirstRunPassword());
    if (hash.isEmpty()) return false;
    c.execute("UPDATE Concierge SET Password = ? WHERE ConciergeID = ? AND (Password IS NULL OR Password = '')",
              {hash, r.value("ConciergeID")});
    const QString stored = c.scalar("SELECT Password FROM Concierge WHERE ConciergeID = ?", {r.value("ConciergeID")}).toString();
    return VerifyPassword(password, stored);
}

} // namespace

bool IsSupportAccount(const QString& displayName) {
    const QString name = displayName.toUpper();
    return name == kSupportProfile || name == kSupportAccount;
}

bool IsFirstRunAccount(const QString& displayName) { return displayName.toUpper() == kFirstRunAccount; }

bool IsBuiltInAccount(const QString& displayName) { return IsSupportAccount(displayName) || IsFirstRunAccount(displayName); }

std::optional<LogonRow> FindLogonRow(const QString& logonName, const QString& password) {
    db::Connection& c = RequireMainConnection();
    const auto rows = c.select("SELECT * FROM Concierge WHERE UserProfile = ? ORDER BY ConciergeID", {logonName.trimmed()});
    bool verified = false;
    for (const auto& r : rows) {
        if (IsSupportAccount(r.text("Concierge"))) continue;
        const QString stored = r.text("Password");
        if (IsPasswordHash(stored)) {
            verified = true;
            if (VerifyPassword(password, stored)) return readRow(r);
        } else if (acceptFirstRun(c, r, password)) {
            return readRow(r);
        }
    }
    // A name without an account (or without a password) costs one verify all the same, so
    // that the time a refusal takes does not tell which logon names exist.
    if (!verified) VerifyDummyPassword(password);
    return std::nullopt;
}

std::optional<qint64> DaysSince(const QString& storedDate) {
    const QDate date = vb::parseDateText(storedDate.trimmed());
    if (!date.isValid()) return std::nullopt;
    return date.daysTo(Clock::today());
}

void SetCurrentUser(UserState& u, const LogonRow& row) {
    u.CurrentConciergeID = row.ConciergeID;
    u.CurrentConcierge = row.Concierge;
    u.CurrentUserProfile = row.UserProfile;
    u.CurrentInitials = row.Initials;
    u.CurrentTelephone = row.Telephone;
    u.IsAuthorized = row.Authorized;
    u.IsRestricted = row.Restricted;
    u.IsReadOnly = row.ReadOnly;
}

void SetGuestViewer(UserState& u) {
    u.CurrentConciergeID = 0;
    u.CurrentConcierge = kGuestViewer;
    u.CurrentUserProfile = QStringLiteral("Guest");
    u.CurrentInitials = QStringLiteral("GV");
    u.CurrentTelephone.clear();
    u.IsAuthorized = false;
    u.IsRestricted = false;
    u.IsReadOnly = true;
}

void ClearCurrentUser(UserState& u) {
    u.IsAuthorized = false;
    u.CurrentConciergeID = 0;
    u.CurrentConcierge.clear();
    u.CurrentUserProfile.clear();
    u.CurrentInitials.clear();
}

bool HasFirstRunPassword(qint32 conciergeID) {
    try {
        if (conciergeID <= 0) return false;
        const auto row = RequireMainConnection().selectOne("SELECT Concierge, Password FROM Concierge WHERE ConciergeID = ?",
                                                           {conciergeID});
        return row && IsFirstRunAccount(row->text("Concierge")) && VerifyPassword(FirstRunPassword(), row->text("Password"));
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace brv
