#include "platform/PackedCells.h"

#include <gtest/gtest.h>

using namespace brv;

// Cells written in parts, from UTF-16 and from UTF-8 (two-, three- and four-byte characters),
// read back whole; empty cells inside a row are kept, those at its end are not held.
TEST(PackedCells, RowsBuiltFromPartsReadBackCellByCell) {
    PackedCells::Builder b;
    b.append(u"Smith");
    b.append(u"  (CXL)");
    b.endCell();
    b.appendUtf8("Zo\xC3\xAB");
    b.endCell();
    b.endCell(); // empty
    b.appendUtf8("\xE2\x82\xAC 5 \xF0\x9F\x8D\xB7");
    b.endCell();
    b.endCell();
    b.endCell();
    const QString row = b.take();
    EXPECT_EQ(PackedCells::size(row), 4);
    EXPECT_EQ(PackedCells::at(row, 0), "Smith  (CXL)");
    EXPECT_EQ(PackedCells::at(row, 1), QString::fromUtf8("Zo\xC3\xAB"));
    EXPECT_TRUE(PackedCells::at(row, 2).isEmpty());
    EXPECT_EQ(PackedCells::at(row, 3), QString::fromUtf8("\xE2\x82\xAC 5 \xF0\x9F\x8D\xB7"));
    EXPECT_TRUE(PackedCells::at(row, 4).isEmpty());
    EXPECT_TRUE(PackedCells::at(row, -1).isEmpty());

    // The builder starts the next row empty; a row cut to its columns.
    b.append(u"a");
    b.endCell();
    b.append(u"b");
    b.endCell();
    const QString cut = b.take(1);
    EXPECT_EQ(PackedCells::size(cut), 1);
    EXPECT_EQ(PackedCells::at(cut, 0), "a");
    EXPECT_TRUE(b.take().isEmpty());

    EXPECT_EQ(PackedCells::truncated(row, 2), PackedCells::pack({"Smith  (CXL)", QString::fromUtf8("Zo\xC3\xAB")}));
    EXPECT_TRUE(PackedCells::pack({"", ""}).isEmpty());
}
