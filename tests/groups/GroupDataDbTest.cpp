// The group procedures on both engines: the groups in house on a day, the purge and the single
// delete with everything that belongs to a group, saves that find no row, meetings and their
// times, template texts in their pieces, and a guest's entries made from a group's templates.
#include "app/ErrorBoxes.h"
#include "groups/GroupLogs.h"
#include "groups/GroupRecords.h"
#include "groups/GroupSeed.h"
#include "logbook/LogbookEntries.h"
#include "logbook/LogbookSeed.h"
#include "profiles/ProfileSeed.h"
#include "profiles/ProfileStore.h"
#include "app/UserState.h"
#include "support/DeskFixture.h"

using namespace brv;
using namespace brv::test;

namespace {

// Each test works on the DeskFixture connection and its recorded message boxes. The helpers build
// a group with its dependents, count the rows that still name it, and make one chosen statement
// fail so that a rollback can be seen. The trigger has a fixed name, so a test that goes on to a
// successful run has to drop it first.
class GroupDataTest : public DeskFixture {
protected:
    // A trigger that refuses a statement on a table for rows of one group (both engines).
    void refuse(const QString& table, const QString& op, const QString& condition) {
        // The condition picks the row, so statements on other rows and tables still succeed and
        // the code under test has work to take back. In SQLite, ABORT undoes the failing statement
        // but leaves the transaction open, so earlier changes disappear only when the caller rolls
        // back.
        if (TestDb::engine() == db::Engine::SQLite) {
            execute("CREATE TRIGGER refuse_it BEFORE " + op + " ON " + table + " WHEN " + condition +
                    " BEGIN SELECT RAISE(ABORT, 'refused'); END");
        } else {
            // PostgreSQL keeps a trigger's action in a function of its own. The tests drop the
            // trigger and not the function, so OR REPLACE lets a later call define it again
            // without a clash.
            execute("CREATE OR REPLACE FUNCTION refuse_row() RETURNS trigger LANGUAGE plpgsql AS "
                    "$$ BEGIN RAISE EXCEPTION 'refused'; END $$");
            // PostgreSQL lets WHEN refer to OLD and NEW in row triggers, hence FOR EACH ROW.
            // Callers use OLD for an UPDATE and NEW for an INSERT, which has no old row.
            execute("CREATE TRIGGER refuse_it BEFORE " + op + " ON " + table + " FOR EACH ROW WHEN (" + condition +
                    ") EXECUTE FUNCTION refuse_row()");
        }
    }
    // Also reads a single numeric column, as the Attendees check does, and not just COUNT results.
    int count(const QString& sql, const db::Params& params = {}) { return scalar(sql, params).toInt(); }
    // A group with one of everything that belongs to it.
    qint32 groupWithDependents(const QString& name, const QString& arrival, const QString& departure) {
        GroupSeed seed(conn);
        // From here on, one row goes into each of the six tables that belonging() looks at, so a
        // fresh group counts as 6.
        const qint32 id = seed.group(name, arrival, departure);
        seed.meeting(id, arrival);
        seed.log(id, "Dinner", "Dining", "Party: 4\r\n");
        // The guest is tied to the group twice: by the profile's own GroupID and by the ProfileGL
        // row added next. A delete has to undo both.
        const qint32 profile = ProfileSeed(conn).profile("Guest " + name, {{"GroupID", id}});
        ProfileSeed(conn).groupLink(profile, id);
        // The entry shares the guest's last name, so a test can still find the row after its
        // GroupID has been cleared.
        LogbookSeed(conn).entry({{"LastName", "Guest " + name}, {"GroupID", id}});
        return id;
    }
    // Adds up the rows that name the group: 6 means it is whole, 0 that nothing refers to it any
    // more, and a number between them that a delete stopped halfway. Profile and LogBook rows
    // count only while they carry the id, so clearing GroupID takes them out of the sum although
    // the rows stay.
    int belonging(qint32 id) {
        int n = 0;
        for (const char* sql : {"SELECT COUNT(*) FROM GroupName WHERE GroupID = ?", "SELECT COUNT(*) FROM GroupSchedule WHERE GroupID = ?",
                                "SELECT COUNT(*) FROM GroupLog WHERE GroupID = ?", "SELECT COUNT(*) FROM ProfileGL WHERE GroupID = ?",
                                "SELECT COUNT(*) FROM Profile WHERE GroupID = ?", "SELECT COUNT(*) FROM LogBook WHERE GroupID = ?"})
            n += count(sql, {id});
        return n;
    }
    // The initials appear in the mark at the end of a note, the full name in EnteredBy.
    UserState user() {
        UserState u;
        u.CurrentConcierge = "Jane Doe";
        u.CurrentInitials = "JD";
        return u;
    }
};

} // namespace

TEST_F(GroupDataTest, InHouseOnADayIncludesArrivalAndDepartureDays) {
    GroupSeed(conn).group("Acme", "2026/12/10", "2026/12/12");
    // Zeta is outside all the days tried below, so a listed count of 1 can only be Acme.
    GroupSeed(conn).group("Zeta", "2026/01/01", "2026/01/02");
    const struct {
        QDate day;
        int listed;
    } cases[] = {{{2026, 12, 9}, 0}, {{2026, 12, 10}, 1}, {{2026, 12, 11}, 1}, {{2026, 12, 12}, 1}, {{2026, 12, 13}, 0}};
    for (const auto& c : cases) {
        const auto rows = GetTheGroups(false, c.day);
        // The result is tested before it is read, since a failed query gives no list at all, which
        // differs from an empty one.
        ASSERT_TRUE(rows) << c.day.toString().toStdString();
        EXPECT_EQ(int(rows->size()), c.listed) << c.day.toString().toStdString();
    }
    // A box without a date lists nothing; all groups by name whatever the day.
    EXPECT_TRUE(GetTheGroups(false, QDate())->empty());
    const auto all = GetTheGroups(true, QDate());
    ASSERT_EQ(all->size(), 2u);
    // Zeta arrives almost a year before Acme, so Acme in front shows that the order comes from the
    // name and not from the dates.
    EXPECT_EQ((*all)[0].name, "Acme");
    EXPECT_EQ((*all)[0].arrival, QDate(2026, 12, 10));
}

TEST_F(GroupDataTest, PurgeOnTheThirteenthRemovesDepartedGroupsWithTheirDependents) {
    const qint32 gone = groupWithDependents("Acme", "2026/12/10", "2026/12/12");
    // Beta departs on the very day of the purge and has to stay. The limit is strict: a departure
    // on the 12th is before the 13th and goes, one on the 13th is not.
    const qint32 today = groupWithDependents("Beta", "2026/12/10", "2026/12/13");
    EXPECT_TRUE(DeleteGroups(QDate(2026, 12, 13)));
    EXPECT_EQ(belonging(gone), 0);
    EXPECT_EQ(belonging(today), 6);
    // The guest and the entry stay, without their group.
    EXPECT_EQ(count("SELECT COUNT(*) FROM Profile WHERE LastName = 'Guest Acme' AND GroupID = 0"), 1);
    // The last name still finds the row, and GroupID is 0 rather than the old id, so the entry no
    // longer points at a group that is gone.
    EXPECT_EQ(count("SELECT COUNT(*) FROM LogBook WHERE LastName = 'Guest Acme' AND GroupID = 0"), 1);
    EXPECT_TRUE(ui->messages.empty());
}

TEST_F(GroupDataTest, APurgeFailingMidwayLeavesTheFailingGroupWholeAndSaysSo) {
    // Both groups departed before the 13th, so both are due for the purge and just the trigger
    // makes them end differently.
    const qint32 first = groupWithDependents("Acme", "2026/12/01", "2026/12/02");
    const qint32 second = groupWithDependents("Beta", "2026/12/01", "2026/12/03");
    // The second group's profile cannot lose its group: its templates and meetings stay too.
    refuse("Profile", "UPDATE", QStringLiteral("OLD.GroupID = %1").arg(second));
    // The call reports failure although Acme was removed. Acme's removal stands and Beta keeps its
    // six rows, so the purge commits group by group. One transaction around the whole purge would
    // have brought Acme back.
    EXPECT_FALSE(DeleteGroups(QDate(2026, 12, 13)));
    EXPECT_EQ(belonging(first), 0);
    EXPECT_EQ(belonging(second), 6);
    ASSERT_EQ(ui->messages.size(), 1u);
    // The box names the purge as the failing routine, and the size check above shows that one
    // failure gives one box.
    EXPECT_TRUE(ui->messages[0].text.contains("Occurred at:  DeleteGroups of Module modDatabase"));
}

TEST_F(GroupDataTest, SingleDeleteRemovesMeetingsAndProfileGroupsInOneTransaction) {
    const qint32 id = groupWithDependents("Acme", "2026/12/20", "2026/12/22");
    // The refusal hits the step that clears the group from the logbook entry. Whatever the delete
    // did before that step must be rolled back, which the count of 6 below confirms.
    refuse("LogBook", "UPDATE", QStringLiteral("OLD.GroupID = %1").arg(id));
    EXPECT_FALSE(DeleteGroup(id));
    EXPECT_EQ(belonging(id), 6);
    ASSERT_EQ(ui->messages.size(), 1u);
    // PostgreSQL names a trigger together with its table, while SQLite's DROP TRIGGER takes no
    // table. With the trigger gone the same call succeeds, so the failed attempt left nothing
    // behind that blocks a repeat.
    execute("DROP TRIGGER refuse_it" + QString(TestDb::engine() == db::Engine::SQLite ? "" : " ON LogBook"));
    EXPECT_TRUE(DeleteGroup(id));
    EXPECT_EQ(belonging(id), 0);
}

TEST_F(GroupDataTest, SavesKeepTextsAsTypedAndAnUpdateWithoutItsRowFails) {
    GroupValue g;
    g.name = "Smith and O'Neil";
    g.attendees = 2;
    g.arrival = QDate(2026, 12, 20);
    // Arrival and departure on the same day are accepted: a group may stay a single day.
    g.departure = QDate(2026, 12, 20);
    g.groupMgr = "Ann O'Hara";
    g.notes = QString(300, 'n');
    // The apostrophes in the name and the manager must come through as typed, which they do as
    // bound values but would not if pasted into the SQL text.
    const auto id = InsertGroup(g);
    ASSERT_TRUE(id);
    EXPECT_EQ(GetGroupName(*id), "Smith and O'Neil");
    // Dates are stored as text with year, month and day in that order and zero padded, so
    // comparing or sorting the text gives date order.
    EXPECT_EQ(scalar("SELECT ArrivalDate FROM GroupName WHERE GroupID = ?", {*id}).toString(), "2026/12/20");
    EXPECT_EQ(scalar("SELECT Notes FROM GroupName WHERE GroupID = ?", {*id}).toString().size(), 300);
    g.id = *id;
    g.attendees = 40;
    EXPECT_TRUE(UpdateGroup(g));
    EXPECT_EQ(count("SELECT Attendees FROM GroupName WHERE GroupID = ?", {*id}), 40);
    // This id has no row. An UPDATE that matches nothing is no error to the database, so the save
    // has to notice the zero rows itself, return false and show the record-gone text.
    g.id = *id + 100;
    EXPECT_FALSE(UpdateGroup(g));
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_EQ(ui->messages[0].text, kRecordGoneText);
    // Neither id 0, which stands for no group, nor an unknown id is an error here: both give an
    // empty name.
    EXPECT_EQ(GetGroupName(0), "");
    EXPECT_EQ(GetGroupName(*id + 100), "");
}

TEST_F(GroupDataTest, MeetingsAreListedByDateAndStartWithTheirTimesAsGiven) {
    const qint32 id = GroupSeed(conn).group("Acme", "2026/12/10", "2026/12/12");
    // The later meeting is inserted first, so the expected order below can only come from sorting.
    // Its end of 09:00 lies before its start of 12:30 on purpose.
    MeetingValue late{0, id, QDate(2026, 12, 10), Time24("12:30 PM"), Time24("09:00 AM"), "Lunch & talk", "Salon"};
    MeetingValue midnight{0, id, QDate(2026, 12, 10), Time24("12:00 AM"), Time24("12:30 PM"), " ", "Salon"};
    ASSERT_TRUE(InsertGroupScheduleEntry(late));
    const auto second = InsertGroupScheduleEntry(midnight);
    ASSERT_TRUE(second);
    const auto rows = GetGroupSchedule(id);
    ASSERT_EQ(rows->size(), 2u);
    // Times are kept as 24-hour text, so midnight becomes 00:00 and sorts before 12:30. Kept as
    // typed, "12:00 AM" would not sort by time of day.
    EXPECT_EQ((*rows)[0].start, "00:00");
    EXPECT_EQ(Time12((*rows)[0].start), "12:00 AM");
    EXPECT_EQ((*rows)[1].start, "12:30");
    EXPECT_EQ((*rows)[1].end, "09:00");  // an end before the start is kept
    EXPECT_EQ((*rows)[1].name, "Lunch & talk");
    midnight.id = *second;
    midnight.name = "Breakfast";
    EXPECT_TRUE(UpdateGroupScheduleEntry(midnight));
    // Still two rows: the update found its meeting by id and did not add another.
    EXPECT_EQ(count("SELECT COUNT(*) FROM GroupSchedule WHERE GroupID = ?", {id}), 2);
    EXPECT_TRUE(DeleteGroupSchedule(*second));
    EXPECT_EQ(GetGroupSchedule(id)->size(), 1u);
    midnight.id = *second;
    // The row was deleted just above, so the update has nothing to change and must report failure
    // instead of writing the meeting anew.
    EXPECT_FALSE(UpdateGroupScheduleEntry(midnight));
    // Noon and the hour after midnight are where the two clocks differ by more than adding 12.
    // "13:00 PM" is no 12-hour time and gives an empty string.
    for (const auto& [t12, t24] : std::vector<std::pair<QString, QString>>{
             {"02:30 PM", "14:30"}, {"12:00 PM", "12:00"}, {"11:50 PM", "23:50"}, {"01:00 AM", "01:00"}, {"13:00 PM", ""}}) {
        EXPECT_EQ(Time24(t12), t24) << t12.toStdString();
        // The refused time has no 24-hour form, so the way back is tried just for valid ones.
        if (!t24.isEmpty()) {
            EXPECT_EQ(Time12(t24), t12);
        }
    }
}

TEST_F(GroupDataTest, TemplateTextsAreStoredInPiecesOfTwoHundredFiftyUpToFifteenHundred) {
    const qint32 id = GroupSeed(conn).group("Acme", "2026/12/10", "2026/12/12");
    // The lengths sit on the edges of the pieces: 250 fills the first exactly, 251 puts one
    // character into the second, and 1500 fills all six.
    for (const int length : {250, 251, 1500}) {
        GroupLogValue v{0, id, "Name & | O'Neil", "Dining", QDate(2026, 12, 11), "", QString(length, 'x')};
        // Nine characters replace nine, so the length under test stays the same while the text
        // gains an ampersand, a bar, an apostrophe and a line end.
        v.text.replace(0, 9, "A&B|C'D\r\n");
        const auto logId = InsertGroupLog(v);
        ASSERT_TRUE(logId) << length;
        // Counts 1 when the second piece holds anything. At 250 characters it must be empty, at
        // 251 it holds one.
        const int pieces = count("SELECT COUNT(*) FROM GroupLog WHERE GroupLogID = ? AND LogData2 <> ''", {*logId});
        EXPECT_EQ(pieces, length > 250 ? 1 : 0) << length;
        EXPECT_EQ(scalar("SELECT LogData1 FROM GroupLog WHERE GroupLogID = ?", {*logId}).toString().size(), 250);
        const auto back = GetGroupLog(*logId);
        ASSERT_TRUE(back);
        EXPECT_EQ(back->text, v.text) << length;
        EXPECT_EQ(back->name, "Name & | O'Neil");
        EXPECT_EQ(back->referTime, "");
    }
    // One character more than six pieces of 250 can hold. The insert is refused rather than cut
    // short, and the count stays at 3.
    GroupLogValue tooLong{0, id, "Long", "Dining", QDate(2026, 12, 11), "19:00", QString(1501, 'x')};
    EXPECT_FALSE(InsertGroupLog(tooLong));
    EXPECT_EQ(CountGroupLogs(id), 3);
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_TRUE(ui->messages[0].text.contains("InsertGroupLog"));
    const auto names = GetGroupLogs(id);
    ASSERT_EQ(names->size(), 3u);
    // The same text is now tried on a stored template. The first one holds 250 characters, and the
    // read after the refused update shows it unchanged.
    tooLong.id = names->front().first;
    EXPECT_FALSE(UpdateGroupLog(tooLong));
    EXPECT_EQ(GetGroupLog(tooLong.id)->text.size(), 250);
    EXPECT_TRUE(DeleteGroupLog(tooLong.id));
    EXPECT_EQ(CountGroupLogs(id), 2);
    EXPECT_EQ(CountGroupLogs(id + 100), 0);
}

TEST_F(GroupDataTest, EntriesFromASetCarryTheGuestTheTemplateAndOneMark) {
    LogbookSeed(conn).category("Dining", {{"Restricted", 1}});
    LogbookSeed(conn).category("Tours");
    const qint32 id = GroupSeed(conn).group("Acme", "2026/12/10", "2026/12/12");
    // The date and time are those the entries get as EntryDate and EntryTime below, so the mark
    // and the columns must come from the same moment.
    const QString mark = " (JD 2026/12/13 09:30)";  // 22 characters
    GroupSeed seed(conn);
    seed.log(id, "A whole", "Dining", QString(233, 'a'));        // note of 255: whole, no rest
    seed.log(id, "B split", "Tours", QString(234, 'b'));         // note of 256: one character rest
    // The template outlives its category, and an entry is still made from it. With no category to
    // ask, it is not restricted.
    seed.log(id, "C gone", "Nowhere", "O'Neil said: \"hi\"\r\n"); // a category that no longer exists
    const qint32 profile = ProfileSeed(conn).profile("O'Neil");
    ProfileSeed(conn).indicator(profile, "GuestID", "G-77");
    const GroupLogRunResult result =
        CreateGroupLogEntries({profile, id, "Ann", "O'Neil", "2026/12/10 late arrival"}, user());
    EXPECT_EQ(result.made, 3);
    EXPECT_TRUE(result.complete);
    // Ordering by LogID gives the entries in the order they were made, which matches the templates
    // A, B and C.
    const auto rows = conn->select("SELECT * FROM LogBook WHERE ProfileID = ? ORDER BY LogID", {profile});
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].text("NoteField"), QString(233, 'a') + mark);
    EXPECT_TRUE(rows[0].boolean("Restricted"));
    // NoteField takes 255 characters: 234 of text and 21 of the mark. The closing bracket is the
    // 256th and goes to LogText as piece 1, so a reader has to join the two to get the full note.
    EXPECT_EQ(rows[1].text("NoteField"), QString(234, 'b') + mark.left(21));
    EXPECT_FALSE(rows[1].boolean("Restricted"));
    EXPECT_EQ(scalar("SELECT NoteField FROM LogText WHERE LogID = ? AND Sequence = 1", {rows[1].int32("LogID")}).toString(), ")");
    EXPECT_EQ(count("SELECT COUNT(*) FROM LogText WHERE LogID = ?", {rows[0].int32("LogID")}), 0);
    EXPECT_EQ(rows[2].text("NoteField"), "O'Neil said: \"hi\"\r\n" + mark);
    EXPECT_FALSE(rows[2].boolean("Restricted"));
    // The template is the panel's block, which leads each entry's note.
    const int blocks[] = {233, 234, 19};
    for (size_t i = 0; i < rows.size(); ++i) {
        // The block covers the template text without the mark: 19 for the third, which is 17
        // characters and a CR LF.
        EXPECT_EQ(rows[i].int32("DEBlockStart"), 0);
        EXPECT_EQ(rows[i].int32("DEBlockLength"), blocks[i]);
    }
    for (const db::Row& r : rows) {
        EXPECT_EQ(r.text("GuestID"), "G-77");
        EXPECT_EQ(r.text("LastName"), "O'Neil");
        EXPECT_EQ(r.int32("GroupID"), id);
        // The arrival was given as "2026/12/10 late arrival": its date is kept and the words after
        // it are dropped.
        EXPECT_EQ(r.text("ArrivalDate"), "2026/12/10");
        EXPECT_EQ(r.text("ReferDate"), "2026/12/14");
        EXPECT_EQ(r.text("ReferTime"), "19:00");
        EXPECT_EQ(r.text("EnteredBy"), "Jane Doe");
        EXPECT_EQ(r.text("EntryDate"), "2026/12/13");
        EXPECT_EQ(r.text("EntryTime"), "09:30");
        // An entry made from a template starts with none of the four states set.
        EXPECT_FALSE(r.boolean("Complete") || r.boolean("Cancelled") || r.boolean("Pending") || r.boolean("OnHold"));
    }
    // Without an arrival indicator the entries have no arrival date.
    const GroupLogRunResult second = CreateGroupLogEntries({profile, id, "Ann", "O'Neil", ""}, user());
    // Running the set again makes three more entries; earlier ones do not hold it back. The first
    // three carry an arrival date, so the next count finds just the new ones.
    EXPECT_EQ(second.made, 3);
    EXPECT_EQ(count("SELECT COUNT(*) FROM LogBook WHERE ProfileID = ? AND ArrivalDate = ''", {profile}), 3);
}

// The profile's link to the group goes in with the entries, or neither does: a link that
// cannot be written leaves no entries, so a second run makes them once.
TEST_F(GroupDataTest, TheLinkIsWrittenWithTheEntriesOrNeitherIs) {
    const qint32 id = GroupSeed(conn).group("Acme", "2026/12/10", "2026/12/12");
    // Neither category is set up in this test, which does not stop entries from being made.
    GroupSeed(conn).log(id, "A first", "Dining", "One\r\n");
    GroupSeed(conn).log(id, "B second", "Tours", "Two\r\n");
    const qint32 profile = ProfileSeed(conn).profile("Smith");
    refuse("ProfileGL", "INSERT", "NEW.GroupID = " + QString::number(id));
    GroupLogRunResult result = CreateGroupLogEntries({profile, id, "Ann", "Smith", ""}, user());
    // The count tells what was kept, not what was tried: with the link refused it is 0, and the
    // empty LogBook agrees.
    EXPECT_EQ(result.made, 0);
    EXPECT_FALSE(result.complete || result.linked);
    EXPECT_EQ(count("SELECT COUNT(*) FROM LogBook"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM ProfileGL"), 0);
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_TRUE(ui->messages[0].text.contains("Occurred at:  CreateGroupLogEntries of Module modDatabase"));

    execute(TestDb::engine() == db::Engine::SQLite ? "DROP TRIGGER refuse_it" : "DROP TRIGGER refuse_it ON ProfileGL");
    result = CreateGroupLogEntries({profile, id, "Ann", "Smith", ""}, user());
    EXPECT_EQ(result.made, 2);
    EXPECT_TRUE(result.complete && result.linked);
    EXPECT_EQ(count("SELECT COUNT(*) FROM LogBook WHERE ProfileID = ?", {profile}), 2);
    // The link carries the same day as the entries, in the same text form.
    EXPECT_EQ(scalar("SELECT CreationDate FROM ProfileGL WHERE ProfileID = ? AND GroupID = ?", {profile, id}).toString(),
              "2026/12/13");
}

TEST_F(GroupDataTest, AFailingEntryLeavesNoneAndSaysSo) {
    const qint32 id = GroupSeed(conn).group("Acme", "2026/12/10", "2026/12/12");
    GroupSeed(conn).log(id, "A first", "Dining", "One\r\n");
    GroupSeed(conn).log(id, "B second", "Tours", "Two\r\n");
    const qint32 profile = ProfileSeed(conn).profile("Smith");
    // Just the second template meets this condition. The first entry can be written and must then
    // be taken back, or a repeat would make it twice.
    refuse("LogBook", "INSERT", "NEW.EntryType = 'Tours'");
    const GroupLogRunResult result = CreateGroupLogEntries({profile, id, "Ann", "Smith", ""}, user());
    EXPECT_EQ(result.made, 0);
    EXPECT_FALSE(result.complete);
    EXPECT_EQ(count("SELECT COUNT(*) FROM LogBook"), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM ProfileGL"), 0);
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_TRUE(ui->messages[0].text.contains("Occurred at:  CreateGroupLogEntries of Module modDatabase"));
}

// A group deleted while a desk holds one of its entries open: the desk's save, from the window it
// opened before, never writes the deleted group back onto the entry (the entry would name a group
// nobody has), and is told.
TEST_F(GroupDataTest, AGroupDeletedWhileItsEntryIsOpenIsNotWrittenBack) {
    const qint32 group = GroupSeed(conn).group("Smith Wedding", "2026/12/20", "2026/12/22");
    const qint32 id = LogbookSeed(conn).entry({{"GroupID", group}, {"EntryType", "Dining Out"}, {"LastName", "Lind"}});
    // The copy read here still holds the group's id, and it is saved after the group has gone.
    auto opened = GetTheLogEntry(id, "Current");
    ASSERT_TRUE(opened);
    ASSERT_TRUE(DeleteGroup(group));
    opened->RoomNumber = "12";
    const db::SaveResult saved = UpdateLogBook(*opened, false, false, false, false, App().User);
    const qint32 stored = scalar("SELECT GroupID FROM LogBook WHERE LogID = ?", {id}).toInt();
    // Either ending is accepted: the save goes through with the group cleared, or it is refused as
    // changed elsewhere. What may not happen is a successful save that leaves the old id in the
    // row.
    EXPECT_TRUE(stored == 0 || saved.changedElsewhere())
        << "the entry names the deleted group " << stored;
}

// A group deleted or purged while a desk holds one of its guests' profiles open: the profile
// editor's save from before is refused, never writing the deleted group back onto the profile.
TEST_F(GroupDataTest, AGroupGoneWhileItsProfileIsOpenIsNotWrittenBack) {
    struct Case {
        const char* what;
        // Both ways of removing a group are brought to one form, so the same steps run for each.
        // The purge ignores the id and goes by date: the 23rd is one day after the departure.
        std::function<bool(qint32 group)> remove;
    };
    const std::vector<Case> cases = {
        {"deleted", [](qint32 group) { return DeleteGroup(group); }},
        {"purged after its departure", [](qint32) { return DeleteGroups(QDate(2026, 12, 23)); }},
    };
    for (const Case& c : cases) {
        const qint32 group = GroupSeed(conn).group("Smith Wedding", "2026/12/20", "2026/12/22");
        const qint32 profile = ProfileSeed(conn).profile("Lind", {{"GroupID", group}});
        std::optional<ProfileRecord> opened = GetProfileEditInformation(profile);
        ASSERT_TRUE(opened);
        ASSERT_TRUE(c.remove(group)) << c.what;
        // Changes a field that has nothing to do with the group, so a refusal must come from the
        // group's removal and not from a clash over the name.
        opened->FirstName = "Eva";
        const db::SaveResult saved = UpdateProfile(*opened);
        const qint32 stored = scalar("SELECT GroupID FROM Profile WHERE ProfileID = ?", {profile}).toInt();
        // Stricter than the logbook test above: the profile must be free of the group and the save
        // must also be refused.
        EXPECT_TRUE(stored == 0 && saved.changedElsewhere()) << c.what << ": the profile names group " << stored;
    }
}
