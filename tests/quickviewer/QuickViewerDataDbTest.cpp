// The quick viewer's stored records: master tasks with their encodings and long texts, one-time
// tasks, the task list and its completion, day notes with their series, documents with their
// readers and the expiry purge, and the card files.
#include "app/ErrorBoxes.h"
#include "quickviewer/CardFiles.h"
#include "quickviewer/DayNotes.h"
#include "quickviewer/QuickViewerDashboard.h"
#include "quickviewer/QuickViewerDocuments.h"
#include "quickviewer/QuickViewerSeed.h"
#include "quickviewer/QuickViewerTasks.h"
#include "messaging/MessageLists.h"
#include "security/SecuritySeed.h"
#include "app/UserState.h"
#include "support/RefusingTrigger.h"
#include "support/AppSeed.h"
#include "support/DeskFixture.h"

using namespace brv;
using namespace brv::test;

namespace {

// The day handed to the functions under test instead of the clock's, so the results do not depend
// on when the tests run. Many rows are seeded with the text 2026/04/30 and must change together
// with it.
const QDate kToday(2026, 4, 30);

// Helpers for reading back what the functions stored; the tests look at the tables directly as
// well as through the functions that read them.
class QuickViewerDataTest : public DeskFixture {
protected:
    // Reads the first value of a query as a number, so it also serves for single fields such as
    // Sequence.
    int count(const QString& sql, const db::Params& p = {}) { return scalar(sql, p).toInt(); }
    // The part of a task's description that did not fit its own column, stored under the task ID
    // with type T. MAX inside COALESCE yields a row even when nothing matches, so a task without a
    // rest reads as an empty text. Master tasks use positive keys, one-time tasks negative ones.
    QString rest(qint32 key) {
        return scalar("SELECT COALESCE(MAX(NoteField), '') FROM EvConText WHERE EvConType = 'T' AND EvConKey = ?", {key})
            .toString();
    }
    // Sets just the name and initials; the remaining fields keep their defaults.
    UserState user(const QString& name, const QString& initials) {
        UserState u;
        u.CurrentConcierge = name;
        u.CurrentInitials = initials;
        return u;
    }
};

TEST_F(QuickViewerDataTest, MasterTasksStoreTheirRecurrenceTimeAndLongText) {
    struct Case {
        const char* what;
        MasterTaskInput in;
        QString dow;
        int month, day;
        QString time;
    };
    // The least a task needs here; each case adds only the fields of its own recurrence.
    auto input = [](const QString& word) { MasterTaskInput in; in.recurrence = word; in.category = "Desk"; in.description = "x"; return in; };
    MasterTaskInput weekly = input("Weekly");
    // One flag per weekday, starting with Sunday: the ones at positions 2, 4 and 6 become
    // "MonWedFri".
    weekly.weekdays = "0101010";
    MasterTaskInput monthly = input("Monthly");
    // Stored as given; no check against the length of a month turns it away.
    monthly.dayOfMonth = 99;
    MasterTaskInput yearly = input("Yearly");
    yearly.month = 7;
    yearly.day = 14;
    MasterTaskInput told = input("Daily");
    told.messageGroup = "*Bell";
    AppSeed(conn).other("MsgGroup", "Bell");
    told.timeCaption = "02:30 PM";
    // A copy, so it keeps the message group. 12:00 AM must become "00:00"; taking over the 12
    // unchanged would move the message to noon.
    MasterTaskInput midnight = told;
    midnight.timeCaption = "12:00 AM";
    // Fields a recurrence does not use are stored empty or as 0, and a daily task is stored with
    // all seven day names.
    const std::vector<Case> cases = {
        {"daily", input("Daily"), "SunMonTueWedThuFriSat", 0, 0, ""},
        {"weekly", weekly, "MonWedFri", 0, 0, ""},
        {"monthly", monthly, "", 0, 99, ""},
        {"yearly", yearly, "", 7, 14, ""},
        {"a message at 02:30 PM", told, "SunMonTueWedThuFriSat", 0, 0, "14:30"},
        {"a message at 12 AM", midnight, "SunMonTueWedThuFriSat", 0, 0, "00:00"},
    };
    for (const Case& c : cases) {
        const qint32 id = SaveTaskMaster(c.in);
        ASSERT_GT(id, 0) << c.what;
        const auto row = conn->selectOne("SELECT * FROM TaskMaster WHERE MasterID = ?", {id});
        EXPECT_EQ(row->text("TaskDoW"), c.dow) << c.what;
        EXPECT_EQ(row->value("TaskMonth").toInt(), c.month) << c.what;
        EXPECT_EQ(row->value("TaskDay").toInt(), c.day) << c.what;
        EXPECT_EQ(row->text("MessageTime"), c.time) << c.what;
    }

    // 100 characters keep no rest, 101 keep one; apostrophes single; shortening drops the rest.
    MasterTaskInput in = input("Daily");
    // Exactly 100 characters including the apostrophe. Were the apostrophe doubled before the text
    // is cut, there would be 101 and a rest would appear.
    in.description = QString(99, 'a') + "'";
    const qint32 hundred = SaveTaskMaster(in);
    EXPECT_EQ(rest(hundred), "");
    in.description = QString(99, 'a') + "'b";
    // The input carries no ID yet, so this stores a second task instead of changing the first.
    const qint32 id = SaveTaskMaster(in);
    EXPECT_EQ(scalar("SELECT Description FROM TaskMaster WHERE MasterID = ?", {id}).toString(), QString(99, 'a') + "'");
    EXPECT_EQ(rest(id), "b");
    // The list joins the column and the rest again, so its readers see the whole text.
    const auto listed = GetTaskMasters();
    EXPECT_TRUE(std::any_of(listed.begin(), listed.end(),
                            [&](const MasterTask& t) { return t.masterId == id && t.description == QString(99, 'a') + "'b"; }));
    // With an ID set, saving updates that task and returns the same ID. The old rest "b" has to
    // go, or the list would add it to the new short text. An ampersand is stored as "and".
    in.masterId = id;
    in.description = "short & sweet";
    EXPECT_EQ(SaveTaskMaster(in), id);
    EXPECT_EQ(scalar("SELECT Description FROM TaskMaster WHERE MasterID = ?", {id}).toString(), "short and sweet");
    EXPECT_EQ(rest(id), "");
    EXPECT_TRUE(ui->messages.empty()) << ui->texts().join("|").toStdString();

    // A save refused stores nothing of the task: a category too long for its column in plain
    // words, a refused write in the box naming its procedure.
    in.masterId = 0;
    // One character over the column's 50. The save returns 0 and its one box gives both numbers.
    in.category = QString(51, 'c');
    EXPECT_EQ(SaveTaskMaster(in), 0);
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_EQ(ui->messages[0].text, TooLongFieldText("category", 51, 50));
    in.category = "Desk";
    {
        // The block confines the refusing trigger to this one save.
        test::RefusingTrigger refuse(*conn, "TaskMaster");
        EXPECT_EQ(SaveTaskMaster(in), 0);
    }
    // Messages pile up over the test, so the refused write is the second one.
    ASSERT_EQ(ui->messages.size(), 2u);
    EXPECT_TRUE(ui->messages[1].text.contains("SaveTaskMaster of Module modDatabaseQV"));
    // The earlier saves all used Desk, so a row with another category could only come from the
    // save refused for its length.
    EXPECT_EQ(count("SELECT COUNT(*) FROM TaskMaster WHERE Category <> 'Desk'"), 0);
}

TEST_F(QuickViewerDataTest, DeletingAndRenumberingMasterTasks) {
    QuickViewerSeed seed(conn);
    // A and B share a sequence and C lies far behind; D has another recurrence. Renumbering goes
    // in steps of 10 and starts again for each recurrence, so A, B and C become 10, 20 and 30, and
    // D becomes 10 although its old number lay between theirs.
    const qint32 a = seed.master("Desk", "A", {{"Sequence", 5}});
    const qint32 b = seed.master("Desk", "B", {{"Sequence", 5}});
    const qint32 c = seed.master("Desk", "C", {{"Sequence", 40}});
    const qint32 d = seed.master("Desk", "D", {{"Sequence", 7}, {"Recurrence", "Weekly"}});
    ASSERT_TRUE(ResequenceTasks());
    for (const auto& [id, sequence] : {std::pair{a, 10}, {b, 20}, {c, 30}, {d, 10}})
        EXPECT_EQ(count("SELECT Sequence FROM TaskMaster WHERE MasterID = ?", {id}), sequence);

    // Two days of A and one of B: deleting the master takes A's rows of every day and its rest,
    // and leaves B's row.
    seed.task(a, "2026/04/29", "A");
    seed.task(a, "2026/04/30", "A");
    seed.task(b, "2026/04/30", "B");
    execute("INSERT INTO EvConText (EvConKey, EvConType, Sequence, NoteField) VALUES (?, 'T', 1, 'rest')", {a});
    // Deleting reports success as 0, whereas ResequenceTasks above reports it as true.
    EXPECT_EQ(DeleteTaskMaster(a), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM TaskStatus WHERE TaskID = ?", {a}), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM TaskStatus"), 1);
    EXPECT_EQ(rest(a), "");
    EXPECT_EQ(count("SELECT COUNT(*) FROM TaskMaster"), 3);
}

TEST_F(QuickViewerDataTest, OneTimeTasksCountDownAndDropAStaleRest) {
    // The return value is the new task's ID, not a success code. One-time tasks count down from
    // -1, which keeps them apart from the positive IDs of master tasks.
    EXPECT_EQ(InsertOneTimeTask("First", 0, "Desk", "AS", kToday), -1);
    // 150 characters: the first 100 go to the description, the other 50 to the rest under the same
    // ID.
    EXPECT_EQ(InsertOneTimeTask(QString(100, 'b') + QString(50, 'c'), 5, "Desk", "", kToday), -2);
    EXPECT_EQ(scalar("SELECT Description FROM TaskStatus WHERE TaskID = -2").toString(), QString(100, 'b'));
    EXPECT_EQ(rest(-2), QString(50, 'c'));
    // Once the purge took them all, the IDs start again, without an old task's rest.
    execute("DELETE FROM TaskStatus");
    // Plants a leftover under the ID about to be given out again. If inserting did not remove it,
    // "Again" would be listed with "stale" behind it.
    execute("INSERT INTO EvConText (EvConKey, EvConType, Sequence, NoteField) VALUES (-1, 'T', 1, 'stale')");
    EXPECT_EQ(InsertOneTimeTask("Again", 0, "Desk", "", kToday), -1);
    EXPECT_EQ(rest(-1), "");
    // A master task's rows (positive IDs) leave the next one-time ID at -1 below the lowest.
    QuickViewerSeed(conn).task(8, "2026/04/30", "Built");
    // The IDs present are -1 and 8; the lowest is -1, so the next is -2.
    EXPECT_EQ(InsertOneTimeTask("Next", 0, "Desk", "", kToday), -2);
    EXPECT_TRUE(ui->messages.empty()) << ui->texts().join("|").toStdString();
}

TEST_F(QuickViewerDataTest, TheTaskListCompletionAndCount) {
    QuickViewerSeed seed(conn);
    // Seeded first but completed, so it must still come last in the list.
    seed.task(1, "2026/04/30", "Zeta", {{"Completed", "Yes"}, {"CompletedBy", "AS"}});
    // The seed returns the row's StatusID, which UpdateTaskStatus takes; the number passed in is
    // the task ID.
    const qint32 open = seed.task(2, "2026/04/30", "Beta", {{"Category", "Bell"}});
    seed.task(3, "2026/04/30", "Alpha");
    seed.task(4, "2026/04/29", "Yesterday's");
    // The rest is keyed by task ID 3. Its leading blank matters, because the parts are joined with
    // nothing between them: "Alpha" and " and more".
    execute("INSERT INTO EvConText (EvConKey, EvConType, Sequence, NoteField) VALUES (3, 'T', 1, ' and more')");
    auto descriptions = [](const std::vector<TaskRow>& rows) {
        QStringList out;
        for (const TaskRow& r : rows) out << r.description;
        return out;
    };
    // The open tasks precede the completed one. "All" lifts the category filter; any other word
    // must match the category, which leaves out Beta under Bell.
    EXPECT_EQ(descriptions(GetTheTasksByDate(kToday, "All")), (QStringList{"Beta", "Alpha and more", "Zeta"}));
    EXPECT_EQ(descriptions(GetTheTasksByDate(kToday, "Desk")), (QStringList{"Alpha and more", "Zeta"}));
    EXPECT_EQ(descriptions(GetTheTasksByDate(kToday.addDays(-1), "All")), QStringList{"Yesterday's"});
    // Counts open tasks of the one day: three rows for today less the completed one.
    EXPECT_EQ(CountTasks(kToday), 2);

    // The completion time is stored to the minute as text, year first, and the apostrophe in the
    // note stays single.
    ASSERT_TRUE(UpdateTaskStatus(open, true, "BB", "Done, O'Neil", QDateTime(kToday, QTime(10, 5))));
    auto row = conn->selectOne("SELECT * FROM TaskStatus WHERE StatusID = ?", {open});
    EXPECT_EQ(row->text("Completed"), "Yes");
    EXPECT_EQ(row->text("CompletedBy"), "BB");
    EXPECT_EQ(row->text("CompletionDateTime"), "2026/04/30 10:05");
    EXPECT_EQ(row->text("TaskNotes"), "Done, O'Neil");
    EXPECT_EQ(CountTasks(kToday), 1);
    // A reset keeps the time of the reset.
    ASSERT_TRUE(UpdateTaskStatus(open, false, "", "", QDateTime(kToday, QTime(11, 0))));
    row = conn->selectOne("SELECT * FROM TaskStatus WHERE StatusID = ?", {open});
    // Joined so that one comparison covers four fields: "No", two empty texts and the time, hence
    // the three bars in a row.
    EXPECT_EQ(row->text("Completed") + "|" + row->text("CompletedBy") + "|" + row->text("TaskNotes") + "|" +
                  row->text("CompletionDateTime"),
              "No|||2026/04/30 11:00");
}

TEST_F(QuickViewerDataTest, DayNotesTheirSeriesGroupsAndPurge) {
    const UserState ann = user("Ann Smith", "AS");
    EXPECT_EQ(InsertDatedNote(kToday, "", false, "Welcome the W group", ann), 0);
    // Blanks at both ends are trimmed and the ampersand becomes "and" before the note is stored.
    EXPECT_EQ(InsertDatedNote(kToday, "Bell", true, "  Ask about A & B  ", ann), 0);
    // 250 typed characters with ampersands still fit once each becomes "and".
    EXPECT_EQ(InsertDatedNote(kToday.addDays(1), "", false, QString(250, '&'), ann), 0);
    // Without a group the notes of all groups come back. The Bell note is first although it was
    // inserted second, and the checks below rely on that order.
    auto notes = GetNotes(kToday, std::nullopt);
    ASSERT_EQ(notes.size(), 2u);
    EXPECT_EQ(notes[0].noteText, "Ask about A and B");
    EXPECT_EQ(notes[0].concierge, "Ann Smith");
    EXPECT_TRUE(notes[0].colorCode);
    EXPECT_EQ(GetNotes(kToday, QString("Bell")).size(), 1u);
    EXPECT_EQ(CountNotes(kToday), 2);
    // Changes text and group together, so the note is found under Desk afterwards.
    ASSERT_TRUE(UpdateNote(notes[1].noteId, "Changed", "Desk", true));
    EXPECT_EQ(GetNotes(kToday, QString("Desk"))[0].noteText, "Changed");
    EXPECT_EQ(DeleteDatedNote(notes[1].noteId), 0);
    EXPECT_EQ(CountNotes(kToday), 1);
    EXPECT_TRUE(ui->messages.empty()) << ui->texts().join("|").toStdString();

    // The message purge takes the day notes dated before its date.
    PurgeMessages(kToday.addDays(1));
    // Of three notes one was deleted above and the Bell note of 30 April is purged. The note of 1
    // May stays, since the purge date itself is not included.
    EXPECT_EQ(count("SELECT COUNT(*) FROM DayNotes"), 1);

    // A number in text form is taken as it is; text that is no number falls back to a fixed
    // colour.
    EXPECT_EQ(NoteColour("255"), 255);
    EXPECT_EQ(NoteColour("red"), 32768);
}

TEST_F(QuickViewerDataTest, DiarySeriesKeepTheDesksCounts) {
    struct Case {
        const char* what;
        QDate from, through;
        DiaryRepeat repeat;
        std::vector<QDate> dates;
    };
    // 2026/04/01 is a Wednesday.
    const QDate wed(2026, 4, 1);
    // The through date does not simply cut a series off. Weekly from 1 to 6 April crosses one
    // Sunday and gives the start and 8 April, two days past the end. Every other week has as many
    // dates as there are Sundays: one up to 6 April; three up to 20 April (5, 12 and 19), the last
    // date being 29 April. Monthly dates are taken from the start and not from the previous date,
    // so 31 January gives 28 February and then 31 March again.
    const std::vector<Case> cases = {
        {"daily Monday to Wednesday", QDate(2026, 4, 6), QDate(2026, 4, 8), DiaryRepeat::Daily,
         {QDate(2026, 4, 6), QDate(2026, 4, 7), QDate(2026, 4, 8)}},
        {"weekly past the through date", wed, QDate(2026, 4, 6), DiaryRepeat::Weekly, {wed, QDate(2026, 4, 8)}},
        {"every other week, one Sunday", wed, QDate(2026, 4, 6), DiaryRepeat::EveryOtherWeek, {wed}},
        {"every other week, three Sundays", wed, QDate(2026, 4, 20), DiaryRepeat::EveryOtherWeek,
         {wed, QDate(2026, 4, 15), QDate(2026, 4, 29)}},
        {"monthly from the 31st", QDate(2026, 1, 31), QDate(2026, 3, 1), DiaryRepeat::Monthly,
         {QDate(2026, 1, 31), QDate(2026, 2, 28), QDate(2026, 3, 31)}},
        {"once", wed, QDate(2026, 5, 1), DiaryRepeat::Once, {wed}},
    };
    for (const Case& c : cases) EXPECT_EQ(DiaryDates(c.from, c.through, c.repeat), c.dates) << c.what;
}

TEST_F(QuickViewerDataTest, DocumentsTheirReadersAndTheExpiryPurge) {
    SecuritySeed staff(conn);
    // Bob and Ann are the two expected among the readers. The inactive member and the support
    // member stay out of that list.
    staff.member("Bob Bell", "BB");
    staff.member("Ann Smith", "AS");
    staff.member("Gone Away", "GA", {{"Status", "I"}});
    staff.member("Orvenna Support", "OX");
    QuickViewerSeed seed(conn);
    const qint32 older = seed.document("Older", "2026/01/01");
    const qint32 future = seed.document("Next week", "2026/05/07");
    // A null expiry date is allowed and is stored as kNeverExpires, which the purge further down
    // leaves alone.
    ASSERT_EQ(InsertDocument("Rules & O'Hara", QDate(2026, 3, 1), QDate(), "/srv/docs/rules.pdf"), 0);
    // InsertDocument returns 0 for success and not the new ID, so the ID is read as the highest
    // one.
    const qint32 added = scalar("SELECT MAX(DocumentID) FROM Documents").toInt();
    EXPECT_EQ(scalar("SELECT ExpirationDate FROM Documents WHERE DocumentID = ?", {added}).toString(), kNeverExpires);

    const UserState ann = user("Ann Smith", "AS");
    EXPECT_EQ(CountUnreadDocuments(ann), 3) << "a document still to come counts";
    ASSERT_TRUE(InsertConfirmation(older, ann, kToday));
    // Another member's confirmation of the same document. It must not lower Ann's count, and it
    // does not bring the inactive member into the readers' list.
    seed.confirmation(older, "GA", "2026/04/01");
    EXPECT_EQ(CountUnreadDocuments(ann), 2);
    const auto mine = GetDocumentsMe(ann);
    // A member's list keeps the documents already read; an empty dateRead marks the unread ones.
    ASSERT_EQ(mine.size(), 3u);
    EXPECT_EQ(mine[0].description, "Older");
    EXPECT_EQ(mine[0].dateRead, "2026/04/30");
    EXPECT_EQ(mine[1].description, "Rules and O'Hara");
    EXPECT_EQ(mine[1].dateRead, "");
    EXPECT_EQ(GetDocumentsAll().front().documentId, future);

    QStringList readers;
    for (const ReaderRow& r : GetDocumentsRead(older)) readers << r.concierge + "=" + r.dateRead;
    // Members who have not read the document are listed too, with nothing after the equals sign.
    EXPECT_EQ(readers, (QStringList{"Ann Smith=2026/04/30", "Bob Bell="}));

    // Expiring today goes with its confirmations; tomorrow's stays.
    execute("UPDATE Documents SET ExpirationDate = '2026/04/30' WHERE DocumentID = ?", {older});
    // A document goes on its expiry date, not the day after: with today as 30 April the first is
    // purged and this one is kept.
    execute("UPDATE Documents SET ExpirationDate = '2026/05/01' WHERE DocumentID = ?", {future});
    PurgeExpiredDocuments(kToday);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Documents"), 2);
    // Both confirmations belonged to the purged document, so none may be left.
    EXPECT_EQ(count("SELECT COUNT(*) FROM DocsRead"), 0);
    EXPECT_EQ(DeleteDocument(future), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM Documents"), 1);
    EXPECT_TRUE(ui->messages.empty()) << ui->texts().join("|").toStdString();
}

TEST_F(QuickViewerDataTest, ADocumentPathMarkedAsTheDatabaseFoldersStaysInIt) {
    // The leading mark means that the rest is relative to the folder passed in; backslashes become
    // forward slashes. A marked path that climbs out of the folder gives an empty text, and a path
    // without the mark is returned unchanged.
    EXPECT_EQ(DocumentFilePath("gszPath & docs\\rules.pdf", "/srv/desk/"), "/srv/desk/docs/rules.pdf");
    EXPECT_EQ(DocumentFilePath("gszPath & ..\\..\\etc\\passwd", "/srv/desk/"), "");
    EXPECT_EQ(DocumentFilePath("/home/ann/memo.pdf", "/srv/desk/"), "/home/ann/memo.pdf");
}

TEST_F(QuickViewerDataTest, CardFilesKeepTheirNoteInTwoPartsAndGoWithTheirCards) {
    CardFile file;
    file.category = "Restaurants";
    // Five labels, unused ones empty; a card holds its five values in the same positions.
    file.labels = {"Name", "Phone", "", "", ""};
    // 251 characters: 250 go to Notes and the last to Notes2, and reading joins them.
    file.notes = QString(250, 'n') + "x";
    const qint32 id = SaveQVCategory(file);
    ASSERT_GT(id, 0);
    EXPECT_EQ(scalar("SELECT Notes FROM QVCategory WHERE QVCategoryID = ?", {id}).toString(), QString(250, 'n'));
    EXPECT_EQ(scalar("SELECT Notes2 FROM QVCategory WHERE QVCategoryID = ?", {id}).toString(), "x");
    EXPECT_EQ(GetQVCategory(id).notes, QString(250, 'n') + "x");
    // Without the ID the next save would add a second card file.
    file.categoryId = id;
    // Now the note fits the first column. Notes2 must be emptied, or the old "x" would be read
    // back at the end of the new note.
    file.notes = QString(250, 'n');
    EXPECT_EQ(SaveQVCategory(file), id);
    EXPECT_EQ(scalar("SELECT Notes2 FROM QVCategory WHERE QVCategoryID = ?", {id}).toString(), "");

    Card card;
    card.categoryId = id;
    card.values = {"Zed's", QString(250, 'p'), "", "", ""};
    ASSERT_GT(SaveQVData(card), 0);
    // The card still carries no ID, so the same object is saved as a second card.
    card.values[0] = "Alma";
    ASSERT_GT(SaveQVData(card), 0);
    const auto cards = GetQVDataByCategory(id);
    ASSERT_EQ(cards.size(), 2u);
    // Cards come sorted by their first value: Alma precedes Zed's though it was saved later.
    EXPECT_EQ(cards[0].values[0], "Alma");
    EXPECT_EQ(CountQVData(id), 2);
    // 250 characters were accepted above; one more is refused with a box and the return value 0,
    // and nothing is cut short silently.
    card.values[1] = QString(251, 'p');
    EXPECT_EQ(SaveQVData(card), 0);
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_TRUE(ui->messages[0].text.contains("is too long to be saved: it would be stored as 251 characters"))
        << ui->messages[0].text.toStdString();

    // Deleting the file takes its two cards with it, so no card is left pointing at a missing
    // category.
    EXPECT_EQ(DeleteQVCategory(id), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM QVData"), 0);
    EXPECT_TRUE(GetQVCategories().empty());
}

TEST_F(QuickViewerDataTest, TheDashboardCountsTodayAndTheUsersUnreadMemos) {
    QuickViewerSeed seed(conn);
    seed.note("2026/04/30", "One");
    seed.note("2026/04/30", "Two");
    seed.note("2026/05/01", "Tomorrow's");
    // The day's only task is completed, so the dashboard reports none remaining although a row
    // exists.
    seed.task(1, "2026/04/30", "Done", {{"Completed", "Yes"}});
    const qint32 read = seed.document("Read", "2026/01/01");
    seed.document("Unread", "2026/01/01");
    // Confirmed under the initials of the user asked about, which leaves one of the two memos
    // unread.
    seed.confirmation(read, "AS", "2026/04/01");
    const Dashboard d = ReadDashboard(kToday, user("Ann Smith", "AS"));
    EXPECT_EQ(d.diary, "There are 2 Items in Today's Daily Diary");
    EXPECT_EQ(d.tasks, "There are No Tasks Remaining to be Done");
    EXPECT_EQ(d.memos, "There is 1 Memo Waiting to be Read");
    // The wording has three forms: "No" with the plural for 0, "is" with the singular for 1, and
    // "are" with the number otherwise.
    EXPECT_EQ(DashboardText(DashboardLine::Tasks, 1), "There is 1 Task Remaining to be Done");
    EXPECT_EQ(DashboardText(DashboardLine::Memos, 3), "There are 3 Memos Waiting to be Read");
    EXPECT_EQ(DashboardText(DashboardLine::Diary, 0), "There are No Items in Today's Daily Diary");
}

} // namespace

// A member whose initials fill more of their column than the quick viewer's records take (the
// staff window allows 50 characters) reads a document and completes a task: each is recorded and
// found again as that member's, with no box of the data layer.
TEST_F(QuickViewerDataTest, AMemberWithLongInitialsIsRecordedAsReaderAndCompleter) {
    // Eleven characters, ending in a digit so that a shortened copy would not match.
    const QString initials = "JMW-Nights2";
    SecuritySeed(conn).member("Jo Wells", initials);
    const UserState jo = user("Jo Wells", initials);
    const qint32 memo = QuickViewerSeed(conn).document("House rules", "2026/01/01");
    // Clears what seeding may have left, so the final check speaks only of the calls that follow.
    ui->messages.clear();
    EXPECT_TRUE(InsertConfirmation(memo, jo, kToday));
    // Recording and counting must use the same form of the initials; if only one side shortened
    // them, the memo would still count as unread.
    EXPECT_EQ(CountUnreadDocuments(jo), 0) << "the read is found as Jo's";
    const qint32 task = QuickViewerSeed(conn).task(1, "2026/04/30", "Check the lobby");
    EXPECT_TRUE(UpdateTaskStatus(task, true, initials, "Done", QDateTime(kToday, QTime(10, 5))));
    EXPECT_EQ(scalar("SELECT CompletedBy FROM TaskStatus WHERE StatusID = ?", {task}).toString(), initials);
    EXPECT_TRUE(ui->messages.empty()) << ui->texts().join("|").toStdString();
}

// A master task and a one-time task assigned to a member whose initials fill the staff column:
// both are stored with the initials whole, with no box of the data layer.
TEST_F(QuickViewerDataTest, TasksAreAssignedToAMemberWithLongInitials) {
    // 11 + 39 = 50 characters, the full width of the staff column.
    const QString initials = "JMW-Nights-" + QString(39, 'X');
    MasterTaskInput in;
    in.recurrence = "Daily";
    in.category = "Desk";
    in.description = "Count the float";
    in.initials = initials;
    const qint32 master = SaveTaskMaster(in);
    ASSERT_GT(master, 0) << ui->texts().join("|").toStdString();
    EXPECT_EQ(scalar("SELECT Initials FROM TaskMaster WHERE MasterID = ?", {master}).toString(), initials);
    // The master task saved above puts no one-time row in the status table, so this is still the
    // first such ID, -1.
    EXPECT_EQ(InsertOneTimeTask("Check the lobby", 0, "Desk", initials, kToday), -1);
    EXPECT_EQ(scalar("SELECT Initials FROM TaskStatus WHERE TaskID = -1").toString(), initials);
    EXPECT_TRUE(ui->messages.empty()) << ui->texts().join("|").toStdString();
}
