// The key reports: keys by status, a holder's and a key's history over a range of issue
// dates (a blank start lists all, the last day up to 23:59), empty cells for a key still out,
// and the rows an old-history deletion takes: exactly those due and back before 23:59 of the
// day, deleted by ID in one transaction.
#include "keycontrol/KeyControlSeed.h"
#include "keycontrol/KeyIssue.h"
#include "keycontrol/KeyReports.h"
#include "support/DeskFixture.h"

using namespace brv;
using namespace brv::test;

namespace {
// The report tests share one set of rows around the midnights of 2024/03/15, which a test asks for
// by calling seedHistory() itself. The deletion test leaves it out and seeds its own rows, because
// it counts what remains in the whole table.
class KeyReportsTest : public DeskFixture {
protected:
    // All four IDs are 0 until seedHistory() has run, so it has to come before any report that
    // takes one of them.
    qint32 ann = 0, bob = 0, k1 = 0, k2 = 0;
    void seedHistory() {
        KeyControlSeed seed(conn);
        ann = seed.holder("Ann", "1", "Porter");
        bob = seed.holder("Bob", "2", "Doorman");
        k1 = seed.key("K1", "Master", {{"Description", "Front"}});
        // The key's row repeats the holder and times of its open history row below, since the key
        // reports and the history reports are checked separately. The times are plain data: the
        // one-day duration does not have to agree with a due time two hours after the issue.
        k2 = seed.key("K2", "Safe", {{"KeyStatus", "O"}, {"KeyEmployeeID", bob}, {"DateTimeOut", "2024/03/15 23:59"},
                                     {"DateTimeDue", "2024/03/16 01:59"}, {"OutDuration", 1}, {"OutHoursDays", "Days"}});
        seed.history(ann, k1, "2024/03/14 08:00", "2024/03/14 10:00",
                     {{"KeyStatus", "I"}, {"DateTimeBack", "2024/03/14 10:30"}, {"MinutesFromDue", 30}});
        // Issued in the first minute of 03/15, the lower edge of a range that starts that day.
        // Back at 01:00 when due at 02:00 gives the -60 minutes.
        seed.history(bob, k1, "2024/03/15 00:00", "2024/03/15 02:00",
                     {{"KeyStatus", "I"}, {"DateTimeBack", "2024/03/15 01:00"}, {"MinutesFromDue", -60}});
        // Issued in the last minute of 03/15, which a range ending that day must still include. No
        // return is given, so this is the row with empty cells.
        seed.history(bob, k2, "2024/03/15 23:59", "2024/03/16 01:59");
        // One minute after the row above, and so the first issue that a range ending on 03/15 must
        // leave out.
        seed.history(ann, k1, "2024/03/16 00:00", "2024/03/16 02:00",
                     {{"KeyStatus", "I"}, {"DateTimeBack", "2024/03/16 02:00"}, {"MinutesFromDue", 0}});
    }
};
} // namespace

// The first report lists the keys that are out with their holder, the second those that are in
// with their duration, and the third both kinds. With one key of each status, a wrong status
// filter shows up as a wrong row count.
TEST_F(KeyReportsTest, KeysByStatus) {
    seedHistory();
    auto rows = KeyKeyReport1();
    ASSERT_EQ(rows->size(), 1u);
    EXPECT_EQ((*rows)[0], (QStringList{"Safe", "K2", "Key K2", "2024/03/15 23:59", "Bob", "Doorman", "", ""}));
    rows = KeyKeyReport2();
    ASSERT_EQ(rows->size(), 1u);
    EXPECT_EQ((*rows)[0], (QStringList{"Master", "K1", "Front", "2", "Hours", "", ""}));
    rows = KeyKeyReport3();
    // Master sorts before Safe, so K2 is the second row. It is listed here although it is out.
    ASSERT_EQ(rows->size(), 2u);
    EXPECT_EQ((*rows)[1], (QStringList{"Safe", "K2", "Key K2", "1", "Days", "", ""}));
}

TEST_F(KeyReportsTest, HistoryOverARangeOfIssueDays) {
    seedHistory();
    // Each case names the issue times expected, in ascending order. For K1 from 03/15 through
    // 03/15, the issue of 03/14 08:00 falls before the range and that of 03/16 00:00 after it,
    // which leaves only 03/15 00:00. A range without issues gives an empty list, not a failed
    // report.
    struct Case {
        bool byKey;
        std::optional<QDate> from;
        QDate through;
        QStringList outs;
    } cases[] = {
        {false, std::nullopt, QDate(), {"2024/03/15 00:00", "2024/03/15 23:59"}},
        {true, std::nullopt, QDate(), {"2024/03/14 08:00", "2024/03/15 00:00", "2024/03/16 00:00"}},
        {true, QDate(2024, 3, 15), QDate(2024, 3, 15), {"2024/03/15 00:00"}},
        {false, QDate(2024, 3, 15), QDate(2024, 3, 15), {"2024/03/15 00:00", "2024/03/15 23:59"}},
        {true, QDate(2024, 3, 14), QDate(2024, 3, 16), {"2024/03/14 08:00", "2024/03/15 00:00", "2024/03/16 00:00"}},
        {true, QDate(2024, 3, 17), QDate(2024, 3, 18), {}},
    };
    for (const Case& c : cases) {
        // A key's history is asked for K1 and a holder's for Bob. Both reports carry the issue
        // time in their first cell, so one comparison serves the two.
        const auto rows = c.byKey ? KeyActivityReport2(k1, {c.from, c.through}) : KeyActivityReport1(bob, {c.from, c.through});
        ASSERT_TRUE(rows);
        QStringList outs;
        for (const QStringList& r : *rows) outs << r[0];
        EXPECT_EQ(outs, c.outs) << c.byKey << (c.from ? c.from->toString().toStdString() : "all");
    }
    // A key still out: no return, no minutes.
    const auto bobs = KeyActivityReport1(bob, {});
    // Bob's rows come in order of issue, so the open one is second. The last cell is the key's ID
    // as text.
    EXPECT_EQ((*bobs)[1], (QStringList{"2024/03/15 23:59", "2024/03/16 01:59", "", "Safe", "K2", "Key K2", "",
                                       QString::number(k2)}));
    const auto k2s = KeyActivityReport2(k2, {});
    EXPECT_EQ((*k2s)[0], (QStringList{"2024/03/15 23:59", "2024/03/16 01:59", "", "", "Bob", "Doorman", "",
                                      QString::number(k2)}));
    const auto k1s = KeyActivityReport2(k1, {});
    // In a key's history the minutes are the fourth cell. Row 1 is Bob's early return, as Ann's
    // issue of 03/14 comes first.
    EXPECT_EQ((*k1s)[1][3], "-60");
    EXPECT_TRUE(ui->messages.empty());
}

TEST_F(KeyReportsTest, TheDeletionTakesExactlyTheRowsItLists) {
    KeyControlSeed seed(conn);
    const qint32 ann = seed.holder("Ann", "1"), k = seed.key("K1");
    // Due 03/10, back 23:58 of the day: goes. Back at 23:59: stays. Still out: stays. Due on
    // the day and back before 23:59: goes. A key that is gone: goes, with empty key cells.
    const qint32 goes = seed.history(ann, k, "2024/03/10 07:00", "2024/03/10 09:00",
                                     {{"KeyStatus", "I"}, {"DateTimeBack", "2024/03/15 23:58"}, {"MinutesFromDue", 7498}});
    seed.history(ann, k, "2024/03/10 07:00", "2024/03/10 09:00", {{"KeyStatus", "I"}, {"DateTimeBack", "2024/03/15 23:59"}});
    seed.history(ann, k, "2024/03/01 07:00", "2024/03/01 09:00");
    const qint32 sameDay = seed.history(ann, k, "2024/03/15 07:00", "2024/03/15 09:00",
                                        {{"KeyStatus", "I"}, {"DateTimeBack", "2024/03/15 08:00"}});
    const qint32 orphan = seed.history(ann, 999, "2024/03/02 07:00", "2024/03/02 09:00",
                                       {{"KeyStatus", "I"}, {"DateTimeBack", "2024/03/02 08:00"}});
    const auto gathered = KeyActivityReportD(QDate(2024, 3, 15));
    ASSERT_TRUE(gathered);
    // The orphan row was inserted last but is listed first, so the list does not follow the order
    // of insertion. The rows' times ascend: 03/02, 03/10, 03/15.
    EXPECT_EQ(gathered->ids, (std::vector<qint32>{orphan, goes, sameDay}));
    // The key was never seeded, so group and number are blank, yet the holder is still found. The
    // minutes cell is empty because the row was seeded without a value.
    EXPECT_EQ(gathered->rows[0], (QStringList{"", "", "2024/03/02 07:00", "2024/03/02 09:00", "2024/03/02 08:00", "",
                                              "Ann", "Houseman"}));
    EXPECT_EQ(gathered->rows[1][5], "7498");
    // 0 means success. The two rows left are the one back at 23:59 and the one still out.
    EXPECT_EQ(KeyDeleteHistoryRows(gathered->ids), 0);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM KeyHistory").toInt(), 2);
    // Gathering for the same day again finds nothing, which shows that the two remaining rows are
    // kept by the rule and not merely missed by the first deletion.
    EXPECT_TRUE(KeyActivityReportD(QDate(2024, 3, 15))->ids.empty());
    EXPECT_TRUE(KeyActivityReportD(QDate(2024, 2, 1))->ids.empty());
    EXPECT_TRUE(ui->messages.empty());
    // A failed delete says so and deletes nothing.
    execute("ALTER TABLE KeyHistory RENAME TO KeyHistoryAway");
    // With the table renamed away the statement itself fails, so it does not matter whether a row
    // with ID 1 exists. The table gets its name back before the checks that follow.
    EXPECT_NE(KeyDeleteHistoryRows({1}), 0);
    execute("ALTER TABLE KeyHistoryAway RENAME TO KeyHistory");
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_TRUE(ui->messages[0].text.contains("KeyDeleteOldHistory of Module modDatabaseKC"));
}
