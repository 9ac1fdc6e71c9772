// The logbook export without its window: the query of each criterion and sort against a small
// logbook, the file with its quoting and formula guards, the field quoting and the failures
// that leave an older file as it was.
#include "export/ExportFixture.h"
#include "export/LogbookExport.h"
#include "itineraries/DesignStore.h"
#include "platform/VbError.h"
#include "support/CsvReader.h"

#include <QDir>
#include <functional>
#include <map>

using namespace brv;
using namespace brv::test;

namespace {

class LogbookExportTest : public ExportFixture {
protected:
    // Dining and Spa chosen, nothing else.
    ExportCriteria both() {
        ExportCriteria c;
        c.categories = {category(dining, {partySize}), category(spa, {treatment})};
        return c;
    }
    // The entries the query finds, in its order.
    std::vector<qint32> found(const ExportCriteria& c) {
        const db::Statement q = ExportQuery(c);
        std::vector<qint32> ids;
        for (const db::Row& r : conn->select(q.sql, q.params)) ids.push_back(r.int32("LogID"));
        return ids;
    }
};

} // namespace

TEST(LogbookExportFields, CsvQuoteTrimsBlanksGuardsFormulasAndQuotesWhatWouldSplit) {
    const struct {
        QString text, field;
    } cases[] = {
        {"4", "4"},
        {"", ""},
        {"   ", ""},
        {"  12.50 ", "12.50"},
        {"Harbour Grill", "\"Harbour Grill\""},
        {" a,b ", "\"a,b\""},
        {"say \"hi\"", "\"say \"\"hi\"\"\""},
        {"two\nlines", "\"two\nlines\""},
        {"a\rb", "\"a\rb\""},
        {"Dining.Party Size", "\"Dining.Party Size\""},
        {"Spa.Treatment", "Spa.Treatment"},
        {" =2+3 ", "'=2+3"},
        {"@SUM(A1) now", "\"'@SUM(A1) now\""},
        {"-5", "-5"},
        {" -2+3 ", "'-2+3"},
        {"\ttab", "'\ttab"},
    };
    for (const auto& c : cases) EXPECT_EQ(CsvQuote(c.text), c.field) << c.text.toStdString();
}

TEST_F(LogbookExportTest, TheQueryOfTheExampleBindsEveryValueInOrder) {
    // Two categories, reference dates, closed entries without the cancelled ones, by staff
    // member descending and then by reference date.
    ExportCriteria c = both();
    c.useDates = true;
    c.from = QDate(2026, 12, 1);
    c.to = QDate(2026, 12, 31);
    c.useStatus = true;
    c.status = 1;
    c.cancelled = 1;
    c.sorts[0] = {0, 1};
    c.sorts[1] = {4, 0};
    const db::Statement q = ExportQuery(c);
    EXPECT_EQ(q.sql.mid(q.sql.indexOf(" WHERE ") + 7),
              "((LogBook.EntryType = ? OR LogBook.EntryType = ?) AND (LogBook.ReferDate >= ? AND LogBook.ReferDate <= ?) "
              "AND (LogBook.Complete = ? AND LogBook.Cancelled = ?)) "
              "ORDER BY LogBook.EnteredBy DESC, LogBook.ReferDate, LogBook.LogID");
    const db::Params expected{"Dining", "Spa", "2026/12/01", "2026/12/31", 1, 0};
    EXPECT_EQ(q.params, expected);
    EXPECT_EQ(found(c), std::vector<qint32>{baker});
}

TEST_F(LogbookExportTest, EachCriterionAndSortFindsItsEntries) {
    struct Case {
        const char* what;
        std::function<void(ExportCriteria&)> set;
        std::vector<qint32> ids;
    };
    const Case cases[] = {
        {"the categories alone, by staff member", [](ExportCriteria&) {}, {baker, formula, smith}},
        {"one category", [&](ExportCriteria& c) { c.categories = {category(dining, {time})}; }, {formula, smith}},
        {"reference dates, both ends counted",
         [](ExportCriteria& c) {
             c.useDates = true;
             c.from = QDate(2026, 12, 1);
             c.to = QDate(2026, 12, 11);
         },
         {baker, smith}},
        {"entry dates",
         [](ExportCriteria& c) {
             c.useDates = true;
             c.byEntryDate = true;
             c.from = QDate(2026, 11, 30);
             c.to = QDate(2026, 12, 1);
         },
         {formula, smith}},
        {"a profile type; an entry without a profile has none",
         [&](ExportCriteria& c) {
             c.useProfileTypes = true;
             c.profileTypes = {{regular, "Regular"}};
         },
         {formula}},
        {"a staff member", [&](ExportCriteria& c) {
             c.useConcierges = true;
             c.concierges = {{pat, "Pat Lee"}};
         },
         {smith}},
        {"a group", [&](ExportCriteria& c) {
             c.useGroups = true;
             c.groups = {{wedding, "Wedding"}};
         },
         {smith}},
        {"criteria switched on with nothing ticked add nothing",
         [](ExportCriteria& c) { c.useProfileTypes = c.useConcierges = c.useGroups = true; },
         {baker, formula, smith}},
        {"open, without the cancelled", [](ExportCriteria& c) {
             c.useStatus = true;
             c.status = 0;
             c.cancelled = 1;
         },
         {smith}},
        {"closed, with the cancelled", [](ExportCriteria& c) {
             c.useStatus = true;
             c.status = 1;
             c.cancelled = 0;
         },
         {baker}},
        {"all with the cancelled adds nothing", [](ExportCriteria& c) {
             c.useStatus = true;
             c.status = 2;
             c.cancelled = 0;
         },
         {baker, formula, smith}},
        {"all without the cancelled", [](ExportCriteria& c) {
             c.useStatus = true;
             c.status = 2;
             c.cancelled = 1;
         },
         {baker, smith}},
        {"by reference date descending", [](ExportCriteria& c) { c.sorts[0] = {3, 1}; }, {baker, smith, formula}},
        {"by category, then reference date descending",
         [](ExportCriteria& c) {
             c.sorts[0] = {1, 0};
             c.sorts[1] = {4, 1};
         },
         {smith, formula, baker}},
        {"a key behind a \"None\" still counts",
         [](ExportCriteria& c) {
             c.sorts[1] = {0, 0};
             c.sorts[2] = {4, 0};
         },
         {formula, baker, smith}},
    };
    for (const Case& k : cases) {
        ExportCriteria c = both();
        k.set(c);
        EXPECT_EQ(found(c), k.ids) << k.what;
    }
}

TEST_F(LogbookExportTest, TheFileHoldsTheHeadingAndALineForEachEntry) {
    ExportCriteria c = both();
    c.categories[0] = category(dining, {partySize, time, notes});
    const QString path = home.path() + "/out.csv";
    EXPECT_EQ(WriteExportFile(c, path), 3);
    const QString expected =
        "Last Name,First Name,Refer Date,Refer Time,Concierge,Logbook Type,Logbook ID,Room Number,"
        "\"Dining.Party Size\",Dining.Time,Dining.Notes,Spa.Treatment\r\n"
        "Baker,Bo,2026/12/11,10:00,Ann Ray,Spa," + QString::number(baker) + ",202,,,,Massage\r\n"
        // The entry's own fields are never trimmed; every field is guarded against formulas.
        "\"'=HYPERLINK(\"\"x\"\")\",Cy,2026/11/30,20:00,Ann Ray,Dining," + QString::number(formula) + ",'-,'-2+3,,,\r\n"
        // A comma in a name is quoted, so the line keeps its fields; "Time" is read from the
        // line it starts, never from inside "Pickup Time:".
        "\"Smith, Jr.\", Ann ,2026/12/10,19:30,Pat Lee,Dining," + QString::number(smith) +
        ",101,4,19:30,\"window, \"\"quiet\"\"\",\r\n";
    EXPECT_EQ(file(path), "\xEF\xBB\xBF" + expected.toUtf8());
    // A spreadsheet reads the same fields, each line as long as the heading.
    const CsvRead read = ReadCsvFile(path);
    EXPECT_EQ(read.error, "");
    EXPECT_TRUE(read.byteOrderMark);
    EXPECT_TRUE(read.crlfLines);
    ASSERT_EQ(read.rows.size(), 4);
    for (const QStringList& row : read.rows) EXPECT_EQ(row.size(), 12);
    EXPECT_EQ(read.rows[3].mid(0, 2), (QStringList{"Smith, Jr.", " Ann "}));
    EXPECT_EQ(read.rows[3][10], "window, \"quiet\"");
}

// A note longer than its first part: the values stored past it (in the text rows) are read
// whole, one line per entry all the same.
TEST_F(LogbookExportTest, ValuesPastTheFirstPartOfANoteAreReadFromTheWholeNote) {
    const QString first = "Party Size: 6\r\nPickup Time: 18:00\r\nNotes: " + QString(200, 'x') + "\r\nTime: 2";
    ASSERT_LE(first.size(), 255);
    const qint32 longNote = entry({{"LastName", "Long"}, {"FirstName", "Lu"}, {"EntryType", "Dining"},
                                   {"ReferDate", "2026/12/12"}, {"ReferTime", "21:00"}, {"EnteredBy", "Pat Lee"},
                                   {"NoteField", first}});
    LogbookSeed(conn).notePiece(longNote, 2, "rest of the notes\r\n");
    LogbookSeed(conn).notePiece(longNote, 1, "1:15\r\nNotes: second");
    ExportCriteria c;
    c.categories = {category(dining, {partySize, time, notes})};
    c.useConcierges = true;
    c.concierges = {{pat, "Pat Lee"}};
    const QString path = home.path() + "/long.csv";
    EXPECT_EQ(WriteExportFile(c, path), 2);
    const CsvRead read = ReadCsvFile(path);
    EXPECT_EQ(read.error, "");
    ASSERT_EQ(read.rows.size(), 3);
    EXPECT_EQ(read.rows[1].mid(6), (QStringList{QString::number(smith), "101", "4", "19:30", "window, \"quiet\""}));
    EXPECT_EQ(read.rows[2].mid(6), (QStringList{QString::number(longNote), "", "6", "21:15", QString(200, 'x')}));
}

// Two categories the database reads as two ("Spa" and "ſpa", the long s) keep their entries'
// values apart: each entry's columns are its own category's.
TEST_F(LogbookExportTest, CategoriesTheDatabaseReadsApartKeepTheirOwnColumns) {
    LogbookSeed seed(conn);
    const QString longS = QString::fromUtf8("\u017Fpa");
    const qint32 other = seed.category(longS);
    const qint32 room = seed.designField(other, "Room:", {{"SequenceNo", 0}});
    const qint32 guest = entry({{"LastName", "Holm"}, {"FirstName", "Ida"}, {"EntryType", longS}, {"ReferDate", "2026/12/12"},
                                {"EnteredBy", "Pat Lee"}, {"NoteField", "Room: Cedar\r\n"}});
    ExportCriteria c;
    c.categories = {category(spa, {treatment})};
    BackPanelItem field;
    field.DesignID = room;
    field.LogTypeID = other;
    field.LabelText = "Room";
    field.Chosen = true;
    c.categories.push_back({other, longS, {field}});
    const QString path = home.path() + "/apart.csv";
    ASSERT_GT(WriteExportFile(c, path), 0);
    const CsvRead read = ReadCsvFile(path);
    ASSERT_EQ(read.error, "");
    const qsizetype roomColumn = read.rows[0].indexOf(longS + ".Room");
    const qsizetype treatmentColumn = read.rows[0].indexOf("Spa.Treatment");
    ASSERT_GT(roomColumn, 0) << read.rows[0].join("|").toStdString();
    ASSERT_GT(treatmentColumn, 0);
    for (const QStringList& row : read.rows.mid(1)) {
        if (row[6] == QString::number(guest)) {
            EXPECT_EQ(row[roomColumn], "Cedar");
        }
        if (row[5] == "Spa") {
            EXPECT_EQ(row[treatmentColumn], "Massage") << row.join("|").toStdString();
            EXPECT_EQ(row[roomColumn], "");
        }
    }
}

// The values of an entry whose panel block the desk keeps come from the block alone: a row it lacks
// is empty, whatever line a second table typed below it holds. A design change that frees two
// neighbouring rows and then renames a row below them leaves its value under the new label's column.
TEST_F(LogbookExportTest, TheValuesOfAKeptBlockAreTheBlocksAcrossADesignChange) {
    execute("DELETE FROM LogBook");
    LogbookSeed seed(conn);
    // Dining as Party Size, Time, Phone, Notes.
    execute("UPDATE DEDesign SET SequenceNo = 3 WHERE DesignID = ?", {notes});
    seed.designField(dining, "Phone:", {{"SequenceNo", 2}});
    const QString heading = "VIP guest\r\n";
    const QString typed = "Second table:\r\nParty Size: 3\r\nTime: 7:00 PM\r\n (PL 2026/12/10 09:00)";
    const QString lacking = "Party Size: 4\r\nNotes: quiet\r\n";
    const QString whole = "Party Size: 2\r\nTime: 19:30\r\nPhone: 555 0101\r\nNotes: window\r\n";
    auto stored = [&](const QString& last, const QString& note, qint32 start, qint32 length) {
        return entry({{"LastName", last}, {"FirstName", "Al"}, {"EntryType", "Dining"}, {"ReferDate", "2026/12/10"},
                      {"EnteredBy", "Pat Lee"}, {"NoteField", note}, {"DEBlockStart", start}, {"DEBlockLength", length}});
    };
    stored("Kept", heading + lacking + typed, qint32(heading.size()), qint32(lacking.size()));
    stored("Older", heading + lacking + typed, -1, 0);
    stored("Redesigned", whole + " (PL 2026/12/10 09:00)", 0, qint32(whole.size()));

    DataEntryDesign design = GetDEEditDefinition(dining);
    design[1].label.clear();
    design[2].label.clear();
    ASSERT_TRUE(UpdateDEDefinition(dining, "Dining", design, App().User));
    design = GetDEEditDefinition(dining);
    design[3].label = "Remarks:";
    ASSERT_TRUE(UpdateDEDefinition(dining, "Dining", design, App().User));

    ExportCriteria c;
    c.categories = {{dining, "Dining", GetLogbookBackPanelItems(dining)}};
    for (BackPanelItem& field : c.categories[0].fields) field.Chosen = true;
    // The time freed from the design is still asked for, as a saved definition may ask it.
    BackPanelItem time;
    time.LabelText = "Time";
    time.Chosen = true;
    c.categories[0].fields.push_back(time);
    const QString path = home.path() + "/kept.csv";
    ASSERT_EQ(WriteExportFile(c, path), 3);
    const CsvRead read = ReadCsvFile(path);
    ASSERT_EQ(read.error, "");
    EXPECT_EQ(read.rows[0].mid(8), (QStringList{"Dining.Party Size", "Dining.Remarks", "Dining.Time"}));
    std::map<QString, QStringList> values;
    for (const QStringList& row : read.rows.mid(1)) values[row[0]] = row.mid(8);
    EXPECT_EQ(values["Kept"], (QStringList{"4", "quiet", ""})) << "nothing outside the block";
    EXPECT_EQ(values["Older"], (QStringList{"4", "quiet", "7:00 PM"})) << "not known: by caption";
    EXPECT_EQ(values["Redesigned"], (QStringList{"2", "window", ""})) << "the renamed row's value, the freed rows' lines words";
}

TEST_F(LogbookExportTest, NoEntriesGiveTheHeadingAlone) {
    ExportCriteria c;
    c.categories = {category(spa, {treatment})};
    c.useConcierges = true;
    c.concierges = {{pat, "Pat Lee"}};
    const QString path = home.path() + "/none.csv";
    EXPECT_EQ(WriteExportFile(c, path), 0);
    EXPECT_EQ(file(path), "\xEF\xBB\xBF"
                          "Last Name,First Name,Refer Date,Refer Time,Concierge,Logbook Type,Logbook ID,Room Number,"
                          "Spa.Treatment\r\n");
}

TEST_F(LogbookExportTest, AFailureLeavesTheOlderFileAsItWas) {
    const QString path = home.path() + "/kept.csv";
    writeFile(path, "older\r\n");
    // A category shown but without a chosen field is no choice: nothing is touched.
    ExportCriteria unchosen;
    unchosen.categories = {category(dining)};
    EXPECT_THROW(WriteExportFile(unchosen, path), ProcError);
    EXPECT_EQ(file(path), "older\r\n");
    // A query that fails.
    execute("DROP TABLE Profile");
    EXPECT_THROW(WriteExportFile(both(), path), std::exception);
    EXPECT_EQ(file(path), "older\r\n");
    EXPECT_EQ(QDir(home.path()).entryList({"kept*"}, QDir::Files | QDir::Hidden), QStringList{"kept.csv"});
}
