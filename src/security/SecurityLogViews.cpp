/*
 * Reads the security records for display and deletes old ones by age. The three card-view logs
 * share one reader, readCardViews, which a CardViewLog tells what to select, and the four
 * deletions share purge. Failures are caught here and shown under the procedure's name, and the
 * caller gets an empty list or false. Where a read or purge has an audit line, it is written after
 * the database work has succeeded, so a failed one leaves no line.
 */
#include "security/SecurityLogViews.h"

#include "app/AppState.h"
#include "app/ErrorBoxes.h"
#include "app/MainConnection.h"
#include "app/UserState.h"
#include "platform/Clock.h"
#include "platform/Db.h"
#include "platform/RowMap.h"
#include "platform/Vb.h"
#include "security/SecurityLog.h"
#include "security/SecurityTables.h"

namespace brv {

namespace {


// The result of the write is dropped, so a line that cannot be written does not hold up the
// reading it records.
void writeLine(const QString& action, const UserState& user) { WriteSecurityLog(SecurityLogLine(user.CurrentConcierge, action)); }

// The card-view log of one kind of record: its table, the table of names and how they join.
struct CardViewLog {
    // Names the procedure in the error box.
    const char* procedure;
    // Must call the view table C and the table of names P, because readCardViews adds conditions
    // and an order that use these aliases.
    const char* sql;    // up to the conditions
    // Null adds no condition, which the profile log needs because ProfileCCV has no MsgSource
    // column.
    const char* source; // MsgSource of the rows; null for the profile log
    // Stands in the audit line as the name of the log.
    const char* logName;
};

// The inner join, here and in the two logs below, leaves out views whose profile, entry or item no
// longer exists.
const CardViewLog kProfileLog{"GetCCVComplete",
                              "SELECT P.LastName, P.FirstName, C.Viewed, C.LogDateTime, C.Concierge, C.Workstation, "
                              "C.Reason FROM ProfileCCV C INNER JOIN Profile P ON C.ProfileID = P.ProfileID",
                              nullptr, "Profile"};
// Shares the table LogbookCCV with the lost-and-found log. LogbookID holds a LogID in rows marked
// "L" and an ItemID in rows marked "F", so without the source condition a view could be joined to
// an unrelated record that has the same number.
const CardViewLog kLogbookLog{"GetCCVLComplete",
                              "SELECT P.LastName, P.FirstName, C.Viewed, C.LogDateTime, C.Concierge, C.Workstation, "
                              "C.Reason FROM LogbookCCV C INNER JOIN LogBook P ON C.LogbookID = P.LogID",
                              "L", "Logbook"};
const CardViewLog kLostFoundLog{"GetCCVFComplete",
                                "SELECT P.LastName, P.FirstName, C.Viewed, C.LogDateTime, C.Concierge, "
                                "C.Workstation, C.Reason FROM LogbookCCV C INNER JOIN LostAndFound P "
                                "ON C.LogbookID = P.ItemID",
                                "F", "Lost and Found"};

// The names of the record a card belongs to (a profile, a logbook entry or a found item),
// which the card-view logs read beside each view.
struct ViewedRecordColumns {
    static constexpr db::ColumnDecl columns[] = {db::Text("LastName", 50), db::Text("FirstName", 50)};
};

// A card view; the card's own history lists its views without the record's names.
const db::RowMap<CardViewEntry, db::Join<LogbookCCVTable, ViewedRecordColumns>>& cardViewRow() {
    using E = CardViewEntry;
    static const db::RowMap<CardViewEntry, db::Join<LogbookCCVTable, ViewedRecordColumns>> map{
        {"LastName", &E::LastName, db::IfPresent},
        {"FirstName", &E::FirstName, db::IfPresent},
        {"Viewed", &E::Viewed},
        {"LogDateTime", &E::LogDateTime},
        {"Concierge", &E::Concierge},
        {"Workstation", &E::Workstation},
        {"Reason", &E::Reason}};
    return map;
}

CardViewEntry cardViewEntry(const db::Row& row) { return cardViewRow().read(row); }

std::vector<CardViewEntry> readCardViews(const CardViewLog& log, LogScope scope, const UserState& user) {
    std::vector<CardViewEntry> entries;
    try {
        db::Connection& c = RequireMainConnection();
        db::Where where(c.engine());
        // Good asks for Viewed = 1 and Bad for Viewed = 0; All adds no condition, so both kinds
        // are listed.
        if (scope != LogScope::All) where.equals(QStringLiteral("C.Viewed"), scope == LogScope::Good ? 1 : 0);
        if (log.source) where.equals(QStringLiteral("C.MsgSource"), QString::fromLatin1(log.source));
        // The clause and its parameters come from the same Where and must be passed together, or
        // the placeholders and values would no longer match.
        for (const auto& row : c.select(QString::fromLatin1(log.sql) + where.clause() +
                                            QStringLiteral(" ORDER BY P.LastName, P.FirstName, C.LogDateTime DESC"),
                                        where.params()))
            entries.push_back(cardViewEntry(row));
    } catch (const std::exception& e) {
        ShowModuleError(QString::fromLatin1(log.procedure), kModDatabase, asProcError(e));
        // Rows read before the failure are discarded, so a partial list is never taken for the
        // whole log, and the audit line below is not reached.
        return {};
    }
    // Written even when the list is empty, since the log was looked at all the same.
    writeLine(QStringLiteral(" Viewed the %1 Credit Card viewing log for with the scope of (%2)")
                  .arg(QString::fromLatin1(log.logName), ScopeText(scope)),
              user);
    return entries;
}

// The age box's text as a whole number of days, as the purges have always read it.
qint16 ageOf(const QString& ageInDays) {
    const QString text = ageInDays.trimmed();
    // Thrown inside purge's try block, so text that is no number ends in the error box before any
    // row is deleted.
    if (!vb::isNumeric(text)) throw typeMismatchError();
    return vb::toInt16(QString(text).remove(u',').toDouble());
}

bool purge(const char* procedure, const char* sql, const QString& ageInDays) {
    try {
        // An age of 30 puts the cutoff 30 days before this moment, and 0 puts it at this moment.
        // The qint16 is widened to int before the minus, so even -32768 can be negated without
        // overflow.
        const QString cutoff = vb::stampText(Clock::now().addDays(-ageOf(ageInDays)));
        // The comparison is between texts, so the cutoff has to be in the same stamp format as the
        // stored column. It is strict: a row stamped exactly at the cutoff stays.
        RequireMainConnection().execute(QString::fromLatin1(sql), {cutoff});
        return true;
    } catch (const std::exception& e) {
        ShowModuleError(QString::fromLatin1(procedure), kModDatabase, asProcError(e));
        return false;
    }
}

void writePurgeLine(const char* logName, const QString& ageInDays, const UserState& user) {
    // Goes through WriteDeletionLogLine rather than writeLine, because the rows are already gone
    // and the user must be told if the log has no line for it.
    WriteDeletionLogLine(SecurityLogLine(
        user.CurrentConcierge,
        QStringLiteral(" Deleted items from the %1 Credit Card viewing log for where the entries are more than %2 "
                       "days old.")
            .arg(QString::fromLatin1(logName), ageInDays)));
}

} // namespace

QString ScopeText(LogScope scope) {
    switch (scope) {
    case LogScope::Good:
        return QStringLiteral("Good");
    case LogScope::Bad:
        return QStringLiteral("Bad");
    case LogScope::All:
        // All leaves the switch for the return below, which also serves a value outside the
        // enumeration.
        break;
    }
    return QStringLiteral("All");
}

std::vector<FailedLogonEntry> GetFailedLogons(LogScope scope) {
    std::vector<FailedLogonEntry> entries;
    try {
        db::Connection& c = RequireMainConnection();
        db::Where where(c.engine());
        // This table has no Viewed flag; the scope is told from the source letter, "S" for Good
        // and "U" for Bad.
        if (scope != LogScope::All) where.equals(QStringLiteral("MsgSource"), scope == LogScope::Good ? "S" : "U");
        for (const auto& row : c.select("SELECT FailLogID, Workstation, LogDateTime, LogonName, Password, EncPW "
                                        "FROM FailedLogOns" +
                                            where.clause() + " ORDER BY LogDateTime DESC",
                                        where.params()))
            entries.push_back({row.text("Workstation"), row.text("LogDateTime"), row.text("LogonName"),
                               row.text("Password"), row.text("EncPW"), row.int32("FailLogID")});
    } catch (const std::exception& e) {
        ShowModuleError(QStringLiteral("GetFailedLogons"), kModDatabase, asProcError(e));
        // As in readCardViews, a failure part of the way through returns nothing rather than some
        // of the rows.
        return {};
    }
    return entries;
}

std::vector<CardViewEntry> GetCCVComplete(LogScope scope, const UserState& user) { return readCardViews(kProfileLog, scope, user); }
std::vector<CardViewEntry> GetCCVLComplete(LogScope scope, const UserState& user) { return readCardViews(kLogbookLog, scope, user); }
std::vector<CardViewEntry> GetCCVFComplete(LogScope scope, const UserState& user) { return readCardViews(kLostFoundLog, scope, user); }

std::vector<SuspiciousEntry> GetSuspiciousActivity() {
    std::vector<SuspiciousEntry> entries;
    try {
        // RecordID is an integer column but is read as text, so that a row without a record can
        // show an empty string instead of a number.
        for (const auto& row : RequireMainConnection().select("SELECT SuspiciousID, BVMName, DateTimeSA, Concierge, "
                                                              "Workstation, BVModule, FieldSA, DataSA, RecordID "
                                                              "FROM Suspicious ORDER BY DateTimeSA DESC"))
            entries.push_back({row.text("BVMName"), row.text("DateTimeSA"), row.text("Concierge"),
                               row.text("Workstation"), row.text("BVModule"), row.text("FieldSA"), row.text("DataSA"),
                               row.text("RecordID"), row.int32("SuspiciousID")});
    } catch (const std::exception& e) {
        ShowModuleError(QStringLiteral("GetSuspiciousActivity"), kModDatabase, asProcError(e));
        return {};
    }
    return entries;
}

std::vector<CardViewEntry> GetCCVHistory(qint32 profileID, qint32 profileCCID) {
    std::vector<CardViewEntry> entries;
    try {
        // Needs both IDs, the profile's and the card's, which ProfileCCV has an index for. The
        // names stay empty in the entries because the caller already chose the profile.
        for (const auto& row : RequireMainConnection().select(
                 "SELECT Viewed, LogDateTime, Concierge, Workstation, Reason FROM ProfileCCV "
                 "WHERE ProfileID = ? AND ProfileCCID = ? ORDER BY LogDateTime DESC",
                 {profileID, profileCCID}))
            entries.push_back(cardViewEntry(row));
    } catch (const std::exception& e) {
        ShowModuleError(QStringLiteral("GetCCVHistory"), kModDatabase, asProcError(e));
        return {};
    }
    return entries;
}

bool DeleteFailedLogons(const QString& ageInDays) {
    return purge("DeleteFailedLogons", "DELETE FROM FailedLogOns WHERE LogDateTime < ?", ageInDays);
}

bool DeleteCCViews(const QString& ageInDays, const UserState& user) {
    // The audit line must wait for the purge to succeed, or the log would report a deletion that
    // did not happen. True means that the statement ran, even if no row was old enough.
    if (!purge("DeleteCCViews", "DELETE FROM ProfileCCV WHERE LogDateTime < ?", ageInDays)) return false;
    writePurgeLine("Profile", ageInDays, user);
    return true;
}

bool DeleteCCLViews(const QString& ageInDays, const UserState& user) {
    // Has no condition on MsgSource, so views of found items go together with those of logbook
    // entries.
    if (!purge("DeleteCCLViews", "DELETE FROM LogbookCCV WHERE LogDateTime < ?", ageInDays)) return false;
    writePurgeLine("Logbook", ageInDays, user);
    return true;
}

bool DeleteSuspicious(const QString& ageInDays) {
    return purge("DeleteSuspicious", "DELETE FROM Suspicious WHERE DateTimeSA < ?", ageInDays);
}

void LogFailedLogonPasswordsShown(LogScope scope, const UserState& user) {
    // Only records the event with its scope; nothing is deciphered here, so the caller must call
    // it when it shows the passwords.
    writeLine(
        QStringLiteral(" Decrypted the passwords typed at failed logons with the scope of (%1)").arg(ScopeText(scope)),
        user);
}

} // namespace brv
