// Keys, holders and assignments: names with apostrophes, duplicate numbers refused with the
// desk's messages, an update that keeps the number, the latest issue time that guards a
// delete, deletes that take history and assignments along, and the lists' order.
#include "keycontrol/KeyControlSeed.h"
#include "keycontrol/KeyStore.h"
#include "support/DeskFixture.h"

using namespace brv;
using namespace brv::test;

namespace {
// The store's functions work on the desk's connection, and these tests read the tables back
// directly to see what was really written. The message list grows through a test, so each expected
// size counts the earlier boxes too.
class KeyStoreTest : public DeskFixture {
protected:
    // Table and condition become part of the SQL text, while values go through the parameters. The
    // default condition is true for every row and keeps the WHERE clause valid when the whole
    // table is counted.
    int count(const QString& table, const QString& where = "1 = 1", const db::Params& params = {}) {
        return scalar("SELECT COUNT(*) FROM " + table + " WHERE " + where, params).toInt();
    }
};
} // namespace

TEST_F(KeyStoreTest, HoldersAreStoredAsTypedAndNumbersStayUnique) {
    const auto obrien = KeyInsertEmployee({"O'Brien", "0042", "Bell Captain"});
    ASSERT_TRUE(obrien);
    EXPECT_EQ(scalar("SELECT EmployeeName FROM KeyEmployee WHERE KeyEmployeeID = ?", {*obrien}).toString(), "O'Brien");
    // Unlike a key, a holder can be given a new number by an update.
    ASSERT_TRUE(KeyUpdateEmployee(*obrien, {"O'Brien-Kay", "0043", "Doorman"}));
    const auto all = KeyGetAllEmployees();
    ASSERT_TRUE(all && all->size() == 1u);
    EXPECT_EQ((*all)[0].name, "O'Brien-Kay");
    EXPECT_EQ((*all)[0].number, "0043");
    EXPECT_EQ((*all)[0].jobTitle, "Doorman");
    EXPECT_TRUE(ui->messages.empty());

    // A second holder with that number: the message, one row.
    EXPECT_FALSE(KeyInsertEmployee({"Other", "0043", "Porter"}));
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_EQ(ui->messages[0].text,
              "The Employee Number must be unique.  This Employee Number already exists in your Employee List.");
    EXPECT_EQ(count("KeyEmployee", "EmployeeNumber = '0043'"), 1);
    // A change to another holder's number ends in the warning box.
    const auto second = KeyInsertEmployee({"Second", "7", "Porter"});
    ASSERT_TRUE(second);
    // The insert above recognises the duplicate and says so in plain words; the update reports the
    // same clash through the general error box that names the routine. The two messages are
    // therefore checked differently.
    EXPECT_FALSE(KeyUpdateEmployee(*second, {"Second", "0043", "Porter"}));
    ASSERT_EQ(ui->messages.size(), 2u);
    EXPECT_TRUE(ui->messages[1].text.contains("KeyUpdateEmployee of Module modDatabaseKC"));
}

TEST_F(KeyStoreTest, KeysKeepTheirNumberAndStatusWhenChanged) {
    const auto id = KeyInsertKey({"K1", "Master", "Front desk", 2, "Hours"});
    ASSERT_TRUE(id);
    auto row = conn->selectOne("SELECT * FROM KeyMaster WHERE KeyMasterID = ?", {*id});
    ASSERT_TRUE(row);
    EXPECT_EQ(row->text("KeyStatus"), "I");
    // A new key has NULL for its times and holder, since it has never been issued.
    EXPECT_TRUE(row->isNull("DateTimeOut"));
    EXPECT_TRUE(row->isNull("DateTimeDue"));
    EXPECT_TRUE(row->isNull("KeyEmployeeID"));

    // Letter case makes no other key.
    EXPECT_FALSE(KeyInsertKey({"k1", "Safe", "Other", 1, "Days"}));
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_EQ(ui->messages[0].text, "The Key Number must be unique.  This Key Number already exists in your Key List.");
    EXPECT_EQ(count("KeyMaster"), 1);

    // The key is put out by direct SQL, without an issue or a history row, so that the update
    // below has a status, a holder and an issue time it could wrongly overwrite. Holder 5 does not
    // have to exist for this.
    execute("UPDATE KeyMaster SET KeyStatus = 'O', KeyEmployeeID = 5, DateTimeOut = '2026/12/13 09:00' WHERE KeyMasterID = ?",
            {*id});
    // Every field passed differs from the stored one. Group, description, duration and unit are
    // taken over, but K9 is ignored and the number stays K1, without a failure.
    ASSERT_TRUE(KeyUpdateKey(*id, {"K9", "Safe", "Back office", 3, "Days"}));
    row = conn->selectOne("SELECT * FROM KeyMaster WHERE KeyMasterID = ?", {*id});
    EXPECT_EQ(row->text("KeyNumber"), "K1");
    EXPECT_EQ(row->text("KeyGroupName"), "Safe");
    EXPECT_EQ(row->text("Description"), "Back office");
    EXPECT_EQ(row->int32("OutDuration"), 3);
    EXPECT_EQ(row->text("OutHoursDays"), "Days");
    EXPECT_EQ(row->text("KeyStatus"), "O");
    EXPECT_EQ(row->int32("KeyEmployeeID"), 5);
    EXPECT_EQ(row->text("DateTimeOut"), "2026/12/13 09:00");
}

TEST_F(KeyStoreTest, DeletesTakeHistoryAndAssignmentsAlong) {
    KeyControlSeed seed(conn);
    const qint32 k1 = seed.key("K1"), k2 = seed.key("K2");
    const qint32 ann = seed.holder("Ann", "1"), bob = seed.holder("Bob", "2");
    seed.assign(ann, k1);
    seed.assign(bob, k1);
    seed.assign(ann, k2);
    // A blank text means no history. Assignments alone do not count, as both Ann and K1 have some
    // at this point.
    EXPECT_EQ(KeyCheckKeyHistory(k1), "");
    EXPECT_EQ(KeyCheckEmployeeHistory(ann), "");
    seed.history(ann, k1, "2026/11/01 10:00", "2026/11/01 12:00", {{"KeyStatus", "I"}, {"DateTimeBack", "2026/11/01 11:00"}});
    seed.history(bob, k1, "2026/12/01 10:00", "2026/12/01 12:00");
    // K1 has issues of 11/01 by Ann and 12/01 by Bob, and the later one is returned. For Ann only
    // her own issue counts, hence 11/01 in the next check.
    EXPECT_EQ(KeyCheckKeyHistory(k1), "2026/12/01 10:00");  // the window refuses the delete with it
    EXPECT_EQ(KeyCheckEmployeeHistory(ann), "2026/11/01 10:00");
    EXPECT_EQ(KeyCheckKeyHistory(k2), "");

    ASSERT_TRUE(KeyDeleteKey(k2));
    EXPECT_EQ(count("KeyMaster", "KeyMasterID = ?", {k2}), 0);
    EXPECT_EQ(count("KeyAssignment", "KeyMasterID = ?", {k2}), 0);
    const auto annKeys = KeyGetAssignedKeys(ann);
    ASSERT_TRUE(annKeys);
    // Ann held K1 and K2. Deleting K2 removes only that assignment and leaves the one to K1.
    EXPECT_EQ(*annKeys, std::vector<qint32>{k1});

    // Bob still has an open history row, and the delete goes through all the same: the store does
    // not check the history itself, so a caller must do so first.
    ASSERT_TRUE(KeyDeleteEmployee(bob));
    EXPECT_EQ(count("KeyEmployee", "KeyEmployeeID = ?", {bob}), 0);
    EXPECT_EQ(count("KeyHistory", "KeyEmployeeID = ?", {bob}), 0);
    EXPECT_EQ(count("KeyAssignment", "KeyEmployeeID = ?", {bob}), 0);
    // The one row left is Ann's issue of K1. Deleting a holder takes that holder's rows and not
    // the key's other history.
    EXPECT_EQ(count("KeyHistory"), 1);
    EXPECT_EQ(KeyGetKeyNumber(k1), "K1");
    EXPECT_EQ(KeyGetKeyGroupName(k1), "Master");
    // A key that is gone gives a blank number and, as the next check shows, no message.
    EXPECT_EQ(KeyGetKeyNumber(k2), "");
    EXPECT_TRUE(ui->messages.empty());
}

TEST_F(KeyStoreTest, AssignmentsAreReplacedWholeAndListsAreSorted) {
    KeyControlSeed seed(conn);
    // Seeded neither in order of group nor of number as text within the whole list, so that the
    // sorted results below cannot be confused with plain number order.
    const qint32 k10 = seed.key("K10", "Master"), k9 = seed.key("K9", "Master"), a1 = seed.key("A1", "Safe");
    // The variable is ann but the holder's name is Zed. The real Ann is seeded second, so the
    // holder list at the end must reverse the order of insertion.
    const qint32 ann = seed.holder("Zed", "1");
    seed.holder("Ann", "2");
    seed.assign(ann, k10);
    ASSERT_TRUE(KeySaveAssignments(ann, {a1, k9}));
    // K10 was assigned before the save and is not in the new list, so it is gone: a save replaces
    // the assignments and does not add to them.
    EXPECT_EQ(*KeyGetAssignedKeys(ann), (std::vector<qint32>{a1, k9}));
    // An empty list is a valid save and clears all of the holder's assignments.
    ASSERT_TRUE(KeySaveAssignments(ann, {}));
    EXPECT_TRUE(KeyGetAssignedKeys(ann)->empty());
    // A key named twice: the unique key refuses the save, the earlier assignments stay.
    ASSERT_TRUE(KeySaveAssignments(ann, {k9}));
    // The save has to be all or nothing. If the removal of K9 or the first A1 were kept when the
    // second A1 is refused, the next check would not find K9 alone.
    EXPECT_FALSE(KeySaveAssignments(ann, {a1, a1}));
    EXPECT_EQ(*KeyGetAssignedKeys(ann), std::vector<qint32>{k9});
    ui->messages.clear();

    const auto keys = KeyGetAllKeys();
    ASSERT_TRUE(keys && keys->size() == 3u);
    // As text K10 comes before K9, because "1" sorts before "9". A1 is last in spite of its
    // number, since its group Safe follows Master.
    EXPECT_EQ((*keys)[0].number, "K10");  // by group, then number as text
    EXPECT_EQ((*keys)[1].number, "K9");
    EXPECT_EQ((*keys)[2].number, "A1");
    EXPECT_EQ((*keys)[0].id, k10);
    EXPECT_EQ((*keys)[0].unit, "Hours");
    EXPECT_EQ((*keys)[0].duration, 2);
    const auto holders = KeyGetAllEmployees();
    EXPECT_EQ((*holders)[0].name, "Ann");
    EXPECT_EQ((*holders)[1].name, "Zed");
}
