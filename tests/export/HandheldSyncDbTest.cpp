// The handheld sync files built on real files in a temporary database folder and read back
// through the desktop-file layer in row order: names, keywords, status words, data-entry
// rows with their places, the note's rest, the date range, the files made where they are
// missing, and the failures that keep the rows of the last build.
#include "app/AppState.h"
#include "contacts/ContactSeed.h"
#include "export/HandheldSync.h"
#include "logbook/LogbookSeed.h"
#include "platform/DesktopDb.h"
#include "support/DeskFixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

using namespace brv;
using namespace brv::test;

namespace {

// Seeds contacts or logbook entries into the desk's database, runs BuildContactTable or
// BuildHostTable, then opens the resulting files and compares their rows. SetUp makes the folder
// but no files; a test lays out the files it wants with makeContactFile or makeLogFile, or leaves
// them out to see them made. rows() opens the file afresh for each reading, so it sees what the
// build left on disk. Failures are provoked by replacing a table with one that lacks columns, and
// are read from the last message.
class HandheldSyncTest : public DeskFixture {
protected:
    QString folder;
    void SetUp() override {
        DeskFixture::SetUp();
        App().DatabaseFolder = home.path() + "/db/";
        folder = home.path() + "/db/PalmSync";
        // Makes the "db" folder along with the one inside it.
        ASSERT_TRUE(QDir().mkpath(folder));
    }
    QString path(const QString& base) const { return DesktopDbPath(folder, base); }
    // A file as the installation delivers it: its tables, empty.
    void makeFile(const QString& base, const QStringList& tables) const {
        // The file is made empty first and then opened as a database, since an empty file is a
        // valid SQLite database without tables.
        QFile f(path(base));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.close();
        auto file = DesktopDb::open(path(base));
        for (const QString& table : tables) file->execute("CREATE TABLE " + table);
    }
    // The base name can be changed so that a test can lay out the copy "ContactSc" with the same
    // tables.
    void makeContactFile(const QString& base = "ContactS") const {
        makeFile(base, {"Contact (ContactID INTEGER, ContactName TEXT, NickName TEXT, Address TEXT, CrossStreets TEXT, "
                        "City TEXT, State TEXT, PostalCode TEXT, KeywordSet TEXT, Rating INTEGER, Ranking INTEGER)",
                        "Search (ContactID INTEGER, ContactName TEXT)",
                        "KeySearch (ContactID INTEGER, KeywordSet TEXT, ContactName TEXT)"});
    }
    void makeLogFile() const {
        makeFile("LogSync", {"LogAD (LogID INTEGER, FirstName TEXT, LastName TEXT, EntryType TEXT, ReferDate TEXT, "
                             "ArrivalDate TEXT, EnteredBy TEXT, EntryDate TEXT, EntryTime TEXT, Status TEXT)",
                             "LogDE (LogID INTEGER, Sequence INTEGER, Heading TEXT, Detail TEXT)",
                             "LogDEB (LogID INTEGER, ExtraInfo TEXT)"});
    }
    // A table's rows in the order they were written, columns joined by "|" (Null as "<null>").
    QStringList rows(const QString& base, const QString& table) const {
        QStringList out;
        // The table name is joined into the statement because SQL cannot bind it as a parameter.
        // The opened file is held until this statement ends.
        DesktopDb::open(path(base))->forEachRow("SELECT * FROM " + table + " ORDER BY rowid", {}, [&](const db::Row& r) {
            QStringList cells;
            for (int i = 0; i < r.record().count(); ++i)
                cells << (r.record().isNull(i) ? QString("<null>") : r.record().value(i).toString());
            out << cells.join('|');
        });
        return out;
    }
    // Gives an empty text when no box was shown, so it can be used in any failure message.
    QString lastMessage() { return ui->messages.empty() ? QString() : ui->messages.back().text; }
};

} // namespace

// These are plain functions of their arguments, so the test runs without a desk or files.
TEST(HandheldValues, NamesKeywordsAndStatusWords) {
    // Blanks at the ends go, "&" becomes "and" and "|" becomes "!". Each "&" is replaced by
    // itself, so "&&" turns into "andand". A name with nothing left becomes a single blank, while
    // doubled quotes stay doubled.
    const struct {
        QString name, cleaned;
    } names[] = {{" Joe's Bar & Grill ", "Joe's Bar and Grill"}, {"", " "}, {"   ", " "}, {"A|B && C", "A!B andand C"},
                 {"O''Hara", "O''Hara"}};
    for (const auto& c : names) EXPECT_EQ(HandheldContactName(c.name), c.cleaned) << c.name.toStdString();
    // A comma divides keywords with or without a blank behind it, except inside a known keyword:
    // "Wine, cheese, Spa" gives two and not three. An empty set still gives one empty keyword, and
    // a trailing comma adds one.
    const struct {
        QString set;
        QStringList keywords;
    } keywords[] = {{"Italian, Seafood, View", {"Italian", "Seafood", "View"}},
                    {"Italian,Seafood", {"Italian", "Seafood"}},
                    {"View, ", {"View", ""}},
                    {"", {""}},
                    {" Spa ", {"Spa"}},
                    {"Wine, cheese, Spa", {"Wine, cheese", "Spa"}},
                    {"Spa,Wine, cheese ", {"Spa", "Wine, cheese"}}};
    // Seafood and View are missing here yet are expected above, so the list serves to keep
    // keywords whole and not to filter them.
    const QStringList known{"Spa", "Wine, cheese", "Italian"};
    for (const auto& c : keywords) EXPECT_EQ(HandheldKeywords(c.set, known), c.keywords) << c.set.toStdString();
    // The arguments are pending, cancelled and complete. Pending and Cancelled each win over
    // Complete when both are set.
    EXPECT_EQ(HandheldStatus(true, false, true), "Pending");
    EXPECT_EQ(HandheldStatus(false, true, true), "Cancelled");
    EXPECT_EQ(HandheldStatus(false, false, true), "Complete");
    EXPECT_EQ(HandheldStatus(false, false, false), "Incomplete");
}

TEST_F(HandheldSyncTest, ContactFileRefilledInItsThreeOrdersAndCompactedOldRowsGone) {
    makeContactFile();
    // A row from an earlier build, which must be gone after the refill.
    DesktopDb::open(path("ContactS"))->execute("INSERT INTO Contact (ContactID, ContactName) VALUES (99, 'Old')");
    ContactSeed seed(conn);
    const qint32 joe = seed.contact("Joe's Bar & Grill ", {{"NickName", "say \"hi\""}, {"KeywordSet", "Seafood, View"},
                                                            {"Rating", 4}, {"Ranking", 1}, {"City", "Bern"}});
    // The Null rating has to arrive as Null and not as 0, which is what the empty contact below
    // shows in that column.
    const qint32 alpha = seed.contact("Alpha", {{"KeywordSet", "Italian,Seafood"}, {"Rating", QVariant()}});
    const qint32 none = seed.contact("", {{"KeywordSet", ""}});
    const QString j = QString::number(joe), a = QString::number(alpha), n = QString::number(none);

    ASSERT_TRUE(BuildContactTable()) << lastMessage().toStdString();
    // Ordered by name: the blank name first, then Alpha, then Joe. The quotes in the nickname
    // arrive unchanged.
    EXPECT_EQ(rows("ContactS", "Contact"),
              (QStringList{n + "| ||||||||0|3", a + "|Alpha|||||||Italian,Seafood|<null>|3",
                           j + "|Joe's Bar and Grill|say \"hi\"|||Bern|||Seafood, View|4|1"}));
    // Ordered as the contacts were made, so Joe comes first here and last in the table above.
    EXPECT_EQ(rows("ContactS", "Search"),
              (QStringList{j + "|Joe's Bar and Grill", a + "|Alpha", n + "| "}));
    // Ordered by keyword, then by name, with one row per keyword. Two contacts with two keywords
    // each and one row for the empty set make five; Alpha precedes Joe under Seafood.
    EXPECT_EQ(rows("ContactS", "KeySearch"),
              (QStringList{n + "|| ", a + "|Italian|Alpha", a + "|Seafood|Alpha", j + "|Seafood|Joe's Bar and Grill",
                           j + "|View|Joe's Bar and Grill"}));
    EXPECT_FALSE(QFileInfo::exists(path("ContactSc")));
    EXPECT_TRUE(ui->messages.empty());
}

TEST_F(HandheldSyncTest, ALeftoverCopyIsTakenBackAndAFailingStatementKeepsTheRows) {
    ContactSeed(conn).contact("Alpha", {{"KeywordSet", "Spa"}});
    // A build stopped after the file was renamed: its copy is the file again.
    makeContactFile("ContactSc");
    // At this point ContactSc is the sole contact file, so the build has to start from it.
    ASSERT_TRUE(BuildContactTable()) << lastMessage().toStdString();
    // One contact with one keyword gives one row.
    EXPECT_EQ(rows("ContactS", "KeySearch").size(), 1);
    EXPECT_FALSE(QFileInfo::exists(path("ContactSc")));
    // A copy beside the file is a stale one: dropped.
    makeContactFile("ContactSc");
    ASSERT_TRUE(BuildContactTable()) << lastMessage().toStdString();
    EXPECT_FALSE(QFileInfo::exists(path("ContactSc")));

    // A table the refill needs lacks its columns: the rows of the last build stay.
    auto broken = DesktopDb::open(path("ContactS"));
    broken->execute("DROP TABLE KeySearch");
    // KeywordSet and ContactName are missing, so filling this table fails while Contact itself is
    // intact.
    broken->execute("CREATE TABLE KeySearch (ContactID INTEGER)");
    // Closed first so that the build does not find the file still held open by the test.
    broken->close();
    const QStringList before = rows("ContactS", "Contact");
    EXPECT_FALSE(BuildContactTable());
    EXPECT_EQ(rows("ContactS", "Contact"), before);
    EXPECT_TRUE(lastMessage().contains("Occurred at:  BuildContactTable of Module modDatabase"));
}

TEST_F(HandheldSyncTest, LogbookFileHoldsTheRangeWithStatusFieldsByPlaceAndTheNotesRest) {
    makeLogFile();
    LogbookSeed seed(conn);
    const qint32 transfer = seed.category("Transfer");
    // The fields are made out of order on purpose of the check below: the places follow
    // SequenceNo, starting at 1, so Pickup is 1, Flight 2 and Guests 3.
    seed.designField(transfer, "Guests:", {{"SequenceNo", 2}});
    seed.designField(transfer, "Pickup:", {{"SequenceNo", 0}});
    seed.designField(transfer, "Flight:", {{"SequenceNo", 1}});
    // Fills in what the entries share and adds the differing fields at the end. The ID comes back
    // as text, ready to be joined into expected rows.
    const auto entry = [&](const QString& last, const QString& date, const QString& type, const QString& note,
                           const FieldsOf<LogBookTable>& more = {}) {
        FieldsOf<LogBookTable> f{{"LastName", last}, {"FirstName", "Al"}, {"EntryType", type}, {"ReferDate", date},
                 {"ArrivalDate", "2026/11/29"}, {"EnteredBy", "Pat Lee"}, {"EntryDate", "2026/11/28"},
                 {"EntryTime", "09:15"}, {"NoteField", note}};
        f.insert(f.end(), more.begin(), more.end());
        return QString::number(seed.entry(f));
    };
    // The lower-case "pickup:" must still match the caption, and the missing Flight line must
    // leave a gap at place 2. Pending is set together with Complete to see which word wins.
    const QString adams = entry("Adams", "2026/12/01", "Transfer", "pickup: 10:00\r\nGuests: 2\r\nCall \"desk\"",
                                {{"Pending", 1}, {"Complete", 1}});
    // The note goes on in a further piece, which has to be joined directly to the first: Call
    // "desk" and more.
    seed.notePiece(adams.toInt(), 1, " and more");
    // The Flight line has no line break at its end. Its row gets the damaged mark as its value,
    // and the line itself is kept in the note's rest.
    const QString baker = entry("Baker", "2026/12/05", "Transfer", "Pickup: 9\r\nFlight: BA 12", {{"Cancelled", 1}, {"Complete", 1}});
    // A caption followed by blanks alone gives no row, and since nothing follows the line there is
    // no rest either.
    const QString cole = entry("Cole", "2026/12/03", "Transfer", "Pickup:    \r\n");
    // No category has this name, so there are no captions to look for and the whole note counts as
    // rest.
    const QString eve = entry("Eve", "2026/12/02", "Unknown", "Hello", {{"Complete", 1}});
    // Dunn lies one day after the range and Fox one day before it, while Adams and Baker sit on
    // its first and last day and must be included.
    entry("Dunn", "2026/12/06", "Transfer", "Pickup: 8\r\n");
    entry("Fox", "2026/11/30", "Transfer", "Pickup: 8\r\n");

    // The two dates are written differently, one with slashes and one with dashes; both forms are
    // accepted.
    ASSERT_TRUE(BuildHostTable("2026/12/01", "2026-12-05")) << lastMessage().toStdString();
    const QString tail = "|2026/11/29|Pat Lee|2026/11/28|09:15|";
    // The rows are not in date order: Baker of 12/05 stands before Cole of 12/03.
    EXPECT_EQ(rows("LogSync", "LogAD"),
              (QStringList{adams + "|Al|Adams|Transfer|2026/12/01" + tail + "Pending",
                           baker + "|Al|Baker|Transfer|2026/12/05" + tail + "Cancelled",
                           cole + "|Al|Cole|Transfer|2026/12/03" + tail + "Incomplete",
                           eve + "|Al|Eve|Unknown|2026/12/02" + tail + "Complete"}));
    EXPECT_EQ(rows("LogSync", "LogDE"),
              (QStringList{adams + "|1|Pickup:|10:00", adams + "|3|Guests:|2", baker + "|1|Pickup:|9",
                           baker + "|2|Flight:|** Damaged Data"}));
    EXPECT_EQ(rows("LogSync", "LogDEB"),
              (QStringList{adams + "|Call \"desk\" and more", baker + "|Flight: BA 12", eve + "|Hello"}));

    // A failing statement undoes the whole build: the rows of the last one stay.
    const QStringList before = rows("LogSync", "LogAD");
    auto broken = DesktopDb::open(path("LogSync"));
    broken->execute("DROP TABLE LogDEB");
    broken->execute("CREATE TABLE LogDEB (LogID INTEGER)");
    broken->close();
    // This range covers Adams alone, so a build that got through in part would leave one row in
    // LogAD and not the four from before.
    EXPECT_FALSE(BuildHostTable("2026/12/01", "2026/12/01"));
    EXPECT_TRUE(lastMessage().contains("Occurred at:  BuildHostTable of Module modDatabase"));
    EXPECT_EQ(rows("LogSync", "LogAD"), before);
}

// A caption is read from the line it starts: "Time:" is not taken from inside "Pickup Time:"
// nor from inside another value, and the note's rest begins behind the line really read.
TEST_F(HandheldSyncTest, ACaptionIsReadFromTheLineItStarts) {
    makeLogFile();
    LogbookSeed seed(conn);
    const qint32 car = seed.category("Car");
    seed.designField(car, "Time:", {{"SequenceNo", 0}});
    seed.designField(car, "Note:", {{"SequenceNo", 1}});
    // "Pickup Time: 18:45" contains "Time:" but does not start with it, so the value comes from
    // the second line. The "Time: 9" inside the Note value belongs to that value.
    const QString id = QString::number(seed.entry({{"LastName", "Gray"}, {"EntryType", "Car"}, {"ReferDate", "2026/12/01"},
                                                   {"NoteField", "Pickup Time: 18:45\r\nTime: 19:30\r\n"
                                                                 "Note: call at Time: 9\r\nBags in the hall"}}));
    ASSERT_TRUE(BuildHostTable("2026/12/01", "2026/12/01")) << lastMessage().toStdString();
    EXPECT_EQ(rows("LogSync", "LogDE"), (QStringList{id + "|1|Time:|19:30", id + "|2|Note:|call at Time: 9"}));
    // The rest starts behind the Note line, the last one read. The "Pickup Time" line stands
    // before it and so appears in neither table.
    EXPECT_EQ(rows("LogSync", "LogDEB"), QStringList{id + "|Bags in the hall"});
}

TEST_F(HandheldSyncTest, TextsThatAreNoDatesAreRefusedBeforeAnyStatement) {
    // Kept for comparison at the end: an unchanged last statement shows that the desk's connection
    // was not used.
    const QString last = conn->lastSql();
    // A month that does not exist, SQL in place of a date, and an empty text, tried on both sides
    // of the range.
    for (const auto& [from, through] : {std::pair<QString, QString>{"2026/13/01", "2026/12/05"},
                                        {"2026/12/01", "' OR 1=1 --"},
                                        {"", "2026/12/05"}}) {
        // Emptied for each pair so that the count of one belongs to this call.
        ui->messages.clear();
        EXPECT_FALSE(BuildHostTable(from, through));
        ASSERT_EQ(ui->messages.size(), 1u);
        EXPECT_EQ(ui->messages[0].text, "Please enter valid dates in From: and Through:.");
    }
    EXPECT_EQ(conn->lastSql(), last);
    // The build would make a missing file, so its absence shows that the refusal came before that
    // step too.
    EXPECT_FALSE(QFileInfo::exists(path("LogSync")));
}

// A site without the files (nor their folder): each build makes its file with the tables and
// columns docs/DESKTOP-FILES.md names, and fills it.
TEST_F(HandheldSyncTest, MissingFilesAreMadeWithTheirTables) {
    // Removes the folder that SetUp made, so the builds have to make it as well as the files.
    ASSERT_TRUE(QDir(folder).removeRecursively());
    ContactSeed(conn).contact("Alpha", {{"KeywordSet", "Spa, View"}, {"Rating", 2}});
    LogbookSeed seed(conn);
    seed.designField(seed.category("Transfer"), "Pickup:", {{"SequenceNo", 0}});
    seed.entry({{"LastName", "Adams"}, {"EntryType", "Transfer"}, {"ReferDate", "2026/12/01"}, {"NoteField", "Pickup: 9\r\nBags"}});

    ASSERT_TRUE(BuildContactTable()) << lastMessage().toStdString();
    ASSERT_TRUE(BuildHostTable("2026/12/01", "2026/12/01")) << lastMessage().toStdString();
    EXPECT_TRUE(ui->messages.empty()) << lastMessage().toStdString();
    EXPECT_FALSE(QFileInfo::exists(path("ContactSc")));
    // Each table's columns in order, with their kinds.
    const auto columns = [&](const QString& base, const QString& table) {
        QStringList out;
        DesktopDb::open(path(base))->forEachRow("SELECT name, type FROM pragma_table_info(?) ORDER BY cid", {table},
                                                [&](const db::Row& r) { out << r.text("name") + " " + r.text("type"); });
        return out.join(", ");
    };
    EXPECT_EQ(columns("ContactS", "Contact"),
              "ContactID INTEGER, ContactName TEXT, NickName TEXT, Address TEXT, CrossStreets TEXT, City TEXT, State TEXT, "
              "PostalCode TEXT, KeywordSet TEXT, Rating INTEGER, Ranking INTEGER");
    EXPECT_EQ(columns("ContactS", "Search"), "ContactID INTEGER, ContactName TEXT");
    EXPECT_EQ(columns("ContactS", "KeySearch"), "ContactID INTEGER, KeywordSet TEXT, ContactName TEXT");
    EXPECT_EQ(columns("LogSync", "LogAD"),
              "LogID INTEGER, FirstName TEXT, LastName TEXT, EntryType TEXT, ReferDate TEXT, ArrivalDate TEXT, "
              "EnteredBy TEXT, EntryDate TEXT, EntryTime TEXT, Status TEXT");
    EXPECT_EQ(columns("LogSync", "LogDE"), "LogID INTEGER, Sequence INTEGER, Heading TEXT, Detail TEXT");
    EXPECT_EQ(columns("LogSync", "LogDEB"), "LogID INTEGER, ExtraInfo TEXT");
    // "Spa, View" gives two rows for the one contact.
    EXPECT_EQ(rows("ContactS", "KeySearch").size(), 2);
    EXPECT_EQ(rows("LogSync", "LogAD").size(), 1);
    EXPECT_EQ(rows("LogSync", "LogDE").size(), 1);
    EXPECT_EQ(rows("LogSync", "LogDEB").size(), 1);

    // A second build takes the files as they are.
    ASSERT_TRUE(BuildContactTable()) << lastMessage().toStdString();
    // Still two and not four, because the refill replaces the rows of the first build.
    EXPECT_EQ(rows("ContactS", "KeySearch").size(), 2);
}

// The panel's block where the desk keeps it: a row the block lacks is not read from a line typed
// outside it in the panel's own form, and the note's rest begins behind the block's last row read.
// Where the place is not known (an older desk's note), the captions are read as before.
TEST_F(HandheldSyncTest, TheRowsAreReadFromTheBlockWhereTheDeskKeepsIt) {
    makeLogFile();
    LogbookSeed seed(conn);
    const qint32 car = seed.category("Car");
    seed.designField(car, "Time:", {{"SequenceNo", 0}});
    seed.designField(car, "Note:", {{"SequenceNo", 1}});
    // The block starts behind the heading's 13 characters, line break included, and is 16 long. It
    // has no Time line; the one in the typed part looks just like a row of the panel.
    const QString heading = "Airport run\r\n", block = "Note: two bags\r\n", typed = "Return:\r\nTime: 18:00\r\n";
    // With the place known, Time gets no row although a line for it follows the block. With -1 and
    // 0 the whole note is searched and 18:00 is found. The rest is the same in both cases, as it
    // begins behind the Note line, even where Time was read from further down.
    const struct {
        const char* what;
        qint32 start, length;
        QStringList values, rest;
    } cases[] = {
        {"kept", qint32(heading.size()), qint32(block.size()), {"|2|Note:|two bags"}, {"|" + typed}},
        {"not known", -1, 0, {"|1|Time:|18:00", "|2|Note:|two bags"}, {"|" + typed}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Removes the entry of the case before, which has the same date and would otherwise fall
        // into this build too.
        execute("DELETE FROM LogBook");
        const QString id = QString::number(seed.entry({{"LastName", "Gray"}, {"EntryType", "Car"}, {"ReferDate", "2026/12/01"},
                                                       {"NoteField", heading + block + typed},
                                                       {"DEBlockStart", c.start}, {"DEBlockLength", c.length}}));
        ASSERT_TRUE(BuildHostTable("2026/12/01", "2026/12/01")) << lastMessage().toStdString();
        QStringList values, rest;
        // The entry's ID differs from case to case, so the table holds the rows without it and it
        // is put in front here.
        for (const QString& v : c.values) values << id + v;
        for (const QString& r : c.rest) rest << id + r;
        EXPECT_EQ(rows("LogSync", "LogDE"), values);
        EXPECT_EQ(rows("LogSync", "LogDEB"), rest);
    }
}
