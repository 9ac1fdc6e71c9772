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
