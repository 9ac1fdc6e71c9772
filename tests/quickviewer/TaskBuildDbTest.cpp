// The daily task build: which master tasks fall due on a date, the rows, messages and
// reminders of a build, the purge, the claim between workstations, a build that fails or
// meets another desk's, and the daily pass that runs it.
#include "mainwindow/DailyPass.h"
#include "quickviewer/QuickViewerSeed.h"
#include "quickviewer/QuickViewerTasks.h"
#include "security/SecuritySeed.h"
#include "app/AppState.h"
#include "platform/Clock.h"
#include "support/DeskFixture.h"

using namespace brv;
using namespace brv::test;

namespace {

class TaskBuildTest : public DeskFixture {
protected:
    QStringList taskTexts(const QString& date) {
        QStringList texts;
        for (const auto& row : conn->select("SELECT Description FROM TaskStatus WHERE TaskDate = ? ORDER BY StatusID", {date}))
            texts << row.text("Description");
        return texts;
    }
    // "addressee|sender|due|created|text" per queued message, in the order written.
    QStringList messages() {
        QStringList out;
        for (const auto& row : conn->select("SELECT TimerID, ConciergeName, SentFrom, MsgDateTime, CreateDateTime "
                                            "FROM MsgTimer ORDER BY TimerID")) {
            QString text;
            for (const auto& t : conn->select("SELECT MsgText FROM MsgText WHERE TimerID = ? ORDER BY Sequence",
                                              {row.value("TimerID")}))
                text += t.text("MsgText");
            out << QStringList{row.text("ConciergeName"), row.text("SentFrom"), row.text("MsgDateTime"),
                               row.text("CreateDateTime"), text}
                       .join('|');
        }
        return out;
    }
    int count(const QString& sql, const db::Params& p = {}) { return scalar(sql, p).toInt(); }
};

TEST_F(TaskBuildTest, MasterTasksFallDueByTheirRecurrence) {
    struct Case {
        const char* what;
        MasterTask task;
        QDate date;
        bool due;
    };
    auto monthly = [](int day) { MasterTask t; t.recurrence = "Monthly"; t.taskDay = day; return t; };
    auto yearly = [](int month, int day) { MasterTask t; t.recurrence = "Yearly"; t.taskMonth = month; t.taskDay = day; return t; };
    auto weekly = [](const QString& days) { MasterTask t; t.recurrence = "Weekly"; t.taskDoW = days; return t; };
    const std::vector<Case> cases = {
        {"daily", weekly("SunMonTueWedThuFriSat"), QDate(2026, 4, 7), true},
        {"weekly on its day", weekly("MonWedFri"), QDate(2026, 4, 8), true},
        {"weekly on another day", weekly("MonWedFri"), QDate(2026, 4, 7), false},
        {"weekly without days", weekly(""), QDate(2026, 4, 7), false},
        {"monthly 31 on the 31st", monthly(31), QDate(2026, 3, 31), true},
        {"monthly 31 in April", monthly(31), QDate(2026, 4, 30), false},
        {"monthly 99 on 30 April", monthly(99), QDate(2026, 4, 30), true},
        {"monthly 99 on 29 April", monthly(99), QDate(2026, 4, 29), false},
        {"monthly 99 in a common February", monthly(99), QDate(2026, 2, 28), true},
        {"monthly 99 on 28 February of a leap year", monthly(99), QDate(2028, 2, 28), false},
        {"monthly 99 on 29 February", monthly(99), QDate(2028, 2, 29), true},
        {"yearly on its date", yearly(7, 14), QDate(2026, 7, 14), true},
        {"yearly in another month", yearly(7, 14), QDate(2026, 8, 14), false},
        {"yearly 99 at every month's end", yearly(7, 99), QDate(2026, 9, 30), true},
    };
    for (const Case& c : cases) EXPECT_EQ(IsTaskDue(c.task, c.date), c.due) << c.what;
}

TEST_F(TaskBuildTest, ABuildStoresTheDueTasksTheirMessagesAndOneReminderPerAssignee) {
    SecuritySeed staff(conn);
    staff.member("Ann Smith", "AS", {{"MessageGroup", "Bellmen"}});
    staff.member("Bob Bell", "BB", {{"MessageGroup", "Bell, Desk"}});
    staff.member("Cy Quiet", "CQ", {{"InhibitMsg", true}, {"MessageGroup", "Bell"}});
    staff.member("Dee Gone", "DG", {{"Status", "I"}, {"MessageGroup", "Bell"}});
    staff.member("Eve Limited", "EL", {{"Restricted", true}, {"MessageGroup", "Bell"}});
    staff.member("Support Profile", "SX", {{"MessageGroup", "Bell"}});
    QuickViewerSeed seed(conn);
    seed.master("Desk", "Count the float", {{"Initials", "AS"}, {"MessageGroup", "*Bell"}, {"MessageTime", "14:30"}});
    seed.master("Desk", "O'Hara's car", {{"Sequence", 20}, {"Initials", "AS"}, {"MessageGroup", "Zed Nobody"}});
    seed.master("Bell", "Check carts", {{"Initials", "XX"}, {"MessageGroup", "*All BV Users"}});
    seed.master("Desk", "Not today", {{"TaskDoW", ""}, {"Recurrence", "Weekly"}, {"MessageGroup", "Ann Smith"}});
    seed.task(-1, "2026/04/30", "One-time", {{"Initials", "BB"}});

    const QDateTime now(QDate(2026, 4, 30), QTime(7, 5));
    ASSERT_TRUE(BuildTodaysTasks(now.date(), now));
    // A message to a member nobody bears is not queued to nobody: the build says so.
    EXPECT_EQ(ui->texts(), QStringList{"The messages of these master tasks were not sent today: no member bears the name "
                                       "they go to any more.  Please choose another in the Quick Viewer's Master Task List."
                                       "\n\n\"O'Hara's car\" (to \"Zed Nobody\")"});
    EXPECT_EQ(taskTexts("2026/04/30"), (QStringList{"One-time", "Check carts", "Count the float", "O'Hara's car"}));
    const QString task = "Quick Viewer Message - Please handle the following task: \r\n";
    const QString remind = "Please check the Task List in Your Quick Viewer.  You have tasks assigned to you for today.";
    EXPECT_EQ(messages(), (QStringList{
                              // Every user: active, unrestricted, not inhibited, no support account
                              // (the desk's own manager account is a user).
                              "Ann Smith|Quick Viewer  (2 Group)|2026/04/30 |2026/04/30 07:06|" + task + "Check carts",
                              "Bob Bell|Quick Viewer  (2 Group)|2026/04/30 |2026/04/30 07:06|" + task + "Check carts",
                              "Concierge Wharfen|Quick Viewer  (2 Group)|2026/04/30 |2026/04/30 07:06|" + task + "Check carts",
                              // The group by its whole name ("Bellmen" is another), inhibited members too.
                              "Bob Bell|Quick Viewer  (2 Group)|2026/04/30 14:30|2026/04/30 07:07|" + task + "Count the float",
                              "Cy Quiet|Quick Viewer  (2 Group)|2026/04/30 14:30|2026/04/30 07:07|" + task + "Count the float",
                              // Assignees with a staff row, each once; the one-time task's too.
                              "Ann Smith|Quick Viewer|2026/04/30 07:05|2026/04/30 07:05|" + remind,
                              "Bob Bell|Quick Viewer|2026/04/30 07:05|2026/04/30 07:05|" + remind,
                          }));
    EXPECT_EQ(count("SELECT COUNT(DISTINCT SendKey) FROM MsgTimer"), 4) << "one key per sending";
}

TEST_F(TaskBuildTest, ThePurgeKeepsThirtyOneDaysAndTheRestOfPurgedOneTimeTasks) {
    QuickViewerSeed seed(conn);
    seed.task(5, "2026/03/30", "32 days back");
    seed.task(5, "2026/03/31", "31 days back");
    seed.task(-1, "2026/03/30", "old one-time");
    seed.task(-2, "2026/04/20", "recent one-time");
    for (qint32 key : {-1, -2, 5})
        execute("INSERT INTO EvConText (EvConKey, EvConType, Sequence, NoteField) VALUES (?, 'T', 1, 'rest')", {key});
    EXPECT_EQ(PurgeOldTasks(QDate(2026, 5, 1)), 0);
    EXPECT_EQ(taskTexts("2026/03/31"), QStringList{"31 days back"});
    EXPECT_EQ(count("SELECT COUNT(*) FROM TaskStatus WHERE TaskDate = '2026/03/30'"), 0);
    QStringList keys;
    for (const auto& row : conn->select("SELECT EvConKey FROM EvConText WHERE EvConType = 'T' ORDER BY EvConKey"))
        keys << row.text("EvConKey");
    EXPECT_EQ(keys, (QStringList{"-2", "5"}));
}

TEST_F(TaskBuildTest, TheClaimLetsOneOfTwoWorkstationsBuild) {
    const QDate day(2026, 4, 30);
    QuickViewerSeed(conn).master("Desk", "Count the float");
    // Both claim within the wait; the later claim wins.
    EXPECT_EQ(CheckTodaysTasks(1, day, "DESK-A"), 0);
    EXPECT_EQ(CheckTodaysTasks(1, day, "DESK-B"), 0);
    EXPECT_EQ(CheckTodaysTasks(2, day, "DESK-A"), 999);
    // The loser ends its pass first: the winner's claim is kept.
    UpdateCheckTask("DESK-A");
    EXPECT_EQ(storedOption(opt::CheckTask).toString(), "DESK-B");
    EXPECT_EQ(CheckTodaysTasks(2, day, "DESK-B"), 0);
    ASSERT_TRUE(BuildTodaysTasks(day, QDateTime(day, QTime(7, 0))));
    UpdateCheckTask("DESK-B");
    EXPECT_EQ(storedOption(opt::CheckTask).toString(), "");
    // A later start finds the day built.
    EXPECT_EQ(CheckTodaysTasks(1, day, "DESK-C"), 1);
    EXPECT_EQ(CheckTodaysTasks(2, day, "DESK-C"), 1);
}

// A one-time task entered before the first start of the day does not make the day built.
TEST_F(TaskBuildTest, AOneTimeTaskBeforeTheFirstStartDoesNotStopTheBuild) {
    const QDate day(2026, 4, 30);
    QuickViewerSeed seed(conn);
    seed.master("Desk", "Count the float");
    seed.task(-1, "2026/04/30", "Early one-time");
    EXPECT_EQ(CheckTodaysTasks(1, day, "DESK-A"), 0);
    EXPECT_EQ(CheckTodaysTasks(2, day, "DESK-A"), 0);
    RunTodaysTaskBuild(day, "DESK-A");
    EXPECT_EQ(taskTexts("2026/04/30"), (QStringList{"Early one-time", "Count the float"}));
}

// Two desks past every check: the second one's rows meet the first one's key and its build
// undoes itself without a box; a build that fails otherwise shows its box and stores nothing.
TEST_F(TaskBuildTest, ASecondOrFailedBuildLeavesNoHalfDay) {
    const QDate day(2026, 4, 30);
    QuickViewerSeed seed(conn);
    SecuritySeed(conn).member("Ann Smith", "AS");
    const qint32 first = seed.master("Bell", "Check carts", {{"Initials", "AS"}});
    seed.master("Desk", "Count the float", {{"MessageGroup", "Ann Smith"}});
    auto otherDesk = testDb->connect();
    QuickViewerSeed(otherDesk).task(first, "2026/04/30", "Check carts");
    EXPECT_FALSE(BuildTodaysTasks(day, QDateTime(day, QTime(7, 0))));
    EXPECT_TRUE(ui->messages.empty()) << ui->texts().join("|").toStdString();
    EXPECT_EQ(count("SELECT COUNT(*) FROM TaskStatus"), 1);
    EXPECT_EQ(count("SELECT COUNT(*) FROM MsgTimer"), 0);

    // No message can be queued: the task's message is reported and left out, the day built.
    execute("DELETE FROM TaskStatus");
    execute("UPDATE TaskMaster SET Initials = ''");
    execute("ALTER TABLE MsgTimer RENAME TO MsgTimerGone");
    EXPECT_TRUE(BuildTodaysTasks(day, QDateTime(day, QTime(7, 0))));
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_TRUE(ui->messages[0].text.contains("InsertTaskMessage of Module modDatabaseQV")) << ui->messages[0].text.toStdString();
    EXPECT_EQ(count("SELECT COUNT(*) FROM TaskStatus"), 2);

    // Nor a reminder, which is part of the build: the box, and no row of the day.
    ui->messages.clear();
    execute("DELETE FROM TaskStatus");
    execute("UPDATE TaskMaster SET Initials = 'AS', MessageGroup = ''");
    EXPECT_FALSE(BuildTodaysTasks(day, QDateTime(day, QTime(7, 0))));
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_TRUE(ui->messages[0].text.contains("BuildTodaysTasks of Module modDatabaseQV")) << ui->messages[0].text.toStdString();
    EXPECT_EQ(count("SELECT COUNT(*) FROM TaskStatus"), 0);
    execute("ALTER TABLE MsgTimerGone RENAME TO MsgTimer");
}

// The first start of a day claims, waits, builds, purges the expired documents and ends its
// claim; a second start that day does nothing.
TEST_F(TaskBuildTest, TheDailyPassBuildsTheDayOnce) {
    App().WorkstationName = "DESK-A";
    Clock::set(QDateTime(QDate(2026, 4, 30), QTime(7, 0)));
    QuickViewerSeed seed(conn);
    seed.master("Desk", "Count the float");
    seed.task(3, "2026/03/01", "Long gone");
    seed.document("Expired", "2026/01/01", {{"ExpirationDate", "2026/04/30"}});
    seed.document("Current", "2026/01/01", {{"ExpirationDate", "2026/05/01"}});
    EXPECT_TRUE(RunDailyPass());
    EXPECT_EQ(ui->pauses, 1);
    EXPECT_EQ(taskTexts("2026/04/30"), QStringList{"Count the float"});
    EXPECT_EQ(count("SELECT COUNT(*) FROM TaskStatus"), 1);
    EXPECT_EQ(scalar("SELECT Description FROM Documents").toString(), "Current");
    EXPECT_EQ(storedOption(opt::CheckTask).toString(), "");
    EXPECT_FALSE(RunDailyPass());
    EXPECT_EQ(count("SELECT COUNT(*) FROM TaskStatus"), 1);
    EXPECT_TRUE(ui->messages.empty()) << ui->texts().join("|").toStdString();
}

} // namespace
