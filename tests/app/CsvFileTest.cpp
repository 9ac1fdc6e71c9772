// The desk's CSV cell writer: formula guards on every line of a cell and the quoting of a
// field that would split its line; the file behind its byte-order mark, read back by another
// program's CSV reader.
#include "app/CsvFile.h"
#include "support/CsvReader.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace brv;

TEST(CsvCells, EveryLineOfACellIsGuardedAndAFieldThatWouldSplitIsQuoted) {
    const struct {
        QString cell, asNeeded, always;
    } cases[] = {
        {"plain", "plain", "\"plain\""},
        {"", "", "\"\""},
        {"a, b", "\"a, b\"", "\"a, b\""},
        {"say \"hi\"", "\"say \"\"hi\"\"\"", "\"say \"\"hi\"\"\""},
        {"Suite 4\r\n=HYPERLINK(\"http://x\")", "\"Suite 4\r\n'=HYPERLINK(\"\"http://x\"\")\"",
         "\"Suite 4\r\n'=HYPERLINK(\"\"http://x\"\")\""},
        {"a\n+1 555\n@x\n-3", "\"a\n'+1 555\n'@x\n-3\"", "\"a\n'+1 555\n'@x\n-3\""},
        {"a\r-b", "\"a\r'-b\"", "\"a\r'-b\""},
        {"a\r\n\r\nb", "\"a\r\n\r\nb\"", "\"a\r\n\r\nb\""},
        {"=1\n=2", "\"'=1\n'=2\"", "\"'=1\n'=2\""},
        {"x\n\t=1", "\"x\n'\t=1\"", "\"x\n'\t=1\""},
        {"-12.50\n+5", "\"-12.50\n+5\"", "\"-12.50\n+5\""},
        {"line\n", "\"line\n\"", "\"line\n\""},
        {"a=b\n c=d", "\"a=b\n c=d\"", "\"a=b\n c=d\""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CsvField(c.cell), c.asNeeded) << c.cell.toStdString();
        EXPECT_EQ(CsvField(c.cell, CsvQuoting::Always), c.always) << c.cell.toStdString();
    }
}

// Only a plain number (a sign, digits, one decimal point) is spared the guard: anything else
// behind a sign is something a spreadsheet would work out, a sum or a telephone number alike.
TEST(CsvCells, OnlyPlainNumbersAreSparedTheGuard) {
    const struct {
        QString cell, text;
    } cases[] = {
        {"-12.50", "-12.50"},
        {"+5", "+5"},
        {"-.5", "-.5"},
        {"-7.", "-7."},
        {"-12.50\n+1", "-12.50\n+1"},
        {"-2+3", "'-2+3"},
        {"+41 44 123 45 67", "'+41 44 123 45 67"},
        {"+1 (555) 010-0100", "'+1 (555) 010-0100"},
        {"-(12.50)", "'-(12.50)"},
        {"- 3", "'- 3"},
        {"-1.2.3", "'-1.2.3"},
        {"-1e5", "'-1e5"},
        {"+", "'+"},
        {"-.", "'-."},
        {"-1,5", "'-1,5"},
        {"-2+A1", "'-2+A1"},
        {"+1*2", "'+1*2"},
        {"=1+1", "'=1+1"},
        {"=12", "'=12"},
        {"@1", "'@1"},
        {"\t12", "'\t12"},
        {"+\u0661\u0662", "'+\u0661\u0662"}, // digits beyond ASCII are not plain
        {"(555) 010-0100", "(555) 010-0100"},  // no formula begins with "("
        {"12\n-2+3\n-x", "12\n'-2+3\n'-x"},
    };
    for (const auto& c : cases) EXPECT_EQ(CsvCellText(c.cell), c.text) << c.cell.toStdString();
}

// A column a mail program imports as a telephone number writes a phone number as it stands;
// a cell that is no phone number by the rule ("+", "(" or a digit first, then digits, blanks
// and + - ( ) . / alone) keeps the guard there, and every other column keeps it always.
TEST(CsvCells, APhoneColumnWritesAPhoneNumberAsItStandsAndGuardsAnythingElse) {
    const struct {
        QString cell, phoneColumn, otherColumn;
    } cases[] = {
        {"+41 44 123 45 67", "+41 44 123 45 67", "'+41 44 123 45 67"},
        {"+1-800-555-0100", "+1-800-555-0100", "'+1-800-555-0100"},
        {"+1 (555) 010.0100 / 12", "+1 (555) 010.0100 / 12", "'+1 (555) 010.0100 / 12"},
        {"(555) 010-0100", "(555) 010-0100", "(555) 010-0100"},
        {"555-0100", "555-0100", "555-0100"},
        {"-2+3", "'-2+3", "'-2+3"},             // a "-" first is no phone number
        {"-555 0100", "'-555 0100", "'-555 0100"},
        {"=1+2", "'=1+2", "'=1+2"},
        {"+SUM(A1)", "'+SUM(A1)", "'+SUM(A1)"},
        {"+1 555 0100 ext 4", "'+1 555 0100 ext 4", "'+1 555 0100 ext 4"},
        {"+41 44\n=1+2", "\"'+41 44\n'=1+2\"", "\"'+41 44\n'=1+2\""}, // a line break is no phone number's
        {"+41\t44", "'+41\t44", "'+41\t44"},
        {"+41,44", "\"'+41,44\"", "\"'+41,44\""},
        {"@1", "'@1", "'@1"},
        {"", "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cell.toStdString());
        EXPECT_EQ(CsvField(c.cell, CsvQuoting::AsNeeded, CsvGuard::PhoneNumberAsIs), c.phoneColumn);
        EXPECT_EQ(CsvField(c.cell), c.otherColumn) << "the guard is the default";
    }
    EXPECT_EQ(CsvField("+41 44 123 45 67", CsvQuoting::Always, CsvGuard::PhoneNumberAsIs), "\"+41 44 123 45 67\"");
}

// What a spreadsheet reads from the file: the byte-order mark first, then the cells as written
// (the guard's apostrophe included), one record per line ended by CR LF, accents intact.
TEST(CsvFiles, AFileIsUtf8BehindItsByteOrderMarkAndReadsBackCellForCell) {
    QTemporaryDir dir;
    const QString path = dir.filePath("Guests.csv");
    {
        GridCsvFile file(path);
        file.writeRow({"Name", "City", "Note"});
        file.writeRow({"Grüße Müller", "東京", "=1+2"});
        file.writeRow({"Søren, Jr.", "say \"hi\"", "line 1\r\n-2+3"});
        file.writeFields({CsvField("Zoë", CsvQuoting::Always), CsvField("Zoë Smith", CsvQuoting::WithBlanks), QString()});
        file.commit();
    }
    QFile raw(path);
    ASSERT_TRUE(raw.open(QIODevice::ReadOnly));
    EXPECT_TRUE(raw.readAll().startsWith("\xEF\xBB\xBFName,City,Note\r\n"));
    const test::CsvRead read = test::ReadCsvFile(path);
    EXPECT_EQ(read.error, "");
    EXPECT_TRUE(read.byteOrderMark);
    EXPECT_TRUE(read.crlfLines);
    const QList<QStringList> rows{{"Name", "City", "Note"},
                                  {"Grüße Müller", "東京", "'=1+2"},
                                  {"Søren, Jr.", "say \"hi\"", "line 1\r\n'-2+3"},
                                  {"Zoë", "Zoë Smith", ""}};
    EXPECT_EQ(read.rows, rows);

    // A file without lines has no text, so no mark either.
    const QString empty = dir.filePath("Empty.csv");
    {
        GridCsvFile file(empty);
        file.commit();
    }
    EXPECT_EQ(QFileInfo(empty).size(), 0);
}
