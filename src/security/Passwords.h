// Logon and card-view passwords: the rules a new password must meet, its history of the four
// before it, the changes and the administrators' resets. Every stored password and history
// entry is a salted hash: comparisons are verifies of the typed text (trimmed and upper-cased).
#pragma once
#include "platform/Db.h"

#include <QString>
#include <QtGlobal>
#include <optional>

namespace brv {

struct UserState;

// The rules of strong passwords, in order: 7 to 10 characters (trimmed), a digit, a
// character that is not part of a number, and not the logon name in any letter case. The
// message of the first rule broken; empty when the password keeps them all.
QString StrongPasswordProblem(const QString& newPassword, const QString& logonName);

enum class PasswordUpdate {
    Changed,
    NotMatched, // no row of that name (any longer) verifies the old password: nothing changed
    Failed,     // a database error, shown in the module's box: nothing changed
};

// Whether the new logon password is one of the four before the current one of the first row
// of the logon name whose password verifies the old one. False when there is none, and after
// an error (shown in its box).
bool CheckPreviousPassword(const QString& logonName, const QString& oldPassword, const QString& newPassword);
// Changes the logon password of the first row of the logon name whose password verifies the
// old one: the new password, the history shifted by one (the oldest drops out), today as the
// day of the change and the mark of a password to be changed cleared, in one step; then the
// audit line.
PasswordUpdate UpdatePassword(const QString& logonName, const QString& oldPassword, const QString& newPassword);
// Every account but the built-in ones is marked to choose a new logon password at its next
// logon (strong passwords were just switched on); no password changes. False after an error
// (shown; nothing changed). Inside a caller's transaction it is a savepoint of it.
bool ResetAllPasswords();
// The member's logon password, or card-view password, becomes the stored logon name. The
// logon name for the confirmation; nothing when there is no such member or after an error
// (shown).
std::optional<QString> ResetPasswordL(qint32 conciergeID);
std::optional<QString> ResetPasswordC(qint32 conciergeID);
// The logon password's reset on the connection, inside the caller's transaction (a save that
// resets it with the rest); nothing when there is no such member; errors reach the caller.
std::optional<QString> ResetPasswordL(db::Connection& c, qint32 conciergeID);

// The user's stored passwords, on the user's own row: whether the text verifies the logon
// password, or the card-view password. False on any failure, without a message.
bool GetAppPassword(const QString& candidate, const UserState& user);
bool GetCCPassword(const QString& candidate, const UserState& user);
// Whether the typed text is the user's card-view password; a blank text never is.
bool CheckCCViewPW(const QString& typed, const UserState& user);
// Whether the new card-view password is one of the user's four before the current one.
// False after an error (shown).
bool CheckPreviousPasswordCC(const QString& newPassword, const UserState& user);
// Changes the user's card-view password, when the old one verifies: the new one and the
// history shifted by one; then the audit line.
PasswordUpdate UpdatePasswordCC(const QString& oldPassword, const QString& newPassword, const UserState& user);

} // namespace brv
