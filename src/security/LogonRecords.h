// The database's record of logons: each workstation's last logon and log-off, every failed
// attempt (its password masked, and enciphered for the security-log viewer), the lock-out of
// an account after repeated failures and the daily inactivation of idle accounts.
#pragma once
#include <QString>
#include <functional>

namespace brv {

struct UserState;

// Stamps the user's last logon with today and writes this workstation's logon row (the
// user's display name and telephone, now, no log-off time yet).
void UpdateLogonDate(const UserState& user);
// Stamps the log-off time of this workstation's logon row; nothing without one. Silent.
void UpdateLogOffDate();
// Every staff row's last logon becomes today (the idle rule was just switched on). False
// after a failure (its box shown).
bool UpdateLogonDateAll();
// Records a failed attempt with the texts as typed: source "U" (a logon name was typed) or
// "S" (none). The password is kept as one "X" a character and enciphered; an audit line
// follows unless the source is "S".
void InsertFailedLogons(const QString& source, const QString& logonName, const QString& password);
// Locks the accounts of the logon name (trimmed): inactive, with the logon name as password,
// so that the first logon after an administrator re-activates one forces a new password.
// The support accounts get no password.
void InactivateUser(const QString& logonName);
// Inactivates every active account whose last logon is more than the idle days old (the same
// password rule), except the built-in accounts, and re-activates the built-in accounts.
// progress, when given, is told before each account's new password is made (done of total;
// about a tenth of a second each).
void InactivateInactiveStaff(const std::function<void(int done, int total)>& progress = {});

} // namespace brv
