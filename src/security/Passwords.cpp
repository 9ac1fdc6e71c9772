/*
 * Checks, changes and resets the logon and card-view passwords held in the Concierge table. The
 * two kinds find their row differently: a logon password is looked up by logon name and verified
 * old password, a card-view password by the ID of the current user. Stored values are salted
 * hashes, so no statement can search for a typed password; rows are read first and verified in
 * code. Changes then write only if the hash that was read is still in place. Most public functions
 * turn exceptions into an error box and a plain result, while the ResetPasswordL that takes a
 * connection lets them pass to its caller.
 */
#include "security/Passwords.h"

#include "app/AppState.h"
#include "app/ErrorBoxes.h"
#include "app/MainConnection.h"
#include "app/UserState.h"
#include "platform/Clock.h"
#include "platform/Vb.h"
#include "security/Logon.h"
#include "security/SecurityLog.h"
#include "security/modCryption.h"

namespace brv {

namespace {

// The two passwords a member has: the logon's and the one that shows payment cards. Their
// columns are the only names these procedures put into a statement.
enum class PasswordKind { Logon, CardView };

// A column name cannot be bound as a parameter and becomes part of the statement text, so it comes
// from these two literals and not from input.
QString columnOf(PasswordKind kind) {
    return kind == PasswordKind::Logon ? QStringLiteral("Password") : QStringLiteral("CCViewPW");
}

// An empty hash means that hashing failed. Throwing here stops the caller before its UPDATE runs,
// so an empty password is not stored.
QString requireHash(const QString& password) {
    const QString hash = HashPassword(password);
    if (hash.isEmpty()) throw ProcError(5, QStringLiteral("The password could not be hashed"));
    return hash;
}

// The first row of the logon name whose stored logon password verifies the password.
std::optional<db::Row> rowOfLogon(db::Connection& c, const QString& logonName, const QString& password) {
    // Several rows may share a logon name, so each is tried in turn, and the order by ID keeps
    // "first" the same from call to call. The history columns are read along with the rest because
    // CheckPreviousPassword and UpdatePassword take them from this row.
    const auto rows = c.select("SELECT ConciergeID, Concierge, Password, PriorPwd1, PriorPwd2, PriorPwd3, PriorPwd4 "
                               "FROM Concierge WHERE UserProfile = ? ORDER BY ConciergeID",
                               {logonName.trimmed()});
    for (const auto& row : rows)
        if (!IsSupportAccount(row.text("Concierge")) && VerifyPassword(password, row.text("Password"))) return row;
    return std::nullopt;
}

// The user's own row with the columns asked for; nothing for the guest or nobody.
std::optional<db::Row> userRow(db::Connection& c, const QString& columns, const UserState& user) {
    const qint32 id = user.CurrentConciergeID;
    if (id <= 0 || user.CurrentConcierge.isEmpty()) return std::nullopt;
    // The column list goes into the text unbound, so callers must pass fixed names only; the ID is
    // bound.
    return c.selectOne(QStringLiteral("SELECT %1 FROM Concierge WHERE ConciergeID = ?").arg(columns), {id});
}

// The prefix "PriorPwd" reads PriorPwd1 to PriorPwd4, so the row must have been selected with all
// four columns. Each entry has its own salt and needs its own verify; hashing the typed text once
// and comparing would not match.
bool inHistory(const db::Row& row, const QString& prefix, const QString& password) {
    for (int i = 1; i <= 4; ++i)
        if (VerifyPassword(password, row.text(prefix + QString::number(i)))) return true;
    return false;
}

// The column is read afresh on each call, so a password changed on another workstation counts at
// once.
bool verifiesUser(PasswordKind kind, const QString& candidate, const UserState& user) {
    try {
        const auto row = userRow(RequireMainConnection(), columnOf(kind), user);
        return row && VerifyPassword(candidate, row->text(columnOf(kind)));
    } catch (const std::exception&) {
        return false;
    }
}

// Reading the logon name and storing its hash share one transaction. Only the password column is
// written: the history, LastPWChange and MustChangePW stay as they are. An unknown ID returns
// before anything is written.
std::optional<QString> resetPasswordIn(db::Connection& c, PasswordKind kind, qint32 conciergeID) {
    return db::inTransaction(c, [&]() -> std::optional<QString> {
        const auto row = c.selectOne("SELECT UserProfile FROM Concierge WHERE ConciergeID = ?", {conciergeID});
        if (!row) return std::nullopt;
        const QString logonName = row->text("UserProfile").trimmed();
        c.execute(db::Update(QStringLiteral("Concierge"))
                      .set(columnOf(kind), requireHash(logonName))
                      .where(db::Where(c.engine()).equals(QStringLiteral("ConciergeID"), conciergeID)));
        return logonName;
    });
}

// The procedure name only labels the error box, so that the two resets can be told apart there.
std::optional<QString> resetPassword(const char* procedure, PasswordKind kind, qint32 conciergeID) {
    try {
        return resetPasswordIn(RequireMainConnection(), kind, conciergeID);
    } catch (const std::exception& e) {
        ShowModuleError(QString::fromLatin1(procedure), kModDatabase, asProcError(e));
        return std::nullopt;
    }
}

} // namespace

QString StrongPasswordProblem(const QString& newPassword, const QString& logonName) {
    // The length is taken without outer blanks, while the later checks look at the text as typed.
    const qsizetype length = newPassword.trimmed().size();
    if (length < 7 || length > 10)
        return QStringLiteral("Your new password must contain from 7 to 10 \n"
                              "characters (at least one must be a numeric digit).");
    bool digit = false;
    // Only 0 to 9 count; digits of other scripts do not.
    for (const QChar c : newPassword)
        if (c >= '0' && c <= '9') digit = true;
    if (!digit) return QStringLiteral("Your new password must contain at least one numeric digit.");
    // A digit is certain by now, so this refuses text that is a number as a whole: "1234567"
    // fails, "Summer1" goes on.
    if (vb::isNumeric(newPassword)) return QStringLiteral("Your new password must contain at least one Alphabetic character.");
    const QString name = logonName.trimmed().toUpper();
    // An empty name must be skipped, because every string contains the empty string and each
    // password would be refused. With the logon name "sum", "Summer1" is compared as "SUMMER1",
    // contains "SUM" and fails.
    if (!name.isEmpty() && newPassword.toUpper().contains(name))
        return QStringLiteral("Your new password must not contain your Logon Name.");
    return QString();
}

bool CheckPreviousPassword(const QString& logonName, const QString& oldPassword, const QString& newPassword) {
    try {
        const auto row = rowOfLogon(RequireMainConnection(), logonName, oldPassword);
        // No row, a password not found in the history and an error all give false; only the error
        // shows a box.
        return row && inHistory(*row, QStringLiteral("PriorPwd"), newPassword);
    } catch (const std::exception& e) {
        ShowModuleError("CheckPreviousPassword", kModWhereDB, asProcError(e));
        return false;
    }
}

// The stored hashes move along unchanged and so keep verifying. With current P0 and history P1,
// P2, P3, P4, the row ends as the new password with P0, P1, P2, P3, and P4 drops out. The same
// statement clears the mark that ResetAllPasswords sets.
PasswordUpdate UpdatePassword(const QString& logonName, const QString& oldPassword, const QString& newPassword) {
    try {
        db::Connection& c = RequireMainConnection();
        const bool changed = db::inTransaction(c, [&] {
            const auto row = rowOfLogon(c, logonName, oldPassword);
            if (!row) return false;
            // Only the password that was verified is replaced: a change made meanwhile on
            // another workstation wins, and this one changes nothing.
            return c.execute("UPDATE Concierge SET Password = ?, PriorPwd1 = ?, PriorPwd2 = ?, PriorPwd3 = ?, "
                             "PriorPwd4 = ?, LastPWChange = ?, MustChangePW = 0 WHERE ConciergeID = ? AND Password = ?",
                             {requireHash(newPassword), row->text("Password"), row->text("PriorPwd1"),
                              row->text("PriorPwd2"), row->text("PriorPwd3"), vb::dateText(Clock::today()),
                              row->value("ConciergeID"), row->text("Password")}) == 1;
        });
        // Covers both an old password that verified no row and a row whose password changed
        // between the read and the write, where the UPDATE touches 0 rows.
        if (!changed) return PasswordUpdate::NotMatched;
        // Written after the transaction has ended, so the log does not report a change that was
        // undone.
        WriteSecurityLog(SecurityLogLine(logonName.trimmed(), QStringLiteral(" Password Change occurred.")));
        return PasswordUpdate::Changed;
    } catch (const std::exception& e) {
        ShowModuleError("UpdatePassword", kModWhereDB, asProcError(e));
        return PasswordUpdate::Failed;
    }
}

bool ResetAllPasswords() {
    try {
        db::Connection& c = RequireMainConnection();
        // A mark, not the logon name as password: whoever knew a logon name could otherwise
        // take the account until its user logged on.
        db::inTransaction(c, [&] {
            // Built-in accounts are recognised in code by display name, so the rows are marked one
            // by one and not by a single UPDATE.
            for (const auto& row : c.select("SELECT ConciergeID, Concierge FROM Concierge ORDER BY ConciergeID")) {
                if (IsBuiltInAccount(row.text("Concierge"))) continue;
                c.execute("UPDATE Concierge SET MustChangePW = 1 WHERE ConciergeID = ?", {row.value("ConciergeID")});
            }
        });
        return true;
    } catch (const std::exception& e) {
        ShowModuleError("ResetAllPasswords", kModDatabase, asProcError(e));
        return false;
    }
}

std::optional<QString> ResetPasswordL(qint32 conciergeID) { return resetPassword("ResetPasswordL", PasswordKind::Logon, conciergeID); }

// Has no catch of its own: an error must reach the caller, whose transaction holds the rest of the
// save.
std::optional<QString> ResetPasswordL(db::Connection& c, qint32 conciergeID) { return resetPasswordIn(c, PasswordKind::Logon, conciergeID); }

std::optional<QString> ResetPasswordC(qint32 conciergeID) { return resetPassword("ResetPasswordC", PasswordKind::CardView, conciergeID); }

bool GetAppPassword(const QString& candidate, const UserState& user) { return verifiesUser(PasswordKind::Logon, candidate, user); }

bool GetCCPassword(const QString& candidate, const UserState& user) { return verifiesUser(PasswordKind::CardView, candidate, user); }

bool CheckCCViewPW(const QString& typed, const UserState& user) {
    // The blank test comes first and spares the database read.
    return !typed.trimmed().isEmpty() && GetCCPassword(typed, user);
}

// Needs no old password, unlike the logon check, because the user's ID already names the row.
bool CheckPreviousPasswordCC(const QString& newPassword, const UserState& user) {
    try {
        const auto row = userRow(RequireMainConnection(), "PriorCPwd1, PriorCPwd2, PriorCPwd3, PriorCPwd4", user);
        return row && inHistory(*row, QStringLiteral("PriorCPwd"), newPassword);
    } catch (const std::exception& e) {
        ShowModuleError("CheckPreviousPasswordCC", kModDatabase, asProcError(e));
        return false;
    }
}

// Shifts the history as UpdatePassword does, but has no date of change or must-change mark to
// maintain.
PasswordUpdate UpdatePasswordCC(const QString& oldPassword, const QString& newPassword, const UserState& user) {
    try {
        db::Connection& c = RequireMainConnection();
        const bool changed = db::inTransaction(c, [&] {
            const auto row = userRow(c, "ConciergeID, CCViewPW, PriorCPwd1, PriorCPwd2, PriorCPwd3", user);
            if (!row || !VerifyPassword(oldPassword, row->text("CCViewPW"))) return false;
            // The test on CCViewPW compares hashes. A new salt makes a new hash, so even the same
            // password set again meanwhile makes this touch 0 rows and return NotMatched.
            return c.execute("UPDATE Concierge SET CCViewPW = ?, PriorCPwd1 = ?, PriorCPwd2 = ?, PriorCPwd3 = ?, "
                             "PriorCPwd4 = ? WHERE ConciergeID = ? AND CCViewPW = ?",
                             {requireHash(newPassword), row->text("CCViewPW"), row->text("PriorCPwd1"),
                              row->text("PriorCPwd2"), row->text("PriorCPwd3"), row->value("ConciergeID"),
                              row->text("CCViewPW")}) == 1;
        });
        if (!changed) return PasswordUpdate::NotMatched;
        WriteSecurityLog(SecurityLogLine(user.CurrentConcierge,
                                         QStringLiteral(" Updated the Credit Card viewing password.")));
        return PasswordUpdate::Changed;
    } catch (const std::exception& e) {
        ShowModuleError("UpdatePasswordCC", kModDatabase, asProcError(e));
        return PasswordUpdate::Failed;
    }
}

} // namespace brv
