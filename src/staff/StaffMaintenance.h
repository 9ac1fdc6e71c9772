// The data behind the staff window: its list of members, the checks before a save, saving a
// loaded member together with what follows a new name or an inactivation, deleting a
// member, the partner-number counter, the members' category, language and schedule rows,
// the message-group count and deletion, the staff-by-language lists and the staff export.
#pragma once
#include "platform/VbError.h"
#include "staff/StaffLists.h"
#include "staff/StaffRecords.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <optional>
#include <vector>

namespace brv {

struct UserState;

// The two built-in support accounts' names, which the staff lists leave out (any letter case).
bool IsReservedStaffName(const QString& name);
// A name no member may take: a built-in support account's in any letter case, or any name the
// desk reads as the same name (SameName), which the database would read as the account's row.
bool NamesBuiltInAccount(const QString& typed);

// Every member and language-only entry, support accounts left out: staff by name first, then
// language-only entries by name. The text is the name and its first mark ("  (Language
// Only)", "  (Inactive)", "  (Restricted)", "  (Authorized)"), or with showGroups the name
// and "  (" + the member's groups + ")". Item data ConciergeID. Errors reach the caller.
std::vector<StaffListEntry> StaffEditListEntries(bool showGroups);

// Whether another row than the member's holds the logon name (letter case aside); nothing
// after the error box when the check could not be made.
std::optional<bool> LogonNameInUse(qint32 conciergeId, const QString& logonName);

// The next restaurant-partner number from the counter on the "Support Profile" row, drawn
// and stored in one statement so that two workstations never draw the same number; 9999
// without a message when there is no counter or the statement fails.
qint32 GetNextOTConciergeID();

// The user's concierge ID at the restaurant-booking partner (by the user's initials); 0 when
// none is recorded, and 0 after the error box when the user's row cannot be read.
qint32 GetOpenTableConciergeID(const UserState& user);

// Saves a loaded member in one transaction: the row (UpdateConcierge), then, when the name
// differs from the stored one, the messages addressed to the stored name follow the new name
// and, with renameEntries, the logbook entries entered under it take the new name and
// initials (only those with the member's stored initials when another member bears the
// stored name); with deleteMessages every message addressed to the new name is deleted.
// With resetPassword (a member made inactive) the logon password becomes the logon name, in
// the same transaction. Returns 0, 3022 when the initials are in use (nothing shown), or
// another error number after its box; on any failure nothing is kept. The messages to a name
// another member bears too are theirs as much and stay (messagesKept says so).
qint32 SaveLoadedMember(StaffRecord& record, bool renameEntries, bool deleteMessages, bool resetPassword = false,
                        bool* messagesKept = nullptr);

// For SaveLoadedMember's transaction: the messages of the old name follow the new one, and
// with renameEntries the entries entered under the old name take the new name and initials
// (only those with oldInitials when another member bears the old name). Errors reach the
// caller.
void UpdateConciergeLogBookName(db::Connection& c, qint32 conciergeId, const QString& oldName,
                                const QString& oldInitials, const QString& newName, const QString& newInitials,
                                bool renameEntries);

// Deletes the member and its rights row, and marks read the messages addressed to its stored
// name, in one transaction. 0, or the error number after its box (nothing deleted then).
// unreadMarked: how many of those messages were still unread (none delivered now).
qint32 DeleteConcierge(qint32 conciergeId, int* unreadMarked = nullptr);

// Active ordinary members (not administrators, restricted or language-only) by name, less
// the one named exceptName (the same name, SameName): the sources a member may be cloned from.
// Errors reach the caller.
std::vector<StaffListEntry> CloneSourceEntries(const QString& exceptName);

// The text-store names of a member of one type ("U" logbook categories, "R" rental
// categories, "L" languages) in the order they were saved. Errors reach the caller.
QStringList StaffTextNames(qint32 conciergeId, const QString& type);

// The schedule page's columns of a member.
struct StaffSchedule {
    QString WorkSchedule;  // seven "0"/"1", Sunday first, as stored
    QString HoursShift;
    bool AllLogs = false;
    bool AllRentals = false;
};
// Errors (also a missing row) reach the caller.
StaffSchedule StaffScheduleOf(qint32 conciergeId);

// The day flags a schedule shows: a missing or other character is a working day.
QString ScheduleDayFlags(const QString& stored);

// Replaces the member's category rows of the type ("U" or "R") and its "all" flag (AllLogs
// or AllRentals); the names are stored only while all is false. One transaction; 0 or the
// error number, nothing shown; the error whole in `failure` when one is given, for the box
// the window shows (a text too long for its column in plain words).
qint32 SaveStaffCategories(qint32 conciergeId, const QString& type, bool all, const QStringList& names,
                           ProcError* failure = nullptr);
// Replaces the member's language rows by the list (in its order) and stores the schedule and
// the shift text as typed. One transaction; 0 or the error number, nothing shown; the error
// whole in `failure` as above.
qint32 SaveStaffLanguages(qint32 conciergeId, const QStringList& languages, const QString& workSchedule,
                          const QString& hoursShift, ProcError* failure = nullptr);

// How many members' lists hold the group's whole name; nothing when the count could not be
// made (the messaging area not installed, or the read failed).
std::optional<int> CountMsgGroupMembers(const QString& group);
// Deletes the group's row of the lookup list. 0, or the error number after its box.
qint32 DeleteMsgGroup(const QString& group);

// One language skill of a person, as the staff-by-language lists show it.
struct LanguageSkillRow {
    QString Language, Concierge, JobTitle, Telephone, WorkSchedule, HoursShift;
};
enum class LanguageOrder { Name, JobTitle, Language };
// The language-skill rows of one language (by name), or of every language in the order.
// Every person counts: inactive members and language-only entries too. Errors reach the
// caller.
std::vector<LanguageSkillRow> LanguageSkillRows(const std::optional<QString>& language, LanguageOrder order);

// The lines of the staff export: the heading, then one line per member by name (support
// accounts and nameless rows left out), the network user ID only in the masked mode.
// Errors reach the caller.
std::vector<QStringList> StaffCsvLines(bool maskedMode);

} // namespace brv
