// The desktop database files alone: open, statements, reads in order, transactions,
// compaction, rename and delete on real files in a temporary folder, and the failures each
// raises.
#include "platform/DesktopDb.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <atomic>
#include <gtest/gtest.h>
#include <thread>
#include <vector>

using namespace brv;

namespace {

// Each test gets its own temporary folder, which is removed with its files when the fixture is
// destroyed, so tests can reuse base names such as LogSync.
class DesktopFilesTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString path(const QString& base) const { return DesktopDbPath(dir.path(), base); }
    // A new, empty file (an empty file is an empty SQLite database).
    QString emptyFile(const QString& base) const {
        // The handle closes when this function returns, before the caller opens the path as a
        // database.
        QFile f(path(base));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        return path(base);
    }
    // Expects a table T with Pos and Name. Sorting by Pos makes the list comparable whatever the
    // storage order.
    static QStringList names(DesktopDb& file) {
        QStringList out;
        file.forEachRow("SELECT Name FROM T ORDER BY Pos", {}, [&](const db::Row& r) { out << r.text("Name"); });
        return out;
    }
    // Returns 0 when nothing was thrown, so a missing failure shows up as a wrong number.
    // Exceptions that are not a ProcError pass through and fail the test.
    static long errorOf(const std::function<void()>& fn) {
        try {
            fn();
        } catch (const ProcError& e) {
            return e.number();
        }
        return 0;
    }
};

} // namespace

TEST_F(DesktopFilesTest, OpensWritesReadsAndCompactsAFileThePasswordIsHandedAndNotApplied) {
    // A folder that already ends in a slash does not get a second one.
    EXPECT_EQ(DesktopDbPath("/db/PalmSync/", "LogSync"), "/db/PalmSync/LogSync.sqlite");
    const QString file = emptyFile("LogSync");
    {
        auto db = DesktopDb::open(file, "RK5902");
        EXPECT_TRUE(db->passwordHanded());
        db->execute("CREATE TABLE T (Pos INTEGER, Name TEXT)");
        db->inTransaction([&] {
            // Rows 0 to 2 get n0, a name with both kinds of quotes, and n2; rows 3 to 199 get 2000
            // characters each. That bulk is there to be deleted, so that compaction has space to
            // win back.
            for (int i = 0; i < 200; ++i)
                db->execute("INSERT INTO T (Pos, Name) VALUES (?, ?)",
                            {i, i == 1 ? "Joe's \"Bar\"" : i < 3 ? QString("n%1").arg(i) : QString(2000, 'x')});
        });
        // execute returns the number of rows changed: 200 inserted less the 3 kept is 197.
        EXPECT_EQ(db->execute("DELETE FROM T WHERE Pos >= ?", {3}), 197);
        db->close();
        EXPECT_FALSE(db->isOpen());
        // A statement on a closed file must raise an error; which one is not fixed here.
        EXPECT_NE(errorOf([&] { db->execute("DELETE FROM T"); }), 0);
    }
    // Read without a password: the one handed was never applied to the file.
    auto plain = DesktopDb::open(file);
    EXPECT_FALSE(plain->passwordHanded());
    EXPECT_EQ(names(*plain), (QStringList{"n0", "Joe's \"Bar\"", "n2"}));
    plain->close();

    const QString compacted = path("LogSyncC");
    // SQLite normally keeps the pages of deleted rows in the file, so this size still includes the
    // room of the 197 long rows.
    const qint64 before = QFileInfo(file).size();
    // Writes a second file and leaves the source in place, which is why the test deletes the
    // source itself before the rename.
    CompactDesktopDb(file, compacted);
    EXPECT_LT(QFileInfo(compacted).size(), before);
    EXPECT_EQ(names(*DesktopDb::open(compacted)), (QStringList{"n0", "Joe's \"Bar\"", "n2"}));
    // The target now exists from the first compaction, and it is refused rather than overwritten.
    EXPECT_EQ(errorOf([&] { CompactDesktopDb(file, compacted); }), desktoperr::TargetExists);

    // The old file has to go first, because renaming onto a name that is taken raises FileExists.
    DeleteDesktopFile(file);
    RenameDesktopFile(compacted, file);
    EXPECT_FALSE(QFileInfo::exists(compacted));
    EXPECT_EQ(names(*DesktopDb::open(file)), (QStringList{"n0", "Joe's \"Bar\"", "n2"}));
}

TEST_F(DesktopFilesTest, ATransactionIsKeptWholeOrUndoneAndAFailingStatementNamesItself) {
    auto db = DesktopDb::open(emptyFile("ContactS"));
    db->execute("CREATE TABLE T (Pos INTEGER, Name TEXT NOT NULL)");
    db->inTransaction([&] { db->execute("INSERT INTO T VALUES (1, 'kept')"); });
    // The DELETE succeeds and then the null breaks the NOT NULL rule on Name, so the row "kept"
    // can only be back if the whole transaction was undone.
    EXPECT_THROW(db->inTransaction([&] {
        db->execute("DELETE FROM T");
        db->execute("INSERT INTO T (Pos, Name) VALUES (?, ?)", {2, QVariant()});
    }),
                 db::DbError);
    EXPECT_EQ(names(*db), QStringList{"kept"});
    try {
        db->execute("INSERT INTO Missing VALUES (?)", {1});
        ADD_FAILURE();
    } catch (const db::DbError& e) {
        // The error carries the statement as written, with its placeholder and not the bound value
        // 1.
        EXPECT_EQ(e.sql(), "INSERT INTO Missing VALUES (?)");
    }
}

TEST_F(DesktopFilesTest, AMissingFileOrOneThatIsNoDatabaseIsAnErrorAndNoFileIsMade) {
    QFile text(path("Text"));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    // The content matters: a file of length zero would open as an empty database, while 4096 bytes
    // of x lack the SQLite header.
    text.write(QByteArray(4096, 'x'));
    text.close();
    const QString missing = path("Missing");
    // Pairs an action with the error it must raise. The lambdas capture by reference and run in
    // the loop below, where the index printed on failure names the case.
    const struct {
        std::function<void()> act;
        long error;
    } cases[] = {
        {[&] { DesktopDb::open(missing); }, desktoperr::FileNotFound},
        {[&] { DesktopDb::open(dir.path() + "/NoFolder/LogSync.sqlite", "RK5902"); }, desktoperr::FileNotFound},
        {[&] { DesktopDb::open(path("Text")); }, desktoperr::NotADatabase},
        {[&] { CompactDesktopDb(missing, path("Other")); }, desktoperr::FileNotFound},
        {[&] { RenameDesktopFile(missing, path("Other")); }, desktoperr::FileMissing},
        {[&] { RenameDesktopFile(path("Text"), path("Text")); }, desktoperr::FileExists},
        {[&] { DeleteDesktopFile(missing); }, desktoperr::FileMissing},
    };
    for (size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(errorOf(cases[i].act), cases[i].error) << i;
    // Neither the failed opens nor the failed compaction and rename may leave a file behind.
    EXPECT_FALSE(QFileInfo::exists(missing));
    EXPECT_FALSE(QFileInfo::exists(path("Other")));
}

// A file the desk fills itself is made where it is missing, folder and tables, also by several
// desks at once: each table once, nobody fails, every row kept. A file a site supplies is
// still reported missing.
TEST_F(DesktopFilesTest, AMissingFileIsMadeWithItsTablesOnceWhenSeveralDesksMakeItAtOnce) {
    // The PalmSync folder does not exist yet either, so openOrCreate has to make it as well as the
    // file.
    const QString file = DesktopDbPath(dir.path() + "/PalmSync", "ContactS");
    EXPECT_EQ(errorOf([&] { DesktopDb::open(file); }), desktoperr::FileNotFound);
    EXPECT_FALSE(QFileInfo::exists(file));
    // IF NOT EXISTS lets every desk run the same list; without it, a desk arriving second would
    // fail on a table that is already there.
    const QStringList tables{"CREATE TABLE IF NOT EXISTS T (Pos INTEGER, Name TEXT)",
                             "CREATE TABLE IF NOT EXISTS U (Pos INTEGER)"};
    constexpr int kDesks = 6;
    // Atomic because several threads may count a failure at the same moment.
    std::atomic<int> failures{0};
    std::vector<std::thread> desks;
    // The desk number is captured by value, since the loop changes d while the threads run; the
    // shared objects are captured by reference and outlive the join.
    for (int d = 0; d < kDesks; ++d)
        desks.emplace_back([&, d] {
            // An exception that left a thread function would end the whole program, so it is
            // caught and counted here.
            try {
                auto db = DesktopDb::openOrCreate(file, tables);
                db->inTransaction([&] { db->execute("INSERT INTO T (Pos, Name) VALUES (?, ?)", {d, QString("desk %1").arg(d)}); });
                db->close();
            } catch (const std::exception&) {
                ++failures;
            }
        });
    // Joining first ensures that all writes are finished before the counter and the file are read.
    for (std::thread& t : desks) t.join();
    EXPECT_EQ(failures.load(), 0);
    auto db = DesktopDb::open(file);
    QStringList made;
    db->forEachRow("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name", {},
                   [&](const db::Row& r) { made << r.text("name"); });
    EXPECT_EQ(made, (QStringList{"T", "U"}));
    // forEachRow returns the number of rows it visited, so with one insert per desk the result is
    // 6.
    EXPECT_EQ(db->forEachRow("SELECT Pos FROM T", {}, [](const db::Row&) {}), kDesks);
    // A file that is there keeps its rows; only what is missing is made.
    db->execute("DROP TABLE U");
    db->close();
    // T exists and keeps its 6 rows, while the dropped U is made again and is empty.
    auto again = DesktopDb::openOrCreate(file, tables);
    EXPECT_EQ(again->forEachRow("SELECT Pos FROM T", {}, [](const db::Row&) {}), kDesks);
    EXPECT_EQ(again->forEachRow("SELECT Pos FROM U", {}, [](const db::Row&) {}), 0);
}
