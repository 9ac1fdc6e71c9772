/*
 * Adds, rewrites and looks up rows of the Concierge table. Both saves settle the language-only
 * flags and convert the partner's number before they open a transaction, then check the name,
 * write the member and bring the rights row into step through StaffRights. A step that throws
 * inside the transaction therefore ends the whole save, not just its own part. The outer functions
 * turn exceptions into an error number, a box or an empty result, while UpdateConciergeIn and
 * RefuseAnotherMembersName let them through to the caller.
 */
#include "staff/StaffRecords.h"

#include "app/ErrorBoxes.h"
#include "app/MainConnection.h"
#include "app/OwnNames.h"
#include "app/TextRules.h"
#include "platform/Clock.h"
#include "platform/Db.h"
#include "platform/RowMap.h"
#include "platform/Vb.h"
#include "security/modCryption.h"
#include "staff/StaffRights.h"
#include "staff/StaffTables.h"

namespace brv {

namespace {

// The member's columns as the staff page reads them; the status, the last logon and the
// password change are read apart (a letter and two dates).
const db::RowMap<StaffRecord, ConciergeTable>& staffRow() {
    using S = StaffRecord;
    // The select list and the reading of GetConciergeInformation both come from this map, so a
    // column entered here is queried and loaded together. The saves name their columns themselves:
    // a new field has to be added to InsertConcierge and UpdateConciergeIn as well. KeepEUserID is
    // no column, so a loaded record has it false until the page sets it.
    static const db::RowMap<StaffRecord, ConciergeTable> map{
        {"ConciergeID", &S::ConciergeID}, {"UserProfile", &S::UserProfile},   {"Initials", &S::Initials},
        {"Concierge", &S::Concierge},     {"JobTitle", &S::JobTitle},         {"Telephone", &S::Telephone},
        {"EmailAddress", &S::EmailAddress}, {"EUserID", &S::EUserID},         {"MessageGroup", &S::MessageGroup},
        {"OTConciergeID", &S::OTConciergeID}, {"Authorized", &S::Authorized}, {"Restricted", &S::Restricted},
        {"ReadOnly", &S::ReadOnly},       {"InhibitMsg", &S::InhibitMsg},     {"DNIMessages", &S::DNIMessages},
        {"LSkillsOnly", &S::LSkillsOnly}};
    return map;
}

QString stored(const QString& text) { return NotNullText(TrimBlanks(text)); }

// A language-only entry is a name in the directory of language skills, never a user: it is
// kept inactive, restricted and read-only, out of messages, pick lists and message groups.
void forceLanguageOnly(StaffRecord& r) {
    // Without the flag the record stays as the page filled it. Clearing LSkillsOnly later does not
    // bring back the flags and message groups overwritten below.
    if (!r.LSkillsOnly) return;
    // Restricted also makes ordinary() false, which keeps such an entry from getting a rights row.
    // Both saves must therefore run this before they ask ordinary() or statusLetter(). The
    // caller's record itself is changed, so the page can show the forced values.
    r.InhibitMsg = r.DNIMessages = r.Inactive = r.Restricted = r.ReadOnly = true;
    r.MessageGroup.clear();
}

// Decides who has a rights row. A member with either flag set has none.
bool ordinary(const StaffRecord& r) { return !r.Authorized && !r.Restricted; }

QString statusLetter(const StaffRecord& r) { return r.Inactive ? QStringLiteral("I") : QStringLiteral("A"); }

// The partner's number as a whole number, converted before anything is written: not a
// number is a type mismatch, out of range an overflow; halves round to even.
qint32 partnerNumber(const QString& text) {
    // The test sees the text as typed, commas included, so it must come before they are removed.
    if (!vb::isNumeric(text)) throw typeMismatchError();
    return vb::toInt32(QString(text).remove(',').trimmed().toDouble());
}

} // namespace

namespace {
// Reads the names of all other members and compares them in code, so that NameAmong sets what
// counts as the same name and not the database's own comparison. A member not yet added passes 0,
// which excludes no stored row.
void refuseNameBorneByAnother(db::Connection& c, qint32 conciergeId, const QString& name) {
    QStringList others;
    for (const auto& row : c.select("SELECT Concierge FROM Concierge WHERE ConciergeID <> ?", {conciergeId}))
        others << row.text("Concierge");
    if (const auto taken = NameAmong(others, name))
        throw nameTakenError(QStringLiteral("Another member is already named \"%1\".  Messages, master tasks and report "
                                            "definitions find a member by name, so no two members may share one (letter case "
                                            "and blanks around it aside).  Nothing was saved; please choose another name.")
                                 .arg(taken->trimmed()));
}
} // namespace

// Meant to run inside the transaction that writes the name, as both saves do. The lock comes
// before the names are read: taken afterwards, it would leave a gap in which another save could
// store the same name.
void RefuseAnotherMembersName(db::Connection& c, qint32 conciergeId, const QString& name) {
    RefuseNoName(name);
    TakeNamesLock(c, NameKind::Members);
    refuseNameBorneByAnother(c, conciergeId, name);
}

bool MemberMayTakeName(qint32 conciergeId, const QString& name) {
    try {
        db::Connection& c = RequireMainConnection();
        // A name kept as it was, in other letters or blanks, is the member's own; a member gone
        // meanwhile is for the save to say.
        const auto stored = c.selectOne("SELECT Concierge FROM Concierge WHERE ConciergeID = ?", {conciergeId});
        // An ID without a row passes here with no look at the name. The same goes for a member's
        // unchanged name, even if an older database holds it twice.
        if (!stored || KeepsStoredName(stored->text("Concierge"), name)) return true;
        RefuseNoName(name);
        // No names lock is taken, since nothing is written here. The answer can be out of date by
        // the time of the save, which is why the save repeats the check.
        refuseNameBorneByAnother(c, conciergeId, name);
        return true;
    } catch (const std::exception& e) {
        ShowModuleError("UpdateConcierge", kModDatabase, asProcError(e));
        return false;
    }
}

qint32 InsertConcierge(StaffRecord& record) {
    try {
        forceLanguageOnly(record);
        // Converted ahead of the transaction, so a partner's number that is not numeric throws
        // before any row is touched.
        const qint32 partner = partnerNumber(record.OTConciergeID);
        const QString logon = stored(record.UserProfile);
        // The first password is the logon name as stored, so the new member can log on with it.
        const QString password = HashPassword(logon);
        if (password.isEmpty()) throw ProcError(5, QStringLiteral("The password could not be made."));
        // The date is read once, so the stored dates and the record agree even when the save runs
        // over midnight.
        const QDate today = Clock::today();
        const QString day = vb::dateText(today);
        db::Connection& c = RequireMainConnection();
        const qint32 id = db::inTransaction(c, [&] {
            RefuseAnotherMembersName(c, 0, record.Concierge);
            const qint64 newId = c.insert("Concierge", "ConciergeID",
                                          {{"UserProfile", logon},
                                           {"Initials", stored(record.Initials).toUpper()},
                                           {"Password", password},
                                           {"CCViewPW", password},
                                           {"Concierge", NotNullText(StoredName(record.Concierge))},
                                           {"MessageGroup", stored(record.MessageGroup)},
                                           {"EmailAddress", stored(record.EmailAddress)},
                                           {"Status", statusLetter(record)},
                                           {"LastLogon", day},
                                           {"HasLoggedOn", false},
                                           {"LastPWChange", day},
                                           {"JobTitle", stored(record.JobTitle)},
                                           {"EUserID", stored(record.EUserID)},
                                           {"WorkSchedule", QStringLiteral("0000000")},
                                           {"HoursShift", QStringLiteral("")},
                                           {"Authorized", record.Authorized},
                                           {"InhibitMsg", record.InhibitMsg},
                                           {"DNIMessages", record.DNIMessages},
                                           {"Restricted", record.Restricted},
                                           {"AllLogs", true},
                                           {"AllRentals", true},
                                           {"ReadOnly", record.ReadOnly},
                                           {"LSkillsOnly", record.LSkillsOnly},
                                           {"Telephone", stored(record.Telephone)},
                                           {"OTConciergeID", partner}});
            // Uses the flags after forceLanguageOnly, so a language-only entry gets no row. If
            // writing the rights throws, the exception leaves the transaction and the new member
            // is not kept either.
            if (ordinary(record)) WriteDefaultRightsIfMissing(c, qint32(newId), NewStaffRights());
            return qint32(newId);
        });
        // The record is filled in only after the transaction has returned. After a failed save
        // ConciergeID is still what the caller passed, so the page goes on treating the member as
        // new.
        record.ConciergeID = id;
        // Left empty although the row holds today's date, because HasLoggedOn is false.
        // GetConciergeInformation would show the same for this row.
        record.LastLogon = QDate();
        record.LastPWChange = today;
        return 0;
    } catch (const std::exception& e) {
        const ProcError err = db::asDuplicateKeyError(asProcError(e));
        // Initials already in use are reported by the number alone, so the caller has to tell the
        // user. Other errors, a taken name among them, have had their box by the time the number
        // is returned.
        if (err.number() != kDuplicateKeyError) ShowProcedureError("InsertConcierge", kModDatabase, err);
        return qint32(err.number());
    }
}

void UpdateConciergeIn(db::Connection& c, StaffRecord& record) {
    forceLanguageOnly(record);
    const qint32 partner = partnerNumber(record.OTConciergeID);
    const qint32 id = record.ConciergeID;
    db::inTransaction(c, [&] {
        // Whether the member had a rights row to lose is what the row says now, not what
        // the page loaded a while ago.
        const auto before = c.selectOne("SELECT Authorized, Restricted, Concierge FROM Concierge WHERE ConciergeID = ?", {id});
        // Stops before the update, which would otherwise match no row and look like a successful
        // save.
        if (!before) throw db::recordGoneError();
        // A name kept as it was (an older database's second member of one name) stays; a new one
        // is this member's alone.
        if (!KeepsStoredName(before->text("Concierge"), record.Concierge)) RefuseAnotherMembersName(c, id, record.Concierge);
        db::Update update("Concierge");
        update.set("UserProfile", stored(record.UserProfile))
            .set("Initials", stored(record.Initials))
            .set("Concierge", NotNullText(StoredName(record.Concierge)))
            .set("MessageGroup", stored(record.MessageGroup))
            .set("EmailAddress", stored(record.EmailAddress));
        // Leaving the column out of the statement is what keeps the stored ID. Setting it from the
        // record would overwrite it with whatever the page happens to hold.
        if (!record.KeepEUserID) update.set("EUserID", stored(record.EUserID));
        c.execute(update.set("Status", statusLetter(record))
                      .set("JobTitle", stored(record.JobTitle))
                      .set("Authorized", record.Authorized)
                      .set("InhibitMsg", record.InhibitMsg)
                      .set("DNIMessages", record.DNIMessages)
                      .set("Restricted", record.Restricted)
                      .set("ReadOnly", record.ReadOnly)
                      .set("LSkillsOnly", record.LSkillsOnly)
                      .set("OTConciergeID", partner)
                      .set("Telephone", stored(record.Telephone))
                      .where(db::Where(c.engine()).equals("ConciergeID", id)));
        // Compares the new flags with those read before the update. If the row had Authorized set
        // and the page now clears both flags, the member gets the restored default row. If both
        // were clear before and still are, the rights table is not touched, so a routine save
        // never resets rights set on the rights pages.
        if (!ordinary(record))
            DeleteRightsRow(c, id);
        else if (before->flag("Authorized") || before->flag("Restricted"))
            WriteDefaultRightsIfMissing(c, id, RestoredStaffRights());
    });
}

qint32 UpdateConcierge(StaffRecord& record) {
    try {
        UpdateConciergeIn(RequireMainConnection(), record);
        return 0;
    } catch (const std::exception& e) {
        // Unlike InsertConcierge this shows no box for any error, so a caller that ignores the
        // number hides a failed save from the user.
        return qint32(db::asDuplicateKeyError(asProcError(e)).number());
    }
}

std::optional<StaffRecord> GetConciergeInformation(qint32 conciergeId) {
    try {
        const auto row = RequireMainConnection().selectOne(
            "SELECT " + staffRow().selectList() + ", Status, LastLogon, HasLoggedOn, LastPWChange FROM Concierge WHERE ConciergeID = ?",
            {conciergeId});
        // Thrown so that a missing member takes the same way out as a failed read: the box, then
        // an empty result.
        if (!row) throw noCurrentRecordError();
        StaffRecord r = staffRow().read(*row);
        // A small "i" counts as inactive too, and any other letter as active. statusLetter()
        // writes the matching "I" or "A".
        r.Inactive = row->text("Status").compare(QLatin1String("I"), Qt::CaseInsensitive) == 0;
        // A member who never logged on has no last logon, whatever date the idle rule counts from.
        if (row->isNull("HasLoggedOn") || row->boolean("HasLoggedOn")) r.LastLogon = vb::parseDateText(row->text("LastLogon"));
        r.LastPWChange = vb::parseDateText(row->text("LastPWChange"));
        return r;
    } catch (const std::exception& e) {
        ShowModuleError("GetConciergeInformation", kModDatabase, asProcError(e));
        return std::nullopt;
    }
}

std::optional<QString> CheckEUserID(qint32 conciergeId, const QString& eUserId) {
    try {
        const auto row = RequireMainConnection().selectOne(
            "SELECT Concierge FROM Concierge WHERE ConciergeID <> ? AND EUserID = ? ORDER BY ConciergeID",
            {conciergeId, eUserId});
        // The optional is filled with an empty string here, meaning the ID is free. Callers must
        // tell this from std::nullopt, which means the check failed.
        if (!row) return QString();
        // A holder without a name still holds the ID.
        const QString name = TrimBlanks(row->text("Concierge"));
        return name.isEmpty() ? QStringLiteral("another user") : name;
    } catch (const std::exception& e) {
        ShowModuleError("CheckEUserID", kModDatabase, asProcError(e));
        return std::nullopt;
    }
}

qint32 GetConciergeID(const QString& name) {
    try {
        // Older databases can hold two members of one name; the order makes the lowest ID win each
        // time.
        const QVariant id =
            RequireMainConnection().scalar("SELECT ConciergeID FROM Concierge WHERE Concierge = ? ORDER BY ConciergeID", {name});
        return id.isValid() && !id.isNull() ? id.toInt() : 0;
    } catch (const std::exception&) {
        return 0;
    }
}

QString GetConciergeName(const QString& initials) {
    try {
        const auto row = RequireMainConnection().selectOne(
            "SELECT Concierge FROM Concierge WHERE Initials = ? ORDER BY ConciergeID", {initials});
        // A failed read and unknown initials both fall through to the placeholder below, so
        // callers always get text to show.
        if (row) return row->text("Concierge");
    } catch (const std::exception&) {
    }
    return QStringLiteral("~~ Name not found for ") + initials;
}

QString GetJobTitle(const QString& name) {
    try {
        const auto row = RequireMainConnection().selectOne(
            "SELECT JobTitle FROM Concierge WHERE Concierge = ? ORDER BY ConciergeID", {name});
        // A member with no job title, an unknown name and a failed read cannot be told apart by
        // the caller.
        return row ? row->text("JobTitle") : QString();
    } catch (const std::exception&) {
        return QString();
    }
}

} // namespace brv
