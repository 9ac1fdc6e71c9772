// Issue and return: due times and minutes late as tables, a key not assigned, zero
// stripping, two desks on one key, a failure between the key's change and its history row,
// and the overdue list around the due minute.
#include "keycontrol/KeyControlSeed.h"
#include "keycontrol/KeyIssue.h"
#include "platform/Clock.h"
#include "support/DeskFixture.h"

using namespace brv;
using namespace brv::test;

namespace {
class KeyIssueTest : public DeskFixture {
protected:
    std::optional<KeyControlSeed> seeds;
    KeyControlSeed& seedRows() {
        if (!seeds) seeds.emplace(conn);
        return *seeds;
    }
    QDateTime at(const QString& text) { return QDateTime::fromString(text, "yyyy/MM/dd HH:mm:ss"); }
    db::Row key(qint32 id) { return *conn->selectOne("SELECT * FROM KeyMaster WHERE KeyMasterID = ?", {id}); }
    std::vector<db::Row> history(qint32 id) {
        return conn->select("SELECT * FROM KeyHistory WHERE KeyMasterID = ? ORDER BY KeyHistoryID", {id});
    }
};
} // namespace

TEST_F(KeyIssueTest, AnIssueIsDueAfterItsHoursOrDays) {
    struct Case {
        int duration;
        QString unit, out, due;
    } cases[] = {
        {2, "Hours", "2024/03/15 14:05", "2024/03/15 16:05"},
        {1, "Days", "2024/03/15 14:05", "2024/03/16 14:05"},
        {0, "Hours", "2024/03/15 14:05", "2024/03/15 14:05"},
        {1, "hours", "2024/03/15 14:05", "2024/03/16 14:05"},  // only "Hours" counts hours
        {30, "Hours", "2024/03/15 14:05", "2024/03/16 20:05"},
    };
    const qint32 holder = seedRows().holder("Ann", "1");
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE((c.unit + QString::number(c.duration)).toStdString());
        const qint32 id = seedRows().key("K" + QString::number(++n), "Master", {{"OutDuration", c.duration}, {"OutHoursDays", c.unit}});
        Clock::set(at("2024/03/15 14:05:50"));
        ASSERT_EQ(KeyCheckOut(id, holder), KeyMove::Done);
        const db::Row k = key(id);
        EXPECT_EQ(k.text("KeyStatus"), "O");
        EXPECT_EQ(k.int32("KeyEmployeeID"), holder);
        EXPECT_EQ(k.text("DateTimeOut"), c.out);
        EXPECT_EQ(k.text("DateTimeDue"), c.due);
        const auto rows = history(id);
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(rows[0].text("KeyStatus"), "O");
        EXPECT_EQ(rows[0].text("DateTimeOut"), c.out);
        EXPECT_EQ(rows[0].text("DateTimeDue"), c.due);
        EXPECT_TRUE(rows[0].isNull("DateTimeBack"));
        EXPECT_TRUE(rows[0].isNull("MinutesFromDue"));
    }
    EXPECT_TRUE(ui->messages.empty());
}

TEST_F(KeyIssueTest, AReturnCountsTheMinutesFromTheDueMinute) {
    struct Case {
        QString back;
        int minutes;
    } cases[] = {
        {"2024/03/15 16:04:59", -1}, {"2024/03/15 16:05:00", 0}, {"2024/03/15 16:05:59", 0},
        {"2024/03/15 16:06:00", 1},  {"2024/03/15 18:05:10", 120}, {"2024/03/16 16:05:30", 1440},
    };
    const qint32 holder = seedRows().holder("Ann", "1");
    const qint32 id = seedRows().key("K1");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.back.toStdString());
        Clock::set(at("2024/03/15 14:05:50"));
        ASSERT_EQ(KeyCheckOut(id, holder), KeyMove::Done);
        Clock::set(at(c.back));
        ASSERT_EQ(KeyCheckIn(id, "2024/03/15 14:05"), KeyMove::Done);
        const db::Row k = key(id);
        EXPECT_EQ(k.text("KeyStatus"), "I");
        EXPECT_EQ(k.int32("KeyEmployeeID"), 0);
        EXPECT_EQ(k.text("DateTimeOut"), "");
        EXPECT_EQ(k.text("DateTimeDue"), "");
        const db::Row last = history(id).back();
        EXPECT_EQ(last.text("KeyStatus"), "I");
        EXPECT_EQ(last.text("DateTimeBack"), c.back.left(16));
        EXPECT_EQ(last.int32("MinutesFromDue"), c.minutes);
    }
    EXPECT_EQ(history(id).size(), std::size(cases));
}

TEST_F(KeyIssueTest, LookUpsFindTheHolderAndTheKeyInItsStatus) {
    const qint32 ann = seedRows().holder("Ann", "123", "Porter");
    const qint32 k1 = seedRows().key("K1"), k2 = seedRows().key("K2", "Safe", {{"Description", "Vault"}});
    seedRows().assign(ann, k1);
    EXPECT_EQ(KeyCheckEmployeeNumber("123").id, ann);
    EXPECT_EQ(KeyCheckEmployeeNumber("123").jobTitle, "Porter");
    EXPECT_EQ(KeyCheckEmployeeNumber("0000123").id, 0);  // the window strips zeros, the store does not
    struct Strip {
        QString typed, left;
    } strips[] = {{"0000123", "123"}, {"000", ""}, {"00A1", "A1"}, {"120", "120"}, {"", ""}};
    for (const Strip& s : strips) EXPECT_EQ(RemovePrecedingZeros(s.typed), s.left) << s.typed.toStdString();
    EXPECT_EQ(KeyCheckEmployeeNumber(RemovePrecedingZeros("0000123")).id, ann);

    KeyLookup found = KeyCheckKeyNumber("K1", "I", ann);
    EXPECT_EQ(found.id, k1);
    EXPECT_TRUE(found.assigned);
    found = KeyCheckKeyNumber("K2", "I", ann);  // in, but not the holder's to take
    EXPECT_EQ(found.id, k2);
    EXPECT_FALSE(found.assigned);
    EXPECT_EQ(found.group, "Safe");
    EXPECT_EQ(found.description, "Vault");
    EXPECT_FALSE(KeyCheckKeyNumber("K1", "I", 0).assigned);  // no holder looked up yet
    EXPECT_EQ(KeyCheckKeyNumber("K1", "O", ann).id, 0);
    EXPECT_EQ(KeyCheckKeyNumber("K1'; DELETE FROM KeyMaster; --", "I", ann).id, 0);

    ASSERT_EQ(KeyCheckOut(k1, ann), KeyMove::Done);
    EXPECT_EQ(KeyCheckKeyNumber("K1", "I", ann).id, 0);
    found = KeyCheckKeyNumber("K1", "O", ann);
    EXPECT_EQ(found.id, k1);
    EXPECT_EQ(found.dateTimeOut, "2026/12/13 09:30");
    EXPECT_TRUE(KeyGetAssigned("I", ann)->empty());
    const auto out = KeyGetAssigned("O", ann);
    ASSERT_EQ(out->size(), 1u);
    EXPECT_EQ((*out)[0].number, "K1");
    EXPECT_EQ((*out)[0].keyId, k1);
    EXPECT_TRUE(ui->messages.empty());
}

TEST_F(KeyIssueTest, TwoDesksOnOneKeyMakeOneIssueAndOneReturn) {
    const qint32 ann = seedRows().holder("Ann", "1"), bob = seedRows().holder("Bob", "2");
    const qint32 id = seedRows().key("K1");
    auto first = App().MainConnection;
    auto second = testDb->connect();
    // Both desks saw the key in; the first to issue it wins.
    EXPECT_EQ(KeyCheckOut(id, ann), KeyMove::Done);
    App().MainConnection = second;
    EXPECT_EQ(KeyCheckOut(id, bob), KeyMove::Refused);
    App().MainConnection = first;
    EXPECT_EQ(history(id).size(), 1u);
    EXPECT_EQ(key(id).int32("KeyEmployeeID"), ann);

    // The second desk takes it back and issues it again a minute later; the first desk's
    // return of the issue it showed is refused, and the new issue stays open.
    App().MainConnection = second;
    Clock::advance(60);
    EXPECT_EQ(KeyCheckIn(id, "2026/12/13 09:30"), KeyMove::Done);
    EXPECT_EQ(KeyCheckOut(id, bob), KeyMove::Done);
    App().MainConnection = first;
    EXPECT_EQ(KeyCheckIn(id, "2026/12/13 09:30"), KeyMove::Refused);
    EXPECT_EQ(key(id).text("KeyStatus"), "O");
    EXPECT_EQ(key(id).int32("KeyEmployeeID"), bob);
    const auto rows = history(id);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].text("KeyStatus"), "I");
    EXPECT_EQ(rows[1].text("KeyStatus"), "O");
    EXPECT_EQ(rows[1].text("DateTimeOut"), "2026/12/13 09:31");
    EXPECT_TRUE(ui->messages.empty());
    // A key that is gone is a failure, not a refusal, and writes no history.
    EXPECT_EQ(KeyCheckOut(999, ann), KeyMove::Failed);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM KeyHistory WHERE KeyMasterID = 999").toInt(), 0);
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_TRUE(ui->messages[0].text.contains("KeyCheckOut of Module modDatabaseKC"));
}

TEST_F(KeyIssueTest, AFailedHistoryRowLeavesTheKeyIn) {
    const qint32 ann = seedRows().holder("Ann", "1");
    const qint32 id = seedRows().key("K1");
    execute("ALTER TABLE KeyHistory RENAME TO KeyHistoryAway");
    EXPECT_EQ(KeyCheckOut(id, ann), KeyMove::Failed);
    execute("ALTER TABLE KeyHistoryAway RENAME TO KeyHistory");
    EXPECT_EQ(key(id).text("KeyStatus"), "I");
    EXPECT_TRUE(key(id).isNull("KeyEmployeeID"));
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_TRUE(ui->messages[0].text.contains("KeyCheckOut of Module modDatabaseKC"));
}

TEST_F(KeyIssueTest, TheOverdueListStartsTheMinuteAfterTheDueMinute) {
    const qint32 ann = seedRows().holder("Ann", "1", "Porter");
    const qint32 k1 = seedRows().key("K1", "Master", {{"Description", "Front"}}), k2 = seedRows().key("K2");
    seedRows().history(ann, k1, "2024/03/15 14:05", "2024/03/15 16:05");
    seedRows().history(ann, k2, "2024/03/15 10:00", "2024/03/15 12:00",
                 {{"KeyStatus", "I"}, {"DateTimeBack", "2024/03/15 15:00"}, {"MinutesFromDue", 180}});
    seedRows().history(ann, 999, "2024/03/15 09:00", "2024/03/15 11:00");  // its key is gone
    Clock::set(at("2024/03/15 16:05:59"));
    auto rows = KeyGetDueOverDue();
    ASSERT_EQ(rows->size(), 1u);
    EXPECT_EQ((*rows)[0].due, "2024/03/15 11:00");
    EXPECT_EQ((*rows)[0].number, "");
    EXPECT_EQ((*rows)[0].holderName, "Ann");
    Clock::set(at("2024/03/15 16:06:00"));
    rows = KeyGetDueOverDue();
    ASSERT_EQ(rows->size(), 2u);
    const OverdueRow& k = (*rows)[1];
    EXPECT_EQ(k.due, "2024/03/15 16:05");
    EXPECT_EQ(k.group, "Master");
    EXPECT_EQ(k.number, "K1");
    EXPECT_EQ(k.description, "Front");
    EXPECT_EQ(k.jobTitle, "Porter");
    EXPECT_TRUE(ui->messages.empty());
}
