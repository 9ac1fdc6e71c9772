// Case-insensitive text on the engine of this run, with one set of expectations for both:
// every letter compares without regard to case (PostgreSQL's citext, lower() per character,
// is the reference), accents still count, ordering and LIKE follow the same rule, and the
// prefix search is served by the column's prefix index.
// Its rows are written by hand, in tables of its own: the statements are what is tested.
#include "platform/Db.h"
#include "platform/Schema.h"
#include "platform/SqliteText.h"
#include "support/TestDb.h"

#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlField>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <algorithm>
#include <gtest/gtest.h>

using namespace brv;
using namespace brv::db;

namespace {

TableDef namesTable() { return {"Names", {Identity("NameID"), Text("Name", 50)}, {Prefix("Name")}}; }

class LetterCaseTest : public ::testing::Test {
protected:
    test::TestDb testDb;
    std::shared_ptr<Connection> c = testDb.connect();
    void SetUp() override { test::CreateTable(*c, namesTable()); }
    void insert(const QStringList& names) {
        inTransaction(*c, [&] {
            for (const QString& name : names) c->insert("Names", "NameID", {{"Name", name}});
        });
    }
    QStringList namesWhere(const Where& where) {
        QStringList names;
        for (const auto& row : c->select("SELECT Name FROM Names" + where.clause() + " ORDER BY NameID", where.params()))
            names << row.text("Name");
        return names;
    }
};

} // namespace

TEST_F(LetterCaseTest, EqualityLikeAndPrefixAgreeForEveryLetter) {
    struct Case {
        const char* stored;
        const char* asked;
        bool same;
    };
    // What PostgreSQL answers for citext under C.UTF-8.
    const Case cases[] = {
        {"Concierge", "cONCIERGE", true},
        {"Müller", "MÜLLER", true},
        {"Müller", "Muller", false},
        {"Émile", "éMILE", true},
        {"é", "É", true},
        {"e", "é", false},
        {"Ølstad", "øLSTAD", true},
        {"straße", "STRASSE", false},  // lower() maps one character to one: ß stays ß
        {"straße", "STRAẞE", true},    // the capital sharp s lowers to ß
        {"ΣΊΣΥΦΟΣ", "σίσυφοσ", true},
        {"ΟΔΥΣΣΕΥΣ", "οδυσσευς", false}, // Σ lowers to σ, never to the final ς
        {"Αθηνά", "ΑΘΗΝΆ", true},
        {"Москва", "МОСКВА", true},
        {"ЁЛКА", "ёлка", true},
        {"ёлка", "елка", false},
        {"İstanbul", "istanbul", true}, // the dotted capital I lowers to a plain i
        {"ısparta", "Isparta", false},  // the dotless i has no upper case of its own here
        {"\u212Aelvin", "kELVIN", true}, // the Kelvin sign lowers to an ASCII k
        {"ﬁsh", "FISH", false},          // a ligature is one character
        {"𐐀𐐁", "𐐨𐐩", true},             // beyond the 16-bit range
    };
    QStringList stored;
    for (const Case& k : cases) stored << QString::fromUtf8(k.stored);
    insert(stored);
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& k = cases[i];
        const QString asked = QString::fromUtf8(k.asked);
        SCOPED_TRACE(std::string(k.stored) + " / " + k.asked);
        const Where row = Where(c->engine()).equals("NameID", qint64(i + 1));
        EXPECT_EQ(namesWhere(Where(row).equals("Name", asked)).size(), k.same ? 1 : 0);
        EXPECT_EQ(namesWhere(Where(row).add("Name LIKE ?" + kLikeEscape, {likePattern(asked)})).size(), k.same ? 1 : 0);
        EXPECT_EQ(namesWhere(Where(row).startsWith("Name", asked)).size(), k.same ? 1 : 0);
    }
}

TEST_F(LetterCaseTest, OrderFollowsTheLoweredCharacters) {
    // PostgreSQL's order of citext under C.UTF-8: the lowered texts by code point.
    const QStringList ordered = {"a b", "a-b",    "A_b",    "ab",   "emil", "İda", "\u212Aai", "kim", "olaf", "SZ",
                                 "zack", "Zoe",   "ß",      "Émile", "Ölaf", "ωa",  "Ωmega",    "яков", "Яна",  "ﬁx",
                                 "ａa",  "Ａb",   "😀x"};
    QStringList shuffled = ordered;
    std::reverse(shuffled.begin(), shuffled.end());
    std::swap(shuffled[3], shuffled[17]);
    insert(shuffled);
    QStringList names;
    for (const auto& row : c->select("SELECT Name FROM Names ORDER BY Name")) names << row.text("Name");
    EXPECT_EQ(names, ordered);
}

TEST_F(LetterCaseTest, LikeMatchesEveryLetterAndHonoursItsEscape) {
    insert({"Müller", "MÜLLERIN", "Mueller", "Schmüller", "Möller", "100%", "100 Gäste", "a_b", "axb", "a\\b"});
    c->execute("INSERT INTO Names (Name) VALUES (NULL)");
    const Engine e = c->engine();
    struct Case {
        Where where;
        QStringList names;
    };
    const Case cases[] = {
        {Where(e).add("Name LIKE ?", {"%ÜLL%"}), {"Müller", "MÜLLERIN", "Schmüller"}},
        {Where(e).add("Name LIKE ?", {"mü%"}), {"Müller", "MÜLLERIN"}},
        {Where(e).add("Name LIKE ?", {"_üller"}), {"Müller"}},
        {Where(e).add("Name LIKE ?", {"M_ller"}), {"Müller", "Möller"}},
        {Where(e).add("Name LIKE ?", {"100%"}), {"100%", "100 Gäste"}},
        {Where(e).add("Name LIKE ?" + kLikeEscape, {"100\\%"}), {"100%"}},
        {Where(e).add("Name LIKE ?" + kLikeEscape, {"a\\_b"}), {"a_b"}},
        {Where(e).add("Name LIKE ?" + kLikeEscape, {"a\\\\b"}), {"a\\b"}},
        {Where(e).add("Name LIKE ?", {"a_b"}), {"a_b", "axb", "a\\b"}},
        {Where(e).add("Name NOT LIKE ?", {"%m%"}), {"100%", "100 Gäste", "a_b", "axb", "a\\b"}},
        {Where(e).add("(Name LIKE NULL) IS NULL"), {"Müller", "MÜLLERIN", "Mueller", "Schmüller", "Möller", "100%",
                                                    "100 Gäste", "a_b", "axb", "a\\b", ""}},
        {Where(e).contains("Name", "ÜLL"), {"Müller", "MÜLLERIN", "Schmüller"}},
        {Where(e).contains("Name", "%"), {"100%"}},
        {Where(e).contains("Name", "_"), {"a_b"}},
        {Where(e).contains("Name", "GÄST"), {"100 Gäste"}},
        {Where(e).startsWith("Name", "mü"), {"Müller", "MÜLLERIN"}},
        {Where(e).startsWith("Name", "MÜLLER"), {"Müller", "MÜLLERIN"}},
        {Where(e).startsWith("Name", "100%"), {"100%"}},
        {Where(e).startsWith("Name", "a_"), {"a_b"}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.where.conditions().toStdString());
        EXPECT_EQ(namesWhere(k.where), k.names);
    }
    EXPECT_THROW(c->scalar("SELECT COUNT(*) FROM Names WHERE Name LIKE 'a' ESCAPE 'ab'"), DbError);
}

// The desk compares names in place of a statement by LowerCased and EqualIgnoringCase: for every
// character whose case mappings differ they answer as the engine's own comparison answers, and on
// PostgreSQL each character lowers as lower() lowers it.
TEST_F(LetterCaseTest, TheDesksLoweringIsTheEngines) {
    const char* const characters[] = {
        "\u0130", "I", "i", "\u0131",          // the dotted capital I, I, i, the dotless i
        "\u212A", "K", "k",                     // the Kelvin sign
        "\u212B", "\u00C5", "\u00E5",          // the Angstrom sign
        "\u017F", "S", "s",                     // the long s
        "\u1E9E", "\u00DF", "ss",              // the capital sharp s
        "\u03A3", "\u03C3", "\u03C2",          // the capital, small and final sigma
        "\u01C4", "\u01C5", "\u01C6", "D\u017E", // the titlecase digraph and its letters apart
        "\u00B5", "\u03BC", "\u0398", "\u03B8", "\u03D1", // the micro sign, the theta symbol
        "\U00010400", "\U00010428",            // beyond the 16-bit range
    };
    QStringList texts;
    for (const char* t : characters) texts << QString::fromUtf8(t);
    insert(texts);
    for (int i = 0; i < texts.size(); ++i) {
        const Where row = Where(c->engine()).equals("NameID", qint64(i + 1));
        if (c->engine() == Engine::PostgreSQL) {
            EXPECT_EQ(LowerCased(texts[i]), c->scalar("SELECT lower(CAST(? AS text))", {texts[i]}).toString())
                << texts[i].toStdString();
        }
        for (const QString& asked : texts) {
            SCOPED_TRACE((texts[i] + " / " + asked).toStdString());
            EXPECT_EQ(EqualIgnoringCase(texts[i], asked), namesWhere(Where(row).equals("Name", asked)).size() == 1);
        }
    }
}

TEST_F(LetterCaseTest, ThePrefixSearchUsesThePrefixIndex) {
    const Where where = Where(c->engine()).startsWith("Name", "Mü");
    const QString query = "SELECT NameID FROM Names" + where.clause();
    QString plan;
    if (c->engine() == Engine::SQLite) {
        insert({"Müller", "Mayer"});
        for (const auto& row : c->select("EXPLAIN QUERY PLAN " + query, where.params())) plan += row.text("detail") + "\n";
        EXPECT_TRUE(plan.contains("INDEX px_names_name (Name>? AND Name<?)")) << plan.toStdString();
    } else {
        c->execute("INSERT INTO Names (Name) SELECT 'Name ' || g FROM generate_series(1, 20000) g");
        insert({"Müller", "Mayer"});
        c->execute("ANALYZE Names");
        // Qt prepares each statement on the server and executes it with its values. EXPLAIN
        // cannot be prepared, so the same two steps are taken here by hand.
        QString prepared = query;
        int n = 0;
        for (qsizetype at = prepared.indexOf('?'); at >= 0; at = prepared.indexOf('?', at))
            prepared.replace(at, 1, "$" + QString::number(++n));
        QStringList values;
        for (const QVariant& value : where.params()) {
            QSqlField field(QString(), value.metaType());
            field.setValue(value);
            values << c->database().driver()->formatValue(field);
        }
        c->execute("PREPARE brv_plan AS " + prepared);
        for (const auto& row : c->select("EXPLAIN EXECUTE brv_plan(" + values.join(", ") + ")"))
            plan += row.record().value(0).toString() + "\n";
        c->execute("DEALLOCATE brv_plan");
        EXPECT_TRUE(plan.contains("px_names_name") && plan.contains("Index Cond")) << plan.toStdString();
    }
    EXPECT_EQ(namesWhere(where), QStringList{"Müller"});
}

namespace {

// An SQLite file as an earlier version of the program left it: its indexes built with
// SQLite's own NOCASE, which orders "Ö" before "ä".
void makeOlderFile(const QString& file, const TableDef& table, const QStringList& names) {
    const QString name = QStringLiteral("brv_older_file");
    {
        QSqlDatabase older = QSqlDatabase::addDatabase("QSQLITE", name);
        older.setDatabaseName(file);
        ASSERT_TRUE(older.open());
        QSqlQuery q(older);
        for (const QString& sql : createTableSql(Engine::SQLite, table)) ASSERT_TRUE(q.exec(sql));
        ASSERT_TRUE(q.exec("BEGIN"));
        ASSERT_TRUE(q.prepare("INSERT INTO Names (Name) VALUES (?)"));
        for (const QString& n : names) {
            q.addBindValue(n);
            ASSERT_TRUE(q.exec());
        }
        ASSERT_TRUE(q.exec("COMMIT"));
    }
    QSqlDatabase::removeDatabase(name);
}

} // namespace

TEST(LetterCaseOlderFile, ItsIndexesAreRebuiltOnceWhenItOpens) {
    if (test::TestDb::engine() != Engine::SQLite) GTEST_SKIP() << "SQLite files only";
    QTemporaryDir dir;
    const QString file = dir.path() + "/older.db";
    QStringList names;
    for (int i = 0; i < 100; ++i) names << QString("Ölaf %1").arg(i) << QString("öbst %1").arg(i) << QString("Äpfel %1").arg(i)
                                        << QString("äbc %1").arg(i);
    makeOlderFile(file, namesTable(), names);

    auto c = Connection::open("Provider=SQLite;Data Source=" + file);
    EXPECT_EQ(c->scalar("PRAGMA user_version").toInt(), kSqliteTextRulesVersion);
    EXPECT_EQ(c->scalar("PRAGMA integrity_check").toString(), "ok");
    const Where where = Where(Engine::SQLite).startsWith("Name", "ÖLAF 4");
    EXPECT_EQ(c->scalar("SELECT COUNT(*) FROM Names" + where.clause(), where.params()).toInt(), 11);
    EXPECT_EQ(c->scalar("SELECT COUNT(*) FROM Names WHERE Name = ?", {"ÄBC 7"}).toInt(), 1);
}

TEST(LetterCaseOlderFile, OneWhoseUniqueNamesNowClashStillOpensAndIsTriedAgain) {
    if (test::TestDb::engine() != Engine::SQLite) GTEST_SKIP() << "SQLite files only";
    QTemporaryDir dir;
    const QString file = dir.path() + "/older.db";
    makeOlderFile(file, {"Names", {Identity("NameID"), Text("Name", 50)}, {Unique({"Name"})}}, {"Müller", "MÜLLER"});

    for (int opening = 0; opening < 2; ++opening) {
        auto c = Connection::open("Provider=SQLite;Data Source=" + file);
        EXPECT_EQ(c->scalar("PRAGMA user_version").toInt(), 0);
        EXPECT_EQ(c->scalar("SELECT COUNT(*) FROM Names").toInt(), 2);
    }
}
