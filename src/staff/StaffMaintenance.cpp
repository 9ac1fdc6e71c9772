/*
 * Reads and writes the Concierge table and the rows tied to its members: EvConText texts, MsgTimer
 * messages, LogBook entries and the message groups in Other. Messages and logbook entries refer to
 * a member by name and not by id, so a rename or a deletion first asks whether another member
 * bears the same name and then spares the rows that cannot be told apart. The save and delete
 * functions run in one transaction, which an exception thrown inside abandons as a whole, and turn
 * that exception into an error number outside it.
 */
#include "staff/StaffMaintenance.h"

#include "app/Addressee.h"
#include "app/ErrorBoxes.h"
#include "app/MainConnection.h"
#include "app/OwnNames.h"
#include "app/TextRules.h"
#include "app/TextStore.h"
#include "app/modDatabaseOther.h"
#include "app/UserState.h"
#include "platform/Db.h"
#include "platform/SqliteText.h"
#include "platform/Vb.h"
#include "security/Passwords.h"
#include "staff/StaffHooks.h"
#include "staff/StaffRights.h"

namespace brv {

namespace {

// GetNextOTConciergeID also finds its counter row by this text, so it has to match the stored name
// as the database compares it.
const QString kSupportProfile = QStringLiteral("Support Profile");

// An error of one step of a save, carrying the procedure its box names.
struct StepError {
    // The type does not derive from std::exception, so a catch for that type does not take it, and
    // SaveLoadedMember needs a clause of its own for it.
    QString procedure;
    ProcError error;
};

// Whether a member other than this one bears the name as the statements that find the
// messages, tasks and definitions by it read it: an older database may hold two members of one
// name, whose rows cannot be told apart; a change to one of them leaves them alone.
bool nameBorneByAnother(db::Connection& c, qint32 conciergeId, const QString& name) {
    // The member's own row is left out by its id and not by its name, so the answer is the same
    // before and after that row is renamed. SaveLoadedMember relies on this, as it asks about the
    // old name when the row already carries the new one.
    for (const auto& row : c.select("SELECT Concierge FROM Concierge WHERE ConciergeID <> ?", {conciergeId}))
        if (db::EqualIgnoringCase(row.text("Concierge"), name)) return true;
    return false;
}

} // namespace

bool IsReservedStaffName(const QString& name) {
    // The whole name is compared and no blanks are trimmed: "support profile" is reserved,
    // "Support Profile 2" is not.
    const QString upper = name.toUpper();
    return upper == QLatin1String("SUPPORT PROFILE") || upper == QLatin1String("ORVENNA SUPPORT");
}

bool NamesBuiltInAccount(const QString& typed) {
    return IsReservedStaffName(typed) || SameName(typed, kSupportProfile) || SameName(typed, QStringLiteral("Orvenna Support"));
}

std::vector<StaffListEntry> StaffEditListEntries(bool showGroups) {
    std::vector<StaffListEntry> lines;
    // COALESCE sorts an entry whose LSkillsOnly is NULL with the staff, as if it were 0. The ID at
    // the end gives members of one name a fixed order.
    const auto rows = RequireMainConnection().select(
        "SELECT ConciergeID, Concierge, MessageGroup, LSkillsOnly, Status, Restricted, Authorized FROM Concierge "
        "ORDER BY COALESCE(LSkillsOnly, 0), Concierge, ConciergeID");
    for (const auto& row : rows) {
        const QString name = row.text("Concierge");
        if (IsReservedStaffName(name)) continue;
        QString text = name;
        // The tests run in order and the first that holds decides: an inactive member who is also
        // restricted shows as "Name  (Inactive)" only. With showGroups none of these marks
        // appears.
        if (showGroups) {
            text += "  (" + row.text("MessageGroup") + ")";
        } else if (row.flag("LSkillsOnly")) {
            text += "  (Language Only)";
        } else if (row.text("Status").compare(QLatin1String("I"), Qt::CaseInsensitive) == 0) {
            text += "  (Inactive)";
        } else if (row.flag("Restricted")) {
            text += "  (Restricted)";
        } else if (row.flag("Authorized")) {
            text += "  (Authorized)";
        }
        // The addressee takes the bare name and not the display text, so a mark such as "
        // (Inactive)" stays out of it. The initials are left empty in this list.
        lines.push_back({text, Addressee::member(name), QString(), row.int32("ConciergeID")});
    }
    return lines;
}

std::optional<bool> LogonNameInUse(qint32 conciergeId, const QString& logonName) {
    try {
        // Leaving out the member's own row keeps an unchanged logon name from being reported as
        // taken. Blanks are trimmed from the typed name only, not from the stored ones.
        const QVariant n = RequireMainConnection().scalar(
            "SELECT COUNT(*) FROM Concierge WHERE ConciergeID <> ? AND UserProfile = ?", {conciergeId, logonName.trimmed()});
        return n.toInt() > 0;
    } catch (const std::exception& e) {
        ShowModuleError("CheckUserProfile", kModDatabase, asProcError(e));
        // No answer is not the same as a free name. The caller has to test whether there is a
        // value before reading it, since an optional that holds false still tests as true.
        return std::nullopt;
    }
}

// A counter at 41 is stored as 42 and 42 is returned, so the column holds the last number drawn
// and not the next one. MIN(ConciergeID) keeps the update to a single row should two rows bear the
// profile's name.
qint32 GetNextOTConciergeID() {
    try {
        // One statement: the counter moves and the new value comes back together.
        const auto row = RequireMainConnection().selectOne(
            "UPDATE Concierge SET OTConciergeID = OTConciergeID + 1 "
            "WHERE ConciergeID = (SELECT MIN(ConciergeID) FROM Concierge WHERE Concierge = ?) "
            "AND OTConciergeID IS NOT NULL RETURNING OTConciergeID",
            {kSupportProfile});
        // No row comes back when the profile row is missing or its counter is NULL, as the WHERE
        // clause passes over both. The counter therefore has to be given a starting number before
        // any can be drawn.
        if (!row || row->isNull("OTConciergeID")) return 9999;
        return row->int32("OTConciergeID");
    } catch (const std::exception&) {
        return 9999;
    }
}

qint32 GetOpenTableConciergeID(const UserState& user) {
    try {
        const auto row = RequireMainConnection().selectOne("SELECT OTConciergeID FROM Concierge WHERE Initials = ?",
                                                           {user.CurrentInitials});
        // A missing row is thrown as an error so that it takes the same way as a failed read,
        // through the box below to 0. A row without an ID gives 0 as well, but with no box.
        if (!row) throw ProcError(3021, QStringLiteral("Either BOF or EOF is True, or the current record has been deleted."));
        // No ID recorded is the same as none.
        return row->isNull("OTConciergeID") ? 0 : row->int32("OTConciergeID");
    } catch (const std::exception& e) {
        ShowModuleError(QStringLiteral("GetOpenTableConciergeID"), QStringLiteral("modDatabase"), asProcError(e));
        return 0;
    }
}

void UpdateConciergeLogBookName(db::Connection& c, qint32 conciergeId, const QString& oldName,
                                const QString& oldInitials, const QString& newName, const QString& newInitials,
                                bool renameEntries) {
    // Another member of the same name keeps the entries that carry its own initials, and the
    // messages to the name, which cannot be told apart.
    const bool nameShared = nameBorneByAnother(c, conciergeId, oldName);
    // The old name has to be the one stored before the save, since the entries and messages still
    // carry it. The function opens no transaction of its own and lets errors out, so that the
    // caller can undo the member's row along with these changes.
    if (renameEntries) {
        db::Where where(c.engine());
        where.equals("EnteredBy", oldName);
        // With two members named "Ann Lee", initials AL and AK, renaming the first changes only
        // the "Ann Lee" entries marked AL. Messages carry no such second mark in this test, so
        // below they are left alone altogether.
        if (nameShared) where.equals("Initials", oldInitials);
        c.execute(db::Update("LogBook").set("EnteredBy", newName).set("Initials", newInitials).assign(db::kMoveChangeStamp).where(where));
    }
    if (!nameShared) c.execute("UPDATE MsgTimer SET ConciergeName = ? WHERE ConciergeName = ?", {newName, oldName});
}

qint32 SaveLoadedMember(StaffRecord& record, bool renameEntries, bool deleteMessages, bool resetPassword,
                        bool* messagesKept) {
    try {
        db::Connection& c = RequireMainConnection();
        db::inTransaction(c, [&] {
            // The old name and initials have to be read before the row is updated, because the
            // later steps find the dependent rows by them and the update overwrites them.
            const auto stored =
                c.selectOne("SELECT Concierge, Initials FROM Concierge WHERE ConciergeID = ?", {record.ConciergeID});
            if (!stored) throw StepError{"UpdateConcierge", db::recordGoneError()};
            const QString oldName = stored->text("Concierge");
            const QString storedInitials = stored->text("Initials");
            try {
                UpdateConciergeIn(c, record);
            } catch (const std::exception& e) {
                // A duplicate key gets its own number here, by which the outer catch knows it and
                // returns it without a box. Only this step is treated so: the same number from a
                // later step is shown like other errors.
                throw StepError{"UpdateConcierge", db::asDuplicateKeyError(asProcError(e))};
            }
            // An inactivated member's password is reset with the rest of the save.
            if (resetPassword) {
                try {
                    // A result of false is turned into an exception inside this try, so that it
                    // too is reported under ResetPasswordL and undoes the whole save.
                    if (!ResetPasswordL(c, record.ConciergeID)) throw db::recordGoneError();
                } catch (const std::exception& e) {
                    throw StepError{"ResetPasswordL", asProcError(e)};
                }
            }
            const QString newName = StoredName(record.Concierge);
            // The comparison is exact, so a change of letter case alone, "Ann Lee" to "Ann LEE",
            // counts as a new name and runs the steps below.
            if (newName != oldName) {
                try {
                    UpdateConciergeLogBookName(c, record.ConciergeID, oldName, storedInitials, newName,
                                               TrimBlanks(record.Initials), renameEntries);
                } catch (const std::exception& e) {
                    throw StepError{"UpdateConciergeLogBookName", asProcError(e)};
                }
                // The master tasks' messages and the report definitions' staff follow the
                // name, unless another member still bears the old one: which of the two they
                // meant cannot be told.
                try {
                    if (!nameBorneByAnother(c, record.ConciergeID, oldName))
                        RenameStoredAddressees(c, Addressee::member(oldName), Addressee::member(newName));
                } catch (const std::exception& e) {
                    throw StepError{"RenameStoredAddressees", asProcError(e)};
                }
            }
            // The messages to a name another member bears are theirs as much: they stay.
            const bool shared = deleteMessages && nameBorneByAnother(c, record.ConciergeID, newName);
            // This is written only when the save gets this far. After an earlier failure the
            // caller's variable keeps its old value, so it should be read only when the function
            // returns 0.
            if (messagesKept) *messagesKept = shared;
            if (deleteMessages && !shared) {
                const auto& hooks = StaffMessaging();
                ProcError failure(5, QStringLiteral("The messages could not be deleted."));
                // Without an installed hook n becomes 5, so a save that asks for the deletion
                // fails as a whole instead of quietly keeping the messages. The preset failure
                // supplies the text for that case.
                const long n = hooks.deleteMessagesTo ? hooks.deleteMessagesTo(newName, &failure) : 5;
                if (n != 0) throw StepError{"DeleteMessages", failure};
            }
        });
        return 0;
    } catch (const StepError& e) {
        if (e.error.number() == kDuplicateKeyError && e.procedure == QLatin1String("UpdateConcierge"))
            return kDuplicateKeyError;
        ShowModuleError(e.procedure, kModDatabase, e.error);
        // The caller takes 0 for success, so an error that carries no number is returned as 5. The
        // other save and delete functions do the same.
        return qint32(e.error.number() ? e.error.number() : 5);
    } catch (const std::exception& e) {
        const ProcError error = asProcError(e);
        ShowModuleError("UpdateConcierge", kModDatabase, error);
        return qint32(error.number() ? error.number() : 5);
    }
}

qint32 DeleteConcierge(qint32 conciergeId, int* unreadMarked) {
    try {
        db::Connection& c = RequireMainConnection();
        db::inTransaction(c, [&] {
            // A task or a definition saved at another desk naming the member comes wholly before
            // the check of what addresses it, or finds the member gone.
            TakeNamesLock(c, NameKind::Members);
            // The name is read under the lock and from the database, not taken from the caller, so
            // the checks and the message update work with what is stored now.
            const auto stored = c.selectOne("SELECT Concierge FROM Concierge WHERE ConciergeID = ?", {conciergeId});
            if (!stored) throw noCurrentRecordError();
            const QString name = stored->text("Concierge");
            // What addresses a name another member bears is theirs as much: it stays as it is. A
            // member's own name addressed by master tasks or report definitions is not deleted.
            const bool nameShared = nameBorneByAnother(c, conciergeId, name);
            if (!nameShared) {
                // Any use found throws before the first change is made, and the text in the box
                // lists the uses, so the user can see what to alter before trying again.
                const QStringList uses = StoredAddresseeUsesOf(c, Addressee::member(name));
                if (!uses.isEmpty())
                    throw nameTakenError(AddresseeInUseText(QStringLiteral("The member \"%1\"").arg(name.trimmed()), uses));
            }
            c.execute("DELETE FROM Concierge WHERE ConciergeID = ?", {conciergeId});
            DeleteRightsRow(c, conciergeId);
            int unread = 0;
            if (!nameShared) {
                // The count has to come before the update, which sets LogbookID to -1 in all of
                // these rows and would leave nothing to count.
                unread = c.scalar("SELECT COUNT(*) FROM MsgTimer WHERE ConciergeName = ? AND LogbookID <> -1", {name}).toInt();
                c.execute("UPDATE MsgTimer SET LogbookID = -1 WHERE ConciergeName = ?", {name});
            }
            // For a shared name this reports 0, as no message was touched.
            if (unreadMarked) *unreadMarked = unread;
        });
        return 0;
    } catch (const std::exception& e) {
        const ProcError error = asProcError(e);
        ShowModuleError("DeleteConcierge", kModDatabase, error);
        return qint32(error.number() ? error.number() : 5);
    }
}

std::vector<StaffListEntry> CloneSourceEntries(const QString& exceptName) {
    db::Connection& c = RequireMainConnection();
    // The clause text and its values both come from this object, so the select below has to take
    // the two together and from the same state of it.
    db::Where where(c.engine());
    where.equals("Status", QStringLiteral("A")).equals("Restricted", false).equals("Authorized", false).equals("LSkillsOnly", false);
    std::vector<StaffListEntry> entries;
    for (const auto& row :
         c.select("SELECT ConciergeID, Concierge FROM Concierge" + where.clause() + " ORDER BY Concierge, ConciergeID",
                  where.params())) {
        const QString name = row.text("Concierge");
        if (SameName(name, exceptName)) continue;
        entries.push_back({name, Addressee::member(name), QString(), row.int32("ConciergeID")});
    }
    return entries;
}

QStringList StaffTextNames(qint32 conciergeId, const QString& type) {
    QStringList names;
    // The save functions delete a type's rows and insert them again one by one in list order, so
    // sorting by EvConTextID gives back the order of the last save.
    for (const auto& row : RequireMainConnection().select(
             "SELECT NoteField FROM EvConText WHERE EvConKey = ? AND EvConType = ? ORDER BY EvConTextID", {conciergeId, type}))
        names << row.text("NoteField");
    return names;
}

StaffSchedule StaffScheduleOf(qint32 conciergeId) {
    const auto row = RequireMainConnection().selectOne(
        "SELECT WorkSchedule, HoursShift, AllLogs, AllRentals FROM Concierge WHERE ConciergeID = ?", {conciergeId});
    // A missing member is an error here, so that it cannot be taken for one with an empty schedule
    // and both flags off.
    if (!row) throw noCurrentRecordError();
    return {row->text("WorkSchedule"), row->text("HoursShift"), row->flag("AllLogs"), row->flag("AllRentals")};
}

QString ScheduleDayFlags(const QString& stored) {
    QString flags;
    // The result has seven characters whatever is stored: "01" gives "0111111", an empty text
    // gives "1111111", and characters past the seventh are dropped.
    for (int i = 0; i < 7; ++i) flags += i < stored.size() && stored.at(i) == u'0' ? u'0' : u'1';
    return flags;
}

qint32 SaveStaffCategories(qint32 conciergeId, const QString& type, bool all, const QStringList& names, ProcError* failure) {
    try {
        db::Connection& c = RequireMainConnection();
        // Every type other than "R" is taken for the logbook categories. The languages' "L" must
        // not be passed here: it would replace the member's language rows and set AllLogs.
        const QString column = type == QLatin1String("R") ? QStringLiteral("AllRentals") : QStringLiteral("AllLogs");
        db::inTransaction(c, [&] {
            c.execute("DELETE FROM EvConText WHERE EvConKey = ? AND EvConType = ?", {conciergeId, type});
            // A member deleted meanwhile is refused: no texts without their member.
            db::changedOrGone(
                c.execute(db::Update("Concierge").set(column, all).where(db::Where(c.engine()).equals("ConciergeID", conciergeId))));
            // The old rows are gone by now in either case, so saving with all set discards the
            // single choices. They do not come back when the flag is later cleared, and the caller
            // has to pass the names again.
            if (!all)
                for (const QString& name : names) InsertEvConText(conciergeId, type, name);
        });
        return 0;
    } catch (const std::exception& e) {
        const ProcError error = asProcError(e);
        if (failure) *failure = error;
        return qint32(error.number() ? error.number() : 5);
    }
}

qint32 SaveStaffLanguages(qint32 conciergeId, const QStringList& languages, const QString& workSchedule,
                          const QString& hoursShift, ProcError* failure) {
    try {
        db::Connection& c = RequireMainConnection();
        db::inTransaction(c, [&] {
            c.execute("DELETE FROM EvConText WHERE EvConKey = ? AND EvConType = 'L'", {conciergeId});
            for (const QString& language : languages) InsertEvConText(conciergeId, QStringLiteral("L"), language);
            // The member's row is updated last. If it was deleted meanwhile no row changes, and
            // the error raised for that also takes back the language rows inserted above.
            db::changedOrGone(c.execute("UPDATE Concierge SET WorkSchedule = ?, HoursShift = ? WHERE ConciergeID = ?",
                                        {workSchedule, hoursShift, conciergeId}));
        });
        return 0;
    } catch (const std::exception& e) {
        const ProcError error = asProcError(e);
        if (failure) *failure = error;
        return qint32(error.number() ? error.number() : 5);
    }
}

std::optional<int> CountMsgGroupMembers(const QString& group) {
    const auto& holds = StaffMessaging().listHoldsGroup;
    // How a member's list is split into group names is known to the messaging hook alone. Without
    // it the result is nothing and not 0, which would read as a group that has no members.
    if (!holds) return std::nullopt;
    try {
        int count = 0;
        // Inactive members and language-only entries are counted too, as the select asks only for
        // a list that is not NULL.
        for (const auto& row : RequireMainConnection().select("SELECT MessageGroup FROM Concierge WHERE MessageGroup IS NOT NULL"))
            if (holds(row.text("MessageGroup"), group)) ++count;
        return count;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

qint32 DeleteMsgGroup(const QString& group) {
    try {
        db::Connection& c = RequireMainConnection();
        db::inTransaction(c, [&] {
            // Master tasks and report definitions that address the group (older rows without their
            // letter included, which would read as a member "*X" once the group is gone) keep it;
            // one saved at another desk comes wholly before this check, or finds the group gone.
            TakeNamesLock(c, NameKind::MessageGroups);
            // The group of the name as typed (its blanks aside); an older database's group of the
            // name in other letters stays.
            const auto row = OtherEntryNamed(c, QStringLiteral("MsgGroup"), group);
            if (!row)
                throw nameTakenError(QStringLiteral("There is no Message Group named \"%1\".  Nothing was deleted.").arg(group.trimmed()));
            // From here on the stored spelling in row->value is used and not the typed one, so
            // that the check concerns the very row that is deleted.
            const QStringList uses = StoredAddresseeUsesOf(c, Addressee::group(row->value));
            if (!uses.isEmpty())
                throw nameTakenError(AddresseeInUseText(QStringLiteral("The Message Group \"%1\"").arg(row->value.trimmed()), uses));
            // Deleting by ID removes this one row even if others have a similar name. The members'
            // own lists in Concierge.MessageGroup are not changed here.
            c.execute("DELETE FROM Other WHERE OtherID = ?", {row->id});
        });
        return 0;
    } catch (const std::exception& e) {
        const ProcError error = asProcError(e);
        ShowProcedureError("DeleteMsgGroup", kModDatabase, error);
        return qint32(error.number() ? error.number() : 5);
    }
}

std::vector<LanguageSkillRow> LanguageSkillRows(const std::optional<QString>& language, LanguageOrder order) {
    db::Connection& c = RequireMainConnection();
    db::Where where(c.engine());
    where.equals("EvConText.EvConType", QStringLiteral("L"));
    // Nothing given means every language: the filter on the type alone then remains.
    if (language) where.equals("EvConText.NoteField", *language);
    // This text goes straight into the statement, so it may only come from the fixed column names
    // below. A new LanguageOrder value needs its own case, since an empty text would give "ORDER
    // BY , " and the statement would fail.
    QString orderBy;
    switch (order) {
    case LanguageOrder::Name: orderBy = "Concierge.Concierge"; break;
    case LanguageOrder::JobTitle: orderBy = "Concierge.JobTitle"; break;
    case LanguageOrder::Language: orderBy = "EvConText.NoteField"; break;
    }
    std::vector<LanguageSkillRow> rows;
    // The inner join gives one row for each skill: a person with three languages appears three
    // times, one with none not at all. The two IDs at the end of the order keep rows with equal
    // sort values in a fixed sequence.
    for (const auto& row : c.select(
             "SELECT EvConText.NoteField AS NoteField, Concierge.Concierge AS Concierge, Concierge.JobTitle AS JobTitle, "
             "Concierge.Telephone AS Telephone, Concierge.WorkSchedule AS WorkSchedule, "
             "Concierge.HoursShift AS HoursShift FROM EvConText INNER JOIN Concierge "
             "ON EvConText.EvConKey = Concierge.ConciergeID" +
                 where.clause() + " ORDER BY " + orderBy + ", Concierge.ConciergeID, EvConText.EvConTextID",
             where.params()))
        rows.push_back({row.text("NoteField"), row.text("Concierge"), row.text("JobTitle"), row.text("Telephone"),
                        row.text("WorkSchedule"), row.text("HoursShift")});
    return rows;
}

std::vector<QStringList> StaffCsvLines(bool maskedMode) {
    QStringList heading{"Concierge Name", "Initials",  "Logon Name", "Job Title",  "Open Table ID",
                        "Message Group(s)", "EmailAddress", "Telephone", "Last Logon", "Last PW Change"};
    // The heading and each line gain this last column under the same condition; changing one
    // without the other would shift the columns against their titles.
    if (maskedMode) heading << "Network User ID";
    std::vector<QStringList> lines{heading};
    // A stored text that cannot be read as a date is exported unchanged, so that no value is lost.
    const auto date = [](const QString& stored) {
        const QDate d = vb::parseDateText(stored);
        return d.isValid() ? vb::dateText(d) : stored;
    };
    for (const auto& row : RequireMainConnection().select("SELECT * FROM Concierge ORDER BY Concierge, ConciergeID")) {
        if (row.isNull("Concierge") || IsReservedStaffName(row.text("Concierge"))) continue;
        // The values have to stand in the order of the heading above. The last logon is left blank
        // only when HasLoggedOn is stored as false; a NULL there counts as having logged on, and
        // the stored date is exported.
        QStringList line{row.text("Concierge"),    row.text("Initials"),     row.text("UserProfile"),
                         row.text("JobTitle"),     row.text("OTConciergeID"), row.text("MessageGroup"),
                         row.text("EmailAddress"), row.text("Telephone"),
                         row.isNull("HasLoggedOn") || row.boolean("HasLoggedOn") ? date(row.text("LastLogon")) : QString(),
                         date(row.text("LastPWChange"))};
        if (maskedMode) line << row.text("EUserID");
        lines.push_back(line);
    }
    return lines;
}

} // namespace brv
