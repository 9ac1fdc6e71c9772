// Option readers: every declared key reads its own column or named text on a real desk
// database; bad values and failures read as the empty value.
#include "app/Options.h"
#include "support/DeskFixture.h"

using namespace brv;

class OptionAccessorTest : public brv::test::DeskFixture {};

TEST_F(OptionAccessorTest, EveryBooleanKeyReadsItsOwnColumn) {
    for (const BoolOption& key : kBooleanOptions) {
        execute(QStringLiteral("UPDATE GlobalValues SET %1 = 1").arg(key.column));
        EXPECT_TRUE(GetOption(key)) << key.name;
        execute(QStringLiteral("UPDATE GlobalValues SET %1 = 0").arg(key.column));
        EXPECT_FALSE(GetOption(key)) << key.name;
    }
    // Any non-zero value is on.
    execute("UPDATE GlobalValues SET FutureB13 = -1");
    EXPECT_TRUE(GetOption(opt::StartWithToday));
}

TEST_F(OptionAccessorTest, EveryNumberAndTextKeyReadsItsOwnPlace) {
    // Distinct values, so that a key reading a neighbour's place is caught.
    double d = 1.25;
    for (const DoubleOption& key : kDoubleOptions) {
        const double value = QString(key.column) == "DBUpdateLevel" ? CurrentDBLevel : d;  // a whole-number column
        execute(QStringLiteral("UPDATE GlobalValues SET %1 = ?").arg(key.column), {value});
        d += 1;
    }
    d = 1.25;
    for (const DoubleOption& key : kDoubleOptions) {
        EXPECT_DOUBLE_EQ(GetOption(key), QString(key.column) == "DBUpdateLevel" ? CurrentDBLevel : d) << key.name;
        d += 1;
    }
    qint32 n = 3;
    for (const IntegerOption& key : kIntegerOptions) execute(QStringLiteral("UPDATE GlobalValues SET %1 = ?").arg(key.column), {n++});
    n = 3;
    for (const IntegerOption& key : kIntegerOptions) EXPECT_EQ(GetOption(key), n++) << key.name;
    n = 40000; // beyond 16 bits
    for (const LongOption& key : kLongOptions) execute(QStringLiteral("UPDATE GlobalValues SET %1 = ?").arg(key.column), {n++});
    n = 40000;
    for (const LongOption& key : kLongOptions) EXPECT_EQ(GetOption(key), n++) << key.name;
    n = 0;
    for (const TextOption& key : kTextOptions) {
        const QString value = QStringLiteral("value %1 it's").arg(++n);
        ASSERT_EQ(execute("UPDATE GlobalString SET StringValue = ? WHERE StringName = ?", {value, QString(key.row)}), 1)
            << "no row " << key.row;
    }
    n = 0;
    for (const TextOption& key : kTextOptions) EXPECT_EQ(GetOption(key), QStringLiteral("value %1 it's").arg(++n)) << key.name;
}

TEST_F(OptionAccessorTest, FailuresReadAsTheEmptyValueWithoutMessages) {
    execute("UPDATE GlobalValues SET ResendInterval = 40000, FutureB13 = NULL, OTAreaID = NULL");
    EXPECT_EQ(GetOption(opt::ResendInterval), 0);   // above 32767
    EXPECT_FALSE(GetOption(opt::StartWithToday));  // Null
    EXPECT_EQ(GetOption(opt::OTAreaID), 0);
    execute("UPDATE GlobalString SET StringValue = NULL WHERE StringName = 'MapName'");
    EXPECT_EQ(GetOption(opt::MapName), "");
    execute("DELETE FROM GlobalString WHERE StringName = 'MapCity'");
    EXPECT_EQ(GetOption(opt::MapCity), "");
    App().MainConnection.reset();
    EXPECT_FALSE(GetOption(opt::StartWithToday));
    EXPECT_EQ(GetOption(opt::Valediction), "");
    EXPECT_TRUE(ui->messages.empty());
}

TEST_F(OptionAccessorTest, TrueFalseValuesForTheConfigurationWindow) {
    execute("UPDATE GlobalValues SET TrueValue = 'Wahr', FalseValue = NULL");
    auto words = GetTrueFalseValues();
    ASSERT_TRUE(words);
    EXPECT_EQ(words->TrueValue, "Wahr");
    EXPECT_EQ(words->FalseValue, "");
    execute("DELETE FROM GlobalValues");
    EXPECT_FALSE(GetTrueFalseValues());
    EXPECT_TRUE(ui->messages.empty());
}
