// The message manager's lists and the removal of stored messages on both engines.
#include "MessagingFixture.h"
#include "messaging/MessageLists.h"
#include "messaging/MessagingSeed.h"
#include "support/RefusingTrigger.h"

#include <atomic>
#include <chrono>
#include <future>
#include <thread>

using namespace brv;

namespace {

// Turns rows into the short names of the case tables and keeps their order, so a comparison checks
// sorting as well as content. A row that was never entered in names makes at() throw instead of
// passing unnoticed.
QStringList idsOf(const std::vector<MessageListRow>& rows, const std::map<qint32, QString>& names) {
    QStringList out;
    for (const auto& r : rows) out << names.at(r.timerId);
    return out;
}

} // namespace

// Seven fixed messages differ in due day, addressee, sender and LogbookID, where 0 is an unread
// message, a positive number an unread link to a logbook entry and -1 a read one. Expected lists
// name the rows by short names because the TimerIDs come from the database.
class MessageListsTest : public test::MessagingFixture {
protected:
    std::map<qint32, QString> names;  // TimerID -> a short name for the case tables

    void SetUp() override {
        MessagingFixture::SetUp();
        seed();
    }
    // Starts from empty tables and an empty map, so it can run again within one test without ids
    // of the earlier rows lingering in names. The due times sit around midnight of 2026/03/10, and
    // the senders Bob, Bob with the group mark and Bobby show whether names are matched whole.
    void seed() {
        execute("DELETE FROM MsgText");
        execute("DELETE FROM MsgTimer");
        names.clear();
        names[queued("2026/03/09 23:59", "Bob Kent", "Bob", 0, {}, "late")] = "bobLate";
        names[queued("2026/03/10 00:00", "Ann O'Neil", "Bob  (2 Group)", 0, {}, "group")] = "bobGroup";
        names[queued("2026/03/08 10:00", "Cleo Ray", "Bobby", 0, {}, "bobby")] = "bobby";
        names[queued("2026/03/07 10:00", "Ann O'Neil", "Bob", 57, {}, "")] = "entry";
        names[queued("2026/03/06 10:00", "Bob Kent", "Cleo Ray", -1, {}, "")] = "readEntry";
        names[queued("2026/03/05 10:00", "Cleo Ray", "Bob", -1, {}, "read")] = "read";
        names[queued("2026/03/11 10:00", "Bob Kent", "Bob", 0, {}, "")] = "empty";
    }
    // Lists the surviving rows by TimerID, which is the order of seeding and not the order of due
    // dates, so expected lists start with bobLate although entry is due earlier.
    QStringList left() {
        QStringList out;
        for (const auto& r : conn->select("SELECT TimerID FROM MsgTimer ORDER BY TimerID"))
            out << names.at(r.int32("TimerID"));
        return out;
    }
};

// A link number decides the text before any stored text does: 57 gives the reference although "x"
// is passed. The two fallback sentences stand in for blank text, the first for a read row and the
// second for an unread one.
TEST_F(MessageListsTest, DisplayTextsAndPieces) {
    EXPECT_EQ(MessageDisplayText(57, "x"), "Refers to Logbook Entry #: 57");
    // The length includes the space after the colon: 26 characters up to the colon, then the blank
    // before the number.
    EXPECT_EQ(kRefersToEntry.size(), 27);
    EXPECT_EQ(MessageDisplayText(-1, "  "), "Was a Logbook Message.");
    EXPECT_EQ(MessageDisplayText(0, ""), "No Message Recorded.");
    const qint32 id = queued("2026/03/01 10:00", "Bob Kent", "Ann", 0, {}, QString(255, 'a'));
    // Piece 3 is stored before piece 2, so the 600 characters come out right only if the pieces
    // are joined by their sequence number and not by order of insertion.
    test::MessagingSeed(conn).messageText(id, 3, QString(90, 'c'));
    test::MessagingSeed(conn).messageText(id, 2, QString(255, 'b'));
    // Kind 2 matches the sender. No seeded row was sent by "Ann", and "Ann O'Neil" occurs only as
    // an addressee, so the single row must be the one queued here.
    const auto rows = GetMessagesBy("Date", false, 2, "Ann");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].text, QString(255, 'a') + QString(255, 'b') + QString(90, 'c'));
}

// Sorting by name goes by addressee and then by due date: entry and bobGroup for Ann, bobLate and
// empty for Bob Kent, then bobby for Cleo. The day limit is exclusive: bobLate at 23:59 on the 9th
// is listed, bobGroup at 00:00 on the 10th is not.
TEST_F(MessageListsTest, ListsBySortKindAddresseeSenderAndDate) {
    struct Case {
        const char* name;
        std::function<std::vector<MessageListRow>()> run;
        QStringList expected;
    } cases[] = {
        {"unread by date", [] { return GetMessagesAll("Date", false); },
         {"entry", "bobby", "bobLate", "bobGroup", "empty"}},
        {"unread by name", [] { return GetMessagesAll("Name", false); },
         {"entry", "bobGroup", "bobLate", "empty", "bobby"}},
        {"read", [] { return GetMessagesAll("Date", true); }, {"read", "readEntry"}},
        {"to an addressee with an apostrophe", [] { return GetMessagesBy("Date", false, 1, "ann o'neil"); },
         {"entry", "bobGroup"}},
        {"by a sender: own and group copies, not Bobby", [] { return GetMessagesBy("Date", false, 2, "Bob"); },
         {"entry", "bobLate", "bobGroup", "empty"}},
        {"by a sender, read", [] { return GetMessagesBy("Date", true, 2, "Bob"); }, {"read"}},
        {"before the day", [] { return GetMessagesByDate("Date", false, QDate(2026, 3, 10)); },
         {"entry", "bobby", "bobLate"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(idsOf(c.run(), names), c.expected);
    }
    // The indexes follow the date order proved above: 0 is the linked entry, 3 the group copy and
    // 4 the message without text. The sender keeps its group mark in a row, although the search by
    // sender ignores it.
    const auto all = GetMessagesAll("Date", false);
    EXPECT_EQ(all[0].text, "Refers to Logbook Entry #: 57");
    EXPECT_EQ(all[4].text, "No Message Recorded.");
    EXPECT_EQ(all[3].sentFrom, "Bob  (2 Group)");
    EXPECT_EQ(GetMessagesAll("Date", true)[1].text, "Was a Logbook Message.");
}

// Bob appears once although he sent both plain and group copies. Cleo Ray is missing from the
// senders because her two messages are both read, yet she is an addressee through bobby.
TEST_F(MessageListsTest, NameCombo) {
    EXPECT_EQ(GetMessagesNames("NameTo"), QStringList({"Ann O'Neil", "Bob Kent", "Cleo Ray"}));
    // Group mark stripped, each once, senders of read messages only left out.
    EXPECT_EQ(GetMessagesNames("NameBy"), QStringList({"Bob", "Bobby"}));
    // This sender exists only with the group mark, so the plain name can come only from stripping
    // it, the two blanks before it included.
    queued("2026/03/05 10:00", "Ann O'Neil", "Quick Viewer  (2 Group)", 0, {}, "q");
    EXPECT_EQ(GetMessagesNames("NameBy"), QStringList({"Bob", "Bobby", "Quick Viewer"}));
}

// The read flag picks the read or the unread rows for a date, an addressee or a sender.
// InactiveStaff takes both kinds by addressee, and All takes read rows even when the flag is
// false. Modes are matched by exact case, so "all" deletes nothing and still returns 0.
TEST_F(MessageListsTest, DeleteModes) {
    struct Case {
        const char* name;
        QString mode, value;
        bool read;
        QStringList left;
    } cases[] = {
        {"date, unread", "Date", "2026/03/10", false, {"bobGroup", "readEntry", "read", "empty"}},
        {"date, read", "Date", "2026/03/10", true, {"bobLate", "bobGroup", "bobby", "entry", "empty"}},
        {"to, unread", "NameTo", "ann o'neil", false, {"bobLate", "bobby", "readEntry", "read", "empty"}},
        {"by Bob, not Bobby", "NameBy", "Bob", false, {"bobby", "readEntry", "read"}},
        {"by Bob, read", "NameBy", "Bob", true, {"bobLate", "bobGroup", "bobby", "entry", "readEntry", "empty"}},
        {"inactive staff, read and unread", "InactiveStaff", "Bob Kent", false, {"bobGroup", "bobby", "entry", "read"}},
        {"all read", "All", " ", false, {"bobLate", "bobGroup", "bobby", "entry", "empty"}},
        {"unknown mode", "all", " ", true, {"bobLate", "bobGroup", "bobby", "entry", "readEntry", "read", "empty"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs the full set again, since the one before it has deleted rows.
        seed();
        EXPECT_EQ(DeleteMessages(c.mode, c.value, c.read), 0);
        EXPECT_EQ(left(), c.left);
        // No text row may outlive its message, whichever mode removed it.
        EXPECT_EQ(scalar("SELECT COUNT(*) FROM MsgText WHERE TimerID NOT IN (SELECT TimerID FROM MsgTimer)").toInt(), 0);
    }
    EXPECT_TRUE(ui->messages.empty());
}

TEST_F(MessageListsTest, DeleteIsAllOrNothing) {
    // A text row the database refuses to delete spoils the whole deletion.
    if (conn->engine() == db::Engine::SQLite)
        execute("CREATE TRIGGER keep BEFORE DELETE ON MsgTimer WHEN OLD.ConciergeName = 'Cleo Ray' "
                "BEGIN SELECT RAISE(ABORT, 'kept'); END");
    else {
        // PostgreSQL triggers need a function. RETURN OLD lets the other rows go; a BEFORE trigger
        // that returned NULL would skip their deletion silently and no error would show.
        execute("CREATE FUNCTION keep() RETURNS trigger AS $$ BEGIN IF OLD.ConciergeName = 'Cleo Ray' THEN "
                "RAISE EXCEPTION 'kept'; END IF; RETURN OLD; END $$ LANGUAGE plpgsql");
        execute("CREATE TRIGGER keep BEFORE DELETE ON MsgTimer FOR EACH ROW EXECUTE FUNCTION keep()");
    }
    const int texts = scalar("SELECT COUNT(*) FROM MsgText").toInt();
    // Each call meets a row addressed to Cleo Ray: here read itself, in the next call bobby among
    // four rows that could have gone. In SQLite, ABORT undoes only the failing statement, so texts
    // deleted earlier come back only if the whole transaction is rolled back.
    EXPECT_NE(DeleteMessages("NameBy", "Bob", true), 0);
    EXPECT_NE(DeleteMessages("Date", "2026/03/12", false), 0);
    EXPECT_EQ(left().size(), 7);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM MsgText").toInt(), texts);
}

// The other desk runs in a thread with its own connection and keeps its update uncommitted for 400
// milliseconds. The deletion starts inside that gap, when the row still looks read to everyone
// else.
TEST_F(MessageListsTest, ADeskRequeueingAMessageMeanwhileNeverSplitsItFromItsText) {
    // Another desk puts a read message back while the deletion of every read message runs:
    // the message goes with its text, or stays with it, never one without the other.
    const qint32 requeued = queued("2026/03/04 10:00", "Bob Kent", "Cleo Ray", -1, {}, "requeued meanwhile");
    names[requeued] = "requeued";
    std::promise<void> changed;
    std::atomic<bool> failed{false};
    std::thread otherDesk([&] {
        try {
            auto c = testDb->connect();
            c->beginTransaction();
            c->execute("UPDATE MsgTimer SET LogbookID = 0 WHERE TimerID = ?", {requeued});
            // Signalled after the update and before the commit, so the deletion below cannot start
            // until the row has been changed.
            changed.set_value();
            std::this_thread::sleep_for(std::chrono::milliseconds(400));
            c->commit();
        } catch (...) {
            failed = true;
            changed.set_value();
        }
    });
    changed.get_future().wait();
    EXPECT_EQ(DeleteMessages("All", "", true), 0);
    // Joined before the ASSERT, because a failing ASSERT leaves the test at once, and destroying a
    // thread that is still joinable ends the program.
    otherDesk.join();
    ASSERT_FALSE(failed);
    EXPECT_EQ(field(requeued, "LogbookID").toInt(), 0);
    EXPECT_EQ(textOf(requeued), "requeued meanwhile");
    EXPECT_EQ(left(), QStringList({"bobLate", "bobGroup", "bobby", "entry", "empty", "requeued"}));
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM MsgText WHERE TimerID NOT IN (SELECT TimerID FROM MsgTimer)").toInt(), 0);
}

// Messages go by being read, whatever their day, while day notes go by date: the note of the 9th
// is removed and that of the 10th stays.
TEST_F(MessageListsTest, PurgeTakesReadMessagesAndEarlierDayNotes) {
    PurgeMessages(QDate(2026, 3, 10));  // no day notes yet: the messages alone
    EXPECT_EQ(left(), QStringList({"bobLate", "bobGroup", "bobby", "entry", "empty"}));
    // The quick viewer's seed builder is above this program's areas: its notes go in by the
    // data layer's insert.
    for (const char* date : {"2026/03/09", "2026/03/10"})
        conn->insert("DayNotes", "NoteID", {{"NoteDate", date}, {"NoteText", "note"}});
    queued("2026/03/11 10:00", "Bob Kent", "Bob", -1, {}, "read later");
    // The purge is one: refused at the day notes, the read message stays too.
    {
        // The trigger lasts for this block only, so the same purge can succeed further down.
        test::RefusingTrigger refuse(*conn, "DayNotes", "DELETE");
        PurgeMessages(QDate(2026, 3, 10));
    }
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_TRUE(ui->messages[0].text.contains("PurgeMessages"));
    // Counted in SQL and not through left(), because the message queued above has no entry in
    // names.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM MsgTimer WHERE LogbookID = -1").toInt(), 1);
    ui->messages.clear();
    PurgeMessages(QDate(2026, 3, 10));
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM MsgTimer WHERE LogbookID = -1").toInt(), 0);
    EXPECT_EQ(scalar("SELECT NoteDate FROM DayNotes").toString(), "2026/03/10");
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM DayNotes").toInt(), 1);
    EXPECT_TRUE(ui->messages.empty());
}
