// The desk's CSV cell writer: formula guards on every line of a cell and the quoting of a
// field that would split its line.
#include "app/CsvFile.h"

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
        {"a\n+1 555\n@x\n-3", "\"a\n+1 555\n'@x\n-3\"", "\"a\n+1 555\n'@x\n-3\""},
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

// A value made only of digits, blanks and "+", "-", "(", ")", "." can start no harmful formula
// (telephone numbers reach contact files unchanged); any other character keeps the guard.
TEST(CsvCells, NumberLikeValuesAreSparedTheGuard) {
    const struct {
        QString cell, text;
    } cases[] = {
        {"+41 44 123 45 67", "+41 44 123 45 67"},
        {"+1 (555) 010-0100", "+1 (555) 010-0100"},
        {"-(12.50)", "-(12.50)"},
        {"- 3", "- 3"},
        {"+", "+"},
        {"-12.50\n+1 555", "-12.50\n+1 555"},
        {"+1 555 0100 ext", "'+1 555 0100 ext"},
        {"+1-555-CALL", "'+1-555-CALL"},
        {"-2+A1", "'-2+A1"},
        {"+1*2", "'+1*2"},
        {"-1,5", "'-1,5"},
        {"=1+1", "'=1+1"},
        {"=(1)", "'=(1)"},
        {"@1", "'@1"},
        {"\t12", "'\t12"},
        {"+\u0661\u0662", "'+\u0661\u0662"}, // digits beyond ASCII are not spared
        {"12\n+1 555\n-x", "12\n+1 555\n'-x"},
    };
    for (const auto& c : cases) EXPECT_EQ(CsvCellText(c.cell), c.text) << c.cell.toStdString();
}
