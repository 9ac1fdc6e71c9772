// The day's tasks: the once-a-day build of today's rows from the master tasks due today (with
// the messages they ask for and a reminder to each assignee), the claim that keeps two
// workstations from building one day twice, and the purge of rows older than 31 days.
#pragma once
#include "app/Addressee.h"
#include "platform/Db.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QtGlobal>
#include <optional>
#include <vector>

namespace brv {

// A master task as stored: how it recurs, what it says, whom it is for and whom it tells.
struct MasterTask {
    qint32 masterId = 0;
    QString recurrence;   // "Daily", "Weekly", "Monthly" or "Yearly"
    QString category;
    QString description;  // the whole text: the first 100 characters and the stored rest
    QString initials;     // the assignee, empty when unassigned
    QString taskDoW;      // the three-letter day names it falls on, in week order
    int taskMonth = 0;    // 1 to 12 for a yearly task, else 0
    int taskDay = 0;      // the day of the month; 99 = the last day
    qint32 sequence = 0;
    QString messageGroup; // a member's name, "*All BV Users", "*" and a group name; empty = no message
    QString messageTime;  // "HH:MM", empty when none
    QString messageKind;  // the letter stored beside messageGroup (app/Addressee.h); "" in older rows
    std::optional<Addressee> messageTo; // whom the message goes to, as the lists read it; none without one
};

// The three-letter name of a date's weekday, "Sun" to "Sat".
QString TaskDayName(const QDate& date);
// Whether a master task falls due on the date: its weekday named in TaskDoW; a monthly task
// on its day; a task of its month and day; on the last day of a month every task of day 99.
bool IsTaskDue(const MasterTask& task, const QDate& date);

// The build's claim (mode 1 claims, mode 2 confirms): today's row count, or 0 when the day
// has no rows yet and (mode 2) this workstation still holds the claim, 999 when another
// workstation's claim replaced it. Only rows built from master tasks count: a one-time task
// entered before the first start does not make the day built. 0 on a failure.
qint32 CheckTodaysTasks(int mode, const QDate& today, const QString& workstation);
// Ends the claim, only while it names this workstation (a workstation that lost the claim
// must not take the winner's away before it confirmed).
void UpdateCheckTask(const QString& workstation);
// Deletes the task rows dated before today minus 31 days, with the stored rest of the texts
// of the one-time tasks among them, in one transaction. 0, or the error number (no box).
long PurgeOldTasks(const QDate& today);
// Builds today's rows from the master tasks due today, in category and sequence order, with
// their messages (stamped now plus 1, 2, 3 ... minutes) and one reminder per assignee of
// today, all in one transaction. A second workstation that built the day meanwhile makes the
// build undo itself without a box; another failure shows the box naming BuildTodaysTasks and
// leaves no row of the day. A message that cannot be queued shows the box naming
// InsertTaskMessage and is left out. True when the rows were stored.
bool BuildTodaysTasks(const QDate& today, const QDateTime& now);
// The display name of the member with these initials; empty when none, or on a failure.
QString GetQVConciergeName(const QString& initials);

// The pass's task steps on one workstation: claim, wait 1338 ms, confirm, then purge and
// build when the day is still this workstation's to build.
void RunTodaysTaskBuild(const QDate& today, const QString& workstation);

// ---- Master tasks --------------------------------------------------------------------------

// What the panel hands over for a save: the recurrence word and its fields, the task's texts
// and its message. The description arrives as typed; it is stored cleaned.
struct MasterTaskInput {
    qint32 masterId = 0;          // 0 for a new task
    QString recurrence;           // "Daily", "Weekly", "Monthly", "Yearly"
    QString weekdays = QStringLiteral("0000000"); // seven "0"/"1", Sunday first (weekly)
    int dayOfMonth = 0;           // monthly: 1 to 31, 99 = the last day
    int month = 0;                // yearly
    int day = 0;                  // yearly
    QString category;
    QString description;
    QString initials;
    qint32 sequence = 0;
    QString messageGroup;         // empty: no message
    QString messageKind;          // the letter of the addressee (Addressee::kindCode)
    // The addressee left as the editor loaded it: an update keeps the one stored, which a
    // rename at another desk may have changed meanwhile.
    bool keepStoredMessage = false;
    QString timeCaption = QStringLiteral("12:00 AM"); // "hh:mm AM" or "hh:mm PM"
};

// The stored day fields of a recurrence: TaskDoW, TaskMonth, TaskDay.
struct RecurrenceFields {
    QString taskDoW;
    int taskMonth = 0;
    int taskDay = 0;
};
RecurrenceFields EncodeRecurrence(const MasterTaskInput& in);
// "hh:mm AM/PM" as "HH:MM" (24-hour); empty when it is no such time.
QString MessageTime24(const QString& caption);

// Inserts or updates the master task with its stored rest ('T' rows) in one transaction. The
// task's ID, or 0 after the box naming SaveTaskMaster.
qint32 SaveTaskMaster(const MasterTaskInput& in);
// Deletes the master task, its task rows of every day and its stored rest in one transaction.
// 0, or the error number (no box).
long DeleteTaskMaster(qint32 masterId);
// Renumbers the master tasks 10, 20, 30 ... within each category and recurrence, in one
// transaction; false after the box naming ResequenceTasks.
bool ResequenceTasks();
// Every master task with its whole description, in the list's order; empty after the box.
std::vector<MasterTask> GetTaskMasters();
// The master tasks whose message goes to the renamed member or group follow its new name (a
// step of the rename's transaction, AddStoredAddresseeRename). Errors reach the rename.
void RenameTaskAddressees(db::Connection& c, const Addressee& from, const Addressee& to);
// The master tasks whose message goes to the addressee, in the user's words.
QStringList TaskAddresseeUses(db::Connection& c, const Addressee& addressee);

// ---- The task list -------------------------------------------------------------------------

struct TaskRow {
    qint32 statusId = 0;
    qint32 taskId = 0;
    QString completed;   // "No" or "Yes"
    QString category;
    QString description; // the whole text
    QString initials;
    QString completedBy;
    QString completionDateTime;
    QString taskNotes;
};

// The tasks of a day, open ones first, of one category unless it is "All"; empty after the
// box naming the procedure (GetTheTasks or GetTheTasksByDate).
std::vector<TaskRow> GetTheTasksByDate(const QDate& date, const QString& category,
                                       const QString& procedure = QStringLiteral("GetTheTasksByDate"));
// A one-time task for today: the next ID below every stored one (-1 when none is below 0),
// taken in the insert's transaction, tried again when another desk took it meanwhile; any
// stored rest left under that ID by a purged task goes first. The new TaskID, or 0 after the
// box naming InsertOneTimeTask.
qint32 InsertOneTimeTask(const QString& description, qint32 sequence, const QString& category,
                         const QString& initials, const QDate& today);
// Records a completion (or, with empty initials and an unticked box, a reset) of one task
// row, stamped now; false after the box naming UpdateTaskStatus.
bool UpdateTaskStatus(qint32 statusId, bool completed, const QString& initials, const QString& notes,
                      const QDateTime& now);
// Today's open tasks of every assignee; 0 on a failure.
qint32 CountTasks(const QDate& today);

} // namespace brv
