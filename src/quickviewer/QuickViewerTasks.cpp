/*
 * Builds each day's task list from the master tasks and serves both lists to the quick viewer.
 * RunTodaysTaskBuild claims the day in the options, waits, confirms the claim, purges old rows,
 * and then BuildTodaysTasks copies the due masters into TaskStatus and queues their messages. Rows
 * from a master carry its positive MasterID as TaskID, while one-time tasks take negative ones;
 * the sign is what later code tells them by. A description longer than its column is split, and
 * the rest lies in the text store under that same ID. Writers therefore go through
 * splitDescription and replaceRest, and the list readers append the rest with GetECT.
 */
#include "quickviewer/QuickViewerTasks.h"

#include "app/AppState.h"
#include "app/ErrorBoxes.h"
#include "app/MainConnection.h"
#include "app/OptionWriters.h"
#include "app/Options.h"
#include "app/TextRules.h"
#include "app/TextStore.h"
#include "messaging/MessageQueue.h"
#include "platform/SqliteText.h"
#include "platform/TextParts.h"
#include "quickviewer/QuickViewerTables.h"
#include "staff/StaffLists.h"
#include "platform/Clock.h"
#include "platform/RowMap.h"
#include "platform/UiService.h"
#include "platform/Vb.h"

#include <QSet>
#include <QTextBoundaryFinder>
#include <QTime>

namespace brv {

namespace {

// The type under which this code writes, reads and deletes its texts in the store; all three must
// use the same one, or the rest of a description is not found.
const QString kTextType = QStringLiteral("T");
const QString kSender = QStringLiteral("Quick Viewer");
constexpr int kDescriptionLength = 100;

// A description's first characters for its column and the rest for the text store.
// The rest goes to the text store, which trims its ends: a blank it began with would be lost,
// so the first part ends that many characters sooner and the rest begins with what stood
// before the blanks.
std::pair<QString, QString> splitDescription(const QString& cleaned) {
    std::vector<QString> parts = SplitToFit(cleaned, {kDescriptionLength, -1});
    QString &first = parts[0], &rest = parts[1];
    // If the first part ends in "call" and the rest is " back", the last "l" moves over: the rest
    // becomes "l back" and begins with no blank. When the moved character is itself a blank the
    // loop goes on. Whole graphemes are moved, so a letter is not parted from its combining
    // accent.
    while (!rest.isEmpty() && rest.front().isSpace() && !first.isEmpty()) {
        QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, first);
        characters.toEnd();
        const qsizetype at = characters.toPreviousBoundary();
        rest.prepend(first.mid(at));
        first.truncate(at);
    }
    return {first, rest};
}
constexpr int kKeptDays = 31;
// How long a claim waits before it confirms: long enough for a workstation that started at
// the same moment to write its own claim.
constexpr int kClaimWaitMs = 1338;

// A failure without a number is reported as 5, so that it cannot pass for the 0 of success.
long errorNumber(const ProcError& e) { return e.number() ? e.number() : 5; }

void showBox(const QString& procedure, const std::exception& e) {
    ShowModuleError(procedure, kModDatabaseQV, asProcError(e));
}

// The stored rest of a task's text: deleted, then written anew when there is one. Runs inside
// the caller's transaction.
void replaceRest(db::Connection& c, qint32 owner, const QString& rest) {
    // The delete runs even when the new rest is empty. Otherwise a description shortened to fit
    // its column would keep the old tail, and the lists would append it.
    c.execute(QStringLiteral("DELETE FROM EvConText WHERE EvConKey = ? AND EvConType = ?"), {owner, kTextType});
    if (!rest.isEmpty()) InsertEvConText(owner, kTextType, rest);
}

// The columns of a master task and of a day's task as the lists read them (numbers leniently:
// a Null reads as 0).
const db::RowMap<MasterTask, TaskMasterTable>& masterRow() {
    using M = MasterTask;
    // Description holds only the first part of the text here; whoever shows it must append the
    // stored rest.
    static const db::RowMap<MasterTask, TaskMasterTable> map{
        {"MasterID", &M::masterId, db::Lenient},   {"Recurrence", &M::recurrence},     {"Category", &M::category},
        {"Description", &M::description},          {"Initials", &M::initials},         {"TaskDoW", &M::taskDoW},
        {"TaskMonth", &M::taskMonth, db::Lenient}, {"TaskDay", &M::taskDay, db::Lenient},
        {"Sequence", &M::sequence, db::Lenient},   {"MessageGroup", &M::messageGroup}, {"MessageTime", &M::messageTime},
        {"MessageKind", &M::messageKind}};
    return map;
}

const db::RowMap<TaskRow, TaskStatusTable>& taskRow() {
    using T = TaskRow;
    static const db::RowMap<TaskRow, TaskStatusTable> map{
        {"StatusID", &T::statusId, db::Lenient}, {"TaskID", &T::taskId, db::Lenient}, {"Completed", &T::completed},
        {"Category", &T::category},              {"Description", &T::description},    {"Initials", &T::initials},
        {"CompletedBy", &T::completedBy},        {"CompletionDateTime", &T::completionDateTime},
        {"TaskNotes", &T::taskNotes}};
    return map;
}

MasterTask masterFrom(const db::Row& r) { return masterRow().read(r); }

// Thrown inside the build when another workstation has stored the day meanwhile.
struct DayBuiltElsewhere {};

} // namespace

// The date must be valid: Qt numbers the days 1 for Monday to 7 for Sunday, but gives 0 for an
// invalid date, which would index before the array. The names are fixed English ones because they
// are searched for in the taskDoW text that EncodeRecurrence writes.
QString TaskDayName(const QDate& date) {
    static const char* const names[] = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
    return QString::fromLatin1(names[date.dayOfWeek() - 1]);
}

// One matching rule is enough. A weekday task matches by name: "MonThu" is due on each Monday and
// Thursday. A monthly task needs its exact day, so day 31 is not due on 30 April. A yearly one
// needs month and day. A taskDay of 99 matches the last day of a month whatever its number, such
// as 30 April.
bool IsTaskDue(const MasterTask& task, const QDate& date) {
    if (task.taskDoW.contains(TaskDayName(date), Qt::CaseInsensitive)) return true;
    if (task.recurrence.compare(QLatin1String("Monthly"), Qt::CaseInsensitive) == 0 && task.taskDay == date.day())
        return true;
    if (task.taskMonth == date.month() && task.taskDay == date.day()) return true;
    return date.day() == date.daysInMonth() && task.taskDay == 99;
}

// The modes are the steps of one claim. Any mode returns the count when the day is already built.
// Otherwise mode 1 writes the workstation's name as the claim and returns 0, and mode 2 returns 0
// if that name still stands there, 999 if another has replaced it. A failure also returns 0.
qint32 CheckTodaysTasks(int mode, const QDate& today, const QString& workstation) {
    try {
        auto& c = RequireMainConnection();
        // Only rows with a positive TaskID show that the day was built. A one-time task added
        // before the build has a negative one and must not keep the master tasks from being
        // copied.
        const qint32 count = c.scalar(QStringLiteral("SELECT COUNT(StatusID) AS CountEm FROM TaskStatus "
                                                     "WHERE TaskDate = ? AND TaskID > 0"),
                                      {vb::dateText(today)})
                                 .toInt();
        if (count != 0) return count;
        if (mode == 1) {
            OptionRowUpdate claim;
            claim.set(opt::CheckTask, workstation);
            claim.run(c);
            return 0;
        }
        if (mode == 2) {
            const QString claimedBy = c.scalar(OptionColumnQuery(opt::CheckTask)).toString();
            return claimedBy == workstation ? 0 : 999;
        }
        return count;
    } catch (const std::exception&) {
        return 0;
    }
}

// The claim is cleared only where it still bears this workstation's name, so a claim written since
// by another one is left standing.
void UpdateCheckTask(const QString& workstation) {
    try {
        RequireMainConnection().execute(
            QStringLiteral("UPDATE GlobalValues SET %1 = '' WHERE %1 = ?").arg(QLatin1String(opt::CheckTask.column)),
            {workstation});
    } catch (const std::exception& e) {
        showBox(QStringLiteral("UpdateCheckTask"), e);
    }
}

long PurgeOldTasks(const QDate& today) {
    try {
        auto& c = RequireMainConnection();
        // On 2024/03/31 the limit is 2024/02/29: rows of that day stay, and those of 2024/02/28
        // and before go.
        const QString before = vb::dateText(today.addDays(-kKeptDays));
        db::inTransaction(c, [&] {
            // The stored rest of a one-time task goes with its last row.
            c.execute(QStringLiteral("DELETE FROM EvConText WHERE EvConType = ? AND EvConKey < 0 AND EvConKey IN "
                                     "(SELECT TaskID FROM TaskStatus WHERE TaskDate < ?) AND EvConKey NOT IN "
                                     "(SELECT TaskID FROM TaskStatus WHERE TaskDate >= ?)"),
                      {kTextType, before, before});
            // This must follow the delete above, which finds the one-time tasks through these very
            // rows. The rest of a master task has a positive key and stays, as the master still
            // needs it.
            c.execute(QStringLiteral("DELETE FROM TaskStatus WHERE TaskDate < ?"), {before});
        });
        return 0;
    } catch (const std::exception& e) {
        return errorNumber(asProcError(e));
    }
}

// Where several members share the initials, the lowest ConciergeID gives the name. Unknown
// initials and a failed query both give an empty text.
QString GetQVConciergeName(const QString& initials) {
    try {
        const auto row = RequireMainConnection().selectOne(
            QStringLiteral("SELECT Concierge FROM Concierge WHERE Initials = ? ORDER BY ConciergeID"), {initials});
        return row ? row->text("Concierge") : QString();
    } catch (const std::exception&) {
        return QString();
    }
}

// Returns true only when this call stored the day. False means either that another workstation was
// faster, without a box, or that the build failed, after a box. The rows, the messages and the
// reminders share one transaction, so a day is not left half built.
bool BuildTodaysTasks(const QDate& today, const QDateTime& now) {
    const QString date = vb::dateText(today);
    try {
        auto& c = RequireMainConnection();
        std::vector<MasterTask> due;
        for (const auto& row : c.select(QStringLiteral("SELECT * FROM TaskMaster ORDER BY Category, Sequence, MasterID"))) {
            MasterTask t = masterFrom(row);
            if (IsTaskDue(t, today)) due.push_back(std::move(t));
        }
        QStringList unsent;
        db::inTransaction(c, [&] {
            // Emptied at the start of the body, so the list holds just what this pass left out,
            // even if the body should be run again.
            unsent.clear();
            int messages = 0;
            for (const MasterTask& t : due) {
                try {
                    // The master's ID goes in as TaskID, so the day's row finds the rest of a long
                    // description under the master's key. Just the first part is copied here.
                    c.insert(QStringLiteral("TaskStatus"), QStringLiteral("StatusID"),
                             {{"TaskID", t.masterId},
                              {"Sequence", t.sequence},
                              {"Category", t.category},
                              {"Description", t.description},
                              {"TaskDate", date},
                              {"Initials", t.initials},
                              {"Completed", QStringLiteral("No")}});
                } catch (const ProcError& e) {
                    // A duplicate of (TaskID, TaskDate) means that this master's row for today is
                    // already there. DayBuiltElsewhere is no std::exception, so it passes the
                    // general handler and reaches the one that returns false without a box.
                    if (db::isDuplicateKey(e)) throw DayBuiltElsewhere{};
                    throw;
                }
                if (TrimBlanks(t.messageGroup).isEmpty()) continue;
                // A message to a member nobody bears now (deleted by an older desk) would reach
                // nobody: it is not queued, and the build says so. A group reaches the members whose
                // lists hold it, whether or not its row is still there.
                const Addressee to = StoredAddressee(c, t.messageGroup, t.messageKind);
                if (to.kind == Addressee::Kind::Member && !AddresseeHeld(c, to)) {
                    unsent << QStringLiteral("\"%1\" (to \"%2\")").arg(t.description, to.name);
                    continue;
                }
                // Each message gets a stamp one minute after the one before: with now at 08:00 the
                // first has 08:01 and the second 08:02. Messages left out above take no minute,
                // but one that fails to queue does.
                ++messages;
                const QString text = QStringLiteral("Quick Viewer Message - Please handle the following task: \r\n") +
                                     t.description;
                try {
                    // A message that fails is reported and left out; the day is still built.
                    db::inTransaction(c, [&] {
                        // The day and the stored "HH:mm" are joined into one stamp, such as
                        // "2024/05/10 14:30".
                        QueueDeskMessage(c, kSender, to,
                                         date + QLatin1Char(' ') + t.messageTime,
                                         vb::stampText(now.addSecs(60 * messages)), text);
                    });
                } catch (const std::exception& e) {
                    showBox(QStringLiteral("InsertTaskMessage"), e);
                }
            }
            // Every assignee of today, one-time tasks included, is reminded once.
            const QString stamp = vb::stampText(now);
            QSet<QString> reminded;
            // The query runs inside the transaction and after the inserts, so it sees the rows
            // just added as well as the one-time tasks already there.
            for (const auto& row : c.select(QStringLiteral("SELECT DISTINCT Initials FROM TaskStatus WHERE TaskDate = ? "
                                                           "ORDER BY Initials"),
                                            {date})) {
                const QString initials = TrimBlanks(row.text("Initials"));
                if (initials.isEmpty()) continue;
                const QString name = TrimBlanks(GetQVConciergeName(initials));
                // Different initials can lead to the same name, so the lower-cased name is what is
                // remembered. Initials that no member has give an empty name and are passed over.
                if (name.isEmpty() || reminded.contains(name.toLower())) continue;
                reminded.insert(name.toLower());
                // Unlike the task messages above, a reminder has no handler of its own: if it
                // cannot be queued, the whole build fails.
                QueueDeskMessage(c, kSender, Addressee::member(name), stamp, stamp,
                                 QStringLiteral("Please check the Task List in Your Quick Viewer.  You have tasks "
                                                "assigned to you for today."));
            }
        });
        // Shown after the transaction has ended, so a build that failed does not list its messages
        // here.
        if (!unsent.isEmpty())
            Ui().msgBox(QStringLiteral("The messages of these master tasks were not sent today: no member bears the name "
                                       "they go to any more.  Please choose another in the Quick Viewer's "
                                       "Master Task List.\n\n%1")
                            .arg(unsent.join(QLatin1Char('\n'))),
                        vb::vbExclamation);
        return true;
    } catch (const DayBuiltElsewhere&) {
        return false;
    } catch (const std::exception& e) {
        showBox(QStringLiteral("BuildTodaysTasks"), e);
        return false;
    }
}

// Suppose desks A and B start together: both find no rows and both write their name, and the later
// one, say B, remains. After the pause A reads B and gets 999, while B gets 0 and builds. Without
// the pause A could confirm before B had written. The unique key of TaskStatus still stops a
// second build whose rows are already stored. A failed purge does not hold up the build.
void RunTodaysTaskBuild(const QDate& today, const QString& workstation) {
    if (CheckTodaysTasks(1, today, workstation) != 0) return;
    Ui().pause(kClaimWaitMs);
    if (CheckTodaysTasks(2, today, workstation) != 0) return;
    PurgeOldTasks(today);
    BuildTodaysTasks(today, Clock::now());
}

// ---- Master tasks --------------------------------------------------------------------------

RecurrenceFields EncodeRecurrence(const MasterTaskInput& in) {
    // These begin with Sunday, unlike the list in TaskDayName, because the position must match the
    // weekday flags of the input. The spellings must be the same in both, since one is searched
    // for in the other.
    static const char* const names[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    RecurrenceFields f;
    const QString word = in.recurrence;
    if (word == QLatin1String("Daily")) {
        // A daily task names all seven days, so IsTaskDue needs no rule of its own for it.
        f.taskDoW = QStringLiteral("SunMonTueWedThuFriSat");
    } else if (word == QLatin1String("Weekly")) {
        // Flags of "0101000" give "MonWed". A shorter text leaves the remaining days out, and
        // characters past the seventh are ignored.
        for (int i = 0; i < 7 && i < in.weekdays.size(); ++i)
            if (in.weekdays[i] == QLatin1Char('1')) f.taskDoW += QLatin1String(names[i]);
    } else if (word == QLatin1String("Monthly")) {
        f.taskDay = in.dayOfMonth;
    } else if (word == QLatin1String("Yearly")) {
        f.taskMonth = in.month;
        f.taskDay = in.day;
    }
    return f;
}

// "02:30 pm" becomes "14:30" and "12:05 am" becomes "00:05". A caption that cannot be read gives
// an empty text and no error.
QString MessageTime24(const QString& caption) {
    const QTime t = QTime::fromString(caption.trimmed().toUpper(), QStringLiteral("hh:mm AP"));
    return t.isValid() ? t.toString(QStringLiteral("HH:mm")) : QString();
}

// Returns the task's ID, new or given, and 0 after a box on failure. A masterId of 0 asks for a
// new task. The text is cleaned before it is split, because cleaning can change its length.
qint32 SaveTaskMaster(const MasterTaskInput& in) {
    try {
        const RecurrenceFields f = EncodeRecurrence(in);
        const QString cleaned = CleanStoredText(in.description);
        const auto [first, rest] = splitDescription(cleaned);
        // Without an addressee the group, the kind and the time are all stored empty, so no time
        // is left behind from an earlier message.
        const bool messaged = !TrimBlanks(in.messageGroup).isEmpty();
        db::ColumnValues values{{"Recurrence", in.recurrence},
                                {"Category", in.category},
                                {"Description", first},
                                {"Initials", NotNullText(in.initials)},
                                {"TaskDoW", f.taskDoW},
                                {"TaskMonth", f.taskMonth},
                                {"TaskDay", f.taskDay},
                                {"Sequence", in.sequence},
                                {"MessageGroup", messaged ? in.messageGroup : QStringLiteral("")},
                                {"MessageKind", messaged ? in.messageKind.trimmed() : QStringLiteral("")},
                                {"MessageTime", messaged ? MessageTime24(in.timeCaption) : QStringLiteral("")}};
        // When the stored addressee is kept, its two columns are taken out of the update and the
        // check for a living addressee is skipped, so other fields can be edited even if nobody
        // bears that name now. The time is still written. A new task has nothing stored to keep.
        const bool keepsMessage = in.keepStoredMessage && in.masterId != 0;
        if (keepsMessage)
            std::erase_if(values, [](const auto& v) {
                return v.first == QLatin1String("MessageGroup") || v.first == QLatin1String("MessageKind");
            });
        auto& c = RequireMainConnection();
        return db::inTransaction(c, [&] {
            // A message to a member or group deleted or renamed meanwhile would go to nobody.
            if (messaged && !keepsMessage) RefuseAddresseeNobodyBears(c, in.messageGroup, in.messageKind.trimmed());
            qint32 id = in.masterId;
            if (id == 0) {
                id = qint32(c.insert(QStringLiteral("TaskMaster"), QStringLiteral("MasterID"), values));
            } else {
                // A task deleted meanwhile gets no rest of its text without it.
                db::changedOrGone(db::updateByKey(c, QStringLiteral("TaskMaster"), values, QStringLiteral("MasterID"), id));
            }
            // This comes last because a new task's ID, the key of the rest, exists only after the
            // insert.
            replaceRest(c, id, rest);
            return id;
        });
    } catch (const std::exception& e) {
        showBox(QStringLiteral("SaveTaskMaster"), e);
        return 0;
    }
}

// The task's rows of every day go too, finished ones included, together with the rest of its text.
long DeleteTaskMaster(qint32 masterId) {
    try {
        auto& c = RequireMainConnection();
        db::inTransaction(c, [&] {
            c.execute(QStringLiteral("DELETE FROM TaskStatus WHERE TaskID = ?"), {masterId});
            replaceRest(c, masterId, QString());
            c.execute(QStringLiteral("DELETE FROM TaskMaster WHERE MasterID = ?"), {masterId});
        });
        return 0;
    } catch (const std::exception& e) {
        return errorNumber(asProcError(e));
    }
}

bool ResequenceTasks() {
    try {
        auto& c = RequireMainConnection();
        db::inTransaction(c, [&] {
            // The old sequence decides the order within a group, and MasterID settles ties. The
            // sorted rows are held in memory before the first update changes what they were sorted
            // by.
            const auto rows = c.select(QStringLiteral("SELECT MasterID, Category, Recurrence FROM TaskMaster "
                                                      "ORDER BY Category, Recurrence, Sequence, MasterID"));
            QString lastCategory, lastRecurrence;
            int number = 0;
            bool first = true;
            for (const auto& row : rows) {
                const QString category = row.text("Category"), recurrence = row.text("Recurrence");
                // Alike as the order by them reads them.
                const bool sameGroup = !first && db::EqualIgnoringCase(category, lastCategory) &&
                                       db::EqualIgnoringCase(recurrence, lastRecurrence);
                // Old numbers 3, 7 and 7 in one group become 10, 20 and 30, and the next group
                // begins at 10 again. The gaps leave room: a task saved with 15 sorts between the
                // first two.
                number = sameGroup ? number + 10 : 10;
                first = false;
                lastCategory = category;
                lastRecurrence = recurrence;
                c.execute(QStringLiteral("UPDATE TaskMaster SET Sequence = ? WHERE MasterID = ?"),
                          {number, row.value("MasterID")});
            }
        });
        return true;
    } catch (const std::exception& e) {
        showBox(QStringLiteral("ResequenceTasks"), e);
        return false;
    }
}

std::vector<MasterTask> GetTaskMasters() {
    std::vector<MasterTask> tasks;
    try {
        db::Connection& c = RequireMainConnection();
        for (const auto& row : c.select(QStringLiteral("SELECT * FROM TaskMaster ORDER BY Recurrence, Category, Sequence, "
                                                       "Description, TaskMonth, TaskDay, MasterID"))) {
            MasterTask t = masterFrom(row);
            // The rest is appended after sorting, so the SQL order by description goes by the
            // first part alone.
            t.description += GetECT(t.masterId, kTextType);
            if (!TrimBlanks(t.messageGroup).isEmpty()) t.messageTo = StoredAddressee(c, t.messageGroup, t.messageKind);
            tasks.push_back(std::move(t));
        }
    } catch (const std::exception& e) {
        showBox(QStringLiteral("GetTaskMasters"), e);
    }
    return tasks;
}

// No transaction is opened and no error is caught here: the work runs on the caller's connection,
// and a failure reaches the caller.
void RenameTaskAddressees(db::Connection& c, const Addressee& from, const Addressee& to) {
    for (const auto& row : c.select(QStringLiteral("SELECT MasterID, MessageGroup, MessageKind FROM TaskMaster WHERE MessageGroup = ?"),
                                    {from.stored()})) {
        // The query matches the stored spelling only. The kind is checked as well, so a row with
        // the same spelling that stands for another addressee is not renamed.
        if (!StoredAsAddressee(c, row.text(QStringLiteral("MessageGroup")), row.text(QStringLiteral("MessageKind")), from))
            continue;
        c.execute(QStringLiteral("UPDATE TaskMaster SET MessageGroup = ?, MessageKind = ? WHERE MasterID = ?"),
                  {to.stored(), to.kindCode(), row.int32(QStringLiteral("MasterID"))});
    }
}

// Applies the same two tests as the rename, so the uses listed are the rows a rename would change.
// Each is named by the first part of its description; errors pass to the caller.
QStringList TaskAddresseeUses(db::Connection& c, const Addressee& addressee) {
    QStringList uses;
    for (const auto& row : c.select(QStringLiteral("SELECT MessageGroup, MessageKind, Description FROM TaskMaster WHERE "
                                                   "MessageGroup = ? ORDER BY Description, MasterID"),
                                    {addressee.stored()}))
        if (StoredAsAddressee(c, row.text(QStringLiteral("MessageGroup")), row.text(QStringLiteral("MessageKind")), addressee))
            uses << QStringLiteral("the master task \"%1\"").arg(row.text(QStringLiteral("Description")));
    return uses;
}

// ---- The task list -------------------------------------------------------------------------

std::vector<TaskRow> GetTheTasksByDate(const QDate& date, const QString& category, const QString& procedure) {
    std::vector<TaskRow> tasks;
    try {
        auto& c = RequireMainConnection();
        db::Where where(c.engine());
        where.equals(QStringLiteral("TaskDate"), vb::dateText(date));
        // "All" is a word of the caller and not a category: it leaves the filter out, and must be
        // spelled exactly so.
        if (category != QLatin1String("All")) where.equals(QStringLiteral("Category"), category);
        // "No" sorts before "Yes", so the open tasks come ahead of the finished ones.
        for (const auto& r : c.select(QStringLiteral("SELECT * FROM TaskStatus") + where.clause() +
                                          QStringLiteral(" ORDER BY Completed, Category, Sequence, Description, StatusID"),
                                      where.params())) {
            TaskRow t = taskRow().read(r);
            // The whole text: the stored rest follows the first characters.
            t.description += GetECT(t.taskId, kTextType);
            tasks.push_back(std::move(t));
        }
    } catch (const std::exception& e) {
        showBox(procedure, e);
    }
    return tasks;
}

// Returns the new negative ID, and 0 after a box on failure; a caller must not take a value below
// zero for an error.
qint32 InsertOneTimeTask(const QString& description, qint32 sequence, const QString& category,
                         const QString& initials, const QDate& today) {
    const QString cleaned = CleanStoredText(description);
    const auto [first, rest] = splitDescription(cleaned);
    auto& c = RequireMainConnection();
    for (int attempt = 0;; ++attempt) {
        try {
            return db::inTransaction(c, [&] {
                const qint32 lowest = c.scalar(QStringLiteral("SELECT MIN(TaskID) AS NewMasterID FROM TaskStatus")).toInt();
                // The next ID lies one below the lowest in use: -3 gives -4. With only master
                // rows, say a lowest of 5, or with no rows at all, where the Null reads as 0, it
                // starts at -1.
                const qint32 id = lowest <= 0 ? lowest - 1 : -1;
                c.insert(QStringLiteral("TaskStatus"), QStringLiteral("StatusID"),
                         {{"TaskID", id},
                          {"Sequence", sequence},
                          {"Category", category},
                          {"Description", first},
                          {"TaskDate", vb::dateText(today)},
                          {"Initials", NotNullText(initials)},
                          {"Completed", QStringLiteral("No")}});
                replaceRest(c, id, rest);
                return id;
            });
        } catch (const std::exception& e) {
            const ProcError error = asProcError(e);
            // Another desk took the same ID for today meanwhile: take the next one.
            if (db::isDuplicateKey(error) && attempt < 5) continue;
            ShowModuleError(QStringLiteral("InsertOneTimeTask"), kModDatabaseQV, error);
            return 0;
        }
    }
}

// The initials and the time are written for an open task as well as a finished one, so after a
// reopening they tell who changed it last and when.
bool UpdateTaskStatus(qint32 statusId, bool completed, const QString& initials, const QString& notes,
                      const QDateTime& now) {
    try {
        db::changedOrGone(RequireMainConnection().execute(
            QStringLiteral("UPDATE TaskStatus SET Completed = ?, CompletedBy = ?, CompletionDateTime = ?, TaskNotes = ? "
                           "WHERE StatusID = ?"),
            {completed ? QStringLiteral("Yes") : QStringLiteral("No"), NotNullText(initials), vb::stampText(now),
             NotNullText(notes), statusId}));
        return true;
    } catch (const std::exception& e) {
        showBox(QStringLiteral("UpdateTaskStatus"), e);
        return false;
    }
}

// One-time tasks are included, since the sign of TaskID is not tested here. A failure gives 0,
// which reads the same as no open tasks.
qint32 CountTasks(const QDate& today) {
    try {
        return RequireMainConnection()
            .scalar(QStringLiteral("SELECT COUNT(StatusID) AS CountEm FROM TaskStatus WHERE TaskDate = ? AND Completed = 'No'"),
                    {vb::dateText(today)})
            .toInt();
    } catch (const std::exception&) {
        return 0;
    }
}

} // namespace brv
