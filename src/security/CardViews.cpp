/*
 * Decides whether a user may see stored cards and records each attempt reported to it. Both
 * refusal functions go through one shared check and answer with a text, where an empty one means
 * allowed. Both insert functions write a database row first and a security log line after it, so a
 * failed insert leaves no log line. The caller says whether the card was viewed; nothing is
 * deciphered here.
 */
#include "security/CardViews.h"

#include "app/AppState.h"
#include "app/ErrorBoxes.h"
#include "app/MainConnection.h"
#include "app/UserState.h"
#include "platform/Clock.h"
#include "platform/TextParts.h"
#include "platform/Vb.h"
#include "security/RightTexts.h"
#include "security/Rights.h"
#include "security/SecurityLog.h"

namespace brv {

namespace {


// The order matters: a restricted user is refused before the administrator flag is looked at, so
// an administrator who is also restricted gets the message.
QString refusalUnless(Right right, const QString& message, const UserState& user) {
    if (user.CurrentConcierge.isEmpty() || user.IsRestricted) return message;
    if (user.IsAuthorized || CheckSecurity(right, user)) return QString();
    return message;
}

// A reason typed with a refused attempt is dropped in favour of the fixed text; a viewed one is
// cut to 250, the same limit the form's reason box has.
QString recordedReason(bool viewed, const QString& reason) {
    return viewed ? CutToFit(reason, 250) : kInvalidPasswordReason;
}

void writeViewLine(bool viewed, const QString& what, qint32 id, const UserState& user) {
    // Both placeholders are filled in one call, giving for instance " Viewed a credit card for the
    // Logbook entry (42)".
    const QString action = viewed ? QStringLiteral(" Viewed a credit card for the %1 entry (%2)")
                                  : QStringLiteral(" Failed to view a credit card for the %1 entry (%2)");
    WriteSecurityLog(SecurityLogLine(user.CurrentConcierge, action.arg(what, QString::number(id))));
}

} // namespace

QString CardViewRefusal(const UserState& user) {
    return refusalUnless(right::logbook::DecryptCreditCardNumber, QStringLiteral("You are not authorized to Decrypt Credit Card Numbers."), user);
}

QString ProfileCardViewRefusal(const UserState& user) {
    return refusalUnless(right::logbook::DecryptProfileCreditCardNumbers, RightRefusal(right::logbook::DecryptProfileCreditCardNumbers), user);
}

bool InsertLogbookCCV(bool viewed, qint32 recordID, const QString& source, const QString& reason, const UserState& user) {
    try {
        const AppState& app = App();
        // The values are bound by place, so their order must follow the column list. Fetching the
        // connection inside the try lets an exception from it end in the same error box.
        RequireMainConnection().execute(
            "INSERT INTO LogbookCCV (LogbookID, Viewed, MsgSource, Workstation, Concierge, LogDateTime, Reason) "
            "VALUES (?, ?, ?, ?, ?, ?, ?)",
            {recordID, viewed ? 1 : 0, source, CutToFit(app.WorkstationName, 50),
             CutToFit(user.CurrentConcierge, 50), vb::stampText(Clock::now()), recordedReason(viewed, reason)});
    } catch (const std::exception& e) {
        ShowModuleError(QStringLiteral("InsertLogbookCCV"), kModDatabase, asProcError(e));
        return false;
    }
    writeViewLine(viewed, QStringLiteral("Logbook"), recordID, user);
    return true;
}

bool InsertProfileCCV(bool viewed, qint32 profileID, qint32 profileCCID, const QString& reason, const UserState& user) {
    try {
        const AppState& app = App();
        RequireMainConnection().execute(
            "INSERT INTO ProfileCCV (ProfileID, ProfileCCID, Viewed, Workstation, Concierge, LogDateTime, Reason) "
            "VALUES (?, ?, ?, ?, ?, ?, ?)",
            {profileID, profileCCID, viewed ? 1 : 0, CutToFit(app.WorkstationName, 50),
             CutToFit(user.CurrentConcierge, 50), vb::stampText(Clock::now()), recordedReason(viewed, reason)});
    } catch (const std::exception& e) {
        ShowModuleError(QStringLiteral("InsertProfileCCV"), kModDatabase, asProcError(e));
        return false;
    }
    // The log line carries the profile's ID only; which of its cards was meant is kept in the row.
    writeViewLine(viewed, QStringLiteral("Profile"), profileID, user);
    return true;
}

bool IsLogonNameAsPassword(const QString& typed, const UserState& user) {
    const QString logonName = user.CurrentUserProfile.trimmed();
    // Without the first test, an empty logon name would match an empty typed text. Both sides are
    // trimmed, so "jdoe " matches "JDOE".
    return !logonName.isEmpty() && typed.trimmed().compare(logonName, Qt::CaseInsensitive) == 0;
}

} // namespace brv
