// The security records an administrator reviews and purges: failed logons, the card-view
// logs of logbook entries, found items and guest profiles, and the card numbers kept in free
// text. The readers return rows for the windows to show; each shows its box on an error and
// returns what it has (nothing).
#pragma once
#include <QString>
#include <QtGlobal>
#include <vector>

namespace brv {

struct UserState;

// Which attempts a log lists: every one, the successful ones or the failed ones.
enum class LogScope { All, Good, Bad };
// "All", "Good" or "Bad".
QString ScopeText(LogScope scope);

struct FailedLogonEntry {
    QString Workstation, LogDateTime, LogonName;
    QString Password; // the typed password masked, one "X" a character
    QString EncPW;    // the typed password enciphered
    qint32 FailLogID = 0;
};

struct CardViewEntry {
    QString LastName, FirstName; // of the profile, entry or item (not read for a card's history)
    bool Viewed = false;         // shown; false: refused for a wrong password
    QString LogDateTime, Concierge, Workstation, Reason;
};

struct SuspiciousEntry {
    QString BVMName, DateTimeSA, Concierge, Workstation, BVModule, FieldSA, DataSA;
    QString RecordID; // "" when none
    qint32 SuspiciousID = 0;
};

// Failed logons, newest first: "Good" lists those without a logon name (source "S"), "Bad"
// those with one (source "U"). No audit line.
std::vector<FailedLogonEntry> GetFailedLogons(LogScope scope);
// The card-view logs joined to their profile, logbook entry or found item, by last name,
// first name, then newest first; each read writes its audit line.
std::vector<CardViewEntry> GetCCVComplete(LogScope scope, const UserState& user);
std::vector<CardViewEntry> GetCCVLComplete(LogScope scope, const UserState& user);
std::vector<CardViewEntry> GetCCVFComplete(LogScope scope, const UserState& user);
// The kept card numbers, newest first. No audit line.
std::vector<SuspiciousEntry> GetSuspiciousActivity();
// The viewing history of one stored card of a profile, newest first. No audit line.
std::vector<CardViewEntry> GetCCVHistory(qint32 profileID, qint32 profileCCID);

// Purges of the rows older than the age in days as typed (a whole number from -32768 to
// 32767; anything else fails in the procedure's box): their time stamp text sorts before now
// less that many days. The card-view purges write an audit line with the age as typed; the
// logbook purge takes logbook and lost-and-found rows alike. False after an error (shown;
// nothing deleted).
bool DeleteFailedLogons(const QString& ageInDays);
bool DeleteCCViews(const QString& ageInDays, const UserState& user);
bool DeleteCCLViews(const QString& ageInDays, const UserState& user);
bool DeleteSuspicious(const QString& ageInDays);

// The audit line of showing the passwords typed at failed logons in clear.
void LogFailedLogonPasswordsShown(LogScope scope, const UserState& user);

} // namespace brv
