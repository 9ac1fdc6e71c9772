// Grid CSV files: what the list windows export, the cells a spreadsheet must not take for
// formulas, and files that are written whole or not at all.
#include "app/AppState.h"
#include "common/modCommonCsv.h"
#include "platform/FlexGrid.h"
#include "platform/UiService.h"
#include "support/CsvReader.h"
#include "support/ScriptedUi.h"
#include "support/TestDb.h"

#include <QDir>
#include <QFile>
#include <csignal>
#include <gtest/gtest.h>
#include <sys/resource.h>

using namespace brv;

namespace {

// Expected at the front of each exported file that has at least one row; a grid without rows gives
// an empty file without it.
const QByteArray kBom = "\xEF\xBB\xBF";

// CreateCSVFile is given only a file name and writes into App().WorkFolder, so each test gets a
// folder of its own under the temporary home, and the helpers read and write there directly.
class GridCsvTest : public ::testing::Test {
protected:
    test::TempHome home;
    test::ScopedUi ui;
    QString folder;
    FlexGrid grid;

    void SetUp() override {
        // The closing slash is needed, because the helpers append the file name to the folder as
        // it stands.
        folder = home.path() + "/work/";
        ASSERT_TRUE(QDir().mkpath(folder));
        App().WorkFolder = folder;
    }

    // Rows of cells split at "|", the first row being the heading.
    void fill(const QStringList& rows) {
        // The first row sets the column count, so no later row may have more cells. A shorter row
        // leaves its remaining cells as they were.
        const QStringList first = rows.value(0).split('|');
        grid.setCols(int(first.size()));
        grid.setRows(int(rows.size()));
        for (int r = 0; r < rows.size(); ++r) {
            const QStringList cells = rows[r].split('|');
            for (int c = 0; c < cells.size(); ++c) grid.setTextMatrix(r, c, cells[c]);
        }
    }
    QByteArray file(const QString& name) const {
        QFile f(folder + name);
        // The marker keeps a file that does not exist apart from an empty one, which is a valid
        // export of a grid without rows.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
    void writeFile(const QString& name, const QByteArray& bytes) const {
        QFile f(folder + name);
        // A failed assertion here leaves only this helper; the calling test goes on, with the
        // failure recorded.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    // Hidden files are listed too, so a leftover temporary file whose name begins with a dot is
    // also noticed.
    QStringList filesInFolder() const { return QDir(folder).entryList(QDir::Files | QDir::Hidden); }
    QString warning(long number, const QString& description) const {
        return QString("Error: %1\nOccurred at:  CreateCSVFile of Module modDatabase\nDescription:%2")
            .arg(number)
            .arg(description);
    }
};

} // namespace

TEST_F(GridCsvTest, HeadingAndRowsAsCommaSeparatedLines) {
    fill({"Name|Room|Notes|Hidden", "Smith, Jr.|1204|says \"hi\"|x, y", "|12|a\tb|"});
    grid.setColWidth(1, 0); // hidden columns inside the range are written too
    // The second argument is the index of the last column written, counted from 0 and included: 2
    // writes three of the four columns. Commas are removed from the cells, so "Smith, Jr." needs
    // no quotes; a cell with quotes is wrapped and its quotes doubled; a tab alone causes no
    // quoting.
    ASSERT_TRUE(CreateCSVFile(grid, 2, "BVTest.csv"));
    EXPECT_EQ(file("BVTest.csv"), kBom + "Name,Room,Notes\r\nSmith Jr.,1204,\"says \"\"hi\"\"\"\r\n,12,a\tb\r\n");
    // The written cells lose their commas in the grid as well; a cell beyond the last column does not.
    EXPECT_EQ(grid.textMatrix(1, 0), "Smith Jr.");
    EXPECT_EQ(grid.textMatrix(1, 3), "x, y");
    EXPECT_TRUE(ui->messages.empty());
}

TEST_F(GridCsvTest, AHeadingAloneOrNoRowsAtAll) {
    fill({"Name|Room"});
    ASSERT_TRUE(CreateCSVFile(grid, 1, "Heading.csv"));
    EXPECT_EQ(file("Heading.csv"), kBom + "Name,Room\r\n");
    grid.setFixedRows(0);
    grid.setRows(0);
    // No rows still counts as success, and the file is created, empty and without the byte-order
    // mark.
    ASSERT_TRUE(CreateCSVFile(grid, 1, "Empty.csv"));
    EXPECT_EQ(file("Empty.csv"), "");
    EXPECT_TRUE(ui->messages.empty());
}

TEST_F(GridCsvTest, CellsASpreadsheetWouldTakeForFormulasAreText) {
    // A cell starting with =, +, -, @, a tab or a carriage return gets a leading apostrophe,
    // unless it is a plain signed number such as -12.50 or +5. The test is repeated after a line
    // break inside the cell, so "\r=1" gets two apostrophes. A leading space leaves the cell as it
    // is.
    const struct { QString cell; QString written; } cases[] = {
        {"=HYPERLINK(\"http://x\")", "'=HYPERLINK(\"http://x\")"},
        {"+1 555 0100", "'+1 555 0100"},
        {"-2+3", "'-2+3"},
        {"-2+A1", "'-2+A1"},
        {"@SUM(A1)", "'@SUM(A1)"},
        {"\t=1", "'\t=1"},
        {"\r=1", "'\r'=1"},
        {"-", "'-"},
        {"-12.50", "-12.50"},
        {"+5", "+5"},
        {"12", "12"},
        {"-.5", "-.5"},
        {"a=b", "a=b"},
        {" =1", " =1"},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(CsvCellText(c.cell), c.written) << c.cell.toStdString();

    // The logon name typed before logon reaches the file as text; the grid keeps it as shown.
    fill({"Logon|Attempts", "=2+5|-3", "-1,234.50|@x"});
    ASSERT_TRUE(CreateCSVFile(grid, 1, "FailedLogons.csv"));
    // "-1,234.50" loses its comma and is then a plain negative number, so it gets no apostrophe.
    EXPECT_EQ(file("FailedLogons.csv"), kBom + "Logon,Attempts\r\n'=2+5,-3\r\n-1234.50,'@x\r\n");
    EXPECT_EQ(grid.textMatrix(1, 0), "=2+5");
}

TEST_F(GridCsvTest, ACellWithALineBreakStaysOneFieldOfItsRow) {
    // The comma between the two quoted arguments is removed, which brings two quotes together;
    // doubling turns them into four in the file. The line break makes the whole cell a quoted
    // field, and its second line gets the apostrophe because it starts with =.
    fill({"Name|Notes|Room", "Ann|first line\r\n=HYPERLINK(\"http://x\",\"y\")|12"});
    ASSERT_TRUE(CreateCSVFile(grid, 2, "BVContacts.csv"));
    EXPECT_EQ(file("BVContacts.csv"),
              kBom + "Name,Notes,Room\r\nAnn,\"first line\r\n'=HYPERLINK(\"\"http://x\"\"\"\"y\"\")\",12\r\n");
    EXPECT_EQ(grid.textMatrix(1, 1), "first line\r\n=HYPERLINK(\"http://x\"\"y\")") << "the commas go, as always";
}

// A spreadsheet takes the file for UTF-8 by its byte-order mark: accented names read back whole.
TEST_F(GridCsvTest, TextIsUtf8BehindItsByteOrderMark) {
    fill({"Name|City|Phone", "Grüße Müller|東京|+41 44 123 45 67", "Zoë, Jr.|Orléans|-2+3"});
    ASSERT_TRUE(CreateCSVFile(grid, 2, "Guests.csv"));
    EXPECT_TRUE(file("Guests.csv").startsWith(kBom + "Name,City,Phone\r\n"));
    // Reading the file back through a CSV reader checks that it parses into the same cells, not
    // only that the bytes match. The phone number and "-2+3" return with an apostrophe, as neither
    // is a plain number.
    const test::CsvRead read = test::ReadCsvFile(folder + "Guests.csv");
    EXPECT_EQ(read.error, "");
    EXPECT_TRUE(read.byteOrderMark);
    EXPECT_TRUE(read.crlfLines);
    EXPECT_EQ(test::CsvText(read), "Name|City|Phone\nGrüße Müller|東京|'+41 44 123 45 67\nZoë Jr.|Orléans|'-2+3");
}

TEST_F(GridCsvTest, AnyNumberOfRowsAndTheOldFileReplaced) {
    writeFile("Big.csv", "an older and longer export\r\n");
    grid.setCols(1);
    grid.setRows(40000);
    for (int r = 0; r < grid.rows(); ++r) grid.setTextMatrix(r, 0, QString::number(r));
    ASSERT_TRUE(CreateCSVFile(grid, 0, "Big.csv"));
    const QList<QByteArray> lines = file("Big.csv").split('\n');
    // Each of the 40000 rows, heading included, ends in a line feed, so splitting there gives one
    // more, empty, piece. Row r is on line r and keeps its carriage return.
    ASSERT_EQ(lines.size(), 40001); // the last line end included
    EXPECT_EQ(lines[39999], "39999\r");
    EXPECT_EQ(filesInFolder(), QStringList{"Big.csv"});
}

TEST_F(GridCsvTest, ALastColumnBeyondTheGridWritesNothing) {
    writeFile("Keys.csv", "old\r\n");
    fill({"A|B|C", "1, 2|3|4"});
    // With three columns the last valid index is 2. The range is checked before anything is
    // changed: the old file stays, and "1, 2" still has its comma in the grid.
    EXPECT_FALSE(CreateCSVFile(grid, 3, "Keys.csv"));
    EXPECT_EQ(ui->texts(), QStringList{warning(381, "Subscript out of range")});
    EXPECT_EQ(ui->last().icon(), vb::vbExclamation);
    EXPECT_EQ(file("Keys.csv"), "old\r\n");
    EXPECT_EQ(grid.textMatrix(1, 0), "1, 2");
    EXPECT_FALSE(CreateCSVFile(grid, -1, "Keys.csv"));
    EXPECT_EQ(file("Keys.csv"), "old\r\n");
}

TEST_F(GridCsvTest, AFailingWriteKeepsTheOldFile) {
    writeFile("Rentals.csv", "old\r\n");
    grid.setCols(2);
    grid.setRows(5000);
    // Each line takes more than 20 bytes, so 5000 rows come to over 100 KB, far beyond the limit
    // set below.
    for (int r = 0; r < grid.rows(); ++r) grid.setTextMatrix(r, 0, QString("row %1 of the rentals").arg(r));

    // Files may grow to 4 KB only: the write fails part way through.
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // By default this signal ends the process when a write passes the size limit. Ignored, it lets
    // the write return an error that the export can report.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    // Only the soft limit is lowered; the hard limit stays, so the process may raise it again
    // afterwards.
    small.rlim_cur = 4096;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const bool written = CreateCSVFile(grid, 1, "Rentals.csv");
    // The limit holds for the whole process, so it is lifted before any result is checked, and
    // before the signal handler returns, so that no write can meet the limit with the default
    // action in force.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);

    EXPECT_FALSE(written);
    EXPECT_EQ(ui->texts(), QStringList{warning(57, "Device I/O error")});
    EXPECT_EQ(file("Rentals.csv"), "old\r\n");
    EXPECT_EQ(filesInFolder(), QStringList{"Rentals.csv"}) << "no temporary file is left behind";

    // Without the work folder nothing is written either.
    ui->messages.clear();
    // This folder is never created, and the export does not create it: it reports error 76
    // instead.
    App().WorkFolder = home.path() + "/missing/";
    EXPECT_FALSE(CreateCSVFile(grid, 1, "Rentals.csv"));
    EXPECT_EQ(ui->texts(), QStringList{warning(76, "Path not found")});
    EXPECT_FALSE(QFile::exists(App().WorkFolder + "Rentals.csv"));
}
