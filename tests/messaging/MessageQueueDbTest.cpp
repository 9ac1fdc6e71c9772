// The message queue on both engines: queueing to members, everyone and groups; the due and
// count queries with the holds of two workstations; the dispositions; the entry behind a
// message; group renames.
#include "DeskTables.h"
#include "MessagingFixture.h"
#include "app/AppState.h"
#include "app/DeskSchema.h"
#include "app/UserState.h"
#include "logbook/LogbookSeed.h"
#include "messaging/MessageGroups.h"
#include "messaging/MessageQueue.h"
#include "support/DeskProcesses.h"

using namespace brv;

namespace {

// One sending and what it should leave behind. An empty addressees list means that no row is
// queued at all, which still counts as success.
struct QueueCase {
    const char* name;
    QString text;
    QString to;
    bool urgent;
    QStringList addressees;  // in row order
    qint32 logbookId;
    QString storedText;      // "" with a link: no text rows
};

} // namespace

class MessageQueueTest : public test::MessagingFixture {};

TEST_F(MessageQueueTest, QueueingCases) {
    // 600 characters, more than two pieces can hold, with a change of letter at 300 that falls
    // inside the second piece.
    const QString longText = QString(300, 'a') + QString(300, 'b');
    // Only a positive whole number becomes a link: " 1234 " is trimmed, goes into LogbookID and
    // gets no text row. "-1" has to stay text, because -1 in that column marks a message as read.
    // Cleaning trims the ends, turns & into "and" and | into "!", and leaves apostrophes alone.
    const QueueCase cases[] = {
        {"blank", "   ", "Bob Kent", false, {}, 0, {}},
        {"a number is an entry", " 1234 ", "Bob Kent", false, {"Bob Kent"}, 1234, {}},
        {"minus one stays text", "-1", "Bob Kent", false, {"Bob Kent"}, 0, "-1"},
        {"zero stays text", "0", "Bob Kent", false, {"Bob Kent"}, 0, "0"},
        {"a decimal stays text", "12.5", "Bob Kent", false, {"Bob Kent"}, 0, "12.5"},
        {"cleaned", "  Tom & Jerry | O'Hara's  ", "Bob Kent", false, {"Bob Kent"}, 0, "Tom and Jerry ! O'Hara's"},
        {"all users, support accounts left out", "Meeting", "*All BV Users", false,
         {"Ann O'Neil", "Bob Kent", "Cleo Ray", "Concierge Wharfen"}, 0, "Meeting"},
        {"group by whole name, restricted included", "Shift", "*Front", false, {"Ann O'Neil", "Bob Kent", "Dan Roe"}, 0,
         "Shift"},
        {"group nobody holds", "Shift", "*Nobody", false, {}, 0, {}},
        {"600 characters", longText, "Bob Kent", false, {"Bob Kent"}, 0, longText},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        execute("DELETE FROM MsgText");
        execute("DELETE FROM MsgTimer");
        // The stored form tells the kinds of addressee apart by a leading star: "*Front" is a
        // group, "*All BV Users" is everyone, and a bare name is one member.
        const QueueResult r = InsertTheMessage(c.text, Addressee::fromStored(c.to), "2026/12/20 10:00", c.urgent, App().User);
        EXPECT_EQ(r.error, 0);
        // The due time is reported even when nothing was queued, as with blank text or a group
        // without members.
        EXPECT_EQ(r.dueTime, "2026/12/20 10:00");
        // This check carries the cases without rows, because the loop over the rows below then has
        // nothing to visit.
        EXPECT_EQ(addressees(), c.addressees);
        // Copies sent to a group or to everyone carry the mark after the sender's name; a message
        // to one member does not.
        const bool fanOut = c.to.startsWith('*');
        for (const auto& row : conn->select("SELECT * FROM MsgTimer")) {
            const qint32 id = row.int32("TimerID");
            EXPECT_EQ(row.int32("LogbookID"), c.logbookId);
            EXPECT_EQ(textOf(id), c.storedText);
            EXPECT_EQ(row.text("SentFrom"), fanOut ? "Ann O'Neil  (2 Group)" : "Ann O'Neil");
            EXPECT_EQ(row.text("MsgDateTime"), "2026/12/20 10:00");
            EXPECT_EQ(row.text("CreateDateTime"), "2026/12/13 09:30");
            EXPECT_EQ(row.text("TypeOfMessage"), "");
        }
    }
    // The 600 characters in pieces of 255, 255 and 90, in order.
    std::vector<int> lengths;
    // The query has no filter and relies on the 600 character case being the last in the table,
    // with its rows still in place.
    for (const auto& r : conn->select("SELECT MsgText FROM MsgText ORDER BY Sequence")) lengths.push_back(int(r.text("MsgText").size()));
    EXPECT_EQ(lengths, (std::vector<int>{255, 255, 90}));
    EXPECT_TRUE(ui->messages.empty());
}

// Urgency overrides the requested time: asked for the 20th, the message is due at the test clock's
// 2026/12/13 09:30. The three copies for Ann, Bob and Dan share one key, by which the copies of a
// sending are found again later.
TEST_F(MessageQueueTest, AnUrgentMessageIsDueAtOnceAndOneSendingSharesOneKey) {
    const QueueResult r = InsertTheMessage("Now please", Addressee::group("Front"), "2026/12/20 10:00", true, App().User);
    EXPECT_EQ(r.dueTime, "2026/12/13 09:30");
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM MsgTimer WHERE TypeOfMessage = 'U' AND MsgDateTime = '2026/12/13 09:30'").toInt(), 3);
    EXPECT_EQ(scalar("SELECT COUNT(DISTINCT SendKey) FROM MsgTimer").toInt(), 1);
    // A second sending must get a key of its own, even to a single member. A blank key is what
    // rows queued before keys have, so a new row may not carry one.
    InsertTheMessage("Again", Addressee::member("Bob Kent"), "2026/12/20 10:00", false, App().User);
    EXPECT_EQ(scalar("SELECT COUNT(DISTINCT SendKey) FROM MsgTimer").toInt(), 2);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM MsgTimer WHERE SendKey = ''").toInt(), 0);
}

// Without the text table a copy cannot be completed. The count of zero shows that the message row
// is taken back along with the failed text, and one box appears for the whole sending.
TEST_F(MessageQueueTest, AFailedSendingLeavesNothingAndShowsTheBox) {
    execute("DROP TABLE MsgText");  // the first copy's text fails
    const QueueResult r = InsertTheMessage("Shift", Addressee::group("Front"), "2026/12/20 10:00", false, App().User);
    EXPECT_NE(r.error, 0);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM MsgTimer").toInt(), 0);
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_TRUE(ui->messages[0].text.contains("Occurred at:  InsertTheMessage of Module modDatabase"));
}

// The clock stands at 2026/12/13 09:30. Each row differs from a due message in one respect, so a
// wrong result points at the condition that failed.
TEST_F(MessageQueueTest, DueAndCountLeaveOutReadFutureOthersAndForeignHolds) {
    const qint32 late = queued("2026/12/13 09:30", "Ann O'Neil");  // due this very minute
    const qint32 early = queued("2026/12/12 17:00", "ann o'neil"); // names compare without case
    queued("2026/12/13 09:31", "Ann O'Neil");                      // not yet
    queued("2026/12/12 17:00", "Ann O'Neil", "Bob Kent", -1);     // read
    queued("2026/12/12 17:00", "Bob Kent");                        // someone else's
    // Held three minutes ago by another desk, inside the five minute limit, so this desk must not
    // see it. The row below, held five and a half minutes ago, is past the limit and counts as
    // free again.
    const qint32 held = queued("2026/12/12 17:00", "Ann O'Neil");
    holdBy(held, "DESK-2", 3 * 60);
    const qint32 stale = queued("2026/12/12 18:00", "Ann O'Neil");
    holdBy(stale, "DESK-2", 5 * 60 + 30);
    const qint32 mine = queued("2026/12/12 19:00", "Ann O'Neil");
    holdBy(mine, "DESK-1", 60);
    const qint32 soon = queued("2026/12/13 09:32", "Ann O'Neil", "Bob Kent", 0, "U");

    const QDateTime now = Clock::now();
    // Ordered by due time: early at 17:00, stale at 18:00 and mine at 19:00 the day before, then
    // late at 09:30 today. A desk's own hold does not hide a message from it.
    EXPECT_EQ(DueMessageIds({"Ann O'Neil", "DESK-1", now, false}), (std::vector<qint32>{early, stale, mine, late}));
    EXPECT_EQ(CountMessages("Ann O'Neil", "DESK-1", now).count, 4);
    // Two minutes on, at 09:32, the last field narrows the query to urgent messages. The plain
    // rows, due as well by then, are left out.
    EXPECT_EQ(DueMessageIds({"Ann O'Neil", "DESK-1", now.addSecs(120), true}), (std::vector<qint32>{soon}));
    // Seen from the other desk, its own hold counts and this desk's does not.
    EXPECT_EQ(CountMessages("Ann O'Neil", "DESK-2", now).count, 4);
}

// One process plays both desks by switching the connection and the workstation name. Claims pass
// through five states here: taken, refused, renewed, taken over once stale, and freed by a
// disposition.
TEST_F(MessageQueueTest, TwoWorkstationsHoldEachMessageOnceAndAStaleHoldIsTakenOver) {
    const qint32 a = queued("2026/12/13 09:00", "Ann O'Neil");
    const qint32 b = queued("2026/12/13 09:10", "Ann O'Neil");
    auto deskOne = App().MainConnection;
    auto deskTwo = testDb->connect();
    // The messaging functions work through App().MainConnection, so each step has to switch to its
    // desk's connection first.
    auto at = [&](const std::shared_ptr<db::Connection>& c) { App().MainConnection = c; };
    // Reads the clock on each call, so the advances below reach the queries.
    auto query = [](const QString& ws) { return DueQuery{"Ann O'Neil", ws, Clock::now(), false}; };

    at(deskOne);
    ASSERT_TRUE(ClaimMessage(query("DESK-1"), a));
    const QString stamped = field(a, "ClaimedAt").toString();
    // The stamps are compared as text, which works because year, month, day and time stand in
    // falling order of size. The stamp must lie within the last minute of the database's clock.
    EXPECT_GE(stamped, databaseStamp(60)) << "stamped by the database's clock, not the desk's";
    EXPECT_LE(stamped, databaseStamp());
    at(deskTwo);
    EXPECT_FALSE(ClaimMessage(query("DESK-2"), a));
    // The other message is still free, and a successful claim hands back the stored message with
    // its text, so the desk can show it from this result.
    const auto second = ClaimMessage(query("DESK-2"), b);
    ASSERT_TRUE(second);
    EXPECT_EQ(second->text, "Hello");
    // Two messages are due, but a is held by DESK-1, so desk two counts only its own b.
    EXPECT_EQ(CountMessages("Ann O'Neil", "DESK-2", Clock::now()).count, 1);

    // A desk whose own clock runs ahead judges nothing stale: the database's clock decides.
    Clock::advance(6 * 60);
    // By the desk's clock the hold on a now looks six minutes old, past the limit of five, yet it
    // is refused.
    EXPECT_FALSE(ClaimMessage(query("DESK-2"), a));
    EXPECT_EQ(CountMessages("Ann O'Neil", "DESK-2", Clock::now()).count, 1);
    Clock::advance(-6 * 60);

    // A hold renewed four minutes on stays; one left five minutes unrenewed is taken over.
    holdBy(a, "DESK-1", 4 * 60);
    at(deskOne);
    // Renewal works only while the row still names this desk as its holder.
    EXPECT_TRUE(RenewClaim(a, "DESK-1"));
    at(deskTwo);
    EXPECT_FALSE(ClaimMessage(query("DESK-2"), a));
    // 301 seconds, one second beyond the limit, so the next claim may take the row from DESK-1.
    holdBy(a, "DESK-1", 5 * 60 + 1);
    EXPECT_TRUE(ClaimMessage(query("DESK-2"), a));
    at(deskOne);
    // If this renewal went through, both desks would believe they hold the message, and both could
    // act on it.
    EXPECT_FALSE(RenewClaim(a, "DESK-1")) << "desk one no longer holds it";

    // A disposition frees its row: reminded for now, the other desk may take it at once.
    at(deskTwo);
    // Only the id is filled in here, without a desk name, and the change goes through although
    // DESK-2 holds the row.
    EXPECT_EQ(UpdateTheMessage(brv::ShownMessage{a}, "2026/12/13 09:00"), 0);
    EXPECT_EQ(field(a, "ClaimedBy").toString(), "");
    at(deskOne);
    EXPECT_TRUE(ClaimMessage(query("DESK-1"), a));
    // Read on desk one: desk two finds nothing left to take.
    EXPECT_EQ(FlagMessageRead(a, "DESK-1"), 0);
    at(deskTwo);
    EXPECT_FALSE(ClaimMessage(query("DESK-2"), a));
    // The application state is global, so the first desk's connection is put back before the test
    // ends.
    App().MainConnection = deskOne;
}

// A desk can keep a message on screen longer than its hold lasts. Each disposition must therefore
// check the holder in the database and return kClaimLost when another desk has taken the row.
TEST_F(MessageQueueTest, ADispositionActsOnlyWhileItsClaimHolds) {
    // Desk one showed the message; its hold went stale and desk two took it over.
    const qint32 id = queued("2026/12/13 09:00", "Ann O'Neil", "Bob Kent  (2 Group)", 0, "U", "Bags", "2026/12/13 08:00",
                             "key-1");
    holdBy(id, "DESK-2");
    brv::ShownMessage shown;
    shown.timerId = id;
    shown.sender = "Bob Kent  (2 Group)";
    shown.addressee = "Ann O'Neil";
    shown.created = "2026/12/13 08:00";
    shown.sendKey = "key-1";
    shown.note = "Bags";
    shown.heldBy = "DESK-1";
    // The row is read before and after the refused calls, so a change to its due time, type, read
    // mark or holder would show.
    const auto before = conn->selectOne("SELECT * FROM MsgTimer WHERE TimerID = ?", {id});
    EXPECT_EQ(UpdateTheMessage(shown, "2026/12/14 08:00"), kClaimLost);
    EXPECT_EQ(FlagMessageRead(id, "DESK-1"), kClaimLost);
    EXPECT_EQ(UpdateMessage2ALL(shown, "Ann O'Neil", QDate(2026, 12, 13)), kClaimLost);
    // The check covers replies and forwards too, although they queue a new message: otherwise two
    // desks could both answer the same one.
    EXPECT_EQ(ReplyToMessage(shown, "On it", App().User), kClaimLost);
    EXPECT_EQ(ForwardMessage(shown, "Yours", "Cleo Ray", App().User), kClaimLost);
    const auto after = conn->selectOne("SELECT * FROM MsgTimer WHERE TimerID = ?", {id});
    for (const char* column : {"MsgDateTime", "TypeOfMessage", "LogbookID", "ClaimedBy"})
        EXPECT_EQ(after->text(column), before->text(column)) << column;
    EXPECT_EQ(textOf(id), "Bags");
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM MsgTimer").toInt(), 1) << "no reply or forward was queued";
    EXPECT_TRUE(ui->messages.empty());

    // The holder settles it.
    shown.heldBy = "DESK-2";
    // The reply goes first and the original is flagged read afterwards, still in DESK-2's name, so
    // replying does not cost the desk its claim.
    EXPECT_EQ(ReplyToMessage(shown, "On it", App().User), 0);
    EXPECT_EQ(FlagMessageRead(id, "DESK-2"), 0);
    EXPECT_EQ(field(id, "LogbookID").toInt(), -1);
}

// Being read is kept in LogbookID, the column that otherwise links an entry: reading writes -1 and
// requeueing writes 0. A reminder moves the due time and drops the urgent mark.
TEST_F(MessageQueueTest, DispositionsRemindReadRequeue) {
    const qint32 id = queued("2026/12/13 09:00", "Ann O'Neil", "Bob Kent", 0, "U");
    execute("UPDATE MsgTimer SET ClaimedBy = 'DESK-1', ClaimedAt = '2026/12/13 09:29:00' WHERE TimerID = ?", {id});
    UpdateTheMessage(brv::ShownMessage{id}, "2026/12/14 08:10");
    EXPECT_EQ(field(id, "MsgDateTime").toString(), "2026/12/14 08:10");
    EXPECT_EQ(field(id, "TypeOfMessage").toString(), "");
    // Called without a desk name, which leaves out the condition on the holder.
    EXPECT_EQ(FlagMessageRead(id), 0);
    EXPECT_EQ(field(id, "LogbookID").toInt(), -1);
    EXPECT_EQ(RequeueMessage(id), 0);
    EXPECT_EQ(field(id, "LogbookID").toInt(), 0);
    execute("DROP TABLE MsgText");
    // With the table gone the update must fail. The failure comes back as a return value only and
    // raises no box, unlike a failed sending.
    execute("ALTER TABLE MsgTimer RENAME TO MsgTimerGone");
    EXPECT_NE(FlagMessageRead(id), 0);
    EXPECT_TRUE(ui->messages.empty());
}

// The copies of one sending are found by their key. Where the key is blank, the creation minute
// and the sender stand in for it, so both ways are tried, each beside rows that must keep their
// text.
TEST_F(MessageQueueTest, TellAllOthersRewritesTheCopiesOfItsSendingOnly) {
    // Two sendings in the same minute from the same sender: one to a group, one to a member.
    InsertTheMessage("Bags to room 12", Addressee::group("Front"), "2026/12/13 09:00", false, App().User);
    InsertTheMessage("Other matter", Addressee::member("Cleo Ray"), "2026/12/13 09:00", false, App().User);
    const auto own = conn->selectOne("SELECT * FROM MsgTimer WHERE ConciergeName = 'Bob Kent'");
    // The flag before the note says that the message has a text of its own, which the completion
    // note then quotes below the plus signs. It is false for a message about an entry.
    brv::ShownMessage shown{own->int32("TimerID"), own->text("SentFrom"), "Bob Kent", own->text("CreateDateTime"),
                       own->text("SendKey"), true, "Bags to room 12"};
    // Rows queued before keys go by their minute and sender, as they always did.
    const qint32 legacyA = queued("2026/12/13 07:00", "Ann O'Neil", "Eve Moss  (2 Group)", 0, {}, "Old", "2026/12/12 07:00");
    const qint32 legacyB = queued("2026/12/13 07:00", "Cleo Ray", "Eve Moss  (2 Group)", 0, {}, "Old", "2026/12/12 07:00");

    // Bob Kent becomes the user at the desk, as he is the one who completes the actions in the
    // note.
    logOn(0, "Bob Kent");
    UpdateMessage2ALL(shown, "Bob Kent", QDate(2026, 12, 13));
    // Composed again on its own for comparison; it matches what was stored because the test clock
    // does not move between the calls.
    const QString note = CompletionNote(shown, "Bob Kent", QDate(2026, 12, 13));
    EXPECT_TRUE(note.startsWith("NOTE:  All Actions were completed by Bob Kent at "));
    EXPECT_TRUE(note.endsWith("\r\n+++++++++++++++++++++\r\nBags to room 12"));
    // Each copy with this key gets the note, but only Bob's becomes read. The others stay at 0, so
    // their addressees still get to see that the matter is done.
    for (const auto& r : conn->select("SELECT TimerID, ConciergeName, LogbookID FROM MsgTimer WHERE SendKey = ?", {shown.sendKey})) {
        EXPECT_EQ(textOf(r.int32("TimerID")), note);
        EXPECT_EQ(r.int32("LogbookID"), r.text("ConciergeName") == "Bob Kent" ? -1 : 0);
    }
    // Cleo Ray has two rows by now. The condition on the key leaves out the older one without a
    // key and finds the separate sending, whose text must be untouched.
    EXPECT_EQ(textOf(conn->selectOne("SELECT TimerID FROM MsgTimer WHERE ConciergeName = 'Cleo Ray' AND SendKey <> ''")->int32("TimerID")),
              "Other matter");

    // The blank key sends the search to the creation minute and the sender, group mark included,
    // which is how legacyB is reached from legacyA.
    brv::ShownMessage legacy{legacyA, "Eve Moss  (2 Group)", "Ann O'Neil", "2026/12/12 07:00", {}, false};
    UpdateMessage2ALL(legacy, "Ann O'Neil", QDate(2026, 12, 13));
    // A message about an entry leaves the note and the plus signs alone.
    EXPECT_TRUE(textOf(legacyB).endsWith("+++++++++++++++++++++\r\n"));
    EXPECT_EQ(textOf(legacyB), textOf(legacyA));
}

// One desk of the race below, a program of its own: it tells all others of each copy it holds.
TEST(MessageQueueDesk, DISABLED_TellsAllOthers) {
    // The DISABLED_ prefix keeps this out of ordinary runs. The race starts it by its full name in
    // processes of their own, with the connection and the values handed over.
    test::DeskSide desk;
    std::vector<brv::ShownMessage> held;
    // The desk's number picks its list: desk 2 reads COPIES2, five ids separated by commas.
    for (const QString& id : desk.value("COPIES" + desk.value("DESK")).split(',')) {
        // The rows are read before the start signal, so the time after it is spent on the
        // competing updates and not on preparation.
        const auto row = App().MainConnection->selectOne("SELECT * FROM MsgTimer WHERE TimerID = ?", {id.toInt()});
        ASSERT_TRUE(row);
        brv::ShownMessage m{id.toInt(), row->text("SentFrom"), row->text("ConciergeName"), row->text("CreateDateTime"),
                       row->text("SendKey"), true, "Bags"};
        // Must match the name under which the race put its hold on the row, or the call would end
        // in kClaimLost.
        m.heldBy = "DESK-" + desk.value("DESK");
        held.push_back(m);
    }
    // Holds each desk until the others are ready; without it the first might finish before the
    // last has begun.
    desk.waitForStart();
    for (const brv::ShownMessage& m : held)
        desk.report(QString::number(m.timerId) + " " + QString::number(UpdateMessage2ALL(m, m.addressee, QDate(2026, 12, 13))));
}

// Three desks each tell all others of their own copy of one sending at the same moment, for
// five sendings: each copy ends with one note, the last desk's, never two.
TEST_F(MessageQueueTest, ThreeDesksTellingAllOthersAtOnceLeaveOneNoteOnEachCopy) {
    // Handed to the desk processes as named texts, since they share no memory with this test.
    QMap<QString, QString> values;
    QStringList expected;
    for (int sending = 1; sending <= 5; ++sending) {
        InsertTheMessage("Bags " + QString::number(sending), Addressee::group("Front"), "2026/12/13 09:00", false, App().User);
        // The highest TimerID belongs to the sending just made, and its key leads to the other two
        // copies. Sorting by id fixes which desk gets which copy.
        const auto copies = conn->select("SELECT TimerID FROM MsgTimer WHERE SendKey = (SELECT SendKey FROM MsgTimer "
                                         "WHERE TimerID = (SELECT MAX(TimerID) FROM MsgTimer)) ORDER BY TimerID");
        ASSERT_EQ(copies.size(), 3u);
        for (int d = 1; d <= 3; ++d) {
            const qint32 id = copies[size_t(d - 1)].int32("TimerID");
            holdBy(id, "DESK-" + QString::number(d));
            // Adds one id per sending to the desk's list, with a comma before each but the first.
            values["COPIES" + QString::number(d)] += (sending > 1 ? "," : "") + QString::number(id);
            // A desk reports the id and the returned code, so "7 0" means that copy 7 was handled
            // without error.
            expected << QString::number(id) + " 0";
        }
    }
    QStringList outcomes;
    for (const test::DeskReport& desk : test::RunDesks(3, "MessageQueueDesk.DISABLED_TellsAllOthers", testDb->connectionString(), values)) {
        ASSERT_TRUE(desk.finished) << desk.output.toStdString();
        outcomes << desk.lines;
    }
    // The desks finish in no fixed order, and sorting both lists the same way takes that out of
    // the comparison.
    outcomes.sort();
    expected.sort();
    EXPECT_EQ(outcomes, expected);
    // Five sendings with three copies each: every desk flags its own copy read, and a rewrite by
    // another desk must not undo that.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM MsgTimer WHERE LogbookID = -1").toInt(), 15);
    for (const auto& row : conn->select("SELECT TimerID, SendKey FROM MsgTimer")) {
        const QString text = textOf(row.int32("TimerID"));
        // Each desk replaces the text of all three copies. A second note in one copy would mean
        // that two desks had both stored theirs.
        EXPECT_EQ(text.count("NOTE:  All Actions were completed by "), 1) << text.toStdString();
        EXPECT_EQ(scalar("SELECT COUNT(DISTINCT t.TimerID) FROM MsgTimer t WHERE t.SendKey = ?", {row.text("SendKey")}).toInt(), 3);
    }
    // The note fits into one piece, so a message with two text rows would show that two rewrites
    // had overlapped.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM (SELECT TimerID FROM MsgText GROUP BY TimerID HAVING COUNT(*) > 1) x").toInt(), 0);
}

// Both calls quote the original below the new words. The reply cleans the whole text, quoted part
// included, while the forward keeps the quoted part as it was, with its & and outer blanks.
TEST_F(MessageQueueTest, RepliesAndForwardsStoreTheirComposedText) {
    // The id is 0 because no stored row stands behind this message; the text is composed from the
    // fields alone.
    brv::ShownMessage group{0, "Bob Kent  (2 Group)", "Ann O'Neil", "2026/12/13 08:00", {}, true, " It's  a & b "};
    EXPECT_EQ(ReplyToMessage(group, " Done & dusted | ok ", App().User), 0);
    // The fields after the empty note describe the entry: guest, subject, date and details. They
    // are quoted in place of a message text.
    brv::ShownMessage entry{0, "Cleo Ray", "Ann O'Neil", "", {}, false, {}, "Jo Smith", "Dinner", "12/13/2026", "Table for 2"};
    EXPECT_EQ(ForwardMessage(entry, "42", "Bob Kent", App().User), 0);
    // A blank note is not refused as a blank message would be. It shrinks to one space under the
    // heading, and the forward still goes out.
    EXPECT_EQ(ForwardMessage(group, "   ", "Cleo Ray", App().User), 0);

    const auto rows = conn->select("SELECT * FROM MsgTimer ORDER BY TimerID");
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].text("ConciergeName"), "Bob Kent");  // a reply to a group copy goes to the sender alone
    EXPECT_EQ(rows[0].text("SentFrom"), "Ann O'Neil");
    // Replies are due at once, at the minute on the test clock.
    EXPECT_EQ(rows[0].text("MsgDateTime"), "2026/12/13 09:30");
    EXPECT_EQ(textOf(rows[0].int32("TimerID")),
              "REPLY TO YOUR MESSAGE:\r\nDone and dusted ! ok\r\n\r\nYOUR MESSAGE:\r\nIt's  a and b");
    // A note that is a number still carries its text.
    EXPECT_EQ(textOf(rows[1].int32("TimerID")),
              "FORWARD A LOGBOOK MESSAGE:\r\n42\r\n\r\nYOUR LOGBOOK MESSAGE:\r\nJo Smith - Dinner\r\n12/13/2026\r\n\r\nTable for 2");
    EXPECT_EQ(textOf(rows[2].int32("TimerID")), "FORWARD A MESSAGE:\r\n \r\n\r\nYOUR MESSAGE:\r\n It's  a & b ");
    EXPECT_EQ(rows[2].int32("LogbookID"), 0);

    execute("DROP TABLE MsgText");
    // The forward reports its failure under its own name, and the count below shows that no row
    // without text is left behind.
    EXPECT_NE(ForwardMessage(group, "x", "Cleo Ray", App().User), 0);
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_TRUE(ui->messages[0].text.contains("Occurred at:  ForwardMessage of Module modDatabase"));
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM MsgTimer").toInt(), 3);
}

// The text presented is the message's own text followed by the entry's note field and its further
// pieces. MsgNotes adds a framed block when it is present.
TEST_F(MessageQueueTest, TheEntryBehindAMessage) {
    auto entry = [&](const QVariant& notes, const QString& initials) {
        const auto id = qint32(conn->insert("LogBook", "LogID",
                                            {{"FirstName", " Jo "}, {"LastName", "Smith"}, {"Initials", initials},
                                             {"NoteField", "Table "}, {"MsgNotes", notes}, {"Complete", 1}}));
        // Stored in reverse, so "by the window" is right only if the pieces are read by sequence
        // number.
        test::LogbookSeed(conn).notePiece(id, 2, "window");
        test::LogbookSeed(conn).notePiece(id, 1, "by the ");
        return id;
    };
    StoredMessage m;
    // A null value of string type, stored as NULL and not as an empty text; no frame appears for
    // it.
    m.logbookId = entry(QVariant(QMetaType(QMetaType::QString)), "AB ~ CD");
    m.text = "Please confirm. ";
    auto e = ReadLinkedEntry(m);
    ASSERT_TRUE(e);
    EXPECT_EQ(e->presentedText, "Please confirm. Table by the window");
    // Only the part before the tilde counts, without the blank next to it.
    EXPECT_EQ(e->who(), "AB");
    // The first name keeps its inner blank and the joining blank follows it, hence two. Only the
    // outer ends are trimmed.
    EXPECT_EQ(e->guestName(), "Jo  Smith");
    EXPECT_TRUE(e->complete);

    // Empty but not NULL: the frame is shown around nothing, ahead of the note field.
    m.logbookId = entry("", "AB");
    m.text.clear();
    e = ReadLinkedEntry(m);
    EXPECT_EQ(e->presentedText, "Current Notes -> \r\n\r\n<-End Notes...\r\nTable by the window");
    EXPECT_EQ(e->who(), "AB");

    m.logbookId = 999999;
    // A link to an entry that does not exist gives no result, so callers have to test it before
    // use.
    EXPECT_FALSE(ReadLinkedEntry(m));
}

// The group's name is stored both in Other and inside each member's comma list. A rename has to
// change both in one transaction, or members would hold a group that no longer exists.
TEST_F(MessageQueueTest, AGroupRenameRewritesListsAndRowTogether) {
    EXPECT_EQ(InsertMsgGroup(" Doormen"), 0);
    // Blanks around a typed name are not kept.
    EXPECT_EQ(scalar("SELECT OtherValue FROM Other WHERE OtherType = 'MsgGroup'").toString(), "Doormen");
    const qint32 a = member("Gus", "G1", "Valet, Doormen, Bell Desk");
    const qint32 b = member("Hal", "H1", "Doormen Supervisors");
    // Two elements end in the same word, but only the second is the group. It matches in spite of
    // its small d, and takes the new spelling.
    const qint32 c = member("Ivy", "I1", "Night Doormen, doormen");
    const qint32 d = member("Jo", "J1", "Night Doormen");
    EXPECT_EQ(UpdateMsgGroup("Doormen", "Door Staff"), 0);
    auto groups = [&](qint32 id) { return scalar("SELECT MessageGroup FROM Concierge WHERE ConciergeID = ?", {id}).toString(); };
    EXPECT_EQ(groups(a), "Valet, Door Staff, Bell Desk");
    EXPECT_EQ(groups(b), "Doormen Supervisors");
    EXPECT_EQ(groups(c), "Night Doormen, Door Staff") << "whole names only";
    EXPECT_EQ(groups(d), "Night Doormen");
    EXPECT_EQ(scalar("SELECT OtherValue FROM Other WHERE OtherType = 'MsgGroup'").toString(), "Door Staff");

    // A failure undoes the lists too and keeps the group.
    execute("ALTER TABLE Other RENAME TO OtherGone");
    // The list in Concierge can be changed but the row in Other cannot, so a's unchanged list
    // shows that the whole rename was rolled back.
    EXPECT_NE(UpdateMsgGroup("Door Staff", "Porters"), 0);
    EXPECT_EQ(groups(a), "Valet, Door Staff, Bell Desk");
    // The table gets its name back so that the group's row can be looked up.
    execute("ALTER TABLE OtherGone RENAME TO Other");
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Other WHERE OtherValue = 'Door Staff'").toInt(), 1);
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_TRUE(ui->messages[0].text.contains("Occurred at:  UpdateMsgGroup of Module modDatabase"));
}

// Takes the three newer columns away to imitate an older table, then lets the upgrade put them
// back from the table list.
TEST_F(MessageQueueTest, AnOlderQueueGainsTheNewColumns) {
    // The index goes first, because SQLite refuses to drop a column that an index still uses.
    execute("DROP INDEX ix_msgtimer_sendkey");
    for (const char* column : {"ClaimedBy", "ClaimedAt", "SendKey"}) execute(QStringLiteral("ALTER TABLE MsgTimer DROP COLUMN %1").arg(column));
    UpgradeDatabase(*conn, DeskTableList());
    for (const char* column : {"ClaimedBy", "ClaimedAt", "SendKey"}) EXPECT_TRUE(conn->columnExists("MsgTimer", column)) << column;
}
