// The support console: who may open it, the table list from the catalogue, the builder's
// texts, the statements it runs, the orphan finders with their deletes, the archive test, the
// test panel, and the security-log line of each change.
#include "app/AppState.h"
#include "app/ErrorBoxes.h"
#include "app/OptionState.h"
#include "app/SettingKeys.h"
#include "app/UserState.h"
#include "config/frmQMaster.h"
#include "logbook/LogbookSeed.h"
#include "messaging/MessagingSeed.h"
#include "platform/Commands.h"
#include "requests/CommandIds.h"
#include "security/SecurityFixture.h"
#include "security/SecurityLog.h"
#include "support/Controls.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

using namespace brv;
using namespace brv::test;

namespace {

// Both refusal paths are held to this same text: opening the console directly and going through
// the command.
const QString kRefused = "You are not authorized to use this Administration feature.";

// Shared ground for the console tests. SetUp makes the current user one the console admits, open()
// builds the console, and the helpers then act on its controls by object name or call its handlers
// directly. Results are read back from the list boxes, the database and the log files. A test that
// needs a refused user overrides the user state after SetUp.
class QueryConsoleTest : public SecurityFixture {
protected:
    // Owned by the fixture and null until open() has run. The helpers that read or press controls
    // dereference it without a check, so a test calls open() before any of them.
    std::unique_ptr<frmQMaster> w;

    void SetUp() override {
        SecurityFixture::SetUp();
        // Two names parted by a semicolon and a blank: "sam" matches only if the blank is dropped.
        // Together with IsAuthorized below, this lets open() succeed by default. The concierge
        // name set next is the one expected in the security log lines.
        setSetting(setting::QueryMasterUsers, "ada; sam");
        App().User.CurrentConcierge = "Sam Support";
        App().User.CurrentUserProfile = "sam";
        App().User.CurrentConciergeID = 4;
        App().User.IsAuthorized = true;
    }
    // OpenFor hands back a console the caller owns, or null when the user is refused. Null becomes
    // an exception, because a reference cannot stand for "no console" and a test could not
    // usefully go on.
    frmQMaster& open() {
        w.reset(frmQMaster::OpenFor(nullptr));
        if (!w) throw MissingControl("the console did not open");
        return *w;
    }
    // Takes the texts from top to bottom, so comparisons against the result check the order of the
    // rows as well as their content. Closing lines such as the record count are included.
    QStringList lines(const char* list) {
        QStringList all;
        auto* l = control<QListWidget>(*w, list);
        for (int i = 0; i < l->count(); ++i) all << l->item(i)->text();
        return all;
    }
    QString query() { return control<QPlainTextEdit>(*w, "txtQuery")->toPlainText(); }
    void setQuery(const QString& sql) { control<QPlainTextEdit>(*w, "txtQuery")->setPlainText(sql); }
    // MatchFixedString compares without regard to case, so the test's spelling need not match the
    // catalogue's. An unknown table gives index -1, which the assertion catches. That assertion
    // leaves only this helper; the calling test carries on with a failure recorded.
    void chooseTable(const QString& table) {
        auto* box = control<QComboBox>(*w, "cboTables");
        box->setCurrentIndex(box->findText(table, Qt::MatchFixedString));
        ASSERT_GE(box->currentIndex(), 0) << table.toStdString();
    }
    // Exactly one match is required, so a column that is missing or listed twice fails here. The
    // item is made current before the handler is called, since the handler is given no argument
    // that says which column was meant.
    void clickColumn(const QString& column) {
        auto* list = control<QListWidget>(*w, "lstFields");
        const auto found = list->findItems(column, Qt::MatchFixedString);
        ASSERT_EQ(found.size(), 1) << column.toStdString();
        list->setCurrentItem(found.first());
        w->lstFields_Click();
    }
    void press(const QString& name) { control<QPushButton>(*w, name)->click(); }
    // The default condition holds for each row, so the WHERE clause stays valid when a caller
    // wants the whole table. Both arguments go into the SQL as they are and must be well-formed
    // fragments.
    int count(const QString& table, const QString& where = "1 = 1") {
        return scalar("SELECT COUNT(*) FROM " + table + " WHERE " + where).toInt();
    }
    // Reads the file afresh on each call, so a copy taken earlier does not show later entries. A
    // log that cannot be opened reads as empty, which means a check that some text is absent also
    // passes when nothing was logged; pair it with a check for an expected line.
    static QString securityLog() {
        QFile log(SecurityLogPath());
        return log.open(QIODevice::ReadOnly) ? QString::fromUtf8(log.readAll()) : QString();
    }
};

} // namespace

TEST_F(QueryConsoleTest, OnlyAnAdministratorNamedInTheSettingOpensIt) {
    // Both conditions must hold. "SAM" opens although the setting says "sam", so case is ignored;
    // "bob" is an administrator but not named; "sam" without administrator rights is named but
    // still refused. The empty logon must not match, even for an administrator.
    struct Case {
        const char* logon;
        bool administrator;
        bool opens;
    } cases[] = {{"SAM", true, true}, {"ada", true, true}, {"bob", true, false}, {"sam", false, false}, {"", true, false}};
    for (const Case& c : cases) {
        App().User.CurrentUserProfile = c.logon;
        App().User.IsAuthorized = c.administrator;
        ui->messages.clear();
        std::unique_ptr<frmQMaster> console(frmQMaster::OpenFor(nullptr));
        EXPECT_EQ(bool(console), c.opens) << c.logon << c.administrator;
        // The two outcomes exclude each other: an admitted user sees no message, and a refused one
        // gets at least one.
        EXPECT_EQ(ui->messages.empty(), c.opens) << c.logon;
        if (!c.opens) {
            EXPECT_EQ(ui->last().text, kRefused);
        }

        // The command asks first, and opens nothing for a refused user.
        ui->messages.clear();
        QString shown;
        // The handler stands in for the user at the modal dialog: it notes the dialog's name and
        // returns 1 as its result. It is queued before the command runs, because the dialog is
        // shown during that call. For a refused user none is queued and the name stays empty.
        if (c.opens) ui->modalHandlers.push_back([&](QDialog* d) { shown = d->objectName(); return 1; });
        Commands::run(cmd::QueryMaster, nullptr);
        EXPECT_EQ(shown, c.opens ? "frmQMaster" : "") << c.logon;
        if (!c.opens) {
            EXPECT_EQ(ui->last().text, kRefused);
        }
    }
}

TEST_F(QueryConsoleTest, ListsTheUserTablesOfTheMainDatabaseWithoutTheEnginesOwn) {
    open();
    auto* tables = control<QComboBox>(*w, "cboTables");
    // Index -1 means that no table is chosen when the console opens, even though the list is
    // already filled.
    EXPECT_EQ(tables->currentIndex(), -1);
    QStringList names;
    // Names are folded to lower case so that the checks below do not depend on how the catalogue
    // spells them.
    for (int i = 0; i < tables->count(); ++i) names << tables->itemText(i).toLower();
    for (const char* table : {"logbook", "logtext", "msgtimer", "dedesign", "bvsettings"}) EXPECT_TRUE(names.contains(table)) << table;
    for (const QString& name : names) {
        EXPECT_FALSE(name.startsWith("sqlite_")) << name.toStdString();
        EXPECT_FALSE(name.contains("_trigrams")) << name.toStdString();
    }
    chooseTable("LogType");
    // Item 1 is the second row, so this checks the place of the column in the list as well as its
    // presence.
    EXPECT_EQ(control<QListWidget>(*w, "lstFields")->item(1)->text().toLower(), "logtype");
}

// Separators arrive with the second column, not the first. Two columns under type 0 give "Select
// LogTypeID, LogType, ", with a trailing comma; the final preparation drops that comma and appends
// " From LogType". For type 1 each column becomes "LogType = ~~", where ~~ holds the place of a
// value. The duplicates text of type 2 is complete after one column and needs no final
// preparation.
TEST_F(QueryConsoleTest, TheBuilderComposesItsTexts) {
    struct Case {
        int type;
        QStringList columns;
        bool finalPrep;
        QString expected;
    } cases[] = {
        {0, {"LogType"}, true, "Select LogType From LogType"},
        {0, {"LogTypeID", "LogType"}, false, "Select LogTypeID, LogType, "},
        {0, {"LogTypeID", "LogType"}, true, "Select LogTypeID, LogType From LogType"},
        {1, {"LogType", "DayLogs"}, true, "Update LogType Set LogType = ~~, DayLogs = ~~"},
        {2, {"LogType"}, false,
         "Select LogType AS LogTypeField, Count(LogType) AS NumberOfDups From LogType GROUP BY LogType HAVING Count(LogType) > 1"},
        // A finder keeps its statement; a column adds only the separators.
        {3, {"LogType"}, false, FinderStatement(Finder::LogText)},
        {3, {"LogType", "DayLogs"}, false, FinderStatement(Finder::LogText) + ", , "},
    };
    open();
    // One console serves all the cases, so clicking the type must also discard the text and
    // columns left by the case before. The click therefore comes ahead of the table and the
    // columns.
    for (const Case& c : cases) {
        w->optQueryType_Click(c.type);
        chooseTable("LogType");
        for (const QString& column : c.columns) clickColumn(column);
        if (c.finalPrep) w->cmdFinalPrep_Click();
        EXPECT_EQ(query().toLower(), c.expected.toLower()) << c.expected.toStdString();
    }
}

TEST_F(QueryConsoleTest, TheDuplicatesTextRunsOnTheDatabase) {
    LogbookSeed seed(conn);
    // Berg occurs twice, Lind three times and Stone once. The HAVING condition of more than one
    // drops Stone, which leaves two groups, and the closing line counts those groups, not the six
    // entries.
    for (const char* name : {"Berg", "Berg", "Stone", "Lind", "Lind", "Lind"}) seed.entry({{"LastName", name}});
    open();
    w->optQueryType_Click(2);
    chooseTable("LogBook");
    clickColumn("LastName");
    // GROUP BY promises no order of its own. Sorting by the first column puts Berg ahead of Lind,
    // so the exact list can be compared.
    setQuery(query() + " ORDER BY 1");
    w->cmdRunQuery_Click();
    EXPECT_EQ(lines("lstResults"), (QStringList{"Berg, 2, ", "Lind, 3, ", "End of Query Results - 2 Records Processed"}));
}

TEST_F(QueryConsoleTest, RunQueryListsRowsReportsChangesAndErrorsAndLogsEachStatement) {
    LogbookSeed seed(conn);
    // The Null first name is there for the row format: each value is followed by a comma and a
    // blank, and a Null prints as nothing, giving "Berg, , " after the id.
    const qint32 berg = seed.entry({{"LastName", "Berg"}, {"FirstName", QVariant()}});
    const qint32 stone = seed.entry({{"LastName", "Stone"}});
    const qint32 spa = seed.category("Spa");
    open();
    const QString bergId = QString::number(berg);
    struct Case {
        int type;
        QString sql;
        QStringList results;
    } cases[] = {
        {0, "SELECT LogID, LastName, FirstName FROM LogBook WHERE LogID = " + bergId,
         {bergId + ", Berg, , ", "End of Query Results - 1 Records Processed"}},
        {0, "SELECT LogID FROM LogBook WHERE LogID < 0", {"End of Query Results - 0 Records Processed"}},
        // A statement without rows has done its work, under any type.
        {0, "DELETE FROM LogBook WHERE LogID = " + QString::number(stone), {"Update Query Completed Successfully"}},
        {1, QString("UPDATE LogType SET Restricted = True WHERE LogTypeID = %1").arg(spa),
         {"Update Query Completed Successfully"}},
    };
    // The order matters for the checks below: the UPDATE runs last, so its text is the one left in
    // the query box.
    for (const Case& c : cases) {
        w->optQueryType_Click(c.type);
        setQuery(c.sql);
        w->cmdRunQuery_Click();
        EXPECT_EQ(lines("lstResults"), c.results) << c.sql.toStdString();
    }
    EXPECT_TRUE(ui->messages.empty());
    EXPECT_EQ(count("LogBook", "LogID = " + QString::number(stone)), 0);
    EXPECT_EQ(scalar("SELECT Restricted FROM LogType WHERE LogTypeID = ?", {spa}).toInt(), 1);
    // The statement was typed with True, and the console rewrote it as 1 before running it. The
    // box is updated to match, so it shows what the database was given.
    EXPECT_EQ(query(), QString("UPDATE LogType SET Restricted = 1 WHERE LogTypeID = %1").arg(spa)) << "the box shows the adjusted text";
    const QString log = securityLog();
    EXPECT_TRUE(log.contains("User: Sam Support ran in the Master Control Center: DELETE FROM LogBook WHERE LogID = " +
                             QString::number(stone)));
    EXPECT_TRUE(log.contains(" at PC Named: DESK-1"));

    // A failure shows the box of the run; a card number never reaches the log.
    setQuery("UPDATE NoSuchTable SET LastName = '4111 1111 1111 1111'");
    w->cmdRunQuery_Click();
    ASSERT_EQ(ui->messages.size(), 1u);
    EXPECT_TRUE(ui->last().text.startsWith("The database did not carry out the statement:\n\n"));
    EXPECT_FALSE(securityLog().contains("4111 1111 1111 1111"));
    EXPECT_TRUE(securityLog().contains("xxxxxxxxxxxx1111"));
}

// A statement the database refuses: the box gives the database's own words without numbers
// or handler names, and the support log names the statement by its kind and length, never
// with what was typed in it.
TEST_F(QueryConsoleTest, ARefusedStatementShowsTheDatabasesWordsAndLogsNoTypedValue) {
    open();
    // The logged length counts the characters of the whole statement: "Quennell 'Quennell'" is 8 +
    // 1 + 10 = 19. Lower-case "select" is logged as SELECT, while a first word that is no known
    // kind is left out, because it may itself be something typed in.
    struct Case {
        QString sql;
        QString words; // what the database's words hold on both engines
        QString logged;
    } cases[] = {
        {"UPDATE LogBook SET LastName = 'Quennell' WHERE LogID = = 1", "syntax error", "console UPDATE statement of 58 characters"},
        {"select LastName from NoSuchTable where FirstName = 'Quennell'", "nosuchtable",
         "console SELECT statement of 61 characters"},
        {"Quennell 'Quennell'", "syntax error", "console statement of 19 characters"},
    };
    // A statement whose second row fails, after the first came: refused as a whole, never shown
    // as all its rows.
    const bool sqlite = conn->engine() == db::Engine::SQLite;
    // The first row computes without trouble and the second cannot. On SQLite,
    // -9223372036854775807 - 1 is the smallest 64-bit integer, whose absolute value does not fit,
    // so abs() reports an overflow. On the other engine the second row divides 10 by zero. The
    // third row makes sure that a failure in the middle is not taken for the end of the rows.
    const Case failsLater{sqlite ? "SELECT abs(x) AS v FROM (SELECT 1 AS x, 'Quennell' AS n UNION ALL SELECT "
                                   "-9223372036854775807 - 1, 'Quennell' UNION ALL SELECT 5, 'Quennell')"
                                 : "SELECT 10 / x AS v FROM (VALUES (1), (0), (5)) AS t(x) WHERE 'Quennell' <> ''",
                          sqlite ? "overflow" : "division by zero", "console SELECT statement of "};
    std::vector<Case> all(std::begin(cases), std::end(cases));
    all.push_back(failsLater);
    for (const Case& c : all) {
        // Each case starts without a support log, so the check for a single line below counts only
        // the failure just caused.
        QFile::remove(ErrorLogPath());
        ui->messages.clear();
        setQuery(c.sql);
        w->cmdRunQuery_Click();
        ASSERT_EQ(ui->messages.size(), 1u) << c.sql.toStdString();
        const QString shown = ui->last().text;
        EXPECT_TRUE(shown.startsWith("The database did not carry out the statement:\n\n")) << shown.toStdString();
        EXPECT_TRUE(shown.contains(c.words, Qt::CaseInsensitive)) << shown.toStdString();
        // These parts belong in the support log alone: the same error number and handler name that
        // must be absent from the box are required in the log a few lines further down.
        for (const char* internal : {"Error", "-2147217900", "Occurred at", "cmdRunQuery_Click", "frmQMaster"})
            EXPECT_FALSE(shown.contains(internal)) << shown.toStdString();
        QFile support(ErrorLogPath());
        ASSERT_TRUE(support.open(QIODevice::ReadOnly));
        const QString log = QString::fromUtf8(support.readAll());
        EXPECT_EQ(log.count('\n'), 1) << log.toStdString();
        EXPECT_TRUE(log.contains("cmdRunQuery_Click of frmQMaster | error -2147217900")) << log.toStdString();
        EXPECT_TRUE(log.contains(" | " + c.logged)) << log.toStdString();
        EXPECT_FALSE(log.contains("Quennell")) << log.toStdString();
    }
}

// A box that is empty, or holds only blanks and line breaks, holds no statement: nothing runs
// or is logged, the results stay, and the console says so in a plain sentence.
TEST_F(QueryConsoleTest, AnEmptyQueryRunsNothingAndSaysSo) {
    open();
    // A COUNT without grouping returns one row even on an empty table, so the list holds that row
    // and the closing line. This gives the blank queries something they could wrongly clear.
    setQuery("SELECT COUNT(*) FROM LogBook");
    w->cmdRunQuery_Click();
    const QStringList shown = lines("lstResults");
    ASSERT_EQ(shown.size(), 2);
    for (const QString& typed : {QString(), QString("   "), QString("\n \t\n")}) {
        ui->messages.clear();
        setQuery(typed);
        w->cmdRunQuery_Click();
        EXPECT_EQ(ui->texts(), QStringList{"There is no statement to run.  Please type one in the query box."});
        EXPECT_EQ(lines("lstResults"), shown);
        EXPECT_EQ(query(), typed);
    }
    // The single entry belongs to the COUNT statement run at the start; the blank queries added
    // none.
    EXPECT_EQ(securityLog().count("ran in the Master Control Center"), 1);
    QFile support(ErrorLogPath());
    // Passes whether the support log is absent or merely holds nothing from this handler.
    EXPECT_FALSE(support.open(QIODevice::ReadOnly) && support.readAll().contains("cmdRunQuery_Click"));
}

// Rows whose parent is there but holds Nulls stay; rows whose parent is gone are found, and
// each "D" deletes only what its own finder gathered.
TEST_F(QueryConsoleTest, TheFindersGatherOrphansAndEachDeleteTakesOnlyItsOwnKeys) {
    LogbookSeed log(conn);
    MessagingSeed msg(conn);
    // The Nulls test how a finder recognises a missing parent. In an outer join an absent parent
    // row also yields Nulls, so a finder that looked at a column such as EntryDate would take this
    // entry's text for an orphan and delete it.
    const qint32 entry = log.entry({{"LastName", "Berg"}, {"EntryDate", QVariant()}, {"EnteredBy", QVariant()}});
    log.notePiece(entry, 1, "kept");
    log.notePiece(9001, 1, "orphan");
    const qint32 quiet = msg.message({{"ConciergeName", QVariant()}, {"LogbookID", entry}});
    msg.messageText(quiet, 1, "kept");
    msg.messageText(9002, 1, "orphan");
    // This message has a lost parent and no text either, so the finders of options 5 and 7 could
    // both claim it. Option 5 runs first and deletes it, which is why option 7 is expected to find
    // only the next message.
    const qint32 lost = msg.message({{"LogbookID", 9003}, {"ConciergeName", "Ann"}});
    // A LogbookID of 0 means no parent is claimed, so option 5 must pass over it although no entry
    // 0 was seeded. With no text row it is what option 7 looks for. The message after it has a
    // text row holding Null, and that counts as having text.
    const qint32 bare = msg.message({{"LogbookID", 0}, {"ConciergeName", "Ann"}});
    const qint32 nullText = msg.message({{"LogbookID", 0}, {"ConciergeName", "Ann"}});
    execute("INSERT INTO MsgText (TimerID, Sequence, MsgText) VALUES (?, 1, NULL)", {nullText}); // a Null text the builder does not write
    const qint32 unnamed = log.category("Spa", {{"LogType", QVariant()}});
    log.designField(unnamed, "kept");
    log.designField(9004, "orphan one");
    // Two rows under one key: the finder reports 2 records but lists 9004 once, and a single
    // delete removes both with one line of results.
    log.designField(9004, "orphan two");
    const auto id = [](qint32 n) { return QString::number(n); };

    struct Case {
        int option;
        const char* button;
        QStringList keys;
        int found;
        QStringList deleted;
        QString left; // the rows of the key that stay, counted after the delete
    } cases[] = {
        {3, "cmdDelete(3)", {"9001"}, 1, {"Log Text for Key: 9001 deleted."}, "LogText WHERE LogID = 9001"},
        {4, "cmdDelete(1)", {"9002"}, 1, {"Message Text Entry for Key: 9002 deleted."}, "MsgText WHERE TimerID = 9002"},
        {5, "cmdDelete(2)", {id(lost)}, 1, {"Message Entry for Key: " + id(lost) + " deleted."}, "MsgTimer WHERE TimerID = " + id(lost)},
        {6, "cmdDelete(0)", {"9004"}, 2, {"DE Design Entries for Key: 9004 deleted."}, "DEDesign WHERE LogTypeID = 9004"},
        {7, "cmdDelete(4)", {id(bare)}, 1, {"Message Entry for Key: " + id(bare) + " deleted."}, "MsgTimer WHERE TimerID = " + id(bare)},
    };
    open();
    for (const Case& c : cases) {
        w->optQueryType_Click(c.option);
        w->cmdRunQuery_Click();
        EXPECT_EQ(lines("lstKeys"), c.keys) << c.option;
        EXPECT_EQ(lines("lstResults").last(), QString("End of Query Results - %1 Records Processed").arg(c.found)) << c.option;
        // Another finder's button leaves these keys alone.
        press(c.option == 3 ? "cmdDelete(0)" : "cmdDelete(3)");
        EXPECT_EQ(lines("lstKeys"), c.keys) << c.option;
        press(c.button);
        EXPECT_EQ(lines("lstResults"), c.deleted) << c.option;
        EXPECT_TRUE(lines("lstKeys").isEmpty());
        EXPECT_EQ(scalar("SELECT COUNT(*) FROM " + c.left).toInt(), 0) << c.option;
        press(c.button); // nothing gathered now: nothing written
        EXPECT_EQ(lines("lstResults"), c.deleted) << c.option;
    }
    // What remains is the rows with a living parent: one log text, the kept message text and the
    // Null one, the two messages those texts belong to, and one design field.
    EXPECT_EQ(count("LogText"), 1);
    EXPECT_EQ(count("MsgText"), 2);
    EXPECT_EQ(count("MsgTimer"), 2);
    EXPECT_EQ(count("DEDesign"), 1);
    EXPECT_TRUE(securityLog().contains("User: Sam Support deleted in the Master Control Center: DELETE FROM DEDesign WHERE "
                                       "LogTypeID = ? with the key 9004"));
    EXPECT_TRUE(ui->messages.empty());
}

TEST_F(QueryConsoleTest, TheCodedFinderTakesOnlyNamesOfTheCatalogue) {
    LogbookSeed log(conn);
    const qint32 entry = log.entry({{"LastName", "Berg"}});
    log.notePiece(entry, 1, "kept");
    const qint32 orphan = log.notePiece(9001, 1, "orphan");
    open();
    // The boxes take the table to search, the parent table, and three column names. The keys found
    // are LogTextID values, as box 3 asks, and not the LogID 9001 that has no parent. The mixed
    // spelling shows that names are matched without regard to case.
    const QStringList names = {"logtext", "LOGBOOK", "LogID", "LogTextID", "LogID"};
    for (int i = 0; i < 5; ++i) control<QLineEdit>(*w, QString("txtOrphan(%1)").arg(i))->setText(names[i]);
    w->optQueryType_Click(8);
    EXPECT_TRUE(query().contains("LEFT JOIN")) << query().toStdString();
    w->cmdRunQuery_Click();
    EXPECT_EQ(lines("lstKeys"), QStringList{QString::number(orphan)});
    press("cmdDeleteQueryKeys");
    ASSERT_EQ(lines("lstResults").size(), 1);
    EXPECT_EQ(lines("lstResults")[0].toLower(), QString("logtext entries for key: %1 were deleted.").arg(orphan));
    EXPECT_EQ(count("LogText"), 1);

    // A name the catalogue does not hold composes nothing.
    struct Case {
        int box;
        QString typed;
        QString message;
    } cases[] = {
        {0, "LogText; DROP TABLE LogBook", "\"LogText; DROP TABLE LogBook\" is not a table of this database."},
        {1, "File2", "\"File2\" is not a table of this database."},
        {4, "EntryDate = 1 OR 1", "\"EntryDate = 1 OR 1\" is not a column of "},
    };
    for (const Case& c : cases) {
        auto* box = control<QLineEdit>(*w, QString("txtOrphan(%1)").arg(c.box));
        // The good name is kept and put back at the end of each round, so only one box is wrong at
        // a time and the message can be tied to it.
        const QString kept = box->text();
        box->setText(c.typed);
        ui->messages.clear();
        w->optQueryType_Click(8);
        // The box held a composed statement before the first round, so a refused name must clear
        // it. Otherwise the old statement would stay ready to run.
        EXPECT_EQ(query(), "");
        ASSERT_EQ(ui->messages.size(), 1u);
        EXPECT_TRUE(ui->last().text.startsWith(c.message)) << ui->last().text.toStdString();
        box->setText(kept);
    }
    EXPECT_EQ(count("LogBook"), 1);
}

TEST_F(QueryConsoleTest, TheArchiveTestFindsAndDeletesTheCurrentCopies) {
    LogbookSeed log(conn);
    const qint32 first = log.entry({{"LastName", "Berg"}});
    // Only this entry also has a copy in the archive, so it is the one the test should gather; the
    // first entry must survive the delete.
    const qint32 both = log.entry({{"LastName", "Stone"}});
    log.notePiece(both, 1, "text");
    log.archived(both, {{"LastName", "Stone"}});
    open();
    press("cmdTestArchive(1)"); // nothing gathered yet
    EXPECT_TRUE(lines("lstResults").isEmpty());
    press("cmdTestArchive(0)");
    EXPECT_EQ(query(), "SELECT LogID, EntryDate FROM LogBook Order by LogID ");
    EXPECT_EQ(lines("lstResults"), (QStringList{QString::number(first), QString::number(both)}));
    // The results list shows each current entry, while the key list holds only those also
    // archived, closed by a count line. That last line is not a key, and the delete below must
    // pass over it: it reports one deletion, not two.
    EXPECT_EQ(lines("lstKeys"), (QStringList{QString::number(both), "1 Found"}));
    press("cmdDelete(3)"); // a finder's button does not take the archive test's keys
    EXPECT_EQ(count("LogBook"), 2);
    press("cmdTestArchive(1)");
    EXPECT_EQ(lines("lstResults"), QStringList{QString("Logbook Entries for Key: %1 were deleted.").arg(both)});
    // Unlike the finders' deletes, this one leaves the key list standing. The counts below show
    // its reach: the current entry and its text go, while the archived copy stays.
    EXPECT_EQ(lines("lstKeys"), (QStringList{QString::number(both), "1 Found"}));
    EXPECT_EQ(count("LogBook"), 1);
    EXPECT_EQ(count("LogText"), 0);
    EXPECT_EQ(count("LogbookArch"), 1);
    EXPECT_TRUE(securityLog().contains(QString("archived Logbook entry %1").arg(both)));

    press("cmdTestArchive(0)");
    // With its current copy gone, the archived entry no longer matches anything, so a second run
    // finds none.
    EXPECT_EQ(lines("lstKeys"), QStringList{"0 Found"});
}

TEST_F(QueryConsoleTest, TheTestPanelTriesTheCipherAndTheCardCheck) {
    // Both options are set before the console opens, so the values are in place whenever the panel
    // fills its labels.
    setOption(opt::ImportFileName, "guests.txt");
    setOption(opt::CommonContactsLocation, "//server/contacts");
    open();
    auto* panel = control<QWidget>(*w, "picOthers");
    EXPECT_TRUE(panel->isHidden());
    press("cmdShowTest");
    EXPECT_FALSE(panel->isHidden());
    EXPECT_EQ(control<QLabel>(*w, "lblData(0)")->text(), "guests.txt");
    EXPECT_EQ(control<QLabel>(*w, "lblData(1)")->text(), "//server/contacts");
    const auto box = [&](int i) { return control<QLineEdit>(*w, QString("txtTesting(%1)").arg(i)); };
    // The round trip runs through four boxes: the plain text in box 0 is enciphered into box 1,
    // then the second button copies that into box 2 and puts the deciphered text into box 3.
    // Neither step may write the plain text to the security log, only the fact that something was
    // deciphered.
    box(0)->setText("Room 12 safe code");
    press("cmdFunction(0)");
    EXPECT_FALSE(box(1)->text().isEmpty());
    EXPECT_NE(box(1)->text(), "Room 12 safe code");
    press("cmdFunction(1)");
    EXPECT_EQ(box(2)->text(), box(1)->text());
    EXPECT_EQ(box(3)->text(), "Room 12 safe code");
    EXPECT_TRUE(securityLog().contains("User: Sam Support deciphered a text on the test panel"));
    EXPECT_FALSE(securityLog().contains("safe code"));

    // By the usual Luhn sum the first number gives 30, a multiple of ten, and the second, one
    // higher in its last digit, gives 31. The blanks in the first do not count against it, fifteen
    // digits are accepted as well as sixteen, and an empty box is answered "No" like any wrong
    // number.
    struct Case {
        const char* card;
        const char* valid;
    } cards[] = {{"4111 1111 1111 1111", "Yes"}, {"4111111111111112", "No"}, {"", "No"}, {"378282246310005", "Yes"}};
    for (const Case& c : cards) {
        box(0)->setText(c.card);
        press("cmdFunction(2)");
        EXPECT_EQ(box(1)->text(), c.valid) << c.card;
        EXPECT_EQ(box(0)->text(), c.card) << "the typed number stays as typed";
    }
    press("cmdClear(1)");
    EXPECT_TRUE(box(2)->text().isEmpty() && box(3)->text().isEmpty());
    press("cmdClosePane");
    EXPECT_TRUE(panel->isHidden());
}
