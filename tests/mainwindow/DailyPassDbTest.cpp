// The daily housekeeping pass: the first start of a day claims it in one statement and runs
// it (once however many workstations start together), a second start does nothing; the old
// dated status messages and row limits go; idle accounts are inactivated only under the security option,
// with the progress window open while their passwords are made; the masked mode's departure
// job starts through the UI service, or its absence is told.
#include "app/OptionState.h"
#include "mainwindow/DailyPass.h"
#include "messaging/MessagingSeed.h"
#include "platform/Vb.h"
#include "reservations/ReservationSeed.h"
#include "security/modCryption.h"
#include "support/MainWindowFixture.h"

#include <QFile>
#include <atomic>
#include <latch>
#include <thread>

using namespace brv;
using namespace brv::test;

namespace {

class DailyPass : public MainWindowFixture {
protected:
    void SetUp() override {
        MainWindowFixture::SetUp();
        setOption(opt::DailyDate, "2026/12/12");
    }
    QString dailyDate() { return storedOption(opt::DailyDate).toString(); }
    void addTickler(const QString& through) {
        MessagingSeed(conn).tickler({{"FromID", 1}, {"FromType", "C"}, {"StartingDate", "2026/01/01"},
                                           {"ThroughDate", through}, {"TMessage", "until " + through}});
    }
    QStringList ticklers() {
        QStringList left;
        for (const auto& r : conn->select("SELECT ThroughDate FROM TicklerNotes ORDER BY ThroughDate"))
            left << r.text("ThroughDate");
        return left;
    }
    qint32 idleMember(const QString& logon, int daysIdle) {
        const qint32 id = addStaff(logon, "Idle " + logon, logon.left(3), Kind::User);
        execute("UPDATE Concierge SET LastLogon = ?, Password = ? WHERE ConciergeID = ?",
                {vb::dateText(Clock::today().addDays(-daysIdle)), HashPassword("Secret9"), id});
        return id;
    }
    QString status(qint32 id) { return scalar("SELECT Status FROM Concierge WHERE ConciergeID = ?", {id}).toString(); }
};

} // namespace

TEST_F(DailyPass, TheFirstStartOfTheDayRunsItAndASecondDoesNothing) {
    addTickler("2026/11/27"); // 16 days before today: gone
    addTickler("2026/11/28"); // 15 days: stays
    addTickler("2026/12/20");
    // Row limits are kept for 15 days after their date too.
    ReservationSeed limits(conn);
    const qint32 list = limits.list("Tour", {{"Option4", 1}});
    limits.rowLimit(list, "2026/11/27", "10:00 AM", 4);
    limits.rowLimit(list, "2026/11/28", "10:00 AM", 4);
    EXPECT_TRUE(RunDailyPass());
    EXPECT_EQ(dailyDate(), "2026/12/13");
    EXPECT_EQ(ticklers(), (QStringList{"2026/11/28", "2026/12/20"}));
    EXPECT_EQ(scalar("SELECT ReservationDate FROM ResRowLimits").toString(), "2026/11/28");

    // Later the same day: the claim finds today stored and nothing runs, not even the purge.
    addTickler("2026/11/01");
    EXPECT_FALSE(RunDailyPass());
    EXPECT_EQ(ticklers(), (QStringList{"2026/11/01", "2026/11/28", "2026/12/20"}));
    // The next day runs it again; a database that never ran it (no date) runs it too.
    Clock::advance(24 * 3600);
    EXPECT_TRUE(RunDailyPass());
    storeOption(opt::DailyDate, QVariant());
    EXPECT_TRUE(RunDailyPass());
    EXPECT_TRUE(ui->messages.empty()) << ui->texts().join("|").toStdString();
}

TEST_F(DailyPass, TheWindowsLoadRunsItOnce) {
    addTickler("2026/11/01");
    load();
    EXPECT_EQ(dailyDate(), "2026/12/13");
    EXPECT_TRUE(ticklers().isEmpty());
    addTickler("2026/11/01");
    load(); // a second start of the day
    EXPECT_EQ(ticklers(), QStringList{"2026/11/01"});
}

TEST_F(DailyPass, TwoWorkstationsStartingTogetherRunItOnce) {
    // Each workstation claims on its own connection, all at the same moment.
    constexpr int kDesks = 6;
    std::latch start(kDesks);
    std::atomic<int> winners = 0, failures = 0;
    std::vector<std::thread> desks;
    const QString today = vb::dateText(Clock::today());
    for (int i = 0; i < kDesks; ++i) {
        desks.emplace_back([&] {
            try {
                auto c = testDb->connect();
                start.arrive_and_wait();
                const int changed = c->execute(QStringLiteral("UPDATE GlobalValues SET %1 = ? WHERE %1 IS NULL OR %1 <> ?")
                                                   .arg(QLatin1String(opt::DailyDate.column)),
                                               {today, today});
                if (changed > 0) ++winners;
            } catch (const std::exception&) {
                ++failures;
            }
        });
    }
    for (std::thread& t : desks) t.join();
    EXPECT_EQ(failures.load(), 0);
    EXPECT_EQ(winners.load(), 1);

    // The pass itself on two workstations' connections, one after the other.
    setOption(opt::DailyDate, "2026/12/12");
    addTickler("2026/11/01");
    EXPECT_TRUE(RunDailyPass());
    addTickler("2026/11/02");
    App().MainConnection = testDb->connect();
    App().WorkstationName = "DESK-2";
    EXPECT_FALSE(RunDailyPass()) << "the other workstation claimed today";
    EXPECT_EQ(ticklers(), QStringList{"2026/11/02"});
}

TEST_F(DailyPass, IdleAccountsAreInactivatedOnlyUnderTheSecurityOption) {
    const qint32 idle = idleMember("IDLE", 31), recent = idleMember("RECENT", 30), other = idleMember("OTHER", 90);
    const qint32 wharfen = scalar("SELECT ConciergeID FROM Concierge WHERE Concierge = 'Concierge Wharfen'").toInt();
    execute("UPDATE Concierge SET Status = 'I', LastLogon = '2020/01/01' WHERE ConciergeID = ?", {wharfen});
    App().Options.InactiveUserDays = 30;

    App().Options.InactivateIdleUsersFlag = false;
    ASSERT_TRUE(RunDailyPass());
    EXPECT_EQ(status(idle), "A");
    EXPECT_EQ(status(other), "A");
    EXPECT_EQ(status(wharfen), "I") << "nothing of the step runs";
    EXPECT_TRUE(ui->windowsShown.empty());

    Clock::advance(24 * 3600);
    App().Options.InactiveUserDays = 31; // the same accounts idle one day longer
    App().Options.InactivateIdleUsersFlag = true;
    ASSERT_TRUE(RunDailyPass());
    EXPECT_EQ(status(idle), "I");
    EXPECT_EQ(status(other), "I");
    EXPECT_EQ(status(recent), "A");
    EXPECT_EQ(status(wharfen), "A") << "the built-in accounts come back";
    EXPECT_TRUE(VerifyPassword("IDLE", scalar("SELECT Password FROM Concierge WHERE ConciergeID = ?", {idle}).toString()));
    // The passwords were made with the progress window open.
    EXPECT_EQ(ui->windowsShown, std::vector<QString>{"frmStatus"});
    EXPECT_TRUE(ui->messages.empty()) << ui->texts().join("|").toStdString();
}

TEST_F(DailyPass, TheMaskedModeStartsTheDepartureJobOnlyWhenItIsThere) {
    App().MaskedMode = true;
    const QString job = App().DatabaseFolder + "Departed.exe";
    ASSERT_TRUE(RunDailyPass());
    EXPECT_TRUE(ui->programs.empty());
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_EQ(ui->messages[0].title, "Missing Required File");
    EXPECT_EQ(ui->messages[0].icon(), vb::vbExclamation);
    EXPECT_EQ(ui->messages[0].text, "The following required file is missing:\r\n" + job +
                                        "\r\n\r\nPlease call Orvenna Technical Support");

    QFile file(job);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    ui->messages.clear();
    Clock::advance(24 * 3600);
    ASSERT_TRUE(RunDailyPass());
    ASSERT_EQ(ui->programs.size(), 1u);
    EXPECT_EQ(ui->programs[0].program, job);
    EXPECT_FALSE(ui->programs[0].waited);
    EXPECT_TRUE(ui->messages.empty());

    // Outside the masked mode nothing is started.
    App().MaskedMode = false;
    Clock::advance(24 * 3600);
    ASSERT_TRUE(RunDailyPass());
    EXPECT_EQ(ui->programs.size(), 1u);
}
