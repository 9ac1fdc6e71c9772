// Issue and return: due times and minutes late as tables, a key not assigned, zero
// stripping, two desks on one key, four desks issuing it at once as programs of their own, a
// failure between the key's change and its history row, and the overdue list around the due
// minute.
#include "app/UserState.h"
#include "keycontrol/KeyControlSeed.h"
#include "keycontrol/KeyIssue.h"
#include "keycontrol/frmKeyControl.h"
#include "platform/Clock.h"
#include "support/Controls.h"
#include "support/DeskFixture.h"
#include "support/DeskProcesses.h"

#include <QLineEdit>
#include <QTimeZone>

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
    // The issue of a key that is out, as the check-in page's look-up shows it.
    KeyLookup issueOf(qint32 id) {
        return KeyCheckKeyNumber(scalar("SELECT KeyNumber FROM KeyMaster WHERE KeyMasterID = ?", {id}).toString(), "O", 0);
    }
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
        ASSERT_EQ(KeyCheckIn(id, issueOf(id)), KeyMove::Done);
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

    // The second desk takes it back and issues it again, within the same minute or a minute
    // later; the first desk's return of the issue it showed is refused, and the new issue
    // stays open.
    for (int later : {0, 60}) {
        SCOPED_TRACE(later);
        const KeyLookup shown = issueOf(id);
        ASSERT_GT(shown.historyId, 0);
        App().MainConnection = second;
        Clock::advance(later);
        EXPECT_EQ(KeyCheckIn(id, issueOf(id)), KeyMove::Done);
        EXPECT_EQ(KeyCheckOut(id, bob), KeyMove::Done);
        App().MainConnection = first;
        EXPECT_EQ(KeyCheckIn(id, shown), KeyMove::Refused);
        EXPECT_EQ(key(id).text("KeyStatus"), "O");
        EXPECT_EQ(key(id).int32("KeyEmployeeID"), bob);
        const auto rows = history(id);
        EXPECT_EQ(rows[rows.size() - 2].text("KeyStatus"), "I");
        EXPECT_EQ(rows.back().text("KeyStatus"), "O");
        EXPECT_EQ(rows.back().text("DateTimeOut"), KeyTimeText(Clock::now()));
    }
    EXPECT_EQ(history(id).size(), 3u);
    // A key out without a history row (as an older version could leave it) comes back by its
    // issue time, once.
    const qint32 bare = seedRows().key("K2", "Master",
                                       {{"KeyStatus", "O"}, {"KeyEmployeeID", ann}, {"DateTimeOut", "2026/12/12 08:00"}});
    const KeyLookup bareIssue = issueOf(bare);
    EXPECT_EQ(bareIssue.historyId, 0);
    EXPECT_EQ(KeyCheckIn(bare, bareIssue), KeyMove::Done);
    EXPECT_EQ(key(bare).text("KeyStatus"), "I");
    EXPECT_EQ(KeyCheckIn(bare, bareIssue), KeyMove::Refused);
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

// In the hour the clocks repeat (Central Europe, the last Sunday of October), a key issued for
// an hour at 02:10 in the first pass is due at 02:10 in the second: it is not overdue in
// between, and a return in the first pass is early. The list and the history show the local
// times as ever.
TEST_F(KeyIssueTest, TheRepeatedAutumnHourIsCountedOnce) {
    const QTimeZone berlin("Europe/Berlin");
    if (!berlin.isValid()) GTEST_SKIP() << "no time zone data";
    const auto utc = [&](int h, int m) { return QDateTime(QDate(2026, 10, 25), QTime(h, m), QTimeZone::utc()).toTimeZone(berlin); };
    const qint32 ann = seedRows().holder("Ann", "1");
    const qint32 k1 = seedRows().key("K1", "Master", {{"OutDuration", 1}, {"OutHoursDays", "Hours"}});
    const qint32 k2 = seedRows().key("K2", "Master", {{"OutDuration", 1}, {"OutHoursDays", "Hours"}});
    Clock::set(utc(0, 10));  // 02:10 summer time
    ASSERT_EQ(KeyCheckOut(k1, ann), KeyMove::Done);
    ASSERT_EQ(KeyCheckOut(k2, ann), KeyMove::Done);
    const db::Row row = history(k1).front();
    EXPECT_EQ(row.text("DateTimeOut"), "2026/10/25 02:10");
    EXPECT_EQ(row.text("DateTimeDue"), "2026/10/25 02:10");  // 02:10 winter time
    EXPECT_EQ(key(k1).text("DateTimeDue"), "2026/10/25 02:10");
    const struct { int h, m; size_t listed; } moments[] = {{0, 11, 0}, {0, 59, 0}, {1, 10, 0}, {1, 11, 1}};
    for (const auto& m : moments) {
        Clock::set(utc(m.h, m.m));
        const auto rows = KeyGetDueOverDue();
        ASSERT_TRUE(rows);
        EXPECT_EQ(rows->size(), m.listed * 2) << Clock::now().toString(Qt::ISODate).toStdString();
        for (const OverdueRow& r : *rows) EXPECT_EQ(r.due, "2026/10/25 02:10");
    }
    // Back in the first pass at 02:40, half an hour before it was due.
    Clock::set(utc(0, 40));
    ASSERT_EQ(KeyCheckIn(k2, issueOf(k2)), KeyMove::Done);
    EXPECT_EQ(history(k2).front().int32("MinutesFromDue"), -30);
    EXPECT_EQ(history(k2).front().text("DateTimeBack"), "2026/10/25 02:40");
    EXPECT_TRUE(ui->messages.empty());
}

// One desk of the race below, a program of its own: its key control window shows its holder
// and the key, available; at the go it presses Check Out.
TEST(KeyIssueDesk, DISABLED_ChecksOutTheKey) {
    DeskSide desk;
    App().User.CurrentConcierge = "Desk " + desk.value("DESK");
    App().User.IsAuthorized = true;
    frmKeyControl w;
    control<QLineEdit>(w, "txtData(9)")->setText(desk.value("DESK"));
    w.txtData_LostFocus(9);
    control<QLineEdit>(w, "txtData(1)")->setText(desk.value("KEY"));
    w.txtData_LostFocus(1);
    desk.waitForStart();
    w.cmdSave_Click(0);
}

// Four desks press Check Out on one key at the same moment, each on its own connection: one
// issues it and the others get the refusal, none a box of a database error, on SQLite as on
// PostgreSQL.
TEST_F(KeyIssueTest, FourDesksIssuingOneKeyAtOnceGiveOneIssueAndThreeRefusals) {
    std::vector<qint32> holders;
    for (int d = 1; d <= 4; ++d) holders.push_back(seedRows().holder("Desk " + QString::number(d), QString::number(d)));
    for (int round = 1; round <= 3; ++round) {
        SCOPED_TRACE(round);
        const QString number = "R" + QString::number(round);
        const qint32 id = seedRows().key(number);
        for (qint32 holder : holders) seedRows().assign(holder, id);
        QStringList boxes;
        int quiet = 0;
        for (const DeskReport& desk : RunDesks(4, "KeyIssueDesk.DISABLED_ChecksOutTheKey", testDb->connectionString(), {{"KEY", number}})) {
            ASSERT_TRUE(desk.finished) << desk.output.toStdString();
            boxes << desk.lines;
            if (desk.lines.isEmpty()) ++quiet;
        }
        EXPECT_EQ(quiet, 1) << boxes.join("|").toStdString();
        ASSERT_EQ(boxes.size(), 3);
        const auto rows = history(id);
        ASSERT_EQ(rows.size(), 1u);
        const QString winner = scalar("SELECT EmployeeName FROM KeyEmployee WHERE KeyEmployeeID = ?", {rows[0].int32("KeyEmployeeID")}).toString();
        for (const QString& box : boxes) {
            EXPECT_TRUE(box.startsWith("box: This key is not available for Check Out by Desk ")) << box.toStdString();
            EXPECT_NE(box, "box: This key is not available for Check Out by " + winner);
        }
        EXPECT_EQ(key(id).int32("KeyEmployeeID"), rows[0].int32("KeyEmployeeID"));
    }
}
