// The profile extract: the main window's profile list written with its fixed choice of
// columns, every field intact (quoted where it holds a comma, quote or line break), the grid
// left as it is, and the file written whole or not at all.
#include "app/AppState.h"
#include "common/modCommonCsv.h"
#include "platform/FlexGrid.h"
#include "platform/UiService.h"
#include "support/ScriptedUi.h"
#include "support/TestDb.h"

#include <QDir>
#include <QFile>
#include <csignal>
#include <gtest/gtest.h>
#include <sys/resource.h>

using namespace brv;

namespace {

// The tests share one route: the fixture points the application's work folder at a new folder in a
// temporary home, CreateCSVFileP writes there under a bare file name, and the helpers read the
// bytes back from the same folder. Messages the desk would show are collected in ui, so a test can
// check both the file and what the user was told.
class ProfileCsvTest : public ::testing::Test {
protected:
    test::TempHome home;
    test::ScopedUi ui;
    QString folder;
    FlexGrid grid;

    void SetUp() override {
        folder = home.path() + "/work/";
        ASSERT_TRUE(QDir().mkpath(folder));
        App().WorkFolder = folder;
    }
    // A grid of `cols` columns whose cell texts say where they stand ("r1c13"), with a
    // heading row ("c13").
    void numbered(int rows, int cols) {
        // Each text names its own row and column, so a column written in the wrong place shows in
        // the file. Row 0 is the heading, which means rows counts it too: numbered(2, 16) has one
        // data row.
        grid.setCols(cols);
        grid.setRows(rows);
        for (int r = 0; r < rows; ++r)
            for (int c = 0; c < cols; ++c) grid.setTextMatrix(r, c, r == 0 ? QString("c%1").arg(c) : QString("r%1c%2").arg(r).arg(c));
    }
    QByteArray raw(const QString& name) const {
        QFile f(folder + name);
        // A file that cannot be opened gives a marker text, so that it is not mistaken for an
        // empty file.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
    // The file's text behind the byte-order mark the desk writes first.
    QByteArray file(const QString& name) const {
        const QByteArray bytes = raw(name);
        // Text without the mark is returned as it is, so a check through file() does not prove
        // that the mark was written; a check through raw() does.
        return bytes.startsWith("\xEF\xBB\xBF") ? bytes.mid(3) : bytes;
    }
    void writeFile(const QString& name, const QByteArray& bytes) const {
        QFile f(folder + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    // Hidden files are listed too, so a temporary file with a leading dot would also be noticed.
    QStringList filesInFolder() const { return QDir(folder).entryList(QDir::Files | QDir::Hidden); }
    static QString warning(long number, const QString& description) {
        return QString("Error: %1\nOccurred at:  CreateCSVFileP of Module modDatabase\nDescription:%2").arg(number).arg(description);
    }
};

} // namespace

TEST_F(ProfileCsvTest, TheExtractsColumns) {
    // The number is the last position in the extract, not a grid column. Positions 0 to 4 are the
    // columns of the same number; position 5 brings column 15 and then column 13; each later
    // position is the column eight further on, so 6 adds 14 and 7 adds 15, which then appears
    // twice. A negative position gives no columns.
    const struct { int last; QList<int> columns; } cases[] = {
        {0, {0}},
        {4, {0, 1, 2, 3, 4}},
        {5, {0, 1, 2, 3, 4, 15, 13}},
        {6, {0, 1, 2, 3, 4, 15, 13, 14}},
        {7, {0, 1, 2, 3, 4, 15, 13, 14, 15}},
        {-1, {}},
    };
    for (const auto& c : cases) EXPECT_EQ(ProfileExtractColumns(c.last), c.columns) << c.last;

    numbered(2, 16);
    ASSERT_TRUE(CreateCSVFileP(grid, 6, "BVExtract.csv"));
    // The byte-order mark needs a literal of its own: written together with the heading, the last
    // escape would take the "c0" after it as further hex digits.
    EXPECT_EQ(raw("BVExtract.csv"), "\xEF\xBB\xBF"
                                    "c0,c1,c2,c3,c4,c15,c13,c14\r\n"
                                    "r1c0,r1c1,r1c2,r1c3,r1c4,r1c15,r1c13,r1c14\r\n");
    ASSERT_TRUE(CreateCSVFileP(grid, 4, "BVExtract.csv"));
    EXPECT_EQ(file("BVExtract.csv"), "c0,c1,c2,c3,c4\r\nr1c0,r1c1,r1c2,r1c3,r1c4\r\n") << "the same name replaced";
    ASSERT_TRUE(CreateCSVFileP(grid, 7, "BVExtract.csv"));
    EXPECT_TRUE(file("BVExtract.csv").startsWith("c0,c1,c2,c3,c4,c15,c13,c14,c15\r\n"));
    EXPECT_TRUE(ui->messages.empty());
}

TEST_F(ProfileCsvTest, FieldsWithCommasQuotesAndLineBreaksAreQuoted) {
    numbered(2, 16);
    // The apostrophe goes in before the quoting, and where a cell has several lines it is applied
    // to each: "\r=1" gets one before the line break and one before the "=". A leading minus alone
    // does not call for it: "-12.50" is a number and stays bare, while "-2+3" does not.
    const struct { QString cell; QByteArray field; } cases[] = {
        {"Smith, Jr.", "\"Smith, Jr.\""},
        {"The \"Blue\" Suite", "\"The \"\"Blue\"\" Suite\""},
        {"12 Harbour Road\r\nFlat 3", "\"12 Harbour Road\r\nFlat 3\""},
        {"line\nbreak", "\"line\nbreak\""},
        {"\"", "\"\"\"\""},
        {"plain", "plain"},
        {"", ""},
        {" padded ", " padded "},
        {"tab\there", "tab\there"},
        {"Zoë Åberg", "Zoë Åberg"},
        // A formula is kept as text first, and quoted when it needs it.
        {"=HYPERLINK(\"http://x\",\"a\")", "\"'=HYPERLINK(\"\"http://x\"\",\"\"a\"\")\""},
        {"+1 555 0100", "'+1 555 0100"},
        {"-2+3", "'-2+3"},
        {"@SUM(A1)", "'@SUM(A1)"},
        {"-12.50", "-12.50"},
        {"\r=1", "\"'\r'=1\""},
        {"12 Harbour Road\n=HYPERLINK(\"http://x\")", "\"12 Harbour Road\n'=HYPERLINK(\"\"http://x\"\")\""},
    };
    for (const auto& c : cases) {
        grid.setTextMatrix(1, 0, c.cell);
        grid.setTextMatrix(1, 14, c.cell); // the e-mail column, the line's last field
        ASSERT_TRUE(CreateCSVFileP(grid, 6, "BVExtract.csv"));
        EXPECT_EQ(file("BVExtract.csv"), "c0,c1,c2,c3,c4,c15,c13,c14\r\n" + c.field + ",r1c1,r1c2,r1c3,r1c4,r1c15,r1c13," +
                                             c.field + "\r\n")
            << c.cell.toStdString();
        EXPECT_EQ(grid.textMatrix(1, 0), c.cell) << "the grid keeps what it shows";
    }
}

TEST_F(ProfileCsvTest, AHeadingAloneOrNoRowsAtAll) {
    numbered(1, 16);
    ASSERT_TRUE(CreateCSVFileP(grid, 6, "Heading.csv"));
    EXPECT_EQ(file("Heading.csv"), "c0,c1,c2,c3,c4,c15,c13,c14\r\n");
    grid.setFixedRows(0);
    grid.setRows(0);
    ASSERT_TRUE(CreateCSVFileP(grid, 6, "Empty.csv"));
    // The file must exist although it holds no text, since a missing one would read as
    // "<missing>".
    EXPECT_EQ(file("Empty.csv"), "");
    EXPECT_TRUE(ui->messages.empty());
}

TEST_F(ProfileCsvTest, FortyThousandRowsWrittenWhole) {
    writeFile("BVExtract.csv", "an older and longer extract\r\n");
    grid.setCols(16);
    grid.setRows(40000);
    for (int r = 0; r < grid.rows(); ++r) {
        grid.setTextMatrix(r, 0, QString("Guest %1, Jr.").arg(r));
        grid.setTextMatrix(r, 14, QString("g%1@example.com").arg(r));
    }
    ASSERT_TRUE(CreateCSVFileP(grid, 6, "BVExtract.csv"));
    const QList<QByteArray> lines = file("BVExtract.csv").split('\n');
    // Splitting after the last line end leaves one empty piece, hence one more than the 40000
    // rows.
    ASSERT_EQ(lines.size(), 40001); // the last line end included
    // Row 32768 is the first whose number no longer fits a signed 16-bit integer. The seven commas
    // enclose the six empty columns 1, 2, 3, 4, 15 and 13; the "\r" remains because the split is
    // at "\n" only.
    EXPECT_EQ(lines[32768], "\"Guest 32768, Jr.\",,,,,,,g32768@example.com\r");
    EXPECT_EQ(lines[39999], "\"Guest 39999, Jr.\",,,,,,,g39999@example.com\r");
    EXPECT_EQ(filesInFolder(), QStringList{"BVExtract.csv"});
}

TEST_F(ProfileCsvTest, AColumnBeyondTheGridWritesNothing) {
    writeFile("BVExtract.csv", "old\r\n");
    // Each case must be refused before the old file is touched. The limit is the highest column
    // needed, not the number of fields: {5, 5} fails for want of column 15. A negative last
    // position is refused with the same error, though it names no column, and the largest int
    // checks that a huge position is refused as well.
    const struct { int cols; int last; } cases[] = {
        {15, 5},  // position 5 needs column 15
        {16, 8},  // position 8 is column 16
        {5, 5},
        {4, 4},
        {16, -1},
        {16, 2147483647},
    };
    for (const auto& c : cases) {
        // The messages add up over the cases, so each starts with an empty list to find exactly
        // its own.
        ui->messages.clear();
        numbered(2, c.cols);
        EXPECT_FALSE(CreateCSVFileP(grid, c.last, "BVExtract.csv")) << c.cols << " " << c.last;
        EXPECT_EQ(ui->texts(), QStringList{warning(381, "Subscript out of range")});
        EXPECT_EQ(ui->last().icon(), vb::vbExclamation);
        EXPECT_EQ(file("BVExtract.csv"), "old\r\n");
    }
    numbered(2, 5);
    EXPECT_TRUE(CreateCSVFileP(grid, 4, "BVExtract.csv")) << "columns 0 to 4 are enough for positions 0 to 4";
}

TEST_F(ProfileCsvTest, AFailingWriteKeepsTheOldFile) {
    writeFile("BVExtract.csv", "old\r\n");
    grid.setCols(16);
    // 5000 rows of more than 30 bytes come to well over 100 KB, far beyond the limit set below.
    grid.setRows(5000);
    for (int r = 0; r < grid.rows(); ++r) grid.setTextMatrix(r, 0, QString("guest %1 of the profile list").arg(r));

    // Files may grow to 4 KB only: the write fails part way through.
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // Going over the file size limit raises SIGXFSZ, which by default ends the process. Ignored,
    // it lets the write fail with an error that the code can report.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    // Only the soft limit is lowered; the hard limit stays, so the process may raise the soft one
    // again afterwards.
    small.rlim_cur = 4096;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const bool written = CreateCSVFileP(grid, 6, "BVExtract.csv");
    // The limit holds for the whole process, so it is lifted right after the call, before the
    // checks and the tests that follow.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);

    EXPECT_FALSE(written);
    EXPECT_EQ(ui->texts(), QStringList{warning(57, "Device I/O error")});
    EXPECT_EQ(file("BVExtract.csv"), "old\r\n");
    EXPECT_EQ(filesInFolder(), QStringList{"BVExtract.csv"}) << "no temporary file is left behind";

    ui->messages.clear();
    // A folder that does not exist is told apart from a failed write: error 76 instead of 57.
    App().WorkFolder = home.path() + "/missing/";
    EXPECT_FALSE(CreateCSVFileP(grid, 6, "BVExtract.csv"));
    EXPECT_EQ(ui->texts(), QStringList{warning(76, "Path not found")});
}
