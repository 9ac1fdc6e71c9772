// The data layer on the engine of this run: case-insensitive text, bound values, new IDs
// from the insert, transactions and their inner levels, the shared builders, streaming
// reads, the last statement, existence checks, schema completion and the errors it raises.
// Its rows are written by hand, in tables of its own: the statements are what is tested.
#include "platform/Db.h"
#include "platform/Schema.h"
#include "platform/UiService.h"
#include "support/ScriptedUi.h"
#include "support/TestDb.h"

#include <QSqlQuery>
#include <gtest/gtest.h>

using namespace brv;
using namespace brv::db;

namespace {
// Made before any connection, as the application state is: it goes away after Qt's register
// of connections when the program ends.
std::shared_ptr<Connection> g_heldUntilTheEnd;

TableDef staffTable() {
    return {"Staff", {Identity("StaffID"), Text("Logon", 50), Bool("Active"), Dbl("Rate"), Int("Level"),
                      Since(Text("Salutation", 25), 81054)}};
}
} // namespace

class DbTest : public ::testing::Test {
protected:
    test::TestDb testDb;
    std::shared_ptr<Connection> c = testDb.connect();
    void SetUp() override {
        Completion done;
        inTransaction(*c, [&] { completeTables(*c, {staffTable()}, 81053, done); });
    }
    int staff() { return c->scalar("SELECT COUNT(*) FROM Staff").toInt(); }
    QStringList logons() {
        QStringList all;
        for (const auto& row : c->select("SELECT Logon FROM Staff ORDER BY StaffID")) all << row.text("Logon");
        return all;
    }
};

TEST_F(DbTest, InsertReturnsTheNewIdAndTextComparesWithoutCase) {
    const qint64 a = c->insert("Staff", "StaffID", {{"Logon", "Concierge"}, {"Active", true}, {"Rate", 1.5}});
    const qint64 b = c->insert("Staff", "StaffID", {{"Logon", "guest"}, {"Active", false}, {"Rate", QVariant()}});
    EXPECT_GT(b, a);
    EXPECT_EQ(c->scalar("SELECT StaffID FROM Staff WHERE Logon = ?", {"CONCIERGE"}).toLongLong(), a);
    EXPECT_EQ(c->scalar("SELECT COUNT(*) FROM Staff WHERE Logon LIKE ?", {"GU%"}).toInt(), 1);
    auto rows = c->select("SELECT Logon, Active, Rate FROM Staff ORDER BY Logon");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].text("logon"), "Concierge");
    EXPECT_TRUE(rows[0].boolean("ACTIVE"));
    EXPECT_FALSE(rows[1].boolean("Active"));
    EXPECT_TRUE(rows[1].isNull("Rate"));
    EXPECT_EQ(rows[1].text("Rate"), "");
}

TEST_F(DbTest, ValuesStayValuesInsideStatements) {
    const QString hostile = "x'); DROP TABLE Staff; --";
    c->insert("Staff", "StaffID", {{"Logon", hostile}});
    EXPECT_EQ(c->scalar("SELECT Logon FROM Staff WHERE Logon = ?", {hostile}).toString(), hostile);
    EXPECT_TRUE(c->tableExists("Staff"));
}

// A text that begins with U+FEFF or U+FFFE (pasted from a file that starts with one) is characters
// like any other: stored, compared and read back whole, by every read.
TEST_F(DbTest, ATextBeginningWithAByteOrderMarkIsStoredAndReadWhole) {
    const QChar mark(0xFEFF), reversed(0xFFFE);
    for (const QString& given : {mark + QStringLiteral("Pasted"), QString(mark), QString(mark) + mark + QStringLiteral("Two"),
                                 reversed + QStringLiteral("Pasted"), QString(mark) + reversed + QStringLiteral("Pasted"),
                                 QStringLiteral("In") + mark + QStringLiteral("side")}) {
        SCOPED_TRACE(given.toStdString());
        const qint64 id = c->insert("Staff", "StaffID", {{"Logon", given}});
        EXPECT_EQ(c->scalar("SELECT LENGTH(Logon) FROM Staff WHERE StaffID = ?", {id}).toInt(), given.size());
        // SQLite hands its UTF-16 reads (Qt's driver's) the noncharacter U+FFFE as U+FFFD; the
        // text is stored as given and the rest reads as given.
        const QString read = c->engine() == Engine::SQLite ? QString(given).replace(reversed, QChar(0xFFFD)) : given;
        EXPECT_EQ(c->scalar("SELECT Logon FROM Staff WHERE StaffID = ?", {id}).toString(), read);
        EXPECT_EQ(c->selectOne("SELECT Logon FROM Staff WHERE StaffID = ?", {id})->text("Logon"), read);
        QString streamed;
        c->forEachValues("SELECT Logon FROM Staff WHERE StaffID = ?", {id}, [&](const RowValues& q) {
            streamed = q.text(0);
            EXPECT_EQ(q.value(0).toString(), given);
        });
        EXPECT_EQ(streamed, given);
        EXPECT_EQ(c->scalar("SELECT COUNT(*) FROM Staff WHERE Logon = ? AND StaffID = ?", {given, id}).toInt(), 1);
    }
}

TEST_F(DbTest, StrictReadsRaiseNullAndOverflow) {
    c->insert("Staff", "StaffID", {{"Logon", "a"}, {"Active", QVariant()}, {"Level", 40000}});
    auto row = c->selectOne("SELECT * FROM Staff");
    ASSERT_TRUE(row);
    EXPECT_EQ(row->int32("Level"), 40000);
    auto errorOf = [](auto fn) {
        try {
            fn();
        } catch (const ProcError& e) {
            return e.number();
        }
        return 0L;
    };
    EXPECT_EQ(errorOf([&] { row->int16("Level"); }), vberr::Overflow);
    EXPECT_EQ(errorOf([&] { row->boolean("Active"); }), vberr::InvalidUseOfNull);
    EXPECT_EQ(errorOf([&] { row->value("NoSuchColumn"); }), vberr::ItemNotFound);
}

TEST_F(DbTest, TransactionRollsBackEveryRow) {
    try {
        inTransaction(*c, [&] {
            c->insert("Staff", "StaffID", {{"Logon", "one"}});
            c->execute("INSERT INTO NoSuchTable (x) VALUES (1)");
        });
        FAIL() << "no error";
    } catch (const DbError& e) {
        EXPECT_LT(e.number(), 0);
        EXPECT_FALSE(e.description().isEmpty());
        EXPECT_TRUE(e.sql().contains("NoSuchTable"));
    }
    EXPECT_EQ(c->scalar("SELECT COUNT(*) FROM Staff").toInt(), 0);
    inTransaction(*c, [&] { c->insert("Staff", "StaffID", {{"Logon", "two"}}); });
    EXPECT_EQ(c->scalar("SELECT COUNT(*) FROM Staff").toInt(), 1);
}

// A procedure that catches its own failure inside a save: the save stays whole.
TEST_F(DbTest, AnInnerLevelThatFailsIsUndoneAloneAndTheSaveGoesOn) {
    inTransaction(*c, [&] {
        c->insert("Staff", "StaffID", {{"Logon", "first row of the save"}});
        try {
            inTransaction(*c, [&] {
                c->insert("Staff", "StaffID", {{"Logon", "inner row"}});
                c->execute("INSERT INTO NoSuchTable VALUES (1)");
            });
        } catch (const std::exception&) {
            // a procedure that shows its box and returns
        }
        c->insert("Staff", "StaffID", {{"Logon", "second row of the save"}});
    });
    EXPECT_EQ(logons(), (QStringList{"first row of the save", "second row of the save"}));
    EXPECT_EQ(c->transactionDepth(), 0);
}

TEST_F(DbTest, AFailedStatementCaughtInsideALevelSpoilsTheWholeLevel) {
    EXPECT_THROW(inTransaction(*c, [&] {
                     c->insert("Staff", "StaffID", {{"Logon", "first"}});
                     try {
                         c->execute("INSERT INTO NoSuchTable VALUES (1)");
                     } catch (const std::exception&) {
                     }
                 }),
                 DbError);
    EXPECT_EQ(staff(), 0) << "nothing of the save is kept";
    EXPECT_EQ(c->transactionDepth(), 0);
    // Inside an inner level only that level is spoilt.
    inTransaction(*c, [&] {
        c->insert("Staff", "StaffID", {{"Logon", "outer"}});
        EXPECT_THROW(inTransaction(*c, [&] {
                         c->insert("Staff", "StaffID", {{"Logon", "inner"}});
                         try {
                             c->execute("INSERT INTO NoSuchTable VALUES (1)");
                         } catch (const std::exception&) {
                         }
                     }),
                     DbError);
    });
    EXPECT_EQ(logons(), QStringList{"outer"});
    // The connection works on normally afterwards.
    inTransaction(*c, [&] { c->insert("Staff", "StaffID", {{"Logon", "later"}}); });
    EXPECT_EQ(staff(), 2);
}

// Statements with values are prepared once per connection and run again with new values;
// a rolled-back transaction, a failed statement and a schema change (by this program or, on
// PostgreSQL, another workstation) leave them working, and the connection keeps a bounded
// number.
TEST_F(DbTest, KeptStatementsAreReusedAndOutliveRollbacksAndSchemaChanges) {
    const QString count = "SELECT COUNT(*) FROM Staff WHERE Logon = ?";
    const QString whole = "SELECT * FROM Staff WHERE Logon = ?";
    auto serverPrepared = [&] {
        return c->engine() == Engine::PostgreSQL ? c->scalar("SELECT COUNT(*) FROM pg_prepared_statements").toInt() : 0;
    };
    c->insert("Staff", "StaffID", {{"Logon", "kept"}});
    EXPECT_EQ(c->scalar(count, {"kept"}).toInt(), 1);
    const int prepared = serverPrepared();
    for (int i = 0; i < 3; ++i) EXPECT_EQ(c->scalar(count, {i % 2 ? "KEPT" : "other"}).toInt(), i % 2);
    EXPECT_EQ(serverPrepared(), prepared) << "prepared once, not once per use";

    EXPECT_THROW(inTransaction(*c, [&] {
                     c->insert("Staff", "StaffID", {{"Logon", "undone"}});
                     EXPECT_EQ(c->scalar(count, {"undone"}).toInt(), 1);
                     c->execute("INSERT INTO NoSuchTable (x) VALUES (?)", {1});
                 }),
                 DbError);
    EXPECT_EQ(c->scalar(count, {"undone"}).toInt(), 0);
    c->insert("Staff", "StaffID", {{"Logon", "after"}});
    EXPECT_EQ(logons(), (QStringList{"kept", "after"}));

    // Every column of the row, also one added since the statement was first prepared.
    ASSERT_TRUE(c->selectOne(whole, {"kept"}));
    c->execute("ALTER TABLE Staff ADD COLUMN Extra INTEGER");
    EXPECT_TRUE(c->selectOne(whole, {"kept"})->has("Extra"));
    if (c->engine() == Engine::PostgreSQL) {
        // Another workstation's change (an SQLite file has one desk, whose changes the data
        // layer sees).
        auto other = testDb.connect();
        QSqlQuery behind(other->database());
        ASSERT_TRUE(behind.exec("ALTER TABLE Staff ADD COLUMN Behind INTEGER"));
        EXPECT_TRUE(c->selectOne(whole, {"kept"})->has("Behind"));
    }

    for (int i = 0; i < 150; ++i) c->scalar(QStringLiteral("SELECT ? + %1").arg(i), {1});
    EXPECT_LE(c->keptStatements(), 100);
    EXPECT_EQ(c->scalar(count, {"after"}).toInt(), 1);
}

TEST_F(DbTest, TheLastStatementKeepsItsPlaceholdersNeverTheValues) {
    c->execute("UPDATE Staff SET Logon = ? WHERE Logon = ?", {"4111 1111 1111 1111", "x"});
    EXPECT_EQ(c->lastSql(), "UPDATE Staff SET Logon = ? WHERE Logon = ?");
    try {
        c->execute("INSERT INTO Staff (StaffID, Logon) VALUES (?, ?)", {1, "4111 1111 1111 1111"});
        c->execute("INSERT INTO Staff (StaffID, Logon) VALUES (?, ?)", {1, "4111 1111 1111 1111"});
        FAIL() << "a second row with the same key was stored";
    } catch (const DbError& e) {
        EXPECT_EQ(e.sql(), "INSERT INTO Staff (StaffID, Logon) VALUES (?, ?)");
        EXPECT_FALSE(e.description().contains("4111")) << e.description().toStdString();
    }
}

TEST_F(DbTest, WhereAndUpdateBuildersBindEveryValue) {
    for (const char* logon : {"anna", "Bert", "100%_sure", "100 percent", "under_score", "underXscore"})
        c->insert("Staff", "StaffID", {{"Logon", logon}, {"Level", 1}});
    auto count = [&](const Where& w) {
        return c->scalar("SELECT COUNT(*) FROM Staff" + w.clause(), w.params()).toInt();
    };
    EXPECT_EQ(count(Where(c->engine())), 6);
    EXPECT_EQ(count(Where(c->engine()).equals("Logon", "ANNA")), 1);
    EXPECT_EQ(count(Where(c->engine()).in("Logon", {"anna", "bert", "nobody"})), 2);
    EXPECT_EQ(count(Where(c->engine()).in("Logon", {})), 0);
    // "%" and "_" typed by the user are plain characters.
    EXPECT_EQ(count(Where(c->engine()).startsWith("Logon", "100%")), 1);
    EXPECT_EQ(count(Where(c->engine()).startsWith("Logon", "100")), 2);
    EXPECT_EQ(count(Where(c->engine()).contains("Logon", "r_s")), 1);
    EXPECT_EQ(count(Where(c->engine()).startsWith("Logon", "BE")), 1);
    EXPECT_EQ(count(Where(c->engine()).startsWith("Logon", "")), 6);
    EXPECT_EQ(count(Where(c->engine()).contains("Logon", "%")), 1);
    EXPECT_EQ(count(Where(c->engine()).add("Level = ?", {1}).startsWith("Logon", "under")), 2);
    EXPECT_EQ(c->scalar("SELECT COUNT(*) FROM Staff WHERE Logon LIKE ?" + kLikeEscape, {likePattern("under_score")}).toInt(), 1);
    EXPECT_EQ(placeholders(3), "?, ?, ?");

    const Statement u = Update("Staff").set("Level", 5).set("Rate", 2.5).where(Where(c->engine()).equals("Logon", "Bert"));
    EXPECT_EQ(u.sql, "UPDATE Staff SET Level = ?, Rate = ? WHERE Logon = ?");
    EXPECT_EQ(c->execute(u), 1);
    EXPECT_EQ(c->scalar("SELECT Level FROM Staff WHERE Logon = 'bert'").toInt(), 5);
}

TEST_F(DbTest, ForEachReadsRowByRowAndRefusesStatementsMeanwhile) {
    inTransaction(*c, [&] {
        for (int i = 0; i < 500; ++i) c->insert("Staff", "StaffID", {{"Logon", QStringLiteral("u%1").arg(i)}, {"Level", i}});
    });
    qint64 sum = 0;
    const qint64 read = c->forEach("SELECT Level FROM Staff WHERE Level >= ?", {100}, [&](const Row& r) { sum += r.int32("Level"); });
    EXPECT_EQ(read, 400);
    EXPECT_EQ(sum, (100 + 499) * 400 / 2);
    EXPECT_THROW(c->forEach("SELECT Level FROM Staff", {}, [&](const Row&) { c->execute("DELETE FROM Staff"); }), DbError);
    EXPECT_EQ(staff(), 500);
    EXPECT_EQ(c->scalar("SELECT COUNT(*) FROM Staff").toInt(), 500) << "the connection is usable after the refusal";
}

TEST_F(DbTest, ExistenceAndAddedColumns) {
    EXPECT_TRUE(c->tableExists("staff"));
    EXPECT_FALSE(c->tableExists("Nothing"));
    EXPECT_TRUE(c->columnExists("Staff", "logon"));
    EXPECT_FALSE(c->columnExists("Staff", "Salutation"));
    EXPECT_TRUE(addColumnIfMissing(*c, "Staff", Text("Salutation", 25)));
    EXPECT_FALSE(addColumnIfMissing(*c, "Staff", Text("Salutation", 25)));
    EXPECT_TRUE(c->columnExists("Staff", "SALUTATION"));
}

// The catalogue lists the tables a user made, not the engine's own (SQLite's sequence table,
// the inner tables of a trigram index), nor views, nor, on PostgreSQL, the tables of another
// schema; every name it gives can be quoted back into a statement.
TEST_F(DbTest, TheCatalogueListsUserTablesAndTheirColumns) {
    test::CreateTable(*c, TableDef{"Guest", {Identity("GuestID"), Text("LastName", 50)}, {Contains("LastName")}});
    c->execute("CREATE VIEW GuestNames AS SELECT LastName FROM Guest");
    if (c->engine() == Engine::PostgreSQL) {
        c->execute("CREATE SCHEMA IF NOT EXISTS elsewhere");
        c->execute("CREATE TABLE IF NOT EXISTS elsewhere.Outside (OutsideID integer)");
    }
    QStringList tables;
    for (const QString& t : c->userTables()) tables << t.toLower();
    EXPECT_EQ(tables, (QStringList{"guest", "staff"}));

    QStringList columns;
    for (const QString& name : c->tableColumns("STAFF")) columns << name.toLower();
    EXPECT_EQ(columns, (QStringList{"staffid", "logon", "active", "rate", "level"}));
    EXPECT_TRUE(c->tableColumns("Nothing").isEmpty());

    c->insert("Guest", "GuestID", {{"LastName", "Berg"}});
    for (const QString& table : c->userTables())
        for (const QString& column : c->tableColumns(table))
            EXPECT_NO_THROW(c->select("SELECT " + c->quotedName(column) + " FROM " + c->quotedName(table)))
                << table.toStdString() << "." << column.toStdString();
}

// Declarations that gain columns, indexes and unique keys: a completion adds them to an
// existing database, names indexes by their columns, and leaves it alone the second time.
TEST(SchemaCompletion, AnExistingDatabaseGainsWhatTheDeclarationsAdd) {
    test::TestDb testDb;
    auto c = testDb.connect();
    TableDef before{"Guest", {Identity("GuestID"), Text("LastName", 50)}};
    test::CreateTable(*c, before);
    c->insert("Guest", "GuestID", {{"LastName", "Berg"}});

    TableDef after{"Guest",
                   {Identity("GuestID"), Text("LastName", 50), Code("CardHash", 64), Int("RoomID")},
                   {Index({"RoomID"}), Unique({"CardHash"}), Prefix("LastName")}};
    TableDef added{"Visit", {Identity("VisitID"), Int("GuestID")}, {Index({"GuestID"})}};
    Completion done;
    inTransaction(*c, [&] { completeTables(*c, {after, added}, 0x7fffffff, done); });
    EXPECT_EQ(done.createdTables, QStringList{"Visit"});
    const Catalog catalog = Catalog::read(*c);
    for (const char* index : {"ix_guest_roomid", "uq_guest_cardhash", "px_guest_lastname", "ix_visit_guestid"})
        EXPECT_TRUE(catalog.hasIndex(index)) << index;
    EXPECT_TRUE(catalog.hasColumn("guest", "cardhash"));
    EXPECT_EQ(c->scalar("SELECT LastName FROM Guest").toString(), "Berg");

    // The unique key holds, and codes keep their letter case.
    c->execute("UPDATE Guest SET CardHash = 'ab12'");
    EXPECT_THROW(c->insert("Guest", "GuestID", {{"CardHash", "ab12"}}), DbError);
    c->insert("Guest", "GuestID", {{"CardHash", "AB12"}});
    EXPECT_EQ(c->scalar("SELECT COUNT(*) FROM Guest WHERE CardHash = 'ab12'").toInt(), 1);

    Completion again;
    inTransaction(*c, [&] { completeTables(*c, {after, added}, 0x7fffffff, again); });
    EXPECT_TRUE(again.report.isEmpty()) << again.report.join("; ").toStdString();
    EXPECT_TRUE(missingSql(c->engine(), Catalog::read(*c), {after, added}, 0x7fffffff).isEmpty());

    // A table whose indexes were numbered by an earlier version loses the numbered ones.
    c->execute("CREATE INDEX ix_visit_1 ON Visit (GuestID)");
    const QStringList cleanup = missingSql(c->engine(), Catalog::read(*c), {after, added}, 0x7fffffff);
    EXPECT_EQ(cleanup, QStringList{"DROP INDEX ix_visit_1"});

    // An index a declaration retires goes; one not there is not asked for.
    c->execute("DROP INDEX ix_visit_1");
    c->execute("CREATE INDEX ix_visit_old ON Visit (GuestID)");
    TableDef retiring = added;
    retiring.retiredIndexes = {"IX_Visit_Old", "ix_visit_older"};
    Completion retired;
    inTransaction(*c, [&] { completeTables(*c, {after, retiring}, 0x7fffffff, retired); });
    EXPECT_EQ(retired.report, QStringList{"Dropped index ix_visit_old"});
    EXPECT_FALSE(Catalog::read(*c).hasIndex("ix_visit_old"));
    EXPECT_TRUE(Catalog::read(*c).hasIndex("ix_visit_guestid"));
}

// "Holds anywhere" indexes: a trigram index on PostgreSQL; on SQLite an index of the column,
// unless its prefix index is there. A second completion finds nothing to add.
TEST(SchemaCompletion, ContainsIndexesServeSearchesAnywhereInTheText) {
    test::TestDb testDb;
    auto c = testDb.connect();
    const TableDef guest{"Guest", {Identity("GuestID"), Text("LastName", 50), Text("FirstName", 50)},
                         {Prefix("LastName"), Contains("LastName"), Contains("FirstName")}};
    Completion done;
    inTransaction(*c, [&] { completeTables(*c, {guest}, 0x7fffffff, done); });
    const bool pg = c->engine() == Engine::PostgreSQL;
    const Catalog catalog = Catalog::read(*c);
    EXPECT_TRUE(catalog.hasIndex("cx_guest_firstname"));
    EXPECT_EQ(catalog.hasIndex("cx_guest_lastname"), pg);
    EXPECT_TRUE(missingSql(c->engine(), Catalog::read(*c), {guest}, 0x7fffffff).isEmpty());

    c->insert("Guest", "GuestID", {{"LastName", "McAllister"}});
    c->insert("Guest", "GuestID", {{"LastName", "Allen"}});
    const QString holds = pg ? "lower(LastName::text) LIKE lower(?)" : "LastName LIKE ?";
    EXPECT_EQ(c->scalar("SELECT COUNT(*) FROM Guest WHERE " + holds + kLikeEscape, {"%ALL%"}).toInt(), 2);
    if (pg) {
        // The trigram index serves the search once the table is large enough to want it.
        c->execute("SET enable_seqscan = off");
        QString plan;
        for (const auto& row : c->select("EXPLAIN SELECT GuestID FROM Guest WHERE lower(LastName::text) LIKE lower('%lister%')"))
            plan += row.record().value(0).toString();
        EXPECT_TRUE(plan.contains("cx_guest_lastname")) << plan.toStdString();
    }
}

// A table declared with a fill factor has it on PostgreSQL, whether made new or completed
// from an earlier version; a later completion finds nothing to do. SQLite has no such setting.
TEST(SchemaCompletion, TheFillFactorIsSetOnNewAndEarlierTables) {
    test::TestDb testDb;
    auto c = testDb.connect();
    const bool pg = c->engine() == Engine::PostgreSQL;
    TableDef roomy{"Roomy", {Identity("RoomyID"), Text("Note", 50)}};
    roomy.fillfactor = 80;
    TableDef earlier{"Earlier", {Identity("EarlierID"), Text("Note", 50)}};
    Completion first;
    inTransaction(*c, [&] { completeTables(*c, {roomy, earlier}, 0x7fffffff, first); });
    earlier.fillfactor = 70;
    Completion upgrade;
    inTransaction(*c, [&] { completeTables(*c, {roomy, earlier}, 0x7fffffff, upgrade); });
    EXPECT_EQ(upgrade.report, pg ? QStringList{"Set the fill factor of Earlier to 70"} : QStringList{});
    const Catalog catalog = Catalog::read(*c);
    EXPECT_EQ(catalog.fillfactor("Roomy"), pg ? 80 : 0);
    EXPECT_EQ(catalog.fillfactor("earlier"), pg ? 70 : 0);
    EXPECT_TRUE(missingSql(c->engine(), catalog, {roomy, earlier}, 0x7fffffff).isEmpty());
}

// An index that carries columns beside its key replaces the indexes of the key with each of
// them: PostgreSQL keeps them out of the key (INCLUDE), SQLite orders by them after it. An
// earlier database gains it and loses the retired ones; a second completion finds nothing.
TEST(SchemaCompletion, ACoveringIndexCarriesColumnsBesideItsKey) {
    test::TestDb testDb;
    auto c = testDb.connect();
    const bool pg = c->engine() == Engine::PostgreSQL;
    TableDef visit{"Visit", {Identity("VisitID"), Code("VisitDate", 10), Text("Kind", 20), Text("Staff", 20)},
                   {Index({"VisitDate", "Kind"}), Index({"VisitDate", "Staff"})}};
    Completion first;
    inTransaction(*c, [&] { completeTables(*c, {visit}, 0x7fffffff, first); });
    visit.indexes = {Covering({"VisitDate"}, {"Kind", "Staff"})};
    visit.retiredIndexes = {"ix_visit_visitdate_kind", "ix_visit_visitdate_staff"};
    Completion upgrade;
    inTransaction(*c, [&] { completeTables(*c, {visit}, 0x7fffffff, upgrade); });
    EXPECT_EQ(upgrade.report, (QStringList{"Added index ix_visit_visitdate_incl_kind_staff", "Dropped index ix_visit_visitdate_kind",
                                           "Dropped index ix_visit_visitdate_staff"}));
    EXPECT_TRUE(missingSql(c->engine(), Catalog::read(*c), {visit}, 0x7fffffff).isEmpty());
    if (pg) {
        const QString made = c->scalar("SELECT indexdef FROM pg_indexes WHERE indexname = 'ix_visit_visitdate_incl_kind_staff'").toString();
        EXPECT_TRUE(made.endsWith("USING btree (visitdate) INCLUDE (kind, staff)")) << made.toStdString();
    } else {
        QStringList columns;
        for (const auto& row : c->select("SELECT name FROM pragma_index_info('ix_visit_visitdate_incl_kind_staff') ORDER BY seqno"))
            columns << row.record().value(0).toString();
        EXPECT_EQ(columns, (QStringList{"VisitDate", "Kind", "Staff"}));
    }
    // Letter case is the carried columns' own: a count by kind of a day finds both spellings.
    c->execute("INSERT INTO Visit (VisitDate, Kind, Staff) VALUES ('2026/06/30', 'Dinner', 'ab'), ('2026/06/30', 'DINNER', 'AB')");
    EXPECT_EQ(c->scalar("SELECT COUNT(*) FROM Visit WHERE VisitDate = '2026/06/30' AND Kind = 'dinner' AND Staff = 'Ab'").toInt(), 2);
}

// A long read by column place hands over the texts and whole numbers as the engine holds
// them, on both engines, with the same values the row's conversions give; a value of another
// type (a floating-point number) and NULL read as before.
TEST(LongReads, TextsAndNumbersComeAsTheEngineHoldsThem) {
    test::TestDb testDb;
    auto c = testDb.connect();
    Completion done;
    const TableDef guest{"Guest", {Identity("GuestID"), Text("LastName", 50), Code("Stamp", 10), Int("Visits"), Dbl("Rate")}};
    inTransaction(*c, [&] { completeTables(*c, {guest}, 0x7fffffff, done); });
    c->execute("INSERT INTO Guest (LastName, Stamp, Visits, Rate) VALUES (?, ?, ?, ?), (?, ?, ?, ?)",
               {QString::fromUtf8("Müller 😀"), "2026/06/30", 12, 1.5, QVariant(), QVariant(), QVariant(), QVariant()});
    struct Read {
        QStringList texts, raw;
        std::vector<qint64> numbers;
        std::vector<bool> nulls;
    };
    std::vector<Read> reads;
    c->forEachValues("SELECT LastName, Stamp, Visits, Rate FROM Guest ORDER BY GuestID", {}, [&](const RowValues& q) {
        Read r;
        for (int i = 0; i < 4; ++i) {
            r.texts << q.text(i);
            r.nulls.push_back(q.isNull(i));
            QByteArrayView raw;
            r.raw << (q.utf8(i, &raw) ? QString::fromUtf8(raw) : QStringLiteral("<none>"));
        }
        r.numbers.push_back(q.integer(2));
        reads.push_back(r);
    });
    ASSERT_EQ(reads.size(), 2u);
    EXPECT_EQ(reads[0].texts, (QStringList{QString::fromUtf8("Müller 😀"), "2026/06/30", "12", "1.5"}));
    EXPECT_EQ(reads[0].raw.mid(0, 3), (QStringList{QString::fromUtf8("Müller 😀"), "2026/06/30", "12"}));
    if (c->engine() == Engine::PostgreSQL) {
        EXPECT_EQ(reads[0].raw[3], "<none>"); // the driver reads it
    }
    EXPECT_EQ(reads[0].numbers, std::vector<qint64>{12});
    EXPECT_EQ(reads[0].nulls, (std::vector<bool>{false, false, false, false}));
    EXPECT_EQ(reads[1].texts, (QStringList{"", "", "", ""}));
    EXPECT_EQ(reads[1].raw.mid(0, 3), (QStringList{"", "", ""}));
    EXPECT_EQ(reads[1].numbers, std::vector<qint64>{0});
    EXPECT_EQ(reads[1].nulls, (std::vector<bool>{true, true, true, true}));
}

TEST(SchemaCompletion, IndexNamesFollowTheColumnsAndFitTheServer) {
    EXPECT_EQ(indexName("LogBook", Index({"LogDate", "ConciergeID"})), "ix_logbook_logdate_conciergeid");
    EXPECT_EQ(indexName("Profile", Prefix("LastName")), "px_profile_lastname");
    EXPECT_EQ(indexName("Profile", Contains("LastName")), "cx_profile_lastname");
    EXPECT_EQ(indexName("LogBook", Covering({"EntryDate"}, {"EntryType", "EnteredBy"})),
              "ix_logbook_entrydate_incl_entrytype_enteredby");
    const QString longName = indexName("AVeryLongTableNameOfSomeArea", Index({"AVeryLongColumnName", "AnotherLongColumnName"}));
    EXPECT_LE(longName.size(), 63);
    EXPECT_NE(longName, indexName("AVeryLongTableNameOfSomeArea", Index({"AVeryLongColumnName", "AnotherLongColumnNameToo"})));
}

TEST(DbOpen, UnreachableServerRaisesConnectionError) {
    try {
        Connection::open("Provider=PostgreSQL;Host=127.0.0.1;Port=1;Database=x;User ID=u;Password=p");
        FAIL() << "opened";
    } catch (const DbError& e) {
        EXPECT_EQ(e.number(), dberr::ConnectionFailed);
    }
    EXPECT_THROW(Connection::open("Provider=Nope;Data Source=x"), DbError);
}

TEST(DbEnd, AConnectionStillHeldWhenTheProgramEndsClosesQuietly) {
    test::TestDb testDb;
    EXPECT_EXIT(
        {
            g_heldUntilTheEnd = testDb.connect();
            g_heldUntilTheEnd->execute("SELECT 1");
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
}

// A box of plain words asked for inside a transaction (an error met in it) waits for the last open
// transaction to end, committed or undone, and shows then, in order: nothing stands while the
// database is held (the scripted service fails a test whose box stands inside a transaction).
TEST_F(DbTest, ABoxAskedForInsideATransactionShowsOnceItHasEnded) {
    test::ScopedUi ui;
    inTransaction(*c, [&] {
        Ui().msgBox("first");
        inTransaction(*c, [&] { Ui().msgBox("inner"); });
        EXPECT_TRUE(ui->messages.empty()) << "held while the transaction is open";
    });
    EXPECT_EQ(ui->texts(), (QStringList{"first", "inner"}));
    ui->messages.clear();
    EXPECT_THROW(inTransaction(*c, [&] {
                     Ui().msgBox("undone");
                     throw std::runtime_error("a failure");
                 }),
                 std::runtime_error);
    EXPECT_EQ(ui->texts(), QStringList{"undone"}) << "shown as the transaction was undone";
    EXPECT_EQ(OpenTransactionsOnThisThread(), 0);
}
