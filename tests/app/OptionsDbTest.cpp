// Option readers: every declared key reads its own column or named text on a real desk
// database; bad values and failures read as the empty value.
#include "app/Options.h"
#include "support/DeskFixture.h"

using namespace brv;

// Checks the option readers by storing a value for each key in the declared key tables and reading
// it back through GetOption. The tests write with setOption for ordinary values and with
// storeOption for ones a reader must cope with, such as Null or a number out of range. Readers
// show no box on failure: they answer false, 0 or an empty text, so a caller cannot tell a failure
// from an option that is really empty.
class OptionAccessorTest : public brv::test::DeskFixture {};

TEST_F(OptionAccessorTest, EveryBooleanKeyReadsItsOwnColumn) {
    for (const BoolOption& key : kBooleanOptions) {
        // Both states are stored in turn, since one alone could pass on the column's earlier
        // value.
        setOption(key, true);
        EXPECT_TRUE(GetOption(key)) << key.name;
        setOption(key, false);
        EXPECT_FALSE(GetOption(key)) << key.name;
    }
    // Any non-zero value is on.
    storeOption(opt::StartWithToday, -1);
    EXPECT_TRUE(GetOption(opt::StartWithToday));
}

TEST_F(OptionAccessorTest, EveryNumberAndTextKeyReadsItsOwnPlace) {
    // Distinct values, so that a key reading a neighbour's place is caught.
    double d = 1.25;
    // Writing and reading are separate loops: if two keys shared a place, the later write would
    // have replaced the earlier value by the time it is read. The counter restarts so that both
    // loops produce the same series, 1.25, 2.25 and so on.
    for (const DoubleOption& key : kDoubleOptions) {
        setOption(key, d);
        d += 1;
    }
    d = 1.25;
    for (const DoubleOption& key : kDoubleOptions) {
        EXPECT_DOUBLE_EQ(GetOption(key), d) << key.name;
        d += 1;
    }
    qint32 n = 3;
    for (const IntegerOption& key : kIntegerOptions) setOption(key, qint16(n++));
    n = 3;
    for (const IntegerOption& key : kIntegerOptions) EXPECT_EQ(GetOption(key), n++) << key.name;
    n = 40000; // beyond 16 bits
    for (const LongOption& key : kLongOptions) setOption(key, n++);
    n = 40000;
    for (const LongOption& key : kLongOptions) EXPECT_EQ(GetOption(key), n++) << key.name;
    n = 0;
    for (const TextOption& key : kTextOptions) {
        // Stops with the row's name if a declared text has no row in the database.
        ASSERT_TRUE(storedOption(key).isValid()) << "no row " << key.row;
        setOption(key, QStringLiteral("value %1 it's").arg(++n));
    }
    n = 0;
    for (const TextOption& key : kTextOptions) EXPECT_EQ(GetOption(key), QStringLiteral("value %1 it's").arg(++n)) << key.name;
    n = 0;
    for (const RowTextOption& key : kRowTextOptions) setOption(key, QStringLiteral("row text %1").arg(++n));
    n = 0;
    for (const RowTextOption& key : kRowTextOptions) EXPECT_EQ(GetOption(key), QStringLiteral("row text %1").arg(++n)) << key.name;
}

TEST_F(OptionAccessorTest, FailuresReadAsTheEmptyValueWithoutMessages) {
    // Too large for a 16-bit option: the reader gives 0 instead of cutting the number down to
    // 32767.
    storeOption(opt::ResendInterval, 40000);
    storeOption(opt::StartWithToday, QVariant());
    storeOption(opt::OTAreaID, QVariant());
    EXPECT_EQ(GetOption(opt::ResendInterval), 0);   // above 32767
    EXPECT_FALSE(GetOption(opt::StartWithToday));  // Null
    EXPECT_EQ(GetOption(opt::OTAreaID), 0);
    storeOption(opt::MapName, QVariant());
    EXPECT_EQ(GetOption(opt::MapName), "");
    removeOption(opt::MapCity);
    EXPECT_EQ(GetOption(opt::MapCity), "");
    App().MainConnection.reset();
    EXPECT_FALSE(GetOption(opt::StartWithToday));
    EXPECT_EQ(GetOption(opt::Valediction), "");
    EXPECT_TRUE(ui->messages.empty());
}

TEST_F(OptionAccessorTest, TrueFalseValuesForTheConfigurationWindow) {
    setOption(opt::TrueWord, "Wahr");
    storeOption(opt::FalseWord, QVariant());
    auto words = GetTrueFalseValues();
    ASSERT_TRUE(words);
    EXPECT_EQ(words->TrueValue, "Wahr");
    EXPECT_EQ(words->FalseValue, "");
    execute("DELETE FROM GlobalValues");  // the option row itself
    // A Null word still gave a result with an empty text; with the option row gone there is no
    // result at all.
    EXPECT_FALSE(GetTrueFalseValues());
    EXPECT_TRUE(ui->messages.empty());
}
