// The logbook's archive: moving old entries with their pieces and their panel block's place (one
// transaction each, an entry in both logbooks stopping the run), deleting old archived entries and
// the pieces left without an entry, and storing the note of an archived entry by the note rule.
#include "app/ErrorBoxes.h"
#include "logbook/LogbookArchive.h"
#include "logbook/LogbookSeed.h"
#include "support/DeskFixture.h"

#include <atomic>
#include <thread>

using namespace brv;

namespace {

// The entry columns the first purge test compares. The same list builds the SELECT on LogBook and
// the one on LogbookArch, so a name must exist in both tables, and a column left out here is not
// checked at all.
const QStringList kColumns{"LogID",       "ProfileID", "ContactID", "GroupID",   "GuestID",     "OpenTableID",
                           "LastName",    "FirstName", "RoomNumber", "EntryType", "Notified",    "ReferDate",
                           "ReferTime",   "ArrivalDate", "DepartureDate", "UpdatedDate", "EnteredBy", "Initials",
                           "EntryDate",   "EntryTime", "Complete",  "Cancelled", "Restricted",  "OnHold",
                           "Pending",     "NoteField", "EncCC",     "WebResID",  "WebDNP",      "DEBlockStart",
                           "DEBlockLength"};

} // namespace

// The helpers write and read the tables directly through conn, so a test's starting rows and its
// checks do not depend on the archive functions under test.
class LogbookArchiveTest : public test::DeskFixture {
protected:
    // A current entry; the values given stand in for the plain ones.
    qint32 entry(const QVariant& referDate, db::ColumnValues values = {}) {
        // A plain value is added only when the caller gave none for that column, so the insert
        // does not name a column twice. ReferDate is appended without such a check and must
        // therefore come through the first parameter, not through values.
        for (const auto& [column, value] : db::ColumnValues{{"LastName", "Guest"}, {"EntryType", "Dining"}}) {
            const bool given = std::any_of(values.begin(), values.end(), [&](const auto& v) { return v.first == column; });
            if (!given) values.push_back({column, value});
        }
        values.push_back({"ReferDate", referDate});
        return qint32(conn->insert("LogBook", "LogID", values));
    }
    // Sequence counts from 1 in list order, which is the order piecesOf reads back. No entry has
    // to exist for the id, so a test can also lay down pieces without one.
    void pieces(const QString& table, qint32 id, const QStringList& texts) {
        for (int i = 0; i < texts.size(); ++i)
            conn->insert(table, "LogTextID", {{"LogID", id}, {"Sequence", i + 1}, {"NoteField", texts[i]}});
    }
    // The table name is joined into the SQL because a placeholder can stand for a value but not
    // for a table. Pass fixed names only.
    QStringList piecesOf(const QString& table, qint32 id) {
        QStringList texts;
        for (const auto& row : conn->select("SELECT NoteField FROM " + table + " WHERE LogID = ? ORDER BY Sequence", {id}))
            texts << row.text("NoteField");
        return texts;
    }
    int count(const QString& sql, const db::Params& params = {}) { return scalar(sql, params).toInt(); }
    // Gives one id per row, not per entry: on a table of pieces, an entry with two pieces appears
    // twice.
    std::vector<qint32> idsOf(const QString& table) {
        std::vector<qint32> ids;
        for (const auto& row : conn->select("SELECT LogID FROM " + table + " ORDER BY LogID")) ids.push_back(row.int32("LogID"));
        return ids;
    }
    void message(qint32 id) { conn->insert("MsgTimer", "TimerID", {{"LogbookID", id}}); }
};

// The date itself is excluded: with 2026/02/01 as the limit, the entry of 2026/01/31 moves and the
// one of 2026/02/01 stays. An empty refer date counts as old and moves, while a NULL one stays.
TEST_F(LogbookArchiveTest, PurgeMovesTheEntriesBeforeTheDate) {
    // Apostrophes are put into many of the texts because the archive replaces them in some columns
    // and keeps them in others; the loop over kColumns tells the two kinds apart.
    const qint32 moved = entry("2026/01/31",
                               {{"LastName", "O'Neil"}, {"FirstName", "D'Arcy"}, {"RoomNumber", "1'A"}, {"EntryType", "Guest's Choice"},
                                {"Notified", "Mr's call"}, {"EnteredBy", "Bob O'Hara"}, {"Initials", "BO"},
                                {"NoteField", "It's fine"}, {"EncCC", "Zx9#encipheredCardText"}, {"WebResID", "W1"},
                                {"WebDNP", "D1"}, {"ProfileID", 5}, {"ContactID", 6}, {"GroupID", 7}, {"GuestID", "G'1"},
                                {"OpenTableID", "OT1"}, {"ReferTime", "10:15"}, {"ArrivalDate", "2026/01/30"},
                                {"DepartureDate", "2026/02/02"}, {"UpdatedDate", "2026/01/20"}, {"EntryDate", "2026/01/10"},
                                {"EntryTime", "08:00"}, {"Complete", true}, {"OnHold", true}, {"Restricted", true},
                                {"DEBlockStart", 0}, {"DEBlockLength", 9}});
    conn->execute("UPDATE LogBook SET Notified = NULL, WebDNP = NULL WHERE LogID = ?", {moved}); // missing texts
    const qint32 stays = entry("2026/02/01");
    const qint32 undated = entry("");
    // A null variant of string type stores NULL, unlike the empty string of the entry above.
    const qint32 noDate = entry(QVariant(QMetaType(QMetaType::QString)));
    pieces("LogText", moved, {"a'b", "c", "d"});
    pieces("LogText", stays, {"e"});
    message(moved);
    message(moved);
    message(stays);
    conn->insert("LogbookHistory", "LogbookHistoryID", {{"LogbookID", moved}, {"Reason", "Logbook Entry was updated."}});
    // Read before the purge, since the row is gone from LogBook afterwards and there would be
    // nothing left to compare the archived one with.
    const auto before = conn->selectOne("SELECT " + kColumns.join(", ") + " FROM LogBook WHERE LogID = ?", {moved});
    ASSERT_TRUE(before);

    EXPECT_EQ(PurgeLogBook(QDate(2026, 2, 1)), 0);
    EXPECT_TRUE(ui->messages.empty());
    EXPECT_EQ(idsOf("LogBook"), (std::vector<qint32>{stays, noDate}));
    EXPECT_EQ(idsOf("LogbookArch"), (std::vector<qint32>{moved, undated}));

    const auto after = conn->selectOne("SELECT " + kColumns.join(", ") + " FROM LogbookArch WHERE LogID = ?", {moved});
    ASSERT_TRUE(after);
    // In these four columns an apostrophe arrives as a backquote, so "1'A" becomes "1`A". The
    // others must arrive unchanged, such as "Bob O'Hara" in EnteredBy.
    const QStringList backquoted{"LastName", "FirstName", "RoomNumber", "NoteField"};
    for (const QString& column : kColumns) {
        QString expected = before->text(column);
        if (backquoted.contains(column)) expected.replace('\'', '`');
        EXPECT_EQ(after->text(column), expected) << column.toStdString();
        // Notified and WebDNP were set to NULL above, so this also demands that a missing text is
        // archived as a value and not as NULL.
        EXPECT_FALSE(after->isNull(column)) << column.toStdString();
    }
    EXPECT_EQ(after->text("LastName"), "O`Neil");
    EXPECT_EQ(after->text("EntryType"), "Guest's Choice");

    // The pieces get the same backquote as the note and keep their order.
    EXPECT_EQ(piecesOf("LogTextArch", moved), QStringList({"a`b", "c", "d"}));
    EXPECT_TRUE(piecesOf("LogText", moved).isEmpty());
    EXPECT_EQ(piecesOf("LogText", stays), QStringList{"e"});
    EXPECT_EQ(count("SELECT COUNT(*) FROM MsgTimer WHERE LogbookID = ?", {moved}), 0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM MsgTimer WHERE LogbookID = ?", {stays}), 1);
    // The history row is still found under the entry's id after the move, whereas both of its
    // MsgTimer rows are gone.
    EXPECT_EQ(count("SELECT COUNT(*) FROM LogbookHistory WHERE LogbookID = ?", {moved}), 1);
}

// The run works through the entries one by one: the first is archived for good before the second
// is found in both logbooks, and the third is not reached. The return value 3022 reports the stop.
TEST_F(LogbookArchiveTest, EntryInBothLogbooksStopsThePurge) {
    const qint32 first = entry("2026/01/01");
    const qint32 twice = entry("2026/01/02");
    const qint32 last = entry("2026/01/03");
    // The archived copy gets another last name, so the check further down can tell that the purge
    // did not overwrite it with the current entry.
    test::LogbookSeed(conn).archived(twice, {{"LastName", "Older copy"}});
    pieces("LogText", twice, {"kept"});
    message(twice);

    EXPECT_EQ(PurgeLogBook(QDate(2026, 2, 1)), 3022);
    const QString n = QString::number(twice);
    ASSERT_EQ(ui->messages.size(), 1u);
    // The whole text is compared, with the id in four places, so a change of wording in the purge
    // has to be made here as well.
    EXPECT_EQ(ui->messages[0].text,
              "The Logbook ID: " + n + " exists in both the Current and the Archive file.  Please launch The Brevane look "
              "at both entries (Current and Archive) for this LogbookID (" + n + ").\n\nIf they are the same entry, delete "
              "the CURRENT Logbook entry with the Logbook ID = " + n + " and restart the Purge.\n\nIf they are the NOT "
              "same entry, PRINT the CURRENT Logbook entry so you may ENTER it AGAIN, then DELETE the CURRENT Logbook Entry "
              "with the Logbook ID = " + n + " and restart the Purge.\n\nThank you.");
    EXPECT_EQ(ui->messages[0].buttons(), vb::vbOKOnly);
    // The entries before it moved; it and the rest stay whole in the current logbook.
    EXPECT_EQ(idsOf("LogBook"), (std::vector<qint32>{twice, last}));
    EXPECT_EQ(idsOf("LogbookArch"), (std::vector<qint32>{first, twice}));
    EXPECT_EQ(scalar("SELECT LastName FROM LogbookArch WHERE LogID = ?", {twice}).toString(), "Older copy");
    EXPECT_EQ(piecesOf("LogText", twice), QStringList{"kept"});
    EXPECT_TRUE(piecesOf("LogTextArch", twice).isEmpty());
    EXPECT_EQ(count("SELECT COUNT(*) FROM MsgTimer WHERE LogbookID = ?", {twice}), 1);
}

// By the time the missing table is hit, the earlier steps for this entry have been done. Finding
// the archive tables empty and the current ones full shows that those steps were rolled back
// together.
TEST_F(LogbookArchiveTest, FailureInsideAnEntryLeavesItWhole) {
    const qint32 id = entry("2026/01/01");
    pieces("LogText", id, {"piece"});
    execute("DROP TABLE MsgTimer"); // the entry's third step fails

    EXPECT_NE(PurgeLogBook(QDate(2026, 2, 1)), 0);
    ASSERT_EQ(ui->messages.size(), 1u);
    // Only the fixed middle of the message is checked; the error number and the description around
    // it are left open.
    EXPECT_TRUE(ui->messages[0].text.contains("\nOccurred at:  PurgeLogBook of Module modDatabase\nDescription:"));
    EXPECT_EQ(idsOf("LogBook"), std::vector<qint32>{id});
    EXPECT_TRUE(idsOf("LogbookArch").empty());
    EXPECT_TRUE(piecesOf("LogTextArch", id).isEmpty());
    EXPECT_EQ(piecesOf("LogText", id), QStringList{"piece"});
}

TEST_F(LogbookArchiveTest, TwoDesksArchivingTheSameEntriesAtOnceMoveEachOnce) {
    // Each round, two desks on connections of their own archive the same old entries at once,
    // then delete the archived entries of years ago: both finish, no entry is told to be in
    // both logbooks, and every entry is archived once with its pieces.
    constexpr int kRounds = 4, kEntries = 60;
    // The archive is not emptied between rounds, so the expected counts grow: 60 entries and 120
    // pieces after the first round, 240 and 480 after the fourth.
    int total = 0;
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE(round);
        for (int i = 0; i < kEntries; ++i) {
            // The day runs from 10 to 29, so it has two digits without padding and lies before the
            // limit of February 1. With 60 entries, three share each date.
            const qint32 id = entry("2026/01/" + QString::number(10 + i % 20), {{"LastName", "Guest " + QString::number(i)}});
            pieces("LogText", id, {"piece one", "piece two"});
            message(id);
        }
        // Rounds use the ids 90000 to 90003. The date lies before 2021, so these entries and their
        // pieces must be deleted again by the end of the round and are left out of total.
        test::LogbookSeed(conn).archived(90000 + round, {{"LastName", "Years ago"}, {"ReferDate", "2019/05/01"}});
        pieces("LogTextArch", 90000 + round, {"old piece"});
        total += kEntries;

        // Each desk counts itself in after its connection is open and then waits for the other, so
        // the time spent connecting does not pull the two runs apart.
        std::atomic<int> ready{0};
        // Each thread writes only to its own slot, and the slots are read after both joins, so no
        // lock is needed.
        ArchiveRun runs[2];
        QString failures[2];
        auto desk = [&](int d) {
            // An exception leaving a thread's function would end the whole program through
            // std::terminate, so its text is kept and checked after the joins.
            try {
                auto c = db::Connection::open(testDb->connectionString());
                ++ready;
                while (ready.load() < 2) std::this_thread::yield();
                runs[d] = ArchiveLogbookEntries(*c, QDate(2026, 2, 1));
                DeleteArchivedEntries(*c, QDate(2021, 1, 1));
            } catch (const std::exception& e) {
                failures[d] = QString::fromUtf8(e.what());
            }
        };
        std::thread first(desk, 0), second(desk, 1);
        first.join();
        second.join();
        for (int d = 0; d < 2; ++d) {
            EXPECT_EQ(failures[d], "") << d;
            EXPECT_EQ(runs[d].inBoth, 0) << d;
        }
        // How the entries split between the desks depends on timing, for example 35 and 25. Only
        // the sum is fixed, and it would exceed 60 if both desks counted the same entry as moved.
        EXPECT_EQ(runs[0].moved + runs[1].moved, kEntries);
        EXPECT_EQ(count("SELECT COUNT(*) FROM LogBook"), 0);
        EXPECT_EQ(count("SELECT COUNT(*) FROM LogbookArch"), total);
        EXPECT_EQ(count("SELECT COUNT(*) FROM LogTextArch"), 2 * total);
        EXPECT_EQ(count("SELECT COUNT(*) FROM LogText"), 0);
        EXPECT_EQ(count("SELECT COUNT(*) FROM MsgTimer"), 0);
    }
    EXPECT_TRUE(ui->messages.empty()) << ui->texts().join("|").toStdString();
}

// The limit is excluded here too: 501, dated the day before, goes with both its pieces, and 502,
// dated on the day, stays. The piece under 999 goes because no archived entry has that id.
TEST_F(LogbookArchiveTest, PurgeArchiveDeletesOldEntriesAndPiecesWithoutEntry) {
    auto archived = [&](qint32 id, const char* referDate, const char* entryDate) {
        test::LogbookSeed(conn).archived(id, {{"LastName", "Old"}, {"ReferDate", referDate}, {"EntryDate", entryDate}});
    };
    archived(501, "2020/12/31", "2020/12/01");
    archived(502, "2021/01/01", "");          // kept, and so are its pieces although its entry date is empty
    archived(503, "2021/06/01", "2021/05/01");
    pieces("LogTextArch", 501, {"a", "b"});
    pieces("LogTextArch", 502, {"c"});
    pieces("LogTextArch", 503, {"d"});
    pieces("LogTextArch", 999, {"left over"});
    // Older than the limit but in the current logbook, so it shows that the deletion keeps to the
    // archive tables.
    const qint32 current = entry("2019/01/01");
    pieces("LogText", current, {"current"});

    EXPECT_EQ(PurgeArchive(QDate(2021, 1, 1)), 0);
    EXPECT_TRUE(ui->messages.empty());
    EXPECT_EQ(idsOf("LogbookArch"), (std::vector<qint32>{502, 503}));
    EXPECT_EQ(idsOf("LogTextArch"), (std::vector<qint32>{502, 503}));
    EXPECT_EQ(piecesOf("LogText", current), QStringList{"current"});
    EXPECT_EQ(idsOf("LogBook"), std::vector<qint32>{current});
}

TEST_F(LogbookArchiveTest, ArchivedNoteIsStoredByTheNoteRule) {
    // A part holds up to 255 characters, with an apostrophe counting as two and a surrogate pair
    // as one. So 600 plain characters split into 255, 255 and 90. After 254 letters an apostrophe
    // would make 256 and moves to the next part; after 253 it makes exactly 255 and stays. Of 130
    // apostrophes, 127 count as 254 and the other 3 follow.
    const struct {
        const char* what;
        QString note;
        QString first;
        QStringList pieces;
    } cases[] = {
        {"600 characters", QString(600, 'n'), QString(255, 'n'), {QString(255, 'n'), QString(90, 'n')}},
        {"cut before a doubled apostrophe", QString(254, 'a') + "'" + QString(100, 'b'), QString(254, 'a'),
         {"'" + QString(100, 'b')}},
        {"cut after a doubled apostrophe", QString(253, 'a') + "'" + QString(100, 'b'), QString(253, 'a') + "'",
         {QString(100, 'b')}},
        {"apostrophes count twice", QString(130, '\''), QString(127, '\''), {QString(3, '\'')}},
        {"a character of two units counts once", QString(254, 'a') + QString::fromUtf8("😀") + "z",
         QString(254, 'a') + QString::fromUtf8("😀"), {"z"}},
        {"a character of two units stays whole", QString(255, 'a') + QString::fromUtf8("😀") + "z",
         QString(255, 'a'), {QString::fromUtf8("😀") + "z"}},
    };
    for (const auto& c : cases) {
        execute("DELETE FROM LogbookArch");
        execute("DELETE FROM LogTextArch");
        test::LogbookSeed(conn).archived(77, {{"NoteField", "old"}});
        // Three old pieces are more than any case produces, so a piece left over from the old note
        // would show up in the comparison.
        pieces("LogTextArch", 77, {"old 1", "old 2", "old 3"});
        EXPECT_EQ(UpdateArchiveText(77, c.note), 0) << c.what;
        EXPECT_EQ(scalar("SELECT NoteField FROM LogbookArch WHERE LogID = 77").toString(), c.first) << c.what;
        EXPECT_EQ(piecesOf("LogTextArch", 77), c.pieces) << c.what;
        // Checks the table of cases itself: the parts joined give the note back, so no character
        // is lost at a cut, and apostrophes stay apostrophes, unlike in the purge.
        EXPECT_EQ(c.first + c.pieces.join(""), c.note) << c.what;
    }

    // A note of one part leaves the pieces as they are.
    const QStringList kept = piecesOf("LogTextArch", 77);
    // Blanks at both ends are dropped before storing, while those inside the note, the apostrophes
    // and the bar are kept.
    EXPECT_EQ(UpdateArchiveText(77, "  Short 'note' | kept  "), 0);
    EXPECT_EQ(scalar("SELECT NoteField FROM LogbookArch WHERE LogID = 77").toString(), "Short 'note' | kept");
    EXPECT_EQ(piecesOf("LogTextArch", 77), kept);
    EXPECT_TRUE(ui->messages.empty());
}

TEST_F(LogbookArchiveTest, ArchivedNoteOfAnUnknownEntryIsRefused) {
    // A note of 300 characters needs a second part, so the last check can show that no piece was
    // stored for an entry that does not exist.
    EXPECT_EQ(UpdateArchiveText(4711, QString(300, 'n')), 3021);
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_EQ(ui->messages[0].text, kRecordGoneText);
    EXPECT_TRUE(piecesOf("LogTextArch", 4711).isEmpty());
}

TEST_F(LogbookArchiveTest, ANoteAddedAtAnotherDeskIsNeverOverwritten) {
    test::LogbookSeed(conn).archived(77, {{"NoteField", "History"}});
    qint32 here = 0, there = 0;  // two desks read the entry's stamp with it
    // Both desks start from stamp 0. This save moves the entry's stamp on and writes the new one
    // back into there, while here keeps the old value.
    ASSERT_TRUE(UpdateArchiveText(77, "History ~~~Post-Archive Note~~~ There", {}, there));
    // The stamp passed is now out of date, so the save is refused through the result, without a
    // message box. The stored note and the caller's stamp stay as they were.
    const db::SaveResult refused = UpdateArchiveText(77, "History ~~~Post-Archive Note~~~ Here", {}, here);
    EXPECT_TRUE(refused.changedElsewhere());
    EXPECT_EQ(here, 0);
    EXPECT_EQ(scalar("SELECT NoteField FROM LogbookArch WHERE LogID = 77").toString(), "History ~~~Post-Archive Note~~~ There");
    // The desk that saved goes on with its new stamp.
    EXPECT_TRUE(UpdateArchiveText(77, "History ~~~Post-Archive Note~~~ There ~~~Post-Archive Note~~~ Again", {}, there));
    EXPECT_TRUE(ui->messages.empty());
}
