// Logbook entries one at a time: storing, rewriting and loading with the note cut into its
// pieces, the card, the history reasons, saves that fail part-way, two workstations storing
// at once, deletion, the hand-over of web entries, the bulk-notify mark and the record dump.
#include "app/AppState.h"
#include "app/ErrorBoxes.h"
#include "app/UserState.h"
#include "contacts/ContactSeed.h"
#include "logbook/LogbookEntries.h"
#include "logbook/LogbookNotes.h"
#include "logbook/LogbookSeed.h"
#include "messaging/MessagingSeed.h"
#include "security/modCryption.h"
#include "support/DeskFixture.h"

#include <QSet>
#include <functional>
#include <atomic>
#include <thread>

using namespace brv;

namespace {

// Builds an unsaved entry for the tests to vary. Several fields carry an apostrophe, so an
// ordinary store also tests quoting. GroupID and the flags are not set here; the loads expect them
// to come back as 0 or as the save's arguments say.
LogbookEntry entry(const QString& note = QStringLiteral("Table for two")) {
    LogbookEntry e;
    e.GuestID = "G'77";
    e.FirstName = "Mary";
    e.LastName = "O'Brien";
    e.ProfileID = 12;
    e.ContactID = 5;
    e.EntryType = "Dining";
    e.Notified = "Called the guest's room";
    e.ReferDate = "2026/12/14";
    e.ReferTime = "19:30";
    e.ArrivalDate = "2026/12/10";
    e.DepartureDate = "2026/12/20";
    e.RoomNumber = "4'12";
    e.NoteText = note;
    e.MsgNotes = "Ask about the guest's allergy";
    e.OpenTableID = "0";
    return e;
}

} // namespace

// Gives the tests a signed-in user, two categories and helpers that read the tables with plain
// SQL. What a save wrote is thus checked apart from GetTheLogEntry and GetTheLogText, which are
// under test themselves.
class LogbookEntriesTest : public test::DeskFixture {
protected:
    // The base set-up comes first because the category seed below writes through the connection
    // that the base class provides.
    void SetUp() override {
        DeskFixture::SetUp();
        App().User.CurrentConciergeID = 3;
        // This name and the initials below come back as EnteredBy and Initials of stored rows. The
        // apostrophe sends a quote through the author column too.
        App().User.CurrentConcierge = "Ann O'Neil";
        App().User.CurrentInitials = "AO";
        test::LogbookSeed seed(conn);
        seed.category("Dining");
        // Entries stored under this category are expected with Restricted 1, those under Dining
        // with 0.
        seed.category("VIP Arrival", {{"Restricted", 1}});
    }

    void noCreditCards(bool on) { setOption(opt::NoCreditCards, on); }
    void enhancedEncryption(bool on) { setOption(opt::EnhancedEncryption, on); }

    // Stores an entry that is expected to succeed. The four flags of InsertLogBook are, in order,
    // complete, cancelled, pending and on hold. The entry goes in by reference because the save
    // writes back into it, for example LogID and EncCC. A failure is recorded with the box texts
    // and gives 0, and the test runs on, since a fatal ASSERT cannot stand in a function that
    // returns a value.
    qint32 store(LogbookEntry& e, bool cancelled = false) {
        const auto id = InsertLogBook(e, false, cancelled, false, false, App().User);
        EXPECT_TRUE(id.has_value()) << ui->texts().join(" | ").toStdString();
        return id.value_or(0);
    }
    // The table name is joined into the text because SQL cannot bind a name as a parameter; the
    // same holds for the column name in the next helper.
    int count(const QString& table) { return scalar("SELECT COUNT(*) FROM " + table).toInt(); }
    QString column(qint32 id, const QString& name) {
        return scalar("SELECT " + name + " FROM LogBook WHERE LogID = ?", {id}).toString();
    }
    // Gives the part of a note that overflowed into text rows, in Sequence order. The start of an
    // entry's note is not among them, as it stands in LogBook.NoteField; a note that fits there
    // gives an empty list.
    QStringList pieces(qint32 id, const QString& table = "LogText") {
        QStringList out;
        for (const auto& row : conn->select("SELECT NoteField FROM " + table + " WHERE LogID = ? ORDER BY Sequence", {id}))
            out << row.text("NoteField");
        return out;
    }
    QList<int> sequences(qint32 id) {
        QList<int> out;
        for (const auto& row : conn->select("SELECT Sequence FROM LogText WHERE LogID = ? ORDER BY Sequence", {id}))
            out << row.int32("Sequence");
        return out;
    }
    // Ordered by the row's ID and not by LogDateTime, which goes down to the minute only, so that
    // several saves in one test would tie.
    QStringList reasons(qint32 id) {
        QStringList out;
        for (const auto& row : conn->select("SELECT Reason FROM LogbookHistory WHERE LogbookID = ? ORDER BY LogbookHistoryID", {id}))
            out << row.text("Reason");
        return out;
    }
    // Makes every insert into (or delete from) the table fail from then on, optionally only
    // for rows matching a condition on NEW or OLD.
    void refuse(const QString& table, const QString& action = "INSERT", const QString& when = {}) {
        // The name follows from table and action alone, for example refuse_logtext_insert. Tests
        // drop the trigger by that name, and must do so before they refuse the same action on the
        // same table with another condition.
        const QString name = "refuse_" + table.toLower() + "_" + action.toLower();
        if (test::TestDb::engine() == db::Engine::SQLite) {
            // RAISE(ABORT) undoes the failing statement but leaves the surrounding transaction
            // open, so it is the code under test that has to roll back the earlier statements.
            execute(QStringLiteral("CREATE TRIGGER %1 BEFORE %2 ON %3 %4 BEGIN SELECT RAISE(ABORT, 'refused'); END")
                        .arg(name, action, table, when.isEmpty() ? QString() : "WHEN " + when));
        } else {
            // PostgreSQL triggers call a function instead of holding a body. OR REPLACE lets a
            // test refuse several tables, all sharing this one function.
            execute("CREATE OR REPLACE FUNCTION refuse_row() RETURNS trigger LANGUAGE plpgsql AS "
                    "$$ BEGIN RAISE EXCEPTION 'refused'; END $$");
            // PostgreSQL requires parentheses around the WHEN condition, which SQLite does not
            // need.
            execute(QStringLiteral("CREATE TRIGGER %1 BEFORE %2 ON %3 FOR EACH ROW %4 EXECUTE FUNCTION refuse_row()")
                        .arg(name, action, table, when.isEmpty() ? QString() : "WHEN (" + when + ")"));
        }
    }
};

TEST_F(LogbookEntriesTest, ANewEntryIsStoredByTheUserNowAndLoadsBackWhole) {
    LogbookEntry e = entry();
    // Switched from Dining so that the Restricted flag has to come from the category; nothing in
    // the entry itself sets it.
    e.EntryType = "VIP Arrival";
    const auto id = InsertLogBook(e, true, false, true, false, App().User);
    ASSERT_TRUE(id);
    EXPECT_GT(*id, 0);
    EXPECT_EQ(e.LogID, *id);
    EXPECT_TRUE(ui->messages.empty());

    // The raw row is checked before the load, so that an error in writing and one in reading
    // cannot hide each other.
    const auto row = *conn->selectOne("SELECT * FROM LogBook WHERE LogID = ?", {*id});
    EXPECT_EQ(row.text("EnteredBy"), "Ann O'Neil");
    EXPECT_EQ(row.text("Initials"), "AO");
    // The date and the time of 09:30 are those of the fixture's clock, not of the machine.
    EXPECT_EQ(row.text("EntryDate"), "2026/12/13");
    EXPECT_EQ(row.text("UpdatedDate"), "2026/12/13");
    EXPECT_EQ(row.text("EntryTime"), "09:30");
    EXPECT_EQ(row.int32("Restricted"), 1) << "the category's flag";
    EXPECT_EQ(row.int32("Complete"), 1);
    EXPECT_EQ(row.int32("Pending"), 1);
    EXPECT_EQ(row.int32("Cancelled"), 0);
    EXPECT_EQ(row.int32("OnHold"), 0);
    // Apostrophes anywhere are stored as one, also where the old statement left them unescaped.
    EXPECT_EQ(row.text("GuestID"), "G'77");
    EXPECT_EQ(row.text("LastName"), "O'Brien");
    EXPECT_EQ(row.text("RoomNumber"), "4'12");
    EXPECT_EQ(row.text("Notified"), "Called the guest's room");
    EXPECT_EQ(row.text("MsgNotes"), "Ask about the guest's allergy");
    EXPECT_EQ(row.text("EncCC"), "");

    const auto loaded = GetTheLogEntry(*id, "Current");
    ASSERT_TRUE(loaded);
    const LogbookEntry& l = *loaded;
    EXPECT_EQ(l.LogID, *id);
    EXPECT_EQ(l.GuestID, e.GuestID);
    EXPECT_EQ(l.FirstName, "Mary");
    EXPECT_EQ(l.LastName, "O'Brien");
    EXPECT_EQ(l.ProfileID, 12);
    // entry() leaves the group unset, and an unset group reads back as 0.
    EXPECT_EQ(l.GroupID, 0);
    EXPECT_EQ(l.ContactID, 5);
    EXPECT_EQ(l.EntryType, "VIP Arrival");
    EXPECT_EQ(l.Notified, e.Notified);
    EXPECT_EQ(l.ReferDate, "2026/12/14");
    EXPECT_EQ(l.ReferTime, "19:30");
    EXPECT_EQ(l.ArrivalDate, "2026/12/10");
    EXPECT_EQ(l.DepartureDate, "2026/12/20");
    EXPECT_EQ(l.RoomNumber, "4'12");
    EXPECT_EQ(l.EnteredBy, "Ann O'Neil");
    EXPECT_EQ(l.EntryTime, "09:30");
    EXPECT_TRUE(l.Restricted);
    EXPECT_TRUE(l.Complete && l.Pending && !l.Cancelled && !l.OnHold);
    EXPECT_EQ(l.NoteText, "Table for two");
    EXPECT_EQ(l.MsgNotes, e.MsgNotes);
    EXPECT_EQ(l.OpenTableID, "0");

    // One above the ID just given out, so no row can carry it yet. A missing entry gives an empty
    // result without a box.
    EXPECT_FALSE(GetTheLogEntry(*id + 1, "Current")) << "no such entry";
    EXPECT_FALSE(GetTheLogEntry(*id, "Archive")) << "not archived";
    EXPECT_TRUE(ui->messages.empty());
}

// Each case is stored, read raw, loaded, and then saved again. The first 255 counted characters go
// to LogBook.NoteField and the rest to LogText rows of at most 255 each.
TEST_F(LogbookEntriesTest, NotesAreCutIntoTheirPiecesAndReadBackUnchanged) {
    const QString a254(254, 'a'), x255(255, 'x');
    // One character outside the basic plane, which QString holds as two units. Cutting between
    // them would leave half a character in each of two rows.
    const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80");
    // An apostrophe counts as two towards the limit of 255. After 254 letters it would make 256,
    // so it starts the next row; after 253 it makes exactly 255 and stays. With apostrophes alone,
    // 127 of them count 254 and a further one would pass the limit, so 200 are cut into 127 and
    // 73.
    const struct {
        const char* what;
        QString note;
        // A short note loses its outer blanks, and one of 300 blanks becomes empty. A long note
        // keeps them: 3 blanks and 252 letters fill the first piece, and 48 letters with 2 blanks
        // follow.
        QString first;          // NoteField as stored
        // Line ends count like other characters: the opening with its breaks is 7 long, so 248 of
        // the 255 letters fit behind it and 7 go to a row.
        QStringList rows;       // the text rows
        // Differs from the input only where trimming applies; otherwise the joined pieces must
        // give the note back exactly.
        QString readBack;       // what a load gives
    } cases[] = {
        {"255 characters fit", x255, x255, {}, x255},
        {"256 leave one", x255 + "y", x255, {"y"}, x255 + "y"},
        {"511 give 255 and 1", x255 + x255 + "z", x255, {x255, "z"}, x255 + x255 + "z"},
        {"an apostrophe counts twice and is not parted from its pair", a254 + "'bc", a254, {"'bc"}, a254 + "'bc"},
        {"a pair that just fits stays", QString(253, 'a') + "'" + "bc", QString(253, 'a') + "'", {"bc"},
         QString(253, 'a') + "'bc"},
        {"apostrophes only", QString(200, '\''), QString(127, '\''), {QString(73, '\'')}, QString(200, '\'')},
        {"a blank note", "", "", {}, ""},
        {"blanks only, however many", QString(300, ' '), "", {}, ""},
        {"a short note is trimmed", "   Late checkout  ", "Late checkout", {}, "Late checkout"},
        {"a long note keeps its blanks", "   " + QString(300, 'x') + "  ", "   " + QString(252, 'x'),
         {QString(48, 'x') + "  "}, "   " + QString(300, 'x') + "  "},
        {"line ends stay as they are", "a\r\nb\nc\r" + x255, "a\r\nb\nc\r" + QString(248, 'x'), {"xxxxxxx"},
         "a\r\nb\nc\r" + x255},
        {"a character of two units counts once", a254 + emoji + "b", a254 + emoji, {"b"}, a254 + emoji + "b"},
        {"a character of two units is not split", a254 + "b" + emoji + "c", a254 + "b", {emoji + "c"},
         a254 + "b" + emoji + "c"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        LogbookEntry e = entry(c.note);
        const qint32 id = store(e);
        EXPECT_EQ(column(id, "NoteField"), c.first);
        EXPECT_EQ(pieces(id), c.rows);
        // Sequence numbers run from 1 without gaps. A note that fits in NoteField expects an empty
        // list.
        QList<int> numbers;
        for (int n = 1; n <= c.rows.size(); ++n) numbers << n;
        EXPECT_EQ(sequences(id), numbers);
        EXPECT_EQ(GetTheLogEntry(id, "Current")->NoteText, c.readBack);
        // GetTheLogText returns the text rows alone, so it has to be joined to NoteField to give
        // the whole note.
        EXPECT_EQ(column(id, "NoteField") + GetTheLogText(id, "Current"), c.readBack);

        // A rewrite with the same note stores the same pieces, once.
        ASSERT_TRUE(UpdateLogBook(e, false, false, false, false, App().User));
        EXPECT_EQ(column(id, "NoteField"), c.first);
        // Pieces added to the old ones instead of replacing them would show here as doubled rows.
        EXPECT_EQ(pieces(id), c.rows);
    }
    EXPECT_TRUE(ui->messages.empty());
}

TEST_F(LogbookEntriesTest, ARewriteStoresThePageAndOneHistoryRowAndReplacesTheTextRows) {
    // 600 characters are cut into 255 for NoteField and rows of 255 and 90, hence the two text
    // rows that the rewrite must remove.
    LogbookEntry e = entry(QString(600, 'n'));
    const qint32 id = store(e);
    ASSERT_EQ(pieces(id).size(), 2);
    e.EnteredBy = "Someone Else"; // the author is never rewritten
    e.FirstName = "Maria";
    e.EntryType = "VIP Arrival";  // a category change keeps the flag the entry was made with
    // Ten characters more than are kept. This field is shortened without complaint, whereas a last
    // name that is too long makes the save fail.
    e.Notified = QString(60, 'N');
    e.NoteText = "Shorter now";
    e.ProfileID = 0;
    e.GroupID = 9;
    // One day and five minutes after 2026/12/13 09:30, so the update and its history row should
    // read 2026/12/14 09:35.
    Clock::advance(24 * 3600 + 5 * 60);
    // With other initials than at the store, the test can tell the author's initials in the entry
    // (AO) from those of the person saving in the history (BK).
    App().User.CurrentInitials = "BK";

    ASSERT_TRUE(UpdateLogBook(e, true, false, false, true, App().User));
    EXPECT_EQ(e.Notified, QString(50, 'N')) << "the box shows what was kept";
    EXPECT_EQ(e.UpdatedDate, "2026/12/14");
    const auto row = *conn->selectOne("SELECT * FROM LogBook WHERE LogID = ?", {id});
    EXPECT_EQ(row.text("FirstName"), "Maria");
    EXPECT_EQ(row.text("EntryType"), "VIP Arrival");
    // Still 0 although the new category is a restricted one: a rewrite does not look the flag up
    // again.
    EXPECT_EQ(row.int32("Restricted"), 0);
    EXPECT_EQ(row.text("Notified"), QString(50, 'N'));
    EXPECT_EQ(row.text("UpdatedDate"), "2026/12/14");
    EXPECT_EQ(row.text("EntryDate"), "2026/12/13");
    EXPECT_EQ(row.text("EnteredBy"), "Ann O'Neil");
    EXPECT_EQ(row.text("Initials"), "AO");
    // Zero is written over the earlier 12, so a link can be taken off an entry by a rewrite.
    EXPECT_EQ(row.int32("ProfileID"), 0);
    EXPECT_EQ(row.int32("GroupID"), 9);
    EXPECT_EQ(row.int32("Complete"), 1);
    EXPECT_EQ(row.int32("OnHold"), 1);
    EXPECT_EQ(row.text("NoteField"), "Shorter now");
    EXPECT_TRUE(pieces(id).isEmpty()) << "a note below 256 characters has no text rows";

    const auto history = *conn->selectOne("SELECT * FROM LogbookHistory WHERE LogbookID = ?", {id});
    EXPECT_EQ(history.text("Initials"), "BK");
    EXPECT_EQ(history.text("LogDateTime"), "2026/12/14 09:35");
    EXPECT_EQ(history.text("Reason"), kReasonUpdated);
    // One row in the whole table also proves that the first store wrote no history of its own.
    EXPECT_EQ(count("LogbookHistory"), 1);
}

TEST_F(LogbookEntriesTest, EachSaveRecordsWhetherItCancelledOrReinstatedTheEntry) {
    LogbookEntry e = entry();
    const qint32 id = store(e);
    // The reason depends on the change and not on the flag alone. Going from false to true
    // cancels, from true to false reinstates, and an unchanged flag counts as an update.
    const struct {
        bool cancelled;
        QString reason;
    } saves[] = {
        {false, kReasonUpdated},    // a save without any change still leaves a row
        {true, kReasonCancelled},
        {true, kReasonUpdated},     // the same window saved again
        {false, kReasonReinstated},
        {false, kReasonUpdated},
    };
    QStringList expected;
    for (const auto& s : saves) {
        ASSERT_TRUE(UpdateLogBook(e, false, s.cancelled, false, false, App().User));
        // The save writes the flag back into the entry, so the next pass starts from the state
        // just stored.
        EXPECT_EQ(e.Cancelled, s.cancelled);
        expected << s.reason;
    }
    EXPECT_EQ(reasons(id), expected);

    // An entry stored cancelled is cancelled already at its first rewrite.
    LogbookEntry stored = entry();
    // Storing an entry as cancelled writes no history row. The list below therefore holds the
    // rewrite's reason alone.
    const qint32 cancelledId = store(stored, true);
    ASSERT_TRUE(UpdateLogBook(stored, false, true, false, false, App().User));
    EXPECT_EQ(reasons(cancelledId), QStringList{kReasonUpdated});
}

TEST_F(LogbookEntriesTest, ATypedCardIsEncipheredUnderTheEntrysOwnIDAndOnlyOnce) {
    // Enhanced encryption needs a pass phrase; without one, saving a card fails.
    App().EnhancedPassPhrase = "Phrase-for-tests";
    enhancedEncryption(true);
    LogbookEntry e = entry();
    e.NewCardNumber = "4111-1111-1111-1111";
    const qint32 id = store(e);
    const QString stored = column(id, "EncCC");
    // G2 marks a card enciphered with enhanced encryption on; with the option off the marker is
    // G1.
    EXPECT_TRUE(stored.startsWith("G2")) << stored.toStdString();
    EXPECT_EQ(e.EncCC, stored);
    // The typed number is emptied once it is enciphered, so it is not left in the entry in the
    // clear and the next save has no new card to treat.
    EXPECT_TRUE(e.NewCardNumber.isEmpty());
    // Deciphering takes the entry's ID as well, so the card can be enciphered only when the new
    // row's ID is known. The fallback "?" turns a failed deciphering into an ordinary mismatch.
    EXPECT_EQ(DecryptCC(stored, id).value_or("?"), "4111111111111111") << "without its dashes, under the new ID";
    EXPECT_EQ(GetTheLogEntry(id, "Current")->EncCC, stored);

    // A later save keeps the enciphered card as it is.
    ASSERT_TRUE(UpdateLogBook(e, false, false, false, false, App().User));
    // Enciphering again would change the text. Equality shows that a value which already carries a
    // marker passes through untouched.
    EXPECT_EQ(column(id, "EncCC"), stored);

    // A new card on a rewrite, and a card some other writer left in the clear, are enciphered.
    e.NewCardNumber = "5500-0055-5555-5559";
    ASSERT_TRUE(UpdateLogBook(e, false, false, false, false, App().User));
    EXPECT_EQ(DecryptCC(column(id, "EncCC"), id).value_or("?"), "5500005555555559");
    execute("UPDATE LogBook SET EncCC = '378282246310005' WHERE LogID = ?", {id});
    // Loaded afresh because e still holds the enciphered card from its own save; saving e would
    // not put the clear number through the rewrite.
    auto plain = *GetTheLogEntry(id, "Current");
    ASSERT_TRUE(UpdateLogBook(plain, false, false, false, false, App().User));
    EXPECT_TRUE(column(id, "EncCC").startsWith("G2"));
    EXPECT_EQ(DecryptCC(column(id, "EncCC"), id).value_or("?"), "378282246310005");

    // Anything that is not a number is no card.
    LogbookEntry other = entry();
    other.NewCardNumber = "see front desk";
    const qint32 otherId = store(other);
    // The text is dropped without a box, and the rest of the entry is stored as usual.
    EXPECT_EQ(column(otherId, "EncCC"), "");
    EXPECT_TRUE(ui->messages.empty());
}

TEST_F(LogbookEntriesTest, WithNoCreditCardsNoCardIsStoredAndAStoredOneIsEmptied) {
    LogbookEntry e = entry();
    e.NewCardNumber = "4111111111111111";
    const qint32 id = store(e);
    // Makes sure a card is really there; otherwise the emptying checked further down would prove
    // nothing.
    ASSERT_FALSE(column(id, "EncCC").isEmpty());

    noCreditCards(true);
    LogbookEntry fresh = entry();
    fresh.NewCardNumber = "4111-1111-1111-1111";
    const qint32 freshId = store(fresh);
    EXPECT_EQ(column(freshId, "EncCC"), "");
    // The entry in memory is cleared along with the row, so a later save cannot bring the card
    // back.
    EXPECT_TRUE(fresh.EncCC.isEmpty() && fresh.NewCardNumber.isEmpty());

    // The entry still carries its enciphered card here. The option outweighs it, and a plain save
    // without a new card empties the column.
    ASSERT_TRUE(UpdateLogBook(e, false, false, false, false, App().User));
    EXPECT_EQ(column(id, "EncCC"), "");
    EXPECT_TRUE(e.EncCC.isEmpty());
}

// A full store (a long note and a card) reads the two card options inside its own insert; the
// card it keeps is the one the options ask for however they are stored, and reads back. On
// PostgreSQL it is one statement unless the card must be enciphered under the entry's own ID.
TEST_F(LogbookEntriesTest, AFullStoreKeepsTheCardTheCardOptionsAskForAndItReadsBack) {
    // Set for all the cases, as the one with enhanced encryption would otherwise fail for want of
    // a phrase.
    App().EnhancedPassPhrase = "Phrase-for-tests";
    const bool sqlite = test::TestDb::engine() == db::Engine::SQLite;
    struct Case {
        const char* what;
        // An empty QVariant stores a null, which counts as off. Both 1 and -1 count as on.
        QVariant noCards, enhanced;
        const char* marker; // "" for no card
        bool sqliteOnly;    // a text stands in an option's number column only on SQLite
        // False for enhanced encryption, because the cipher needs an ID that the insert has yet to
        // give out.
        bool oneStatement;  // on PostgreSQL
    };
    // When both options are on, the ban on cards wins and nothing is enciphered. The word False
    // counts as off even with blanks around it.
    const Case cases[] = {
        {"both options off", 0, 0, "G1", false, true},
        {"both options empty", QVariant(), QVariant(), "G1", false, true},
        {"no cards (a VB True)", -1, 0, "", false, true},
        {"no cards with enhanced encryption", 1, -1, "", false, true},
        {"enhanced encryption", 0, -1, "G2", false, false},
        {"both off as the words the desk once stored", "False", " false ", "G1", true, false},
        {"no cards as a word", "True", 0, "", true, false},
    };
    // 600 characters with an apostrophe in the first piece. That piece takes 200 letters, the
    // apostrophe counted as 2, and 53 more letters, which makes 255. The 346 left over give rows
    // of 255 and 91.
    const QString note = QString(200, 'a') + "'" + QString(399, 'b');
    for (const Case& c : cases) {
        if (c.sqliteOnly && !sqlite) continue;
        SCOPED_TRACE(c.what);
        storeOption(opt::NoCreditCards, c.noCards);
        storeOption(opt::EnhancedEncryption, c.enhanced);
        LogbookEntry e = entry(note);
        e.NewCardNumber = "4111-1111-1111-1111";
        const qint32 id = store(e);
        // Checked straight after the store, before another statement can take the place of the
        // last one. On SQLite the answer is expected to be no in every case.
        EXPECT_EQ(App().MainConnection->lastSql().startsWith("WITH"), !sqlite && c.oneStatement)
            << App().MainConnection->lastSql().toStdString();
        const QString stored = column(id, "EncCC");
        EXPECT_EQ(e.EncCC, stored);
        // An empty marker matches any text, so the cases without a card need the separate
        // comparison with an empty string below.
        EXPECT_TRUE(stored.startsWith(c.marker)) << stored.toStdString();
        if (*c.marker) EXPECT_EQ(DecryptCC(stored, id).value_or("?"), "4111111111111111");
        else EXPECT_EQ(stored, "");
        const auto loaded = GetTheLogEntry(id, "Current");
        ASSERT_TRUE(loaded);
        EXPECT_EQ(loaded->EncCC, stored);
        EXPECT_EQ(loaded->NoteText, note);
        EXPECT_EQ(pieces(id).size(), 2);
    }
    EXPECT_TRUE(ui->messages.empty());
}

TEST_F(LogbookEntriesTest, ASaveThatFailsPartWayLeavesNothingAndSaysSo) {
    // The card cannot be enciphered: the entry is not stored at all.
    enhancedEncryption(true);
    // Enhanced encryption without a phrase is the state in which a card cannot be enciphered.
    App().EnhancedPassPhrase.clear();
    LogbookEntry e = entry(QString(600, 'c'));
    e.NewCardNumber = "4111111111111111";
    EXPECT_FALSE(InsertLogBook(e, false, false, false, false, App().User));
    EXPECT_EQ(e.LogID, 0);
    EXPECT_EQ(e.NewCardNumber, "4111111111111111") << "the entry is left as it was";
    EXPECT_EQ(count("LogBook"), 0);
    EXPECT_EQ(count("LogText"), 0);
    // Two boxes: the first from the enciphering, the second from the procedure that gave up
    // because of it.
    ASSERT_EQ(ui->messages.size(), 2u);
    EXPECT_EQ(ui->messages[0].text, "Encryption Failed");
    EXPECT_TRUE(ui->messages[1].text.startsWith("Error: 5\nOccurred at:  InsertLogBook of Module modDatabase\n"
                                                 "Description:"))
        << ui->messages[1].text.toStdString();
    // With the option off, the card still held in the entry can be enciphered without a phrase, so
    // the later steps fail for their own reasons alone.
    enhancedEncryption(false);
    ui->messages.clear();

    // A text too long for its column is refused before anything is stored, also where the
    // row and its text rows go in one statement (PostgreSQL), which the engine would take.
    e.LastName = QString(51, 'L');
    // Cut into 255 for NoteField and rows of 255, 255 and 35. The note is kept for the later step
    // that refuses the second text row.
    e.NoteText = QString(800, 'd');
    EXPECT_FALSE(InsertLogBook(e, false, false, false, false, App().User));
    EXPECT_EQ(count("LogBook"), 0);
    EXPECT_EQ(count("LogText"), 0);
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_EQ(ui->messages[0].text, TooLongFieldText("last name", 51, 50));
    e.LastName = "O'Brien";
    ui->messages.clear();

    // The second text row is refused: the row, its card and the first text row go too (on
    // PostgreSQL the one statement that holds them all fails first, then the usual way).
    refuse("LogText", "INSERT", "NEW.Sequence = 2");
    EXPECT_FALSE(InsertLogBook(e, false, false, false, false, App().User));
    EXPECT_EQ(count("LogBook"), 0);
    EXPECT_EQ(count("LogText"), 0);
    // A single box even on PostgreSQL, where two attempts fail: the first one passes without a
    // message.
    ASSERT_EQ(ui->messages.size(), 1u);
    // The box names the procedure whose statement failed: the writer of the text rows.
    EXPECT_TRUE(ui->messages[0].text.contains("\nOccurred at:  InsertLogText of Module modDatabase\n"))
        << ui->messages[0].text.toStdString();
    ui->messages.clear();
    // So does a rewrite whose text rows fail.
    {
        // PostgreSQL names triggers per table and needs the ON part to drop one; SQLite takes the
        // name alone.
        auto dropTrigger = [this] {
            execute("DROP TRIGGER refuse_logtext_insert" +
                    QString(test::TestDb::engine() == db::Engine::SQLite ? "" : " ON LogText"));
        };
        dropTrigger();
        e.NoteText = "Short";
        e.NewCardNumber.clear();
        const qint32 shortOne = store(e);
        refuse("LogText", "INSERT", "NEW.Sequence = 1");
        // A copy, so that e keeps matching what the table should still hold after the failure.
        LogbookEntry longer = e;
        // 255 characters go to NoteField and 45 to text row 1, the very row that is refused.
        longer.NoteText = QString(300, 'r');
        EXPECT_FALSE(UpdateLogBook(longer, false, false, false, false, App().User));
        EXPECT_EQ(column(shortOne, "NoteField"), "Short");
        ASSERT_EQ(ui->messages.size(), 1u);
        EXPECT_TRUE(ui->messages[0].text.contains("\nOccurred at:  InsertLogText of Module modDatabase\n"));
        ui->messages.clear();
        dropTrigger();
        // Empties the table and takes the ID off the entry, so that e can be stored as a new one
        // further down.
        execute("DELETE FROM LogBook");
        e.LogID = 0;
    }

    // A rewrite whose history row is refused keeps the entry as it was.
    e.NoteText = QString(300, 'e');
    e.NewCardNumber.clear();
    const qint32 id = store(e);
    // Refuses the history row, which belongs to the same save as the rewrite; its failure has to
    // take back the name, note, card and flags together.
    refuse("LogbookHistory");
    LogbookEntry changed = e;
    changed.FirstName = "Changed";
    changed.NoteText = QString(700, 'f');
    changed.NewCardNumber = "4111111111111111";
    EXPECT_FALSE(UpdateLogBook(changed, true, true, false, false, App().User));
    EXPECT_EQ(changed.FirstName, "Changed");
    // The save was asked to cancel the entry. The flag reaches the object only with a save that
    // succeeds.
    EXPECT_FALSE(changed.Cancelled) << "the entry is left as it was";
    EXPECT_EQ(column(id, "FirstName"), "Mary");
    EXPECT_EQ(column(id, "EncCC"), "");
    EXPECT_EQ(column(id, "Cancelled").toInt(), 0);
    // The 700 new characters would have replaced both NoteField and the text row, so the joined
    // text shows that both were restored.
    EXPECT_EQ(column(id, "NoteField") + GetTheLogText(id, "Current"), QString(300, 'e'));
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_TRUE(ui->messages[0].text.contains("UpdateLogBook of Module modDatabase"));
    ui->messages.clear();

    // A rewrite of an entry that is gone fails, and says so in plain words.
    execute("DROP TRIGGER refuse_logbookhistory_insert" +
            QString(test::TestDb::engine() == db::Engine::SQLite ? "" : " ON LogbookHistory"));
    execute("DELETE FROM LogBook WHERE LogID = ?", {id});
    EXPECT_FALSE(UpdateLogBook(e, false, false, false, false, App().User));
    // No history row may remain for a save that found no entry to rewrite.
    EXPECT_EQ(count("LogbookHistory"), 0);
    EXPECT_EQ(count("LogBook"), 0);
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_EQ(ui->messages[0].text, kRecordGoneText);
}

// A plain entry is one statement of its own; inside a caller's save it keeps a level of its
// own, so that its failure leaves the caller's other rows alone.
TEST_F(LogbookEntriesTest, AStoreTakesItsCategorysFlagAndInsideACallersSaveFailsAlone) {
    LogbookEntry nowhere = entry();
    nowhere.EntryType = "No such category";
    // An unknown category does not stop the store; the flag is then 0.
    EXPECT_EQ(column(store(nowhere), "Restricted").toInt(), 0);
    LogbookEntry vip = entry();
    vip.EntryType = "vip arrival";
    const qint32 vipId = store(vip);
    EXPECT_EQ(column(vipId, "Restricted").toInt(), 1) << "the category is found in any letter case";
    // The flag found in the category is also written back into the entry.
    EXPECT_TRUE(vip.Restricted);

    // From here on inserts into LogBook fail; the two entries stored above are not touched by the
    // trigger.
    refuse("LogBook");
    // In PostgreSQL a failed statement makes the whole transaction unusable until it is rolled
    // back to a savepoint. Without a level of its own, the refused insert would take the caller's
    // history row down with it.
    db::inTransaction(*conn, [&] {
        execute("INSERT INTO LogbookHistory (LogbookID, Initials, LogDateTime, Reason) VALUES (?, ?, ?, ?)",
                {vipId, "AO", "2026/12/13 09:30", "the caller's own row"});
        LogbookEntry refused = entry();
        // This form takes the caller's connection and so joins the open transaction. It reports
        // failure by an empty result, which lets the caller go on and commit.
        EXPECT_FALSE(InsertLogBook(*conn, refused, false, false, false, false, App().User));
        EXPECT_EQ(refused.LogID, 0);
    });
    EXPECT_EQ(reasons(vipId), QStringList{"the caller's own row"});
    EXPECT_EQ(count("LogBook"), 2);
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_TRUE(ui->messages[0].text.contains("InsertLogBook of Module modDatabase"));
}

TEST_F(LogbookEntriesTest, TwoWorkstationsStoringAtOnceEachGetTheirOwnEntries) {
    // One user on two workstations, same category, same minute: the old read-back of the
    // highest ID could mix these up.
    constexpr int perWorkstation = 20;
    // Each thread fills its own list, so the lists need no lock. The failure counter is shared and
    // therefore atomic.
    std::vector<std::pair<qint32, QString>> stored[2];
    std::atomic<int> failures{0};
    auto workstation = [&](int w) {
        // A connection of its own makes each thread a separate desk, with its own transactions.
        auto c = db::Connection::open(testDb->connectionString());
        for (int i = 0; i < perWorkstation; ++i) {
            // Desk, number, letter and length make each note different, so text attached to the
            // wrong entry would be noticed. The lengths run from 406 to 426, which is more than
            // 255 and below 510, hence one text row for each note.
            LogbookEntry e = entry(QStringLiteral("W%1 #%2 ").arg(w).arg(i) + QString(400 + i, QChar('a' + w)));
            const auto id = InsertLogBook(*c, e, false, false, false, false, App().User);
            if (id) stored[w].push_back({*id, e.NoteText});
            else ++failures;
        }
    };
    std::thread first(workstation, 0), second(workstation, 1);
    // Both threads must have ended before the lists are read.
    first.join();
    second.join();
    EXPECT_EQ(failures.load(), 0);
    // A set drops duplicates; 40 different IDs mean that no two stores were told the same one.
    QSet<qint32> ids;
    for (const auto& list : stored) {
        for (const auto& [id, note] : list) {
            ids.insert(id);
            EXPECT_EQ(GetTheLogEntry(id, "Current")->NoteText, note);
            EXPECT_EQ(pieces(id).size(), 1);
        }
    }
    EXPECT_EQ(ids.size(), 2 * perWorkstation);
    EXPECT_EQ(count("LogBook"), 2 * perWorkstation);
}

TEST_F(LogbookEntriesTest, ASaveOverAnotherDesksChangeIsRefusedAndUndoesNothing) {
    LogbookEntry e = entry();
    const qint32 id = store(e);
    // Two desks read the entry; the first one saves.
    auto first = GetTheLogEntry(id, "Current");
    // Both copies carry the same RowVersion, the stamp a save compares with the row. The first
    // save moves it on, which leaves this copy out of date.
    auto second = GetTheLogEntry(id, "Current");
    ASSERT_TRUE(first && second);
    first->RoomNumber = "512";
    ASSERT_EQ(UpdateLogBook(*first, false, false, false, false, App().User).outcome, db::SaveOutcome::Saved);

    // The second desk's save is refused, distinctly and without a box: nothing of the first
    // desk's change is undone, and what the second desk typed stays with it.
    second->FirstName = "Typed here";
    // Long enough for a text row, so the empty LogText below shows that the refused save left none
    // behind.
    second->NoteText = QString(400, 't');
    const db::SaveResult refused = UpdateLogBook(*second, true, false, false, false, App().User);
    // A result can fail for several reasons. This one tells the caller to reload and not to report
    // an error, and it still converts to false.
    EXPECT_TRUE(refused.changedElsewhere());
    EXPECT_FALSE(refused);
    EXPECT_TRUE(ui->messages.empty()) << ui->texts().join("|").toStdString();
    EXPECT_EQ(second->FirstName, "Typed here");
    EXPECT_EQ(column(id, "RoomNumber"), "512");
    EXPECT_EQ(column(id, "FirstName"), "Mary");
    EXPECT_EQ(column(id, "Complete").toInt(), 0);
    EXPECT_EQ(count("LogText"), 0);
    // The one row is that of the first desk's save; the refused one left no history.
    EXPECT_EQ(reasons(id).size(), 1);

    // The first desk saves again on the stamp its own save took; the second reloads, then saves.
    first->Notified = "Again";
    // Works without a reload because a successful save puts the new stamp into the entry it was
    // given.
    ASSERT_TRUE(UpdateLogBook(*first, false, false, false, false, App().User));
    auto reloaded = GetTheLogEntry(id, "Current");
    ASSERT_TRUE(reloaded);
    reloaded->FirstName = second->FirstName;
    ASSERT_TRUE(UpdateLogBook(*reloaded, false, false, false, false, App().User));
    EXPECT_EQ(column(id, "FirstName"), "Typed here");
    EXPECT_EQ(column(id, "Notified"), "Again");
    EXPECT_EQ(column(id, "RoomNumber"), "512");

    // Narrow changes of what the window shows move the stamp on too, and so does a take-over.
    for (const auto& narrow : std::vector<std::function<bool()>>{
             [&] { return UpdateBulkNotify(id); },
             [&] {
                 auto e = *GetTheLogEntry(id, "Current");
                 // The conversion is spelled out so that the lambda returns a plain bool, as the
                 // list's function type asks.
                 return bool(UpdateLogBook(e, false, false, false, false, App().User, {}, EntryAuthor::TakenOver));
             }}) {
        auto stale = GetTheLogEntry(id, "Current");
        ASSERT_TRUE(narrow());
        EXPECT_TRUE(UpdateLogBook(*stale, false, false, false, false, App().User).changedElsewhere());
    }
    EXPECT_TRUE(ui->messages.empty());
}

TEST_F(LogbookEntriesTest, DeletingAnEntryTakesItsMessagesTextsAndLinksButKeepsItsHistory) {
    // 700 characters leave 445 after NoteField, in rows of 255 and 190. A third row is added by
    // hand below to show that deletion goes by the entry and not by its note's length.
    LogbookEntry e = entry(QString(700, 'q'));
    const qint32 id = store(e);
    // Leaves the one history row that has to outlive the entry.
    ASSERT_TRUE(UpdateLogBook(e, false, false, false, false, App().User));
    LogbookEntry other = entry(QString(300, 'o'));
    const qint32 otherId = store(other);
    test::MessagingSeed messages(conn);
    auto message = [&](qint32 logbookId) {
        return messages.message({{"MsgDateTime", "2026/12/13 10:00"}, {"ConciergeName", "Bob"}, {"LogbookID", logbookId}});
    };
    message(id);
    message(id);
    message(otherId);
    // A message that belongs to no entry carries 0 as its LogbookID. The last part of the test
    // depends on it.
    const qint32 plain = message(0);
    messages.messageText(plain, 1, "Call back");
    test::LogbookSeed(conn).notePiece(id, 3, "r");
    // ContactDocs keeps links of both entries and contacts under ContactID, and SourceType tells
    // them apart. The first two rows share a number and differ in kind.
    for (const auto& [owner, kind] : std::vector<std::pair<qint32, QString>>{{id, "L"}, {id, "C"}, {otherId, "L"}})
        test::ContactSeed(conn).document(owner, kind);
    ASSERT_EQ(pieces(id).size(), 3);

    // A refused delete deletes nothing.
    refuse("LogBook", "DELETE");
    const qint32 refused = DeleteLogbookEntry(id);
    // Deletion reports failure by a code other than 0 and shows no box, as the final check on the
    // messages confirms.
    EXPECT_NE(refused, 0);
    // Messages and texts are still complete, whatever order the deletes run in, so they share one
    // transaction with the entry's own row.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM MsgTimer WHERE LogbookID = ?", {id}).toInt(), 2);
    EXPECT_EQ(pieces(id).size(), 3);
    execute("DROP TRIGGER refuse_logbook_delete" +
            QString(test::TestDb::engine() == db::Engine::SQLite ? "" : " ON LogBook"));

    EXPECT_EQ(DeleteLogbookEntry(id), 0);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM LogBook WHERE LogID = ?", {id}).toInt(), 0);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM MsgTimer WHERE LogbookID = ?", {id}).toInt(), 0);
    EXPECT_TRUE(pieces(id).isEmpty());
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM ContactDocs WHERE ContactID = ? AND SourceType = 'L'", {id}).toInt(), 0);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM ContactDocs WHERE ContactID = ? AND SourceType = 'C'", {id}).toInt(), 1)
        << "a contact's link with the same number is not the entry's";
    EXPECT_EQ(reasons(id).size(), 1) << "the history stays";
    // The other entry keeps everything.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM MsgTimer WHERE LogbookID = ?", {otherId}).toInt(), 1);
    EXPECT_EQ(pieces(otherId).size(), 1);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM ContactDocs WHERE ContactID = ?", {otherId}).toInt(), 1);

    // With no entry (ID 0) the plain messages, which carry 0, are not touched.
    EXPECT_EQ(DeleteLogbookEntry(0), 0);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM MsgTimer WHERE LogbookID = 0").toInt(), 1);
    EXPECT_EQ(count("MsgText"), 1);
    EXPECT_TRUE(ui->messages.empty());
}

TEST_F(LogbookEntriesTest, TheFirstUserToSaveAWebEntryBecomesItsAuthor) {
    // Written by the seed and not by InsertLogBook, which would enter the current user as the
    // author.
    const qint32 id = test::LogbookSeed(conn).entry({{"EnteredBy", "Web Booking"}, {"Initials", "WEB"}, {"EntryType", "Dining"},
                                                     {"NoteField", "Spa at 3 ~~~ Entry was added by Web Interface"}});
    EXPECT_EQ(GetConciergeOfEntry(id), "Web Booking");
    EXPECT_EQ(CountLogHistory(id), 0);
    // The take-over is written with the save's rewrite, which moves the stamp on once.
    auto e = *GetTheLogEntry(id, "Current");
    const qint32 stamp = e.RowVersion;
    // TakenOver is what makes this save write the user's name and initials; an ordinary rewrite
    // leaves the author alone.
    ASSERT_TRUE(UpdateLogBook(e, false, false, false, false, App().User, {}, EntryAuthor::TakenOver));
    EXPECT_EQ(GetConciergeOfEntry(id), "Ann O'Neil");
    EXPECT_EQ(column(id, "Initials"), "AO");
    EXPECT_EQ(e.EnteredBy, "Ann O'Neil");
    // One step and not two: an author written by a separate update would move the stamp twice and
    // make the caller's copy out of date.
    EXPECT_EQ(e.RowVersion, stamp + 1);
    EXPECT_EQ(column(id, "RowVersion"), QString::number(stamp + 1));
    EXPECT_EQ(CountLogHistory(id), 1);

    // Only current entries have an author to look up.
    test::LogbookSeed(conn).archived(id + 100, {{"EnteredBy", "Archived Author"}});
    EXPECT_EQ(GetConciergeOfEntry(id + 100), "");
    EXPECT_EQ(GetConciergeOfEntry(id + 200), "");
    EXPECT_TRUE(ui->messages.empty());
}

TEST_F(LogbookEntriesTest, ValuesMissingInTheDatabaseLoadAsZeroOrEmpty) {
    // An empty QVariant puts a database null into the column it names.
    const test::FieldsOf<LogBookTable> nulls{
        {"ProfileID", QVariant()}, {"GroupID", QVariant()},    {"ContactID", QVariant()},  {"EntryType", QVariant()},
        {"EntryDate", QVariant()}, {"NoteField", QVariant()},  {"Complete", QVariant()},   {"Restricted", QVariant()},
        {"MsgNotes", QVariant()},  {"EncCC", QVariant()}};
    const qint32 id = test::LogbookSeed(conn).entry(nulls);
    const auto e = GetTheLogEntry(id, "Current");
    ASSERT_TRUE(e);
    // A null number loads as 0, a null text as an empty string and a null flag as false, so
    // callers need no null checks.
    EXPECT_EQ(e->ProfileID, 0);
    EXPECT_EQ(e->GroupID, 0);
    EXPECT_EQ(e->ContactID, 0);
    EXPECT_EQ(e->EntryType, "");
    EXPECT_EQ(e->EntryDate, "");
    EXPECT_EQ(e->NoteText, "");
    EXPECT_FALSE(e->Complete);
    EXPECT_TRUE(ui->messages.empty());
}

TEST_F(LogbookEntriesTest, AnArchivedEntryLoadsWithItsArchivedTextAndNoCurrentNotes) {
    const QString note = QString(255, 'h') + QString(255, 'i') + QString(90, 'j');
    test::LogbookSeed seed(conn);
    // The archive is seeded with the note already cut: 255 characters here, then pieces of 255 and
    // 90.
    seed.archived(77, {{"LastName", "O`Hara"}, {"EntryType", "Dining"}, {"NoteField", note.left(255)}, {"Cancelled", 1}});
    // The second piece is written before the first, so the note comes out right only if the rows
    // are read in Sequence order.
    seed.notePiece(77, 2, note.mid(510), true);
    seed.notePiece(77, 1, note.mid(255, 255), true);
    // A current text row under the same number. It must not slip into the archived note, as the
    // two tables are read apart.
    seed.notePiece(77, 1, "not this one");
    const auto e = GetTheLogEntry(77, "Archive");
    ASSERT_TRUE(e);
    EXPECT_EQ(e->NoteText, note);
    EXPECT_EQ(e->NoteText.size(), 600);
    EXPECT_EQ(e->LastName, "O`Hara") << "the archive's backquotes are shown as stored";
    EXPECT_TRUE(e->Cancelled);
    EXPECT_EQ(e->MsgNotes, "");
    EXPECT_EQ(GetTheLogText(77, "Archive"), note.mid(255));
    EXPECT_EQ(GetTheLogText(77, "Current"), "not this one");
    EXPECT_EQ(GetTheLogText(78, "Archive"), "");
    EXPECT_FALSE(GetTheLogEntry(77, "Current"));
    EXPECT_TRUE(ui->messages.empty());

    // With the table renamed, the text rows cannot be read although the archived entry itself
    // still can.
    execute("ALTER TABLE LogTextArch RENAME TO LogTextArchGone");
    // The whole load fails, so a note cut short is not handed out as if it were complete.
    EXPECT_FALSE(GetTheLogEntry(77, "Archive"));
    // A failure returns the same empty text as an entry without text rows; the box is what tells
    // the two apart.
    EXPECT_EQ(GetTheLogText(77, "Archive"), "");
    ASSERT_EQ(ui->messages.size(), 2u);
    EXPECT_TRUE(ui->messages[0].text.contains("Occurred at:  GetTheLogEntry of Module modDatabase"));
    EXPECT_TRUE(ui->messages[1].text.contains("Occurred at:  GetTheLogText of Module modDatabase"));
}

TEST_F(LogbookEntriesTest, ABulkRunMarksTheEntryAsNotifiedWithTheOptionsText) {
    LogbookEntry e = entry();
    const qint32 id = store(e);
    // The text comes from the option at the time of the run and replaces what the entry held under
    // Notified.
    setOption(opt::BulkPrintNotify, "Confirmation mailed");
    ASSERT_TRUE(UpdateBulkNotify(id));
    EXPECT_EQ(column(id, "Notified"), "Confirmation mailed");
    EXPECT_TRUE(ui->messages.empty());
}

TEST_F(LogbookEntriesTest, TheRecordDumpListsEveryColumnInTheTablesOrder) {
    LogbookEntry e = entry();
    // Stored as cancelled, so that the dump shows one flag as True and another as False.
    const qint32 id = store(e, true);
    const QString text = GetLogbookRecordText("Logbook", "LogID", id);
    ASSERT_TRUE(text.startsWith("Logbook Entry\r\n\r\nLogID:" + QString::number(id) + "\r\nProfileID:12\r\n"))
        << text.toStdString();
    EXPECT_TRUE(text.contains("\r\nLastName:O'Brien\r\n"));
    EXPECT_TRUE(text.contains("\r\nCancelled:True\r\nRestricted:False\r\n"));
    EXPECT_TRUE(text.endsWith("\r\nMsgNotes:Ask about the guest's allergy\r\n"));
    // Two line ends follow the heading, then one follows each column. The count works because no
    // value of this entry contains a line break.
    EXPECT_EQ(text.count("\r\n"), 2 + int(conn->selectOne("SELECT * FROM LogBook")->record().count()));

    // A record that is not found gives a text and no box, unlike an unknown table or column.
    EXPECT_EQ(GetLogbookRecordText("Logbook", "LogID", id + 1), "Logbook Entry\r\n\r\nNo records found");
    EXPECT_TRUE(ui->messages.empty());

    // Only the program's own tables and columns are named in the statement.
    EXPECT_EQ(GetLogbookRecordText("LogBook; DROP TABLE LogText", "LogID", id), "");
    EXPECT_EQ(GetLogbookRecordText("LogBook", "LogID] = 1 OR [LogID", id), "");
    ASSERT_EQ(ui->messages.size(), 2u);
    EXPECT_TRUE(ui->messages[0].text.startsWith("Error 3265 ("));
    EXPECT_TRUE(ui->messages[0].text.endsWith(")\nProcedure: GetLogbookRecordText of Module modDatabase"));
    // Zero because the entry's short note needs no text rows; the next line shows that the table
    // itself is still there.
    EXPECT_EQ(count("LogText"), 0);
    EXPECT_TRUE(conn->tableExists("LogText"));
}

TEST_F(LogbookEntriesTest, TextRowsOfOtherWritersFollowTheSameCutAndCanBeRemoved) {
    db::inTransaction(*conn, [&] {
        // No LogBook row is involved, so the whole text goes into LogText: 256 characters give
        // rows of 255 and 1.
        InsertLogText(*conn, 41, QString(256, 't'));
        InsertLogTextA(*conn, 41, "archived'piece");
        // An empty text writes no row at all, not an empty one.
        InsertLogText(*conn, 42, "");
    });
    EXPECT_EQ(pieces(41), (QStringList{QString(255, 't'), "t"}));
    EXPECT_EQ(pieces(41, "LogTextArch"), QStringList{"archived'piece"});
    EXPECT_TRUE(pieces(42).isEmpty());
    // Returns 0 on success and clears the current text rows alone; the archived piece under the
    // same number stays.
    EXPECT_EQ(DeleteLogText(41), 0);
    EXPECT_TRUE(pieces(41).isEmpty());
    EXPECT_EQ(pieces(41, "LogTextArch").size(), 1);
    execute("ALTER TABLE LogText RENAME TO LogTextGone");
    // The failure comes back as a code and no box is shown, so telling the user is left to the
    // caller.
    EXPECT_NE(DeleteLogText(41), 0);
    EXPECT_TRUE(ui->messages.empty());
}
