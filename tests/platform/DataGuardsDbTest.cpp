// What the data layer guards on both engines: bound text loses its NUL characters, a text
// wider than its declared column is refused by name before it reaches the server, an error
// text quotes no value, and a connection whose server session went away is opened again
// (a statement outside a transaction runs once more; one inside is reported, never repeated).
// Its rows are written by hand, in tables of its own: the statements are what is tested.
#include "platform/Db.h"
#include "platform/Schema.h"
#include "support/TestDb.h"

#include <QCoreApplication>
#include <QThread>
#include <gtest/gtest.h>

using namespace brv;
using namespace brv::db;

namespace {

TableDef guestTable() {
    return {"Guest", {Identity("GuestID"), Text("LastName", 10), Code("Code", 4), Memo("Notes"), Int("Visits", "0")}};
}

// The error a call raises; number 0 when none.
template <typename Fn>
ProcError errorOf(Fn&& fn) {
    try {
        fn();
    } catch (const ProcError& e) {
        return e;
    }
    return ProcError(0, QString());
}

} // namespace

class DataGuardsTest : public ::testing::Test {
protected:
    test::TestDb testDb;
    std::shared_ptr<Connection> c = testDb.connect();
    void SetUp() override {
        Completion done;
        inTransaction(*c, [&] { completeTables(*c, {guestTable()}, 0, done); });
        DeclareTables({guestTable()});
    }
    int guests() { return c->scalar("SELECT COUNT(*) FROM Guest").toInt(); }
};

TEST_F(DataGuardsTest, NulCharactersAreStrippedFromEveryBoundText) {
    const QString pasted = QStringLiteral("Ab") + QChar(0) + QStringLiteral("cd");
    const qint64 id = c->insert("Guest", "GuestID", {{"LastName", pasted}, {"Notes", QChar(0) + pasted}});
    EXPECT_EQ(c->scalar("SELECT LastName FROM Guest WHERE GuestID = ?", {id}).toString(), "Abcd");
    EXPECT_EQ(c->scalar("SELECT Notes FROM Guest WHERE GuestID = ?", {id}).toString(), "Abcd");
    c->execute(Update("Guest").set("LastName", QStringLiteral("x") + QChar(0)).where(Where(c->engine()).equals("GuestID", id)));
    EXPECT_EQ(c->scalar("SELECT COUNT(*) FROM Guest WHERE LastName = ?", {QStringLiteral("X") + QChar(0)}).toInt(), 1);
}

TEST_F(DataGuardsTest, ATextWiderThanItsColumnIsRefusedByNameOnEveryStatementShape) {
    const QString eleven(11, 'w');
    const QString refusal = "The value for LastName is longer than the 10 characters it can hold.";
    struct Case {
        const char* what;
        std::function<void()> run;
        QString message;
    };
    const qint64 id = c->insert("Guest", "GuestID", {{"LastName", QString(10, 'a')}, {"Code", "ABCD"}});
    const std::vector<Case> cases = {
        {"insert", [&] { c->insert("Guest", "GuestID", {{"Visits", 1}, {"LastName", eleven}}); }, refusal},
        {"plain insert",
         [&] { c->execute("INSERT INTO Guest (Visits, Code, LastName) VALUES (2, ?, ?)", {"AB", eleven}); }, refusal},
        {"update builder",
         [&] { c->execute(Update("Guest").set("Visits", 3).set("LastName", eleven).where(Where(c->engine()).equals("GuestID", id))); },
         refusal},
        {"plain update",
         [&] { c->execute("UPDATE Guest SET Visits = Visits + 1, LastName = ? WHERE GuestID = ?", {eleven, id}); }, refusal},
        {"second row of a many-row insert",
         [&] { c->execute("INSERT INTO Guest (Visits, LastName) VALUES (?, ?), (5, ?)", {4, "fits", eleven}); }, refusal},
        {"code column",
         [&] { c->execute("UPDATE guest SET code = ? WHERE GuestID = ?", {"ABCDE", id}); },
         "The value for Code is longer than the 4 characters it can hold."},
    };
    for (const Case& k : cases) {
        const ProcError e = errorOf(k.run);
        EXPECT_EQ(e.number(), dberr::StatementFailed) << k.what;
        EXPECT_EQ(e.description(), k.message) << k.what;
        EXPECT_FALSE(e.sql().isEmpty()) << k.what;
    }
    EXPECT_EQ(guests(), 1);
    EXPECT_EQ(c->scalar("SELECT LastName FROM Guest").toString(), QString(10, 'a'));
    EXPECT_EQ(c->scalar("SELECT Visits FROM Guest").toInt(), 0);

    // Characters count, not storage units; a memo and an undeclared statement shape are free.
    const QString tenWide = QString::fromUcs4(U"\U0001F600\U0001F600\U0001F600\U0001F600\U0001F600") + "12345";
    EXPECT_NO_THROW(c->insert("Guest", "GuestID", {{"LastName", tenWide}, {"Notes", QString(100000, 'n')}}));
    EXPECT_NO_THROW(c->execute("INSERT INTO Guest (LastName) SELECT ? ", {QString(3, 's')}));
    EXPECT_EQ(guests(), 3);
}

TEST_F(DataGuardsTest, ARefusedValueSpoilsItsTransaction) {
    const ProcError e = errorOf([&] {
        inTransaction(*c, [&] {
            c->insert("Guest", "GuestID", {{"LastName", "Kept?"}});
            try {
                c->insert("Guest", "GuestID", {{"LastName", QString(11, 'w')}});
            } catch (const DbError&) {
                // a procedure that goes on after its error still keeps nothing
            }
        });
    });
    EXPECT_NE(e.number(), 0);
    EXPECT_EQ(guests(), 0);
}

TEST_F(DataGuardsTest, AServerErrorQuotesNoValue) {
    const QString secret = "Secret-4711";
    // Only PostgreSQL refuses these; SQLite converts them.
    for (const QString& sql : {QStringLiteral("SELECT CAST(? AS INTEGER) + 1"), QStringLiteral("UPDATE Guest SET Visits = ?")}) {
        const ProcError e = errorOf([&] { c->execute(sql, {secret}); });
        if (c->engine() == Engine::SQLite) continue;
        EXPECT_NE(e.number(), 0) << sql.toStdString();
        EXPECT_FALSE(e.description().contains("4711")) << e.description().toStdString();
        EXPECT_FALSE(e.description().contains("EXECUTE")) << e.description().toStdString();
    }
}

// ---- A lost server session (PostgreSQL) ------------------------------------------------------

// A database of its own, so that refusing new sessions to it leaves other tests alone. It is
// made and dropped here, on this thread (a thread of drops would trouble the death test).
class LostConnectionTest : public ::testing::Test {
protected:
    std::shared_ptr<Connection> server, c, other;
    QString database;
    void SetUp() override {
        if (test::TestDb::engine() != Engine::PostgreSQL) GTEST_SKIP() << "an SQLite file has no server session to lose";
        server = Connection::open(qEnvironmentVariable("BREVANE_TEST_PG"));
        database = QStringLiteral("brv_lost_%1").arg(QCoreApplication::applicationPid());
        server->execute("DROP DATABASE IF EXISTS " + database + " WITH (FORCE)");
        server->execute("CREATE DATABASE " + database);
        const QString target = qEnvironmentVariable("BREVANE_TEST_PG") + ";Database=" + database;
        c = Connection::open(target);
        other = Connection::open(target);
        Completion done;
        prepareEngine(*c);
        inTransaction(*c, [&] { completeTables(*c, {guestTable()}, 0, done); });
    }
    void TearDown() override {
        c.reset();
        other.reset();
        if (server) server->execute("DROP DATABASE IF EXISTS " + database + " WITH (FORCE)");
    }
    int guests() { return other->scalar("SELECT COUNT(*) FROM Guest").toInt(); }
    // Ends c's server session as a server restart would.
    void killSession() {
        const QVariant pid = c->scalar("SELECT pg_backend_pid()");
        ASSERT_TRUE(other->scalar("SELECT pg_terminate_backend(?)", {pid}).toBool());
        for (int i = 0; i < 200 && other->scalar("SELECT COUNT(*) FROM pg_stat_activity WHERE pid = ?", {pid}).toInt() > 0; ++i)
            QThread::msleep(10);
    }
};

TEST_F(LostConnectionTest, OutsideATransactionTheStatementRunsAgainOnANewSession) {
    const QString before = c->scalar("SELECT pg_backend_pid()").toString();
    killSession();
    const qint64 id = c->insert("Guest", "GuestID", {{"LastName", "After"}});
    EXPECT_GT(id, 0);
    EXPECT_EQ(guests(), 1);
    EXPECT_NE(c->scalar("SELECT pg_backend_pid()").toString(), before);
    // The new session has the settings of the first: its schema and its planner settings.
    EXPECT_EQ(c->scalar("SHOW work_mem").toString(), "32MB");
    EXPECT_EQ(c->schemaName(), other->schemaName());
}

TEST_F(LostConnectionTest, InsideATransactionTheLossIsReportedAndNothingIsReplayed) {
    c->beginTransaction();
    c->insert("Guest", "GuestID", {{"LastName", "First"}});
    killSession();
    const ProcError lost = errorOf([&] { c->insert("Guest", "GuestID", {{"LastName", "Second"}}); });
    EXPECT_EQ(lost.number(), dberr::ConnectionFailed);
    EXPECT_TRUE(lost.description().startsWith("The connection to the database was lost and has been re-established."))
        << lost.description().toStdString();
    // The rest of the transaction cannot run outside it, and its commit keeps nothing.
    EXPECT_EQ(errorOf([&] { c->insert("Guest", "GuestID", {{"LastName", "Third"}}); }).number(), dberr::ConnectionFailed);
    EXPECT_NE(errorOf([&] { c->commit(); }).number(), 0);
    EXPECT_EQ(c->transactionDepth(), 0);
    EXPECT_EQ(guests(), 0);
    // The next save runs on the new session.
    inTransaction(*c, [&] { c->insert("Guest", "GuestID", {{"LastName", "Again"}}); });
    EXPECT_EQ(guests(), 1);
}

TEST_F(LostConnectionTest, ASessionThatCannotBeOpenedAgainSaysSoAndTheNextUseRetries) {
    const QString database = c->scalar("SELECT current_database()").toString();
    auto server = Connection::open(qEnvironmentVariable("BREVANE_TEST_PG"));
    server->execute("ALTER DATABASE " + database + " ALLOW_CONNECTIONS false");
    killSession();
    const ProcError e = errorOf([&] { c->scalar("SELECT COUNT(*) FROM Guest"); });
    server->execute("ALTER DATABASE " + database + " ALLOW_CONNECTIONS true");
    EXPECT_EQ(e.number(), dberr::ConnectionFailed);
    EXPECT_TRUE(e.description().startsWith("The connection to the database was lost and could not be re-established"))
        << e.description().toStdString();
    EXPECT_TRUE(c->isOpen());
    EXPECT_EQ(c->scalar("SELECT COUNT(*) FROM Guest").toInt(), 0);
}
