// The data layer on the engine of this run: case-insensitive text, bound values, new IDs
// from the insert, transactions, existence checks and the error it raises.
#include "platform/Db.h"
#include "platform/Schema.h"
#include "support/TestDb.h"

#include <gtest/gtest.h>

using namespace brv;
using namespace brv::db;

namespace {
// Made before any connection, as the application state is: it goes away after Qt's register
// of connections when the program ends.
std::shared_ptr<Connection> g_heldUntilTheEnd;

// Salutation is marked as starting at version 81054, one above the 81053 that SetUp passes, so the
// table begins without that column and ExistenceAndAddedColumns can add it later.
TableDef staffTable() {
    return {"Staff", {Identity("StaffID"), Text("Logon", 50), Bool("Active"), Dbl("Rate"), Int("Level"),
                      Since(Text("Salutation", 25), 81054)}};
}
} // namespace

class DbTest : public ::testing::Test {
protected:
    // Declared before the connection on purpose: members are built in order and destroyed in
    // reverse, so the database object exists before connect() is called and outlives the fixture's
    // hold on the connection.
    test::TestDb testDb;
    std::shared_ptr<Connection> c = testDb.connect();
    void SetUp() override { ensureTables(*c, {staffTable()}, 81053); }
};

TEST_F(DbTest, InsertReturnsTheNewIdAndTextComparesWithoutCase) {
    const qint64 a = c->insert("Staff", "StaffID", {{"Logon", "Concierge"}, {"Active", true}, {"Rate", 1.5}});
    // An empty QVariant binds as NULL, which gives the second row a Rate to test for null.
    const qint64 b = c->insert("Staff", "StaffID", {{"Logon", "guest"}, {"Active", false}, {"Rate", QVariant()}});
    EXPECT_GT(b, a);
    EXPECT_EQ(c->scalar("SELECT StaffID FROM Staff WHERE Logon = ?", {"CONCIERGE"}).toLongLong(), a);
    EXPECT_EQ(c->scalar("SELECT COUNT(*) FROM Staff WHERE Logon LIKE ?", {"GU%"}).toInt(), 1);
    // Sorting by Logon puts Concierge in rows[0] and guest in rows[1], whatever order the engine
    // stores them in.
    auto rows = c->select("SELECT Logon, Active, Rate FROM Staff ORDER BY Logon");
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].text("logon"), "Concierge");
    EXPECT_TRUE(rows[0].boolean("ACTIVE"));
    EXPECT_FALSE(rows[1].boolean("Active"));
    EXPECT_TRUE(rows[1].isNull("Rate"));
    // A null reads as empty text here, so isNull is needed to tell it from a stored empty string.
    EXPECT_EQ(rows[1].text("Rate"), "");
}

TEST_F(DbTest, ValuesStayValuesInsideStatements) {
    // Pasted into the INSERT, this text would end the literal and the value list. Bound as a
    // value, it must come back character for character.
    const QString hostile = "x'); DROP TABLE Staff; --";
    c->insert("Staff", "StaffID", {{"Logon", hostile}});
    EXPECT_EQ(c->scalar("SELECT Logon FROM Staff WHERE Logon = ?", {hostile}).toString(), hostile);
    EXPECT_TRUE(c->tableExists("Staff"));
}

TEST_F(DbTest, StrictReadsRaiseNullAndOverflow) {
    // 40000 is above the 16-bit limit of 32767 but fits in 32 bits, so the same cell reads well
    // through int32 and overflows through int16.
    c->insert("Staff", "StaffID", {{"Logon", "a"}, {"Active", QVariant()}, {"Level", 40000}});
    auto row = c->selectOne("SELECT * FROM Staff");
    ASSERT_TRUE(row);
    EXPECT_EQ(row->int32("Level"), 40000);
    // Gives the number of the error raised, or 0 when nothing was thrown. The return type is
    // deduced, so the 0L has to match the type of number().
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
        // The first insert succeeds before the second statement fails, so a count of 0 afterwards
        // shows that finished work was undone too.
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
    // A second transaction on the same connection shows that the rollback left it usable and that
    // a normal return commits.
    inTransaction(*c, [&] { c->insert("Staff", "StaffID", {{"Logon", "two"}}); });
    EXPECT_EQ(c->scalar("SELECT COUNT(*) FROM Staff").toInt(), 1);
}

TEST_F(DbTest, ExistenceAndAddedColumns) {
    EXPECT_TRUE(c->tableExists("staff"));
    EXPECT_FALSE(c->tableExists("Nothing"));
    EXPECT_TRUE(c->columnExists("Staff", "logon"));
    EXPECT_FALSE(c->columnExists("Staff", "Salutation"));
    // The result tells whether the column was added: true the first time, false once it is there.
    EXPECT_TRUE(addColumnIfMissing(*c, "Staff", Text("Salutation", 25)));
    EXPECT_FALSE(addColumnIfMissing(*c, "Staff", Text("Salutation", 25)));
    EXPECT_TRUE(c->columnExists("Staff", "SALUTATION"));
}

TEST(DbOpen, UnreachableServerRaisesConnectionError) {
    try {
        Connection::open("Provider=PostgreSQL;Host=127.0.0.1;Port=1;Database=x;User ID=u;Password=p");
        FAIL() << "opened";
    } catch (const DbError& e) {
        EXPECT_EQ(e.number(), dberr::ConnectionFailed);
    }
    // An unknown provider has to fail as a DbError as well; its number is left open.
    EXPECT_THROW(Connection::open("Provider=Nope;Data Source=x"), DbError);
}

TEST(DbEnd, AConnectionStillHeldWhenTheProgramEndsClosesQuietly) {
    test::TestDb testDb;
    // The statement runs in a child process, so the global is filled there and stays empty in this
    // one. std::exit destroys globals but not locals, which makes the held connection close during
    // shutdown; a crash there would spoil the exit code of 0. The empty pattern accepts whatever
    // is written to stderr.
    EXPECT_EXIT(
        {
            g_heldUntilTheEnd = testDb.connect();
            g_heldUntilTheEnd->execute("SELECT 1");
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
}
