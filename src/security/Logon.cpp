/*
 * Finds the staff row that a logon name and password belong to, and fills or clears the session's
 * user. FindLogonRow only reads and verifies, apart from storing the first-run account's hash;
 * SetCurrentUser then copies the row it returned into the user state. Status, password age and a
 * forced change are left to the caller, who has DaysSince for the age. FindLogonRow lets database
 * errors through, while the two lookups by ID turn them into an empty or false answer.
 */
#include "security/Logon.h"

#include "app/AppState.h"
#include "app/MainConnection.h"
#include "app/UserState.h"
#include "platform/Clock.h"
#include "platform/RowMap.h"
#include "platform/Vb.h"
#include "security/modCryption.h"
#include "staff/StaffTables.h"

namespace brv {

namespace {

// These names must stay in upper case, because they are compared with an upper-cased display name.
const QString kSupportProfile = QStringLiteral("SUPPORT PROFILE");
const QString kSupportAccount = QStringLiteral("ORVENNA SUPPORT");
const QString kFirstRunAccount = QStringLiteral("CONCIERGE WHARFEN");

// Built once, on the first call. The Password column is left out, so the stored hash never travels
// in a LogonRow; it is read separately through column().
const db::RowMap<LogonRow, ConciergeTable>& logonRow() {
    static const db::RowMap<LogonRow, ConciergeTable> map{
        {"ConciergeID", &LogonRow::ConciergeID},   {"UserProfile", &LogonRow::UserProfile},
        {"Concierge", &LogonRow::Concierge},       {"Initials", &LogonRow::Initials},
        {"Telephone", &LogonRow::Telephone},       {"Status", &LogonRow::Status},
        {"LastPWChange", &LogonRow::LastPWChange}, {"Authorized", &LogonRow::Authorized},
        {"Restricted", &LogonRow::Restricted},     {"ReadOnly", &LogonRow::ReadOnly},
        {"MustChangePW", &LogonRow::MustChangePW}};
    return map;
}

QString column(const db::Row& r, db::Col<ConciergeTable> name) { return db::textOf(r, name); }

// The first-run account that has no password yet takes the first-run password: its hash is
// stored unless another workstation stored one first; then the stored one decides.
bool acceptFirstRun(db::Connection& c, const db::Row& r, const QString& password) {
    if (!IsFirstRunAccount(column(r, "Concierge")) || !column(r, "Password").trimmed().isEmpty()) return false;
    // Both sides are normalised alike, so this compares what a hash check would compare, before a
    // hash is made.
    if (NormalPassword(password) != NormalPassword(FirstRunPassword())) return false;
    const QString hash = HashPassword(FirstRunPassword());
    // An empty hash counts as a failure; storing it would leave the account without a password.
    if (hash.isEmpty()) return false;
    // The WHERE clause tests for an empty password again, since the row was read earlier. If two
    // workstations get here together, the second update changes nothing.
    c.execute("UPDATE Concierge SET Password = ? WHERE ConciergeID = ? AND (Password IS NULL OR Password = '')",
              {hash, r.value("ConciergeID")});
    // Read back rather than assumed: the hash now stored may come from another workstation, and
    // only that one decides.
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
    // A logon name may have several rows; the order by ID makes the first match the same on every
    // run.
    const auto rows = c.select("SELECT * FROM Concierge WHERE UserProfile = ? ORDER BY ConciergeID", {logonName.trimmed()});
    bool verified = false;
    for (const auto& r : rows) {
        // Skipped before its password is looked at, so not even the right password logs a support
        // account on.
        if (IsSupportAccount(column(r, "Concierge"))) continue;
        const QString stored = column(r, "Password");
        if (IsPasswordHash(stored)) {
            // Set before the check, not after it: a failed verify has already cost its time, so no
            // dummy one is needed.
            verified = true;
            if (VerifyPassword(password, stored)) return logonRow().read(r);
        } else if (acceptFirstRun(c, r, password)) {
            return logonRow().read(r);
        }
    }
    // A name without an account (or without a password) costs one verify all the same, so
    // that the time a refusal takes does not tell which logon names exist.
    if (!verified) VerifyDummyPassword(password);
    return std::nullopt;
}

// Counts forward from the stored date: ten days ago gives 10, today 0 and tomorrow -1.
std::optional<qint64> DaysSince(const QString& storedDate) {
    const QDate date = vb::parseDateText(storedDate.trimmed());
    if (!date.isValid()) return std::nullopt;
    return date.daysTo(Clock::today());
}

// Status, LastPWChange and MustChangePW are not copied, so the caller has to act on them while it
// still holds the row.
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

// Every field ClearCurrentUser leaves alone is set here, so nothing of an earlier user's flags or
// telephone remains.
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

// The emptied name is enough for the card checks to refuse, whatever the restricted flag still
// says.
void ClearCurrentUser(UserState& u) {
    u.IsAuthorized = false;
    u.CurrentConciergeID = 0;
    u.CurrentConcierge.clear();
    u.CurrentUserProfile.clear();
    u.CurrentInitials.clear();
}

std::optional<QString> MemberNameOf(qint32 conciergeID) {
    try {
        // An ID of 0, as the guest viewer has, is answered without touching the database.
        if (conciergeID <= 0) return std::nullopt;
        const auto row = RequireMainConnection().selectOne("SELECT Concierge FROM Concierge WHERE ConciergeID = ?", {conciergeID});
        if (!row) return std::nullopt;
        return column(*row, "Concierge");
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

bool HasFirstRunPassword(qint32 conciergeID) {
    try {
        if (conciergeID <= 0) return false;
        const auto row = RequireMainConnection().selectOne("SELECT Concierge, Password FROM Concierge WHERE ConciergeID = ?",
                                                           {conciergeID});
        // The tests run left to right: a missing row is never dereferenced, and the password is
        // verified only for the first-run account.
        return row && IsFirstRunAccount(column(*row, "Concierge")) && VerifyPassword(FirstRunPassword(), column(*row, "Password"));
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace brv
