// Lost-and-found items: the writers and the reader, the hub's lists and the match lists, the
// return to the owner (with and without a lost report, undone whole, two desks, four desks at
// once as programs of their own), the mass disposition and the purges.
#include "app/AppState.h"
#include "app/UserState.h"
#include "lostfound/LostFoundItems.h"
#include "lostfound/LostFoundSeed.h"
#include "security/SecuritySeed.h"
#include "support/AppSeed.h"
#include "support/DeskFixture.h"
#include "support/DeskProcesses.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace brv;
using namespace brv::test;

namespace {

// Common ground for the tests: a signed-in user whose initials belong to a seeded member, and
// helpers that read the table by direct SQL, so that results are checked without going through the
// reader under test.
class LostFoundItemsTest : public DeskFixture {
protected:
    UserState user;
    // The base set-up comes first because the member is seeded through conn. Without the member
    // row, EnteredByLine could not turn AB into a name.
    void SetUp() override {
        DeskFixture::SetUp();
        user.CurrentInitials = "AB";
        SecuritySeed(conn).member("Ann Baker", "AB");
    }
    // The column name is joined into the SQL because a placeholder can stand only for a value; the
    // id is bound. Callers pass literal column names.
    QVariant item(const QString& column, qint32 id) {
        return scalar("SELECT " + column + " FROM LostAndFound WHERE ItemID = ?", {id});
    }
    // The condition goes into the SQL as it stands, and the default is true for each row, so a
    // bare count() gives the size of the whole table.
    int count(const QString& where = "1 = 1") { return scalar("SELECT COUNT(*) FROM LostAndFound WHERE " + where).toInt(); }
    // Makes the database refuse deleting the table's rows.
    void refuseDeletes(const QString& table) {
        // ABORT undoes the failing statement but leaves the transaction open in SQLite, so undoing
        // earlier writes is left to the code under test.
        if (conn->engine() == db::Engine::SQLite) {
            execute(QStringLiteral("CREATE TRIGGER refuse_%1 BEFORE DELETE ON %1 BEGIN SELECT RAISE(ABORT, 'refused'); END").arg(table));
            return;
        }
        // PostgreSQL triggers need a function to call. OR REPLACE lets the helper run for a second
        // table, while the trigger itself is named after its table.
        execute("CREATE OR REPLACE FUNCTION refuse() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN RAISE EXCEPTION 'refused'; END $$");
        // The trigger fires per row, so a DELETE that matches nothing still goes through.
        execute(QStringLiteral("CREATE TRIGGER refuse_%1 BEFORE DELETE ON %1 FOR EACH ROW EXECUTE FUNCTION refuse()").arg(table));
    }
    // Keeps the order of the rows, so comparisons check the sorting too. An absent result gives
    // the same empty vector as a list without rows; a test that expects nothing tells them apart
    // by the message boxes.
    static std::vector<qint32> ids(const std::optional<std::vector<ItemListRow>>& rows) {
        std::vector<qint32> out;
        if (rows)
            for (const auto& r : *rows) out.push_back(r.id);
        return out;
    }
};

} // namespace

// Follows one found item through insert, read and updates, then a lost one through insert, update
// and delete. The apostrophes must come back unchanged from these writers, unlike the owner's
// names in a return, which get backticks.
TEST_F(LostFoundItemsTest, FoundAndLostItemsAreStoredAsTypedAndReadBack) {
    LostFoundItem found;
    found.itemText = "O'Brien's watch";
    found.category = "Jewelry";
    found.foundLocation = "Bar";
    found.storedLocation = "Safe";
    found.disposition = "Donate";
    found.finderName = "D'Arcy";
    found.photographName = "O'Brien.jpg";
    found.estValueFound = *ItemAmount("12.50");
    const auto id = LFInsertFoundItem(found, user);
    ASSERT_TRUE(id);
    EXPECT_EQ(item("ItemStatus", *id).toString(), "F");
    // No found date was given, and it reads back as empty text instead of today's date.
    EXPECT_EQ(item("FoundDate", *id).toString(), "");
    EXPECT_EQ(item("LastStatusDateTime", *id).toString(), "2026/12/13 09:30");
    const auto read = LFGetItem(*id);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->itemText, "O'Brien's watch");
    EXPECT_EQ(read->finderName, "D'Arcy");
    EXPECT_EQ(read->photographName, "O'Brien.jpg");
    EXPECT_DOUBLE_EQ(read->estValueFound, 12.5);
    EXPECT_EQ(EnteredByLine(*read), "Entered by: Ann Baker on 2026/12/13 09:30");

    // A date disposed makes it "D", and an empty one "F" again; the stamps stay.
    found.id = *id;
    found.disposedDate = "2026/12/12";
    // The clock moves on a day so that a fresh stamp would show: if an update stamped the row, the
    // check below would read 2026/12/14 08:00 instead of the time of entry.
    Clock::set(QDateTime(QDate(2026, 12, 14), QTime(8, 0)));
    ASSERT_TRUE(LFUpdateFoundItem(found));
    EXPECT_EQ(item("ItemStatus", *id).toString(), "D");
    // A date of blanks counts as no date, so the status goes back to F.
    found.disposedDate = " ";
    ASSERT_TRUE(LFUpdateFoundItem(found));
    EXPECT_EQ(item("ItemStatus", *id).toString(), "F");
    EXPECT_EQ(item("LastStatusDateTime", *id).toString(), "2026/12/13 09:30");
    // The same struct now serves as a new item, so its id is cleared. A date disposed given at
    // insert makes the row D at once, with no update needed.
    found.id = 0;
    found.disposedDate = "2026/12/01";
    EXPECT_EQ(item("ItemStatus", *LFInsertFoundItem(found, user)).toString(), "D");

    LostFoundItem lost;
    lost.itemText = "Bag";
    lost.firstName = "Olga";
    lost.lastName = "O'Neil";
    lost.lostDate = "2026/12/10";
    const auto lostId = LFInsertLostItem(lost, user);
    ASSERT_TRUE(lostId);
    EXPECT_EQ(item("ItemStatus", *lostId).toString(), "L");
    lost.id = *lostId;
    lost.city = "Ghent";
    ASSERT_TRUE(LFUpdateLostItem(lost));
    EXPECT_EQ(item("City", *lostId).toString(), "Ghent");
    EXPECT_EQ(item("ItemStatus", *lostId).toString(), "L");
    EXPECT_TRUE(LFDeleteLostItem(*lostId));
    // Deleting a row that is already gone returns false but shows no box, as the message check
    // below requires.
    EXPECT_FALSE(LFDeleteLostItem(*lostId));
    EXPECT_TRUE(ui->messages.empty()) << ui->texts().join("|").toStdString();
}

TEST_F(LostFoundItemsTest, ReadersNameUnknownInitialsAndReportAMissingRow) {
    const qint32 id = LostFoundSeed(conn).found("Scarf", "Clothes", "", {{"LastStatusBy", "ZZ"},
                                                                         {"LastStatusDateTime", "2026/01/02 03:04"}});
    // This item is seeded with no status fields named, and its entered-by line must be empty, not
    // a line with blanks in it.
    const qint32 old = LostFoundSeed(conn).found("Hat", "Clothes", "");
    auto read = LFGetItem(id);
    ASSERT_TRUE(read);
    EXPECT_EQ(EnteredByLine(*read), "Entered by: ~~ Name not found for ZZ on 2026/01/02 03:04");
    EXPECT_EQ(EnteredByLine(*LFGetItem(old)), "");
    // A missing row gives an empty optional and exactly one box. The box names LFGetTheFoundItem,
    // not the LFGetItem that was called, so a search for its text must use that name.
    EXPECT_FALSE(LFGetItem(9999));
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_TRUE(ui->messages[0].text.contains("LFGetTheFoundItem of Module modDatabaseLF"));
    // Empty text is a real amount of zero, whereas a lone minus sign is no number and gives an
    // empty optional. Callers must test the result before using it.
    EXPECT_EQ(ItemAmount(""), 0.0);
    EXPECT_FALSE(ItemAmount("-"));
}

TEST_F(LostFoundItemsTest, DefaultDispositionsAreStored) {
    // The two arguments are treated differently: the first is stored trimmed, the second keeps its
    // blanks.
    ASSERT_TRUE(SetOptionsLF("  Return ", " Donate "));
    EXPECT_EQ(storedOption(opt::MatchDisposition).toString(), "Return");
    EXPECT_EQ(storedOption(opt::MatchDefault).toString(), " Donate ");
}

TEST_F(LostFoundItemsTest, TheHubsListsSelectByEachChoice) {
    LostFoundSeed seed(conn);
    const qint32 ring = seed.found("Gold ring", "Jewelry", "2026/12/01",
                                   {{"RoomNumber", "101"}, {"TagNumber", "A127"}, {"StoredLocation", "Safe"}});
    // The percent sign tests that a typed word is matched literally. Searching for % must find
    // this row alone; as a LIKE wildcard it would bring back all three found items.
    const qint32 pct = seed.found("100% wool scarf", "Clothes", "2026/12/02",
                                  {{"FoundLocation", "Bar"}, {"FinderName", "Pat"}, {"StoredLocation", "Closet"}});
    // The underscores do the same for the other LIKE wildcard, once in the item text (option 0)
    // and once in the tag number (option 5), where A127 must not match.
    const qint32 under = seed.found("a_b case", "Bags", "2026/12/03", {{"TagNumber", "B_1"}});
    const qint32 bag = seed.lost("Red bag", "Bags", "2026/12/05", {{"LastName", "O'Neil"}, {"RoomNumber", "202"}});
    // The last name has the form that the mass disposition writes, so that such entries can be
    // found by searching for "As of".
    const qint32 gone = seed.disposed("Old umbrella", "2026/11/30", {{"LastName", "As of: 2026/11/30"}});
    // One search and the ids it must give, in order. What an option number means depends on the
    // list: option 3 finds room 202 among the lost items, but a last name among the disposed ones.
    struct Case {
        ItemList list;
        int option;
        QString word, from, to, entry, category;
        std::vector<qint32> expected;
    };
    // The full found list is expected by item text without regard to case: 100%, a_b, Gold. Date
    // ranges include both ends, so 12/02 to 12/02 finds that day. A category narrows the other
    // choice: the ring's own number with Bags finds nothing. Option 8 takes a number; other text
    // gives an empty list and no box.
    const std::vector<Case> cases{
        {ItemList::Found, 7, "", "", "", "", "", {pct, under, ring}},
        {ItemList::Found, 7, "", "", "", "", "Jewelry", {ring}},
        {ItemList::Found, 0, "ring", "", "", "", "", {ring}},
        {ItemList::Found, 0, "%", "", "", "", "", {pct}},
        {ItemList::Found, 0, "_", "", "", "", "", {under}},
        {ItemList::Found, 1, "", "2026/12/02", "2026/12/02", "", "", {pct}},
        {ItemList::Found, 2, "", "", "", "Bar", "", {pct}},
        {ItemList::Found, 3, "10", "", "", "", "", {ring}},
        {ItemList::Found, 4, "", "", "", "Closet", "", {pct}},
        {ItemList::Found, 5, "_", "", "", "", "", {under}},
        {ItemList::Found, 6, "pat", "", "", "", "", {pct}},
        {ItemList::Found, 8, QString::number(ring), "", "", "", "", {ring}},
        {ItemList::Found, 8, QString::number(ring), "", "", "", "Bags", {}},
        {ItemList::Found, 8, "abc", "", "", "", "", {}},
        {ItemList::Found, 8, "1 OR 1=1", "", "", "", "", {}},
        {ItemList::Lost, 6, "o'ne", "", "", "", "", {bag}},
        {ItemList::Lost, 3, "202", "", "", "", "", {bag}},
        {ItemList::Lost, 1, "", "2026/12/05", "2026/12/05", "", "", {bag}},
        {ItemList::Disposed, 3, "As of", "", "", "", "", {gone}},
        {ItemList::Disposed, 2, "", "", "", "Donate", "", {gone}},
    };
    for (const Case& c : cases) {
        // A new search for each case, so no filter carries over from the one before.
        ItemSearch s;
        s.list = c.list;
        s.option = c.option;
        s.word = c.word;
        s.fromDate = c.from;
        s.toDate = c.to;
        s.entry = c.entry;
        s.category = c.category;
        EXPECT_EQ(ids(LFGetTheItems(s)), c.expected) << int(c.list) << " " << c.option << " " << c.word.toStdString();
    }
    // A search left at its defaults lists all found items, so index 2 is the ring. Its stored
    // location is Safe, so the expected Lobby shows that the place column is not the stored
    // location.
    ItemSearch found;
    const auto rows = LFGetTheItems(found);
    ASSERT_TRUE(rows);
    EXPECT_EQ((*rows)[2].date, "2026/12/01");
    EXPECT_EQ((*rows)[2].place, "Lobby");
    ItemSearch lost;
    lost.list = ItemList::Lost;
    EXPECT_EQ((*LFGetTheItems(lost))[0].name, "Olga O'Neil");
    EXPECT_TRUE(ui->messages.empty());
}

// Around 2024/03/01 the window runs from 02/28 to 03/03, because 2024 has a 29 February. The
// reports of 02/27 and 03/04 lie one day outside on either side and must not appear.
TEST_F(LostFoundItemsTest, MatchListsTakeTwoDaysEitherSideAcrossAMonthEnd) {
    LostFoundSeed seed(conn);
    const qint32 feb28 = seed.lost("Wallet", "Bags", "2024/02/28");
    const qint32 mar03 = seed.lost("Wallet strap", "Bags", "2024/03/03", {{"LostLocation", "Pool"}});
    seed.lost("Wallet", "Bags", "2024/02/27");
    seed.lost("Wallet", "Bags", "2024/03/04");
    const qint32 other = seed.lost("Phone", "Phones", "2024/03/01");
    const qint32 foundItem = seed.found("Wallet", "Bags", "2024/03/01", {{"PhotographName", "w.jpg"}});
    // By default the search is made for a found item and lists lost reports. Each use flag
    // switches its own filter on.
    MatchSearch m;
    m.useDate = true;
    m.date = QDate(2024, 3, 1);
    EXPECT_EQ(ids(LFGetTheMatches(m)), (std::vector<qint32>{other, feb28, mar03}));
    // Filters add up: the category drops the phone, and the place below then leaves only the strap
    // lost at the pool.
    m.useCategory = true;
    m.category = "Bags";
    EXPECT_EQ(ids(LFGetTheMatches(m)), (std::vector<qint32>{feb28, mar03}));
    m.usePlace = true;
    m.place = "Pool";
    EXPECT_EQ(ids(LFGetTheMatches(m)), (std::vector<qint32>{mar03}));
    // Starting afresh clears the date, category and place, so the word has to find the strap by
    // itself.
    m = {};
    m.word = "strap";
    EXPECT_EQ(ids(LFGetTheMatches(m)), (std::vector<qint32>{mar03}));
    MatchSearch back;
    // The other direction: from a lost report to found items. Two days after 02/28 is 03/01, so
    // the found wallet lies on the very edge of the window.
    back.forFoundItem = false;
    back.useDate = true;
    back.date = QDate(2024, 2, 28);
    const auto rows = LFGetTheMatches(back);
    EXPECT_EQ(ids(rows), (std::vector<qint32>{foundItem}));
    EXPECT_EQ((*rows)[0].photographName, "w.jpg");
}

TEST_F(LostFoundItemsTest, AReturnWithALostReportKeepsItsKeyAndTakesTheFoundItem) {
    LostFoundSeed seed(conn);
    const qint32 found = seed.found("Watch", "Jewelry", "2026/12/01",
                                    {{"TagNumber", "T1"}, {"EstValueFound", 40}, {"PhotographName", "watch.jpg"}});
    const qint32 lost = seed.lost("My watch", "Jewelry", "2026/11/30", {{"EstValueLost", 90}});
    ItemReturn r;
    r.foundId = found;
    r.lostId = lost;
    r.disposition = "Returned";
    r.returnDate = "2026/12/13";
    r.returnCharge = 5;
    r.photographName = "watch.jpg";
    r.firstName = "O'Brien";
    r.lastName = "D'Arcy";
    r.state = "N'Y";
    r.notes = "Sent by 'post'";
    EXPECT_EQ(LFMatchItem(r, user), ReturnResult::Returned);
    // The two rows become one: the lost report survives under its own key and the found row is
    // deleted.
    EXPECT_EQ(count(), 1);
    EXPECT_EQ(item("ItemStatus", lost).toString(), "D");
    // The merged row keeps the owner's wording and lost value, and takes the tag and found value
    // from the found item.
    EXPECT_EQ(item("ItemText", lost).toString(), "My watch");
    EXPECT_EQ(item("TagNumber", lost).toString(), "T1");
    EXPECT_DOUBLE_EQ(item("EstValueFound", lost).toDouble(), 40);
    EXPECT_DOUBLE_EQ(item("EstValueLost", lost).toDouble(), 90);
    // Apostrophes in the owner's first and last name are stored as backticks, while the state and
    // the notes keep theirs. A search for such a name after a return has to allow for this.
    EXPECT_EQ(item("FirstName", lost).toString(), "O`Brien");
    EXPECT_EQ(item("LastName", lost).toString(), "D`Arcy");
    EXPECT_EQ(item("State", lost).toString(), "N'Y");
    EXPECT_EQ(item("EncCC", lost).toString(), "");
    EXPECT_EQ(item("LastStatusBy", lost).toString(), "AB");
    EXPECT_EQ(LFGetItem(lost)->returnNotes, "Sent by 'post'");
}

// A member whose initials fill the staff column records a found item: stored with the initials
// whole, so the item names its member, with no box of the data layer.
TEST_F(LostFoundItemsTest, AMemberWithLongInitialsRecordsAnItem) {
    UserState jo;
    // Eleven characters and 39 more make 50. If any were cut off on the way, the stored initials
    // would no longer match the member and the entered-by line could not give the name.
    jo.CurrentInitials = "JMW-Nights-" + QString(39, 'X');
    SecuritySeed(conn).member("Jo Wells", jo.CurrentInitials);
    LostFoundItem found;
    found.itemText = "Scarf";
    found.category = "Clothing";
    const auto id = LFInsertFoundItem(found, jo);
    ASSERT_TRUE(id) << ui->texts().join("|").toStdString();
    EXPECT_EQ(item("LastStatusBy", *id).toString(), jo.CurrentInitials);
    EXPECT_EQ(EnteredByLine(*LFGetItem(*id)), "Entered by: Jo Wells on 2026/12/13 09:30");
    EXPECT_TRUE(ui->messages.empty()) << ui->texts().join("|").toStdString();
}

TEST_F(LostFoundItemsTest, AReturnWithoutAReportKeepsTheFoundKey) {
    const qint32 found = LostFoundSeed(conn).found("Watch", "Jewelry", "2026/12/01", {{"Disposition", "Donate"}});
    ItemReturn r;
    // With no lost report named, there is nothing to merge: the found row itself becomes D and
    // takes the owner's name.
    r.foundId = found;
    r.lastName = "Owner";
    EXPECT_EQ(LFMatchItem(r, user), ReturnResult::Returned);
    EXPECT_EQ(item("ItemStatus", found).toString(), "D");
    EXPECT_EQ(item("LastName", found).toString(), "Owner");
    EXPECT_EQ(item("Disposition", found).toString(), "Donate") << "a return without a disposition keeps the item's";
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM EvConText WHERE EvConType <> 'I'").toInt(), 0);
}

TEST_F(LostFoundItemsTest, AFailureMidwayLeavesBothRows) {
    LostFoundSeed seed(conn);
    const qint32 found = seed.found("Watch", "Jewelry", "2026/12/01");
    const qint32 lost = seed.lost("Watch", "Jewelry", "2026/12/01");
    // Set after the seeding, and only deletes are refused. Whatever the return writes before it
    // deletes the found row therefore succeeds and has to be rolled back.
    refuseDeletes("LostAndFound");
    ItemReturn r;
    r.foundId = found;
    r.lostId = lost;
    r.notes = "kept?";
    EXPECT_EQ(LFMatchItem(r, user), ReturnResult::Failed);
    // Both statuses and the absence of the note together show that nothing of the return remains,
    // so the desk can try it again.
    EXPECT_EQ(item("ItemStatus", found).toString(), "F");
    EXPECT_EQ(item("ItemStatus", lost).toString(), "L");
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM EvConText WHERE EvConType <> 'I'").toInt(), 0);
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_TRUE(ui->messages[0].text.contains("LFMatchItem of Module modDatabaseLF"));
}

TEST_F(LostFoundItemsTest, TwoDesksReturnOneItemOnce) {
    LostFoundSeed seed(conn);
    const qint32 found = seed.found("Watch", "Jewelry", "2026/12/01");
    const qint32 first = seed.lost("Watch", "Jewelry", "2026/12/01");
    const qint32 second = seed.lost("Watch too", "Jewelry", "2026/12/01");
    // LFMatchItem is given no connection, so the test plays the second desk by swapping the one in
    // App(). The first is held here to be put back before the final checks.
    auto mine = App().MainConnection;
    ItemReturn r;
    r.foundId = found;
    r.lostId = first;
    EXPECT_EQ(LFMatchItem(r, user), ReturnResult::Returned);
    App().MainConnection = testDb->connect();
    r.lostId = second;
    r.notes = "again";
    // The first return deleted the found row, so the second desk has nothing to hand over. Its own
    // lost report must stay open and its note must not be stored.
    EXPECT_EQ(LFMatchItem(r, user), ReturnResult::AlreadyGone);
    App().MainConnection = mine;
    EXPECT_EQ(item("ItemStatus", second).toString(), "L");
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM EvConText WHERE EvConType <> 'I'").toInt(), 0);
    EXPECT_EQ(ui->texts(), QStringList{"This item has already been returned or disposed of.  Thank you."});
}

// One desk of the race below, a program of its own: it returns each found item to the owner
// of its own lost report, with a note.
TEST(LostFoundDesk, DISABLED_ReturnsTheItems) {
    // GoogleTest passes over names that start with DISABLED_ in a normal run. The race test starts
    // this one by its full name and supplies the values read here.
    DeskSide desk;
    UserState user;
    user.CurrentInitials = "D" + desk.value("DESK");
    // All desks share the FOUND list, while LOST1 to LOST4 belong to one desk each. Items are
    // paired by position, so both lists must be equally long.
    const QStringList found = desk.value("FOUND").split(','), lost = desk.value("LOST" + desk.value("DESK")).split(',');
    // The ids are read before the wait, so that only the returns remain once the desks are let go
    // and they really collide.
    desk.waitForStart();
    for (qsizetype i = 0; i < found.size(); ++i) {
        ItemReturn r;
        r.foundId = found[i].toInt();
        r.lostId = lost[i].toInt();
        // "Owner " is six characters long, so the desk number starts at position 7, where the race
        // test's SUBSTR picks it up to compare it with the note.
        r.lastName = "Owner " + desk.value("DESK");
        r.notes = "by desk " + desk.value("DESK");
        const ReturnResult result = LFMatchItem(r, user);
        // The race test compares these lines word for word, so a change of wording here must be
        // made in its expected list too.
        desk.report(found[i] + (result == ReturnResult::Returned ? " returned" : result == ReturnResult::AlreadyGone ? " gone" : " failed"));
    }
}

// Four desks return each of three found items at the same moment, each to its own lost report:
// one returns it, the others say that it has already been returned, and no box shows a
// database error, on SQLite as on PostgreSQL.
TEST_F(LostFoundItemsTest, FourDesksReturningOneItemAtOnceReturnItOnce) {
    LostFoundSeed seed(conn);
    QMap<QString, QString> values;
    QStringList found, expected;
    // Each item should give seven lines: one returned, three gone, and a box for each of those
    // three. That makes 21 for the three items.
    for (int i = 1; i <= 3; ++i) {
        found << QString::number(seed.found("Watch " + QString::number(i), "Jewelry", "2026/12/01"));
        expected << found.last() + " returned";
        for (int d = 0; d < 3; ++d) expected << found.last() + " gone" << "box: This item has already been returned or disposed of.  Thank you.";
    }
    values["FOUND"] = found.join(',');
    // Each desk gets three lost reports of its own, twelve in all, so that the desks compete for
    // the found items alone.
    for (int d = 1; d <= 4; ++d) {
        QStringList lost;
        for (int i = 1; i <= 3; ++i) lost << QString::number(seed.lost("Lost watch", "Jewelry", "2026/11/30"));
        values["LOST" + QString::number(d)] = lost.join(',');
    }
    QStringList outcomes;
    for (const DeskReport& desk : RunDesks(4, "LostFoundDesk.DISABLED_ReturnsTheItems", testDb->connectionString(), values)) {
        ASSERT_TRUE(desk.finished) << desk.output.toStdString();
        outcomes << desk.lines;
    }
    // Which desk wins an item, and in what order, differs from run to run, so both lists are
    // sorted and only the set of outcomes is compared.
    outcomes.sort();
    expected.sort();
    EXPECT_EQ(outcomes, expected);
    EXPECT_EQ(count("ItemStatus = 'F'"), 0);
    EXPECT_EQ(count("ItemStatus = 'D'"), 3);
    // Of the twelve lost reports, three were closed by a return and nine stay open. The found rows
    // are gone, hence no F.
    EXPECT_EQ(count("ItemStatus = 'L'"), 9);
    // Each return's note under the report it closed, and no other.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM EvConText e JOIN LostAndFound l ON l.ItemID = e.EvConKey WHERE "
                     "l.ItemStatus = 'D' AND e.NoteField = 'by desk ' || SUBSTR(l.LastName, 7)").toInt(), 3);
    // The total is three as well, so no losing desk left a note behind.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM EvConText WHERE EvConType <> 'I'").toInt(), 3);
}

TEST_F(LostFoundItemsTest, MassActionsTakeRowsBeforeTheCutoffDay) {
    LostFoundSeed seed(conn);
    const qint32 oldFound = seed.found("Old", "Bags", "2026/11/30");
    const qint32 dayFound = seed.found("Same day", "Bags", "2026/12/01");
    const qint32 blankFound = seed.found("No date", "Bags", "");
    // The cutoff day itself is not included: 11/30 goes, 12/01 stays. The undated item stays too,
    // although an empty text would sort before any date.
    const auto disposed = LFDisposeItems(QDate(2026, 12, 1));
    ASSERT_TRUE(disposed);
    ASSERT_EQ(disposed->size(), 1u);
    EXPECT_EQ((*disposed)[0].id, oldFound);
    EXPECT_EQ(item("ItemStatus", oldFound).toString(), "D");
    // The date disposed is the day of the run, not the cutoff; the cutoff is kept in the last
    // name.
    EXPECT_EQ(item("DisposedDate", oldFound).toString(), "2026/12/13");
    EXPECT_EQ(item("FirstName", oldFound).toString(), "(Mass Disposition)");
    EXPECT_EQ(item("LastName", oldFound).toString(), "As of: 2026/12/01");
    EXPECT_EQ(item("Disposition", oldFound).toString(), "Donate");
    EXPECT_EQ(item("ItemStatus", dayFound).toString(), "F");
    EXPECT_EQ(item("ItemStatus", blankFound).toString(), "F");

    // Disposed entries go with their notes and photographs; a photograph already missing
    // does not stop the purge, and a name that is not plain is never followed.
    QTemporaryDir folder;
    // File names are joined straight onto this folder, so it needs its closing slash. It must be
    // set before PhotoFolder() is used, which builds on it.
    App().DatabaseFolder = folder.path() + "/";
    QDir().mkpath(PhotoFolder());
    // Opening for writing creates an empty file, and the temporary object closes it at the end of
    // the statement.
    QFile(PhotoFolder() + "a.jpg").open(QIODevice::WriteOnly);
    // This file lies one level above the photo folder, just where ../keep.jpg would lead if the
    // stored name were followed.
    QFile outside(App().DatabaseFolder + "keep.jpg");
    outside.open(QIODevice::WriteOnly);
    outside.close();
    const qint32 withPhoto = seed.disposed("A", "2026/11/01", {{"PhotographName", "a.jpg"}});
    const qint32 missing = seed.disposed("B", "2026/11/02", {{"PhotographName", "gone.jpg"}});
    const qint32 sneaky = seed.disposed("C", "2026/11/03", {{"PhotographName", "../keep.jpg"}});
    const qint32 kept = seed.disposed("D", "2026/12/01");
    const qint32 undated = seed.disposed("E", "");
    AppSeed(conn).text(missing, "M", 1, "=cmd|' /C calc'!A0");
    const auto purged = LFDeleteDisposedItems(QDate(2026, 12, 1));
    ASSERT_TRUE(purged);
    // Only A, B and C fall before the cutoff. The item disposed of in bulk above also has status
    // D, but its date is 2026/12/13, so it stays.
    ASSERT_EQ(purged->size(), 3u);
    // The purged rows are returned with their notes, although the stored notes are gone by then.
    // The leading equals sign comes back unchanged, so whoever writes these rows elsewhere gets
    // the raw text.
    EXPECT_EQ((*purged)[1].returnNotes, "=cmd|' /C calc'!A0");
    EXPECT_EQ(count("ItemID IN (" + QString::number(withPhoto) + "," + QString::number(missing) + "," +
                    QString::number(sneaky) + ")"),
              0);
    EXPECT_EQ(count("ItemID IN (" + QString::number(kept) + "," + QString::number(undated) + ")"), 2);
    EXPECT_FALSE(QFile::exists(PhotoFolder() + "a.jpg"));
    // The row with the odd name was purged, but the file it pointed to must remain.
    EXPECT_TRUE(QFile::exists(App().DatabaseFolder + "keep.jpg"));
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM EvConText WHERE EvConType <> 'I'").toInt(), 0);

    const qint32 oldLost = seed.lost("Old", "Bags", "2026/11/01");
    const qint32 dayLost = seed.lost("Day", "Bags", "2026/12/01");
    // Lost reports follow the same rule: the cutoff day itself is kept.
    const auto deleted = LFDeleteLostItems(QDate(2026, 12, 1));
    ASSERT_TRUE(deleted);
    ASSERT_EQ(deleted->size(), 1u);
    EXPECT_EQ(count("ItemID = " + QString::number(oldLost)), 0);
    EXPECT_EQ(count("ItemID = " + QString::number(dayLost)), 1);
    // A null date gives an empty list, not a failure, though the report of 12/01 is still there.
    EXPECT_TRUE(LFDeleteLostItems(QDate())->empty());
    EXPECT_TRUE(ui->messages.empty()) << ui->texts().join("|").toStdString();
}

TEST_F(LostFoundItemsTest, PhotoNamesMustBePlainNamesInTheFolder) {
    App().DatabaseFolder = "/srv/desk/";
    // A refused name gives an empty path. Refused are blank names, either kind of slash, a leading
    // dot and control characters such as a tab.
    for (const char* bad : {"", " ", "../x", "a/b", "a\\b", ".x", "..", "a\tb"})
        EXPECT_EQ(PhotoPath(QString::fromLatin1(bad)), "") << bad;
    EXPECT_EQ(PhotoPath("Item_A127.jpg"), "/srv/desk/FoundImages/Item_A127.jpg");
    // Dots inside a name are allowed; only a leading one is refused.
    EXPECT_EQ(PhotoPath("x.y.jpeg"), "/srv/desk/FoundImages/x.y.jpeg");
}
