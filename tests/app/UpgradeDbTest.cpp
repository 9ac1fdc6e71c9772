// The schema upgrade by update level, run by the start-up load on a database left at an
// older level.
#include "app/GuestFormTexts.h"
#include "app/modWhereDB.h"
#include "support/AppSeed.h"
#include "support/DeskFixture.h"

#include <QApplication>
#include <QWidget>
#include <atomic>
#include <future>
#include <thread>

using namespace brv;
using namespace brv::test;

class UpgradeTest : public DeskFixture {
protected:
    int level() { return storedOption(opt::DBUpdateLevel).toInt(); }
    QStringList referTimes(const QString& table, const QString& id) {
        QStringList times;
        for (const auto& row : conn->select(QStringLiteral("SELECT ReferTime FROM %1 ORDER BY %2").arg(table, id)))
            times << row.text("ReferTime");
        return times;
    }
    // Rows of older update levels, in the tables as those levels left them: raw, as the seed
    // builders write the current tables.
    void addEntries() {
        for (const char* code : {"1", "17", "00", "x", "48"}) {
            conn->insert("LogBook", "LogID", {{"ReferTime", code}});
            conn->insert("GroupLog", "GroupLogID", {{"ReferTime", code}});
        }
        execute("INSERT INTO LogbookArch (LogID, ReferTime) VALUES (900, '3')");
    }
    // The database refuses every change of the table's rows (it needs a row on SQLite).
    void refuseUpdates(const QString& table) {
        if (conn->engine() == db::Engine::SQLite) {
            execute(QStringLiteral("CREATE TRIGGER refuse_%1 BEFORE UPDATE ON %1 BEGIN SELECT RAISE(ABORT, 'refused'); END").arg(table));
            return;
        }
        execute("CREATE OR REPLACE FUNCTION refuse() RETURNS trigger LANGUAGE plpgsql AS $$ BEGIN RAISE EXCEPTION 'refused'; END $$");
        execute(QStringLiteral("CREATE TRIGGER refuse_%1 BEFORE UPDATE ON %1 FOR EACH STATEMENT EXECUTE FUNCTION refuse()").arg(table));
    }
};

TEST_F(UpgradeTest, FromTheOldestLevelEveryStepRunsInOrder) {
    openDesk(81048);
    ASSERT_FALSE(conn->columnExists("LostAndFound", "RoomNumber"));
    ASSERT_FALSE(conn->columnExists("FailedLogOns", "MsgSource"));
    ASSERT_FALSE(conn->columnExists("Concierge", "AllRentals"));
    ASSERT_FALSE(conn->columnExists("Profile", "Salutation"));
    ASSERT_FALSE(conn->columnExists("IFTranslate", "DEElement15"));
    execute("INSERT INTO LogbookCCV (LogbookID, MsgSource) VALUES (1, NULL)");
    execute("INSERT INTO FailedLogOns (LogonName) VALUES ('x')");
    conn->insert("Concierge", "ConciergeID", {{"Concierge", "Free"}, {"Restricted", false}});
    conn->insert("Concierge", "ConciergeID", {{"Concierge", "Limited"}, {"Restricted", true}});
    addEntries();

    EXPECT_EQ(GetGlobalValues(), 0);
    EXPECT_TRUE(ui->messages.empty()) << ui->texts().join("|").toStdString();
    EXPECT_EQ(level(), CurrentDBLevel);
    EXPECT_EQ(scalar("SELECT MsgSource FROM LogbookCCV").toString(), "L");
    EXPECT_EQ(scalar("SELECT MsgSource FROM FailedLogOns").toString(), "U");
    for (const auto& [table, column] : {std::pair{"LostAndFound", "RoomNumber"}, {"LostAndFound", "LastStatusBy"},
                                        {"LostAndFound", "LastStatusDateTime"}, {"Profile", "Salutation"},
                                        {"IFTranslate", "TypeOfInterface"}, {"IFTranslate", "DEElement15"}})
        EXPECT_TRUE(conn->columnExists(table, column)) << table << "." << column;
    EXPECT_EQ(scalar("SELECT AllRentals FROM Concierge WHERE Concierge = 'Free'").toInt(), 1);
    EXPECT_EQ(scalar("SELECT COALESCE(AllRentals, 0) FROM Concierge WHERE Concierge = 'Limited'").toInt(), 0);
    const QStringList expected{"00:00", "08:00", "", "", "23:30"};
    EXPECT_EQ(referTimes("LogBook", "LogID"), expected);
    EXPECT_EQ(referTimes("GroupLog", "GroupLogID"), expected);
    EXPECT_EQ(referTimes("LogbookArch", "LogID"), QStringList{"01:00"});
    EXPECT_EQ(ui->windowsShown, std::vector<QString>{"frmStatus"});
}

TEST_F(UpgradeTest, TimeSegmentsModeNamesTheSegments) {
    openDesk(81051);
    setOption(opt::TimeSegments, true);
    addEntries();
    EXPECT_EQ(GetGlobalValues(), 0);
    EXPECT_EQ(referTimes("LogBook", "LogID"), (QStringList{"08:00", "", "", "", ""}));
    EXPECT_EQ(referTimes("LogbookArch", "LogID"), QStringList{"12:00"});
    EXPECT_EQ(level(), CurrentDBLevel);
}

TEST_F(UpgradeTest, FromLevel81051OnlyTheLaterStepsRun) {
    openDesk(81051);
    execute("INSERT INTO LogbookCCV (LogbookID, MsgSource) VALUES (1, 'P')");
    execute("INSERT INTO FailedLogOns (LogonName, MsgSource) VALUES ('x', 'S')");
    EXPECT_EQ(GetGlobalValues(), 0);
    EXPECT_EQ(scalar("SELECT MsgSource FROM LogbookCCV").toString(), "P");
    EXPECT_EQ(scalar("SELECT MsgSource FROM FailedLogOns").toString(), "S");
    EXPECT_EQ(level(), CurrentDBLevel);
    EXPECT_EQ(ui->windowsShown.size(), 1u);  // the conversion of reference times ran on empty tables
}

// A database of the level before the timed-service links keeps its translation rows and
// gains the links' columns, empty.
TEST_F(UpgradeTest, FromLevel81055TheTranslationsGainTheLinkColumns) {
    openDesk(81055);
    ASSERT_FALSE(conn->columnExists("IFTranslate", "CategoryID"));
    execute("INSERT INTO IFTranslate (LogType, LogTypeID) VALUES ('Spa', 4)");
    EXPECT_EQ(GetGlobalValues(), 0);
    EXPECT_EQ(level(), CurrentDBLevel);
    const auto row = conn->selectOne("SELECT * FROM IFTranslate");
    ASSERT_TRUE(row);
    EXPECT_EQ(row->text("LogType"), "Spa");
    EXPECT_EQ(row->int32("LogTypeID"), 4);
    for (const char* column : {"TypeOfInterface", "LanguageCode", "TypeOfRequest", "CategoryID", "IFDE1", "DEElement15"})
        EXPECT_TRUE(row->isNull(column)) << column;
}

// A database of the level before the lost-and-found columns keeps its items, which gain the
// new columns empty.
TEST_F(UpgradeTest, FromLevel81056TheItemsGainTheirColumns) {
    openDesk(81056);
    ASSERT_FALSE(conn->columnExists("LostAndFound", "ItemStatus"));
    execute("INSERT INTO LostAndFound (LastName, FirstName, RoomNumber) VALUES ('Owner', 'Olga', '12')");
    EXPECT_EQ(GetGlobalValues(), 0);
    EXPECT_EQ(level(), CurrentDBLevel);
    const auto row = conn->selectOne("SELECT * FROM LostAndFound");
    ASSERT_TRUE(row);
    EXPECT_EQ(row->text("LastName"), "Owner");
    EXPECT_EQ(row->text("RoomNumber"), "12");
    for (const char* column : {"ItemStatus", "ItemText", "EstValueFound", "PhotographName", "ReturnCharge", "EncCC"})
        EXPECT_TRUE(row->isNull(column)) << column;
}

TEST_F(UpgradeTest, ExistingColumnsAreNotAddedAgainNorRightsRewritten) {
    openDesk(81052);
    conn->insert("Concierge", "ConciergeID", {{"Concierge", "Free"}, {"Restricted", false}});
    ASSERT_TRUE(db::addColumnIfMissing(*conn, "Concierge", db::Bool("AllRentals")));
    ASSERT_TRUE(db::addColumnIfMissing(*conn, "Profile", db::Text("Salutation", 25)));
    execute("UPDATE Concierge SET AllRentals = 0");
    EXPECT_EQ(GetGlobalValues(), 0);
    EXPECT_EQ(scalar("SELECT AllRentals FROM Concierge WHERE Concierge = 'Free'").toInt(), 0);
    EXPECT_EQ(level(), CurrentDBLevel);
    EXPECT_TRUE(ui->windowsShown.empty());
}

// The built-in accounts of a database made before the logbook and rental rights (the columns'
// default left them without any category; a support account's Restricted left Null) get every
// category, as a new database gives them, in a database left before the rentals and in one
// upgraded since; a member, and a built-in account an administrator limited to some logbook
// categories, keep what they hold.
TEST_F(UpgradeTest, TheBuiltInAccountsGetEveryLogbookAndRentalCategory) {
    const QStringList builtIn{"Support Profile", "Orvenna Support", "Concierge Wharfen"};
    for (int at : {81052, 81057}) {
        SCOPED_TRACE(at);
        openDesk(at);
        const qint32 free = qint32(conn->insert("Concierge", "ConciergeID", {{"Concierge", "Free"}, {"Initials", "FR"}}));
        // As the older versions left them.
        execute("UPDATE Concierge SET AllLogs = 0");
        if (at > 81053) execute("UPDATE Concierge SET AllRentals = 0");
        execute("UPDATE Concierge SET Restricted = NULL WHERE Concierge = 'Orvenna Support'");
        const qint32 limited = scalar("SELECT ConciergeID FROM Concierge WHERE Concierge = 'Concierge Wharfen'").toInt();
        // One row under the category rows of the member (a raw row of the text table).
        execute("INSERT INTO EvConText (EvConKey, EvConType, Sequence, NoteField) VALUES (?, 'U', 1, 'Dining')", {limited});

        EXPECT_EQ(GetGlobalValues(), 0);
        EXPECT_TRUE(ui->messages.empty()) << ui->texts().join("|").toStdString();
        EXPECT_EQ(level(), CurrentDBLevel);
        for (const QString& name : builtIn) {
            const auto row = conn->selectOne("SELECT AllLogs, AllRentals FROM Concierge WHERE Concierge = ?", {name});
            ASSERT_TRUE(row) << name.toStdString();
            EXPECT_EQ(row->int32("AllLogs"), name == "Concierge Wharfen" ? 0 : 1) << name.toStdString();
            EXPECT_EQ(row->int32("AllRentals"), 1) << name.toStdString();
        }
        EXPECT_EQ(scalar("SELECT AllLogs FROM Concierge WHERE ConciergeID = ?", {free}).toInt(), 0);
        EXPECT_EQ(scalar("SELECT AllRentals FROM Concierge WHERE ConciergeID = ?", {free}).toInt(), at > 81053 ? 0 : 1);
    }
    // A new database gives them the same.
    openDesk(CurrentDBLevel);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Concierge WHERE AllLogs = 1 AND AllRentals = 1").toInt(), 3);
}

// The members of a database made before the staff window told a logon from the day an
// account was made count as logged on: their last logon shows as before.
TEST_F(UpgradeTest, TheMembersOfAnOlderDatabaseCountAsLoggedOn) {
    openDesk(81058);
    ASSERT_FALSE(conn->columnExists("Concierge", "HasLoggedOn"));
    // A member as that version wrote it (a raw row of the older level).
    execute("INSERT INTO Concierge (Concierge, Initials, LastLogon) VALUES ('Ann Lee', 'AL', '2026/11/02')");
    EXPECT_EQ(GetGlobalValues(), 0);
    EXPECT_EQ(level(), CurrentDBLevel);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Concierge WHERE HasLoggedOn = 1").toInt(),
              scalar("SELECT COUNT(*) FROM Concierge").toInt());
}

// The mark of a password to be changed reaches a database of the level before it: nobody is
// marked.
TEST_F(UpgradeTest, NobodyMustChangeThePasswordAfterTheUpgrade) {
    openDesk(81059);
    ASSERT_FALSE(conn->columnExists("Concierge", "MustChangePW"));
    // A member as that version wrote it (a raw row of the older level).
    execute("INSERT INTO Concierge (Concierge, Initials) VALUES ('Ann Lee', 'AL')");
    EXPECT_EQ(GetGlobalValues(), 0);
    EXPECT_EQ(level(), CurrentDBLevel);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Concierge WHERE MustChangePW = 0").toInt(),
              scalar("SELECT COUNT(*) FROM Concierge").toInt());
}

// The place of the panel's block reaches a database of the level before it, on the current
// entries and the archived ones alike: not known for every entry so far, so that their values are
// read by caption until the desk writes their block.
TEST_F(UpgradeTest, TheEntriesOfAnOlderDatabaseHaveNoKnownBlock) {
    openDesk(81060);
    for (const char* table : {"LogBook", "LogbookArch"}) ASSERT_FALSE(conn->columnExists(table, "DEBlockStart")) << table;
    // Entries as that version wrote them (raw rows of the older level).
    execute("INSERT INTO LogBook (LastName, NoteField) VALUES ('Lind', 'Time: 19:30\r\n')");
    execute("INSERT INTO LogbookArch (LogID, LastName, NoteField) VALUES (7, 'Holm', 'Time: 18:00\r\n')");
    EXPECT_EQ(GetGlobalValues(), 0);
    EXPECT_EQ(level(), CurrentDBLevel);
    for (const char* table : {"LogBook", "LogbookArch"}) {
        EXPECT_EQ(scalar(QString("SELECT COUNT(*) FROM %1 WHERE DEBlockStart = -1 AND DEBlockLength = 0").arg(table)).toInt(), 1)
            << table;
    }
}

// The task build's claim column reaches a database of the level before it, empty (free).
TEST_F(UpgradeTest, TheTaskClaimColumnIsAddedFree) {
    openDesk(81054);
    ASSERT_FALSE(conn->columnExists("GlobalValues", opt::CheckTask.column));
    EXPECT_EQ(GetGlobalValues(), 0);
    EXPECT_EQ(level(), CurrentDBLevel);
    EXPECT_EQ(storedOption(opt::CheckTask).toString(), "");
    EXPECT_TRUE(conn->columnExists("TaskStatus", "TaskDate"));
}

// The guest documents' captions: a new database holds the English ones for its printing
// language; a database without them (a site that never saved the guest texts) gets them at
// its next start, and a language's own texts are kept as they are.
TEST_F(UpgradeTest, TheGuestFormCaptionsAreAddedWhereThePrintingLanguageHasNone) {
    auto texts = [&](qint32 language) {
        QStringList out;
        for (const db::Row& r : conn->select("SELECT Sequence, NoteField FROM EvConText WHERE EvConKey = ? AND "
                                             "EvConType = 'I' ORDER BY Sequence",
                                             {language}))
            out << QString::number(r.int32("Sequence")) + " " + r.text("NoteField");
        return out;
    };
    QStringList english;
    for (int n = 0; n < kGuestTextCount; ++n) english << QString::number(n) + " " + GuestTextDefaults()[size_t(n)];
    ASSERT_EQ(english.size(), 31);
    EXPECT_TRUE(english.contains("16 Type of Request:"));
    EXPECT_TRUE(english.contains("19 Guest Name:"));
    EXPECT_EQ(texts(0), english) << "a new database";

    execute("DELETE FROM EvConText WHERE EvConType = 'I'");
    EXPECT_EQ(GetGlobalValues(), 0);
    EXPECT_EQ(texts(0), english) << "a site without them";
    EXPECT_EQ(GetGlobalValues(), 0);
    EXPECT_EQ(texts(0), english) << "added once";

    // A site printing in French with its own English texts: French gets the captions to
    // print with, English keeps its own.
    execute("DELETE FROM EvConText WHERE EvConType = 'I'");
    AppSeed(conn).text(0, "I", 3, "Room:");
    setOption(opt::LanguageID, 1);
    EXPECT_EQ(GetGlobalValues(), 0);
    EXPECT_EQ(texts(0), QStringList{"3 Room:"});
    EXPECT_EQ(texts(1), english);
    EXPECT_TRUE(ui->messages.empty()) << ui->texts().join("|").toStdString();
}

TEST_F(UpgradeTest, AtTheCurrentLevelNothingRuns) {
    addEntries();
    EXPECT_EQ(GetGlobalValues(), 0);
    EXPECT_TRUE(ui->windowsShown.empty());
    EXPECT_EQ(referTimes("LogBook", "LogID"), (QStringList{"1", "17", "00", "x", "48"}));
}

TEST_F(UpgradeTest, AFailedStepStopsTheLoadAndIsNotRecorded) {
    openDesk(81049);
    execute("INSERT INTO FailedLogOns (LogonName) VALUES ('x')");
    refuseUpdates("FailedLogOns");
    EXPECT_LT(GetGlobalValues(), 0);
    EXPECT_EQ(level(), 81050);
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_EQ(ui->messages[0].title, "GetGlobalValues Error");
    EXPECT_TRUE(conn->columnExists("LostAndFound", "RoomNumber"));
    // The failed step is undone whole: its column too, so the next start runs it again.
    EXPECT_FALSE(conn->columnExists("FailedLogOns", "MsgSource"));
}

TEST_F(UpgradeTest, AnInterruptedConversionRunsAgainWithoutLosingTimes) {
    openDesk(81051);
    addEntries();
    execute("UPDATE LogBook SET ReferTime = '08:00' WHERE ReferTime = '17'");  // converted before a stop
    EXPECT_EQ(GetGlobalValues(), 0);
    EXPECT_EQ(referTimes("LogBook", "LogID"), (QStringList{"00:00", "08:00", "", "", "23:30"}));
}

TEST_F(UpgradeTest, AFailedStepShowsTheLastStatementAndClosesTheProgressWindow) {
    const struct { int level; const char* refused; const char* lastSQL; int levelAfter; } cases[] = {
        {81049, "FailedLogOns", "UPDATE FailedLogOns SET MsgSource = ?", 81050},
        // A conversion stopped part-way keeps none of its times.
        {81051, "GroupLog", "UPDATE GroupLog SET ReferTime = ? WHERE GroupLogID = ?", 81051},
        {81051, "LogbookArch", "UPDATE LogbookArch SET ReferTime = ? WHERE LogID = ?", 81051},
        {81052, "Concierge", "UPDATE Concierge SET AllRentals = 1 WHERE Restricted = 0", 81052},
    };
    for (const auto& c : cases) {
        openDesk(c.level);
        ui->messages.clear();
        addEntries();
        execute("INSERT INTO FailedLogOns (LogonName) VALUES ('x')");
        conn->insert("Concierge", "ConciergeID", {{"Concierge", "Free"}, {"Restricted", false}});
        refuseUpdates(c.refused);
        EXPECT_LT(GetGlobalValues(), 0) << c.refused;
        ASSERT_EQ(ui->messages.size(), 1u) << c.refused;
        EXPECT_TRUE(ui->messages[0].text.contains(QStringLiteral("\nLast SQL statement:%1\n\n").arg(c.lastSQL)))
            << ui->messages[0].text.toStdString();
        EXPECT_EQ(level(), c.levelAfter) << c.refused;
        EXPECT_EQ(referTimes("LogBook", "LogID"), (QStringList{"1", "17", "00", "x", "48"})) << c.refused;
        for (QWidget* w : QApplication::topLevelWidgets()) EXPECT_NE(w->objectName(), "frmStatus") << c.refused;
    }
    EXPECT_FALSE(conn->columnExists("Concierge", "AllRentals"));

    // A column that cannot be added: the profiles are a view here.
    openDesk(81053);
    ui->messages.clear();
    execute("ALTER TABLE Profile RENAME TO ProfileBase");
    execute("CREATE VIEW Profile AS SELECT * FROM ProfileBase");
    EXPECT_LT(GetGlobalValues(), 0);
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_TRUE(ui->messages[0].text.contains("\nLast SQL statement:ALTER TABLE Profile ADD COLUMN Salutation "))
        << ui->messages[0].text.toStdString();
    EXPECT_EQ(level(), 81053);
}

// Two workstations start at once on a database an update has left behind: one upgrades
// while the other waits for the schema lock, then finds the work done and opens.
TEST_F(UpgradeTest, TwoWorkstationsStartingAtOnceUpgradeOnce) {
    openDesk(81051);
    addEntries();
    SetUpgradeProgressWindow({}); // no windows on the workstations' threads
    const QString connectionString = testDb->connectionString();

    std::promise<void> aHoldsTheLock;
    std::promise<void> releaseA;
    std::shared_future<void> released = releaseA.get_future().share();
    std::vector<db::TableSet> setsA = DeskTables();
    // Workstation A is held inside its upgrade (its seeds run under the lock).
    setsA.push_back({"held", {}, [&](db::Connection&, db::Completion&) {
                         aHoldsTheLock.set_value();
                         released.wait();
                     }});
    QStringList reportA, reportB;
    std::string failureA, failureB;
    std::atomic<bool> bStarted{false}, bDone{false};
    std::thread workstationA([&] {
        try {
            auto c = db::Connection::open(connectionString);
            reportA = UpgradeDatabase(*c, setsA);
        } catch (const std::exception& e) {
            failureA = e.what();
        }
    });
    aHoldsTheLock.get_future().wait();
    std::thread workstationB([&] {
        try {
            auto c = db::Connection::open(connectionString);
            bStarted = true;
            reportB = UpgradeDatabase(*c, DeskTables());
        } catch (const std::exception& e) {
            failureB = e.what();
        }
        bDone = true;
    });
    while (!bStarted) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    if (conn->engine() == db::Engine::PostgreSQL) {
        // The server shows B waiting for the advisory lock.
        EXPECT_TRUE(test::AnotherSessionWaitsForALock(*conn, "advisory", [&] { return bool(bDone); }))
            << "workstation B did not wait for the schema lock";
    } else {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
    }
    EXPECT_FALSE(bDone) << "workstation B went past the lock while A held it";
    releaseA.set_value();
    workstationA.join();
    workstationB.join();
    EXPECT_EQ(failureA, "");
    EXPECT_EQ(failureB, "");
    EXPECT_TRUE(reportA.contains("Upgraded to level 81052")) << reportA.join("; ").toStdString();
    EXPECT_TRUE(reportA.contains("Upgraded to level 81055"));
    EXPECT_TRUE(reportB.isEmpty()) << reportB.join("; ").toStdString();
    EXPECT_EQ(level(), CurrentDBLevel);
    EXPECT_EQ(referTimes("LogBook", "LogID"), (QStringList{"00:00", "08:00", "", "", "23:30"}));
}

// ---- Rows that clash under a unique key ------------------------------------------------------

TEST_F(UpgradeTest, ClashingRowsKeepTheReadRightsRowReportTheRestAndTheKeyFollowsTheRename) {
    // A database of a version without the keys: two rights rows for one member, and two
    // members' initials and two categories equal but for letter case.
    for (const char* key : {"uq_vodezodizever_conciergeid", "uq_concierge_initials", "uq_logtype_logtype"})
        execute(QStringLiteral("DROP INDEX %1").arg(QLatin1String(key)));
    const qint32 ann = qint32(conn->insert("Concierge", "ConciergeID", {{"Concierge", "Ann"}, {"Initials", "ab"}}));
    const qint32 bob = qint32(conn->insert("Concierge", "ConciergeID", {{"Concierge", "Bob"}, {"Initials", "AB"}}));
    const qint64 firstRow = conn->insert("VodezodizEver", "VodezodizEverID", {{"ConciergeID", ann}, {"Tabs", "11111111"}});
    conn->insert("VodezodizEver", "VodezodizEverID", {{"ConciergeID", ann}, {"Tabs", "00000000"}});
    conn->insert("VodezodizEver", "VodezodizEverID", {{"ConciergeID", bob}, {"Tabs", "10000000"}});
    conn->insert("LogType", "LogTypeID", {{"LogType", QStringLiteral("Caf\u00e9")}});
    conn->insert("LogType", "LogTypeID", {{"LogType", QStringLiteral("CAF\u00c9")}});

    EXPECT_EQ(GetGlobalValues(), 0);
    // The rights row the desk has always read (the first) stays, with its key.
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM VodezodizEver WHERE ConciergeID = ?", {ann}).toInt(), 1);
    EXPECT_EQ(scalar("SELECT VodezodizEverID FROM VodezodizEver WHERE ConciergeID = ?", {ann}).toLongLong(), firstRow);
    EXPECT_EQ(scalar("SELECT Tabs FROM VodezodizEver WHERE ConciergeID = ?", {ann}).toString(), "11111111");
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM VodezodizEver WHERE ConciergeID = ?", {bob}).toInt(), 1);
    EXPECT_TRUE(db::Catalog::read(*conn).hasIndex("uq_vodezodizever_conciergeid"));
    // The others are told, not decided: the start went on without their keys.
    ASSERT_EQ(ui->messages.size(), 1u);
    const QString told = ui->messages[0].text;
    EXPECT_TRUE(told.contains(QStringLiteral("Concierge.Initials \"ab\": ConciergeID %1, %2").arg(ann).arg(bob), Qt::CaseInsensitive))
        << told.toStdString();
    EXPECT_TRUE(told.contains("LogType.LogType \"", Qt::CaseInsensitive)) << told.toStdString();
    EXPECT_FALSE(db::Catalog::read(*conn).hasIndex("uq_concierge_initials"));
    EXPECT_FALSE(db::Catalog::read(*conn).hasIndex("uq_logtype_logtype"));

    // Renamed, the next start adds both keys and tells nothing.
    execute("UPDATE Concierge SET Initials = 'BB' WHERE ConciergeID = ?", {bob});
    execute("DELETE FROM LogType WHERE LogType = ? AND LogTypeID > (SELECT MIN(LogTypeID) FROM LogType WHERE LogType = ?)",
            {QStringLiteral("caf\u00e9"), QStringLiteral("caf\u00e9")});
    ui->messages.clear();
    EXPECT_EQ(GetGlobalValues(), 0);
    EXPECT_TRUE(ui->messages.empty()) << ui->texts().join("|").toStdString();
    const db::Catalog after = db::Catalog::read(*conn);
    EXPECT_TRUE(after.hasIndex("uq_concierge_initials"));
    EXPECT_TRUE(after.hasIndex("uq_logtype_logtype"));
}

// A database whose comparison folds letters otherwise than the desk reads names otherwise: "C" folds
// only A to Z, a Turkish ICU collation the dotted and dotless I its own way. Either is refused,
// saying how a site database is made.
TEST_F(UpgradeTest, ACharacterTypeThatFoldsLettersOtherwiseThanTheDeskIsRefused) {
    if (conn->engine() != db::Engine::PostgreSQL) GTEST_SKIP() << "SQLite folds letters by the desk's own rules";
    auto server = db::Connection::open(qEnvironmentVariable("BREVANE_TEST_PG"));
    const struct {
        const char* what;
        QString locale;
        QString starts;
    } cases[] = {
        {"C", "LC_COLLATE 'C' LC_CTYPE 'C'", "The database's character type is \"C\""},
        {"ICU Turkish", "LOCALE_PROVIDER icu ICU_LOCALE 'tr-TR' LOCALE 'C.UTF-8'",
         "The database's character type is \"C.UTF-8, ICU locale tr-TR\""},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        const QString name = QStringLiteral("brv_ctype_%1").arg(QCoreApplication::applicationPid());
        server->execute("DROP DATABASE IF EXISTS " + name);
        server->execute("CREATE DATABASE " + name + " TEMPLATE template0 ENCODING 'UTF8' " + k.locale);
        const QString target = qEnvironmentVariable("BREVANE_TEST_PG") + ";Database=" + name;
        QString refusal;
        {
            auto c = db::Connection::open(target);
            try {
                CreateDeskDatabase(*c);
            } catch (const ProcError& e) {
                refusal = e.description();
            }
            // The start refuses it as well, with its box.
            App().MainConnection = c;
            ui->messages.clear();
            EXPECT_LT(GetGlobalValues(), 0);
            ASSERT_EQ(ui->messages.size(), 1u);
            EXPECT_TRUE(ui->messages[0].text.contains("A site database needs a UTF-8 locale")) << ui->messages[0].text.toStdString();
            App().MainConnection.reset();
        }
        server->execute("DROP DATABASE " + name + " WITH (FORCE)");
        EXPECT_TRUE(refusal.startsWith(k.starts)) << refusal.toStdString();
        EXPECT_TRUE(refusal.contains("UTF-8 locale"));
        EXPECT_TRUE(refusal.contains("To carry the site's data into it, dump this database (pg_dump") &&
                    refusal.contains("restore the dump into the new one (pg_restore"))
            << "the words say how the data reaches the new database: " << refusal.toStdString();
    }
}
