// Who may log on: the staff row a logon name and password name, the built-in accounts, and
// the current user that a logon sets and a log-off clears. Passwords are only ever verified
// against their stored hashes.
#pragma once
#include <QString>
#include <QtGlobal>
#include <optional>

namespace brv {

struct UserState;

// The results of a logon check.
namespace logon {
constexpr qint32 Ok = 0;              // logged on (also the guest viewer)
constexpr qint32 Refused = 1;         // no row of that name verified the password, or the check failed
constexpr qint32 Expired = 99997;     // the password has expired; nobody is logged on
constexpr qint32 ExpiresSoon = 99998; // the password expires within seven days; logged on
constexpr qint32 Inactive = 99999;    // the account is inactive, or the guest viewer is switched off
} // namespace logon

// The guest viewer's display name; the guest logs on with the logon name "GUEST".
inline const QString kGuestViewer = QStringLiteral("Guest Viewer");

// The built-in accounts, known by their display names in any letter case: the support
// profile and the support account (which never log on) and the first-run manager account.
bool IsBuiltInAccount(const QString& displayName);
bool IsSupportAccount(const QString& displayName);
bool IsFirstRunAccount(const QString& displayName);

// The columns of a staff row that a logon reads.
struct LogonRow {
    qint32 ConciergeID = 0;
    QString UserProfile, Concierge, Initials, Telephone, Status, LastPWChange;
    bool Authorized = false, Restricted = false, ReadOnly = false;
    bool MustChangePW = false; // a new password must be chosen before the logon goes on
};

// The first staff row of the logon name (trimmed; letter case does not count) whose stored
// password verifies the password (trimmed, upper-cased). The first-run account without a
// password accepts the first-run password and keeps its hash from then on. The support
// accounts never match. Nothing when no row matches; a database error is raised.
std::optional<LogonRow> FindLogonRow(const QString& logonName, const QString& password);

// The days from a stored "yyyy/mm/dd" date to today; nothing for an empty or unreadable date.
std::optional<qint64> DaysSince(const QString& storedDate);

// The session's user (App().User, which the logon window hands in) from a staff row, as the
// guest viewer, or cleared (ID 0, no names, not an administrator; the telephone and the
// restricted and read-only flags stay until the next logon sets them).
void SetCurrentUser(UserState& user, const LogonRow& row);
void SetGuestViewer(UserState& user);
void ClearCurrentUser(UserState& user);

// Whether the account of the ID is the first-run account and still has the first-run
// password; false on any failure.
bool HasFirstRunPassword(qint32 conciergeID);

// The member's name as the staff records now have it; nothing for a member gone, or when it
// cannot be read.
std::optional<QString> MemberNameOf(qint32 conciergeID);

} // namespace brv
